// The wheel names as the windows that show a draw lay them out, with the frame drawn around them.
#pragma once

#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace NomiRuote {

// The name of wheel `ruota` (1..11, Bari to Nazionale).
QString nome(int ruota);

// The wheel names, bold, `larghezza` x 255 twips each ("Nazionale" always 1095 wide), one every 360 twips from
// `top`; the first `quante` wheels (all eleven, or Bari to Venezia), returned in wheel order.
QList<QLabel*> etichette(QWidget* finestra, int left, int top, int larghezza = 1095, int quante = 11);

// The rectangle Shape6 drawn around the wheel names, behind them.
QFrame* cornice(QWidget* finestra, int left, int top, int width, int height);

} // namespace NomiRuote
