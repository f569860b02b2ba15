#pragma once

#include "LadderCreateParams.h"
#include "platform/Export.h"

namespace LadderDeriv {

class CLadderDerivBase;

// The board of a control type (3, 4, 6 to 10); null for another type. Types 3 and 4 come
// with the flag that replays the order-management controls after each series list.
KAVRA_EXPORT CLadderDerivBase* CreateDerivLadder(int controlType, const LadderCreateParams& params);

} // namespace LadderDeriv
