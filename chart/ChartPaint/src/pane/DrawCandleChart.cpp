// Candles and open-close bars of the price object, and the 0 % line of the percent scale.
#include "DrawBlock.h"

#include "BarBody.h"
#include "BarColourSets.h"
#include "ColumnRunPen.h"
#include "DrawPassRules.h"
#include "PartBarWalk.h"
#include "ThinCandleColumns.h"
#include "ValueExtremes.h"

#include "ChartPaint/LineBatch.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Candle data type whose CandleVolume bodies span the whole range from low to high.
constexpr int CANDLE_DATA_FULL_RANGE = 4;
constexpr COLORREF BLACK = 0x000000;

// The pens and brushes of the colour sets and what is selected now: the set, its gradient
// pair and its fill flag. A new set changes the selection only when it differs.
class BarSetSelection {
public:
    // The dc and the colours are held by reference, so both must outlive the selection. Same gets
    // its pen whatever sets is: with sets = 2, pens exist for indices 0, 1 and Same, and asking
    // for another set would reach a null pen.
    BarSetSelection(CDrawBlock::RendererDC& dc, const BarColours& colours, COLORREF background, int sets)
        : m_dc(dc), m_colours(colours), m_background(background)
    {
        for (int s = 0; s < BAR_COLOUR_SETS; ++s) {
            if (s < sets || s == SetIndex(BarColourSet::Same)) {
                m_pens[size_t(s)] = dc.MakePen(PS_SOLID, 1, colours.outline[size_t(s)]);
                m_penColours[size_t(s)] = m_pens[size_t(s)]->GetPen().color();
            }
        }
        for (int s = 0; s < std::min(sets, BAR_BODY_SETS); ++s)
            m_brushes[size_t(s)] = dc.MakeBrush(colours.body[size_t(s)]);
    }

    // withBody: the brush, the gradient pair and the fill flag follow the set too.
    void Choose(BarColourSet set, bool withBody)
    {
        // None keeps whatever is selected, and a repeated set costs nothing. As the set is
        // remembered before withBody is looked at, withBody has to stay the same for the life of
        // one selection; otherwise a repeat of the set would return here without its brush.
        if (set == BarColourSet::None || set == m_set)
            return;
        m_set = set;
        const auto s = size_t(SetIndex(set));
        m_dc.Select(m_pens[s]);
        // Same changes the pen alone: the brush, gradient pair and fill flag stay those of the
        // last set chosen with a body.
        if (set == BarColourSet::Same || !withBody)
            return;
        const COLORREF body = m_colours.body[s];
        m_gradient[0] = body;
        // The second gradient colour moves away from the background: lighter than the body on
        // black, darker on any other colour.
        m_gradient[1] = m_background == BLACK ? LightenColor(body, 0.7) : DarkenColor(body, 0.6);
        if (m_colours.fill[s] == 1)
            m_dc.Select(m_brushes[s]);
        else
            m_dc.HollowBrush();
        m_fill = m_colours.fill[s];
    }

    int Fill() const { return m_fill; }
    const QPen& Pen(BarColourSet set) const { return m_pens[size_t(SetIndex(set))]->GetPen(); }
    // The outline pen's colour of a set that was made.
    const QColor& PenColour(BarColourSet set) const { return m_penColours[size_t(SetIndex(set))]; }
    const COLORREF* Gradient() const { return m_gradient; }

private:
    CDrawBlock::RendererDC& m_dc;
    const BarColours& m_colours;
    COLORREF m_background;
    std::array<CPen*, BAR_COLOUR_SETS> m_pens{};
    std::array<QColor, BAR_COLOUR_SETS> m_penColours{};
    std::array<CBrush*, BAR_BODY_SETS> m_brushes{};
    // None matches no real set, so the first real choice always selects its pen.
    BarColourSet m_set = BarColourSet::None;
    COLORREF m_gradient[2] = {0, 0};
    // Until a set with a body is chosen, the flag reads 0 and bars count as hollow.
    int m_fill = 0;
};

} // namespace

// Returns the rectangle the body took, which the volume-candle layout stores for its bar. The
// caller must have selected pen and brush beforehand; pair is handed on only when gradient is set
// and must then hold two colours.
CRect DrawBarBody(CDrawBlock& block, int left, int right, int yOpen, int yClose, bool flat, bool gradient,
                  const COLORREF* pair, bool keepColumnZero)
{
    QPainter* dc = block.m_pDC;
    // Bodies of at most one row's difference become lines, since a rectangle would have no inside.
    // Open on row 20 and close on row 21 give two lines; both on row 20 give one.
    if (flat || std::abs(yOpen - yClose) <= 1) {
        block.Line(dc, left, yClose, right, yClose);
        if (!flat && std::abs(yOpen - yClose) == 1)
            block.Line(dc, left, yOpen, right, yOpen);
        // A body drawn as lines reports a rectangle of zero height.
        return CRect(left, flat ? yOpen : yClose, right, flat ? yOpen : yClose);
    }
    // The bottom edge of a RECT is exclusive, hence the added row: open on row 10 and close on row
    // 14 give top 10 and bottom 15.
    CRect body(left, std::min(yOpen, yClose), right, std::max(yOpen, yClose) + 1);
    // A candle body never starts on the picture's first column.
    if (body.left == 0 && !keepColumnZero)
        body.left = 1;
    if (gradient) {
        const RECT r = body;
        block.FillGradientRect(dc, 1, &r, pair);
    } else {
        block.Rectangle(dc, body);
    }
    return body;
}

// A missing series or an index outside the packet reads as DBL_MAX, the mark for no value that the
// drawing loops test for, before the conversion for the percent scale.
double CDrawBlock::PriceBarSource::Value(ENPacketDataType column, int i) const
{
    const double v = series && i >= 0 && i < series->GetPacketSize() ? series->GetValue(column, i) : DBL_MAX;
    return block->ToRendererValue(v, range.percent);
}

// Fills the source in stages, and the element comes last: it is set only when the range can be
// drawn and the visible indices are in order. Callers test IsEmpty() before they use the element
// or the series.
CDrawBlock::PriceBarSource CDrawBlock::GetPriceBarSource(const CObjectIndex* pObj) const
{
    PriceBarSource source;
    source.block = this;
    if (!pObj || !m_pBasicBlock || !m_pDC)
        return source;
    source.range = GetRendererRange(pObj);
    source.series = m_pBasicBlock->GetPacket(0);
    source.first = m_pBasicBlock->GetStartIndex();
    source.last = m_pBasicBlock->GetEndIndex();
    if (source.range.IsDrawable() && source.series && source.first >= 0 && source.first <= source.last)
        source.element = pObj->GetObjElement(0);
    return source;
}

BarColours CDrawBlock::GetBarColours(const CObjectElement& element) const
{
    BarColours colours = BarColours::Of(element);
    auto& same = colours.outline[size_t(SetIndex(BarColourSet::Same))];
    // Only the outline of Same is moved off the background colour; the other sets keep the
    // element's colours as they are.
    same = AvoidBackground(same);
    return colours;
}

// Walks the visible bars from left to right, choosing a colour set for each and drawing it as a
// vertical line or as wicks and a body. The colour choice and the horizontal gap depend on earlier
// bars, so bars cannot be skipped or reordered without rebuilding that state.
void CDrawBlock::DrawCandleChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetPriceBarSource(pObj);
    if (source.IsEmpty())
        return;
    const RendererRange& range = source.range;
    const CObjectElement* element = source.element;
    const CPacketMemory* series = source.series;
    CBasicBlock& pane = *m_pBasicBlock;
    // Not const: in the volume-candle layout each bar with values brings its own width.
    double w = CalcXWidth(0);
    const BarColours colours = GetBarColours(*element);
    const bool bodiesOnly = pane.GetChartFrameType() == CHART_FRAME_OPTIMIZER_PREVIEW;
    // With bodies only, -1 matches neither packet type, so both wick flags are false. A wick is
    // also left out when the pane's high or low type is another column; the bar then ends at its
    // open or close.
    const int upper = bodiesOnly ? -1 : GetHighPacketType(0, 0);
    const int lower = bodiesOnly ? -1 : GetLowPacketType(1);
    const bool upperWick = upper == PDT_HIGH;
    const bool lowerWick = lower == PDT_LOW;
    const bool volumeCandle = m_bVolumeCandle == 1;
    const bool fullRange = volumeCandle && pObj->GetObjCandleDataType() == CANDLE_DATA_FULL_RANGE;
    const bool flatScale = range.max == range.min;
    const int gradientFlag = element->IsShowGradient();
    const int margin = pane.GetBongMargin();
    // The values shown as they are and a linear scale's rows are read without a call a bar
    // (a dense view has tens of thousands), by the same arithmetic.
    const bool directValues = range.percent != 1;
    const ColumnReader columns[] = {{*series, PDT_OPEN}, {*series, PDT_HIGH}, {*series, PDT_LOW}, {*series, PDT_CLOSE}};
    auto value = [&](ENPacketDataType column, int i) __attribute__((always_inline)) {
        if (!directValues)
            return source.Value(column, i);
        const int k = column == PDT_OPEN ? 0 : column == PDT_HIGH ? 1 : column == PDT_LOW ? 2 : column == PDT_CLOSE ? 3 : -1;
        // The direct reader is guarded only at the upper end, so callers must not pass a negative
        // index. Later indices go through Value, which checks the packet size.
        return k >= 0 && i <= source.last ? columns[k](i) : source.Value(column, i);
    };
    const LinearRows linear = MakeLinearRows(range.max, range.min, 0);
    // A logarithmic scale or one with equal ends cannot use the linear rows and goes through
    // RendererYPos, as does a missing value.
    const bool linearRows = !m_bLogScale && range.max != range.min;
    auto y = [&](double v) __attribute__((always_inline)) {
        return linearRows && v != DBL_MAX ? linear(v) : RendererYPos(v, range.max, range.min, 0);
    };
    const BarLefts lefts(*this);

    {
        RendererDC dc(*this);
        BarSetSelection selection(dc, colours, pane.GetBlockBGColor(), BAR_BODY_SETS);
        std::optional<CandleSetChooser> chooser;
        // Rebuilding the chooser drops its reference and everything it took from earlier bars.
        const auto chooserAfresh = [&] { chooser.emplace(*series, m_nUpDownBasis, pane.GetPrcSameColorType()); };
        chooserAfresh();
        if (volumeCandle)
            pane.ResetVolCandle(pane.GetPacketViewSize());
        // Must accept the same bars as the drawn flag in the loop below, or a lead-in could start
        // at a bar that the loop passes over.
        const auto hasBar = [&](int i) {
            return value(PDT_OPEN, i) != DBL_MAX && value(PDT_CLOSE, i) != DBL_MAX &&
                   (bodiesOnly || (value(PDT_HIGH, i) != DBL_MAX && value(PDT_LOW, i) != DBL_MAX));
        };
        // A partial redraw: the bodies record their rectangles for every bar in the
        // volume-candle layout, so that layout draws them all. A run's colours follow from
        // the last bar before it with a body (its set is chosen whole) and the bar with a
        // value before that (the reference); its place from the bar before it.
        // Runs whose bars stay off the part's rows are left out.
        const auto rows = [&](int a, int b) {
            // The span covers all four columns, wicks included, and stops at the last visible bar
            // even if the run reaches further.
            ValueExtremes span;
            for (int i = a, to = std::min(b, source.last); i <= to; ++i)
                for (const ENPacketDataType column : {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE})
                    span.Widen(value(column, i));
            return span.Rows(y);
        };
        // Finds the lead-in. For a run starting at bar 50, with 49 flat, 48 having a body, 47
        // empty and 46 having values, q stops at 48 and p at 46, so the walk restarts at 46. The
        // search never goes before the first visible bar.
        PartBarWalk walk(volumeCandle ? std::vector<std::pair<int, int>>() : PartRunsReaching(rows, 3, false, series, 0, range.max, range.min), [&](int a) {
            int q = a - 1;
            while (q >= source.first && (!hasBar(q) || value(PDT_OPEN, q) == value(PDT_CLOSE, q)))
                --q;
            if (q < source.first)
                return source.first;
            int p = q - 1;
            while (p >= source.first && !hasBar(p))
                --p;
            return p >= source.first ? p : q;
        });
        const int step = int(w) + 1;
        const int x0 = CalcXPos(0, 0);
        int x = x0;
        // gap shifts the next wide body to the right; right is the right edge of the last wide bar
        // and stays 0 while all bars are thin.
        int gap = 0;
        int right = 0;
        // Bars thinner than two pixels are single lines of their set's pen: where those are
        // written straight into the picture, each bar takes its set's colour without its pen
        // being selected, and the bars of a column are gathered into runs.
        // Bars before the first with a set keep the pen the painter has.
        LineBatch lines(m_pDC);
        ColumnRuns runs(lines);
        const bool coloursOnly = w < 2.0 && !volumeCandle && runs.Gathers()
                                 && lines.TakesColourOf(selection.Pen(BarColourSet::Up));
        // Stands in for the selected pen when only colours are used: a bar with set None keeps the
        // last set chosen.
        BarColourSet chosen = BarColourSet::None;
        // A full redraw of thin candles on a linear scale, bars sharing pixel columns: a column
        // at a time (ThinCandleColumns), the same pixels.
        const bool byColumns = coloursOnly && walk.Whole() && s_columnShortcuts && directValues && linearRows
                               && !IsFixedBarStep() && !linear.invert && linear.height > 0 && linear.fill > 0.0;
        if (byColumns) {
            ThinCandleColumns thin;
            thin.first = source.first;
            thin.last = source.last;
            thin.lefts = &lefts;
            thin.columns = {&columns[0], &columns[1], &columns[2], &columns[3]};
            thin.rows = &linear;
            thin.bodiesOnly = bodiesOnly;
            thin.upperWick = upperWick;
            thin.lowerWick = lowerWick;
            thin.series = series;
            thin.compareType = m_nUpDownBasis;
            thin.sameType = pane.GetPrcSameColorType();
            for (int s = 0; s < BAR_COLOUR_SETS; ++s)
                thin.colours[size_t(s)] = &selection.PenColour(BarColourSet(s));
            // The ends returned are the rows kept as marks, as the bar loop would leave them;
            // without a result the marks stay untouched.
            if (const auto ends = thin.Draw(lines)) {
                m_nMarkFirst1 = ends->first;
                m_nMarkCount1 = ends->second;
            }
        }
        // After the column drawing the loop starts past the last bar, so its body never runs.
        for (int i = byColumns ? source.last + 1 : source.first; i <= source.last; ++i) {
            if (const int next = walk.Next(i); next != i) {
                if (next > source.last)
                    break;
                // Afresh at the run's lead-in, as the walk from the first bar would be there
                // for the bars after it.
                i = next;
                chooserAfresh();
                // The position is worked out from the bar's index, as the skipped bars did not
                // advance x: with x0 = 2 and a step of 6, the tenth bar after the first starts at
                // 62.
                x = IsFixedBarStep() ? x0 + (i - source.first) * step : lefts(i - source.first);
                gap = 0;
                right = 0;
            }
            // Lead-in bars run through the same steps without painting, so that the chooser, x,
            // gap and right are correct when the run begins.
            const bool draws = walk.Draws(i);
            const int k = i - source.first;
            double open = value(PDT_OPEN, i);
            double close = value(PDT_CLOSE, i);
            // Zero instead of DBL_MAX lets a bar without wicks pass the test below on its open and
            // close alone.
            double high = bodiesOnly ? 0.0 : value(PDT_HIGH, i);
            double low = bodiesOnly ? 0.0 : value(PDT_LOW, i);
            const bool drawn = open != DBL_MAX && close != DBL_MAX && high != DBL_MAX && low != DBL_MAX;
            CRect bar;
            if (drawn) {
                // The first bar is compared with the close just before it, which may lie left of
                // the view. Bar 0 has no predecessor and leaves the chooser without a reference.
                if (!chooser->HasReference() && i > 0)
                    chooser->SetReference(value(PDT_CLOSE, i - 1));
                // The set is chosen from the real open and close, before the full-range layout
                // replaces them.
                const BarColourSet set = chooser->Choose(i, open, close);
                if (volumeCandle) {
                    if (fullRange && !bodiesOnly) {
                        // The body is stretched but keeps its direction. Open 10, close 12, low 9
                        // and high 13 become open 9 and close 13; a falling bar gets open 13 and
                        // close 9. Equal values count as rising.
                        const bool rising = close >= open;
                        open = rising ? low : high;
                        close = rising ? high : low;
                    }
                    w = CalcXWidth(k);
                }
                if (!coloursOnly)
                    selection.Choose(set, int(w) > 1 || volumeCandle);
                else if (set != BarColourSet::None)
                    chosen = set;
                // Without a wick the bar ends at the edge of its body, so a thin line covers just
                // what the wide form would show.
                const double top = upperWick ? high : std::max(open, close);
                const double bottom = lowerWick ? low : std::min(open, close);
                if (w < 2.0) {
                    const int yTop = y(top);
                    const int yBottom = y(bottom);
                    // A bar that falls on a single row is dropped only if it stands on the right
                    // edge of the last wide bar.
                    if (yTop != yBottom || x != right) {
                        if (draws && coloursOnly)
                            runs.AddLine(x, yTop, yBottom, SetIndex(chosen),
                                         chosen == BarColourSet::None ? nullptr : &selection.PenColour(chosen));
                        else if (draws)
                            lines.Line(x, yTop, x, yBottom);
                        // The marks hold the rows of the last thin bar handled, lead-in bars
                        // included.
                        m_nMarkFirst1 = yTop;
                        m_nMarkCount1 = yBottom;
                    }
                    bar = CRect(x, yTop, x, yBottom);
                } else if (!draws) {
                    right = x + int(w);
                } else {
                    // Queued thin lines must go out first, because the wicks and body are painted
                    // directly and would otherwise land beneath lines of earlier bars.
                    lines.Flush();
                    right = x + int(w);
                    // Half the gap centres the wick on the shifted body: x = 20, gap = 2 and w = 7
                    // give column 24, with the body running from 22 to 27.
                    const int wickX = x + gap / 2 + int(w / 2);
                    auto wick = [&](double from, double to) {
                        const int y1 = y(from), y2 = y(to);
                        if (y1 != y2)
                            Line(m_pDC, wickX, y1, wickX, y2);
                    };
                    if (selection.Fill() == 1) {
                        // A filled body is painted over its wick, so one line from top to bottom
                        // will do. It is skipped when the body spans the whole range, as with open
                        // 10, close 14, low 10 and high 14.
                        const bool whole = upperWick && lowerWick && std::fabs(open - close) == std::fabs(high - low);
                        if ((upperWick || lowerWick) && !whole)
                            wick(top, bottom);
                    } else {
                        // A hollow body would show a line running through it, so each wick stops
                        // at the body's edge.
                        if (upperWick)
                            wick(high, std::max(open, close));
                        if (lowerWick && !flatScale)
                            wick(low, std::min(open, close));
                    }
                    const bool gradient = gradientFlag == 1 && w >= 3.0 && selection.Fill() == 1;
                    bar = DrawBarBody(*this, x + gap, right, y(open), y(close), open == close, gradient,
                                      selection.Gradient(), false);
                }
                if (volumeCandle)
                    pane.SetVolumeCandle(k, bar);
            }

            gap = 0;
            if (IsFixedBarStep()) {
                x += step;
            } else {
                // When the next bar starts on this one's right edge, its body moves one column on
                // so that the two do not share it: x = 10 and w = 5 give right = 15, and a next
                // left of 15 draws from 16.
                x = lefts(k + 1);
                if (right == x)
                    gap = 1;
            }
            if (int(w) > 3)
                gap += margin - 1;
            // Told only after drawing, so that a bar is never compared with itself. Bars without
            // values are not passed on.
            if (drawn)
                chooser->Passed(open, close);
        }
        // The runs write into the line batch, so they must be emitted before it is flushed, and
        // both while the dc is still in scope.
        runs.Emit();
        lines.Flush();
    }
    if (range.percent == 1)
        DrawCompareZeroLine(range.max, range.min);
    // In the volume-candle layout w is now the width of the last bar with values.
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_CLOSE, range.max, range.min, w, 1);
}

// Draws bodies without wicks and walks every visible bar. The colour comes from the bar's own open
// and close, so unlike the candles no state of earlier bars affects it.
void CDrawBlock::DrawOpenCloseBarChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetPriceBarSource(pObj);
    if (source.IsEmpty())
        return;
    const RendererRange& range = source.range;
    const CObjectElement* element = source.element;
    CBasicBlock& pane = *m_pBasicBlock;
    const double w = CalcXWidth(0);
    const BarColours colours = GetBarColours(*element);
    const bool volumeCandle = m_bVolumeCandle == 1;
    const int gradientFlag = element->IsShowGradient();
    const int margin = pane.GetBongMargin();
    auto value = [&](ENPacketDataType column, int i) { return source.Value(column, i); };
    auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };

    {
        RendererDC dc(*this);
        // Up and Dn with their bodies, Same with its outline.
        BarSetSelection selection(dc, colours, pane.GetBlockBGColor(), 2);
        int x = CalcXPos(0, 0);
        int gap = 0;
        int right = 0;
        LineBatch lines(m_pDC);
        for (int i = source.first; i <= source.last; ++i) {
            const int k = i - source.first;
            const double open = value(PDT_OPEN, i);
            const double close = value(PDT_CLOSE, i);
            if (open != DBL_MAX && close != DBL_MAX) {
                // Only Up, Dn and Same may be chosen here, because the selection was built with
                // two sets besides Same.
                const BarColourSet set = close > open   ? BarColourSet::Up
                                         : close < open ? BarColourSet::Dn
                                                        : BarColourSet::Same;
                selection.Choose(set, int(w) > 1 || volumeCandle);
                if (w < 2.0) {
                    const int yTop = y(std::max(open, close));
                    const int yBottom = y(std::min(open, close));
                    // A flat thin bar still gives a one-row line, unless it stands on the right
                    // edge of a wide bar.
                    if (yTop != yBottom || x != right)
                        lines.Line(x, yTop, x, yBottom);
                } else {
                    lines.Flush();
                    right = x + int(w);
                    const bool gradient = gradientFlag == 1 && w >= 3.0 && selection.Fill() == 1;
                    // Passing true lets a body start on column 0, where a candle's would be moved
                    // to column 1.
                    DrawBarBody(*this, x + gap, right, y(open), y(close), open == close, gradient,
                                selection.Gradient(), true);
                }
            }
            gap = 0;
            if (IsFixedBarStep()) {
                x += int(w) + 1;
            } else {
                x = CalcXPos(k + 1, 0);
                if (right == x)
                    gap = 1;
            }
            // A margin of 3 moves the next body two columns further; margins of 1 or less add
            // nothing, so the gap never becomes negative.
            if (int(w) > 3 && margin > 1)
                gap += margin - 1;
        }
        lines.Flush();
    }
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_CLOSE, range.max, range.min, w, 1);
}

// Runs after the candles when the scale is in percent, so the line lies over them. It takes the
// same max and min, which puts 0 % on the row that matches the bars.
void CDrawBlock::DrawCompareZeroLine(double max, double min)
{
    if (m_CompareBase[COMPARE_ZERO_LINE] != 1 || !m_pDC || !m_pBasicBlock)
        return;
    const int y0 = CalcYPosInRange(0.0, max, min, 0);
    // A level on the block's top or bottom row counts as outside, so the line never covers the
    // border rows.
    if (y0 <= m_rcBlock.top || y0 >= m_rcBlock.bottom)
        return;
    COLORREF colour = COLORREF(m_CompareBase[COMPARE_LINE_COLOUR]);
    // Inverted on any background: a 0 % line in the background colour would not show.
    if (colour == m_pBasicBlock->GetBlockBGColor())
        colour = InvertColor(colour);
    // Created after the early returns, so nothing is selected when no line is drawn.
    RendererDC dc(*this);
    dc.Select(dc.MakePen(m_CompareBase[COMPARE_LINE_STYLE], m_CompareBase[COMPARE_LINE_WIDTH], colour));
    Line(m_pDC, m_rcBlock.left, y0, m_rcBlock.right, y0);
}
