// An indicator element as a line through its values: broken at empty values, the Ichimoku
// lagging span ending early, and in the XY layout placed by each bar's volume.
#include "DrawBlock.h"

#include "ColumnRunPen.h"
#include "DenseLineWalk.h"
#include "IndicaNames.h"
#include "PartBarWalk.h"
#include "ValueExtremes.h"
#include "ChartPaint/LineBatch.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The X axis is a value axis (the bars' volumes) in this data format.
constexpr int XY_AXIS_FORMAT = 200;
// Below this range a line is flat, drawn through the block's middle.
constexpr double FLAT_RANGE = 1e-6;
// Bars thinner than this share pixel columns: steps of a pixel there are not drawn.
constexpr double DENSE_BAR_WIDTH = 0.1;
// Below this bar width a line is walked column by column (bars share pixel columns).
constexpr double SHARED_COLUMN_WIDTH = 0.5;
const QString LAGGING_SPAN_FORMULA = QStringLiteral("ichimokuchikou");

} // namespace

void CDrawBlock::DrawIndicaLine(CObjectIndex* obj, CObjectElement* elm, int bSelected, int nScaleMode)
{
    if (!obj || !elm || !elm->GetElementPacket() || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    int end = GetIndicaSpan(*elm, true).end;

    // The lagging span is drawn back by its period: it ends p - 1 bars before the others.
    if (IsIchimokuObject(*obj)) {
        for (int k = 0; k < obj->GetObjElementCount(); ++k) {
            const CObjectElement* candidate = obj->GetObjElement(k);
            if (!candidate || !candidate->GetLogicFormular().toLower().contains(LAGGING_SPAN_FORMULA))
                continue;
            if (candidate == elm) {
                const int params = obj->GetLogicVarCount();
                end += 1 - (params > 0 ? IndicaParamInt(*obj, params - 1) : 0);
            }
            break;
        }
    }

    // The XY layout places bars by their volume on the price block's X-value range.
    const bool xy = pane.GetXAxisDataFormat() == XY_AXIS_FORMAT;
    double xMax = CHART_UNSET_MAXIMUM;
    double xMin = DBL_MAX;
    const CPacketMemory* main = pane.GetPacket(0);
    if (xy) {
        const CDrawBlock* priceBlock = m_bHasPrice ? this : pane.GetPriceChtBlock(0);
        if (priceBlock) {
            xMax = priceBlock->m_dPriceVolMax;
            xMin = priceBlock->m_dPriceVolMin;
        }
        if (!IsDrawableRange(xMax, xMin) || !main)
            return;
        bSelected = 0;
    }

    RendererRange range;
    int anchor = 0;
    IndicaSource source;
    if (nScaleMode == 1) {
        range.max = obj->GetLeftObjMaxValue();
        range.min = obj->GetLeftObjMinValue();
        source.series = elm->GetElementPacket();
    } else {
        range = GetRendererRange(obj);
        anchor = IsZeroBaseBlock() == 1 && obj->GetObjYScaleType() == YSCALE_VOLUME ? 1 : 0;
        source = GetIndicaSource(*obj, *elm, true);
    }
    if (!range.IsDrawable() || source.IsEmpty())
        return;
    const double base = IndicaPercentBase(*obj);
    const auto shown = [&](double v) { return range.percent == 1 ? ToPercentOfBase(v, base) : v; };
    const auto yOf = [&](double v) { return CalcYPosInRange(shown(v), range.max, range.min, anchor); };
    const bool flat = range.max - range.min < FLAT_RANGE;
    const double w = IndicaBarWidth();

    RendererDC dc(*this);
    dc.Select(MakeIndicaPen(dc, *elm, bSelected));
    LineBatch batch(m_pDC);
    ColumnRunPen lines(batch);
    const auto volumeX = [&](int i) {
        const double volume = main->GetValue(PDT_VOLUME, i);
        return volume == DBL_MAX ? INT_MIN : m_rcBlock.left + m_rcBlock.right - CalcValueRatio(volume, xMax, xMin);
    };
    int previousY = -1;
    int x1 = 0;
    int x2 = 0;
    bool placeX = true;
    const bool sparse = w > DENSE_BAR_WIDTH;
    const auto lineOn = [&](int newY) { dense_line::LineOn(lines, sparse, x1, x2, previousY, newY); };
    // A partial redraw draws the bars that reach its part, each run of them begun afresh; a
    // run whose line stays off the part's rows (under a title, say) is left out.
    const int reach = int(m_pDC->pen().widthF()) + 2;
    const std::vector<std::pair<int, int>> window = xy ? std::vector<std::pair<int, int>>() : PartRunsReaching(
        [&](int a, int b) {
            if (flat)
                return std::pair(BlockMiddleY(), BlockMiddleY());
            ValueExtremes span;
            for (int i = a, to = std::min(b + 1, end); i <= to; ++i)
                span.Widen(source.Value(i));
            return span.Rows(yOf);
        },
        reach, true, source.series, 2 + 2 * ((source.optionColumn + 1) * 2 + anchor) + range.percent, range.max,
        range.min);
    const IndicaCentres centre(*this);
    if (!xy && window.empty() && !m_bLogScale && range.percent != 1 && end > first) {
        // A full redraw on a linear scale reads every bar's value, row and centre at once, by
        // the same arithmetic as yOf and the centres (a dense view has tens of thousands).
        const int n = end - first;
        std::vector<double> read;
        const double* values = source.ValuesInPlace(first, end);
        if (!values) {
            read.resize(size_t(n) + 1);
            source.Values(first, end, read.data());
            values = read.data();
        }
        const LinearRows linear = MakeLinearRows(range.max, range.min, anchor);
        if (batch.Direct() && !flat && w < SHARED_COLUMN_WIDTH) {
            // Written straight into the picture in one colour, bars sharing pixel columns:
            // column by column.
            std::vector<int> own;
            dense_line::WalkColumns(lines, values, n, linear, centre, LineColumnEnds(centre, n, own), sparse);
        } else {
            std::vector<int> rows(size_t(n) + 1);
            std::vector<int> centres(size_t(n) + 2);
            linear.Rows(values, rows.data(), rows.size());
            for (int k = 0; k < n + 2; ++k)
                centres[size_t(k)] = centre(k);
            dense_line::WalkPoints(lines, values, rows.data(), centres.data(), n, flat, BlockMiddleY(), sparse);
        }
        lines.Flush();
        if (bSelected == 1)
            DrawIndicaSelectMarks(obj, elm, range.max, range.min, w, nScaleMode);
        return;
    }
    size_t run = 0;
    for (int i = first; i < end; ++i) {
        if (!window.empty()) {
            while (run < window.size() && window[run].second < i)
                ++run;
            if (run == window.size())
                break;
            if (i < window[run].first) {
                i = window[run].first;
                if (i >= end)
                    break;
                previousY = -1;
                placeX = true;
            }
        }
        const double v1 = source.Value(i);
        const double v2 = source.Value(i + 1);
        if (v1 == DBL_MAX || v2 == DBL_MAX) {
            previousY = -1;
            placeX = true;
            continue;
        }
        if (xy) {
            x1 = volumeX(i);
            x2 = volumeX(i + 1);
            if (x1 == INT_MIN || x2 == INT_MIN) {
                // The pen stays down: the line runs on to the next bar with a volume.
                placeX = true;
                continue;
            }
        } else if (placeX) {
            x1 = centre(i - first);
            x2 = centre(i + 1 - first);
            placeX = false;
        }
        int newY = previousY;
        if (flat) {
            if (previousY == -1) {
                previousY = newY = BlockMiddleY();
                lines.MoveTo(x1, previousY);
            }
            lineOn(newY);
        } else if (previousY == -1) {
            const int y1 = yOf(v1);
            lines.MoveTo(x1, y1);
            newY = yOf(v2);
            if (x1 != x2 || y1 != newY)
                lines.LineTo(x2, newY);
        } else {
            newY = v2 == v1 ? previousY : yOf(v2);
            lineOn(newY);
        }
        if (!xy) {
            x1 = x2;
            x2 = centre(i + 2 - first);
        }
        previousY = newY;
    }
    lines.Flush();
    if (bSelected == 1)
        DrawIndicaSelectMarks(obj, elm, range.max, range.min, w, nScaleMode);
}
