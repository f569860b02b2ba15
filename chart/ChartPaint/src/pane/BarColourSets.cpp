// The colour set a price bar is drawn in, for the candles and for the OHLC and triangle bars.
#include "BarColourSets.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/PacketMemory.h"

#include <cfloat>

namespace {

constexpr int COMPARE_OPEN = 0;
constexpr int COMPARE_CLOSE = 1;
constexpr int SAME_BY_PREVIOUS_CLOSE = 1;
constexpr int SAME_OWN_COLOUR = 2;

// An index outside the series reads as DBL_MAX, the same marker a missing value has, so the walks
// below can look before the first bar without a check of their own.
double ValueAt(const CPacketMemory& series, ENPacketDataType column, int index)
{
    return index >= 0 && index < series.GetPacketSize() ? series.GetValue(column, index) : DBL_MAX;
}

// DBL_MAX takes part as an ordinary, very large number: a price against a missing earlier value
// gives -1, and two missing values give 0.
int Sign(double later, double earlier)
{
    return later > earlier ? 1 : later < earlier ? -1 : 0;
}

} // namespace

BarColours BarColours::Of(const CObjectElement& e)
{
    BarColours c;
    // Each array follows the order of BarColourSet (Up, Dn, UpDn, DnUp, Same), because SetIndex
    // turns a set straight into a position in it. Only the outline has a fifth entry, so Same must
    // not be used to index body or fill.
    c.outline = {e.GetUpOutSideColor(), e.GetDnOutSideColor(), e.GetUpDnOutSideColor(), e.GetDnUpOutSideColor(),
                 e.GetSameLineColor()};
    c.body = {e.GetUpInSideColor(), e.GetDnInSideColor(), e.GetUpDnInSideColor(), e.GetDnUpInSideColor()};
    c.fill = {e.IsUpInSideFill(), e.IsDnInSideFill(), e.IsUpDnInSideFill(), e.IsDnUpInSideFill()};
    return c;
}

// ---- candles

// A close (or open) equal to the reference: the last change before decides. The value
// before the first bar is the missing marker, above any price, so a history without a
// change counts as fallen.
int CandleSetChooser::TieAgainstEarlierBars(int index) const
{
    const bool byOpen = m_compareType == COMPARE_OPEN;
    // By open the walk begins with the bar's own open against the close before it. By close it
    // begins one bar back, since the bar's own close has already tied with the reference. With
    // closes 10, 12, 12 and index 2, j = 1 compares 12 with 10 and gives 1.
    for (int j = byOpen ? index : index - 1; j >= 0; --j) {
        const double later = ValueAt(m_series, byOpen ? PDT_OPEN : PDT_CLOSE, j);
        const double earlier = j > 0 ? ValueAt(m_series, PDT_CLOSE, j - 1) : DBL_MAX;
        if (const int sign = Sign(later, earlier))
            return sign;
    }
    // Reached when no step found a difference, for instance at index 0 by close, where the loop
    // does not run at all.
    return -1;
}

// The close of the bar against the nearest earlier close that differs; risen without one.
int CandleSetChooser::SameByEarlierCloses(int index) const
{
    const double close = ValueAt(m_series, PDT_CLOSE, index);
    for (int j = index - 1; j >= 0; --j) {
        const double earlier = ValueAt(m_series, PDT_CLOSE, j);
        if (earlier != DBL_MAX && earlier != close)
            return Sign(close, earlier);
    }
    return 1;
}

// Takes the bars Choose does not settle itself: open equal to close, no reference, a compare type
// other than 0 or 1, or a compared value that ties with the reference.
BarColourSet CandleSetChooser::ChooseOther(int index, double open, double close)
{
    const bool flat = open == close;
    int same = 0;
    if (!flat)
        m_body = close > open ? 1 : -1;
    else if (m_sameType == SAME_OWN_COLOUR)
        m_body = 0;
    else if (m_sameType == SAME_BY_PREVIOUS_CLOSE)
        same = SameByEarlierCloses(index);

    // A flat bar leaves this at 0, so none of the tests below that join it with the body can
    // match, and only the same-price type decides the set.
    int previous = 0;
    if (!flat) {
        if (!HasReference() || (m_compareType != COMPARE_OPEN && m_compareType != COMPARE_CLOSE))
            previous = 1;
        else if (const int sign = Sign(m_compareType == COMPARE_CLOSE ? close : open, m_reference))
            previous = sign;
        else
            previous = TieAgainstEarlierBars(index);
    }

    // The direction against the bar before picks the pair and the body picks within it: risen with
    // a falling body is UpDn, fallen with a rising body is DnUp. A flat bar enters Up or Dn
    // through its value in same.
    if (same == 1 || (previous == 1 && m_body == 1))
        return BarColourSet::Up;
    if (!flat && previous == 1 && m_body == -1)
        return BarColourSet::UpDn;
    if (same == -1 || (previous == -1 && m_body == -1))
        return BarColourSet::Dn;
    if (!flat && previous == -1 && m_body == 1)
        return BarColourSet::DnUp;
    if (flat && m_body == 0 && m_sameType == SAME_OWN_COLOUR)
        return BarColourSet::Same;
    // Left for a flat bar whose same-price type is neither 1 nor 2; the caller then keeps the set
    // of the bar before.
    return BarColourSet::None;
}

// ---- OHLC and triangle bars

OhlcSetChooser::OhlcSetChooser(int compareType, int sameType)
    : m_compareType(compareType), m_sameType(sameType), m_reference(DBL_MAX), m_previousClose(DBL_MAX)
{
}

// Call it once for each painted bar, in order, because each call leaves the reference for the
// next. With compare type 1 and previousClose 100, a bar opening at 103 and closing at 101 is
// rising (101 >= 100) but closes below its open, so it is UpDn, and 101 becomes the reference.
BarColourSet OhlcSetChooser::Choose(double open, double close, double previousOpen, double previousClose)
{
    if (!m_started) {
        m_started = true;
        if (m_compareType == COMPARE_CLOSE)
            m_reference = previousClose;
        else if (m_compareType == COMPARE_OPEN)
            m_reference = previousOpen;
    }
    const double compared = m_compareType == COMPARE_CLOSE ? close : open;
    // A value equal to the reference counts as rising here, whereas a candle settles such a tie by
    // walking back over earlier bars.
    const bool rising = m_reference != DBL_MAX && (m_compareType == COMPARE_CLOSE || m_compareType == COMPARE_OPEN)
                        && compared >= m_reference;
    int flat = 0;
    // An equal or missing earlier close gives 1. The first bar painted has no stored close yet, so
    // when flat it comes out as Up.
    if (m_sameType == SAME_BY_PREVIOUS_CLOSE && open == close)
        flat = m_previousClose != DBL_MAX && m_previousClose > close ? -1 : 1;

    BarColourSet set = BarColourSet::None;
    if ((close > open && rising) || flat == 1)
        set = BarColourSet::Up;
    else if (open > close && rising)
        set = BarColourSet::UpDn;
    else if ((open > close && !rising) || flat == -1)
        set = BarColourSet::Dn;
    else if (close > open && !rising)
        set = BarColourSet::DnUp;
    else if (open == close && flat == 0 && m_sameType == SAME_OWN_COLOUR)
        set = BarColourSet::Same;

    if (m_compareType == COMPARE_CLOSE)
        m_reference = close;
    else if (m_compareType == COMPARE_OPEN)
        m_reference = open;
    // Kept apart from the reference, which holds the open when the compare type is 0, while flat
    // bars are judged by closes.
    m_previousClose = close;
    return set;
}
