// The title-bar button.
#include "skin/xptopbuttons.h"

// Cell c of strip s is picture s * 4 + c in the 4 x 4 strip; show_button then picks the strip from
// Value 0.
xptopbuttons::xptopbuttons(QWidget* parent)
    : PulsanteImmagine(parent, 1), m_pc(StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xptopbuttons.png"), 4, 4)) {
    show_button();
}

const QList<VoceDispatch>& xptopbuttons::tabellaDispatch() const {
    static const QList<VoceDispatch> tabella = {{DispatchSkin::Enabled, "Enabled"}, {0x68030000, "Value"}};
    return tabella;
}

// The index stays in range: show_button copies only values 0 to 3 into m_striscia, which starts at
// Chiudi.
QString xptopbuttons::nomeAccessibile() const {
    static const char* const nomi[Strisce] = {"Chiudi", "Ingrandisci", "Riduci a icona", "Ripristina"};
    return QString::fromLatin1(nomi[m_striscia]);
}

void xptopbuttons::setValue(qint32 valore) {
    m_value = valore;
    emit PropertyChanged(QStringLiteral("Value"));
    show_button();
}

// An out-of-range Value, 7 say, leaves the earlier strip in place, but the name and the cell are
// still refreshed.
void xptopbuttons::show_button() {
    if (m_value >= Chiudi && m_value <= Ripristina)
        m_striscia = qint16(m_value);
    setAccessibleName(nomeAccessibile());
    mostraAbilitato();
}

void xptopbuttons::mostraAbilitato() {
    mostraCella(Enabled() ? Normale : Disabilitato);
}

void xptopbuttons::InitProperties() {
    setValue(0);
    setEnabled(true);
}

// Value is assigned without PropertyChanged and without show_button; the strip changes only when
// showEvent runs.
void xptopbuttons::ReadProperties(const PropertyBag& bag) {
    m_value = bag.ReadProperty(QStringLiteral("Value"), 0).toInt();
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
}

void xptopbuttons::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Value"), m_value, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

// Unlike the help button, this one goes back to its normal cell on release, before MouseUp.
void xptopbuttons::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) {
    mostraCella(Normale);
    emit MouseUp(Button, Shift, X, Y);
}

void xptopbuttons::showEvent(QShowEvent* e) {
    PulsanteImmagine::showEvent(e);
    show_button();
}
