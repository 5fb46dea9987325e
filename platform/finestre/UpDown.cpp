// The spinner.
#include "platform/finestre/UpDown.h"

#include "platform/finestre/Accessibilita.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

// Both arrows are children of the spinner; resizeEvent sizes them, so they are not placed here.
UpDown::UpDown(QWidget* parent) : QWidget(parent), m_su(new QToolButton(this)), m_giu(new QToolButton(this)) {
    // Named by what it sets (its frame's caption, or the text box it is attached to), not by what it is.
    Accessibilita::installa();
    // Tab reaches the spinner but a click does not focus it; once focused, the up and down keys
    // step the value through keyPressEvent.
    setFocusPolicy(Qt::TabFocus);
    const auto freccia = [this](QToolButton* b, Qt::ArrowType tipo, const QString& nome, void (UpDown::*passo)()) {
        b->setObjectName(nome);
        b->setAccessibleName(nome == QLatin1String("su") ? QStringLiteral("Aumenta") : QStringLiteral("Diminuisci"));
        b->setArrowType(tipo);
        // Holding an arrow repeats clicked, and each click is one step through su or giu.
        b->setAutoRepeat(true);
        // A click on an arrow leaves the focus where it was, in the text box or elsewhere.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, passo);
    };
    freccia(m_su, Qt::UpArrow, QStringLiteral("su"), &UpDown::su);
    freccia(m_giu, Qt::DownArrow, QStringLiteral("giu"), &UpDown::giu);
}

void UpDown::setValue(int v) {
    // Clamping comes before the comparison, so a step past the end is a no-op: with Max 10, value
    // 9 and increment 5, 14 clamps to 10; a second step gives 10 again and returns without Change.
    v = std::clamp(v, m_min, m_max);
    if (v == m_value)
        return;
    m_value = v;
    mostraNelBuddy();
    emit Change();
}

void UpDown::setRange(int min, int max) {
    m_min = min;
    // A max below min collapses the range to the single value min.
    m_max = std::max(min, max);
    m_value = std::clamp(m_value, m_min, m_max);
    mostraNelBuddy();
}

void UpDown::setIncrement(int passo) {
    // Increments below 1 become 1, so a step always moves the value while it is inside the range.
    m_increment = std::max(1, passo);
}

QLineEdit* UpDown::BuddyControl() const {
    return qobject_cast<QLineEdit*>(m_buddy.data());
}

void UpDown::setBuddyControl(QLineEdit* buddy) {
    // The old text box stops sending its keys here before the new one starts.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
    mostraNelBuddy();
}

void UpDown::mostraNelBuddy() {
    if (QLineEdit* buddy = BuddyControl())
        buddy->setText(QString::number(m_value));
}

bool UpDown::eventFilter(QObject* o, QEvent* e) {
    // Compared as a QObject, so this stays valid while the text box is being destroyed; up and
    // down are consumed and never reach the box.
    if (o == m_buddy.data() && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Up || tasto == Qt::Key_Down) {
            tasto == Qt::Key_Up ? su() : giu();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void UpDown::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up)
        su();
    else if (e->key() == Qt::Key_Down)
        giu();
    else
        QWidget::keyPressEvent(e);
}

void UpDown::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // An odd height gives the extra pixel to the lower arrow: 21 pixels become 10 and 11.
    const int meta = height() / 2;
    m_su->setGeometry(0, 0, width(), meta);
    m_giu->setGeometry(0, meta, width(), height() - meta);
}
