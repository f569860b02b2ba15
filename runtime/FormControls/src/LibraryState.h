#pragma once

#include "platform/WinTypes.h"

#include <QStringList>

namespace formcontrols {

// The market groups the tree control lists, in this order.
const QStringList& MarketNames();

// The number of the registered window message "WM_DATETIME_EDIT", registered on first use.
UINT DateTimeEditMessage();

} // namespace formcontrols
