// A push button with a caption and a small picture beside it, whose click reaches the window as Click.
#pragma once

#include <QPixmap>
#include <QPushButton>

class PopPulsante : public QPushButton {
    Q_OBJECT
public:
    explicit PopPulsante(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

signals:
    void Click();

private:
    QPixmap m_picture;
};
