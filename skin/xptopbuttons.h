// The title-bar button: 21 x 21 px, its Value choosing what it shows (close, maximize, minimize, restore), each with
// normal, hover, pressed and disabled looks. It only reports the mouse to the host; it closes and sizes nothing.
#pragma once

#include "platform/core/PropertyBag.h"
#include "skin/PulsanteImmagine.h"

class xptopbuttons : public PulsanteImmagine {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(qint32 Value READ Value WRITE setValue)
public:
    // The strips, by the Value that chooses them.
    enum Striscia : qint16 { Chiudi = 0, Ingrandisci = 1, Riduci = 2, Ripristina = 3 };
    static constexpr int Strisce = 4;

    // UserControl_Initialize: the strip of Value 0 (close), its normal cell, 21 x 21 px; the hover poll runs
    // from now.
    explicit xptopbuttons(QWidget* parent = nullptr);

    qint32 Value() const { return m_value; }
    // Stores the value, marks "Value" changed and shows it (show_button): 0 to 3 choose the strip, any other value
    // keeps the strip shown.
    void setValue(qint32 valore);
    // The strip shown.
    qint16 striscia() const { return m_striscia; }

    // A newly placed button: Value 0, enabled.
    void InitProperties();
    // "Value" (default 0) is only stored: it takes effect when the button is shown. Then the enabled flag from
    // "Enabled" (default True).
    void ReadProperties(const PropertyBag& bag);
    // Writes "Value", then "Enabled" from the enabled flag; defaults are not stored.
    void WriteProperties(PropertyBag& bag) const;

    // The four strips of 84 x 21 px, one under the other: cell c of strip s.
    QPixmap cella(int s, int c) const { return m_pc.GraphicCell(s * 4 + c); }

    // The button's name for assistive tools follows the strip shown.
    QString nomeAccessibile() const override;
    const QList<VoceDispatch>& tabellaDispatch() const override;

protected:
    QPixmap immagineCella(qint16 c) const override { return cella(m_striscia, c); }
    QColor coloreFuoco() const override { return QColor(255, 255, 255); }
    // The normal cell, then MouseUp.
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) override;
    // The normal cell of the strip, or its disabled cell.
    void mostraAbilitato() override;
    // UserControl_Show: a stored Value takes effect.
    void showEvent(QShowEvent* e) override;

private:
    void show_button();

    StrisciaImmagini m_pc;
    qint32 m_value = 0;
    qint16 m_striscia = Chiudi;
};
