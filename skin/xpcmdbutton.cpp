// The push button.
#include "skin/xpcmdbutton.h"

#include "platform/finestre/SegnoFuoco.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

xpcmdbutton::xpcmdbutton(QWidget* parent)
    : ControlloSkin(parent), m_pc(StrisciaImmagini::daRisorsa(QStringLiteral(":/skin/xpcmdbutton.png"), 1, 5)) {
    setAccessoDaCaption(true);
    coloraCaption();
    // UserControl_Initialize: the resting look of a new button.
    show_button();
}

xpcmdbutton* xpcmdbutton::crea(QWidget* parent, const QString& nome, const QString& caption, const QString& tooltip,
                               const QRect& geometria) {
    auto* b = new xpcmdbutton(parent);
    b->setObjectName(nome);
    PropertyBag salvate;
    salvate.WriteProperty(QStringLiteral("Caption"), caption, nome);
    b->ReadProperties(salvate);
    b->setToolTip(tooltip);
    b->setGeometry(geometria);
    return b;
}

QSize xpcmdbutton::sizeHint() const {
    return QSize(89, 25);
}

void xpcmdbutton::setState(qint32 v) {
    m_state = v;
    emit PropertyChanged(QStringLiteral("State"));
    show_button();
}

const QList<VoceDispatch>& xpcmdbutton::tabellaDispatch() const {
    static const QList<VoceDispatch> tabella = {{0x68030000, "State"},
                                                {DispatchSkin::Enabled, "Enabled"},
                                                {DispatchSkin::Caption, "Caption"},
                                                {DispatchSkin::Font, "Font"}};
    return tabella;
}

void xpcmdbutton::InitProperties() {
    setState(0);
    setEnabled(true);
    setCaption(nomeVisualizzato());
    setFont(fontAmbiente());
}

void xpcmdbutton::ReadProperties(const PropertyBag& bag) {
    setState(bag.ReadProperty(QStringLiteral("State"), 0).toInt());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), nomeVisualizzato()).toString());
    setFont(leggiFont(bag));
}

void xpcmdbutton::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("State"), m_state, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), nomeVisualizzato());
    scriviFont(bag);
}

void xpcmdbutton::paint_button(qint16 cella) {
    // The face keeps this look until the next paint; the window system shows it whenever it asks.
    m_cellaDipinta = cella;
    update();
}

void xpcmdbutton::dipingiFaccia(QPainter& p, const QRect& parte) const {
    const int W = width(), H = height();
    const int W3 = W - 3, H3 = H - 3, W6 = W - 6, H6 = H - 6;
    struct Pezzo {
        QRect dest, src;
    };
    const Pezzo pezzi[9] = {
        {{0, 0, 3, 3}, {0, 0, 3, 3}},     // top-left corner
        {{W3, 0, 3, 3}, {15, 0, 3, 3}},   // top-right corner
        {{W3, H3, 3, 3}, {15, 18, 3, 3}}, // bottom-right corner
        {{0, H3, 3, 3}, {0, 18, 3, 3}},   // bottom-left corner
        {{3, 0, W6, 3}, {3, 0, 12, 3}},   // top edge
        {{W3, 3, 3, H6}, {15, 3, 3, 15}}, // right edge
        {{0, 3, 3, H6}, {0, 3, 3, 15}},   // left edge
        {{3, H3, W6, 3}, {3, 18, 12, 3}}, // bottom edge
        {{3, 3, W6, H6}, {3, 3, 12, 15}}, // middle
    };
    // Each piece replaces what lay there, transparent rounding included, so that where pieces meet on a tiny face
    // the later one shows, as on a face painted whole.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Pezzo& pz : pezzi) {
        // A face smaller than 7 x 7 px has edges and middle of no extent: they are left out.
        if (pz.dest.width() <= 0 || pz.dest.height() <= 0 || !pz.dest.intersects(parte))
            continue;
        p.drawPixmap(pz.dest, m_pc.GraphicCell(m_cellaDipinta), pz.src);
    }
}

void xpcmdbutton::show_button() {
    if (m_state == 1)
        m_riposo = Stato1;
    else if (m_state == 0)
        m_riposo = Normale;
    paint_button(Enabled() ? m_riposo : qint16(Disabilitato));
}

void xpcmdbutton::UserControl_Resize() {
    show_button();
    lbl()->adjustSize();
    posiziona(lbl(), QPointF((width() - lbl()->width()) / 2.0, (height() - lbl()->height()) / 2.0));
}

void xpcmdbutton::UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) {
    QPointer<xpcmdbutton> self(this);
    emit MouseDown(Button, Shift, X, Y);
    if (self)
        paint_button(Premuto);
}

void xpcmdbutton::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) {
    if (!(X >= 0 && X <= width() && Y >= 0 && Y <= height()))
        return;
    QPointer<xpcmdbutton> self(this);
    emit MouseMove(Button, Shift, X, Y);
    if (self)
        paint_button(Button == 1 || premutoDaTastiera() ? Premuto : Hover);
}

void xpcmdbutton::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) {
    QPointer<xpcmdbutton> self(this);
    emit MouseUp(Button, Shift, X, Y);
    if (self)
        mostraRiposo();
}

void xpcmdbutton::puntatoreUscito() {
    QPointer<xpcmdbutton> self(this);
    emit MouseOut();
    if (self)
        mostraRiposo();
}

void xpcmdbutton::mostraPressione(bool premuto) {
    if (premuto)
        paint_button(Premuto);
    else
        show_button();
}

void xpcmdbutton::mostraRiposo() {
    if (premutoDaTastiera())
        paint_button(Premuto);
    else
        show_button();
}

void xpcmdbutton::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the part the window system asks for, at most what is on the screen, is painted, into a picture of its
    // size: a face far larger than the window costs no more than the part of it in view.
    const QRect parte = e->rect() & rect();
    if (!parte.isEmpty()) {
        QPixmap faccia(parte.size());
        faccia.fill(Qt::transparent);
        QPainter q(&faccia);
        q.translate(-parte.topLeft());
        dipingiFaccia(q, parte);
        q.end();
        p.drawPixmap(parte.topLeft(), faccia);
    }
    // Drawn over the face rather than into it: the face keeps the look it was given, and the mark comes and goes
    // with the focus alone.
    if (hasFocus())
        SegnoFuoco::disegna(p, rettangoloFuoco(), ColoreCaption);
}

void xpcmdbutton::changeEvent(QEvent* e) {
    ControlloSkin::changeEvent(e);
    // The font is shared with the caption, which sizes itself again and is centred anew.
    if (e->type() == QEvent::FontChange)
        UserControl_Resize();
}

void xpcmdbutton::mostraAbilitato() {
    show_button();
    coloraCaption();
}

void xpcmdbutton::coloraCaption() {
    coloraDidascalia(Enabled() ? ColoreCaption : ColoreCaptionDisabilitato);
}

void xpcmdbutton::showEvent(QShowEvent* e) {
    ControlloSkin::showEvent(e);
    show_button();
}
