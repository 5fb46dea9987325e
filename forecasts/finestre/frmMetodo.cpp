// The check window.
#include "forecasts/finestre/frmMetodo.h"

#include "app/archivio/Globals.h"
#include "app/archivio/vista/NomiRuote.h"
#include "forecasts/core/clsMetodo.h"
#include "forecasts/finestre/SelezioneMetodo.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <utility>

namespace {
const QString Attenzione = QStringLiteral("Attenzione");
const QString DomandaStampa = QStringLiteral("Stampo la previsione?");
const QString MsgNonEseguita = QStringLiteral("La verifica delle previsioni non è stata eseguita.");
const QString MsgInterrotta =
    QStringLiteral("La verifica delle previsioni si è interrotta: i conteggi e il report mostrano solo le "
                   "previsioni esaminate fino a quel punto.");

using ControlliFinestra::carattere;

// One counter of the group box: its label (one of the array Label2) and its box, on one line at `top`.
QLineEdit* contatore(QWidget* gruppo, int indice, const QString& testo, const QString& nome, int top) {
    QLabel* l = ControlliFinestra::etichetta(gruppo, QStringLiteral("Label2_%1").arg(indice), testo,
                                             Twips::rect(120, top, 1695, 255));
    l->setProperty("Index", indice);
    l->setFont(carattere(9.75, true));
    QLineEdit* t = ControlliFinestra::casella(gruppo, nome, Twips::rect(1920, top, 495, 285));
    t->setReadOnly(true);
    t->setAccessibleName(testo);
    l->setBuddy(t);
    return t;
}
} // namespace

frmMetodo::frmMetodo(MdiFrame* frame) : FinestraEstrazione(frame, QStringLiteral("frmMetodo")) {
    m_griglia.emplace(this, DisposizioneGriglia{1680, 960, 600, 360, 495, 375});
    setCaption(QStringLiteral("Quorvane Previsione"));
    ControlliFinestra::impostaFont(this);

    creaRigaEstrazione(this, 240, 480, true);
    NomiRuote::cornice(this, 240, 960, 1335, 4095);
    const QList<QLabel*> ruote = NomiRuote::etichette(this, 360, 1080, 975);
    for (QLabel* l : ruote)
        l->setFont(carattere(9.75, true));
    ruote.first()->setProperty("Index", 5);

    for (NumberCell* c : m_griglia->celle())
        c->setFont(carattere(9.75, true));
    grigiaCelle();

    creaVScroll1(this, Twips::rect(4680, 960, 375, 3975));
    // Every change runs a whole check: a drag checks the draw where it ends, not each draw it passes.
    VScroll1->setTracking(false);

    btnAnnulla = xpcmdbutton::crea(this, QStringLiteral("btnAnnulla"), QStringLiteral("Esci"),
                                   QStringLiteral("Chiudi la finestra"), Twips::rect(840, 5160, 1335, 375));
    btnTrova = xpcmdbutton::crea(this, QStringLiteral("btnTrova"), QStringLiteral("Cerca Estrazione"),
                                 QStringLiteral("Cerca Estrazione di gioco"), Twips::rect(2520, 5160, 1455, 375));

    // The counters of the last check, inside the group box; they show results, nobody types into them.
    xpgroupbox1 = new xpgroupbox(this, QStringLiteral("xpgroupbox1"));
    xpgroupbox1->setFont(carattere(8.25, false));
    xpgroupbox1->setCaption(QString());
    xpgroupbox1->setBackColor(0x8000000F);
    xpgroupbox1->setGeometry(Twips::rect(5160, 120, 2895, 1455));
    txtgiocabili = contatore(xpgroupbox1, 1, QStringLiteral("Giocabili"), QStringLiteral("txtgiocabili"), 240);
    txtvincenti = contatore(xpgroupbox1, 3, QStringLiteral("Vincenti"), QStringLiteral("txtvincenti"), 600);
    txtingioco = contatore(xpgroupbox1, 4, QStringLiteral("In gioco"), QStringLiteral("txtingioco"), 960);

    // A typed name is used as it is typed, by the next check; typing runs none.
    Frame2 = new SelezioneMetodo(this, Twips::rect(8160, 120, 4335, 1455), SelezioneMetodo::Caratteri::Propri);

    RichTextBox1 = new VisoreReport(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("Esiti"));
    RichTextBox1->setFont(carattere(9.75, false));
    RichTextBox1->setGeometry(Twips::rect(5160, 1680, 7335, 4095));

    btnStampa = xpcmdbutton::crea(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                                  QStringLiteral("Stampa Previsione"), Twips::rect(7680, 5880, 1455, 375));

    // From the browser, where the user starts, to the find, the method choice, the counters and the report, its
    // printing and the close. The cells only show the draw: a click still reaches them, Tab passes them by.
    for (NumberCell* c : m_griglia->celle())
        c->setFocusPolicy(Qt::ClickFocus);
    ControlliFinestra::ordineTab({VScroll1, btnTrova, Frame2->optSelMetodo(0), Frame2->optSelMetodo(1),
                                  Frame2->cmbMetodo(), txtgiocabili, txtvincenti, txtingioco, RichTextBox1, btnStampa,
                                  btnAnnulla});

    // Setting the value or the selection from code runs the handler at once, as a change by the user does.
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmMetodo::VScroll1_Change);
    connect(Frame2, &SelezioneMetodo::optSelMetodo_Click, this, &frmMetodo::optSelMetodo_Click);
    connect(Frame2, &SelezioneMetodo::cmbMetodo_Click, this, &frmMetodo::cmbMetodo_Click);
    connect(btnAnnulla, &xpcmdbutton::Click, this, &frmMetodo::btnAnnulla_Click);
    connect(btnTrova, &xpcmdbutton::Click, this, &frmMetodo::btnTrova_Click);
    connect(btnStampa, &xpcmdbutton::Click, this, &frmMetodo::btnStampa_Click);
}

void frmMetodo::Form_Load() {
    convenzione(12660, 6960, 200, 630);
    VScroll1->setFocus();
    bordoFisso();

    m_UltimaEstr = contaEstrazioni();
    VScroll1->setMaximum(m_UltimaEstr + 1);
    // With at least one draw this moves the value, which shows and checks the last draw at once.
    VScroll1->setValue(VScroll1->maximum());
    visualizza(m_EstrVis);
}

void frmMetodo::VScroll1_Change() {
    const int v = VScroll1->value();
    m_EstrVis = estrazioneDi(v);
    visualizza(m_EstrVis);
    grigiaCelle();
    verifica();
}

void frmMetodo::grigiaCelle() {
    for (NumberCell* c : m_griglia->celle()) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Base, coloreVb(GrigioCelle));
        c->setPalette(pal);
    }
}

void frmMetodo::verifica() {
    const auto nonEseguita = [this](const QString& errore, bool archivio) {
        // Nothing was checked: an earlier report must not pass for this draw's.
        txtgiocabili->clear();
        txtvincenti->clear();
        txtingioco->clear();
        RichTextBox1->clear();
        // The window has already said, or says now once, that the archive cannot be read.
        if (archivio)
            avvisaArchivio(Fallimento{errore});
        else
            avvisa(MsgNonEseguita + QLatin1Char('\n') + errore);
        emit verificato();
    };
    // A method name that is not valid is refused before the engine empties the report or looks at any file.
    const Esito<void> scelta = Frame2->controlla();
    if (!scelta.ok()) {
        nonEseguita(scelta.errore(), false);
        return;
    }
    RisultatoRicerca r;
    {
        // The engine closes the report when it goes; only then is the report read back.
        clsMetodo motore;
        r = motore.ricerca({Frame2->tutti(), Frame2->metodo(), m_EstrVis});
    }
    if (!r.reportCreato || !r.archivioLetto || !r.metodiElencati) {
        nonEseguita(r.errore, !r.archivioLetto);
        return;
    }
    avvisaArchivio({});
    txtvincenti->setText(QString::number(r.NumVincenti));
    txtgiocabili->setText(QString::number(r.NumPrevisione - r.NumNonGiocabili));
    txtingioco->setText(QString::number(r.NumInGioco));
    RichTextBox1->LoadFile(Globals::FileProgramma(clsMetodo::NomeReport()));
    // A check cut short still shows what it reached, but not as if it were complete.
    if (!r.completa) {
        avvisa(MsgInterrotta + QLatin1Char('\n') + r.errore);
    } else {
        // The cause has gone: should it come back, it is told again; a warning not yet shown is out of date.
        m_avvisoDato.clear();
        m_avvisoInAttesa.clear();
    }
    emit verificato();
}

void frmMetodo::avvisa(const QString& testo) {
    // The check ran inside a handler (the scroll bar's change, the method choice, the load). A modal box opened
    // there would take the release of a press in the scroll bar, whose auto-repeat would then step, check and warn
    // again and again behind it. So the warning waits until the handler has returned, and a cause already told
    // is not told again.
    if (testo == m_avvisoDato)
        return;
    m_avvisoInAttesa = testo;
    if (!m_avvisoProgrammato) {
        m_avvisoProgrammato = true;
        QTimer::singleShot(0, this, &frmMetodo::mostraAvviso);
    }
}

void frmMetodo::mostraAvviso() {
    m_avvisoProgrammato = false;
    if (m_avvisoInAttesa.isEmpty() || scaricata())
        return;
    m_avvisoDato = std::exchange(m_avvisoInAttesa, QString());
    // A press still held on the scroll bar ends here: the box is about to take its release, and the bar must not
    // go on stepping meanwhile.
    QMouseEvent rilascio(QEvent::MouseButtonRelease, VScroll1->mapFromGlobal(QCursor::pos()), QCursor::pos(),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(VScroll1, &rilascio);
    MsgBox(m_avvisoDato, vb::vbExclamation, Attenzione, this);
}

void frmMetodo::cmbMetodo_Click() {
    verifica();
}

void frmMetodo::optSelMetodo_Click(int Index) {
    // "Scegli" moving the box to the first method is a pick from the list, which checks once; the click checks again.
    if (Frame2->scegli(Index))
        cmbMetodo_Click();
    verifica();
}

void frmMetodo::btnTrova_Click() {
    cercaEstrazione();
}

void frmMetodo::btnStampa_Click() {
    stampaReport(*RichTextBox1, DomandaStampa, this);
}

void frmMetodo::btnAnnulla_Click() {
    Unload();
}
