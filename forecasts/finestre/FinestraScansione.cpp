// The common part of the in-play and winners windows.
#include "forecasts/finestre/FinestraScansione.h"

#include "app/archivio/Globals.h"
#include "forecasts/finestre/BarraAvanzamento.h"
#include "forecasts/finestre/SelezioneMetodo.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/EtichettaAvviso.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <utility>

using ControlliFinestra::carattere;

// What the scan does to the window, through a guard: once the window has gone nothing reaches it.
class FinestraScansione::Guida : public FormScansione {
public:
    explicit Guida(FinestraScansione* finestra) : m_f(finestra) {}

    int prgbarValue() const override { return m_f ? m_f->m_prgbar.leggi(QStringLiteral("Value")).toInt() : 0; }
    void setPrgbarValue(int v) override {
        if (m_f)
            m_f->m_prgbar.imposta(QStringLiteral("Value"), v);
    }
    void setPrgbarMax(int v) override {
        if (m_f)
            m_f->m_prgbar.imposta(QStringLiteral("Max"), v);
    }
    bool cedi() override {
        QCoreApplication::processEvents();
        return m_f && !m_f->scaricata();
    }
    void setLblPrevVisible(bool v) override {
        if (m_f)
            m_f->lblPrev->setVisible(v);
    }
    void setRichTextBox1Visible(bool v) override {
        if (m_f)
            m_f->RichTextBox1->setVisible(v);
    }
    void setBtnStampaEnabled(bool v) override {
        if (m_f)
            m_f->btnStampa->setEnabled(v);
    }

private:
    QPointer<FinestraScansione> m_f;
};

FinestraScansione::FinestraScansione(MdiFrame* frame, const QString& nome, const Disposizione& d)
    : ChildWindow(frame, nome) {
    setCaption(d.caption);
    ControlliFinestra::impostaFont(this);

    // What is typed stays as typed and runs no scan; a pick from the list scans.
    Frame2 = new SelezioneMetodo(this, Twips::rect(d.frame2Left, 240, 4335, 1455), SelezioneMetodo::Caratteri::Propri);
    connect(Frame2, &SelezioneMetodo::optSelMetodo_Click, this, &FinestraScansione::optSelMetodo_Click);
    connect(Frame2, &SelezioneMetodo::cmbMetodo_Click, this, &FinestraScansione::cmbMetodo_Click);

    RichTextBox1 = new VisoreReport(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(d.richTextBox1Nome);
    RichTextBox1->setFont(carattere(9.75, false));
    RichTextBox1->setGeometry(Twips::rect(d.richTextBox1Left, 1800, 7335, 4095));
    RichTextBox1->setVisible(false);

    // Shown in place of the report, it is the scan's whole answer: readers announce it.
    lblPrev = new EtichettaAvviso(d.lblPrevCaption, this);
    lblPrev->setObjectName(QStringLiteral("lblPrev"));
    lblPrev->setFont(carattere(24, false));
    lblPrev->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrev->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblPrev->setGeometry(Twips::rect(d.lblPrev.x(), d.lblPrev.y(), 6975, 735));
    lblPrev->setVisible(false);

    btnCancella = xpcmdbutton::crea(this, QStringLiteral("btnCancella"), QStringLiteral("&Esci"),
                                    QStringLiteral("Chiudi la finestra"), Twips::rect(1680, 6120, 1335, 375));
    btnStampa = xpcmdbutton::crea(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                                  QStringLiteral("Stampa Previsioni"), Twips::rect(3480, 6120, 1455, 375));
    connect(btnCancella, &xpcmdbutton::Click, this, &FinestraScansione::btnCancella_Click);
    connect(btnStampa, &xpcmdbutton::Click, this, &FinestraScansione::btnStampa_Click);

    m_prgbar = BarraAvanzamento::crea(this, QRect(5040, 6120, d.prgbarWidth, 255));

    btnCerca = new QPushButton(QStringLiteral("cerca"), this);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnCerca->setGeometry(Twips::rect(d.btnCercaLeft, 6120, 855, 375));
    btnCerca->setVisible(false);
    connect(btnCerca, &QPushButton::clicked, this, &FinestraScansione::btnCerca_Click);
}

void FinestraScansione::Form_Load() {
    convenzione(7635, 7125, 1000, 3000);
    bordoFisso();
    btnCerca_Click();
}

DatiScansione FinestraScansione::scelta() const {
    DatiScansione dati;
    dati.tutti = Frame2->tutti();
    dati.metodo = Frame2->metodo();
    return dati;
}

void FinestraScansione::btnCerca_Click() {
    if (m_inScansione) {
        m_inAttesa = scelta();
        return;
    }
    m_inScansione = true;
    std::optional<DatiScansione> dati = scelta();
    while (dati) {
        if (!scansioneUnica(*dati))
            return; // the window has gone: nothing of it may be touched
        dati = std::exchange(m_inAttesa, std::nullopt);
    }
    m_inScansione = false;
}

bool FinestraScansione::scansioneUnica(const DatiScansione& dati) {
    const QPointer<FinestraScansione> vivo(this);
    m_prgbar.setVisible(true);
    lblPrev->setVisible(false);
    RichTextBox1->setVisible(false);

    Guida guida(this);
    RisultatoScansione r;
    if (const Esito<void> nome = SelezioneMetodo::controlla(dati.tutti, dati.metodo); !nome.ok()) {
        // A method name that is not valid: no scan, and the report of the last one stays as it was.
        r.completa = false;
        r.errore = nome.errore();
        guida.setBtnStampaEnabled(false);
    } else {
        ScansioneGestione motore;
        r = scansione(motore, dati, guida);
    }
    if (!vivo || scaricata())
        return false;

    m_prgbar.setVisible(false);
    RichTextBox1->LoadFile(Globals::FileProgramma(NomeReport()));
    if (!r.completa)
        MsgBox(r.errore, vb::vbExclamation, QStringLiteral("Attenzione"), this);
    if (!vivo || scaricata())
        return false;
    emit scansioneFinita(r);
    return true;
}

void FinestraScansione::optSelMetodo_Click(int index) {
    Frame2->scegli(index);
    if (index == 1) {
        // Here the first method selected from code acts as a pick whatever the box held (the first method itself or
        // typed text included), so every "Scegli" scans the first method twice.
        const QPointer<FinestraScansione> vivo(this);
        cmbMetodo_Click();
        if (!vivo || scaricata())
            return;
    }
    btnCerca_Click();
}

void FinestraScansione::cmbMetodo_Click() {
    btnCerca_Click();
}

void FinestraScansione::btnStampa_Click() {
    stampaReport(*RichTextBox1, QStringLiteral("Stampo la previsione?"), this);
}

void FinestraScansione::btnCancella_Click() {
    Unload();
}
