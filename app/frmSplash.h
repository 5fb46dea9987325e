// The splash window: a picture that gives way to the frame at the first key or after five seconds.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // frame: the window shown when the splash closes.
    explicit frmSplash(QWidget* frame);

    // Closes the splash and shows the frame.
    void ChiudiSplash();
    QTimer* Timer1() const { return m_timer; }

    // The splash picture, drawn by the program.
    static QPixmap immagine();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPointer<QWidget> m_frame;
    QLabel* m_image = nullptr;
    QTimer* m_timer = nullptr;
    bool m_chiuso = false;
};
