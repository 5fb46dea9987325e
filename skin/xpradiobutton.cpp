// The option button.
#include "skin/xpradiobutton.h"

#include "platform/finestre/TastiAccesso.h"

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
    // The buttons of this one's own window, whatever frames hold them (hidden ones too); not those of the dialogs,
    // tool windows or MDI child windows that hang below it, each of which is a window of its own.
    QWidget* finestra = TastiAccesso::ambitoDi(this);
    QList<QPointer<xpradiobutton>> stessaFinestra;
    if (finestra)
        for (xpradiobutton* b : finestra->findChildren<xpradiobutton*>())
            if (TastiAccesso::ambitoDi(b) == finestra)
                stessaFinestra << b;
    for (const QPointer<xpradiobutton>& b : stessaFinestra)
        if (b)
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
