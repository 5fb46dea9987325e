// Splash window.
#include "app/frmSplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* frame) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_frame(frame) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(immagine());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    setFocusPolicy(Qt::StrongFocus);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::ChiudiSplash);
    m_timer->start();
}

// A second call, from the timer firing after a key press or the reverse, returns at once, so the
// frame is shown only once.
void frmSplash::ChiudiSplash() {
    if (m_chiuso)
        return;
    m_chiuso = true;
    // Stopping the timer keeps it from calling again while the window, deleted on close, is not
    // yet gone.
    m_timer->stop();
    close();
    // m_frame is a QPointer, so a frame destroyed meanwhile is null and is skipped.
    if (m_frame)
        m_frame->show();
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Any key closes the splash; the StrongFocus policy set in the constructor is what lets it
    // receive keys.
    e->accept();
    ChiudiSplash();
}

QPixmap frmSplash::immagine() {
    QPixmap pm(420, 260);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 260);
    g.setColorAt(0, QColor(10, 30, 90));
    g.setColorAt(1, QColor(40, 90, 170));
    // The gradient covers the whole 420x260 pixmap, so nothing of its unfilled content shows.
    p.fillRect(pm.rect(), g);
    // A few lotto balls along the bottom.
    const int numeri[] = {7, 23, 45, 68, 90};
    for (int i = 0; i < 5; ++i) {
        // Balls are 56 px with a 72 px step: ball 5 spans x 328..384, inside the 420 px width.
        const QRectF r(40 + i * 72, 160, 56, 56);
        // The highlight sits 10 px up and left of each ball's centre.
        QRadialGradient b(r.center() - QPointF(10, 10), 40);
        b.setColorAt(0, Qt::white);
        b.setColorAt(1, QColor(220, 50, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString::number(numeri[i]));
    }
    QFont t(QStringLiteral("Times New Roman"));
    t.setPixelSize(34);
    t.setBold(true);
    p.setFont(t);
    p.setPen(QColor(255, 230, 120));
    p.drawText(QRect(0, 40, 420, 60), Qt::AlignCenter, QStringLiteral("Quorvane Previsioni"));
    QFont s(QStringLiteral("DejaVu Sans"));
    s.setPixelSize(14);
    p.setFont(s);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 100, 420, 30), Qt::AlignCenter, QStringLiteral("Previsioni per il gioco del Lotto"));
    return pm;
}
