// The main frame.
#include "app/frmPrincipale.h"

#include "app/IconeToolbar.h"
#include "app/archivio/Globals.h"
#include "forecasts/finestre/frmInsPrev.h"
#include "forecasts/finestre/frmStatistica.h"
#include "platform/core/Twips.h"
#include "platform/finestre/PulsanteToolbar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
// The window factories by name, filled by registraFinestra. As a function-local static it exists
// at its first use, whatever the order of static initialisation. mostra looks here only when no
// window of that name is open.
QHash<QString, frmPrincipale::Fabbrica>& fabbriche() {
    static QHash<QString, frmPrincipale::Fabbrica> f;
    return f;
}
// The one handler for the update menu item. It stays empty until registraAggiornamento sets it,
// and while it is empty the item does nothing.
std::function<void(frmPrincipale*)>& aggiornamento() {
    static std::function<void(frmPrincipale*)> f;
    return f;
}

// One toolbar button: its key names the button, picks its icon and is what Toolbar1_ButtonClick
// compares.
struct VoceToolbar {
    const char* key;
    const char* tooltip;
    int metodo; // for drop-down buttons, the digit of their item keys; -1 for plain buttons
};
// The buttons in toolbar order. A drop-down's digit builds its item keys: Morvek2 with 2 gives
// NumPrev2 and NumStat2, which leggiChiaveMenu reads as k = 2, so Toolbar1_ButtonMenuClick sets
// method 3, the number in its tooltip. The main part of a drop-down matches no key in
// Toolbar1_ButtonClick, so only its items act.
const VoceToolbar Pulsanti[] = {
    {"Insert", "Inserisci Estrazione", -1},
    {"Modify", "Modifica Estrazione", -1},
    {"Morvek", "Quorvane Previsione", -1},
    {"Morvek1", "Statistica", -1},
    {"Morvek2", "Metodo 3", 2},
    {"Morvek3", "Metodo 4", 3},
    {"Morvek6", "Metodo 7", 6},
    {"Morvek7", "Metodo 8", 7},
    {"Morvek8", "Metodo 9", 8},
    {"Morvek9", "Metodo 10", 9},
    {"Info", "Informazioni sul programma", -1},
    {"Exit", "Esci dal Programma", -1},
};

// "NumPrev" and "NumStat" stand for k = 0, "NumPrev1".."NumPrev9" and "NumStat1".."NumStat9" for k = 1..9.
bool leggiChiaveMenu(const QString& key, bool& statistica, int& k) {
    // Both prefixes are seven characters long, so mid(7) leaves the suffix. statistica is set as
    // soon as a prefix matches, even when the suffix is then refused.
    QString rest;
    if (key.startsWith(QLatin1String("NumPrev"))) {
        statistica = false;
        rest = key.mid(7);
    } else if (key.startsWith(QLatin1String("NumStat"))) {
        statistica = true;
        rest = key.mid(7);
    } else {
        return false;
    }
    if (rest.isEmpty()) {
        k = 0;
        return true;
    }
    // Only one digit from 1 to 9 is accepted: "NumPrev0", "NumPrev10" or "NumPrevX" return false
    // with k left as it was.
    if (rest.size() == 1 && rest[0] >= QLatin1Char('1') && rest[0] <= QLatin1Char('9')) {
        k = rest[0].digitValue();
        return true;
    }
    return false;
}
} // namespace

frmPrincipale::frmPrincipale(QWidget* parent) : MdiFrame(parent) {
    setObjectName(QStringLiteral("frmPrincipale"));
    setWindowTitle(QStringLiteral("Quorvane Previsioni"));
    // The frame takes the icon of the Morvek toolbar button.
    setWindowIcon(IconeToolbar::icona(QStringLiteral("Morvek")));
    creaMenu();
    creaToolbar();
    // MDIForm_Load: the size and nothing else; no file is read at start.
    resize(Twips::px(12000), Twips::px(9000));
}

// Registering a name again replaces its factory for later calls of mostra; a window already open
// under that name stays as it is.
void frmPrincipale::registraFinestra(const QString& nome, Fabbrica crea) {
    fabbriche().insert(nome, std::move(crea));
}

// Only one handler is kept: a second call replaces the first.
void frmPrincipale::registraAggiornamento(std::function<void(frmPrincipale*)> aggiorna) {
    aggiornamento() = std::move(aggiorna);
}

ChildWindow* frmPrincipale::mostra(const QString& nome) {
    return mostra(nome, {});
}

// An open window of that name is reused: passa runs on it first, then it is shown with no creator.
// Otherwise a name with no factory returns null and shows nothing, and a registered name hands
// mostraFiglio a creator that builds the window through the factory and runs passa on it.
ChildWindow* frmPrincipale::mostra(const QString& nome, const std::function<void(ChildWindow*)>& passa) {
    if (ChildWindow* aperta = figlio(nome)) {
        if (passa)
            passa(aperta);
        return mostraFiglio(nome, {});
    }
    const auto it = fabbriche().constFind(nome);
    if (it == fabbriche().constEnd())
        return nullptr;
    // The factory is copied by value, so the creator keeps this factory even if the name is
    // registered again before the creator runs.
    const Fabbrica crea = it.value();
    return mostraFiglio(nome, [this, crea, passa] {
        ChildWindow* w = crea(this);
        // A factory that returns null gets no passa.
        if (w && passa)
            passa(w);
        return w;
    });
}

void frmPrincipale::mostraStatistica() {
    // Only method number 1 computes: the window runs with the number the frame holds when it shows the window.
    mostra(QStringLiteral("frmStatistica"), [this](ChildWindow* w) {
        // A window under this name that is not a frmStatistica is shown without the number.
        if (auto* statistica = qobject_cast<frmStatistica*>(w))
            statistica->setNumMetodo(m_NumMetodo);
    });
}

// The editor gets the mode its menu item set just before: false from Crea Previsione, true from
// Modifica Previsione.
void frmPrincipale::mostraInsPrev() {
    mostra(QStringLiteral("frmInsPrev"), [this](ChildWindow* w) {
        if (auto* editor = qobject_cast<frmInsPrev*>(w))
            editor->setModificaPrev(m_ModificaPrev);
    });
}

// With no menu, the action goes straight on the menu bar as a top-level command, as mnuMetodi and
// mnu1metodo1 do. The frame owns each action.
QAction* frmPrincipale::voce(QMenu* menu, const QString& name, const QString& caption, void (frmPrincipale::*slot)()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    if (menu)
        menu->addAction(a);
    else
        menuBar()->addAction(a);
    return a;
}

void frmPrincipale::creaMenu() {
    QMenu* archivio = menuBar()->addMenu(QStringLiteral("&Archivio"));
    archivio->setObjectName(QStringLiteral("mnuArchivio"));
    voce(archivio, QStringLiteral("mnu1Inserisci"), QStringLiteral("&Inserisci Estrazione"),
         &frmPrincipale::mnu1Inserisci_Click);
    voce(archivio, QStringLiteral("mnu1Modifica"), QStringLiteral("&Modifica Estrazione"),
         &frmPrincipale::mnu1Modifica_Click);
    voce(archivio, QStringLiteral("mnu1Aggiorna"), QStringLiteral("&Aggiorna via Internet"),
         &frmPrincipale::mnu1Aggiorna_Click);

    voce(nullptr, QStringLiteral("mnuMetodi"), QStringLiteral("&Quorvane Previsione"), &frmPrincipale::mnuMetodi_Click);
    voce(nullptr, QStringLiteral("mnu1metodo1"), QStringLiteral("&Statistica"), &frmPrincipale::mnu1metodo1_Click);

    QMenu* gestione = menuBar()->addMenu(QStringLiteral("&Gestione"));
    gestione->setObjectName(QStringLiteral("mnuGestione"));
    QMenu* previsioni = gestione->addMenu(QStringLiteral("&Previsioni"));
    previsioni->setObjectName(QStringLiteral("mnuGestione2"));
    voce(previsioni, QStringLiteral("mnuGestione21"), QStringLiteral("&Crea Previsione"),
         &frmPrincipale::mnuGestione21_Click);
    voce(previsioni, QStringLiteral("mnuGestione22"), QStringLiteral("&Modifica Previsione"),
         &frmPrincipale::mnuGestione22_Click);

    QMenu* utility = menuBar()->addMenu(QStringLiteral("&Utility"));
    utility->setObjectName(QStringLiteral("mnuUtility"));
    voce(utility, QStringLiteral("mnuUtility1"), QStringLiteral("Previsioni in Gioco"),
         &frmPrincipale::mnuUtility1_Click);
    voce(utility, QStringLiteral("mnuUtility2"), QStringLiteral("Vincenti alle Ultime Estrazioni"),
         &frmPrincipale::mnuUtility2_Click);
    // The sums-and-distances window has no other way in; it leaves the open windows open.
    voce(utility, QStringLiteral("mnuUtility3"), QStringLiteral("Somma/Distanza Estratti"),
         &frmPrincipale::mnuUtility3_Click);

    QMenu* info = menuBar()->addMenu(QStringLiteral("&?"));
    info->setObjectName(QStringLiteral("mnuInformazioni"));
    voce(info, QStringLiteral("mnuInformazioni2"), QStringLiteral("&Informazioni su...."),
         &frmPrincipale::mnuInformazioni2_Click);

    // F10 opens the first menu, from wherever the focus is in the frame and its windows, as Alt pressed and let go
    // alone followed by the down arrow would: the arrow keys, Enter and the menus' letters go on from there, and
    // Escape goes back to the menu bar and then to the control that had the focus. The menu bar offers this to the
    // Alt key only, so F10 hands it that key.
    auto* f10 = new QAction(this);
    f10->setObjectName(QStringLiteral("menuDaTastiera"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    // Window context lets the shortcut fire with the focus anywhere inside the frame, its child
    // windows included.
    f10->setShortcutContext(Qt::WindowShortcut);
    connect(f10, &QAction::triggered, this, [this] {
        // Qt reports a modifier key's own event with the modifiers as they are after it: Alt going down reads as
        // Alt held, Alt going up as nothing held.
        QKeyEvent premuto(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &rilasciato);
        // On the menu bar now, unless F10 came while it was already there and took the focus back.
        if (menuBar()->hasFocus()) {
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &giu);
        }
    });
    // The action is added to the frame so that its shortcut is live; an action belonging to no
    // widget never fires.
    addAction(f10);
}

void frmPrincipale::creaToolbar() {
    m_toolbar = new QToolBar(QStringLiteral("Toolbar1"), this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    // The height is fixed at 360 twips, converted to pixels.
    m_toolbar->setFixedHeight(Twips::px(360));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    for (const VoceToolbar& p : Pulsanti) {
        const QString key = QString::fromLatin1(p.key);
        auto* b = new PulsanteToolbar(m_toolbar);
        b->setObjectName(key);
        b->setProperty("Key", key);
        b->setToolTip(QString::fromUtf8(p.tooltip));
        b->setAccessibleName(QString::fromUtf8(p.tooltip));
        b->setIcon(IconeToolbar::icona(key));
        b->setAutoRaise(true);
        // The key is captured by value, so each button reports its own key.
        connect(b, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
        if (p.metodo >= 0) {
            auto* menu = new QMenu(b);
            menu->setObjectName(key + QStringLiteral("_menu"));
            // For Morvek8, the digit 8 gives NumPrev8 and NumStat8, which open method 9.
            const QString prev = QStringLiteral("NumPrev%1").arg(p.metodo);
            const QString stat = QStringLiteral("NumStat%1").arg(p.metodo);
            QAction* a1 = menu->addAction(QStringLiteral("Calcola Previsione"));
            a1->setObjectName(prev);
            a1->setProperty("Key", prev);
            QAction* a2 = menu->addAction(QStringLiteral("Statistica"));
            a2->setObjectName(stat);
            a2->setProperty("Key", stat);
            connect(a1, &QAction::triggered, this, [this, prev] { Toolbar1_ButtonMenuClick(prev); });
            connect(a2, &QAction::triggered, this, [this, stat] { Toolbar1_ButtonMenuClick(stat); });
            b->setMenu(menu);
            // The main part of the button still emits clicked; the arrow beside it opens the menu.
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        m_toolbar->addWidget(b);
        // With no child window left the focus comes back to the first button, where the keys go on from.
        if (key == QLatin1String("Insert"))
            setFuocoSenzaFigli(b);
        // The separators split the toolbar into four groups: the archive buttons, the first two
        // methods, the numbered methods, and Info with Exit.
        if (key == QLatin1String("Modify") || key == QLatin1String("Morvek1") || key == QLatin1String("Morvek9"))
            m_toolbar->addSeparator();
    }
}

// Keys with no branch here, the main parts of the drop-down buttons among them, do nothing. Only
// Info calls chiudiFigli before opening its window; Exit goes through closeEvent.
void frmPrincipale::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Insert")) {
        mostra(QStringLiteral("frmInserisci"));
    } else if (key == QLatin1String("Modify")) {
        mostra(QStringLiteral("frmModifica"));
    } else if (key == QLatin1String("Morvek")) {
        mostra(QStringLiteral("frmMetodo"));
    } else if (key == QLatin1String("Morvek1")) {
        mostraStatistica();
    } else if (key == QLatin1String("Info")) {
        chiudiFigli();
        mostra(QStringLiteral("frmInfo"));
    } else if (key == QLatin1String("Exit")) {
        close();
    }
}

void frmPrincipale::Toolbar1_ButtonMenuClick(const QString& key) {
    bool statistica = false;
    int k = 0;
    // A key that does not parse returns before chiudiFigli runs or the method number changes.
    if (!leggiChiaveMenu(key, statistica, k))
        return;
    chiudiFigli();
    // The method number is the slot plus one: NumPrev is method 1 and NumStat9 is method 10.
    m_NumMetodo = qint16(k + 1);
    if (statistica)
        mostraStatistica();
    else
        mostra(QStringLiteral("frmMetodo"));
}

// This calls chiudiFigli first, as the toolbar's method items do; ApriStatistica leaves the open
// windows as they are.
void frmPrincipale::ApriMetodo(int n) {
    chiudiFigli();
    m_NumMetodo = qint16(n);
    mostra(QStringLiteral("frmMetodo"));
}

void frmPrincipale::ApriStatistica(int n) {
    m_NumMetodo = qint16(n);
    mostraStatistica();
}

// Method 2, without calling chiudiFigli.
void frmPrincipale::ApriMetodo2Diretto() {
    m_NumMetodo = 2;
    mostra(QStringLiteral("frmMetodo"));
}

void frmPrincipale::ApriSomdif() {
    mostra(QStringLiteral("frmSomdif"));
}

bool frmPrincipale::ApriSitoWeb1() {
    const QString url = QStringLiteral(VARNELLO_SITO_WEB1);
    // Returns false when the compiled-in address is empty, without calling the desktop; otherwise
    // it returns the result of asking the desktop to open the address.
    return !url.isEmpty() && QDesktopServices::openUrl(QUrl(url));
}

bool frmPrincipale::ApriSitoWeb2() {
    const QString url = QStringLiteral(VARNELLO_SITO_WEB2);
    // The second address follows the same rule.
    return !url.isEmpty() && QDesktopServices::openUrl(QUrl(url));
}

void frmPrincipale::mnu1Inserisci_Click() {
    mostra(QStringLiteral("frmInserisci"));
}
void frmPrincipale::mnu1Modifica_Click() {
    mostra(QStringLiteral("frmModifica"));
}
void frmPrincipale::mnu1Aggiorna_Click() {
    // Runs the registered handler with this frame, if one is registered.
    if (aggiornamento())
        aggiornamento()(this);
}
void frmPrincipale::mnuMetodi_Click() {
    mostra(QStringLiteral("frmMetodo"));
}
void frmPrincipale::mnu1metodo1_Click() {
    // The Statistica menu item always opens method 1.
    m_NumMetodo = 1;
    mostraStatistica();
}
void frmPrincipale::mnuGestione21_Click() {
    m_ModificaPrev = false;
    mostraInsPrev();
}
void frmPrincipale::mnuGestione22_Click() {
    m_ModificaPrev = true;
    mostraInsPrev();
}
void frmPrincipale::mnuUtility1_Click() {
    mostra(QStringLiteral("frmPrev"));
}
void frmPrincipale::mnuUtility2_Click() {
    mostra(QStringLiteral("frmVinc"));
}
void frmPrincipale::mnuUtility3_Click() {
    ApriSomdif();
}
void frmPrincipale::mnuInformazioni2_Click() {
    mostra(QStringLiteral("frmInfo"));
}

void frmPrincipale::closeEvent(QCloseEvent* e) {
    // Every child goes first, whatever it would say; then the check report is removed.
    for (ChildWindow* w : figli())
        w->Unload();
    // The report sits among the program's files; when it is missing there is nothing to remove.
    const QString esiti = Globals::FileProgramma(QStringLiteral("Esiti.txt"));
    if (QFile::exists(esiti))
        QFile::remove(esiti); // the program ends even when this fails
    // The event is accepted in every case, so closing the frame is never refused.
    e->accept();
}
