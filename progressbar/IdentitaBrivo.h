// The progress bar's class identifier: the name by which the program asks the control host for the bar and by which
// the library knows the request. Header only, so that the program can use it without linking the library.
#pragma once

#include <QString>

namespace Brivo {

inline const QString ClsidBrivoProgressBar = QStringLiteral("{FF53BD4C-54E8-11D3-9F15-D2C6EBD3C56D}");

} // namespace Brivo
