// Lines and marks the chart window hands the pane from outside the price series: the day's
// reference values and base lines, the free horizontal and vertical lines, the search
// marks (one bar or a region) and the trade marks, each date placed on its bar.
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "PaneLog.h"

#include "ChartKernel/PacketMemory.h"

namespace {

constexpr int kPaletteSize = 12;
// The X-axis formats that show the pane's user labels, and the one that shows column 5.
bool IsUserLabelAxis(int format)
{
    return format == 100 || format == 110;
}
constexpr int kValueAxisFormat = 200;

// A date YYYYMMDD is looked up as its midnight.
double FullDateTime(double v)
{
    // Multiplying by 1000000 appends six zeros for the time. DBL_MAX lies above the limit and so
    // passes through unchanged, still recognisable as "no date".
    return v < 100000000.0 ? v * 1000000.0 : v;
}

// A colour argument: 0-11 a palette entry, 12 or more a COLORREF.
COLORREF ArgumentColour(long colour)
{
    // A negative colour would also count as a palette entry, so the callers test for it first.
    return colour < kPaletteSize ? BaseLinePaletteColor(int(colour)) : COLORREF(colour);
}

} // namespace

// Side 1 writes the separate sell values, which exist for types 0 to 6 only; for the other types
// the side makes no difference.
void CBasicBlock::SetBaseLineValue(ENBaseLineType type, double value, int side)
{
    const bool sell = side == 1;
    switch (type) {
    case 0: (sell ? m_PrevOpen_Sell : m_PrevOpen) = value; break;
    case 1: (sell ? m_PrevHigh_Sell : m_PrevHigh) = value; break;
    case 2: (sell ? m_PrevLow_Sell : m_PrevLow) = value; break;
    case 3: (sell ? m_PrevClose_Sell : m_PrevClose) = value; break;
    case 4: (sell ? m_TodayOpen_Sell : m_TodayOpen) = value; break;
    case 5: (sell ? m_TodayHigh_Sell : m_TodayHigh) = value; break;
    case 6: (sell ? m_TodayLow_Sell : m_TodayLow) = value; break;
    case 10: m_TodayHighest = value; break;
    case 11: m_TodayLowest = value; break;
    default:
        if (type >= 12 && type <= 19) {
            // The slots GetBaseLineValue reads for the pivot and Demark kinds.
            static constexpr int kPivotSlots[8] = {1, 5, 4, 2, 3, 6, 8, 7};
            SetPivotDemark(kPivotSlots[type - 12], value);
        } else if (type >= 20 && type < BASE_LINE_KIND_COUNT) {
            // These kinds keep their value in the line's own entry; GetBaseLineValue answers
            // DBL_MAX for them.
            m_BaseLineInfo.lines[type].dValue = value;
        }
        // 7, 8 and 9 are worked out from the series: nothing to store.
        break;
    }
}

void CBasicBlock::SetBaseSubLine(ENBaseLineType type, unsigned long colour, int style, int show, int last)
{
    if (type < 0 || type >= BASE_LINE_KIND_COUNT)
        return;
    // The common switch is only turned on here: hiding one line must not hide the others. The
    // label position below is also common to all lines, so the last call decides it.
    if (show == 1)
        m_BaseLineInfo.nShow = 1;
    m_BaseLineInfo.nLabelPos = last;
    tagBaseLineEntry& entry = m_BaseLineInfo.lines[type];
    entry.nKind = type;
    entry.nOn = show;
    entry.crColor = COLORREF(colour);
    entry.nWidth = style;
}

// The position is always taken over, but a negative colour, style or weight keeps the present
// setting. A line can thus be moved by passing -1 for all three.
void CBasicBlock::SetHorzBaseLine(double y, long colour, long style, long weight)
{
    m_HorzBaseYValue = y;
    if (colour >= 0)
        m_HorzBaseColor = ArgumentColour(colour);
    if (style >= 0)
        m_HorzBaseLineStyle = int(style);
    if (weight >= 0)
        m_HorzBaseLineWeight = int(weight);
}

void CBasicBlock::SetVertBaseLine(double x, long colour, long style, long weight, short extend)
{
    m_VertBaseXValue = x;
    if (colour >= 0)
        m_VertBaseColor = ArgumentColour(colour);
    if (style >= 0)
        m_VertBaseLineStyle = int(style);
    if (weight >= 0)
        m_VertBaseLineWeight = int(weight);
    if (extend >= 0)
        m_VertBaseLineExpand = extend;
}

// Brings a plain date to its full form before the search. The callers treat a negative result as
// "no bar".
int CBasicBlock::ReferenceDateIndex(double dateTime, int start) const
{
    return FindDateTimeIndex(FullDateTime(dateTime), start, 2, 0);
}

// With no bars the result is DBL_MAX, so no real trade date counts as being at or after the last
// bar.
double CBasicBlock::LastMainDateTime() const
{
    const CPacketMemory* main = GetPacket(0);
    return main && main->GetPacketSize() > 0 ? FullDateTime(main->GetLastValue(PDT_DATETIME)) : DBL_MAX;
}

void CBasicBlock::SetSI_DataPosition(int bar, unsigned long colour, int style, int weight)
{
    m_SI_PositionIndex = bar < 0 ? m_PacketTotSize - 1 : bar;
    m_SI_LineColor = COLORREF(colour);
    m_SI_LineStyle = style;
    m_SI_LineWeight = weight;
}

void CBasicBlock::SetSI_DataPosition(double dateTime, unsigned long colour, int style, int weight)
{
    // Called for the colour, style and weight; the bar 0 it sets is replaced by the next line, so
    // the order must stay. A date passed as an int would select the bar overload instead.
    SetSI_DataPosition(0, colour, style, weight);
    m_SI_PositionIndex = ReferenceDateIndex(dateTime, 0);
}

// The start is counted back from the newest bar: with 100 bars, back 20 gives bar 79. A negative
// end means the newest bar, here 99.
void CBasicBlock::SetSI_DataRegion(int back, int end, unsigned long colour, int style)
{
    m_SI_EndIndex = end < 0 ? m_PacketTotSize - 1 : end;
    m_SI_StartIndex = m_PacketTotSize - back - 1;
    m_SI_RegionColor = COLORREF(colour);
    m_SI_RegionStyle = style;
}

void CBasicBlock::SetSI_DataRegion(double start, double end, unsigned long colour, int style)
{
    // Clearing comes before the axis test, so an old region is dropped even when the call returns
    // early.
    m_SI_StartIndex = m_SI_EndIndex = -1;
    m_SI_StartDateTime = m_SI_EndDateTime = DBL_MAX;
    if (IsUserLabelAxis(m_XAxisDataFormat))
        return; // user labels: the region comes by its label texts
    if (m_XAxisDataFormat == kValueAxisFormat) {
        const CPacketMemory* main = GetPacket(0);
        const int count = main ? main->GetPacketSize() : 0;
        // The search stops at the first match of the end, while the start moves on to the latest
        // match up to there: values 5, 7, 7, 9 with start 7 and end 9 give bars 2 and 3. The start
        // is tested first, so both bounds can fall on one bar.
        for (int i = 0; i < count && m_SI_EndIndex == -1; ++i) {
            const double v = main->GetValue(PDT_VOLUME, i);
            if (v == start)
                m_SI_StartIndex = i;
            if (v == end)
                m_SI_EndIndex = i;
        }
    } else {
        // The arguments themselves are overwritten, so a bound kept below for want of a bar is a
        // full date-time.
        start = FullDateTime(start);
        end = FullDateTime(end);
        m_SI_StartIndex = ReferenceDateIndex(start, 0);
        m_SI_EndIndex = ReferenceDateIndex(end, 0);
    }
    // A bound without a bar is kept as its value.
    if (m_SI_StartIndex == -1)
        m_SI_StartDateTime = start;
    if (m_SI_EndIndex == -1)
        m_SI_EndDateTime = end;
    m_SI_RegionColor = COLORREF(colour);
    m_SI_RegionStyle = style;
}

void CBasicBlock::SetSI_DataRegionString(const QString& start, const QString& end, unsigned long colour, int style)
{
    m_SI_StartIndex = m_SI_EndIndex = -1;
    m_SI_StartText.clear();
    m_SI_EndText.clear();
    if (!IsUserLabelAxis(m_XAxisDataFormat))
        return;
    // Each bound takes its first matching label, and the search ends once both are found. A bound
    // without a label is kept as text below.
    for (int i = 0; i < m_UserXDTStrings.size() && (m_SI_StartIndex == -1 || m_SI_EndIndex == -1); ++i) {
        const QString& label = m_UserXDTStrings.at(i);
        if (m_SI_StartIndex == -1 && label == start)
            m_SI_StartIndex = i;
        if (m_SI_EndIndex == -1 && label == end)
            m_SI_EndIndex = i;
    }
    if (m_SI_StartIndex == -1)
        m_SI_StartText = start;
    if (m_SI_EndIndex == -1)
        m_SI_EndText = end;
    m_SI_RegionColor = COLORREF(colour);
    m_SI_RegionStyle = style;
}

// Stores both lists and gives each trade the index of its bar, then has the whole chain drawn.
// Each search starts from the bar of the trade before, so the lists should be in date order.
void CBasicBlock::SetTradeArray(const QList<CTradeItem>& list0, const QList<CTradeItem>& list1)
{
    m_TradeLists[0] = list0;
    m_TradeLists[1] = list1;
    if (m_PacketPeriodType == 0 && GetPacketFreqValues(0) == 1)
        return; // a one-tick chart places no trades
    const double last = LastMainDateTime();
    for (QList<CTradeItem>& trades : m_TradeLists) {
        int from = 0;
        for (CTradeItem& item : trades) {
            int bar = ReferenceDateIndex(item.dDateTime, from);
            // A trade after the last bar belongs to it.
            if (bar < 0 && item.dDateTime != DBL_MAX && FullDateTime(item.dDateTime) >= last)
                bar = m_PacketTotSize - 1;
            item.nIndex = bar;
            // A trade without a bar has -1, which cannot be a start, so the next search begins at
            // bar 0 again.
            from = std::max(bar, 0);
        }
    }
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(DPT_WHOLE);
}

// Mode 1 replaces the list and places its trades from the given date on. In other modes the kept
// trades stay as they are and the list passed in only tells how many to place; mode -1 places
// those from the last bar on. Nothing is redrawn here.
void CBasicBlock::SetTradeArray(const QList<CTradeItem>& list, double from, int mode, int which)
{
    if (which != 0 && which != 1)
        return;
    QList<CTradeItem>& trades = m_TradeLists[which];
    if (mode == 1)
        trades.clear();
    // An empty list with mode 1 has cleared the trades by now, and nothing is left to place.
    if (list.isEmpty())
        return;
    if (mode == 1)
        trades = list;
    const double last = LastMainDateTime();
    if (mode == -1)
        from = last;
    if (m_PacketPeriodType == 0 && GetPacketFreqValues(0) == 1)
        return;
    // The loop below walks the kept trades by the passed list's size, so fewer kept trades would
    // be read past their end.
    if (trades.size() < list.size()) {
        qCWarning(lcChartPane) << "SetTradeArray: list" << which << "holds" << trades.size() << "of" << list.size()
                               << "trades";
        return;
    }
    const double fromDateTime = FullDateTime(from);
    int previous = 0;
    for (int i = 0; i < list.size(); ++i) {
        CTradeItem& item = trades[i];
        const double when = FullDateTime(item.dDateTime);
        if (when < fromDateTime)
            continue; // placed before
        // Starts one bar before the last one found; trades without a bar do not move this point.
        int bar = ReferenceDateIndex(when, std::max(previous - 1, 0));
        if (bar < 0) {
            // Outside mode -1 the first trade without a bar ends the placing, and the trades after
            // it keep the index they had.
            if (mode != -1)
                return;
            bar = item.dDateTime != DBL_MAX && when >= last ? m_PacketTotSize - 1 : -1;
        }
        item.nIndex = bar;
        if (bar >= 0)
            previous = bar;
    }
}
