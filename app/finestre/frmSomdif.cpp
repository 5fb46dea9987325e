// The sums-and-distances window.
#include "app/finestre/frmSomdif.h"

#include "app/archivio/clsGestione.h"
#include "app/archivio/vista/NomiRuote.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/PopPulsante.h"
#include "skin/xpradiobutton.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace {
const char* const Intestazioni[FormSomDif::Colonne] = {"1°- 2°", "1°- 3°", "1°- 4°", "1°- 5°", "2°- 3°",
                                                       "2°- 4°", "2°- 5°", "3°- 4°", "3°- 5°", "4°- 5°"};

// A rectangle outline drawn behind the controls, in twips.
QFrame* rettangolo(QWidget* finestra, const QString& nome, int left, int top, int width, int height) {
    QFrame* f = NomiRuote::cornice(finestra, left, top, width, height);
    f->setObjectName(nome);
    return f;
}

// One of the three measure buttons: box only, 255 x 255 twips at left 8760; its caption falls outside it, and
// the label beside it (`etichetta`) names it, for assistive tools too.
xpradiobutton* opzione(QWidget* finestra, const QString& nome, int top, bool valore, const QString& caption,
                       quint32 backColor, const QString& etichetta) {
    PropertyBag salvate;
    salvate.WriteProperty(QStringLiteral("Value"), valore, false);
    salvate.WriteProperty(QStringLiteral("Caption"), caption);
    salvate.WriteProperty(QStringLiteral("BackColor"), qlonglong(backColor));
    xpradiobutton* b = xpradiobutton::crea(finestra, nome, salvate, Twips::rect(8760, top, 255, 255));
    b->setNomeAccessibile(etichetta);
    return b;
}

PopPulsante* pulsante(QWidget* finestra, const QString& nome, const QString& caption, int left) {
    auto* b = new PopPulsante(finestra);
    b->setObjectName(nome);
    b->setCaption(caption);
    b->setGeometry(Twips::rect(left, 5520, 1455, 375));
    return b;
}
} // namespace

frmSomdif::frmSomdif(MdiFrame* frame) : FinestraEstrazione(frame, QStringLiteral("frmSomdif")) {
    setCaption(QStringLiteral("Somma/Distanza Estratti"));
    ControlliFinestra::impostaFont(this);

    rettangolo(this, QStringLiteral("Shape1"), 480, 1320, 1215, 3975);
    rettangolo(this, QStringLiteral("Shape2"), 8400, 2640, 2895, 1455);

    creaRigaEstrazione(this, 2160, 720, true);
    for (int k = 0; k < Colonne; ++k)
        ControlliFinestra::etichetta(this, QStringLiteral("lblCoppia%1").arg(k), QString::fromUtf8(Intestazioni[k]),
                                     Twips::rect(1800 + 600 * k, 1320, 495, 255), false);
    const QList<QLabel*> ruote = NomiRuote::etichette(this, 600, 1560, 975, Righe);

    QFont fontCelle(QStringLiteral("MS Sans Serif"));
    fontCelle.setPointSizeF(9.75);
    fontCelle.setBold(true);
    for (int r = 0; r < Righe; ++r)
        for (int k = 0; k < Colonne; ++k) {
            auto* c = new NumberCell(this);
            c->setObjectName(nomeCella(k, r));
            c->setProperty("Index", r);
            c->setMask(QStringLiteral("##"));
            c->setFont(fontCelle);
            c->setGeometry(Twips::rect(1800 + 600 * k, 1560 + 360 * r, 495, 375));
            // The cells only show: a click still reaches them, Tab passes them by on its way to what acts.
            c->setFocusPolicy(Qt::ClickFocus);
            // Read aloud by its wheel and its pair of positions, e.g. "Bari 1°- 2°".
            c->setAccessibleName(ruote[r]->text() + QLatin1Char(' ') + QString::fromUtf8(Intestazioni[k]));
            m_celle[k][r] = c;
            setCellaBackColor(k, r, Argento);
        }

    creaVScroll1(this, Twips::rect(7800, 1560, 375, 3615));
    // Setting the value from code runs the change at once, as a move by the user does.
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmSomdif::VScroll1_Change);

    optdistciclo = opzione(this, QStringLiteral("optdistciclo"), 2880, true, QStringLiteral("Distanza Ciclometrica"),
                           0x00FFFFFF, QStringLiteral("Distanza Ciclometrica"));
    optdistmat = opzione(this, QStringLiteral("optdistmat"), 3240, false, QStringLiteral("xpradiobutton2"), 0x00FFFFFF,
                         QStringLiteral("Distanza Matematica"));
    optsommat = opzione(this, QStringLiteral("optsommat"), 3600, false, QStringLiteral("xpradiobutton3"), 0x8000000E,
                        QStringLiteral("Somma Matematica"));
    ControlliFinestra::etichetta(this, QStringLiteral("Label28"), QStringLiteral("Distanza Ciclometrica"),
                                 Twips::rect(9120, 2880, 1935, 255), false);
    ControlliFinestra::etichetta(this, QStringLiteral("Label27"), QStringLiteral("Distanza Matematica"),
                                 Twips::rect(9120, 3240, 1935, 255), false);
    ControlliFinestra::etichetta(this, QStringLiteral("Label26"), QStringLiteral("Somma Matematica"),
                                 Twips::rect(9120, 3600, 1935, 255), false);

    btnTrova = pulsante(this, QStringLiteral("btnTrova"), QStringLiteral("&Trova"), 4560);
    btnAnnulla = pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("&Annulla"), 2280);

    // From the draw browser through the measures to the buttons.
    ControlliFinestra::ordineTab({VScroll1, optdistciclo, optdistmat, optsommat, btnTrova, btnAnnulla});

    connect(optdistciclo, &xpradiobutton::Click, this, &frmSomdif::optdistciclo_Click);
    connect(optdistmat, &xpradiobutton::Click, this, &frmSomdif::optdistmat_Click);
    connect(optsommat, &xpradiobutton::Click, this, &frmSomdif::optsommat_Click);
    connect(btnTrova, &PopPulsante::Click, this, &frmSomdif::btnTrova_Click);
    connect(btnAnnulla, &PopPulsante::Click, this, &frmSomdif::btnAnnulla_Click);
}

QString frmSomdif::nomeCella(int k, int r) {
    return (k == 0 ? QStringLiteral("txtestr") : QStringLiteral("txtestr%1").arg(k)) + QStringLiteral("_%1").arg(r);
}

void frmSomdif::Form_Load() {
    convenzione(11655, 6630, 500, 50, false);
    VScroll1->setFocus();
    m_UltimaEstr = contaEstrazioni();
    VScroll1->setMaximum(m_UltimaEstr + 1);
    // With at least one draw this moves the value, whose change shows the last draw.
    VScroll1->setValue(VScroll1->maximum());
}

void frmSomdif::setVScroll1Value(int v) {
    if (v > VScroll1->maximum())
        VScroll1->setMaximum(v);
    VScroll1->setValue(v);
}

bool frmSomdif::optdistcicloValue() const {
    return optdistciclo->Value();
}
bool frmSomdif::optdistmatValue() const {
    return optdistmat->Value();
}
bool frmSomdif::optsommatValue() const {
    return optsommat->Value();
}

void frmSomdif::setCellaMask(int k, int r, const QString& maschera) {
    m_celle[k][r]->setMask(maschera);
}
void frmSomdif::setCellaText(int k, int r, const QString& testo) {
    m_celle[k][r]->setText(testo);
}
void frmSomdif::setCellaBackColor(int k, int r, quint32 colore) {
    NumberCell* c = m_celle[k][r];
    QPalette pal = c->palette();
    pal.setColor(QPalette::Base, coloreVb(colore));
    c->setPalette(pal);
}

void frmSomdif::VScroll1_Change() {
    m_EstrVisSD = estrazioneDi(VScroll1->value());
    mostraSomDif();
}

void frmSomdif::mostraSomDif() {
    for (int r = 0; r < Righe; ++r)
        for (int k = 0; k < Colonne; ++k)
            setCellaBackColor(k, r, Argento);
    visualizza(m_EstrVisSD);
}

void frmSomdif::visualizza(int n) {
    // A new store for each display: it reads the archive as it is now.
    avvisaArchivio(clsGestione().VisualizzaSomDif(*this, n));
}

void frmSomdif::scegliMisura(xpradiobutton* scelta) {
    // The option button raises its click before it changes the values itself, so they are set here first.
    optdistmat->setValue(scelta == optdistmat);
    optdistciclo->setValue(scelta == optdistciclo);
    optsommat->setValue(scelta == optsommat);
    mostraSomDif();
}

void frmSomdif::optdistciclo_Click() {
    scegliMisura(optdistciclo);
}
void frmSomdif::optdistmat_Click() {
    scegliMisura(optdistmat);
}
void frmSomdif::optsommat_Click() {
    scegliMisura(optsommat);
}

void frmSomdif::btnTrova_Click() {
    cercaEstrazione();
}

void frmSomdif::btnAnnulla_Click() {
    Unload();
}

void frmSomdif::paintEvent(QPaintEvent*) {
    // The picture at its own size from the top-left corner; the controls lie over it.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawPixmap(0, 0, sfondo());
}

const QPixmap& frmSomdif::sfondo() {
    static const QPixmap immagine = [] {
        QPixmap pm(822, 500);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // A pale sky from cream at the top to light blue at the bottom.
        QLinearGradient cielo(0, 0, 0, 500);
        cielo.setColorAt(0, QColor(251, 248, 236));
        cielo.setColorAt(1, QColor(214, 226, 244));
        p.fillRect(pm.rect(), cielo);
        // A band along the top, over the draw's number and date.
        QLinearGradient banda(0, 0, 0, 36);
        banda.setColorAt(0, QColor(38, 92, 178));
        banda.setColorAt(1, QColor(120, 160, 222));
        p.fillRect(QRect(0, 0, 822, 36), banda);
        p.fillRect(QRect(0, 36, 822, 2), QColor(232, 190, 72));
        // Faint diagonal threads over the sky.
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        for (int x = -500; x < 822; x += 14)
            p.drawLine(QPointF(x, 500), QPointF(x + 500, 0));
        // Soft panels behind the table and the choice of measure, which has a white ground.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRoundedRect(QRectF(24, 78, 498, 280), 8, 8);
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(556, 172, 201, 105), 6, 6);
        // A few drawn balls rolling in the lower right corner, inside the window's client area.
        const struct {
            QPointF centro;
            double raggio;
            QColor colore;
        } palline[] = {{{640, 352}, 30, QColor(214, 62, 48)},
                       {{706, 378}, 24, QColor(40, 120, 210)},
                       {{752, 340}, 18, QColor(236, 178, 40)},
                       {{590, 390}, 14, QColor(62, 160, 92)}};
        for (const auto& b : palline) {
            QRadialGradient luce(b.centro - QPointF(b.raggio / 3, b.raggio / 3), b.raggio * 1.3);
            luce.setColorAt(0, b.colore.lighter(170));
            luce.setColorAt(1, b.colore);
            p.setBrush(luce);
            p.drawEllipse(b.centro, b.raggio, b.raggio);
            p.setBrush(QColor(255, 255, 255, 225));
            p.drawEllipse(b.centro, b.raggio * 0.45, b.raggio * 0.45);
        }
        return pm;
    }();
    return immagine;
}
