// The splitter's sizing rules along one axis.
#include "FormContainers/SplitterLayout.h"

#include <algorithm>

namespace splitterlayout {

namespace {

// Walks from one client edge: each band is placed at the walking position and the
// position moves past it and the bar that follows.
class Walker {
public:
    Walker(int low, int high, int bar, bool fromHigh)
        : m_low(low), m_high(high), m_bar(bar), m_fromHigh(fromHigh), m_x(fromHigh ? high : low)
    {
    }
    // Pixels from the walking position to the opposite client edge.
    int Remaining() const { return m_fromHigh ? m_x - m_low : m_high - m_x; }
    // Both directions leave start below end for a positive size. With a client of 0 to 100 and a
    // bar of 4, a band of 30 takes 0 to 30 and the walk goes on at 34; from the high edge it takes
    // 70 to 100 and goes on at 66.
    void Place(Band& band, int size)
    {
        if (m_fromHigh) {
            band.start = m_x - size;
            band.end = m_x;
            m_x -= size + m_bar;
        } else {
            band.start = m_x;
            band.end = m_x + size;
            m_x += size + m_bar;
        }
    }

private:
    int m_low;
    int m_high;
    int m_bar;
    bool m_fromHigh;
    int m_x;
};

double ShareOf(int size, int total)
{
    return total > 0 ? double(size) / total : 0.0;
}

// Reads staticSize and leaves it alone, so a band squeezed by a small client regains its size when
// the client grows. Only dynamicSize is refreshed, which lets PlaceDynamic start from the current
// proportions.
int PlaceStatic(QList<Band>& bands, int low, int high, int bar, int minimum, bool fromHigh)
{
    const int n = int(bands.size());
    const int total = std::max(minimum * n, high - low - (n - 1) * bar);
    Walker walk(low, high, bar, fromHigh);
    for (int c = 0; c < n; ++c) {
        Band& band = bands[c];
        int size = band.staticSize;
        // Every later band must still get its minimum and its bar.
        const int room = std::max(0, walk.Remaining() - (minimum + bar) * (n - 1 - c));
        // The last band takes all that is left. With 0 to 100, a bar of 4, a minimum of 10 and two
        // bands, a first band asking for 95 is cut to 86 and the last gets 10.
        if (room < size || c == n - 1)
            size = room;
        // The minimum outranks the client: when it is too small, bands run past the opposite edge.
        size = std::max(size, minimum);
        walk.Place(band, size);
        band.dynamicSize = ShareOf(size, total);
    }
    return total;
}

// Unlike PlaceStatic, no band is cut to make room for later ones, so the last may end beyond the
// client.
int PlaceStaticFull(QList<Band>& bands, int low, int high, int bar, int minimum, bool fromHigh)
{
    const int n = int(bands.size());
    int leading = 0;
    for (int c = 0; c < n - 1; ++c)
        leading += bands[c].staticSize;
    const int total = leading + std::max(minimum, high - low - (n - 1) * bar - leading);
    Walker walk(low, high, bar, fromHigh);
    for (int c = 0; c < n; ++c) {
        Band& band = bands[c];
        const int size = std::max(c == n - 1 ? walk.Remaining() : band.staticSize, minimum);
        walk.Place(band, size);
        band.dynamicSize = ShareOf(size, total);
    }
    return total;
}

// The reverse of PlaceStatic: sizes come from dynamicSize, which stays unchanged so that rounding
// does not build up over repeated resizes, and staticSize receives the result.
int PlaceDynamic(QList<Band>& bands, int low, int high, int bar, int minimum, bool fromHigh)
{
    const int n = int(bands.size());
    const int total = std::max(minimum * n, high - low - (n - 1) * bar);
    auto shareSize = [total](const Band& band) { return int(total * band.dynamicSize + 0.5); };

    // Bands above their minimum pay for those below it, in proportion to their excess.
    int excess = 0;
    int deficit = 0;
    // This pass only measures, so it can run from the low edge whatever the direction.
    int x = low;
    for (int c = 0; c < n; ++c) {
        const int size = c < n - 1 ? shareSize(bands[c]) : high - x;
        if (size > minimum)
            excess += size - minimum;
        else
            deficit += minimum - size;
        x += size + bar;
    }

    Walker walk(low, high, bar, fromHigh);
    for (int c = 0; c < n; ++c) {
        Band& band = bands[c];
        int size;
        if (c < n - 1) {
            size = shareSize(band);
            // With a total of 100, a minimum of 20 and sizes 10, 50 and 40, the excess is 50 and
            // the deficit 10: the second band pays 6 and becomes 44.
            if (size > minimum && excess > 0)
                size -= int(float(size - minimum) / float(excess) * float(deficit) + 0.5f);
        } else {
            // The last band's payment is implicit, and it absorbs the rounding of the others.
            size = walk.Remaining();
        }
        size = std::max(size, minimum);
        walk.Place(band, size);
        band.staticSize = size;
    }
    return total;
}

} // namespace

// Returns the extent shared by the bands, bars excluded; 0 without bands, and -1 for an unknown
// mode, with the bands untouched.
int PlaceBands(QList<Band>& bands, int resizeMode, int low, int high, int bar, int minimum, bool fromHigh)
{
    if (bands.isEmpty())
        return 0;
    switch (resizeMode) {
    case SPLITTERCTRL_RESIZE_STATIC:
        return PlaceStatic(bands, low, high, bar, minimum, fromHigh);
    case SPLITTERCTRL_RESIZE_STATICFULL:
        return PlaceStaticFull(bands, low, high, bar, minimum, fromHigh);
    case SPLITTERCTRL_RESIZE_DYNAMIC:
        return PlaceDynamic(bands, low, high, bar, minimum, fromHigh);
    default:
        return -1;
    }
}

Split MoveBar(int firstSize, int secondSize, int delta, int minimum)
{
    const int total = firstSize + secondSize;
    Split split;
    split.first = std::max(firstSize + delta, minimum);
    split.second = total - split.first;
    // The sum is kept, and this later check wins: if the total cannot hold two minimums, the first
    // side falls short.
    if (split.second < minimum) {
        split.second = minimum;
        split.first = total - minimum;
    }
    return split;
}

Split HalveBar(int firstSize, int secondSize, int minimum)
{
    const int total = firstSize + secondSize;
    // An odd pixel goes to the second side: 101 splits into 50 and 51.
    Split split{total / 2, total - total / 2};
    // Here the first side wins when space is short: 30 with a minimum of 20 gives 20 and 10.
    if (split.first < minimum) {
        split.first = minimum;
        split.second = total - minimum;
    } else if (split.second < minimum) {
        split.second = minimum;
        split.first = total - minimum;
    }
    return split;
}

} // namespace splitterlayout
