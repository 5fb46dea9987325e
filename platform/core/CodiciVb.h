// The codes the controls' events carry: mouse buttons, Shift/Ctrl/Alt and the key codes of KeyDown and KeyUp. They
// are the contract's, so that the program's controls and the control libraries raise the same codes for the same
// input.
#pragma once

#include "platform/contratto/CodiciTasto.h"
