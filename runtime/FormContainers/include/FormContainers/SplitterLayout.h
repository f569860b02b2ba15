#pragma once

#include "platform/Export.h"

#include <QList>

// The sizing rules of the splitter window along one axis, free of any window so that they
// can be checked on their own: the columns (or rows) of a grid and the pixels between two
// client edges.
namespace splitterlayout {

// How a grid follows its client size (stored and compared as numbers).
enum SPLITTERCTRL_RESIZE : int {
    SPLITTERCTRL_RESIZE_STATIC = 0,     // pixel sizes, cut to fit
    SPLITTERCTRL_RESIZE_STATICFULL = 1, // pixel sizes, never cut; the last band takes the rest
    SPLITTERCTRL_RESIZE_DYNAMIC = 2,    // shares of the total size
};

// One column (or row): its sizes as input, its placed edges (left and right, or top and
// bottom) as output. A static layout writes the share, a dynamic one the pixel size.
struct Band {
    int staticSize = 100;
    double dynamicSize = 1.0;
    int start = 0;
    int end = 0;
};

// Places the bands between the client edges `low` and `high` with `bar` pixels between
// neighbours, none below `minimum`, from the low edge or (fromHigh) from the high one.
// Answers the total the bands shared (the client length less the bars, or more when the
// minimums do not fit), or -1 for an unknown mode, which places nothing.
KAVRA_EXPORT int PlaceBands(QList<Band>& bands, int resizeMode, int low, int high, int bar, int minimum,
                            bool fromHigh);

// The sizes of two neighbours after their common bar moved by `delta` pixels towards the
// second: the first grows by delta but stays at least `minimum`; the second takes the
// rest of their sum and, when that falls below `minimum`, keeps the minimum at the first's
// cost.
struct Split {
    int first = 0;
    int second = 0;
};
KAVRA_EXPORT Split MoveBar(int firstSize, int secondSize, int delta, int minimum);
// The two neighbours sharing their sum equally (the second gets the odd pixel), each at
// least `minimum` when the sum allows, else the second keeps its minimum.
KAVRA_EXPORT Split HalveBar(int firstSize, int secondSize, int minimum);

} // namespace splitterlayout
