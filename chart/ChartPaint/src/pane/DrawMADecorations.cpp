// The decorations of moving averages: an arrow at the bar each line lets go of next, the
// last close's distance from each line in percent, and a box around the last period of one
// line.
#include "DrawBlock.h"
#include "IndicaMarkShapes.h"
#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {

// Price ratios are written only in blocks higher than this.
constexpr int MA_RATIO_MIN_BLOCK_HEIGHT = 200;

constexpr COLORREF kMARatioAbove = RGB(255, 0, 0);
constexpr COLORREF kMARatioBelow = RGB(0, 0, 255);

bool IsShownAverageLine(const CObjectElement* element)
{
    // A null element counts as not shown, so callers can pass the result of GetObjElement straight
    // in and skip their own null test.
    return element && element->GetLineStyle() != LINE_STYLE_HIDDEN;
}

} // namespace

// Tolerates a null object, unlike MAPeriods, which reads the element count before it asks this.
bool CDrawBlock::IsIchimokuKindObject(const CObjectIndex* object)
{
    return object && IsIchimokuObject(*object);
}

// Returns one period for each element, in element order, so callers can index the result by
// element number. An ordinary average has its period as its name: "20" gives 20, while a name that
// is not a number gives 0, as does a missing element. Callers must treat 0 as "no period".
std::vector<int> CDrawBlock::MAPeriods(const CObjectIndex* object)
{
    const int count = object->GetObjElementCount();
    // The count is clamped first because a negative one turned into size_t would ask for an
    // enormous vector.
    std::vector<int> periods(size_t(std::max(count, 0)), 0);
    if (!IsIchimokuKindObject(object)) {
        for (int j = 0; j < count; ++j)
            if (const CObjectElement* element = object->GetObjElement(j))
                periods[size_t(j)] = element->GetElmLogicName().toInt();
        return periods;
    }
    // The cloud's lines take their periods from the formula.
    return FormulaLinePeriods(*object);
}

// Marks for each line the oldest bar still inside its averaging window, the one that drops out
// when the next bar arrives. The arrow stands at the line's own value on that bar. Lines are taken
// in element order, and for the cloud this order matters, since a later line gives way to an
// earlier one.
void CDrawBlock::DrawMAPeriodSignal(CObjectIndex* pObj)
{
    const int start = m_pBasicBlock->GetStartIndex();
    const int end = m_pBasicBlock->GetEndIndex();
    if (!pObj || !m_pDC || start < 0 || start > end)
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    const double base = ElmPercentBase(pObj);
    const bool ichimoku = IsIchimokuKindObject(pObj);
    const int size = GetSignalSizeOfItemWidth(CalcXWidth(start));
    const int stem = int(size / 3.0);
    const int x0 = CalcXCenterPos(0, 0);
    const int iw = int(CalcXWidth(0));
    const int th = GetTextHeight(m_pDC, QString(QChar(0xC545)));
    SetTextColor(m_pDC, m_pBasicBlock->GetBlockTextColor());
    SetBkColor(m_pDC, m_pBasicBlock->GetBlockBGColor());
    const CPacketMemory* price = m_pBasicBlock->GetPacket(0);
    // Taken from the object's drawing range, so whatever is compared with it must be in the same
    // units as that range.
    const double middle = (range.max + range.min) * 0.5;

    // The period and side each line was marked with, for the cloud's lines that share one.
    const std::vector<int> periods = MAPeriods(pObj);
    std::vector<int> markedPeriod(periods.size(), -1);
    std::vector<int> markedSide(periods.size(), 0);
    RendererDC dc(*this);
    for (int j = 0; j < pObj->GetObjElementCount(); ++j) {
        const CObjectElement* element = pObj->GetObjElement(j);
        // Ends the loop rather than skipping one line: elements after the first hidden or nameless
        // one get no arrow.
        if (!IsShownAverageLine(element) || element->GetElmLogicName().isEmpty())
            break;
        const int period = periods[size_t(j)];
        const CPacketMemory* store = element->GetElementPacket();
        // With end at 99 and a period of 20 the window covers bars 80 to 99, so idx is 80.
        const int idx = end - period + 1;
        // A positive period keeps idx at or before end, and the test against start drops bars
        // scrolled out on the left. Both must hold before the store is read at idx and rel is used
        // as a place in the view.
        if (!store || period <= 0 || period >= m_pBasicBlock->GetPacketTotSize() || idx < start)
            continue;
        const double v = (*store)[idx];
        if (v == DBL_MAX)
            continue;
        // On the price scale the arrow keeps clear of the price: under the line when the
        // close at the marked bar lies in the upper half of the range, else over it.
        int side = -1;
        if (pObj->GetObjYScaleType() == YSCALE_PRICE) {
            double close = price ? price->GetValue(PDT_CLOSE, idx) : DBL_MAX;
            // An average's range may be in percent, so the close is converted the same way before
            // it meets the middle; the cloud's close is compared as it is.
            if (!ichimoku)
                close = ElmShownValue(close, range.percent, base);
            side = close > middle ? 1 : -1;
        }
        if (ichimoku) {
            // Two cloud lines of period 26 that both want side 1 would print their labels on one
            // spot, so the second turns to -1. The search stops at the first match, so a third
            // such line also turns to -1 and joins the second.
            for (int earlier = 0; earlier < j; ++earlier) {
                if (markedPeriod[size_t(earlier)] == period && markedSide[size_t(earlier)] == side) {
                    side = -side;
                    break;
                }
            }
            // Kept before the turn for an inverted scale below, so that all lines are compared by
            // the same meaning of side.
            markedPeriod[size_t(j)] = period;
            markedSide[size_t(j)] = side;
        }

        dc.Select(dc.MakePen(PS_SOLID, 1, element->GetLineColor()));
        dc.Select(dc.MakeBrush(element->GetLineColor()));
        const int rel = idx - start;
        // Wide bars advance by whole pixels, the bar width plus one; other layouts ask for each
        // centre. The box code below makes the same choice for left edges.
        const int x = m_bWideBar == 1 ? x0 + (iw + 1) * rel : CalcXCenterPos(rel, 0);
        const int y = ElmYPos(v, range, base, 0);
        if (m_bInvertScale == 1)
            side = -side;
        const QString label = ichimoku ? QString::number(period) : QString();
        const int tw = GetTextWidth(m_pDC, label);
        CRect box;
        box.left = x - stem + 1 - tw / 2;
        box.right = box.left + 1 + tw;
        // For a size of 12, a text height of 10 and y at 100, side 1 puts the label in rows 122 to
        // 132, and side -1 in rows 60 to 70.
        if (side == 1) {
            DrawSignalArrow(x, y, size, 1);
            box.top = y + size + th;
            box.bottom = y + size + 2 * th;
        } else {
            DrawSignalArrow(x, y, size, 0);
            box.bottom = y - 5 * size / 2;
            box.top = box.bottom - th;
        }
        if (!label.isEmpty())
            DrawTextW(m_pDC, label, &box, 0);
    }
}

// Writes one row of name and percentage per shown line, left of a dotted vertical line through the
// last bar in view. Close and averages are both read at that bar, so the figures change when the
// view is scrolled.
void CDrawBlock::DrawMAPriceRatio(CObjectIndex* pObj)
{
    const CPacketMemory* price = m_pBasicBlock->GetPacket(0);
    if (!pObj || !m_pDC || !price || m_rcBlock.Height() <= MA_RATIO_MIN_BLOCK_HEIGHT
        || !IsDrawableRange(m_dHighValue, m_dLowValue))
        return;
    const int th = GetTextHeight(m_pDC, QStringLiteral("차트영역"));
    const int e = m_pBasicBlock->GetEndIndex();
    const int xc = CalcXCenter(e);
    const double close = price->GetValue(PDT_CLOSE, e);
    const int count = pObj->GetObjElementCount();
    // The shown lines are counted ahead of drawing because a stack at the bottom needs its full
    // height to find its first row: three lines with a text height of 12 start 39 pixels above the
    // bottom.
    int shown = 0;
    for (int j = 0; j < count; ++j)
        shown += IsShownAverageLine(pObj->GetObjElement(j)) ? 1 : 0;
    // The lines keep clear of the last close: at the top when it lies in the lower half of
    // the view, else at the bottom.
    int top = close < (m_dHighValue + m_dLowValue) * 0.5 ? m_rcBlock.top + 2 : m_rcBlock.bottom - (th + 1) * shown;
    const COLORREF textColour = m_pBasicBlock->GetBlockTextColor();
    for (int j = 0; j < count; ++j) {
        const CObjectElement* element = pObj->GetObjElement(j);
        if (!IsShownAverageLine(element))
            continue;
        const CPacketMemory* store = element->GetElementPacket();
        const double average = store ? store->GetValue(PDT_CLOSE, e) : DBL_MAX;
        QString text = QStringLiteral("N/A");
        COLORREF colour = textColour;
        // Guards the division below and keeps the empty marker DBL_MAX out of the ratio; such a
        // line keeps "N/A" in the block's text colour.
        if (average != DBL_MAX && average != 0 && close != DBL_MAX) {
            // A close of 105 over an average of 100 gives "+5.00%" in red, a close of 97 gives
            // "-3.00%" in blue.
            const double ratio = (close - average) / average * 100.0;
            if (ratio > 0) {
                text = QStringLiteral("+%1%").arg(ratio, 0, 'f', 2);
                colour = kMARatioAbove;
            } else if (ratio < 0) {
                text = QStringLiteral("-%1%").arg(-ratio, 0, 'f', 2);
                colour = kMARatioBelow;
            }
        }
        SetTextColor(m_pDC, colour);
        CRect valueBox(m_rcBlock.left, top, xc - 1, top + th);
        DrawTextW(m_pDC, text, &valueBox, DT_RIGHT);
        // The value's width must be known before the name is placed, as the name ends where the
        // value begins.
        const int tw = GetTextWidth(m_pDC, text);
        SetTextColor(m_pDC, element->GetLineColor());
        CRect nameBox(m_rcBlock.left, top, xc - tw - 1, top + th);
        DrawTextW(m_pDC, element->GetElmLogicName() + QStringLiteral(": "), &nameBox, DT_RIGHT);
        top += th + 1;
    }
    RendererDC dc(*this);
    dc.Select(dc.MakePen(PS_DOT, 1, textColour));
    Line(m_pDC, xc, m_rcBlock.top, xc, m_rcBlock.bottom);
}

// Works out the box without painting, so that DrawMARegionBox and PlanRegionBoxes get places that
// can be compared. No value means there is no box to show.
std::optional<CDrawBlock::RegionBoxPlace> CDrawBlock::RegionBoxOf(CObjectIndex* pObj)
{
    const int total = m_pBasicBlock->GetPacketTotSize();
    const int start = m_pBasicBlock->GetStartIndex();
    if (!pObj || total <= 0 || start < 0 || pObj->GetMARegionBox() < 0)
        return std::nullopt;
    int kind = 0;
    const CObjectElement* element = RegionBoxLine(*pObj, kind);
    if (!element)
        return std::nullopt;
    const int period = element->GetElmLogicName().toInt();
    if (period <= 0 || period >= total)
        return std::nullopt;
    double max = m_dUserYMax, min = m_dUserYMin;
    GetObjYScaleMaxMin(pObj, max, min);
    if (!IsDrawableRange(max, min))
        return std::nullopt;
    // With 100 bars and a period of 20, first is 79 and last is 99. The earlier test that the
    // period is below the total keeps first from going negative.
    const int first = total - period - 1;
    const int last = total - 1;
    // A box that would begin at or after the last bar in view is left out.
    if (first >= m_pBasicBlock->GetEndIndex())
        return std::nullopt;

    double hi = CHART_UNSET_MAXIMUM, lo = DBL_MAX;
    // RegionBoxLine sets kind along with the line it picks: 0 takes the extremes from
    // GetRegionMaxMinValue, other kinds from the closes alone.
    if (kind == 0) {
        GetRegionMaxMinValue(first, last, hi, lo);
    } else if (CPacketMemory* price = m_pBasicBlock->GetPacket(0)) {
        price->GetMaxMinValue(first, last, PDT_CLOSE, hi, lo, 0, 0);
    }
    if (!IsDrawableRange(hi, lo))
        return std::nullopt;
    const int x0 = CalcXPos(0, 0);
    const int iw = int(CalcXWidth(0));
    const auto leftEdge = [&](int rel) { return m_bWideBar == 1 ? x0 + (iw + 1) * rel : CalcXPos(rel, 0); };
    RegionBoxPlace box;
    // -1 stands for a left side scrolled out of view. The right side is the left edge of the bar
    // after the last, so the last bar lies wholly inside: with start at 60, first at 79 and last
    // at 99 the edges are those of places 19 and 40.
    box.left = first < start ? -1 : leftEdge(first - start);
    box.right = leftEdge(last - start + 1);
    box.high = hi;
    box.low = lo;
    box.max = max;
    box.min = min;
    box.weight = element->GetLineWeight();
    return box;
}

void CDrawBlock::DrawMARegionBox(CObjectIndex* pObj)
{
    if (!m_pDC)
        return;
    const std::optional<RegionBoxPlace> box = RegionBoxOf(pObj);
    if (!box)
        return;
    int kind = 0;
    // The place holds only the line's weight, so the line itself is looked up again for the frame.
    // It was found a moment ago by RegionBoxOf for the same object, hence no null test.
    const CObjectElement* element = RegionBoxLine(*pObj, kind);
    // Remembered as drawn, for PlanRegionBoxes to compare with.
    m_RegionBoxes.push_back(*box);
    RendererDC dc(*this);
    DrawRegionBoxFrame(*this, dc, m_pDC, m_rcBlock, *element, box->left, box->right, box->high, box->low, box->max,
                       box->min, [&](double v) { return CalcYPosInRange(v, box->max, box->min, 0); });
}

// Covers the frame and the middle line but not the inside, so a moved box costs a few strips
// instead of its whole area.
QRegion CDrawBlock::RegionBoxEdges(const RegionBoxPlace& box) const
{
    // The frame's pen is a pixel wider than the line, the middle line two pixels wide; the
    // rows of an edge past the scale lie outside the block.
    const int reach = box.weight + 4;
    const auto row = [&](double v) { return CalcYPosInRange(v, box.max, box.min, 0); };
    const int top = box.high <= box.max ? row(box.high) : int(m_rcBlock.top) - reach;
    const int bottom = box.low >= box.min ? row(box.low) : int(m_rcBlock.bottom) + reach;
    const int left = box.left, right = box.right;
    QRegion edges;
    const auto across = [&](int y) { edges += QRect(QPoint(left - reach, y - reach), QPoint(right + reach, y + reach)); };
    across(top);
    across(bottom);
    const double middle = (box.high + box.low) * 0.5;
    if (middle >= box.min && middle <= box.max)
        across(row(middle));
    // On an inverted scale the high's row lies below the low's, so the two are sorted before the
    // side strips are built.
    const int high = std::min(top, bottom), low = std::max(top, bottom);
    edges += QRect(QPoint(left - reach, high - reach), QPoint(left + reach, low + reach));
    edges += QRect(QPoint(right - reach, high - reach), QPoint(right + reach, low + reach));
    return edges;
}

// Works out where the boxes will stand next and returns the area to repaint: empty when nothing
// has moved, else the edges of both the old and the new boxes.
QRegion CDrawBlock::PlanRegionBoxes()
{
    m_PlannedRegionBoxes.clear();
    m_bRegionBoxesPlanned = true;
    for (CObjectIndex* object : m_arrObject)
        if (object && object->GetObjLogicName() == indica::PriceMAName && object->GetMARegionBox() >= 0)
            if (const std::optional<RegionBoxPlace> box = RegionBoxOf(object))
                m_PlannedRegionBoxes.push_back(*box);
    QRegion part;
    // The lists are compared place by place, so the same boxes in another order count as a change.
    if (m_PlannedRegionBoxes == m_RegionBoxes)
        return part;
    // The old edges are included so that a frame which moved or vanished is painted over.
    for (const RegionBoxPlace& box : m_RegionBoxes)
        part += RegionBoxEdges(box);
    for (const RegionBoxPlace& box : m_PlannedRegionBoxes)
        part += RegionBoxEdges(box);
    return part;
}
