// The hover poll.
#include "skin/SondaHover.h"

#include <QCursor>
#include <QTimer>
#include <QWidget>

SondaHover::SondaHover(QWidget* controllo, bool attivaSubito)
    : QObject(controllo), m_controllo(controllo), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(Intervallo);
    // Each 10 ms timeout runs one tick; the timer keeps running until a tick finds the pointer
    // outside.
    connect(m_timer, &QTimer::timeout, this, &SondaHover::Timer1_Timer);
    if (attivaSubito)
        m_timer->start();
}

// It starts only when idle, because restarting a running QTimer would push its next tick back on
// every pointer move.
void SondaHover::avvia() {
    if (!m_timer->isActive())
        m_timer->start();
}

bool SondaHover::attiva() const {
    return m_timer->isActive();
}

void SondaHover::Timer1_Timer() {
    emit tic();
    // The pointer as the screen has it, in the control's own pixels.
    const QPoint p = m_controllo->mapFromGlobal(QCursor::pos(m_controllo->screen()));
    // Edges count as inside: on a 21 x 21 control, point (21, 21) keeps the poll running.
    if (dentro(p, m_controllo->size()))
        return;
    // Stopped before the signal, so `uscito` comes once per exit and a handler may call `avvia`
    // again.
    m_timer->stop();
    emit uscito();
}
