#pragma once

#include "platform/WinMessages.h"

class QSinglePointEvent;

namespace formdialogs {

// The Windows virtual key of a Qt key, or 0 for keys without one.
UINT VirtualKeyOf(int qtKey);
// The mouse message of a button or wheel event (client coordinates in
// lParam, or screen coordinates for the wheel, as Windows has them); false for others.
bool MouseMessageOf(QSinglePointEvent* event, MSG& message);

} // namespace formdialogs
