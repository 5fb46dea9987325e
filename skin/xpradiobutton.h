// The program's option button: a 13 x 13 px box picture for its value and look, with the caption to its right.
// Clicking it turns every other option button of its window off and itself on.
#pragma once

#include "platform/core/PropertyBag.h"
#include "skin/CasellaSkin.h"

#include <QFont>

class xpradiobutton : public CasellaSkin {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
public:
    static constexpr int LatoImmagine = 13;

    // UserControl_Initialize: laid out, the normal picture for False, the back colour of a control whose
    // properties are not applied yet (0); the hover poll runs from now.
    explicit xpradiobutton(QWidget* parent = nullptr);
    // An option button as a window places it: its name, its stored properties and its place in pixels.
    static xpradiobutton* crea(QWidget* parent, const QString& nome, const PropertyBag& salvate,
                               const QRect& geometria);

    bool Value() const { return m_value; }
    // Stores the value, shows its normal (or disabled) picture and marks "Value" changed; no other option button
    // is touched.
    void setValue(bool valore);

    // Picture i of the eight (4 x value + look).
    QPixmap img(int i) const { return immagini().GraphicCell(i); }

    QAccessible::Role ruoloAccessibile() const override { return QAccessible::RadioButton; }
    std::optional<Qt::CheckState> spunta() const override { return m_value ? Qt::Checked : Qt::Unchecked; }
    const QList<VoceDispatch>& tabellaDispatch() const override;

protected:
    std::optional<int> rigaValore() const override { return m_value ? 1 : 0; }
    // Every option button of this one's window (the whole window or MDI child window, whatever frames hold them,
    // but not the windows parented to it) False, this one included, then this one True.
    void clicValore() override;
    // "Value" is stored as a Boolean, default False.
    void valoreIniziale() override { setValue(false); }
    void leggiValore(const PropertyBag& bag) override;
    void scriviValore(PropertyBag& bag) const override;

private:
    bool m_value = false;
};
