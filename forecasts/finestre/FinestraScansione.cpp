// The common part of the in-play and winners windows.
#include "forecasts/finestre/FinestraScansione.h"

#include "app/archivio/Globals.h"
#include "forecasts/finestre/BarraAvanzamento.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ComboModificabile.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace {

QFont carattere(double punti, bool grassetto) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

} // namespace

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
    setFont(carattere(8.25, false));

    Frame2 = new QGroupBox(QStringLiteral("Seleziona Metodo"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(carattere(9.75, true));
    Frame2->setGeometry(Twips::rect(d.frame2Left, 240, 4335, 1455));
    const QString opzioni[] = {QStringLiteral("Tutti"), QStringLiteral("Scegli")};
    for (int i = 0; i < 2; ++i) {
        optSelMetodo[i] = new QRadioButton(opzioni[i], Frame2);
        optSelMetodo[i]->setObjectName(QStringLiteral("optSelMetodo%1").arg(i));
        optSelMetodo[i]->setFont(carattere(8.25, true));
        optSelMetodo[i]->setGeometry(Twips::rect(120, 360 + 480 * i, 1095, 375));
    }
    optSelMetodo[0]->setChecked(true); // the design state, which runs nothing
    // Every click counts, also on the button already chosen; the keyboard's space and arrows click too.
    for (int i = 0; i < 2; ++i)
        connect(optSelMetodo[i], &QRadioButton::clicked, this, [this, i] { optSelMetodo_Click(i); });

    // What is typed stays as typed and runs no scan.
    cmbMetodo = new ComboModificabile(Frame2, QStringLiteral("cmbMetodo"));
    cmbMetodo->addItems({QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")});
    cmbMetodo->setCurrentIndex(-1); // nothing chosen until "Scegli" or a pick
    cmbMetodo->setFont(carattere(9.75, false));
    cmbMetodo->setGeometry(Twips::rect(1200, 840, 3015, 360));
    cmbMetodo->setEnabled(false);
    // A pick from the list; typing runs nothing.
    connect(cmbMetodo, &QComboBox::activated, this, &FinestraScansione::cmbMetodo_Click);

    RichTextBox1 = new VisoreReport(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(carattere(9.75, false));
    RichTextBox1->setGeometry(Twips::rect(d.richTextBox1Left, 1800, 7335, 4095));
    RichTextBox1->setVisible(false);

    lblPrev = new QLabel(d.lblPrevCaption, this);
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
    dati.tutti = optSelMetodo[0]->isChecked();
    dati.metodo = cmbMetodo->currentText();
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
    {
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
    if (index == 1) {
        cmbMetodo->setEnabled(true);
        // Choosing the first item from code acts as a pick, whatever the box held (typed text included), so every
        // "Scegli" scans the first method twice.
        cmbMetodo->setCurrentIndex(0);
        cmbMetodo->setEditText(cmbMetodo->itemText(0));
        const QPointer<FinestraScansione> vivo(this);
        cmbMetodo_Click();
        if (!vivo || scaricata())
            return;
    } else {
        cmbMetodo->setEnabled(false);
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
