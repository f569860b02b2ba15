// Marks a special chart lays over indicator lines: buy and sell arrows where the first line
// crosses its signal line, an arrow at the bar each moving average lets go of next, and a
// box around the last period of one average.
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"
#include "IndicaMarkShapes.h"
#include "LeadingNumber.h"
#include "MovingAverageNames.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <vector>

namespace {

// Named averages put the arrow's tip this far beyond the bar's value.
constexpr int AVERAGE_TIP_GAP = 3;

// The range of a moving average's marks: the price range on the price scale, the left one on
// the volume scale; false for other scales and for an unset or flat range.
bool AverageRange(const CCalcBlock& block, const CObjectIndex& object, double& max, double& min)
{
    const int scale = object.GetObjYScaleType();
    if (scale != 0 && scale != 1)
        return false;
    max = scale == 0 ? block.m_dYMax : block.m_dLeftYMax;
    min = scale == 0 ? block.m_dYMin : block.m_dLeftYMin;
    return IsCalcRangeSet(max, min) && max != min;
}

} // namespace

int CCalcBlock::IndicaMarkXCenter(int rel, double width) const
{
    if (m_bFixedColumnWidth == 1 && width != DBL_MAX)
        return CalcXCenterPos(0) + rel * (int(width) + 1);
    return CalcXCenterPos(rel);
}

int CCalcBlock::IndicaMarkXLeft(int rel, double width) const
{
    if (m_bFixedColumnWidth == 1 && width != DBL_MAX)
        return CalcXPos(0, 0) + rel * (int(width) + 1);
    return CalcXPos(rel, 0);
}

void CCalcBlock::DrawIndicaCrossSignal(CObjectIndex* pObj)
{
    if (!pObj || !m_pDC || !m_pBasicBlock)
        return;
    const CObjectElement* line = pObj->GetObjElement(0);
    const CObjectElement* signal = pObj->GetObjSigElement();
    const CPacketMemory* lineSeries = line ? line->GetElementPacket() : nullptr;
    const CPacketMemory* signalSeries = signal ? signal->GetElementPacket() : nullptr;
    if (!lineSeries || !signalSeries || line->GetLineStyle() == LINE_STYLE_HIDDEN)
        return;
    double max = CHART_UNSET_MAXIMUM, min = DBL_MAX;
    if (!GetIndicaValueRange(pObj, max, min) || max == min)
        return;
    const int start = m_pBasicBlock->GetStartIndex();
    const int end = m_pBasicBlock->GetEndIndex();
    if (start < 0)
        return;
    const double w = CalcXWidth(0);
    if (w == DBL_MAX)
        return;
    const int size = GetSignalSizeOfItemWidth(w);

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    CPen* pens[2] = {dc.MakePen(PS_SOLID, 1, line->GetUpOutSideColor()),
                     dc.MakePen(PS_SOLID, 1, line->GetDnOutSideColor())};
    CBrush* brushes[2] = {dc.MakeBrush(line->GetUpInSideColor()), dc.MakeBrush(line->GetDnInSideColor())};
    bool havePrevious = false;
    double previousLine = DBL_MAX, previousSignal = DBL_MAX;
    for (int i = start; i <= end; ++i) {
        const double a = lineSeries->GetValue(PDT_CLOSE, i);
        const double g = signalSeries->GetValue(PDT_CLOSE, i);
        if (a == DBL_MAX || g == DBL_MAX)
            continue;
        // The first bar with both values only starts the comparison.
        const bool buy = havePrevious && a > g && previousSignal > previousLine;
        const bool sell = havePrevious && a < g && previousSignal < previousLine;
        havePrevious = true;
        previousLine = a;
        previousSignal = g;
        if (!buy && !sell)
            continue;
        dc.Select(pens[buy ? 0 : 1]);
        dc.Select(brushes[buy ? 0 : 1]);
        // A buy points up at the line, a sell down at the signal; upside down the shapes swap.
        const int x = IndicaMarkXCenter(i - start, w);
        const int y = IndicaYPos(buy ? a : g, max, min, 0);
        DrawSignalArrowShape(*this, m_pDC, x, y, size, buy != (m_bInvertScale == 1) ? 1 : 0);
    }
}

void CCalcBlock::DrawMAPeriodSignal(CObjectIndex* pObj)
{
    if (!pObj || !m_pDC || !m_pBasicBlock)
        return;
    double max = CHART_UNSET_MAXIMUM, min = DBL_MAX;
    if (!AverageRange(*this, *pObj, max, min))
        return;
    const int scale = pObj->GetObjYScaleType();
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int total = pane.GetPacketTotSize();
    const double w = CalcXWidth(0);
    if (start < 0 || w == DBL_MAX)
        return;
    const CPacketMemory* prices = pane.GetPacket(0);
    const bool named = IsAverageFamily(pObj->GetObjLogicName());
    const std::vector<int> formulaPeriods = named ? std::vector<int>() : FormulaLinePeriods(*pObj);
    const int size = GetSignalSizeOfItemWidth(w);
    const int stem = int(size / 3.0);
    const int rowHeight = GetTextWidth(m_pDC, QString(QChar(0xC545)));
    SetTextColor(m_pDC, pane.GetBlockTextColor());
    SetBkColor(m_pDC, pane.GetBlockBGColor());

    // The period and side of every line marked so far, as many as the object has lines.
    struct Mark {
        int period;
        bool above;
    };
    std::vector<Mark> marked;
    marked.reserve(size_t(std::max(pObj->GetObjElementCount(), 0)));
    RendererObjects dc(*this, m_pMemDC, m_pDC);
    for (int n = 0; n < pObj->GetObjElementCount(); ++n) {
        const CObjectElement* line = pObj->GetObjElement(n);
        if (!line || line->GetLineStyle() == LINE_STYLE_HIDDEN || line->GetElmLogicName().isEmpty())
            break;
        const int period = named ? LeadingNumber(line->GetElmLogicName()) : formulaPeriods[size_t(n)];
        const int j = total - period;
        const CPacketMemory* series = line->GetElementPacket();
        const double value = series ? series->GetValue(PDT_CLOSE, j) : DBL_MAX;
        if (j < start || j > end || value == DBL_MAX)
            continue;
        // On the price scale the mark keeps clear of the bar: over its high when the close
        // lies in the upper half of the range, else under its low; on the volume scale over
        // the volume.
        bool above = true;
        if (scale == 0) {
            const double close = prices ? prices->GetValue(PDT_CLOSE, j) : DBL_MAX;
            above = close != DBL_MAX && close > (max + min) / 2;
        }
        if (!named) {
            // Lines of one period on one side would hide each other: the later one moves over.
            for (const Mark& earlier : marked)
                if (earlier.period == period && earlier.above == above) {
                    above = !above;
                    break;
                }
            marked.push_back({period, above});
        }
        const ENPacketDataType column = scale == 1 ? PDT_VOLUME : above ? PDT_HIGH : PDT_LOW;
        const double barValue = prices ? prices->GetValue(column, j) : DBL_MAX;

        int y = 0;
        if (named) {
            if (barValue == DBL_MAX)
                continue;
            y = IndicaYPos(barValue, max, min, 0) + (above ? -AVERAGE_TIP_GAP : AVERAGE_TIP_GAP);
        } else {
            y = IndicaYPos(value, max, min, 0);
        }
        dc.Select(dc.MakePen(PS_SOLID, 1, line->GetLineColor()));
        dc.Select(dc.MakeBrush(line->GetLineColor()));
        const int x = IndicaMarkXCenter(j - start, w);
        DrawSignalArrowShape(*this, m_pDC, x, y, size, above ? 0 : 1);
        if (named)
            continue;
        const QString text = QString::asprintf("%d", period);
        const int tw = GetTextWidth(m_pDC, text);
        CRect box;
        box.left = x - stem + 1 - tw / 2;
        box.right = box.left + 1 + tw;
        if (above) {
            box.bottom = y - 5 * size / 2;
            box.top = box.bottom - rowHeight;
        } else {
            box.top = y + size + rowHeight;
            box.bottom = box.top + rowHeight;
        }
        DrawTextW(m_pDC, text, &box, 0);
    }
}

void CCalcBlock::DrawMARegionBox(CObjectIndex* pObj)
{
    if (!pObj || !m_pDC || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    const int start = pane.GetStartIndex();
    if (total <= 0 || start < 0)
        return;
    int mode = 0;
    const CObjectElement* line = RegionBoxLine(*pObj, mode);
    if (!line)
        return;
    const int period = LeadingNumber(line->GetElmLogicName());
    const int first = total - period - 1;
    const int last = total - 1;
    if (period >= total || first >= pane.GetEndIndex())
        return;
    double max = CHART_UNSET_MAXIMUM, min = DBL_MAX;
    if (!AverageRange(*this, *pObj, max, min))
        return;

    double hi = CHART_UNSET_MAXIMUM, lo = DBL_MAX;
    if (mode == 0) {
        // Until GetRangeMaxMin lands: the block's range over the window's bars in view.
        GetRangeMaxMin(first, last, hi, lo, 1);
    } else if (CPacketMemory* prices = pane.GetPacket(0)) {
        prices->GetMaxMinValue(first, std::min(last, prices->GetPacketSize() - 1), PDT_CLOSE, hi, lo, 0, 0);
    }
    if (!IsCalcRangeSet(hi, lo))
        return;

    const double w = CalcXWidth(0);
    RendererObjects dc(*this, m_pMemDC, m_pDC);
    const int left = first < start ? -1 : IndicaMarkXLeft(first - start, w);
    const int right = IndicaMarkXLeft(last - start + 1, w);
    m_RegionBoxesDrawn.insert(m_RegionBoxesDrawn.end(), {double(left), double(right), hi, lo, max, min});
    DrawRegionBoxFrame(*this, dc, m_pDC, m_rcBlock, *line, left, right, hi, lo, max, min,
                       [&](double v) { return IndicaYPos(v, max, min, 0); });
}
