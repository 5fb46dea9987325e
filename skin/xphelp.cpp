// The help button.
#include "skin/xphelp.h"

#include "platform/core/Twips.h"

// Twips::PerPixel makes the X and Y of its mouse events come out in twips; the normal cell of the
// three-look strip is shown from the start.
xphelp::xphelp(QWidget* parent)
    : PulsanteImmagine(parent, Twips::PerPixel),
      m_pc1(StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xphelp.png"), 1, 3)) {
    mostraCella(Normale);
}

// Enabled is the only property that can be reached by dispatch identity.
const QList<VoceDispatch>& xphelp::tabellaDispatch() const {
    static const QList<VoceDispatch> tabella = {{DispatchSkin::Enabled, "Enabled"}};
    return tabella;
}

void xphelp::ReadProperties(const PropertyBag& bag) {
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
}

void xphelp::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

void xphelp::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) {
    emit MouseUp(Button, Shift, X, Y);
}

// The cell goes back to normal before Click is raised, so the host's handler finds the button at
// rest.
void xphelp::UserControl_Click() {
    mostraCella(Normale);
    emit Click();
}
