// The window skin: strips painted from the working pieces, caption, icon and grips, properties, events, the drag,
// the double click, the resize by the borders and grips, and the shaped title corners.
#include "skin/xp_canvas.h"

#include "platform/contratto/CodiciTasto.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/TitoloEsatto.h"
#include "skin/StrisciaImmagini.h"
#include "skin/trans_colour.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <initializer_list>
#include <limits>

using namespace PezziCanvas;

// A strip of the frame. It keeps what the layout last painted on it and shows that again whenever the window
// system asks, so the frame survives being covered and uncovered between layouts.
class StrisciaCanvas : public QWidget {
public:
    struct Parte {
        QRect destinazione, sorgente;
    };

    StrisciaCanvas(QWidget* parent, const char* nome) : QWidget(parent) { setObjectName(QLatin1String(nome)); }

    // Paints the strip anew: its own colour, then each part of the piece stretched to its place. A part of no
    // extent (a strip too small for it) is left out; an empty piece paints nothing.
    void dipingi(const QPixmap& pezzo, std::initializer_list<Parte> parti) {
        m_disegno = QPixmap(size().expandedTo(QSize(1, 1)));
        m_disegno.fill(coloreVb(xp_canvas::ColoreStrisce));
        QPainter p(&m_disegno);
        for (const Parte& parte : parti)
            if (!pezzo.isNull() && !parte.destinazione.isEmpty() && !parte.sorgente.isEmpty())
                p.drawPixmap(parte.destinazione, pezzo, parte.sorgente);
        p.end();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, m_disegno);
    }

private:
    QPixmap m_disegno;
};

namespace {

// The whole pixels of a length in twips, as the host is placed.
int pixel(double twips) {
    return qRound(twips / Twips::PerPixel);
}

// The sheet of both piece sets and the icon, cut once.
struct Arte {
    std::array<std::array<QPixmap, NumeroRuoli>, 2> serie;
    QPixmap icona;
};

const Arte& arte() {
    static const Arte a = [] {
        const QPixmap foglio = StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xp_canvas.png"), 1, 1).GraphicCell(0);
        Arte out;
        for (Serie s : {Attiva, Inattiva})
            for (int r = 0; r < NumeroRuoli; ++r)
                out.serie[s][r] = foglio.copy(rettangolo(Ruolo(r), s));
        out.icona = foglio.copy(Icona);
        return out;
    }();
    return a;
}

// An icon as the property bag keeps it: PNG, in base 64.
QVariant testoIcona(const QPixmap& icona) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icona.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// "No picture" as the property bag keeps it: it is not the default, so it is stored, and as no picture.
const QString NessunaIcona;

// A stored icon; one that cannot be read as a picture gives the default icon.
QPixmap iconaDa(const QVariant& valore) {
    if (valore.toString() == NessunaIcona)
        return QPixmap();
    QPixmap icona;
    if (!icona.loadFromData(QByteArray::fromBase64(valore.toString().toLatin1()), "PNG"))
        return xp_canvas::iconaPredefinita();
    return icona;
}

// What the resize table does with the pointer's movement: each of left, top, width and height gains dx or dy
// times its factor.
struct RigaRidimensiona {
    int codice;
    int left, top, width, height;
};
constexpr RigaRidimensiona TabellaRidimensiona[] = {
    // code  left  top  width  height
    {0, 1, 0, -1, 0},  // left border
    {1, 0, 0, 1, 0},   // right border
    {2, 0, 1, 0, -1},  // top edge
    {3, 0, 0, 0, 1},   // bottom border
    {4, 0, 0, 1, 1},   // bottom-right corner
    {5, 1, 0, -1, 1},  // bottom-left corner
    {6, 0, 1, 1, -1},  // top-right corner
    {7, 1, 1, -1, -1}, // top-left corner
};

// Assistive tools see the skin as the window's title bar named after its caption; the strips, labels and grips
// are part of it (the shadow would otherwise read the caption a second time).
class AccessibileCanvas : public QAccessibleWidget {
public:
    explicit AccessibileCanvas(xp_canvas* c) : QAccessibleWidget(c, QAccessible::TitleBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const xp_canvas*>(object())->Caption();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* fabbricaCanvas(const QString&, QObject* o) {
    if (auto* c = qobject_cast<xp_canvas*>(o))
        return new AccessibileCanvas(c);
    return nullptr;
}

} // namespace

xp_canvas::xp_canvas(QWidget* parent) : QWidget(parent), m_tastoTenuto(new TastoTenuto(this)) {
    static const bool accessibile = [] {
        QAccessible::installFactory(fabbricaCanvas);
        return true;
    }();
    Q_UNUSED(accessibile);

    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(m_tastoTenuto, &TastoTenuto::KeyDown, this, &xp_canvas::KeyDown);
    connect(m_tastoTenuto, &TastoTenuto::KeyPress, this, &xp_canvas::KeyPress);
    connect(m_tastoTenuto, &TastoTenuto::KeyUp, this, [this](int tasto, Qt::KeyboardModifiers modificatori) {
        emit KeyUp(vb::codiceTasto(tasto), vb::tastiShift(modificatori));
    });
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, coloreVb(BackColor));
    setPalette(pal);

    m_strisce[StrisciaAlta] = new StrisciaCanvas(this, "pictop");
    m_strisce[StrisciaSinistra] = new StrisciaCanvas(this, "picleft");
    m_strisce[StrisciaDestra] = new StrisciaCanvas(this, "picright");
    m_strisce[StrisciaBassa] = new StrisciaCanvas(this, "picbottom");

    // In the title strip, bottom to top: the icon, the shadow, the caption, the grips. The icon and the shadow
    // handle no mouse event: a press, a drag or a double click on them does nothing, neither do they pass it on to
    // the title strip under them.
    m_imgicon = new QLabel(pictop());
    m_imgicon->setObjectName(QStringLiteral("imgicon"));
    m_imgicon->setGeometry(6, 8, 16, 16);
    m_imgicon->setScaledContents(true);
    m_imgicon->setPixmap(iconaPredefinita());
    m_imgicon->installEventFilter(this);

    QFont carattere(QStringLiteral("Trebuchet MS"));
    carattere.setBold(true);
    carattere.setPointSizeF(9.75);
    auto etichetta = [&](const char* nome, QColor colore, const QPoint& posto) {
        auto* l = new QLabel(pictop());
        l->setObjectName(QLatin1String(nome));
        l->setTextFormat(Qt::PlainText);
        l->setFont(carattere);
        QPalette p = l->palette();
        for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(gruppo, QPalette::WindowText, colore);
        l->setPalette(p);
        l->move(posto);
        return l;
    };
    m_lblshadow = etichetta("lblshadow", coloreVb(0x80000008), QPoint(28, 8));
    m_lblshadow->installEventFilter(this);
    m_lblcaption = etichetta("lblcaption", QColor(255, 255, 255), QPoint(26, 6));
    m_lblcaption->installEventFilter(this);

    // Invisible hot areas; grip 2 runs along the top edge between the two top corners.
    for (int indice : {7, 6, 2, 5, 4}) {
        QWidget* contenitore = indice == 4 || indice == 5 ? picbottom() : pictop();
        auto* presa = new QWidget(contenitore);
        presa->setObjectName(QStringLiteral("imgresize_%1").arg(indice));
        presa->setGeometry(indice == 6 || indice == 4 ? 400 : indice == 2 ? 8 : 0, 0, indice == 2 ? 393 : Presa, Presa);
        presa->installEventFilter(this);
        m_prese[indice] = presa;
    }
    for (StrisciaCanvas* s : m_strisce)
        s->installEventFilter(this);

    // UserControl_Initialize.
    load_active();
    UserControl_Resize();
}

QWidget* xp_canvas::pictop() const {
    return m_strisce[StrisciaAlta];
}
QWidget* xp_canvas::picleft() const {
    return m_strisce[StrisciaSinistra];
}
QWidget* xp_canvas::picright() const {
    return m_strisce[StrisciaDestra];
}
QWidget* xp_canvas::picbottom() const {
    return m_strisce[StrisciaBassa];
}

QWidget* xp_canvas::imgresize(int indice) const {
    return indice >= 0 && indice < int(m_prese.size()) ? m_prese[indice] : nullptr;
}

const QPixmap& xp_canvas::pezzo(Serie serie, Ruolo ruolo) {
    return arte().serie[serie][ruolo];
}

const QPixmap& xp_canvas::iconaPredefinita() {
    return arte().icona;
}

// ---- properties ----

const QList<VoceDispatch>& xp_canvas::tabellaDispatch() {
    static const QList<VoceDispatch> tabella = {
        {DispatchSkin::Caption, "Caption"}, {0x68030001, "Icon"}, {0x68030000, "Fixed_Single"}};
    return tabella;
}

const QList<VoceMetodo>& xp_canvas::tabellaMetodi() {
    static const QList<VoceMetodo> metodi = {{0x60030022, "make_trans(QWidget*)"}, {0x60030024, "SetFocus()"}};
    return metodi;
}

const QList<VoceEvento>& xp_canvas::tabellaEventi() {
    // The platform's standard event identities, and one of its own for Resize.
    static const QList<VoceEvento> eventi = {{9, "Click", -600},      {10, "DblClick", -601},  {11, "Resize", 1},
                                             {12, "KeyDown", -602},   {13, "KeyPress", -603},  {14, "KeyUp", -604},
                                             {15, "MouseDown", -605}, {16, "MouseMove", -606}, {17, "MouseUp", -607}};
    return eventi;
}

QString xp_canvas::Caption() const {
    return m_lblcaption->text();
}

void xp_canvas::setCaption(const QString& caption) {
    m_lblcaption->setText(caption);
    m_lblcaption->adjustSize();
    m_lblshadow->setText(caption);
    m_lblshadow->adjustSize();
    setAccessibleName(caption);
    if (QWidget* h = host())
        impostaTitoloEsatto(h, caption);
    QPointer<xp_canvas> self(this);
    UserControl_Resize();
    if (self)
        emit PropertyChanged(QStringLiteral("Caption"));
}

void xp_canvas::setIcon(const QPixmap& icona) {
    m_icon = icona;
    m_imgicon->setPixmap(icona);
    emit PropertyChanged(QStringLiteral("Icon"));
}

void xp_canvas::setFixed_Single(bool fisso) {
    m_fixedSingle = fisso;
    UserControl_Resize();
}

void xp_canvas::InitProperties() {
    setCaption(objectName());
    setFixed_Single(false);
}

void xp_canvas::ReadProperties(const PropertyBag& bag) {
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), objectName()).toString());
    setIcon(iconaDa(bag.ReadProperty(QStringLiteral("Icon"), testoIcona(iconaPredefinita()))));
    setFixed_Single(bag.ReadProperty(QStringLiteral("Fixed_Single"), false).toBool());
}

void xp_canvas::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), objectName());
    // The stored icon itself: one never set is no picture, which is not the default and so is stored. A bag without
    // "Icon" still reads as the default icon, as it always has.
    bag.WriteProperty(QStringLiteral("Icon"), m_icon.isNull() ? QVariant(NessunaIcona) : testoIcona(m_icon),
                      testoIcona(iconaPredefinita()));
    bag.WriteProperty(QStringLiteral("Fixed_Single"), m_fixedSingle, false);
}

// ---- pieces and layout ----

void xp_canvas::caricaSerie(Serie serie) {
    for (int r = 0; r < NumeroRuoli; ++r)
        m_lavoro[r] = pezzo(serie, Ruolo(r));
}

void xp_canvas::load_active() {
    caricaSerie(Attiva);
}

void xp_canvas::load_inactive() {
    caricaSerie(Inattiva);
}

void xp_canvas::UserControl_Resize() {
    // The surface the strips leave free shows the back colour.
    update();

    // The title and bottom strips span the whole width; the side strips fill the height between them.
    const int W = width(), H = height();
    pictop()->setGeometry(0, 0, W, AltezzaTitolo);
    picbottom()->setGeometry(0, H - Bordo, W, Bordo);
    const int altezzaLati = qMax(0, H - AltezzaTitolo - Bordo);
    picleft()->setGeometry(0, AltezzaTitolo, Bordo, altezzaLati);
    picright()->setGeometry(W - Bordo, AltezzaTitolo, Bordo, altezzaLati);

    // Sides and bottom: the whole piece stretched over the whole strip.
    for (auto [striscia, ruolo] :
         {std::pair{StrisciaSinistra, Sinistra}, std::pair{StrisciaDestra, Destra}, std::pair{StrisciaBassa, Fondo}}) {
        const QPixmap& p = m_lavoro[ruolo];
        m_strisce[striscia]->dipingi(p, {{m_strisce[striscia]->rect(), p.rect()}});
    }
    // The title in three parts: its ends keep their shape (and the transparent corners), only the middle stretches.
    {
        const QPixmap& p = m_lavoro[Titolo];
        const int sw = pictop()->width(), sh = pictop()->height(), w = p.width(), h = p.height();
        m_strisce[StrisciaAlta]->dipingi(p, {{{0, 0, Capo, sh}, {0, 0, Capo, h}},
                                             {{Capo, 0, sw - 2 * Capo, sh}, {Capo, 0, w - 2 * Capo, h}},
                                             {{sw - Capo, 0, Capo, sh}, {w - Capo, 0, Capo, h}}});
    }

    m_lblcaption->move(26, 6);
    m_lblshadow->move(28, 8);

    // Grips 7 and 5 stay at the left ends of their strips; the bottom-right grip reaches above its 5-pixel strip
    // and is cut there.
    const int swTitolo = pictop()->width();
    m_prese[6]->move(swTitolo - Presa, 0);
    m_prese[4]->move(picbottom()->width() - Presa, picbottom()->height() - Presa);
    if (swTitolo - 2 * Presa >= 0)
        m_prese[2]->resize(swTitolo - 2 * Presa, m_prese[2]->height());
    m_prese[2]->move(Presa, 0);

    impostaPuntatori();

    // Pending messages, painting among them, run before the host hears of the new layout; the host may close the
    // window meanwhile.
    QPointer<xp_canvas> self(this);
    QCoreApplication::processEvents();
    if (self)
        emit Resize();
}

void xp_canvas::impostaPuntatori() {
    const std::pair<QWidget*, Qt::CursorShape> puntatori[] = {
        {picleft(), Qt::SizeHorCursor},    {picright(), Qt::SizeHorCursor},   {picbottom(), Qt::SizeVerCursor},
        {m_prese[6], Qt::SizeBDiagCursor}, {m_prese[2], Qt::SizeVerCursor},   {m_prese[4], Qt::SizeFDiagCursor},
        {m_prese[5], Qt::SizeBDiagCursor}, {m_prese[7], Qt::SizeFDiagCursor},
    };
    for (const auto& [w, forma] : puntatori) {
        if (m_fixedSingle)
            w->unsetCursor();
        else
            w->setCursor(forma);
    }
}

void xp_canvas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

// ---- focus ----

// Entering, getting the focus and SetFocus all show the active set again and lay the window out.
void xp_canvas::UserControl_EnterFocus() {
    SetFocus();
}

void xp_canvas::UserControl_GotFocus() {
    SetFocus();
}

void xp_canvas::SetFocus() {
    load_active();
    UserControl_Resize();
}

void xp_canvas::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The focus enters the control and the control itself takes it: both handlers run.
    QPointer<xp_canvas> self(this);
    UserControl_EnterFocus();
    if (self)
        UserControl_GotFocus();
}

void xp_canvas::focusOutEvent(QFocusEvent* e) {
    m_tastoTenuto->rilascia();
    QWidget::focusOutEvent(e);
}

// ---- the surface's own events ----

void xp_canvas::mousePressEvent(QMouseEvent* e) {
    e->accept();
    switch (m_ordine.premuto(this, e)) {
    case OrdineClic::Pressione::MouseDown:
        emit MouseDown(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                       float(e->position().y()));
        break;
    case OrdineClic::Pressione::DblClick:
        emit DblClick();
        break;
    case OrdineClic::Pressione::Nessuna:
        break;
    }
}

void xp_canvas::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void xp_canvas::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit MouseMove(vb::pulsanti(e->buttons()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void xp_canvas::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const OrdineClic::Rilascio r = m_ordine.rilasciato(this, e, rect().contains(e->position().toPoint()));
    if (!r.MouseUp)
        return;
    QPointer<xp_canvas> self(this);
    emit MouseUp(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
    if (self && r.Click)
        emit Click();
}

void xp_canvas::keyPressEvent(QKeyEvent* e) {
    e->accept();
    m_tastoTenuto->giu(e);
}

void xp_canvas::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
    m_tastoTenuto->rilasciato(e);
}

// ---- the strips, the caption and the grips ----

std::optional<int> xp_canvas::codiceDi(const QObject* costituente) const {
    if (costituente == picleft())
        return 0;
    if (costituente == picright())
        return 1;
    if (costituente == picbottom())
        return 3;
    for (int indice : IndiciPrese)
        if (costituente == m_prese[indice])
            return indice;
    return std::nullopt;
}

bool xp_canvas::eventFilter(QObject* o, QEvent* e) {
    if (!OrdineClic::eventoMouse(e))
        return QWidget::eventFilter(o, e);
    // Nothing that happens on a strip, the caption or a grip reaches the host as an event of the skin.
    if (o == m_imgicon || o == m_lblshadow)
        return true;
    auto* me = static_cast<QMouseEvent*>(e);
    if (o == pictop() || o == m_lblcaption) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            trascinaOspite(me, o == pictop());
            break;
        case QEvent::MouseButtonDblClick:
            if (!m_fixedSingle)
                alternaMassimizzato();
            break;
        default: // a move or a release
            seguiTrascino(me);
            break;
        }
        return true;
    }
    const std::optional<int> codice = codiceDi(o);
    if (!codice)
        return QWidget::eventFilter(o, e);
    if (m_fixedSingle)
        return true;
    if (e->type() == QEvent::MouseButtonPress) {
        m_giu = me->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        m_su = me->globalPosition().toPoint();
        resize_form(*codice);
    }
    return true;
}

int xp_canvas::WindowState(const QWidget* host) {
    if (!host)
        return 0;
    const Qt::WindowStates s = host->windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

void xp_canvas::trascinaOspite(QMouseEvent* e, bool cediDopo) {
    QWidget* h = host();
    // A further button pressed during a drag starts nothing; a drag whose button went up unseen is over.
    const bool inCorso = m_trascino && e->button() != m_trascino->pulsante && (e->buttons() & m_trascino->pulsante);
    if (!inCorso)
        m_trascino.reset();
    // Only a window in its normal state follows the pointer.
    if (!inCorso && h && h->isWindow() && WindowState(h) == 0) {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // There a program cannot place its windows: only the window system's own move can, and it ends when
            // the buttons are released.
            if (QWindow* finestra = h->windowHandle())
                finestra->startSystemMove();
        } else {
            // Elsewhere the title moves the window itself. A window manager's move (the one a system title bar
            // starts) would follow its own idea of the button: it ends only at a left button's release, so a press
            // of another button, or a press and release with no time between them, would leave the window stuck
            // to the pointer after the button is up.
            m_trascino = Trascino{e->button(), e->globalPosition().toPoint() - h->pos()};
        }
    }
    if (cediDopo)
        QCoreApplication::processEvents();
}

void xp_canvas::seguiTrascino(QMouseEvent* e) {
    if (!m_trascino)
        return;
    QWidget* h = host();
    // The button that started the drag is up (its release, or one this window never heard of): the drag is over.
    if (!h || !(e->buttons() & m_trascino->pulsante)) {
        m_trascino.reset();
        return;
    }
    if (e->type() == QEvent::MouseMove)
        h->move(e->globalPosition().toPoint() - m_trascino->scarto);
}

void xp_canvas::alternaMassimizzato() {
    QWidget* h = host();
    if (!h || !h->isWindow())
        return;
    const Qt::WindowStates s = h->windowState();
    if (WindowState(h) == 0)
        h->setWindowState(s | Qt::WindowMaximized);
    else
        h->setWindowState(s & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

std::optional<xp_canvas::Geometria> xp_canvas::dopoRidimensiona(int codice, const Geometria& prima, double dx,
                                                                double dy) {
    for (const RigaRidimensiona& r : TabellaRidimensiona) {
        if (r.codice != codice)
            continue;
        const Geometria dopo{prima.Left + r.left * dx, prima.Top + r.top * dy, prima.Width + r.width * dx,
                             prima.Height + r.height * dy};
        // Below half a pixel a length rounds to no pixel at all.
        constexpr double mezzoPixel = Twips::PerPixel / 2.0;
        if (dopo.Width < mezzoPixel || dopo.Height < mezzoPixel)
            return std::nullopt;
        return dopo;
    }
    return std::nullopt;
}

void xp_canvas::resize_form(int codice) {
    QWidget* h = host();
    // A window that is maximized or minimized cannot be moved or sized: it stays as it is.
    if (!h || !h->isWindow() || WindowState(h) != 0)
        return;
    const qint64 px = qint64(m_su.x()) - m_giu.x(), py = qint64(m_su.y()) - m_giu.y();
    constexpr qint64 minimo = std::numeric_limits<qint32>::min(), massimo = std::numeric_limits<qint32>::max();
    if (px < minimo || px > massimo || py < minimo || py > massimo)
        return;
    const double dx = double(Twips::PerPixel) * double(px);
    const double dy = double(Twips::PerPixel) * double(py);
    const Geometria prima{double(Twips::tw(h->x())), double(Twips::tw(h->y())), double(Twips::tw(h->width())),
                          double(Twips::tw(h->height()))};
    const std::optional<Geometria> dopo = dopoRidimensiona(codice, prima, dx, dy);
    if (!dopo)
        return;
    // One change of place and size together: a move and then a resize would show the window at its new place with
    // its old size. The place is the frame's, as it was read; the geometry set is the client area's, which a
    // system frame, if the host has one, offsets.
    const QPoint cornice = h->geometry().topLeft() - h->pos();
    h->setGeometry(
        QRect(QPoint(pixel(dopo->Left), pixel(dopo->Top)) + cornice, QSize(pixel(dopo->Width), pixel(dopo->Height))));
}

// ---- the window's shape ----

void xp_canvas::make_trans(QWidget* ospite) {
    if (!ospite)
        return;
    // The host's own surface, without the controls on it: its background and what it paints itself, in the rows of
    // the title's corners, which are all the region looks at.
    const QRect righe(0, 0, qMax(1, ospite->width()), RigheAngoli);
    QImage superficie(righe.size(), QImage::Format_RGB32);
    superficie.fill(ospite->palette().color(ospite->backgroundRole()));
    ospite->render(&superficie, QPoint(), QRegion(righe), QWidget::DrawWindowBackground);
    // In the normal state the title's ends, transparent corners included, go where the skin's own lie.
    if (WindowState(ospite) == 0) {
        // The title strip spans the skin's width; the skin's size is current even before its layout has run (a
        // hidden host lays out its controls when it is shown).
        const QPixmap& p = m_lavoro[Titolo];
        const int sw = width(), sh = AltezzaTitolo, w = p.width(), h = p.height();
        QPainter pittore(&superficie);
        pittore.drawPixmap(QRect(0, 0, Capo, sh), p, QRect(0, 0, Capo, h));
        pittore.drawPixmap(QRect(sw - Capo, 0, Capo, sh), p, QRect(w - Capo, 0, Capo, h));
    }
    trans_region(ospite, superficie, Trasparente);
}
