// The check box.
#include "skin/xpcheckbox.h"

#include <QLabel>

xpcheckbox::xpcheckbox(QWidget* parent)
    : CasellaSkin(parent, StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xpcheckbox.png"), 12, 1), false, true) {
    // The check box centres its caption's lines; the option button's start at the left.
    lbl()->setAlignment(Qt::AlignCenter);
    // Shows the cell for Value 0 and lays out before any stored property is applied.
    show_normal();
    UserControl_Resize();
    applicaBackColor();
}

const QList<VoceDispatch>& xpcheckbox::tabellaDispatch() const {
    static const QList<VoceDispatch> tabella = {
        {DispatchSkin::Enabled, "Enabled"},     {0x68030000, "Value"},
        {DispatchSkin::Caption, "Caption"},     {DispatchSkin::Font, "Font"},
        {DispatchSkin::BackColor, "BackColor"}, {DispatchSkin::ForeColor, "ForeColor"}};
    return tabella;
}

void xpcheckbox::setValue(qint32 valore) {
    // Compared before storing, so valoreImpostato learns whether the value changed: setValue(1) on
    // a box already at 1 passes false.
    const bool cambiato = valore != m_value;
    m_value = valore;
    valoreImpostato(cambiato);
}

std::optional<int> xpcheckbox::rigaValore() const {
    // Only 0, 1 and 2 name a row of the strip; 3 or -1 gives nothing.
    if (m_value < Unchecked || m_value > Grayed)
        return std::nullopt;
    return int(m_value);
}

std::optional<Qt::CheckState> xpcheckbox::spunta() const {
    // Every value but 1 and 2, including out-of-range ones such as 7, is reported as unchecked.
    switch (m_value) {
    case Checked:
        return Qt::Checked;
    case Grayed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

void xpcheckbox::clicValore() {
    // A click never leads to grayed: 2 clears to 0, and an out-of-range value such as 5 stays 5.
    switch (m_value) {
    case Unchecked:
        setValue(Checked);
        break;
    case Checked:
    case Grayed:
        setValue(Unchecked);
        break;
    default:
        break;
    }
}

void xpcheckbox::leggiValore(const PropertyBag& bag) {
    // A missing Value reads as 0 and still goes through setValue.
    setValue(bag.ReadProperty(QStringLiteral("Value"), 0).toInt());
}

void xpcheckbox::scriviValore(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Value"), m_value, 0);
}
