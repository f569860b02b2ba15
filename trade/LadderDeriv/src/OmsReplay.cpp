// The replay of the order-management data controls after a series list: the new rows
// get the open orders and positions the controls hold.
#include "LadderDerivBase.h"

namespace LadderDeriv {

void CLadderDerivBase::ReplayOmsControls() {}

} // namespace LadderDeriv
