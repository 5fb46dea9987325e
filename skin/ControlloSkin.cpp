// The clickable skin controls' common plumbing.
#include "skin/ControlloSkin.h"

#include "platform/contratto/CodiciTasto.h"
#include "platform/core/PropertyBag.h"

#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/NumberCell.h"
#include "skin/AccessibileSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QtMath>
#include <utility>

namespace {
// The caption as the label shows it: the access key underlined, "&&" as one "&", blanks kept.
QString htmlDidascalia(const QString& caption) {
    QString out = QStringLiteral("<span style=\"white-space:pre\">");
    bool sottolineato = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            c = caption.at(++i);
            if (c != QLatin1Char('&') && !sottolineato) {
                sottolineato = true;
                out += QStringLiteral("<u>") + QString(c).toHtmlEscaped() + QStringLiteral("</u>");
                continue;
            }
        }
        out += QString(c).toHtmlEscaped();
    }
    return out + QStringLiteral("</span>");
}

// Space presses a focused control, as a click with the mouse would; with Ctrl, Alt or Meta it is another key.
bool eSpazio(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

ControlloSkin::ControlloSkin(QWidget* parent, bool hoverDaSubito)
    : QWidget(parent), m_lbl(new QLabel(this)), m_hover(new SondaHover(this, hoverDaSubito)),
      m_tastoTenuto(new TastoTenuto(this)), m_font(this) {
    AccessibileSkin::installa();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setTextFormat(Qt::RichText);
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setMouseTracking(true);
    m_lbl->setAutoFillBackground(false);
    inoltra(m_lbl, true);
    connect(m_hover, &SondaHover::tic, this, [this] { ticHover(); });
    connect(m_hover, &SondaHover::uscito, this, [this] { puntatoreUscito(); });
    connect(m_tastoTenuto, &TastoTenuto::KeyDown, this, [this](qint16 KeyCode, qint16 Shift) {
        if (m_eventiTasto)
            emit KeyDown(KeyCode, Shift);
    });
    connect(m_tastoTenuto, &TastoTenuto::KeyPress, this, [this](qint16 KeyAscii) {
        if (m_eventiTasto)
            emit KeyPress(KeyAscii);
    });
    connect(m_tastoTenuto, &TastoTenuto::KeyUp, this, [this](int tasto, Qt::KeyboardModifiers modificatori) {
        QPointer<ControlloSkin> self(this);
        if (m_eventiTasto)
            emit KeyUp(vb::codiceTasto(tasto), vb::tastiShift(modificatori));
        // Space clicks when it goes up, once per press: a held key's repeats never reach here.
        if (self && tasto == Qt::Key_Space && m_spazioPremuto)
            rilasciaSpazio(true);
    });
}

void ControlloSkin::setCaption(const QString& caption) {
    m_caption = caption;
    m_lbl->setText(htmlDidascalia(caption));
    m_lbl->adjustSize();
    if (m_nomeAccessibile.isEmpty())
        setAccessibleName(testoSemplice(caption));
    if (m_accessoDaCaption) {
        const QChar k = TastiAccesso::tastoDi(caption);
        setAccessKeys(k.isNull() ? QString() : QString(k));
    }
    emit PropertyChanged(QStringLiteral("Caption"));
    // The label's change event: the control lays itself out again.
    UserControl_Resize();
}

void ControlloSkin::setFont(const QFont& carattere) {
    QPointer<ControlloSkin> self(this);
    m_font.imposta(this, carattere); // the font change lays the control out
    if (self)
        emit PropertyChanged(QStringLiteral("Font"));
}

void ControlloSkin::setEnabled(bool abilitato) {
    QWidget::setEnabled(abilitato);
    if (m_segnaEnabled)
        emit PropertyChanged(QStringLiteral("Enabled"));
    mostraAbilitato();
}

QString ControlloSkin::nomeAccessibile() const {
    return m_nomeAccessibile.isEmpty() ? testoSemplice(m_caption) : m_nomeAccessibile;
}

void ControlloSkin::setNomeAccessibile(const QString& nome) {
    m_nomeAccessibile = nome;
    setAccessibleName(nomeAccessibile());
}

const QList<VoceDispatch>& ControlloSkin::tabellaDispatch() const {
    static const QList<VoceDispatch> nessuna;
    return nessuna;
}

void ControlloSkin::avvisaSpunta() {
    QAccessible::State cambiato;
    cambiato.checked = true;
    cambiato.checkStateMixed = true;
    QAccessibleStateChangeEvent e(this, cambiato);
    QAccessible::updateAccessibility(&e);
}

QFont ControlloSkin::fontAmbiente() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QFont ControlloSkin::leggiFont(const PropertyBag& bag) const {
    QFont f = fontAmbiente();
    const QString testoFont = bag.ReadProperty(QStringLiteral("Font"), f.toString()).toString();
    if (!f.fromString(testoFont))
        f = fontAmbiente();
    return f;
}

void ControlloSkin::scriviFont(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Font"), font().toString(), fontAmbiente().toString());
}

void ControlloSkin::coloraDidascalia(const QColor& colore) {
    QPalette pal = m_lbl->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::WindowText, colore);
        pal.setColor(g, QPalette::Text, colore);
    }
    m_lbl->setPalette(pal);
}

void ControlloSkin::setAccessKeys(const QString& tasti) {
    m_accessKeys = tasti.toLower();
    if (!m_accessKeys.isEmpty())
        TastiAccesso::installa();
}

QString ControlloSkin::testoSemplice(const QString& caption) {
    return Accessibilita::testoLetto(caption);
}

void ControlloSkin::premi() {
    if (!isEnabled())
        return;
    if (TastiAccesso::portaFuoco(this))
        UserControl_AccessKeyPress();
}

void ControlloSkin::inoltra(QWidget* costituente, bool mossaAlAngolo) {
    m_costituenti[costituente].mossaAlAngolo = mossaAlAngolo;
    costituente->installEventFilter(this);
}

void ControlloSkin::posiziona(QWidget* costituente, const QPointF& angolo) {
    m_costituenti[costituente].angolo = angolo;
    costituente->move(qFloor(angolo.x()), qFloor(angolo.y()));
}

void ControlloSkin::premuto(QObject* chi, QMouseEvent* e, const QPointF& pos) {
    // The focus moved here with the press; a cell that refused its value took the press away.
    if (NumberCell::fuocoTrattenuto())
        return;
    switch (m_ordine.premuto(chi, e)) {
    case OrdineClic::Pressione::MouseDown:
        UserControl_MouseDown(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(pos.x() * m_scala),
                              float(pos.y() * m_scala));
        break;
    case OrdineClic::Pressione::DblClick:
        UserControl_DblClick();
        break;
    case OrdineClic::Pressione::Nessuna:
        break;
    }
}

void ControlloSkin::rilasciato(QObject* chi, QMouseEvent* e, const QPointF& pos, const QRectF& area) {
    const OrdineClic::Rilascio r = m_ordine.rilasciato(chi, e, area.contains(pos));
    if (!r.MouseUp)
        return;
    QPointer<ControlloSkin> self(this);
    UserControl_MouseUp(vb::pulsanti(e->button()), vb::tastiShift(e->modifiers()), float(pos.x() * m_scala),
                        float(pos.y() * m_scala));
    if (self && r.Click)
        UserControl_Click();
}

void ControlloSkin::mousePressEvent(QMouseEvent* e) {
    e->accept();
    premuto(this, e, e->position());
}

void ControlloSkin::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    premuto(this, e, e->position());
}

void ControlloSkin::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    m_hover->avvia();
    UserControl_MouseMove(vb::pulsanti(e->buttons()), vb::tastiShift(e->modifiers()),
                          float(e->position().x() * m_scala), float(e->position().y() * m_scala));
}

void ControlloSkin::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    rilasciato(this, e, e->position(), QRectF(rect()));
}

void ControlloSkin::keyPressEvent(QKeyEvent* e) {
    // Keys are reported to the host; of them only Space acts, pressing the control as the mouse does.
    e->accept();
    QPointer<ControlloSkin> self(this);
    m_tastoTenuto->giu(e);
    // The host's handlers may have moved the focus away or disabled the control meanwhile.
    if (self && eSpazio(e) && !m_spazioPremuto && hasFocus() && isEnabled()) {
        m_spazioPremuto = true;
        mostraPressione(true);
    }
}

void ControlloSkin::rilasciaSpazio(bool clic) {
    m_spazioPremuto = false;
    QPointer<ControlloSkin> self(this);
    mostraPressione(false);
    if (self && clic && isEnabled() && isVisible())
        UserControl_Click();
}

void ControlloSkin::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
    // A held key repeats its KeyDown and KeyPress; it goes up once.
    m_tastoTenuto->rilasciato(e);
}

void ControlloSkin::focusOutEvent(QFocusEvent* e) {
    // A Space still held when the focus goes is given up without a click, as a press dragged off the face is.
    const bool spazio = std::exchange(m_spazioPremuto, false);
    m_tastoTenuto->rilascia();
    if (spazio)
        mostraPressione(false);
    QWidget::focusOutEvent(e); // repaints, so the focus mark goes
}

void ControlloSkin::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

void ControlloSkin::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A container enabled or disabled leaves the own flag, and so the look, as it was; QWidget's own setter,
    // reached through a base pointer, may have changed it.
    if (e->type() == QEvent::EnabledChange)
        mostraAbilitato();
    // A font given through QWidget's own setter, by a caller that holds the control as a plain widget, is a setting
    // all the same: it becomes wholly the control's own and is marked.
    if (m_font.daWidget(e))
        setFont(font());
}

bool ControlloSkin::eventFilter(QObject* o, QEvent* e) {
    const auto it = m_costituenti.constFind(o);
    if (it == m_costituenti.constEnd())
        return QWidget::eventFilter(o, e);
    auto* w = static_cast<QWidget*>(o);
    // A disabled control takes no mouse input, through its constituents neither.
    if (!isEnabled() && OrdineClic::eventoMouse(e))
        return true;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        premuto(o, me, me->position());
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        m_hover->avvia();
        const QPointF angolo = it->angolo.value_or(QPointF(w->pos()));
        const QPointF p = (it->mossaAlAngolo ? angolo : me->position()) * m_scala;
        UserControl_MouseMove(vb::pulsanti(me->buttons()), vb::tastiShift(me->modifiers()), float(p.x()), float(p.y()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        rilasciato(o, me, me->position(), QRectF(w->rect()));
        return true;
    }
    default:
        return QWidget::eventFilter(o, e);
    }
}
