// The program's check box: unchecked, checked or grayed, shown by a 16 x 16 px cell of a picture strip, with the
// caption to its right. Built like the option button; a click cycles its own value and touches no other control.
#pragma once

#include "skin/CasellaSkin.h"

#include <QFont>

class xpcheckbox : public CasellaSkin {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(qint32 Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
public:
    enum Valore : qint32 { Unchecked = 0, Checked = 1, Grayed = 2 };
    static constexpr int LatoCella = 16;

    // UserControl_Initialize: the normal picture for 0, laid out, the back colour of a control whose properties
    // are not applied yet (0); the hover poll runs from now.
    explicit xpcheckbox(QWidget* parent = nullptr);

    qint32 Value() const { return m_value; }
    // Stores the value, shows its normal (or disabled) cell and marks "Value" changed; a value other than 0, 1
    // and 2 leaves the picture as it was.
    void setValue(qint32 valore);

    // The strip of the twelve cells, 16 x 192 px: cell 4 x Value + look.
    const StrisciaImmagini& pc() const { return immagini(); }

    QAccessible::Role ruoloAccessibile() const override { return QAccessible::CheckBox; }
    std::optional<Qt::CheckState> spunta() const override;
    const QList<VoceDispatch>& tabellaDispatch() const override;

protected:
    std::optional<int> rigaValore() const override;
    // 1 becomes 0, 0 becomes 1, 2 becomes 0; any other value is left.
    void clicValore() override;
    // "Value" is stored as a 32-bit integer, default 0.
    void valoreIniziale() override { setValue(Unchecked); }
    void leggiValore(const PropertyBag& bag) override;
    void scriviValore(PropertyBag& bag) const override;

private:
    qint32 m_value = 0;
};
