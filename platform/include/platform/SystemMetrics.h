#pragma once

#include "platform/Export.h"

// System metrics, by their Windows numbers.
enum : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CYVTHUMB = 9,
    SM_CXHTHUMB = 10,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXSMICON = 49,
    SM_CYSMICON = 50,
};

// The metric's value. Sizes of window parts are those of the standard Windows scheme at
// 100 % (a scroll bar and its thumb 17 pixels, borders 1, edges 2), because the screens'
// layouts were made against them; callers scale by the display factor as they do for
// their own fixed sizes. The screen size is the primary screen's. 0 for an unknown number.
KAVRA_EXPORT int GetSystemMetrics(int index);
