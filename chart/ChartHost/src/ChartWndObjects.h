#pragma once

#include "ChartPaint/BasicBlock.h"

#include <QString>

namespace wnd_objects {

// The object of that name on the pane, found with both its block and its position.
inline bool FindNamedObject(const CBasicBlock& pane, const QString& name, int& block, int& object)
{
    block = object = -1;
    return pane.FindFmChartObj(name, block, object) != -1 && block >= 0 && object >= 0;
}

} // namespace wnd_objects
