// The progress bar of the scans and the statistics run: the BrivoProgressBar control, loaded with the values these
// windows keep for it.
#pragma once

#include "platform/core/PropertyBag.h"
#include "platform/finestre/HostedControl.h"

#include <QRect>

class QWidget;

namespace BarraAvanzamento {

// The bar named "prgbar" inside finestra at the rectangle (left, top, width, height in twips), shown. Where the
// control library is missing or broken the answer is an empty handle, whose calls do nothing, and a message says
// once per run that the runs go on without the bar.
HostedControl crea(QWidget* finestra, const QRect& twips);

// The stored values the windows' bars load: red bar, navy text in MS Sans Serif 8.25, no border.
PropertyBag sacco();

} // namespace BarraAvanzamento
