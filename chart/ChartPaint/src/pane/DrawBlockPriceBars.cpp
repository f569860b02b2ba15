/*
 * Answers questions about the bars of a price pane: which column holds a bar's upper or lower end,
 * what value a position on a bar has, where a given value snaps to, which bar it crosses and at
 * which pixel row a bar's edge lies. PriceBarColumn chooses the column from price kind, frame type
 * and line mode; the value, snap, search and edge methods build on it through GetHighPacketType
 * and GetLowPacketType. DBL_MAX stands for a missing value throughout, and -1 for a missing
 * column, bar or row.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The chart frame types that draw the special two-sided bar and close-only kinds apart.
constexpr int FRAME_TYPE_SPECIAL = 3;
constexpr int FRAME_TYPE_GRAPH = 6;
// The compare scale, whose bars span from one close of an element to the next.
constexpr int COMPARE_YSCALE = 4;

bool IsAnyOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool HasBarValue(double v)
{
    return v != DBL_MAX;
}

// The price kinds drawn from the high and low columns, and those drawn from the close alone,
// when the frame type decides their columns.
bool IsHighLowKind(int kind)
{
    return IsAnyOf(kind, {6, 26, 34});
}

bool IsCloseOnlyKind(int kind)
{
    return IsAnyOf(kind, {22, 23, 29, 31, 32, 33});
}

// The column a two-price line draws: choice 0 lets the caller's side pick it.
int TwoPriceColumn(int choice, int side)
{
    // Choice 1 forces the high and choice 2 the low. With choice 0, side 0 gives the high and side
    // 1 the low. A choice outside 0 to 2 gives the close and ignores the side.
    switch (choice) {
    case 0: return side == 0 ? PDT_HIGH : side == 1 ? PDT_LOW : PDT_CLOSE;
    case 1: return PDT_HIGH;
    case 2: return PDT_LOW;
    default: return PDT_CLOSE;
    }
}

double ColumnValue(const CPacketMemory* series, int column, int index)
{
    // A null series, the column -1 from PriceBarColumn and an index past either end yield DBL_MAX,
    // so callers can pass an unchecked column or the index after the last bar.
    return series && column >= 0 && index >= 0 && index < series->GetPacketSize()
               ? series->GetValue(ENPacketDataType(column), index)
               : DBL_MAX;
}

// The ends of a price bar: the high and low columns when they are the bar's columns, else
// the larger and the smaller of open and close; no end when a value is missing.
struct BarEnds {
    double upper = DBL_MAX;
    double lower = DBL_MAX;
    bool valid() const { return HasBarValue(upper) && HasBarValue(lower); }
};

BarEnds BarEndsAt(const CPacketMemory* series, int index, int upperColumn, int lowerColumn)
{
    const double open = ColumnValue(series, PDT_OPEN, index);
    const double close = ColumnValue(series, PDT_CLOSE, index);
    // The body needs both prices: with one missing, std::min would return the other and pass it
    // off as the lower end.
    const bool body = HasBarValue(open) && HasBarValue(close);
    BarEnds ends;
    // A column other than the high, -1 and the close included, selects the end of the body. With
    // open 100, close 104, high 110 and low 97, the columns -1 and PDT_LOW give the ends 104 and
    // 97.
    ends.upper = upperColumn == PDT_HIGH ? ColumnValue(series, PDT_HIGH, index) : body ? std::max(open, close) : DBL_MAX;
    ends.lower = lowerColumn == PDT_LOW ? ColumnValue(series, PDT_LOW, index) : body ? std::min(open, close) : DBL_MAX;
    return ends;
}

double ClampIntoBar(double value, const BarEnds& ends)
{
    if (!ends.valid())
        return DBL_MAX;
    // In a bar from 90 to 100, 105 becomes 100, 85 becomes 90 and 95 stays.
    return value >= ends.upper ? ends.upper : std::max(ends.lower, value);
}

bool SpanHolds(double value, double a, double b)
{
    // The ends may come in either order and both belong to the span. A missing end must fail the
    // test, since DBL_MAX would stretch the span over all larger values.
    return HasBarValue(a) && HasBarValue(b) && value >= std::min(a, b) && value <= std::max(a, b);
}

const CObjectElement* FirstShownElement(const CObjectIndex& object)
{
    // Hidden elements are passed over; an object with no shown element gives null.
    for (int e = 0; e < object.GetObjElementCount(); ++e)
        if (object.GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN)
            return object.GetObjElement(e);
    return nullptr;
}

} // namespace

CObjectIndex* CDrawBlock::GetReferencePriceObject() const
{
    // The block's own kind-0 object, else the price block's; never another kind of object.
    if (CObjectIndex* own = m_arrObject.value(GetPriceObjIndex()))
        return own;
    const CDrawBlock* price = m_pBasicBlock ? m_pBasicBlock->GetPriceChtBlock(0) : nullptr;
    // value() answers an index outside the list with null, so a price block that has no price
    // object ends in null as well.
    return price ? price->m_arrObject.value(price->GetPriceObjIndex()) : nullptr;
}

bool CDrawBlock::IsPercentPriceScale() const
{
    // The index test comes first: a block without a price object of its own is not on the percent
    // scale, even when GetReferencePriceObject finds one in the price block.
    return GetPriceObjIndex() >= 0 && IsRateScaleObject(GetPriceObject()) == 1;
}

double CDrawBlock::ToPercentOfBase(double value) const
{
    const double base = m_dCompareBaseValue;
    // A missing value comes back unchanged, so callers can still test the result for DBL_MAX.
    // Without a usable base the plain value is returned in place of a percentage.
    if (!HasBarValue(value) || !HasBarValue(base) || base == 0.0)
        return value;
    // Dividing by the magnitude keeps a rise positive below zero: from base -50 to -25 gives 25 /
    // 50 * 100 = 50. With base 200, the value 210 gives 5.
    return (value - base) / std::fabs(base) * 100.0;
}

int CDrawBlock::IsLineTypeStyle() const
{
    // For these styles GetYPosValue, GetSnapYValue and FindValueBarIndex read the one column of
    // GetHighPacketType instead of a bar with two ends.
    return m_bLineMode == 1 || IsAnyOf(m_nPriceKind, {1, 7, 8, 9, 20, 22, 23, 29}) ? 1 : 0;
}

int CDrawBlock::CheckLineStyle() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    // Period type 0 with a frequency below 2 counts as a line whatever the price kind, except in
    // the graph frame.
    if (pane.GetPacketPeriodType() == 0 && pane.GetPacketFreqValues(0) < 2 && pane.GetChartFrameType() != FRAME_TYPE_GRAPH)
        return 1;
    // The pane's own line switch comes with the pane's settings.
    return m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 0 ? 1 : 0;
}

int CDrawBlock::IsZeroBaseBlock() const
{
    // The emptiness test also guards first() below, which needs a non-empty list.
    if (m_bInvertScale || m_arrObject.isEmpty())
        return 0;
    const CObjectIndex* first = m_arrObject.first();
    if (first->GetObjYScaleType() == YSCALE_VOLUME && m_nFirstYScale == YSCALE_VOLUME)
        return 1;
    const CObjectElement* element = first->GetObjElement(0);
    // -1 matches none of the draw types below, so an object without a first element fails both
    // name tests.
    const int drawType = element ? element->GetElmIndicaType() : -1;
    const QString name = first->GetObjLogicName();
    if (name == QStringLiteral("거래대금") && IsAnyOf(drawType, {1, 4}))
        return 1;
    return name == QStringLiteral("뉴스_목록") && IsAnyOf(drawType, {7, 1, 4}) ? 1 : 0;
}

int CDrawBlock::GetHighPacketType(int a, int b) const
{
    return PriceBarColumn(true, a, b);
}

int CDrawBlock::GetLowPacketType(int a) const
{
    return PriceBarColumn(false, a, 0);
}

// The upper end of a candle or bar is the close when b is 1; the lower end is the low
// whenever the data carry one.
int CDrawBlock::PriceBarColumn(bool upper, int a, int b) const
{
    if (m_arrObject.isEmpty())
        return -1;
    const CObjectIndex* price = GetReferencePriceObject();
    const int frame = m_pBasicBlock->GetChartFrameType();
    const int kind = m_nPriceKind;
    const int highLow = upper ? PDT_HIGH : PDT_LOW;
    const int top = upper && b == 1 ? PDT_CLOSE : highLow;
    // Here the kind alone decides; data type, line mode and b have no say. Kind 26 gives the high
    // or the low, kind 22 the close at both ends and kind 0 no column.
    if (!price || frame == FRAME_TYPE_GRAPH || (frame == FRAME_TYPE_SPECIAL && (IsHighLowKind(kind) || IsCloseOnlyKind(kind))))
        return IsHighLowKind(kind) ? highLow : IsCloseOnlyKind(kind) ? PDT_CLOSE : -1;
    if (m_bLineMode != 1) {
        if (IsAnyOf(kind, {0, 3, 4, 5, 6})) {
            const int data = price->GetObjCandleDataType();
            // Data types 0 and 4 carry both ends, 1 just the upper and 2 just the lower. With type
            // 1 the lower column is -1, and BarEndsAt then ends the bar at the smaller of open and
            // close.
            return (upper ? IsAnyOf(data, {0, 1, 4}) : IsAnyOf(data, {0, 2, 4})) ? top : -1;
        }
        if (kind == 19)
            return highLow;
        if (kind == 2) {
            const int data = price->GetObjUBarDataType();
            // The numbers differ from those of the candles: 0, 1, 2 and 6 carry both ends, 3 just
            // the upper and 4 just the lower.
            return (upper ? IsAnyOf(data, {0, 1, 2, 3, 6}) : IsAnyOf(data, {0, 1, 2, 4, 6})) ? top : -1;
        }
        return IsAnyOf(kind, {1, 7, 8, 9, 20, 22, 23}) ? PDT_CLOSE : -1;
    }
    if (kind == 3 && !m_bFX1Tick)
        return PDT_CLOSE;
    // With buy/sell type 0 the argument a picks the side: GetHighPacketType(0, 0) gives the high
    // and GetLowPacketType(1) the low. Callers must keep to these numbers for the two lines to
    // stay apart.
    return TwoPriceColumn(m_pBasicBlock->GetFXBuySellType(), a);
}

double CDrawBlock::GetYPosValue(int dataIndex, int position) const
{
    if (m_arrObject.isEmpty())
        return DBL_MAX;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(0);
    // This checks the index against packet 0 alone. ColumnValue checks it again for the other
    // packets read below, whose lengths can differ.
    if (!series || dataIndex < 0 || dataIndex >= series->GetPacketSize())
        return DBL_MAX;
    const CObjectIndex* first = m_arrObject.first();
    const QString name = first->GetObjLogicName();
    double value = DBL_MAX;
    if (first->GetObjectKindType() == OBJECT_KIND_PRICE) {
        // A line has one value at a bar, so the position is ignored.
        if (IsLineTypeStyle()) {
            value = ColumnValue(series, GetHighPacketType(0, 0), dataIndex);
        } else {
            switch (position) {
            case 0: value = ColumnValue(series, PDT_CLOSE, dataIndex); break;
            case 1: {
                // The middle is that of the bar's chosen ends: 110 and 90 give 100. Positions 2
                // and 3 read the high and low directly, whatever the chosen columns are.
                const BarEnds ends = BarEndsAt(series, dataIndex, GetHighPacketType(0, 0), GetLowPacketType(1));
                value = ends.valid() ? (ends.upper + ends.lower) / 2 : DBL_MAX;
                break;
            }
            case 2: value = ColumnValue(series, PDT_HIGH, dataIndex); break;
            case 3: value = ColumnValue(series, PDT_LOW, dataIndex); break;
            case 4: value = ColumnValue(series, PDT_OPEN, dataIndex); break;
            default: break;
            }
        }
    } else if (first->GetObjectKindType() == OBJECT_KIND_VOLUME) {
        value = ColumnValue(series, PDT_VOLUME, dataIndex);
    } else if (name == QStringLiteral("미결제약정")) {
        value = ColumnValue(pane.GetPacket(2), PDT_CLOSE, dataIndex);
    } else if (name == QStringLiteral("거래대금")) {
        value = ColumnValue(pane.GetPacket(1), PDT_CLOSE, dataIndex);
    } else if (first->GetObjectKindType() == OBJECT_KIND_INDICATOR) {
        // An indicator with several lines answers with its first shown one.
        const CObjectElement* element = FirstShownElement(*first);
        value = element ? ColumnValue(element->GetElementPacket(), PDT_CLOSE, dataIndex) : DBL_MAX;
    }
    return IsPercentPriceScale() ? ToPercentOfBase(value) : value;
}

double CDrawBlock::GetSnapYValue(int mode, int dataIndex, double value) const
{
    const CPacketMemory* series = m_pBasicBlock->GetPacket(0);
    switch (mode) {
    case 1:
        return ColumnValue(series, PDT_VOLUME, dataIndex);
    case 0: {
        const int upper = GetHighPacketType(0, 0);
        // A line snaps to its own value at the bar, however far the given value is from it.
        if (IsLineTypeStyle())
            return ColumnValue(series, upper, dataIndex);
        const int lower = GetLowPacketType(1);
        // BarEndsAt would replace both missing columns by open and close, so the case without any
        // column has to leave before it.
        if (upper == -1 && lower == -1)
            return DBL_MAX;
        return ClampIntoBar(value, BarEndsAt(series, dataIndex, upper, lower));
    }
    case 4: {
        // No element with a value at the bar leaves nothing to clamp into.
        BarEnds ends;
        const CObjectIndex* first = m_arrObject.value(0);
        for (int e = 0; first && e < first->GetObjElementCount(); ++e) {
            if (first->GetObjElement(e)->GetLineStyle() == LINE_STYLE_HIDDEN)
                continue;
            const double close = ColumnValue(first->GetObjElement(e)->GetElementPacket(), PDT_CLOSE, dataIndex);
            if (!HasBarValue(close))
                continue;
            ends.upper = HasBarValue(ends.upper) ? std::max(ends.upper, close) : close;
            ends.lower = HasBarValue(ends.lower) ? std::min(ends.lower, close) : close;
        }
        // The value is held within the span of the shown closes, not moved to the nearest one:
        // with closes 10, 12 and 15, 13 stays 13 and 20 becomes 15.
        return ClampIntoBar(value, ends);
    }
    default:
        return DBL_MAX;
    }
}

int CDrawBlock::FindValueBarIndex(int start, double value, int forward) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(0);
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    // The start may lie before the first visible bar; a backward search then ends at once with -1.
    if (pane.GetPacketViewSize() <= 0 || first < 0 || last < first || !series || series->GetPacketSize() == 0 || start < 0
        || start > last)
        return -1;
    const int step = forward ? 1 : -1;
    // A forward search begins after start, so repeating it from a hit moves on. A backward search
    // tests start itself, so to move on the caller must pass the bar before the hit.
    const int from = forward ? start + 1 : start;
    const auto walked = [&](int i) { return forward ? i <= last : i >= first; };

    if (m_nFirstYScale == YSCALE_PRICE || m_nFirstYScale == YSCALE_VOLUME) {
        const bool percent = m_nFirstYScale == YSCALE_PRICE && IsPercentPriceScale();
        // On the percent scale the prices are converted before they are compared, so the caller's
        // value must be a percentage there too.
        const auto convert = [&](double v) { return percent ? ToPercentOfBase(v) : v; };
        const bool line = m_nFirstYScale == YSCALE_VOLUME || IsLineTypeStyle();
        const int upper = m_nFirstYScale == YSCALE_VOLUME ? int(PDT_VOLUME) : GetHighPacketType(0, 0);
        const int lower = GetLowPacketType(1);
        if (line) {
            // A line's span runs from the value of the bar walked before to this bar's.
            double previous = convert(ColumnValue(series, upper, start));
            // With 10, 14 and 13 at bars 5, 6 and 7 and the value 12, a forward search from 5
            // returns 6 (span 10 to 14). A backward search from 7 tests 13 alone, then 13 to 14,
            // then 14 to 10, and returns 5.
            for (int i = from; walked(i); i += step) {
                const double current = convert(ColumnValue(series, upper, i));
                // While no earlier value is known, the bar's own value serves as both ends, so it
                // takes an exact match to hit.
                if (SpanHolds(value, HasBarValue(previous) ? previous : current, current))
                    return i;
                // A bar without a value keeps the last known one, so the line spans the gap: 10,
                // missing, 14 finds 12 at the third bar.
                if (HasBarValue(current))
                    previous = current;
            }
            return -1;
        }
        if (upper == -1 && lower == -1)
            return -1;
        for (int i = from; walked(i); i += step) {
            const BarEnds ends = BarEndsAt(series, i, upper, lower);
            if (ends.valid() && SpanHolds(value, convert(ends.upper), convert(ends.lower)))
                return i;
        }
        return -1;
    }
    if (m_nFirstYScale == COMPARE_YSCALE && !m_arrObject.isEmpty()) {
        const CObjectIndex* object = m_arrObject.first();
        // Bars form the outer loop, so the first bar met on the walk wins, whichever element
        // crosses the value there.
        for (int i = from; walked(i); i += step)
            for (int e = 0; e < object->GetObjElementCount(); ++e) {
                const CObjectElement* element = object->GetObjElement(e);
                if (element->GetLineStyle() == LINE_STYLE_HIDDEN)
                    continue;
                const CPacketMemory* values = element->GetElementPacket();
                // A hit returns the earlier bar of the span. The packet's last bar has no
                // successor: ColumnValue gives DBL_MAX for i + 1 and SpanHolds refuses it.
                if (SpanHolds(value, ColumnValue(values, PDT_CLOSE, i), ColumnValue(values, PDT_CLOSE, i + 1)))
                    return i;
            }
    }
    return -1;
}

int CDrawBlock::CalcBarEdgeYPos(int dataIndex, const CObjectIndex* object, int upper) const
{
    if (!object || object->GetObjectKindType() != OBJECT_KIND_PRICE)
        return -1;
    // A price drawn with no pen has no bar to place.
    const CObjectElement* first = object->GetObjElementCount() > 0 ? object->GetObjElement(0) : nullptr;
    if (first && first->GetLineStyle() == LINE_STYLE_HIDDEN)
        return -1;
    const CPacketMemory* series = m_pBasicBlock->GetPacket(0);
    const int kind = m_nPriceKind;
    double value = DBL_MAX;
    if (IsLineTypeStyle()) {
        // A line's two edges can differ just with buy/sell type 0, where a bar can carry two
        // prices. With another type both edges fall on the same column.
        const bool lowerSide = !upper && m_pBasicBlock->GetFXBuySellType() == 0;
        value = ColumnValue(series, lowerSide ? GetLowPacketType(1) : GetHighPacketType(0, 0), dataIndex);
    } else if (IsAnyOf(kind, {0, 3, 4, 5, 6, 19, 26})) {
        const BarEnds ends = BarEndsAt(series, dataIndex, GetHighPacketType(0, 0), GetLowPacketType(1));
        value = upper ? ends.upper : ends.lower;
    } else if (kind == 2) {
        // Kind 2 reads high and low directly, whatever ends its bar data type leaves out.
        value = ColumnValue(series, upper ? PDT_HIGH : PDT_LOW, dataIndex);
    }
    if (!IsPercentPriceScale())
        return CalcYPos(value, object);
    // ToPercentOfBase hands a missing value back unchanged, so without this test DBL_MAX would
    // reach the pixel calculation.
    if (!HasBarValue(value))
        return -1;
    // The percent scale's range is the one the left axis shows.
    return CalcYPosInRange(ToPercentOfBase(value), m_dLeftYMax, m_dLeftYMin, 0);
}
