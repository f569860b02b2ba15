// The highest and the lowest value of a series in view: a red and a blue label with the value
// (and the date of its bar) joined to the bar, or a red and a blue line across the block.
#include "DrawBlock.h"
#include "RangeMarkPieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueExtremes.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <optional>

namespace {

constexpr COLORREF kHighestColour = 0x0000FF;
constexpr COLORREF kLowestColour = 0xFF0000;

} // namespace

double CDrawBlock::MaxMinPercentBase(const CObjectIndex* object) const
{
    const double base =
        object->GetObjectKindType() == OBJECT_KIND_PRICE ? m_dCompareBaseValue : object->GetBaseRatioValue();
    return IsBaseRatioScale(object) == 1 && base != 0.0 && base != DBL_MAX ? base : DBL_MAX;
}

int CDrawBlock::MaxMinYPos(double v, double max, double min, const CObjectIndex* object, int bottom) const
{
    const double base = MaxMinPercentBase(object);
    if (base != DBL_MAX)
        return CalcYPosInRange(ToPercentOfBase(v, base), m_dLeftYMax, m_dLeftYMin, bottom);
    return CalcYPosInRange(v, max, min, bottom);
}

QString CDrawBlock::MaxMinText(double v, int dataIndex, const CObjectIndex* object, bool narrow) const
{
    double shown = v;
    if (shown != DBL_MAX && m_nDepressUnit != 0)
        shown = GetDepressedValue(shown, m_nDepressUnit);
    const QString value = GetYPacketStringOfFormat(shown, GetObjFloatPoint(object), m_nValueFormat);
    if (narrow)
        return value;
    // Below daily data the time is shown too, the year left out when the dates change little.
    const int period = m_pBasicBlock->GetPacketPeriodType();
    int format = 18, withTime = 0;
    if (period < 4) {
        format = m_pBasicBlock->GetDateChangeSize() <= 0 ? 16 : 18;
        withTime = period == 2 || period == 3 ? 1 : 0;
    }
    const CPacketMemory* dates = m_pBasicBlock->GetPacket(0);
    const double when = dates ? dates->GetValue(PDT_DATETIME, dataIndex) : DBL_MAX;
    // The labels show the same values and times from one tick to the next: the last few
    // texts, with the value's text and the time's layout they were made of, are taken again.
    struct Made {
        QString value;
        double when = DBL_MAX;
        int format = 0, withTime = 0;
        QString text;
    };
    thread_local std::array<Made, 8> made;
    thread_local size_t next = 0;
    for (const Made& m : made)
        if (!m.text.isEmpty() && std::bit_cast<std::uint64_t>(m.when) == std::bit_cast<std::uint64_t>(when) &&
            m.format == format && m.withTime == withTime && m.value == value)
            return m.text;
    QString text = QStringLiteral("%1(%2)").arg(value, GetXPacketStringOfFormat(when, format, withTime, 0));
    made[next] = {value, when, format, withTime, text};
    next = (next + 1) % made.size();
    return text;
}

void CDrawBlock::DrawMaxMinPointer(int xc, int y, int toward, bool labelLeft, bool fullHeight)
{
    if (fullHeight) {
        Line(m_pDC, xc, m_rcBlock.top, xc, m_rcBlock.bottom);
        return;
    }
    if (m_bInvertScale == 1) {
        // Three strokes growing away from the bar on the label's side.
        DrawMarkerStrokes(*this, m_pDC, xc, y, labelLeft ? -1 : 1, 0);
        return;
    }
    DrawMarkerArrowHead(*this, m_pDC, xc, y, toward);
}

namespace {

bool Crosses(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

void CDrawBlock::KeepMarkLabelInBlock(CRect& label, int textWidth, bool high, const std::vector<CRect>& titles)
{
    // A text that would run out of the block at either side moves in as far as it must.
    const bool toEdge = label.right >= m_rcBlock.right;
    if (label.left + textWidth > m_rcBlock.right)
        label.left = m_rcBlock.right - textWidth;
    if (label.left <= m_rcBlock.left)
        label.left = m_rcBlock.left + 1;
    label.right = toEdge ? int(m_rcBlock.right) : std::min(int(label.left) + textWidth, int(m_rcBlock.right));
    const int height = label.bottom - label.top;
    const int middle = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    const bool rowAtTop = !m_rcRatioRow.IsRectEmpty() && m_rcRatioRow.top < middle;
    if (!high) {
        // Above range labels at the bottom, never above the block's top.
        if (!m_rcRatioRow.IsRectEmpty() && !rowAtTop && Crosses(label, m_rcRatioRow)) {
            label.top = std::max(int(m_rcRatioRow.top) - 1 - height, int(m_rcBlock.top) + 2);
            label.bottom = label.top + height;
        }
        return;
    }
    // Below every title line and range labels at the top it would cross; never out of the block.
    std::vector<CRect> taken = titles;
    if (rowAtTop)
        taken.push_back(m_rcRatioRow);
    const int lowest = m_rcBlock.bottom - height;
    for (bool moved = true; moved && label.top < lowest;) {
        moved = false;
        for (const CRect& line : taken) {
            if (Crosses(label, line)) {
                label.top = std::min(int(line.bottom) + 1, lowest);
                label.bottom = label.top + height;
                moved = true;
            }
        }
    }
}

int CDrawBlock::BarsEdgeUnder(int left, int right, const CObjectIndex* object, bool upper, double max, double min,
                              int bottomFlag) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* bars = pane.GetPacket(0);
    const ENObjectKindType kind = object->GetObjectKindType();
    if (!bars || (kind != OBJECT_KIND_PRICE && kind != OBJECT_KIND_VOLUME))
        return -1;
    // A volume bar rises from the block's bottom; a price bar spans its high and its low.
    const int column = kind == OBJECT_KIND_VOLUME ? int(PDT_VOLUME)
                                                  : (upper ? GetHighPacketType(0, 0) : GetLowPacketType(0));
    if (column < 0)
        return -1;
    const int reach = std::max(1, int(std::ceil(CalcXWidth(0) / 2)));
    int edge = -1;
    int from = std::max(pane.GetStartIndex(), 0);
    const int to = pane.GetEndIndex();
    // Evenly placed bars stand in order: the first bar that reaches the label is found by
    // halving, and the walk ends at the first bar past it.
    const bool ordered = !m_bVolumeCandle;
    if (ordered) {
        int end = to + 1;
        while (from < end) {
            const int mid = from + (end - from) / 2;
            if (CalcXCenter(mid) + reach < left)
                from = mid + 1;
            else
                end = mid;
        }
    }
    if (ordered && s_columnShortcuts) {
        if (const std::optional<int> edge = OrderedBarsEdge(*bars, ENPacketDataType(column), from, to, right + reach,
                                                              upper, max, min, object, bottomFlag))
            return *edge;
    }
    for (int i = from; i <= to; ++i) {
        const int x = CalcXCenter(i);
        if (ordered && x - reach > right)
            break;
        if (x + reach < left || x - reach > right)
            continue;
        const double v = bars->GetValue(ENPacketDataType(column), i);
        if (v == DBL_MAX)
            continue;
        const int y = MaxMinYPos(v, max, min, object, bottomFlag);
        if (y < m_rcBlock.top || y > m_rcBlock.bottom)
            continue;
        edge = edge < 0 ? y : (upper ? std::min(edge, y) : std::max(edge, y));
    }
    return edge;
}

// The bars from..to whose centres stand at most `last` (in order, so up to the first past
// it): a row of a linear scale only falls or only rises with the value (one subtraction, a
// division and a product by positive numbers, each rounded monotonically, then truncated),
// so the highest (lowest) row of all is the row of the highest or lowest value. When that
// row lies in the block it is the one the walk over every bar finds; otherwise, on a
// logarithmic or percent scale or with a NaN or an infinity among the values, there is no
// answer here.
std::optional<int> CDrawBlock::OrderedBarsEdge(const CPacketMemory& bars, ENPacketDataType column, int from, int to,
                                               int last, bool upper, double max, double min,
                                               const CObjectIndex* object, int bottomFlag) const
{
    if (m_bLogScale || MaxMinPercentBase(object) != DBL_MAX || max - min < 1e-6)
        return std::nullopt;
    const LinearRows rows = MakeLinearRows(max, min, bottomFlag);
    if (rows.height <= 0 || !(rows.fill > 0.0))
        return std::nullopt;
    int end = to + 1;
    for (int low = from; low < end;) {
        const int mid = low + (end - low) / 2;
        if (CalcXCenter(mid) <= last)
            low = mid + 1;
        else
            end = mid;
    }
    const ColumnReader values(bars, column);
    // The bars past the column's values read as empty.
    const int first = std::max(from, 0), final = std::min(end - 1, values.readable - 1);
    double high, lowest;
    bool any;
    if (!series::AvailableExtremes(final >= first ? values.data + first : nullptr, final - first + 1, high, lowest, any))
        return std::nullopt;
    if (!any)
        return -1;
    if (!std::isfinite(high) || !std::isfinite(lowest))
        return std::nullopt;
    const int y = rows(upper != rows.invert ? high : lowest);
    if (y < m_rcBlock.top || y > m_rcBlock.bottom)
        return std::nullopt;
    return y;
}

bool CDrawBlock::KeepMarkLabelOffBars(CRect& label, const CObjectIndex* object, bool above, double max, double min,
                                      int bottomFlag, const CRect& taken, const std::vector<CRect>& titles)
{
    const int height = label.bottom - label.top;
    const bool volume = object->GetObjectKindType() == OBJECT_KIND_VOLUME;
    const int upper = BarsEdgeUnder(label.left, label.right, object, true, max, min, bottomFlag);
    if (upper < 0)
        return true;
    // Volume bars all stand on the block's bottom.
    const int lower = volume ? int(m_rcBlock.bottom) : BarsEdgeUnder(label.left, label.right, object, false, max, min, bottomFlag);
    // The room between the titles (and range labels) above and the range labels below.
    int ceiling = m_rcBlock.top + 2;
    for (const CRect& line : titles)
        if (line.left < label.right && label.left < line.right)
            ceiling = std::max(ceiling, int(line.bottom) + 1);
    int floor = m_rcBlock.bottom;
    if (!m_rcRatioRow.IsRectEmpty() && m_rcRatioRow.left < label.right && label.left < m_rcRatioRow.right) {
        if (m_rcRatioRow.top < (m_rcBlock.top + m_rcBlock.bottom) / 2)
            ceiling = std::max(ceiling, int(m_rcRatioRow.bottom) + 1);
        else
            floor = std::min(floor, int(m_rcRatioRow.top) - 1);
    }
    // The label's rows end above its bottom; the bars' edges are rows of their own.
    const bool clear = label.bottom <= upper || label.top > lower;
    if (clear && label.top >= ceiling && label.bottom <= floor)
        return true;
    int overTop = upper - 1 - height;
    // Above the other label of the pair rather than over it.
    if (!taken.IsRectEmpty() && taken.left < label.right && label.left < taken.right && overTop < taken.bottom
        && taken.top < overTop + height)
        overTop = taken.top - 1 - height;
    const int underTop = lower + 2;
    const bool overFits = overTop >= ceiling;
    const bool underFits = !volume && underTop + height <= floor;
    if (!overFits && !underFits)
        return false;
    const int top = (above ? overFits : !underFits) ? overTop : underTop;
    label.top = top;
    label.bottom = top + height;
    return true;
}

void CDrawBlock::DrawMaxMinData(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                                CObjectIndex* pObj)
{
    if (!pObj || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (m_pMemDC)
        m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                               pane.IsBlockFontItalic(), 0, 0);
    const ENObjectKindType kind = pObj->GetObjectKindType();
    const CObjectElement* first = pObj->GetObjElement(0);
    if (kind == OBJECT_KIND_PRICE && IsLineTypeStyle() == 1 && first && first->GetLineStyle() == LINE_STYLE_HIDDEN)
        return;
    const bool volume = kind == OBJECT_KIND_VOLUME;
    const double w = CalcXWidth(0);
    const bool narrow = w <= 1.5 && m_rcBlock.Width() <= 300;
    const int g = std::clamp(int(w), 5, 10);
    const int h = GetTextHeight(m_pDC, QStringLiteral("차트영역"));
    const int bottomFlag = volume ? 1 : 0;
    const bool fullHeight = m_dYZoomRatio > 0.9;
    const bool reversed = m_bInvertScale == 1;
    const int centre = (m_rcBlock.left + m_rcBlock.right) / 2;
    // The title lines the labels keep clear of, measured once for both labels.
    const std::vector<CRect> titles = TitleLines(m_pDC);
    // The label left of the bar for a bar in the block's right half, else right of it up to
    // the block's right edge (the other side when asked); the x where the leader meets it.
    const auto place = [&](CRect& label, int xc, int xs, int tw, bool flip) {
        const bool left = (xc >= centre) != flip;
        if (left) {
            label.left = xs - 4 * g - tw;
            label.right = label.left + tw;
        } else {
            label.left = xs + 2 * g;
            label.right = m_rcBlock.right;
        }
        return left;
    };
    // Where a label goes: on its side at its height, else where its text stands clear of
    // the bars and the titles: above or below them, then on the bar's other side, then with
    // the value alone. Without such a place a price's label keeps its first place; a volume's
    // is left out (its bar keeps the arrow).
    struct Placed {
        QString text;
        CRect label;
        bool left = false;
        bool shown = true;
    };
    const auto arrange = [&](double value, int index, int xc, int xs, bool high, int top, const CRect& taken) {
        Placed first;
        const bool keepHigh = high ? !reversed : false;
        for (int attempt = 0; attempt < 4; ++attempt) {
            const bool flip = attempt % 2 == 1;
            const bool shortText = narrow || attempt >= 2;
            if (attempt >= 2 && narrow)
                break;
            Placed p;
            p.text = MaxMinText(value, index, pObj, shortText);
            const int tw = GetTextWidth(m_pDC, p.text);
            p.label.top = top;
            p.label.bottom = top + h;
            p.left = place(p.label, xc, xs, tw, flip);
            KeepMarkLabelInBlock(p.label, tw, keepHigh, titles);
            if (attempt == 0)
                first = p;
            if (reversed)
                return p;
            CRect text(p.label.left, p.label.top, p.label.left + tw, p.label.bottom);
            if (KeepMarkLabelOffBars(text, pObj, high || volume, dMax, dMin, bottomFlag, taken, titles)) {
                p.label.top = text.top;
                p.label.bottom = text.bottom;
                return p;
            }
        }
        first.shown = !volume;
        return first;
    };

    // A label wholly outside a partial redraw's part (a line height of room around its
    // text) is not drawn; its place is still found.
    const auto OutsidePart = [&](const QString& text, const CRect& label) {
        return HasPaintPart(m_pDC)
               && OutsidePaintPart(m_pDC, label.left - h, label.top - h, label.left + GetTextWidth(m_pDC, text) + h,
                                   label.bottom + h);
    };
    RendererDC dc(*this);
    CRect highLabel;
    if (dHigh <= dMax) {
        const int y = MaxMinYPos(dHigh, dMax, dMin, pObj, bottomFlag);
        if (y >= m_rcBlock.top && y <= m_rcBlock.bottom) {
            dc.Select(dc.MakePen(fullHeight ? PS_DOT : PS_SOLID, 1, kHighestColour));
            const int xc = CalcXCenter(nHighIndex);
            const int top = reversed ? std::min(y + h / 2, int(m_rcBlock.bottom) - h) : std::max(y - h, int(m_rcBlock.top) + 2);
            Placed p = arrange(dHigh, nHighIndex, xc, xc + int(1.5 * g), true, top, CRect());
            CRect& label = p.label;
            if (p.shown)
                highLabel = CRect(label.left, label.top, label.left + GetTextWidth(m_pDC, p.text), label.bottom);
            const int mid = (label.top + label.bottom) / 2;
            const int near = p.left ? label.right : label.left;
            if (p.shown) {
                if (reversed)
                    Line(m_pDC, xc, y, near, y);
                else
                    Line(m_pDC, xc, mid - 1, near, mid - 1);
                if (!fullHeight && !reversed)
                    Line(m_pDC, xc, mid, xc, y - 1);
            }
            DrawMaxMinPointer(xc, y, -1, p.left, fullHeight);
            SetTextColor(m_pDC, kHighestColour);
            if (p.shown && !OutsidePart(p.text, label))
                DrawTextW(m_pDC, p.text, &label, 4);
            // Its place is kept whether its text was drawn or left outside the part: a tick's
            // key compares it.
            m_MarkLabels.push_back(label);
        }
    }
    if (dLow >= dMin) {
        const int y = MaxMinYPos(dLow, dMax, dMin, pObj, bottomFlag);
        if (y >= m_rcBlock.top && y <= m_rcBlock.bottom) {
            const int top = reversed && !volume ? std::max(y - h / 3, int(m_rcBlock.top) + 2)
                                                : std::min(y + h / 2, int(m_rcBlock.bottom) - h);
            // The volume's lowest value sits on the block's bottom: a dotted line through it.
            const bool lowFullHeight = fullHeight || volume;
            dc.Select(dc.MakePen(lowFullHeight ? PS_DOT : PS_SOLID, 1, kLowestColour));
            const int xc = CalcXCenter(nLowIndex);
            Placed p = arrange(dLow, nLowIndex, xc, xc + int(1.5 * g) - g, false, top, highLabel);
            CRect& label = p.label;
            const int mid = (label.top + label.bottom) / 2;
            const int near = p.left ? label.right : label.left;
            if (p.shown) {
                if (reversed)
                    Line(m_pDC, xc, y, near, y);
                else
                    Line(m_pDC, xc, mid, near, mid);
                if (!lowFullHeight && !reversed)
                    Line(m_pDC, xc, mid, xc, y + 1);
            }
            DrawMaxMinPointer(xc, y, 1, p.left, lowFullHeight);
            SetTextColor(m_pDC, kLowestColour);
            label.right = m_rcBlock.right;
            if (p.shown && !OutsidePart(p.text, label))
                DrawTextW(m_pDC, p.text, &label, 4);
            // Its place is kept whether its text was drawn or left outside the part: a tick's
            // key compares it.
            m_MarkLabels.push_back(label);
        }
    }
}

void CDrawBlock::DrawMaxMinLine(double dMax, double dMin, double dHigh, double dLow, int, int, CObjectIndex* pObj)
{
    if (!pObj || !m_pDC || pObj->GetObjElementCount() == 0)
        return;
    RendererDC dc(*this);
    const auto across = [&](double v, COLORREF colour) {
        const int y = MaxMinYPos(v, dMax, dMin, pObj, 0);
        if (y < m_rcBlock.top || y > m_rcBlock.bottom)
            return;
        dc.Select(dc.MakePen(PS_SOLID, 1, colour));
        Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
    };
    if (dMax >= dHigh)
        across(dHigh, kHighestColour);
    if (dLow >= dMin)
        across(dLow, kLowestColour);
}
