#pragma once

// The tiling of a chart control's frames: where frame i of a set goes in the frames area,
// given only the number of frames in use and the layout code. Every edge lies at a
// fraction k/n of the area, L + k * (R - L) / n truncated, so neighbours share their edges
// exactly (no gap, no border).

#include "platform/Export.h"
#include "platform/WinGeometry.h"

namespace chart_host {

// The number of frames a layout code stands for: 1 for a negative code, 2 for 0 and 1,
// then 3 for 10-19 and so on up to 12 for 100-109; 0 for a code outside them.
KAVRA_EXPORT int FrameCountOfLayoutCode(int layoutCode);

// The tile of frame index of count frames laid out by the code, in area. One frame, a code
// that is not one of that count's (eight frames take the 2 x 4 grid for any code but 60)
// and an index outside the set give the whole area. The graph control has no tiles for
// codes 34 and 35.
KAVRA_EXPORT CRect FrameTile(int count, int layoutCode, const CRect& area, int index, bool graph);

} // namespace chart_host
