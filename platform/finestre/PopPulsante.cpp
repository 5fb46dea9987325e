// The picture push button on QPushButton.
#include "platform/finestre/PopPulsante.h"

#include "platform/finestre/TastiAccesso.h"

PopPulsante::PopPulsante(QWidget* parent) : QPushButton(parent) {
    TastiAccesso::installa();
    connect(this, &QPushButton::clicked, this, &PopPulsante::Click);
}

void PopPulsante::setCaption(const QString& caption) {
    setText(caption);
    // The mnemonic's "&" is not part of what a screen reader should say.
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
}

void PopPulsante::setPicture(const QPixmap& picture) {
    m_picture = picture;
    setIcon(QIcon(picture));
    if (!picture.isNull())
        setIconSize(picture.size() / picture.devicePixelRatio());
}
