// The draw windows' side of the window contract.
#include "app/archivio/vista/FinestraEstrazione.h"

#include "platform/finestre/SegnoFuoco.h"

#include <QLabel>
#include <QScrollBar>

FinestraEstrazione::FinestraEstrazione(MdiFrame* frame, const QString& nome) : ChildWindow(frame, nome) {}

QScrollBar* FinestraEstrazione::creaVScroll1(QWidget* contenitore, const QRect& posto) {
    VScroll1 = new QScrollBar(Qt::Vertical, contenitore);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(posto);
    VScroll1->setRange(1, 1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(10);
    // A Qt scroll bar takes no focus of its own: without it the draw could be chosen only with the mouse. Nor does
    // its look show the focus, so it gets the focus mark.
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    SegnoFuoco::segui(VScroll1);
    return VScroll1;
}

void FinestraEstrazione::setLblnestr(const QString& t) {
    lblnestr->setText(t);
}
void FinestraEstrazione::setLbldataestr(const QString& t) {
    lbldataestrLbl->setText(t);
}
QString FinestraEstrazione::lbldataestr() const {
    return lbldataestrLbl->text();
}
void FinestraEstrazione::setVScroll1Max(int v) {
    VScroll1->setMaximum(v);
}
void FinestraEstrazione::setVScroll1Value(int v) {
    VScroll1->setValue(v);
}

int FinestraEstrazione::contaEstrazioni() {
    const std::optional<ArchivioEstr> a = m_avvisoArchivio.leggi(this);
    return a ? a->conta() : 0;
}

void FinestraEstrazione::visualizza(int n) {
    avvisaArchivio(clsGestione().Visualizza(*this, n));
}
