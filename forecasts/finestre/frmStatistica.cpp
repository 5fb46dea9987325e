// The statistics window: its controls, the search by date, the run and what it shows afterwards.
#include "forecasts/finestre/frmStatistica.h"

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "app/archivio/clsGestione.h"
#include "forecasts/core/FormStatistica.h"
#include "forecasts/core/ReportTesto.h"
#include "forecasts/core/clsStatistica.h"
#include "forecasts/finestre/BarraAvanzamento.h"
#include "forecasts/finestre/SelezioneMetodo.h"
#include "forecasts/finestre/frmMigliore.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

namespace {
const QString Attenzione = QStringLiteral("Attenzione");
const QString MascheraCampi = QStringLiteral("####");
constexpr qint32 NonTrovata = ArchivioEstr::Slot + 1;
} // namespace

// The run's hold on the window: it drives the window while the window is open and nothing once it has gone,
// and a window that has gone stops the run before its next draw.
class frmStatistica::Pilota : public FormStatistica {
public:
    // `orologio`: the clock of the turns, in milliseconds; an empty one is the monotonic clock.
    Pilota(frmStatistica* w, std::function<qint64()> orologio) : m_w(w), m_orologio(std::move(orologio)) {
        m_tempo.start();
        m_ultimaCessione = ora();
    }
    ~Pilota() override { mostraValore(); }
    Pilota(const Pilota&) = delete;
    Pilota& operator=(const Pilota&) = delete;

    // Nobody sees the bar between two turns of the events, so of the values set meanwhile only the last one goes to
    // it, at the turn, or before anything else the run does to the bar, or when the run returns. Laying out the
    // bar's texts for each of thousands of draws would take longer than the run itself.
    void setPrgbarValue(int v) override { m_valore = v; }
    void setPrgbarMax(int v) override {
        mostraValore();
        if (aperta())
            m_w->m_prgbar.imposta(QStringLiteral("Max"), v);
    }
    void setPrgbarVisible(bool v) override {
        mostraValore();
        if (aperta())
            m_w->m_prgbar.setVisible(v);
    }
    void setBtnStopEnabled(bool v) override {
        if (aperta())
            m_w->btnStop->setEnabled(v);
    }
    void setBtnElaboraEnabled(bool v) override {
        if (aperta())
            m_w->btnElabora->setEnabled(v);
    }
    void setBtnCancellaEnabled(bool v) override {
        if (aperta())
            m_w->btnCancella->setEnabled(v);
    }
    bool Interrompi() const override { return !aperta() || m_w->m_Interrompi; }
    void setInterrompi(bool v) override {
        if (m_w)
            m_w->m_Interrompi = v;
    }
    // The run offers a turn after every draw. The events get it once the interval has passed since their last one:
    // a turn after each of thousands of draws would take far longer than the run itself, while one every few
    // milliseconds still paints the bar's progress and takes a click on "Interrompi" within a frame of the screen.
    void cedi() override {
        if (ora() - m_ultimaCessione < IntervalloCessioniMs)
            return;
        mostraValore();
        QCoreApplication::processEvents();
        m_ultimaCessione = ora();
    }

private:
    bool aperta() const { return m_w && !m_w->scaricata(); }
    qint64 ora() const { return m_orologio ? m_orologio() : m_tempo.elapsed(); }
    void mostraValore() {
        if (m_valore && aperta())
            m_w->m_prgbar.imposta(QStringLiteral("Value"), *m_valore);
        m_valore.reset();
    }

    QPointer<frmStatistica> m_w;
    std::function<qint64()> m_orologio;
    QElapsedTimer m_tempo;
    qint64 m_ultimaCessione = 0; // when the events last had their turn
    std::optional<int> m_valore; // the bar's value not yet shown
};

QString frmStatistica::MsgMaggiore() {
    return QStringLiteral("L'estrazione di inzio non può essere maggiore ") +
           QStringLiteral("dell'estrazione di fine!");
}

QString frmStatistica::MsgUguale() {
    return QStringLiteral("L'estrazione di inzio non può essere uguale ") + QStringLiteral("all'estrazione di fine!");
}

QString frmStatistica::MsgNumero(bool inizio) {
    return QStringLiteral("Il campo dell'estrazione di %1 deve contenere un numero intero da -32768 a 32767.")
        .arg(inizio ? QStringLiteral("inizio") : QStringLiteral("fine"));
}

frmStatistica::frmStatistica(MdiFrame* frame) : ChildWindow(frame, QStringLiteral("frmStatistica")) {
    setCaption(QStringLiteral("Statistica"));
    ControlliFinestra::impostaFont(this);

    Frame1 = ControlliFinestra::cornice(this, QStringLiteral("Frame1"), QStringLiteral("Opzioni di Ricerca"),
                                        Twips::rect(120, 120, 5655, 1575));
    ControlliFinestra::etichetta(Frame1, QStringLiteral("Label2_5"), QStringLiteral("Data inizio ricerca:"),
                                 Twips::rect(120, 480, 2055, 255));
    ControlliFinestra::etichetta(Frame1, QStringLiteral("Label2_0"), QStringLiteral("Data fine ricerca:"),
                                 Twips::rect(120, 960, 2055, 255));
    DTInizio = new DatePicker(Frame1);
    DTInizio->setObjectName(QStringLiteral("DTInizio"));
    DTInizio->setGeometry(Twips::rect(2280, 360, 1335, 375));
    DTFine = new DatePicker(Frame1);
    DTFine->setObjectName(QStringLiteral("DTFine"));
    DTFine->setGeometry(Twips::rect(2280, 840, 1335, 375));
    DTInizio->setAccessibleName(QStringLiteral("Data inizio ricerca"));
    DTFine->setAccessibleName(QStringLiteral("Data fine ricerca"));
    for (DatePicker* p : {DTInizio, DTFine})
        p->setMinDate(QDate(1871, 1, 7));
    // A picker writes its draw when the user leaves it after changing its date, and only then: passing through it
    // by Tab, or being handed the focus by a button being disabled, must not overwrite the range typed beside it.
    connect(DTInizio, &DatePicker::LostFocus, this, &frmStatistica::DTInizio_LostFocus);
    connect(DTFine, &DatePicker::LostFocus, this, &frmStatistica::DTFine_LostFocus);
    for (int k = 0; k < 2; ++k) {
        txtestr[k] = new NumberCell(Frame1);
        txtestr[k]->setObjectName(QStringLiteral("txtestr_%1").arg(k));
        txtestr[k]->setProperty("Index", k);
        txtestr[k]->setAccessibleName(k == 0 ? QStringLiteral("Estrazione di inizio")
                                             : QStringLiteral("Estrazione di fine"));
        txtestr[k]->setMask(MascheraCampi);
        txtestr[k]->setGeometry(Twips::rect(4440, k == 0 ? 480 : 960, 615, 255));
        // The hint beside the field: a draw's number.
        ControlliFinestra::suggerimento(txtestr[k], k == 0 ? QStringLiteral("Label4") : QStringLiteral("Label5"),
                                        QStringLiteral("Es.N."), Twips::rect(3720, k == 0 ? 480 : 960, 615, 255));
    }

    // The run reads the name as typed; a pick from the list runs nothing.
    Frame2 = new SelezioneMetodo(this, Twips::rect(5880, 120, 4335, 1575), SelezioneMetodo::Caratteri::DellaFinestra);
    connect(Frame2, &SelezioneMetodo::optSelMetodo_Click, this, &frmStatistica::optSelMetodo_Click);

    RichTextBox1 = new VisoreReport(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("Statistica"));
    RichTextBox1->setGeometry(Twips::rect(120, 1800, 9855, 4215));
    RichTextBox1->setVisible(false);

    const auto pulsante = [this](const char* nome, const char* caption, const char* tooltip, int left, int width) {
        return xpcmdbutton::crea(this, QString::fromLatin1(nome), QString::fromLatin1(caption),
                                 QString::fromLatin1(tooltip), Twips::rect(left, 6240, width, 375));
    };
    btnElabora = pulsante("btnElabora", "&Elabora", "Elabora Statistica", 360, 1335);
    btnStop = pulsante("btnStop", "&Interrompi", "Interrompi Elaborazione", 1920, 1335);
    btnVincite = pulsante("btnVincite", "&Vincite", "Visualizza Vincite", 3480, 1335);
    btnPrev = pulsante("btnPrev", "I&n gioco", "Visualizza previsioni in gioco", 5040, 1335);
    btnStampa = pulsante("btnStampa", "Stampa", "Stampa Statistica", 6600, 1455);
    btnCancella = pulsante("btnCancella", "&Esci", "Chiudi la finestra", 8280, 1335);
    btnStop->setEnabled(false);
    btnVincite->setEnabled(false);
    btnPrev->setEnabled(false);
    btnStampa->setEnabled(false);
    connect(btnElabora, &xpcmdbutton::Click, this, &frmStatistica::btnElabora_Click);
    connect(btnStop, &xpcmdbutton::Click, this, &frmStatistica::btnStop_Click);
    connect(btnVincite, &xpcmdbutton::Click, this, &frmStatistica::btnVincite_Click);
    connect(btnPrev, &xpcmdbutton::Click, this, &frmStatistica::btnPrev_Click);
    connect(btnStampa, &xpcmdbutton::Click, this, &frmStatistica::btnStampa_Click);
    connect(btnCancella, &xpcmdbutton::Click, this, &frmStatistica::btnCancella_Click);

    m_prgbar = BarraAvanzamento::crea(this, QRect(6960, 6840, 2895, 255));
    m_prgbar.setVisible(false);

    // The dates, then the range fields they write into, then the methods and the buttons.
    ControlliFinestra::ordineTab({DTInizio, DTFine, txtestr[0], txtestr[1], Frame2->optSelMetodo(0),
                                  Frame2->optSelMetodo(1), Frame2->cmbMetodo(), RichTextBox1, btnElabora, btnStop,
                                  btnVincite, btnPrev, btnStampa, btnCancella});
}

void frmStatistica::Form_Load() {
    m_prgbar.setVisible(false);
    btnVincite->setEnabled(false);
    btnPrev->setEnabled(false);
    convenzione(10395, 7785, 100, 500);

    const std::optional<ArchivioEstr> archivio = m_avvisoArchivio.leggi(this);
    m_UltimaEstr = archivio ? archivio->conta() : 0;
    m_UltimaEstrI = qint16(m_UltimaEstr);
    txtestr[0]->setMask(QString());
    txtestr[1]->setMask(QString());
    txtestr[0]->setText(QStringLiteral("6877"));
    txtestr[1]->setText(QString::number(m_UltimaEstr));
    btnStop->setEnabled(false);

    const QDate oggi = QDate::currentDate();
    DTInizio->setMaxDate(oggi);
    DTFine->setMaxDate(oggi);
    DTInizio->setValue(QDate::fromString(QStringLiteral("03/01/2000"), QStringLiteral("dd/MM/yyyy")));
    DTFine->setValue(oggi);
    txtestr[0]->setFocus();
}

void frmStatistica::CercaData(qint16 giorno, qint16 mese, qint16 anno, qint16 secolo, qint32& risultato) {
    const std::optional<ArchivioEstr> archivio = m_avvisoArchivio.leggi(this);
    if (!archivio) {
        risultato = NonTrovata;
        return;
    }
    const ArchivioEstr& a = *archivio;
    const std::optional<int> mesePosto = clsGestione::cercaMese(a, mese, secolo, anno);
    if (!mesePosto) {
        risultato = NonTrovata;
        return;
    }
    // Only the day is compared from here on, so the search may run into the following months; it never goes
    // past the draw count of the archive just read.
    const int ultima = a.conta();
    int p = *mesePosto;
    while (a.byte(p, 0, 1) < giorno && p < ultima && p < ArchivioEstr::Slot)
        ++p;
    risultato = p;
}

void frmStatistica::scriviIndice(const DatePicker* picker, NumberCell* campo) {
    const QDate d = picker->Value();
    const int anno = d.year();
    const qint16 secolo = anno >= 2000 ? 20 : anno >= 1900 ? 19 : 18;
    qint32 risultato = NonTrovata;
    CercaData(qint16(d.day()), qint16(d.month()), qint16(anno % 100), secolo, risultato);
    campo->setText(QString::number(risultato));
}

void frmStatistica::DTInizio_LostFocus() {
    scriviIndice(DTInizio, txtestr[0]);
}

void frmStatistica::DTFine_LostFocus() {
    scriviIndice(DTFine, txtestr[1]);
}

void frmStatistica::optSelMetodo_Click(int Index) {
    // No run starts: the choice is read when one does.
    Frame2->scegli(Index);
}

std::optional<qint16> frmStatistica::leggiCampo(NumberCell* campo, bool inizio) {
    bool ok = false;
    const qint16 n = campo->Text().trimmed().toShort(&ok);
    if (ok)
        return n;
    MsgBox(MsgNumero(inizio), vb::vbExclamation, Attenzione, this);
    return std::nullopt;
}

void frmStatistica::btnElabora_Click() {
    if (m_inCorso)
        return;
    {
        // The previous summary goes first, whatever happens next.
        ReportTesto stat(Globals::FileProgramma(clsStatistica::NomeStat()));
        stat.riga(QString());
    }
    RichTextBox1->LoadFile(Globals::FileProgramma(clsStatistica::NomeStat()));
    RichTextBox1->setVisible(false);
    btnVincite->setEnabled(false);
    btnPrev->setEnabled(false);
    btnStampa->setEnabled(false);

    // The mask is lifted at load, so anything may have been typed.
    const std::optional<qint16> letto0 = leggiCampo(txtestr[0], true);
    if (!letto0)
        return;
    const std::optional<qint16> letto1 = leggiCampo(txtestr[1], false);
    if (!letto1)
        return;
    qint16 inizio = *letto0, fine = *letto1;
    if (inizio > fine) {
        MsgBox(MsgMaggiore(), vb::vbOKOnly, Attenzione, this);
        return;
    }
    if (inizio == fine) {
        MsgBox(MsgUguale(), vb::vbOKOnly, Attenzione, this);
        return;
    }
    if (inizio == 0) {
        txtestr[0]->setText(QStringLiteral("1"));
        inizio = 1;
    }
    // The archive may have grown (a download closes no window) since the window counted it: the run takes the
    // count it has now. An archive that cannot be read is told by the run itself.
    if (const Esito<ArchivioEstr> letto = ArchivioEstr::carica(); letto.ok()) {
        m_UltimaEstr = letto.valore().conta();
        m_UltimaEstrI = qint16(m_UltimaEstr);
    }
    if (fine > m_UltimaEstr) {
        txtestr[1]->setText(QString::number(m_UltimaEstr));
        fine = qint16(m_UltimaEstr);
    }

    // A method name that is not valid is refused like a range that is, before the run reads any method.
    if (const Esito<void> scelta = Frame2->controlla(); !scelta.ok()) {
        MsgBox(scelta.errore(), vb::vbExclamation, Attenzione, this);
        return;
    }

    DatiStatistica dati;
    dati.tutti = Frame2->tutti();
    dati.metodo = Frame2->metodo();
    dati.NumMetodo = m_NumMetodo;

    m_prgbar.setVisible(true);
    const QPointer<frmStatistica> questa(this);
    RisultatoStatistica r;
    m_inCorso = true;
    {
        Pilota pilota(this, m_orologioCessioni);
        clsStatistica motore;
        r = motore.Inizia(inizio, fine, dati, pilota);
    } // the reports are complete from here on
    if (!questa)
        return;
    m_inCorso = false;
    if (m_scaricataInCorsa) {
        // Unloaded while the run yielded: the window has gone from the frame; now it can be deleted.
        if (subWindow())
            subWindow()->deleteLater();
        return;
    }
    m_prgbar.setVisible(false);

    if (!r.errore.isEmpty())
        MsgBox(r.errore, vb::vbExclamation, Attenzione, this);
    else if (!m_Interrompi) {
        RichTextBox1->LoadFile(Globals::FileProgramma(clsStatistica::NomeStat()));
        RichTextBox1->setVisible(true);
        btnVincite->setEnabled(r.NumVincenti >= 1);
        btnPrev->setEnabled(r.NumInGioco >= 1);
        btnStampa->setEnabled(true);
    }
    btnElabora->setEnabled(true);
    btnCancella->setEnabled(true);
    btnStop->setEnabled(false);
    // The stop disabled the focused "Interrompi" while the other buttons were still disabled, and the focus went on
    // to whatever came next; it belongs on the button that starts the next run.
    if (m_Interrompi)
        btnElabora->setFocus(Qt::OtherFocusReason);

    // The run went on without the methods it could not read; the summary must not pass for one of all of them.
    if (r.errore.isEmpty() && !m_Interrompi && !r.metodiEsclusi.isEmpty())
        MsgBox(r.metodiEsclusi.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                   (r.metodiEsclusi.size() == 1 ? QStringLiteral("Il riepilogo non comprende questo metodo.")
                                                : QStringLiteral("Il riepilogo non comprende questi metodi.")),
               vb::vbExclamation, Attenzione, this);
}

void frmStatistica::btnStop_Click() {
    m_Interrompi = true;
}

void frmStatistica::apriVisore(bool vincite) {
    MdiFrame* f = frame();
    if (!f)
        return;
    if (ChildWindow* aperto = f->figlio(QStringLiteral("frmMigliore")))
        aperto->Unload();
    f->mostraFiglio(QStringLiteral("frmMigliore"), [f, vincite] { return new frmMigliore(f, vincite); });
}

void frmStatistica::btnVincite_Click() {
    apriVisore(true);
}

void frmStatistica::btnPrev_Click() {
    apriVisore(false);
}

void frmStatistica::btnStampa_Click() {
    stampaReport(*RichTextBox1, QStringLiteral("Stampo la statistica?"), this);
}

void frmStatistica::btnCancella_Click() {
    Unload();
}

bool frmStatistica::Form_QueryUnload() {
    if (m_inCorso) {
        // The run is still on this window's stack: the window leaves the frame now, the run stops before its
        // next draw without driving it, and the window is deleted only once the run has returned.
        m_Interrompi = true;
        m_scaricataInCorsa = true;
        if (subWindow())
            subWindow()->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return true;
}
