#pragma once

#include "platform/Export.h"

#include <QString>

// The plain rules of the marks' tool dialogs, apart from any window.
namespace mark_rules {

// A point's date-time as the value dialog's intraday text shows it: a plain date (eight
// digits) with the fixed time 09:00:01, a full date-time as every tool dialog shows it;
// empty for no value, 0 or less, and a value of fewer than eight digits.
KAVRA_EXPORT QString InfoXDateTimeText(double value);

} // namespace mark_rules
