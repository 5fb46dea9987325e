// The toolbar's 16 x 16 pictures, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace IconeToolbar {
// The picture of the toolbar button with this key.
QPixmap immagine(const QString& key);
QIcon icona(const QString& key);
} // namespace IconeToolbar
