// The forecast editor.
#include "forecasts/finestre/frmInsPrev.h"

#include "app/archivio/vista/NomiRuote.h"
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/SalvaPrevisione.h"
#include "forecasts/finestre/SelezioneMetodo.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/ComboModificabile.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

const QString Attenzione = QStringLiteral("Attenzione");

struct Messaggio {
    QString testo;
    int stile;
};

// The window's messages, all titled "Attenzione" but the two that report success.
const QString MsgFileMancante = QStringLiteral("Non esiste il file del metodo selezionato!");
const QString MsgSalvata = QStringLiteral("La previsione è stata salvata!");
const QString MsgNessunaPrevisione = QStringLiteral("Nessuna previsione selezionata!");
const QString DomandaElimina = QStringLiteral("Sicuro di eliminare la previsione?");
const QString MsgEliminata = QStringLiteral("Previsione Eliminata!");
const QString MsgErroreEliminazione = QStringLiteral("Errore nell'eliminaizione della previsione!");
const QString MsgRiletto = QStringLiteral("\nLa finestra mostra ora il metodo com'è adesso.");

// The window's own message, then the reason when there is one.
QString conMotivo(const QString& testo, const QString& motivo) {
    return motivo.isEmpty() ? testo : testo + QLatin1Char('\n') + motivo;
}

Messaggio messaggioSalvataggio(EsitoSalvataggio e) {
    using E = EsitoSalvataggio;
    switch (e) {
    case E::NessunMetodo:
        return {QStringLiteral("Bisogna scegliere il metodo al quale deve appartenere la previsione!"),
                vb::vbExclamation};
    case E::NessunaRuota:
        return {QStringLiteral("Attenzione scegliere almeno una ruota di gioco!"), vb::vbExclamation};
    case E::NessunaCombinazione:
        return {QStringLiteral("Scegliere almeno una combinazione da giocare!"), vb::vbExclamation};
    case E::FileMancante:
        return {MsgFileMancante, vb::vbOKOnly};
    case E::MetodoPieno:
        return {QStringLiteral("Il metodo contiene già 10 previsioni: non c'è posto per una nuova previsione!\n"
                               "Elimina una previsione del metodo o scegli un altro metodo."),
                vb::vbExclamation};
    case E::RuoteErrate:
        return {QStringLiteral("Errore nell'inserimento delle ruote!"), vb::vbExclamation};
    case E::TroppiAmbi:
        return {QStringLiteral("Il numero degli ambi inseriti supera il limite massimo possibile!"), vb::vbExclamation};
    case E::TroppeSorti:
        return {QStringLiteral("Il numero delle combinazioni superiori inserite supera il limite massimo possibile!"),
                vb::vbExclamation};
    case E::Salvata:
    case E::Errore:
        break;
    }
    return {QStringLiteral("Errore nella creazione del metodo!"), vb::vbExclamation};
}

} // namespace

using ControlliFinestra::casella;
using ControlliFinestra::cornice;
using ControlliFinestra::suggerimento;

frmInsPrev::frmInsPrev(MdiFrame* frame, bool ModificaPrev)
    : FinestraEstrazione(frame, QStringLiteral("frmInsPrev")), m_modifica(ModificaPrev) {
    ControlliFinestra::impostaFont(this);

    Frame1 = cornice(this, "Frame1", QStringLiteral("Seleziona Metodo"), Twips::rect(5160, 240, 3495, 975));
    // Typing a name picks nothing: a method or a forecast is chosen only by picking it from the list.
    cmbMetodo = SelezioneMetodo::casellaMetodo(Frame1, Twips::rect(120, 360, 3255, 360));

    Frame10 = cornice(this, "Frame10", QStringLiteral("Seleziona Previsione"), Twips::rect(8760, 240, 3975, 975));
    cmbPrevisione = new ComboModificabile(Frame10, QStringLiteral("cmbPrevisione"), Twips::rect(120, 360, 3735, 360));
    cmbPrevisione->nomina(QStringLiteral("Previsione"));

    // The draw panel: the calculation draw is the one shown here.
    Frame2 = cornice(this, "Frame2", QStringLiteral("Estrazione di Calcolo"), Twips::rect(120, 240, 4935, 5175));
    creaRigaEstrazione(Frame2, 120, 480, false);
    creaVScroll1(Frame2, Twips::rect(4440, 960, 375, 3975));
    // Setting the value from code runs the change at once, as a move by the user does.
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmInsPrev::VScroll1_Change);
    m_griglia.emplace(Frame2, DisposizioneGriglia{1440, 960, 600, 360, 495, 375});
    QFont grassetto = font();
    grassetto.setBold(true);
    for (NumberCell* c : m_griglia->celle()) {
        QPalette p = c->palette();
        p.setColor(QPalette::Base, coloreVb(0x8000000F));
        c->setPalette(p);
        c->setFont(grassetto);
        // The cells only show the draw: a click still reaches them, Tab passes them by.
        c->setFocusPolicy(Qt::ClickFocus);
    }
    NomiRuote::etichette(Frame2, 240, 1080, 975);

    // The forecast to save, on its light yellow ground.
    Frame3 = cornice(this, "Frame3", QStringLiteral("Previsione da Salvare"), Twips::rect(5160, 1320, 7575, 7095));
    Frame3->setAutoFillBackground(true);
    QPalette giallo = Frame3->palette();
    giallo.setColor(QPalette::Window, coloreVb(0x00C0FFFF));
    Frame3->setPalette(giallo);
    // The frames inside it keep the face colour of the window's frames.
    const auto dentroGiallo = [&](const char* nome, const QString& caption, const QRect& posto) {
        QGroupBox* f = cornice(Frame3, nome, caption, posto);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, coloreVb(0x8000000F));
        f->setPalette(p);
        return f;
    };

    QGroupBox* Frame11 = dentroGiallo("Frame11", QStringLiteral("Numero 899"), Twips::rect(120, 360, 4455, 1095));
    txtNum = casella(Frame11, "txtNum", Twips::rect(120, 600, 3615, 375));
    suggerimento(txtNum, "Label8", QStringLiteral("Es. 899.50.60.66"), Twips::rect(120, 360, 1815, 375));

    QGroupBox* Frame4 = dentroGiallo("Frame4", QStringLiteral("Ruote di gioco"), Twips::rect(120, 1560, 5775, 1095));
    txtRuote = casella(Frame4, "txtRuote", Twips::rect(120, 600, 5535, 375));
    suggerimento(txtRuote, "Label4", QStringLiteral("Es.:Ba-Ca-Tutte"), Twips::rect(120, 360, 2055, 375));

    QGroupBox* Frame5 = dentroGiallo("Frame5", QStringLiteral("Colpi di gioco"), Twips::rect(6000, 1560, 1455, 1095));
    cmbColpi = new QComboBox(Frame5);
    cmbColpi->setObjectName(QStringLiteral("cmbColpi"));
    cmbColpi->setAccessibleName(QStringLiteral("Colpi"));
    cmbColpi->setGeometry(Twips::rect(360, 600, 735, 360));

    QGroupBox* Frame6 =
        dentroGiallo("Frame6", QStringLiteral("Combinazioni da giocare"), Twips::rect(120, 2760, 7335, 4215));
    QGroupBox* Frame7 = cornice(Frame6, "Frame7", QStringLiteral("Ambate"), Twips::rect(120, 600, 7095, 1095));
    txtAmbate = casella(Frame7, "txtAmbate", Twips::rect(120, 600, 6855, 375));
    suggerimento(txtAmbate, "Label5", QStringLiteral("Es.:21;36"), Twips::rect(120, 360, 2055, 375));
    QGroupBox* Frame8 = cornice(Frame6, "Frame8", QStringLiteral("Ambi Secchi"), Twips::rect(120, 1800, 7095, 1095));
    txtAmbi = casella(Frame8, "txtAmbi", Twips::rect(120, 600, 6855, 375));
    suggerimento(txtAmbi, "Label6", QStringLiteral("Es.:15-50;25-12;66-10"), Twips::rect(120, 360, 2055, 375));
    QGroupBox* Frame9 =
        cornice(Frame6, "Frame9", QStringLiteral("Sorti Superiori"), Twips::rect(120, 3000, 7095, 1095));
    txtSup = casella(Frame9, "txtSup", Twips::rect(120, 600, 6855, 375));
    suggerimento(txtSup, "Label7", QStringLiteral("Es.:15-50-66-71;25-12-10"), Twips::rect(120, 360, 2055, 375));

    btnElabora = xpcmdbutton::crea(this, QStringLiteral("btnElabora"), QStringLiteral("&Salva"),
                                   QStringLiteral("Salva Previsione"), Twips::rect(600, 5760, 1335, 375));
    btnCancella = xpcmdbutton::crea(this, QStringLiteral("btnCancella"), QStringLiteral("&Esci"),
                                    QStringLiteral("Chiudi la finestra"), Twips::rect(2640, 5760, 1335, 375));
    btnElimina = xpcmdbutton::crea(this, QStringLiteral("btnElimina"), QStringLiteral("&Elimina"),
                                   QStringLiteral("Elimina la previsione"), Twips::rect(1680, 6480, 1335, 375));

    // From the method down the forecast's fields to the buttons, then the draw panel.
    ControlliFinestra::ordineTab({cmbMetodo, cmbPrevisione, txtNum, txtRuote, cmbColpi, txtAmbate, txtAmbi, txtSup,
                                  btnElabora, btnElimina, btnCancella, VScroll1});

    connect(cmbMetodo, &QComboBox::activated, this, &frmInsPrev::cmbMetodo_Click);
    connect(cmbPrevisione, &QComboBox::activated, this, &frmInsPrev::cmbPrevisione_Click);
    connect(btnElabora, &xpcmdbutton::Click, this, &frmInsPrev::btnElabora_Click);
    connect(btnElimina, &xpcmdbutton::Click, this, &frmInsPrev::btnElimina_Click);
    connect(btnCancella, &xpcmdbutton::Click, this, &frmInsPrev::btnCancella_Click);
}

void frmInsPrev::Form_Load() {
    convenzione(12930, 8970, 1000, 2000);
    m_caricata = true;

    // The scroll bar ends one past the last draw, the value that shows it.
    m_EstrVis = contaEstrazioni() + 1;
    VScroll1->setMaximum(m_EstrVis);
    VScroll1->setValue(VScroll1->maximum());
    visualizza(m_EstrVis);

    for (int c = 1; c <= 30; ++c)
        cmbColpi->addItem(QString::number(c));
    cmbColpi->setCurrentText(QStringLiteral("10"));

    setCaption(m_modifica ? QStringLiteral("Modifica Previsione") : QStringLiteral("Inserisci Previsione"));
    Frame10->setVisible(m_modifica);
    btnElimina->setVisible(m_modifica);
    cmbMetodo->setFocus();
}

void frmInsPrev::setModificaPrev(bool ModificaPrev) {
    if (!m_caricata)
        m_modifica = ModificaPrev;
}

TestiPrevisione frmInsPrev::testi() const {
    return {txtNum->text(),    txtRuote->text(), cmbColpi->currentIndex() < 0 ? QString() : cmbColpi->currentText(),
            txtAmbate->text(), txtAmbi->text(),  txtSup->text()};
}

std::optional<int> frmInsPrev::slotScelto() const {
    const int i = cmbPrevisione->currentIndex();
    if (i < 0 || cmbPrevisione->currentText() != cmbPrevisione->itemText(i))
        return std::nullopt;
    return cmbPrevisione->itemData(i).toInt();
}

void frmInsPrev::VScroll1_Change() {
    // Values 1 and 2 both stand for draw 1.
    const int v = VScroll1->value();
    m_EstrVis = estrazioneDi(v);
    visualizza(m_EstrVis);
}

void frmInsPrev::cmbMetodo_Click() {
    if (!m_modifica)
        return;
    if (const auto messaggio = elenca(cmbMetodo->currentText())) {
        MsgBox(messaggio->first, messaggio->second, Attenzione, this);
        return;
    }
    // Picking a method starts a new forecast of it; the telephone number and the colpi stay as they were.
    txtRuote->clear();
    txtAmbate->clear();
    txtAmbi->clear();
    txtSup->clear();
}

std::optional<std::pair<QString, int>> frmInsPrev::elenca(QString metodo) {
    cmbPrevisione->clear();
    cmbPrevisione->clearEditText();
    m_metodoElencato.clear();
    m_elencato.reset();
    const Esito<bool> esiste = EsisteMetodo(metodo);
    if (!esiste.ok())
        return std::pair{esiste.errore(), int(vb::vbExclamation)};
    if (!esiste.valore())
        return std::pair{MsgFileMancante, int(vb::vbOKOnly)};
    Esito<RecordMetodo> letto = LeggiMetodo(metodo);
    if (!letto.ok())
        return std::pair{letto.errore(), int(vb::vbExclamation)};
    for (int k = 1; k <= ContaPrevisioni(letto.valore()); ++k)
        cmbPrevisione->addItem(VocePrevisione(letto.valore(), k), k);
    cmbPrevisione->setCurrentIndex(-1);
    m_metodoElencato = metodo;
    // What a save or a delete will find in the file, or refuse to write over.
    m_elencato = std::move(letto).valore();
    return std::nullopt;
}

void frmInsPrev::rifiutato(const QString& messaggio, int stile) {
    const bool cambiato = m_elencato && MetodoCambiato(m_metodoElencato, *m_elencato);
    MsgBox(cambiato ? messaggio + MsgRiletto : messaggio, stile, Attenzione, this);
    if (!cambiato)
        return;
    // The list is made again from the file as it is now, with no forecast chosen, so that nothing lands on a slot
    // picked from the old list; a method that can no longer be listed is left empty, and the message above has said
    // why. What the user typed, the colpi and the draw shown stay as they were.
    (void)elenca(m_metodoElencato);
}

void frmInsPrev::cmbPrevisione_Click() {
    const auto slot = slotScelto();
    if (!slot)
        return;
    // The method listed, even when another name has been typed since.
    const Esito<RecordMetodo> letto = LeggiMetodo(m_metodoElencato);
    if (!letto.ok()) {
        MsgBox(letto.errore(), vb::vbExclamation, Attenzione, this);
        return;
    }
    const RecordMetodo& r = letto.valore();
    // The panel shows the forecast's draw; the scroll bar stays where it was. A slot emptied since the list was
    // made has no draw to show, and the panel keeps what it showed.
    if (r.estrazione(*slot) >= 1)
        visualizza(r.estrazione(*slot));
    const TestiPrevisione t = TestiDaSlot(r, *slot);
    txtNum->setText(t.telefono);
    txtRuote->setText(t.ruote);
    // Colpi outside 1..30 (a file written elsewhere) leave no choice, so a save cannot change them unseen.
    cmbColpi->setCurrentIndex(cmbColpi->findText(t.colpi));
    txtAmbate->setText(t.ambate);
    txtAmbi->setText(t.ambi);
    txtSup->setText(t.sorti);
}

void frmInsPrev::btnElabora_Click() {
    RichiestaSalvataggio r;
    r.modifica = m_modifica;
    r.metodo = cmbMetodo->currentText();
    r.metodoElencato = m_metodoElencato;
    r.elencato = m_elencato;
    r.slot = slotScelto();
    r.lblnestr = lblnestr->text();
    r.lbldataestr = lbldataestr();
    r.testi = testi();
    QString motivo;
    const EsitoSalvataggio esito = SalvaPrevisione(r, &motivo);
    if (esito != EsitoSalvataggio::Salvata) {
        const Messaggio m = messaggioSalvataggio(esito);
        // Only a save that went as far as the method's file can have found it changed; the checks of the fields
        // before it leave the window as it is.
        if (esito == EsitoSalvataggio::Errore || esito == EsitoSalvataggio::FileMancante)
            rifiutato(conMotivo(m.testo, motivo), m.stile);
        else
            MsgBox(m.testo, m.stile, Attenzione, this);
        return;
    }
    MsgBox(MsgSalvata, vb::vbOKOnly, std::nullopt, this);
    riapri();
}

void frmInsPrev::btnElimina_Click() {
    if (SenzaSpazi(cmbPrevisione->currentText()).isEmpty()) {
        MsgBox(MsgNessunaPrevisione, vb::vbExclamation, Attenzione, this);
        return;
    }
    if (MsgBox(DomandaElimina, vb::vbYesNo, Attenzione, this) != vb::vbYes)
        return;
    const Esito<void> eliminata =
        EliminaPrevisione(cmbMetodo->currentText(), m_metodoElencato, slotScelto(), m_elencato);
    if (!eliminata.ok()) {
        rifiutato(conMotivo(MsgErroreEliminazione, eliminata.errore()), vb::vbExclamation);
        return;
    }
    MsgBox(MsgEliminata, vb::vbOKOnly, QString(), this);
    riapri();
}

void frmInsPrev::btnCancella_Click() {
    Unload();
}

void frmInsPrev::riapri() {
    MdiFrame* f = frame();
    const QString nome = objectName();
    const bool modo = m_modifica;
    Unload();
    if (f)
        f->mostraFiglio(nome, [f, modo] { return new frmInsPrev(f, modo); });
}
