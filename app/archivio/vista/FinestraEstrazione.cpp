// The draw windows' side of the window contract.
#include "app/archivio/vista/FinestraEstrazione.h"

#include "app/archivio/vista/BarraEstrazioni.h"
#include "app/archivio/vista/CercaEstrazione.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/SegnoFuoco.h"

#include <QLabel>

FinestraEstrazione::FinestraEstrazione(MdiFrame* frame, const QString& nome) : ChildWindow(frame, nome) {}

QScrollBar* FinestraEstrazione::creaVScroll1(QWidget* contenitore, const QRect& posto) {
    VScroll1 = new BarraEstrazioni(contenitore);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(posto);
    // The range stays 1 .. 1 until setVScroll1Max sets the real maximum, the draw count + 1. The
    // value 1 stands for draw 1 as well.
    VScroll1->setRange(1, 1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(10);
    // A Qt scroll bar takes no focus of its own: without it the draw could be chosen only with the mouse. Nor does
    // its look show the focus, so it gets the focus mark.
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    SegnoFuoco::segui(VScroll1);
    return VScroll1;
}

void FinestraEstrazione::cercaEstrazione() {
    // The dialog gets the bar's own minimum and maximum, so it offers exactly the draws the bar
    // can reach.
    CercaEstrazione::esegui(
        *this, VScroll1->minimum(), VScroll1->maximum(),
        [this](int n) {
            // n + 1 is the bar value for draw n, so draw 50 sets the value 51. visualize then
            // shows n even when the value was already there, because setValue emits no change for
            // an unchanged value.
            VScroll1->setValue(n + 1);
            visualizza(n);
        },
        CercaEstrazione::AzioneData(), this);
}

void FinestraEstrazione::creaRigaEstrazione(QWidget* contenitore, int left, int top, bool grande) {
    using ControlliFinestra::etichetta;
    // Every piece of the line shares top and the 375-twip height, and da is the offset from left.
    // For example, the date label starts at left + 3120 and is 1455 wide.
    const auto posto = [left, top](int da, int width) { return Twips::rect(left + da, top, width, 375); };
    const QString Label1 = QStringLiteral("Estrazione n°");
    const QString Label13 = QStringLiteral("del");
    if (grande) {
        etichetta(contenitore, QStringLiteral("Label1"), Label1, posto(0, 1695), true);
        etichetta(contenitore, QStringLiteral("Label13"), Label13, posto(2520, 495), true);
    } else {
        etichetta(contenitore, QStringLiteral("Label1"), Label1, posto(0, 1695));
        etichetta(contenitore, QStringLiteral("Label13"), Label13, posto(2520, 495));
    }
    // The index and date labels are made in both layouts and start empty until a draw is shown.
    // The pointers are kept so the window contract can set and read them.
    lblnestr = etichetta(contenitore, QStringLiteral("lblnestr"), QString(), posto(1800, 615), grande);
    lbldataestrLbl = etichetta(contenitore, QStringLiteral("lbldataestr"), QString(), posto(3120, 1455), grande);
    if (!grande) {
        lblnestr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbldataestrLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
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
    // When the archive cannot be read there is no value, and the count given to the browser is 0.
    return a ? a->conta() : 0;
}

void FinestraEstrazione::visualizza(int n) {
    // Each call builds its own clsGestione, whose constructor loads the archive.
    avvisaArchivio(clsGestione().Visualizza(*this, n));
}
