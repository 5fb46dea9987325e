// The group box: frame pieces cut from a small template, the caption label, properties and mouse events.
#include "skin/xpgroupbox.h"

#include "platform/contratto/CodiciTasto.h"
#include "platform/core/PropertyBag.h"
#include "platform/finestre/ColoreVb.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <array>

namespace {

// The template's outermost rows and columns are the border; its 3 x 3 corners are rounded with a half-tone
// pixel. Everything else is transparent so that the box's own background shows through.
QImage disegnaModello() {
    const QColor linea(178, 178, 160);
    QColor mezza = linea;
    mezza.setAlpha(110);

    QImage img(22, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(linea);
    p.drawLine(2, 0, 19, 0);   // top
    p.drawLine(2, 19, 19, 19); // bottom
    p.drawLine(0, 2, 0, 17);   // left
    p.drawLine(21, 2, 21, 17); // right
    p.end();
    for (const QPoint& pt : {QPoint(1, 0), QPoint(0, 1), QPoint(20, 0), QPoint(21, 1), QPoint(21, 18), QPoint(20, 19),
                             QPoint(1, 19), QPoint(0, 18)})
        img.setPixelColor(pt, mezza);
    return img;
}

struct Pezzo {
    QRect destinazione;
    QRect sorgente;
};

// The eight pieces in drawing order: four corners, then top, right, bottom and left lines. The vertical lines
// run from just below the top corners down to where the bottom corners begin.
std::array<Pezzo, 8> pezzi(int sw, int sh, int altezzaCaption) {
    const int w3 = sw - 3, h3 = sh - 3, w6 = sw - 6;
    const int t = altezzaCaption / 2;
    const int hl = (sh - 6) - altezzaCaption / 2;
    return {{{QRect(0, t, 3, 3), QRect(0, 0, 3, 3)},
             {QRect(w3, t, 3, 3), QRect(19, 0, 3, 3)},
             {QRect(w3, h3, 3, 3), QRect(19, 17, 3, 3)},
             {QRect(0, h3, 3, 3), QRect(0, 17, 3, 3)},
             {QRect(3, t, w6, 1), QRect(3, 0, 16, 1)},
             {QRect(w3 + 2, t + 3, 1, hl), QRect(21, 3, 1, 14)},
             {QRect(3, h3 + 2, w6, 1), QRect(3, 19, 16, 1)},
             {QRect(0, t + 3, 1, hl), QRect(0, 3, 1, 14)}}};
}

// Screen readers see the box as a group named after its caption.
QAccessibleInterface* accessibileGruppo(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("xpgroupbox") && oggetto && oggetto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Grouping);
    return nullptr;
}

} // namespace

const QImage& xpgroupbox::modello() {
    static const QImage img = disegnaModello();
    return img;
}

xpgroupbox::xpgroupbox(QWidget* parent, const QString& nome) : QWidget(parent), m_font(this) {
    static const bool registrato = [] {
        QAccessible::installFactory(accessibileGruppo);
        return true;
    }();
    Q_UNUSED(registrato);

    setObjectName(nome);
    setMouseTracking(true);
    lbl = new QLabel(QStringLiteral("Label1"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAutoFillBackground(true);
    lbl->setMouseTracking(true);
    lbl->installEventFilter(this);
    impagina();
    InitProperties();
}

const QList<VoceDispatch>& xpgroupbox::tabellaDispatch() {
    static const QList<VoceDispatch> tabella = {{DispatchSkin::Enabled, "Enabled"},
                                                {DispatchSkin::Font, "Font"},
                                                {0x68030001, "BackColor"},
                                                {0x68030000, "Caption"}};
    return tabella;
}

const QList<VoceEvento>& xpgroupbox::tabellaEventi() {
    static const QList<VoceEvento> eventi = {
        {9, "Click"}, {10, "DblClick"}, {11, "MouseDown"}, {12, "MouseMove"}, {13, "MouseUp"}};
    return eventi;
}

QString xpgroupbox::Caption() const {
    return lbl->text();
}

void xpgroupbox::setCaption(const QString& caption) {
    lbl->setText(caption);
    setAccessibleName(caption);
    impagina();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void xpgroupbox::setBackColor(quint32 colore) {
    m_backColor = colore;
    emit PropertyChanged(QStringLiteral("BackColor"));
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::Window, coloreVb(colore));
    lbl->setPalette(pal);
    impagina();
}

void xpgroupbox::setEnabled(bool abilitato) {
    m_enabled = abilitato;
    emit PropertyChanged(QStringLiteral("Enabled"));
    coloraCaption();
}

QFont xpgroupbox::Font() const {
    return lbl->font();
}

void xpgroupbox::setFont(const QFont& carattere) {
    // The font is taken whole, the host's too when a new box takes it: a later change of the host's font is no
    // setting and must not reach the caption through an attribute the font left to its parent.
    m_font.imposta(lbl, carattere);
    impagina();
    emit PropertyChanged(QStringLiteral("Font"));
}

void xpgroupbox::InitProperties() {
    setCaption(objectName());
    setEnabled(true);
    setFont(fontAmbiente());
    setBackColor(BackColorPredefinito);
}

void xpgroupbox::ReadProperties(const PropertyBag& bag) {
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    const QString ambiente = fontAmbiente().toString();
    QFont f;
    if (!f.fromString(bag.ReadProperty(QStringLiteral("Font"), ambiente).toString()))
        f = fontAmbiente();
    setFont(f);
    setBackColor(quint32(bag.ReadProperty(QStringLiteral("BackColor"), qlonglong(BackColorPredefinito)).toLongLong()));
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), objectName()).toString());
}

void xpgroupbox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), objectName());
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font().toString(), fontAmbiente().toString());
    bag.WriteProperty(QStringLiteral("BackColor"), qlonglong(m_backColor), qlonglong(BackColorPredefinito));
}

QFont xpgroupbox::fontAmbiente() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void xpgroupbox::impagina() {
    // The label sizes itself to its caption; an empty caption still keeps one line's height, which places the
    // top line.
    const QFontMetrics fm(lbl->font());
    lbl->setGeometry(15, 0, fm.horizontalAdvance(lbl->text()), fm.height());
    m_t = lbl->height() / 2;
    update();
}

// Only the caption changes colour with Enabled; the border has no disabled look.
void xpgroupbox::coloraCaption() {
    const QColor c = coloreVb(Enabled() ? ColoreAttivo : ColoreInattivo);
    QPalette pal = lbl->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(gruppo, QPalette::WindowText, c);
    lbl->setPalette(pal);
}

void xpgroupbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), coloreVb(m_backColor));
    // Too small a box leaves pieces with no extent; they are simply not drawn.
    for (const Pezzo& pz : pezzi(width(), height(), lbl->height()))
        if (pz.destinazione.width() > 0 && pz.destinazione.height() > 0)
            p.drawImage(pz.destinazione, modello(), pz.sorgente);
}

void xpgroupbox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    impagina();
}

void xpgroupbox::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The caption's font takes what it does not set itself from here.
    if (e->type() == QEvent::FontChange)
        impagina();
    // A font given through QWidget's own setter, by a caller that holds the box as a plain widget, is a setting all
    // the same: the caption takes it and it is marked. The box itself goes back to the host's font, so that the
    // controls inside keep theirs, as they do when the font is set on the box's own type.
    if (m_font.daWidget(e)) {
        const QFont dato = font();
        QWidget::setFont(QFont());
        setFont(dato);
    }
}

// The caption raises every mouse event, Click and DblClick included; its positions are relative to the label.
bool xpgroupbox::eventFilter(QObject* watched, QEvent* e) {
    if (watched != lbl)
        return QWidget::eventFilter(watched, e);
    if (!m_enabled && OrdineClic::eventoMouse(e))
        return true;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        premuto(lbl, static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseMove:
        mossa(static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonRelease:
        rilasciato(lbl, static_cast<QMouseEvent*>(e));
        return true;
    default:
        return QWidget::eventFilter(watched, e);
    }
}

void xpgroupbox::premuto(QObject* parte, QMouseEvent* e) {
    switch (m_ordine.premuto(parte, e)) {
    case OrdineClic::Pressione::MouseDown:
        emit MouseDown(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                       float(e->position().y()));
        break;
    case OrdineClic::Pressione::DblClick:
        // Only the caption double-clicks; the surface's second press raises nothing.
        if (parte == lbl)
            emit DblClick();
        break;
    case OrdineClic::Pressione::Nessuna:
        break;
    }
}

void xpgroupbox::mossa(QMouseEvent* e) {
    emit MouseMove(vb::pulsanti(e->buttons()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void xpgroupbox::rilasciato(QObject* parte, QMouseEvent* e) {
    // Only the caption clicks.
    const bool sullaCaption = parte == lbl && lbl->rect().contains(e->position().toPoint());
    const OrdineClic::Rilascio r = m_ordine.rilasciato(parte, e, sullaCaption);
    if (!r.MouseUp)
        return;
    QPointer<xpgroupbox> self(this);
    emit MouseUp(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
    if (self && r.Click)
        emit Click();
}

// Events that a contained control passes up to its parent are not the box's own; a press that began on the
// surface keeps its moves and its release there.
bool xpgroupbox::dallaSuperficie(QMouseEvent* e) const {
    return m_ordine.parte() == this || childAt(e->position().toPoint()) == nullptr;
}

void xpgroupbox::mousePressEvent(QMouseEvent* e) {
    if (m_enabled && childAt(e->position().toPoint()) == nullptr)
        premuto(this, e);
}

void xpgroupbox::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void xpgroupbox::mouseMoveEvent(QMouseEvent* e) {
    if (m_enabled && dallaSuperficie(e))
        mossa(e);
}

void xpgroupbox::mouseReleaseEvent(QMouseEvent* e) {
    rilasciato(this, e);
}
