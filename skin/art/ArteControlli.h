// The pictures of the option button, the check box, the help button and the title-bar buttons.
#pragma once

#include <QImage>

// The option button's eight 13 x 13 pictures side by side (104 x 13): normal, hover, pressed, disabled, first
// unchosen and then chosen.
QImage immaginiOpzione();
// The check box's strip, 16 x 192: twelve cells one under the other, the four looks of unchecked, checked and
// grayed.
QImage strisciaCasella();
// The help button's strip, 63 x 21: normal, hover, pressed.
QImage strisciaAiuto();
// The title-bar buttons' four strips one under the other (84 x 84): close, maximize, minimize, restore, each
// normal, hover, pressed, disabled.
QImage striscePulsantiTitolo();
