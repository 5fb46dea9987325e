// The draw windows' side of the window contract.
#include "FinestraEstrazione.h"

#include <QLabel>
#include <QScrollBar>

FinestraEstrazione::FinestraEstrazione(MdiFrame* frame, const QString& nome) : ChildWindow(frame, nome) {}

// Each setter hands the value straight to its widget; the window keeps no copy of what it shows.
void FinestraEstrazione::setLblnestr(const QString& t) {
    lblnestr->setText(t);
}
void FinestraEstrazione::setLbldataestr(const QString& t) {
    lbldataestrLbl->setText(t);
}
// The date is read back from the label, so it is whatever text was last set there.
QString FinestraEstrazione::lbldataestr() const {
    return lbldataestrLbl->text();
}
void FinestraEstrazione::setVScroll1Max(int v) {
    VScroll1->setMaximum(v);
}
void FinestraEstrazione::setVScroll1Value(int v) {
    VScroll1->setValue(v);
}

// When leggi gives no archive, the count is 0, the same as for an empty archive.
int FinestraEstrazione::contaEstrazioni() {
    const std::optional<ArchivioEstr> a = m_avvisoArchivio.leggi(this);
    return a ? a->conta() : 0;
}

// Draw n is shown through clsGestione, and the outcome of that display is handed to
// avvisaArchivio.
void FinestraEstrazione::visualizza(int n) {
    avvisaArchivio(clsGestione().Visualizza(*this, n));
}
