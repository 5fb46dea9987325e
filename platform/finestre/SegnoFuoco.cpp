// The focus mark.
#include "platform/finestre/SegnoFuoco.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

namespace {

// A see-through layer over the control that paints the mark while the control has the focus.
class Strato : public QWidget {
public:
    // As a child of the control, the layer is deleted with it. Its filter on the control keeps the
    // layer's size and visibility in step with the control.
    Strato(QWidget* controllo, std::function<QRect()> dove, std::function<QColor()> colore)
        : QWidget(controllo), m_controllo(controllo), m_dove(std::move(dove)), m_colore(std::move(colore)) {
        setObjectName(QStringLiteral("segnoFuoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(controllo->rect());
        // If the control already has the focus when segui is called, the mark shows at once.
        setVisible(controllo->hasFocus());
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_controllo) {
            switch (e->type()) {
            case QEvent::Resize:
                setGeometry(m_controllo->rect());
                break;
            case QEvent::FocusIn:
                // Raising on each FocusIn keeps the layer above child widgets that were added
                // after it.
                raise();
                show();
                break;
            case QEvent::FocusOut:
                hide();
                break;
            default:
                break;
            }
        }
        // Never consumes an event, so the control still gets its resize and focus events.
        return QWidget::eventFilter(o, e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // With no dove given, the mark runs one pixel inside the control's edges.
        SegnoFuoco::disegna(p, m_dove ? m_dove() : rect().adjusted(1, 1, -1, -1),
                            m_colore ? m_colore() : m_controllo->palette().color(QPalette::WindowText));
    }

private:
    QWidget* m_controllo;
    std::function<QRect()> m_dove;
    std::function<QColor()> m_colore;
};

} // namespace

namespace SegnoFuoco {

void disegna(QPainter& p, const QRect& r, const QColor& colore) {
    if (r.width() < 1 || r.height() < 1)
        return;
    const auto punto = [&](int x, int y) {
        // Parity is counted from the top-left corner. For example, a 5x3 rectangle at (0,0) lights
        // all four corners: (0,0), (4,0), (0,2) and (4,2) sum to 0, 4, 2 and 6.
        if ((x - r.left() + y - r.top()) % 2 == 0)
            p.fillRect(x, y, 1, 1, colore);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        punto(x, r.top());
        punto(x, r.bottom());
    }
    // The side loops skip the top and bottom rows, which the first loop has already drawn.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        punto(r.left(), y);
        punto(r.right(), y);
    }
}

void segui(QWidget* controllo, std::function<QRect()> dove, std::function<QColor()> colore) {
    // Nothing is returned; the layer lives as long as the control does.
    new Strato(controllo, std::move(dove), std::move(colore));
}

} // namespace SegnoFuoco
