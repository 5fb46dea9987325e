// Frame and child windows on QMdiArea.
#include "platform/finestre/MdiFrame.h"

#include "platform/core/Twips.h"
#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/FinestraFigliaAccessibile.h"
#include "platform/finestre/TastiAccesso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {
// Where a side of length `lato` that starts at `inizio` starts once moved back, as little as it must, within the
// span from `primo` to just before `dopo` (its start first, where it is longer than the span).
int rientra(int inizio, int lato, int primo, int dopo) {
    return std::max(primo, std::min(inizio, dopo - lato));
}
} // namespace

MdiFrame::MdiFrame(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this)) {
    // The frame's tool buttons and every window's controls are read through the program's views.
    Accessibilita::installa();
    // An access key of the active child's controls comes before the frame's menus.
    TastiAccesso::installa();
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // Qt reports the active child again whenever the frame regains the focus, from another program or after a
    // modal box; only a change to another child (a child first shown included) activates it. Screen readers are
    // told of that change too, the window's title before its control: Qt tells them only of the control, which in
    // two draw windows reads alike.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub)
            return;
        for (ChildWindow* w : figli())
            if (w->m_sub == sub) {
                if (w == m_attivo)
                    return;
                const QPointer<QMdiSubWindow> prima = m_attivo ? m_attivo->m_sub : nullptr;
                const QPointer<QMdiSubWindow> ora = sub;
                m_attivo = w;
                w->Form_Activate();
                // Unless the activation has closed the window or passed on to another.
                if (ora && m_area->activeSubWindow() == ora)
                    Accessibilita::finestraAttivata(prima, ora);
                return;
            }
    });
    // A child window may be larger than the client area, on a small screen always: Tab must not take the user to a
    // field that only the mouse could then scroll into view.
    m_seguiFuoco =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) { mostraFuoco(ora); });
}

MdiFrame::~MdiFrame() {
    disconnect(m_seguiFuoco);
}

int MdiFrame::Top() const {
    return Twips::tw(frameGeometry().top());
}
int MdiFrame::Left() const {
    return Twips::tw(frameGeometry().left());
}
void MdiFrame::setTopLeft(int topTwips, int leftTwips) {
    move(Twips::px(leftTwips), Twips::px(topTwips));
}

QList<ChildWindow*> MdiFrame::figli() const {
    QList<ChildWindow*> out;
    for (const auto& w : m_figli)
        if (w && !w->m_unloaded)
            out << w.data();
    return out;
}

ChildWindow* MdiFrame::figlio(const QString& nome) const {
    for (ChildWindow* w : figli())
        if (w->objectName() == nome)
            return w;
    return nullptr;
}

void MdiFrame::chiudiFigli(ChildWindow* tranne) {
    // One at a time, like unloading the active child until none is left; a window that refuses stays.
    for (ChildWindow* w : figli())
        if (w != tranne)
            w->Unload();
}

ChildWindow* MdiFrame::mostraFiglio(const QString& nome, const std::function<ChildWindow*()>& crea) {
    if (ChildWindow* open = figlio(nome)) {
        m_area->setActiveSubWindow(open->m_sub);
        open->m_sub->raise();
        return open;
    }
    ChildWindow* w = crea ? crea() : nullptr;
    if (!w)
        return nullptr;
    w->setObjectName(nome);
    aggiungi(w);
    // A load that yields to the event loop may see the window closed, and deleted, before it returns.
    const QPointer<ChildWindow> caricata(w);
    w->Form_Load();
    if (!caricata || w->m_unloaded)
        return nullptr;
    w->m_sub->show();
    m_area->setActiveSubWindow(w->m_sub);
    // Qt gives the new window's focus by the order of its controls, shown or not: a window that shows its controls
    // when it is activated would keep the focus on a hidden one, or on its frame.
    QWidget* fuoco = QApplication::focusWidget();
    const bool perso = fuoco ? fuoco == w->m_sub || (w->isAncestorOf(fuoco) && !fuoco->isVisible()) : isActiveWindow();
    if (caricata && !w->m_unloaded && perso)
        w->prendiFuoco();
    return w;
}

void MdiFrame::riprendiFuoco() {
    // A window opened meanwhile, a box or another program keep the focus they have.
    if (!isVisible() || !isActiveWindow())
        return;
    QWidget* fuoco = QApplication::focusWidget();
    if (fuoco && fuoco->isVisible() && fuoco != this && fuoco != m_area && fuoco != m_area->viewport())
        return;
    QList<QMdiSubWindow*> ordine = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (QMdiSubWindow* attiva = m_area->activeSubWindow())
        ordine.append(attiva); // the one Qt made active comes first
    for (auto it = ordine.crbegin(); it != ordine.crend(); ++it)
        for (ChildWindow* w : figli())
            if (w->m_sub == *it && w->m_sub->isVisible()) {
                m_area->setActiveSubWindow(w->m_sub);
                w->prendiFuoco();
                return;
            }
    (m_fuocoSenzaFigli && m_fuocoSenzaFigli->isVisible() ? m_fuocoSenzaFigli.data() : this)
        ->setFocus(Qt::OtherFocusReason);
}

void MdiFrame::faiSpazio(const QRect& posto) {
    if (isMaximized() || isFullScreen() || !screen())
        return;
    // The area without its scroll bars: they go once the window fits.
    const QRect area = m_area->contentsRect();
    const int dx = std::max(0, posto.right() + 1 - area.width());
    const int dy = std::max(0, posto.bottom() + 1 - area.height());
    if (dx == 0 && dy == 0)
        return;
    const QRect schermo = screen()->availableGeometry();
    const QRect cornice = frameGeometry();
    const QSize bordi = cornice.size() - size(); // title bar and borders that the window manager adds
    // Only a side that lacks room grows, as far as the screen allows, and only that side moves back onto the screen;
    // the other keeps its size and place, even where it already runs past the screen.
    const auto cresce = [](int lato, int manca, int massimo) {
        return manca > 0 ? std::min(lato + manca, massimo) : lato;
    };
    const QSize prima = size();
    const QSize massimo = schermo.size() - bordi;
    // A side that still falls short once grown brings its scroll bar, which takes room from the other side: counted
    // in, so that the window does not get a second scroll bar where the screen has room for it.
    const int barra = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    const bool cortoInAltezza = dy > 0 && prima.height() + dy > massimo.height();
    const bool cortoInLarghezza = dx > 0 && prima.width() + dx > massimo.width();
    const int mancaX = cortoInAltezza ? std::max(0, posto.right() + 1 + barra - area.width()) : dx;
    const int mancaY = cortoInLarghezza ? std::max(0, posto.bottom() + 1 + barra - area.height()) : dy;
    const QSize nuova(cresce(prima.width(), mancaX, massimo.width()), cresce(prima.height(), mancaY, massimo.height()));
    if (nuova == prima)
        return;
    resize(nuova);
    const QPoint angolo(nuova.width() == prima.width() ? cornice.left()
                                                       : rientra(cornice.left(), nuova.width() + bordi.width(),
                                                                 schermo.left(), schermo.right() + 1),
                        nuova.height() == prima.height() ? cornice.top()
                                                         : rientra(cornice.top(), nuova.height() + bordi.height(),
                                                                   schermo.top(), schermo.bottom() + 1));
    if (angolo != cornice.topLeft())
        move(angolo);
}

bool MdiFrame::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
        // Before the window is mapped: a frame larger than the screen never shows at that size.
        staNelloSchermo();
        // A window manager that starts after the frame frames it without moving it: the frame hears of it only as
        // its window being shown again.
        if (QWindow* finestra = windowHandle(); finestra && finestra != m_finestraOsservata) {
            finestra->installEventFilter(this);
            m_finestraOsservata = finestra;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The window manager has placed, framed or activated the frame: its borders may be known now. The frame's
        // own moves and resizes tell nothing: they show what was asked, before the window manager has answered.
        if (e->spontaneous())
            adattaPoi();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

bool MdiFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == m_finestraOsservata && e->type() == QEvent::Expose)
        adattaPoi();
    return QMainWindow::eventFilter(o, e);
}

void MdiFrame::adattaPoi() {
    // Once the event has been handled, and once for a burst of them.
    if (m_adattamentoInCoda)
        return;
    m_adattamentoInCoda = true;
    QTimer::singleShot(0, this, [this] {
        m_adattamentoInCoda = false;
        staNelloSchermo();
    });
}

void MdiFrame::staNelloSchermo() {
    QWindow* finestra = windowHandle();
    if (!finestra || !isVisible() || isMinimized() || isMaximized() || isFullScreen() || !screen())
        return;
    // The window's own account of its borders: the widget's is brought up to date only when it moves or is resized.
    const QMargins bordi = finestra->frameMargins();
    const QRect cornice(finestra->framePosition(), size().grownBy(bordi));
    // Until the window manager has framed or shown the frame, its place is not yet its own and its borders are not
    // known (a window manager that draws no borders is known to have none once the frame is shown).
    const bool mostrata = !bordi.isNull() || finestra->isExposed();
    if (mostrata) {
        if (m_bordiAdattati == bordi)
            return; // nothing learnt since the last fit: the size and place are the user's
        m_bordiAdattati = bordi;
    }
    const QRect schermo = screen()->availableGeometry();
    const QSize nuova = size().boundedTo(schermo.size().shrunkBy(bordi)).expandedTo(minimumSize());
    if (nuova != size())
        resize(nuova);
    if (!mostrata)
        return;
    const QSize fuori = nuova.grownBy(bordi);
    const QPoint angolo(rientra(cornice.left(), fuori.width(), schermo.left(), schermo.right() + 1),
                        rientra(cornice.top(), fuori.height(), schermo.top(), schermo.bottom() + 1));
    // Placed by its client area, whose place the window manager takes as it is asked; the frame's own place would be
    // read against the borders Qt knew when it last moved, none where the window manager came after.
    if (angolo != cornice.topLeft())
        finestra->setPosition(angolo + QPoint(bordi.left(), bordi.top()));
}

void MdiFrame::mostraFuoco(QWidget* controllo) {
    QWidget* vista = m_area->viewport();
    if (!controllo || !vista->isAncestorOf(controllo) || !controllo->isVisible())
        return;
    // A frame taller or wider than its screen shows only part of its area.
    QRect visibile = vista->rect();
    if (const QScreen* s = screen())
        visibile &= QRect(vista->mapFromGlobal(s->availableGeometry().topLeft()), s->availableGeometry().size());
    if (visibile.isEmpty())
        return;
    const QRect posto(controllo->mapTo(vista, QPoint(0, 0)), controllo->size());
    // How far the contents must move for the control to lie whole in the visible part, its start first.
    const auto passo = [](int inizio, int fine, int primo, int ultimo) {
        const int d = fine > ultimo ? fine - ultimo : 0;
        return inizio - d < primo ? inizio - primo : d;
    };
    if (const int dx = passo(posto.left(), posto.right(), visibile.left(), visibile.right()))
        m_area->horizontalScrollBar()->setValue(m_area->horizontalScrollBar()->value() + dx);
    if (const int dy = passo(posto.top(), posto.bottom(), visibile.top(), visibile.bottom()))
        m_area->verticalScrollBar()->setValue(m_area->verticalScrollBar()->value() + dy);
}

void MdiFrame::aggiungi(ChildWindow* w) {
    w->m_sub = m_area->addSubWindow(w);
    w->m_sub->setAttribute(Qt::WA_DeleteOnClose);
    w->m_sub->setObjectName(w->objectName() + QStringLiteral("_sub"));
    w->m_sub->setWindowTitle(w->windowTitle());
    // Tab coming round, or a press on the title bar, gives the focus to the child window, which hands it on to its
    // control: readers must be left on the control.
    Accessibilita::fuocoAlControllo(w->m_sub);
    m_figli.append(w);
}

ChildWindow::ChildWindow(MdiFrame* frame, const QString& nome) : QWidget(nullptr), m_frame(frame) {
    Accessibilita::installa();
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ChildWindow::Unload() {
    if (m_unloaded)
        return;
    if (m_sub)
        m_sub->close();
    else
        close();
}

void ChildWindow::setCaption(const QString& caption) {
    setWindowTitle(caption);
    if (m_sub)
        m_sub->setWindowTitle(caption);
}

void ChildWindow::convenzione(int width, int height, int topOffset, int leftOffset, bool chiudiAltri) {
    if (chiudiAltri && m_frame)
        m_frame->chiudiFigli(this);
    QWidget* target = m_sub ? static_cast<QWidget*>(m_sub) : this;
    target->resize(Twips::px(width), Twips::px(height));
    // The offsets count from the client area's own corner: added to where the frame stands on the screen they would
    // push the window out of view as soon as the window manager puts the frame anywhere but the screen's corner.
    if (m_frame) {
        // Alone in the area, the window sits at its offsets from the area's own corner: the area keeps the scroll of
        // the windows already closed, which would push this one further off by as much and give it scroll bars.
        if (m_frame->figli() == QList<ChildWindow*>{this}) {
            m_frame->m_area->horizontalScrollBar()->setValue(0);
            m_frame->m_area->verticalScrollBar()->setValue(0);
        }
        target->move(Twips::px(leftOffset), Twips::px(topOffset));
        // Some windows are larger than the frame's first size: the frame makes room, so that no control opens out
        // of view.
        m_frame->faiSpazio(target->geometry());
    }
}

void ChildWindow::prendiFuoco() {
    auto prende = [this](QWidget* c) {
        return c && c != this && isAncestorOf(c) && c->isVisible() && c->isEnabled() &&
               (c->focusPolicy() & Qt::TabFocus);
    };
    QWidget* scelto = focusWidget();
    if (!prende(scelto)) {
        scelto = nullptr;
        for (QWidget* c = nextInFocusChain(); c && c != this && !scelto; c = c->nextInFocusChain())
            if (prende(c))
                scelto = c;
    }
    if (scelto)
        scelto->setFocus(Qt::OtherFocusReason);
    else if (m_sub)
        m_sub->setFocus(Qt::OtherFocusReason);
}

void ChildWindow::bordoFisso() {
    if (!m_sub)
        return;
    m_sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    m_sub->setFixedSize(m_sub->size());
}

void ChildWindow::closeEvent(QCloseEvent* e) {
    if (!m_unloaded && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    m_unloaded = true;
    e->accept();
    emit unloaded();
    // Once Qt has hidden the window and chosen the next active one.
    if (m_frame)
        QTimer::singleShot(0, m_frame, [f = m_frame] { f->riprendiFuoco(); });
}
