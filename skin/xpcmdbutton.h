// The program's push button: a face painted from a five-cell picture strip, with hover and pressed looks.
#pragma once

#include "platform/core/PropertyBag.h"
#include "skin/ControlloSkin.h"
#include "skin/StrisciaImmagini.h"

#include <QFont>
#include <QPixmap>

class QPainter;

class xpcmdbutton : public ControlloSkin {
    Q_OBJECT
    Q_PROPERTY(qint32 State READ State WRITE setState)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
public:
    // The cells of the strip.
    enum Cella : qint16 { Normale = 0, Premuto = 1, Disabilitato = 2, Hover = 3, Stato1 = 4 };
    static constexpr int LarghezzaCella = 18;
    static constexpr int AltezzaCella = 21;

    explicit xpcmdbutton(QWidget* parent = nullptr);
    // A button as a window places it: its name, its stored caption (loaded through the property bag, as a stored
    // button is), its tooltip and its place in pixels.
    static xpcmdbutton* crea(QWidget* parent, const QString& nome, const QString& caption, const QString& tooltip,
                             const QRect& geometria);

    qint32 State() const { return m_state; }
    // 0 rests on the normal look, 1 on the state 1 look; any other value keeps the resting look it had.
    void setState(qint32 v);

    // A newly placed button: State 0, enabled, its name as the caption, the window's font.
    void InitProperties();
    // Applies "State", "Enabled", "Caption", "Font" in this order, each missing one taking its default.
    void ReadProperties(const PropertyBag& bag);
    // Writes the four in the same order; a value equal to its default is not stored.
    void WriteProperties(PropertyBag& bag) const;

    // The strip of the five looks (normal, pressed, disabled, hover, state 1), 90 x 21 px.
    const StrisciaImmagini& pc() const { return m_pc; }
    // The cell the face was last painted from.
    qint16 cellaDipinta() const { return m_cellaDipinta; }
    // The resting look chosen by State (0 or 4).
    qint16 riposo() const { return m_riposo; }
    // Where the focus mark runs on a focused button: four pixels inside the edges of the face, within the middle.
    QRect rettangoloFuoco() const { return rect().adjusted(4, 4, -4, -4); }

    static inline const QColor ColoreCaption = QColor(0, 0, 0);

    QAccessible::Role ruoloAccessibile() const override { return QAccessible::Button; }
    const QList<VoceDispatch>& tabellaDispatch() const override;
    QSize sizeHint() const override;

protected:
    void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) override;
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) override;
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) override;
    void UserControl_Resize() override;
    void mostraAbilitato() override;
    void puntatoreUscito() override;
    void mostraPressione(bool premuto) override;

    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Shows the face from a cell from now on, and repaints it.
    void paint_button(qint16 cella);
    // Paints the part `parte` of the face from the cell last chosen: corners 1:1, edges stretched along their
    // length, the middle both ways.
    void dipingiFaccia(QPainter& p, const QRect& parte) const;
    // Paints the resting look, or the disabled cell.
    void show_button();
    // The resting look, or the pressed one while Space holds the button down.
    void mostraRiposo();
    void coloraCaption();

    StrisciaImmagini m_pc;
    qint32 m_state = 0;
    qint16 m_riposo = Normale;
    qint16 m_cellaDipinta = Normale;
};
