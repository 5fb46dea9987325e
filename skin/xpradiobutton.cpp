// The option button.
#include "skin/xpradiobutton.h"

#include "skin/TastiAccesso.h"

xpradiobutton::xpradiobutton(QWidget* parent)
    : CasellaSkin(parent, StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xpradiobutton.png"), 1, 8), true, false) {
    UserControl_Resize();
    show_normal();
    applicaBackColor();
}

xpradiobutton* xpradiobutton::crea(QWidget* parent, const QString& nome, const PropertyBag& salvate,
                                   const QRect& geometria) {
    auto* b = new xpradiobutton(parent);
    b->setObjectName(nome);
    b->ReadProperties(salvate);
    b->setGeometry(geometria);
    return b;
}

const QList<VoceDispatch>& xpradiobutton::tabellaDispatch() const {
    static const QList<VoceDispatch> tabella = {
        {DispatchSkin::Enabled, "Enabled"}, {0x68030002, "Value"},
        {DispatchSkin::Caption, "Caption"}, {0x68030001, "Font"},
        {0x68030000, "BackColor"},          {DispatchSkin::ForeColor, "ForeColor"}};
    return tabella;
}

void xpradiobutton::setValue(bool valore) {
    const bool cambiato = valore != m_value;
    m_value = valore;
    valoreImpostato(cambiato);
}

void xpradiobutton::clicValore() {
    QPointer<xpradiobutton> self(this);
    QWidget* finestra = TastiAccesso::ambitoDi(this);
    const QList<xpradiobutton*> tutti = finestra ? finestra->findChildren<xpradiobutton*>() : QList<xpradiobutton*>{};
    for (xpradiobutton* b : tutti)
        b->setValue(false);
    if (self)
        setValue(true);
}

void xpradiobutton::leggiValore(const PropertyBag& bag) {
    setValue(bag.ReadProperty(QStringLiteral("Value"), false).toBool());
}

void xpradiobutton::scriviValore(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Value"), m_value, false);
}
