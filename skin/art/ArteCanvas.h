// The window skin's art: the two piece sets and the icon, drawn into one sheet.
#pragma once

#include <QImage>

// The sheet laid out as PezziCanvas says: the saturated set, the pale set and the 16 x 16 icon.
QImage foglioCanvas();
