/*
 * Computes where arrows, channels and thumb lie, using offsets along the bar's axis so that one
 * calculation serves both directions. It keeps no state; RecalcLayout calls it with the current
 * values.
 */
#include "LadderGrid/XeScrollBarBase.h"

#include <cmath>
#include <cstdlib>

namespace {

// A rectangle of the bar between two offsets along its axis.
CRect AlongAxis(const CRect& client, bool horizontal, int from, int to)
{
    if (horizontal)
        return CRect(client.left + from, client.top, client.left + to, client.bottom);
    return CRect(client.left, client.top + from, client.right, client.top + to);
}

} // namespace

XeScrollLayout ComputeXeScrollLayout(const CRect& client, bool horizontal, bool enabled, int minimum, int maximum,
                                     int page, int position, int minThumb)
{
    XeScrollLayout layout;
    const int length = horizontal ? client.Width() : client.Height();
    const int thickness = horizontal ? client.Height() : client.Width();
    if (length <= 0 || thickness <= 0)
        return layout;

    // A bar too short for two square arrows splits its length between them: at length 25 and
    // thickness 17 each gets 12.
    const int arrow = length < 2 * thickness ? length / 2 : thickness;
    layout.arrow1 = AlongAxis(client, horizontal, 0, arrow);
    layout.arrow2 = AlongAxis(client, horizontal, length - arrow, length);

    const int channel = length - 2 * arrow;
    const int range = std::abs(maximum - minimum);
    const bool pageLeavesRoom = page <= range;
    // The channel has to be longer than minThumb, or the enlarged thumb would not fit.
    if (enabled && range > 0 && pageLeavesRoom && channel > minThumb) {
        int thumb = int(std::lround(double(channel) * page / double(range + 1)));
        if (thumb < minThumb)
            thumb = minThumb;
        // For a channel of 200, range 0 to 99 and page 20, the thumb is 40 long and the ratio (200
        // - 40) / 80 = 2. The last position, 80, gives offset 160, so the thumb ends exactly at
        // the second arrow.
        const int positions = range - page + 1;
        layout.ratio = positions > 0 ? double(channel - thumb) / positions : 0.0;
        const int offset = int(std::lround((position - minimum) * layout.ratio));
        const int thumbStart = arrow + offset;
        layout.thumb = AlongAxis(client, horizontal, thumbStart, thumbStart + thumb);
        layout.channel1 = AlongAxis(client, horizontal, arrow, thumbStart);
        layout.channel2 = AlongAxis(client, horizontal, thumbStart + thumb, length - arrow);
    } else {
        // Without a thumb, the first channel fills the whole space between the arrows.
        layout.channel1 = AlongAxis(client, horizontal, arrow, length - arrow);
    }
    return layout;
}
