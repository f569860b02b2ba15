// The volume object: its routing by draw type, and its bars rising from a base line to each
// bar's volume in one of six colourings.
#include "DrawBlock.h"
#include "PartBarWalk.h"

#include "ColumnRunPen.h"
#include "ChartPaint/LineBatch.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueExtremes.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The volume object's draw types.
constexpr int VOLUME_DRAW_BARS = 0;
constexpr int VOLUME_DRAW_LINE = 1;
constexpr int VOLUME_DRAW_MOUNTAIN = 2;
constexpr int VOLUME_DRAW_DOTS = 3;

// The colourings of the bars: one colour, the price bar's set, or up and down by the close,
// the volume, the high, or the close against the previous bar's median.
constexpr int COLOUR_SINGLE = 0;
constexpr int COLOUR_PRICE_BAR = 1;
constexpr int COLOUR_CLOSE = 2;
constexpr int COLOUR_VOLUME = 3;
constexpr int COLOUR_HIGH = 4;
constexpr int COLOUR_MEDIAN = 5;

// A bar's colour code, as the price bars give it: 2 up, -2 down, 1 up then closing below its
// open, -1 down then closing above it, 0 flat; anything else keeps the colour.
constexpr int CODE_UP = 2;
constexpr int CODE_DOWN = -2;
constexpr int CODE_UP_DOWN = 1;
constexpr int CODE_DOWN_UP = -1;
constexpr int CODE_FLAT = 0;
constexpr int CODE_NONE = -100;

// The pane's colouring of flat bars that gives them the Same set.
constexpr int SAME_OWN_COLOUR = 2;

enum ColourSet { SET_UP, SET_DOWN, SET_UP_DOWN, SET_DOWN_UP, SET_SAME, SET_COUNT, SET_KEEP = -1 };

struct VolumeSetColours {
    COLORREF outline;
    COLORREF inside;
    int fill;
};
using ColourSets = std::array<VolumeSetColours, SET_COUNT>;

// The volume element's own sets; the Off set is the single colour and the Same set.
ColourSets VolumeSets(const CObjectElement& e)
{
    return {{{e.GetUpOutSideColor(), e.GetUpInSideColor(), e.IsUpInSideFill()},
             {e.GetDnOutSideColor(), e.GetDnInSideColor(), e.IsDnInSideFill()},
             {e.GetUpDnOutSideColor(), e.GetUpDnInSideColor(), e.IsUpDnInSideFill()},
             {e.GetDnUpOutSideColor(), e.GetDnUpInSideColor(), e.IsDnUpInSideFill()},
             {e.GetOffOutSideColor(), e.GetOffInSideColor(), e.IsOffInSideFill()}}};
}

// Bars coloured like the price bars take the price element's colours, every body filled,
// and its same-line colour for flat bars.
ColourSets PriceBarSets(const CObjectElement& price, const CObjectElement& volume)
{
    return {{{price.GetUpOutSideColor(), price.GetUpInSideColor(), 1},
             {price.GetDnOutSideColor(), price.GetDnInSideColor(), 1},
             {price.GetUpDnOutSideColor(), price.GetUpDnInSideColor(), 1},
             {price.GetDnUpOutSideColor(), price.GetDnUpInSideColor(), 1},
             {price.GetSameLineColor(), price.GetSameLineColor(), volume.IsOffInSideFill()}}};
}

int SetOfCode(int code, int sameColourType)
{
    switch (code) {
    case CODE_UP: return SET_UP;
    case CODE_DOWN: return SET_DOWN;
    case CODE_UP_DOWN: return SET_UP_DOWN;
    case CODE_DOWN_UP: return SET_DOWN_UP;
    case CODE_FLAT: return sameColourType == SAME_OWN_COLOUR ? SET_SAME : SET_KEEP;
    default: return SET_KEEP;
    }
}

// A column's value; the empty value outside the store.
double ColumnAt(const CPacketMemory& store, ENPacketDataType column, int index)
{
    return store.GetValue(column, index);
}

// The value a colouring compares at a bar: the close, the volume or the high.
double ComparedValue(const CPacketMemory& store, int colouring, int index)
{
    switch (colouring) {
    case COLOUR_VOLUME: return ColumnAt(store, PDT_VOLUME, index);
    case COLOUR_HIGH: return ColumnAt(store, PDT_HIGH, index);
    default: return ColumnAt(store, PDT_CLOSE, index);
    }
}

double MedianAt(const CPacketMemory& store, int index)
{
    const double low = ColumnAt(store, PDT_LOW, index);
    const double high = ColumnAt(store, PDT_HIGH, index);
    return low == DBL_MAX || high == DBL_MAX ? DBL_MAX : (low + high) * 0.5;
}

// What the first visible bar is compared with: the bar before it; none at the first bar.
double FirstReference(const CPacketMemory& store, int colouring, int start)
{
    if (start <= 0)
        return DBL_MAX;
    return colouring == COLOUR_MEDIAN ? MedianAt(store, start - 1) : ComparedValue(store, colouring, start - 1);
}

// A bar equal to its reference takes its direction from the last earlier value that differs.
int EarlierDirection(const CPacketMemory& store, int colouring, int index, double value)
{
    for (int j = index - 1; j >= 0; --j) {
        const double earlier = ComparedValue(store, colouring, j);
        if (earlier != DBL_MAX && earlier != value)
            return earlier < value ? CODE_UP : CODE_DOWN;
    }
    return CODE_FLAT;
}

// The colour code of a bar against the reference, which then becomes the bar's value. A bar
// without a value keeps the colour and the reference.
int CompareCode(const CPacketMemory& store, int colouring, int index, double& reference)
{
    const double value = ComparedValue(store, colouring, index);
    if (value == DBL_MAX)
        return CODE_NONE;
    if (colouring == COLOUR_CLOSE && reference == DBL_MAX && index > 0)
        reference = ColumnAt(store, PDT_CLOSE, index - 1);
    else if (colouring == COLOUR_HIGH && reference == DBL_MAX)
        reference = CHART_UNSET_MAXIMUM;
    else if (colouring == COLOUR_MEDIAN && index > 0)
        reference = MedianAt(store, index - 1);
    int code = reference == DBL_MAX || reference == value ? CODE_FLAT : value > reference ? CODE_UP : CODE_DOWN;
    if (index == 0)
        code = CODE_UP;
    if (code == CODE_FLAT)
        code = EarlierDirection(store, colouring, index, value);
    reference = value;
    return code;
}

} // namespace

void CDrawBlock::DrawFMVolume(CObjectIndex* obj, int bSelected)
{
    if (!obj || !IsDrawableRange(m_dVolYMax, m_dVolYMin))
        return;
    switch (int(obj->GetObjVolumeType())) {
    case VOLUME_DRAW_BARS:
        CallRenderer("DrawVolumeBarChart", &CDrawBlock::DrawVolumeBarChart, obj, bSelected);
        break;
    case VOLUME_DRAW_LINE:
        DrawLineSide(obj, bSelected, 0);
        break;
    case VOLUME_DRAW_MOUNTAIN:
        CallRenderer("DrawMountainChart", &CDrawBlock::DrawMountainChart, obj, bSelected);
        break;
    case VOLUME_DRAW_DOTS:
        CallRenderer("DrawDotChart", &CDrawBlock::DrawDotChart, obj, bSelected);
        break;
    default:
        break;
    }
}

std::array<COLORREF, 2> CDrawBlock::BodyGradient(COLORREF inside) const
{
    return BodyGradientPair(inside, m_pBasicBlock->GetBlockBGColor());
}

void CDrawBlock::DrawVolumeBarChart(CObjectIndex* pObj, int bSelected)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* store = pane.GetPacket(0);
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    if (!element || !store || !m_pDC || start < 0 || start > end)
        return;
    double max = DBL_MAX;
    double min = DBL_MAX;
    GetObjYScaleMaxMin(pObj, max, min);
    if (!IsDrawableRange(max, min))
        return;

    const CDrawBlock* priceBlock = pane.GetPriceChtBlock(0);
    int colouring = pObj->GetObjectVolBarType();
    // Over a line the price bars have no colours to lend.
    if (colouring == COLOUR_PRICE_BAR && priceBlock && priceBlock->IsLineTypeStyle())
        colouring = COLOUR_CLOSE;
    ColourSets sets = VolumeSets(*element);
    if (colouring == COLOUR_PRICE_BAR) {
        const CObjectIndex* price = priceBlock ? priceBlock->GetPriceObject() : nullptr;
        const CObjectElement* priceElement = price ? price->GetObjElement(0) : nullptr;
        if (priceElement && price->GetObjectKindType() == OBJECT_KIND_PRICE)
            sets = PriceBarSets(*priceElement, *element);
    }

    // The base line the bars stand on, and the range they are mapped against: from zero up
    // in the automatic scales, so that bar heights follow the volumes.
    const bool flat = max == min;
    const bool reversed = m_bInvertScale == 1;
    int base = m_rcBlock.bottom;
    if (flat)
        base = BlockMiddleY();
    else if (min < 0)
        base = CalcYPosInRange(m_dVolYMin, max, min, 0);
    else if (reversed)
        base = CalcYPosInRange(min, max, min, 0);
    const int bottom = reversed || min < 0 ? 0 : 1;
    const double mapMin = m_nYScaleMode != 2 && m_nYScaleMode != 3 && min >= 0 ? 0.0 : min;
    // A linear scale's rows are worked out without a call a bar (a dense view has tens of
    // thousands), by the same arithmetic.
    const LinearRows linear = MakeLinearRows(max, mapMin, bottom);
    const auto yOf = [&](double v) {
        return flat ? BlockMiddleY() : !m_bLogScale ? linear(v) : CalcYPosInRange(v, max, mapMin, bottom);
    };
    const ColumnReader volumes(*store, PDT_VOLUME);
    const BarLefts lefts(*this);

    double w = CalcXWidth(0);
    RendererDC dc(*this);
    std::array<CPen*, SET_COUNT> pens{};
    std::array<CBrush*, SET_COUNT> brushes{};
    for (int s = 0; s < SET_COUNT; ++s) {
        if (colouring != COLOUR_SINGLE || s == SET_SAME) {
            pens[size_t(s)] = dc.MakePen(PS_SOLID, 1, sets[size_t(s)].outline);
            brushes[size_t(s)] = dc.MakeBrush(sets[size_t(s)].inside);
        }
    }
    int current = SET_KEEP;
    std::array<COLORREF, 2> gradient{};
    // Thin bars' runs in a pixel column, gathered while they are written straight into the
    // picture (from the first pen on); given to the batch before the pen changes.
    ColumnRuns* gathered = nullptr;
    const auto select = [&](int s) {
        if (s == current)
            return;
        if (gathered)
            gathered->Emit();
        current = s;
        const VolumeSetColours& colours = sets[size_t(s)];
        dc.Select(pens[size_t(s)]);
        if (int(w) > 1 || m_bVolumeCandle == 1) {
            if (colours.fill == 1)
                dc.Select(brushes[size_t(s)]);
            else
                dc.HollowBrush();
            gradient = BodyGradient(colours.inside);
        }
    };
    // The single colour at once; the other colourings start from it until a bar sets theirs.
    select(SET_SAME);
    LineBatch lines(m_pDC);
    ColumnRuns runs(lines);
    gathered = &runs;

    const int sameColourType = pane.GetPrcSameColorType();
    const int margin = pane.GetBongMargin();
    const bool gradients = element->IsShowGradient() == 1;
    // Whole-pixel bars of the volume-candle layout reach the next bar's left edge.
    const bool spanToNext = m_bVolumeCandle == 1 && m_bWideBar == 1 && colouring != COLOUR_SINGLE;
    const double firstReference = colouring >= COLOUR_CLOSE ? FirstReference(*store, colouring, start) : DBL_MAX;
    double reference = firstReference;
    const auto setAt = [&](int i, double& ref) {
        const int code = colouring == COLOUR_PRICE_BAR ? GetBarUpDownState(i) : CompareCode(*store, colouring, i, ref);
        return SetOfCode(code, sameColourType);
    };
    // A partial redraw: a run's colour follows from the last bar before it whose colouring
    // sets one (and the bar with a value before that, the reference); its place from the bar
    // before it.
    // Runs whose bars stay off the part's rows are left out.
    const auto rows = [&](int a, int b) {
        int top = base, bottom = base;
        for (int i = a, to = std::min(b, end); i <= to; ++i)
            if (const double v = store->GetValue(PDT_VOLUME, i); v != DBL_MAX) {
                top = std::min(top, yOf(v));
                bottom = std::max(bottom, yOf(v));
            }
        return std::pair(top - 1, bottom);
    };
    PartBarWalk walk(PartRunsReaching(rows, 3, false, store, 1, max, min), [&](int a) {
        if (colouring != COLOUR_PRICE_BAR && colouring < COLOUR_CLOSE)
            return std::max(start, a - 1);
        const auto valued = [&](int i) { return ComparedValue(*store, colouring, i) != DBL_MAX; };
        for (int q = a - 1; q >= start; --q) {
            int p = q - 1;
            if (colouring != COLOUR_PRICE_BAR)
                while (p >= start && !valued(p))
                    --p;
            double ref = colouring == COLOUR_PRICE_BAR || p < start ? firstReference : ComparedValue(*store, colouring, p);
            if (setAt(q, ref) != SET_KEEP)
                return colouring != COLOUR_PRICE_BAR && p >= start ? p : q;
        }
        return start;
    });
    // A full redraw of bars below a pixel in one colour on a linear scale: a pixel column at a
    // time, the rows of its highest and lowest volumes (a row only falls or only rises with
    // the value) instead of every bar's; the same pixels.
    const bool byColumns = s_columnShortcuts && walk.Whole() && colouring == COLOUR_SINGLE && w < 1.0 && !flat
                           && !m_bLogScale && m_bVolumeCandle != 1 && m_bWideBar != 1 && runs.Gathers()
                           && linear.height > 0 && linear.fill > 0.0;
    if (byColumns)
        DrawThinVolumeColumns(start, end, volumes, lefts, linear, base, runs);
    const int x0 = CalcXPos(0, 0);
    int x = x0;
    int inset = 0;
    int previousRight = INT_MIN;
    for (int i = byColumns ? end + 1 : start; i <= end; ++i) {
        if (const int resume = walk.Next(i); resume != i) {
            if (resume > end)
                break;
            // Afresh at the run's lead-in, placed as the walk from the first bar places it.
            i = resume;
            const int k = i - start;
            reference = firstReference;
            if (m_bVolumeCandle == 1) {
                w = CalcXWidth(k);
                x = CalcXPos(k, 0);
            } else {
                x = m_bWideBar == 1 ? x0 + k * (int(w) + 1) : CalcXPos(k, 0);
            }
            inset = 0;
            previousRight = INT_MIN;
        }
        const bool draws = walk.Draws(i);
        const int next = i - start + 1;
        if (colouring == COLOUR_PRICE_BAR || colouring >= COLOUR_CLOSE) {
            const int s = setAt(i, reference);
            if (s != SET_KEEP)
                select(s);
        }
        if (spanToNext)
            w = lefts(next) - x;
        const int right = x + int(w);
        const double volume = draws ? volumes(i) : DBL_MAX;
        if (volume != DBL_MAX) {
            const int y = yOf(volume);
            const int left = x + inset;
            if (w >= 2.0) {
                runs.Emit();
                if (flat) {
                    lines.Line(left, y, right, y);
                } else if (std::abs(base - y) <= 1) {
                    // A bar on the base line is a line just above it.
                    const int row = y == base ? y - 1 : y;
                    lines.Line(left, row, right, row);
                } else {
                    lines.Flush();
                    CRect body(left, std::min(y, base), right, std::max(y, base));
                    if (gradients && w >= 3.0 && sets[size_t(current)].fill == 1)
                        FillGradientRect(m_pDC, 1, &body, gradient.data());
                    else
                        Rectangle(m_pDC, body);
                }
            } else if (w >= 1.0 || y != base || right != previousRight) {
                // Below a pixel a bar on the base is not drawn again into the same column.
                runs.AddLine(right, y, base);
            }
        }
        previousRight = right;

        inset = 0;
        if (m_bVolumeCandle == 1) {
            w = CalcXWidth(next);
            x = CalcXPos(next, 0);
            inset = x == right ? 1 : 0;
        } else if (m_bWideBar == 1) {
            x = right + 1;
        } else {
            x = lefts(next);
            inset = x == right ? 1 : 0;
        }
        if (int(w) > 3)
            inset += margin - 1;
    }
    runs.Emit();
    lines.Flush();
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_VOLUME, max, mapMin, w, 0);
}

void CDrawBlock::DrawThinVolumeColumns(int start, int end, const ColumnReader& volumes, const BarLefts& lefts,
                                       const LinearRows& rows, int base, ColumnRuns& runs) const
{
    for (int a = start; a <= end;) {
        const int x = lefts(a - start);
        const int b = lefts.LastInColumn(a - start, end - start) + start;
        // The bars past the column's values read as empty.
        const int from = std::max(a, 0), to = std::min(b, volumes.readable - 1);
        double high, low;
        bool any;
        const bool ordered =
            series::AvailableExtremes(to >= from ? volumes.data + from : nullptr, to - from + 1, high, low, any);
        if (!ordered) {
            // Every bar's rows, as the walk over every bar gives them.
            for (int i = a; i <= b; ++i)
                if (const double v = volumes(i); v != DBL_MAX)
                    if (const int y = rows(v); y != base || i == a)
                        runs.AddLine(x, y, base);
        } else if (any) {
            // Each bar runs from its row to the base, the base row itself only for a bar on it
            // that comes first in its column.
            const int top = std::min(rows(high), rows(low)), bottom = std::max(rows(high), rows(low));
            const double first = volumes(a);
            if (top < base)
                runs.AddLine(x, top, base);
            if (first != DBL_MAX && rows(first) == base)
                runs.AddLine(x, base, base);
            if (bottom > base)
                runs.AddLine(x, bottom, base);
        }
        a = b + 1;
    }
}
