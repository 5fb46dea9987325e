// An image constituent: its picture at its own size in the top-left corner, painted as it is whether the control
// is enabled or not. The skin's pictures carry their own disabled looks; a disabled QLabel would paint a grey copy
// of its picture in their place.
#pragma once

#include <QPixmap>
#include <QWidget>

class ImmagineFissa : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineFissa(QWidget* parent = nullptr);

    const QPixmap& immagine() const { return m_immagine; }
    void setImmagine(const QPixmap& immagine);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_immagine;
};
