// An indicator's base lines on a special chart: fixed levels drawn across the block, and for
// levels with a fill side the parts of every line beyond the level filled exclusive-or, each
// line's fill in a colour of its own.
#include "CalcBlock.h"
#include "IndicaMarkShapes.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <QRegion>

#include <algorithm>
#include <vector>

namespace {

// The fill loop uses the packet without a test of its own and relies on this one.
bool IsShownLine(const CObjectElement* element)
{
    return element && element->GetLineStyle() != LINE_STYLE_HIDDEN && element->GetElementPacket();
}

} // namespace

// Each level is turned into a value, drawn as a line and, if it has a fill side, filled against
// every shown line. Any step that rejects a level goes on to the next one with the drawing mode
// unchanged.
void CCalcBlock::DrawIndicaBaseLine(CObjectIndex* pObj, int bFillPass)
{
    if (!pObj || !m_pDC || !m_pBasicBlock)
        return;
    double max = CHART_UNSET_MAXIMUM, min = DBL_MAX;
    if (!GetIndicaValueRange(pObj, max, min))
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    if (start < 0)
        return;

    // Hidden lines are left out here, so the position that picks a line's fill colour counts shown
    // lines only.
    std::vector<const CObjectElement*> lines;
    for (int e = 0; e < pObj->GetObjElementCount(); ++e)
        if (IsShownLine(pObj->GetObjElement(e)))
            lines.push_back(pObj->GetObjElement(e));

    // The range of all the data of the shown lines, for levels in percent of it; once a call.
    bool dataRangeDone = false;
    double dataMax = CHART_UNSET_MAXIMUM, dataMin = DBL_MAX;
    const auto dataRange = [&] {
        if (!dataRangeDone)
            ShownLinesDataRange(*pObj, pane.GetPacketTotSize() - 1 + pane.GetShiftXSize(), dataMax, dataMin);
        dataRangeDone = true;
    };
    const auto yOf = [&](double v) { return IndicaYPos(v, max, min, 0); };
    const COLORREF background = pane.GetBlockBGColor();
    const bool several = pObj->GetObjElementCount() > 1;

    RendererObjects dc(*this, m_pMemDC, m_pDC);
    // The records are read only within the descriptor's room, whatever count it claims.
    const int records = std::clamp(pObj->GetLogicBaseCount(), 0, LOGIC_BASE_ROOM);
    for (int n = 0; n < records; ++n) {
        const tagBaseParam record = pObj->GetLogicBaseParam(n);
        const int side = record.nIndex;
        if (side != base_level::FillNone && side != base_level::FillAbove && side != base_level::FillBelow)
            continue;
        double v = record.dValue;
        if (v == DBL_MAX)
            continue;
        if (record.nCalc == base_level::PercentOfRange || record.nCalc == base_level::PercentOfData) {
            // 0 and 100 percent are the range's own edges: no line of their own.
            if (!(v > 0 && v < 100))
                continue;
            double hi = max, lo = min;
            if (record.nCalc == base_level::PercentOfData) {
                dataRange();
                hi = dataMax;
                lo = dataMin;
                // The limits still hold their starting marks when no data was found, and a
                // percentage of them would mean nothing.
                if (hi == CHART_UNSET_MAXIMUM || lo == DBL_MAX)
                    continue;
            }
            // For example, 25 percent of 40..80 is 25 * 40 / 100 + 40 = 50.
            v = v * (hi - lo) / 100 + lo;
        }
        // A plain level outside the range has nothing to show. One with a fill side goes on, since
        // the lines may lie beyond it even when the level itself is out of view.
        if (side == base_level::FillNone && !(v >= min && v <= max && min != max))
            continue;

        dc.Select(dc.MakePen(record.nStyle, record.nWeight, record.crColor));
        int y = 0;
        // The line has to be drawn before the switch to exclusive-or, and y receives the row that
        // the clip and the fill pieces use.
        if (!DrawBaseLevelLine(*this, m_pDC, m_rcBlock, side, v, max, min, bFillPass, yOf, y))
            continue;
        dc.XOR();
        if (side != base_level::FillNone) {
            const CRect clip = side == base_level::FillAbove ? CRect(m_rcBlock.left, m_rcBlock.top, m_rcBlock.right, y)
                                                       : CRect(m_rcBlock.left, y, m_rcBlock.right, m_rcBlock.bottom);
            // A level row outside the block can make the height negative; it is then held at 0,
            // which gives an empty region.
            const QRegion region(clip.left, clip.top, std::max(0, int(clip.Width())), std::max(0, int(clip.Height())));
            SelectClipRgn(m_pDC, &region);
            for (size_t e = 0; e < lines.size(); ++e) {
                // Fills of several lines can overlap, and in a single colour they would cancel
                // each other under exclusive-or.
                COLORREF colour = ChangeXORColor(record.crColor, background);
                if (several)
                    colour = MakeUniqueColor(colour, int(e));
                dc.Select(dc.MakeBrush(colour));
                const CPacketMemory* series = lines[e]->GetElementPacket();
                // Stops before end because each step also reads i + 1.
                for (int i = start; i < end; ++i) {
                    const double a = series->GetValue(PDT_CLOSE, i);
                    const double b = series->GetValue(PDT_CLOSE, i + 1);
                    if (a == DBL_MAX || b == DBL_MAX)
                        continue;
                    // Only a pair wholly on the other side is skipped. For a fill above 70, the
                    // pair 60 and 80 is still drawn, and the clip cuts it off at the level's row.
                    if ((side == base_level::FillAbove && a < v && b < v) || (side == base_level::FillBelow && a > v && b > v))
                        continue;
                    const int x1 = CalcXCenterPos(i - start);
                    const int x2 = CalcXCenterPos(i - start + 1);
                    POINT quad[4] = {{x1, yOf(a)}, {x2, yOf(b)}, {x2, y}, {x1, y}};
                    Polygon(m_pDC, quad, 4, 0);
                }
            }
            // Lifted before the next level, whose line would otherwise be cut to this level's
            // side.
            SelectClipRgn(m_pDC, nullptr);
        }
        // The next level's line must not be drawn exclusive-or.
        dc.Copy();
    }
}
