// The hover poll shared by the clickable skin controls: a 10 ms timer that reads the pointer from the screen and
// reports, once, that it has left the control.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QTimer;
class QWidget;

class SondaHover : public QObject {
    Q_OBJECT
public:
    static constexpr int Intervallo = 10; // ms

    // `attivaSubito`: the poll runs from creation (a control whose first tick reports the pointer outside);
    // otherwise it waits for the first pointer move.
    explicit SondaHover(QWidget* controllo, bool attivaSubito = false);

    // A pointer move over the control: (re)starts the poll. Every move calls it, before any inside test.
    void avvia();
    bool attiva() const;

    // The inside test in the control's pixels, edges included: the column just right of the last pixel and the
    // row just below it still count as inside.
    static bool dentro(const QPoint& p, const QSize& area) {
        return p.x() >= 0 && p.x() <= area.width() && p.y() >= 0 && p.y() <= area.height();
    }

    // One tick: reads the pointer; outside the control the poll stops and reports it.
    void Timer1_Timer();

signals:
    // A tick begins, before the pointer is read: a control that switches its scale for the test does it here.
    void tic();
    // The pointer has left the control; the poll has already stopped.
    void uscito();

private:
    QWidget* m_controllo;
    QTimer* m_timer;
};
