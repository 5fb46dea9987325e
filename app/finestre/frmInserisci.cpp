// The draw entry window.
#include "app/finestre/frmInserisci.h"

#include "app/archivio/clsGestione.h"
#include "app/archivio/vista/NomiRuote.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"

#include <QDate>

namespace {
const QString Attenzione = QStringLiteral("Attenzione");
const QString MsgFuoriIntervallo = QStringLiteral("Inserire un valore valido compreso tra 1 e 90");
const QString MsgRipetuto = QStringLiteral("'' è stato già inserito come estratto nella ruota");
const QString DomandaSalva = QStringLiteral("Sei sicuro di voler salvare l'estrazione");

std::optional<double> valore(const QString& testo) {
    bool ok = false;
    const double v = testo.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Two cells hold the same number: the same value when both are numbers ("5" and "05" alike), else the same text.
bool stessoNumero(const QString& a, const QString& b) {
    const auto va = valore(a), vb = valore(b);
    if (va && vb)
        return *va == *vb;
    return a == b;
}
} // namespace

frmInserisci::frmInserisci(MdiFrame* frame) : ChildWindow(frame, QStringLiteral("frmInserisci")), m_griglia(this) {
    setCaption(QStringLiteral("Inserimento Estrazioni"));
    ControlliFinestra::impostaFont(this);

    ControlliFinestra::etichetta(this, QStringLiteral("Label1"), QStringLiteral("Estrazione del "),
                                 Twips::rect(720, 240, 1935, 375), true);
    mcdatecombo1 = new DatePicker(this);
    mcdatecombo1->setObjectName(QStringLiteral("mcdatecombo1"));
    mcdatecombo1->setAccessibleName(QStringLiteral("Estrazione del"));
    mcdatecombo1->setGeometry(Twips::rect(2760, 240, 1335, 375));
    NomiRuote::cornice(this, 720, 720, 1335, 4215);
    NomiRuote::etichette(this, 840, 960);

    btnSalva = xpcmdbutton::crea(this, QStringLiteral("btnSalva"), QStringLiteral("&Salva"),
                                 QStringLiteral("Salva Estrazione"), Twips::rect(5520, 1920, 1335, 375));
    btnCancella = xpcmdbutton::crea(this, QStringLiteral("btnCancella"), QStringLiteral("&Esci"),
                                    QStringLiteral("Esci dalla finestra"), Twips::rect(5520, 2640, 1335, 375));

    // The cells first, so that the focus starts in cell 0 and Tab runs along each wheel; then the date and buttons.
    QWidget::setTabOrder(m_griglia.txtestr(GrigliaEstr::Celle - 1), mcdatecombo1);
    QWidget::setTabOrder(mcdatecombo1, btnSalva);
    QWidget::setTabOrder(btnSalva, btnCancella);

    for (NumberCell* c : m_griglia.celle())
        connect(c, &NumberCell::Validate, this,
                [this, c](bool& cancel) { txtestr_Validate(m_griglia.indice(c), cancel); });
    // "Esci" is reached, and closes the window, whatever the cell being left holds.
    NumberCell::setCausesValidation(btnCancella, false);
    connect(btnSalva, &xpcmdbutton::Click, this, &frmInserisci::btnSalva_Click);
    connect(btnCancella, &xpcmdbutton::Click, this, &frmInserisci::btnCancella_Click);
}

void frmInserisci::Form_Load() {
    convenzione(7530, 5475, 500, 1750);
    mcdatecombo1->setValue(QDate::currentDate());
    m_griglia.txtestr(0)->setFocus();
}

std::optional<QDate> frmInserisci::mcdatecombo1Value() const {
    const QDate d = mcdatecombo1->Value();
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

void frmInserisci::txtestr_Validate(int Index, bool& Cancel) {
    if (Index < 0)
        return;
    const QString testo = m_griglia.testo(Index);
    const auto v = valore(testo);
    if (!v || *v <= 0 || *v > 90) {
        MsgBox(MsgFuoriIntervallo, vb::vbExclamation, Attenzione, this);
        Cancel = true;
        return;
    }
    // Only the earlier cells of the wheel, nearest first: a repetition shows on the later of the two cells.
    for (int j = Index - 1; j >= Index - Index % 5; --j) {
        if (stessoNumero(testo, m_griglia.testo(j))) {
            MsgBox(QStringLiteral("''") + testo + MsgRipetuto, vb::vbExclamation, Attenzione, this);
            Cancel = true;
            return;
        }
    }
}

void frmInserisci::btnSalva_Click() {
    if (MsgBox(DomandaSalva, vb::vbYesNo, Attenzione, this) != vb::vbYes)
        return;
    const Esito<void> esito = clsGestione().salva(*this);
    if (!esito.ok()) {
        // Nothing was written; the typed numbers stay for the user to mend.
        MsgBox(esito.errore(), vb::vbExclamation, Attenzione, this);
        return;
    }
    // A fresh window, empty and dated today, for the next draw.
    ControlliFinestra::ricarica<frmInserisci>(this);
}

void frmInserisci::btnCancella_Click() {
    Unload();
}
