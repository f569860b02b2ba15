#pragma once

#include "platform/Export.h"

// How many times, in this process, a chart pane had a settings record applied
// (CBlockChain::ChangeChtGlobalProperty) or all its blocks deleted. A window that built its
// pane from a setting tells by it that the pane still stands on that build: nothing was
// applied to any pane and no pane was emptied since (a pane of another window counts too,
// which only ever makes the window build again).
KAVRA_EXPORT unsigned PaneBuildCount();
// Counted by the pane and its chain when they apply a record or delete all blocks.
KAVRA_EXPORT void CountPaneBuild();
