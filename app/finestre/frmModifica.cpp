// The draw editing window.
#include "app/finestre/frmModifica.h"

#include "app/archivio/clsGestione.h"
#include "app/archivio/vista/NomiRuote.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {
const QString Attenzione = QStringLiteral("Attenzione");
const QString DomandaModifica = QStringLiteral("Sei sicuro di voler modificare l'estrazione corrente");
const QString DomandaCancella = QStringLiteral("Sei sicuro di voler cancellare l'estrazione selezionata");
const QString MsgRiletto = QStringLiteral("\nLa finestra mostra ora l'archivio com'è adesso.");
} // namespace

frmModifica::frmModifica(MdiFrame* frame) : FinestraEstrazione(frame, QStringLiteral("frmModifica")) {
    m_griglia.emplace(this);
    setCaption(QStringLiteral("Modifica Estrazione"));
    ControlliFinestra::impostaFont(this);

    creaRigaEstrazione(this, 840, 360, true);
    NomiRuote::cornice(this, 840, 840, 1215, 4095);
    NomiRuote::etichette(this, 960, 960);

    creaVScroll1(this, Twips::rect(5160, 840, 375, 3975));
    // Setting the value from code runs the change at once, as a move by the user does.
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmModifica::VScroll1_Change);

    btnSalva = xpcmdbutton::crea(this, QStringLiteral("btnSalva"), QStringLiteral("&Salva"),
                                 QStringLiteral("Salva Estrazione"), Twips::rect(6000, 1800, 1335, 375));
    btnCancella = xpcmdbutton::crea(this, QStringLiteral("btnCancella"), QStringLiteral("&Elimina"),
                                    QStringLiteral("Cancella l'estrazione"), Twips::rect(6000, 2400, 1335, 375));
    btnTrova = xpcmdbutton::crea(this, QStringLiteral("btnTrova"), QStringLiteral("&Trova"),
                                 QStringLiteral("Trova l'estrazione"), Twips::rect(6000, 3000, 1335, 375));
    btnAnnulla = xpcmdbutton::crea(this, QStringLiteral("btnAnnulla"), QStringLiteral("E&sci"),
                                   QStringLiteral("Esci dalla finestra"), Twips::rect(6000, 3600, 1335, 375));

    // The browser first, where the user starts by choosing the draw; then the cells in their order and the buttons.
    QWidget::setTabOrder(VScroll1, m_griglia->txtestr(0));
    ControlliFinestra::ordineTab(
        {m_griglia->txtestr(GrigliaEstr::Celle - 1), btnSalva, btnCancella, btnTrova, btnAnnulla});

    for (NumberCell* c : m_griglia->celle())
        c->installEventFilter(this);
    connect(btnSalva, &xpcmdbutton::Click, this, &frmModifica::btnSalva_Click);
    connect(btnCancella, &xpcmdbutton::Click, this, &frmModifica::btnCancella_Click);
    connect(btnTrova, &xpcmdbutton::Click, this, &frmModifica::btnTrova_Click);
    connect(btnAnnulla, &xpcmdbutton::Click, this, &frmModifica::btnAnnulla_Click);
}

void frmModifica::Form_Load() {
    convenzione(7935, 5475, 500, 1550);
    VScroll1->setFocus();
}

void frmModifica::Form_Activate() {
    m_EstrVis = contaEstrazioni() + 1;
    VScroll1->setMaximum(m_EstrVis);
    VScroll1->setValue(VScroll1->maximum());
    // The draw the value stands for, whether or not the value moved: a window activated again while on the last
    // draw shows that draw, not the free slot after it.
    m_EstrVis = estrazioneDi(VScroll1->value());
    visualizza(m_EstrVis);
}

void frmModifica::VScroll1_Change() {
    m_EstrVis = estrazioneDi(VScroll1->value());
    visualizza(m_EstrVis);
}

void frmModifica::btnSalva_Click() {
    if (MsgBox(DomandaModifica, vb::vbYesNo, Attenzione, this) != vb::vbYes)
        return;
    const Esito<void> esito = clsGestione().salva(*this, m_EstrVis);
    if (!esito.ok())
        rifiutato(esito);
}

void frmModifica::btnCancella_Click() {
    if (MsgBox(DomandaCancella, vb::vbYesNo, Attenzione, this) != vb::vbYes)
        return;
    const Esito<void> esito = clsGestione().cancella(*this, qint16(lblnestr->text().toInt()));
    if (!esito.ok()) {
        rifiutato(esito);
        return;
    }
    // Reopened fresh: its activation goes to the new last draw.
    ControlliFinestra::ricarica(this);
}

void frmModifica::rifiutato(const Esito<void>& esito) {
    // Any other refusal leaves the window as it is, the numbers the user typed included.
    const bool cambiato = clsGestione::cambiato(*this);
    MsgBox(cambiato ? esito.errore() + MsgRiletto : esito.errore(), vb::vbExclamation, Attenzione, this);
    if (!cambiato)
        return;
    // A value beyond the new maximum comes down to it, and its change shows that draw; the draw at the value is
    // shown again all the same, since the value may not have moved.
    VScroll1->setMaximum(contaEstrazioni() + 1);
    m_EstrVis = estrazioneDi(VScroll1->value());
    visualizza(m_EstrVis);
}

void frmModifica::btnTrova_Click() {
    cercaEstrazione();
}

void frmModifica::btnAnnulla_Click() {
    Unload();
}

bool frmModifica::eventFilter(QObject* o, QEvent* e) {
    // Enter in a cell is a Tab: the focus moves on to the next control and the Enter itself is dropped.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~(Qt::KeypadModifier))) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(o, &tab);
            return true;
        }
    }
    return ChildWindow::eventFilter(o, e);
}
