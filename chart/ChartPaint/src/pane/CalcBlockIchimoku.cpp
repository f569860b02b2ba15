// The Ichimoku cloud of a special chart: between the two leading spans on the price range,
// filled (exclusive-or when it is the block's only filled cloud) or hatched, and carried over
// the pane's shifted bars past the last one at the column width.
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "IndicaMarkShapes.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// The selected element index that marks leading span 1, span 2, and every element.
constexpr int SELECT_SPAN1 = 2;
constexpr int SELECT_SPAN2 = 3;
constexpr int SELECT_ALL = 1000;

bool IsHidden(const CObjectElement* element)
{
    return !element || element->GetLineStyle() == LINE_STYLE_HIDDEN || !element->GetElementPacket();
}

} // namespace

void CCalcBlock::DrawIchimokuCloud(CObjectIndex* pObj, int bSelected)
{
    if (!pObj || !m_pDC || !m_pBasicBlock)
        return;
    const IchimokuSpans spans = FindIchimokuSpans(*pObj);
    if (IsHidden(spans.span1) || IsHidden(spans.span2))
        return;
    const double max = m_dYMax, min = m_dYMin;
    if (!CDrawBlock::IsDrawableRange(max, min))
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    if (start < 0)
        return;

    const bool filled = pObj->IsIchimokuFiilBand() == 1;
    COLORREF colours[2] = {pObj->GetIChimokuUpCloud(), pObj->GetIChimokuDnCloud()};
    RendererObjects dc(*this, m_pMemDC, m_pDC);
    CPen* pens[2] = {};
    CBrush* brushes[2] = {};
    if (filled) {
        // The only filled cloud of the block is painted exclusive-or, in colours that show as
        // its own over the background, so the grid and the price beneath stay visible.
        if (m_bXORDraw == 1) {
            for (COLORREF& c : colours)
                c = ChangeXORColor(c, pane.GetBlockBGColor());
            dc.XOR();
        } else {
            dc.Copy();
        }
        dc.NullPen();
    } else {
        dc.HollowBrush();
    }
    pens[0] = dc.MakePen(spans.span1->GetLineStyle(), spans.span1->GetLineWeight(), colours[0]);
    pens[1] = dc.MakePen(spans.span2->GetLineStyle(), spans.span2->GetLineWeight(), colours[1]);
    brushes[0] = dc.MakeBrush(colours[0]);
    brushes[1] = dc.MakeBrush(colours[1]);

    // The column width the pass measured (the bar width before it has).
    const double c = m_dColumnWidth != DBL_MAX ? m_dColumnWidth : CalcXWidth(0);
    const int x0 = CalcXCenterPos(0);
    const int visible = end - start;
    IchimokuCloudWalk walk;
    walk.span1 = spans.span1->GetElementPacket();
    walk.span2 = spans.span2->GetElementPacket();
    walk.first = start;
    walk.end = end + pane.GetShiftXSize();
    walk.wholeWidth = c == DBL_MAX ? 0 : int(c);
    walk.filled = filled;
    walk.x = [&](int rel) {
        if (c == DBL_MAX)
            return CalcXCenterPos(rel);
        if (m_bFixedColumnWidth == 1)
            return (int(c) + 1) * rel + x0;
        // Past the last bar there is no bar to centre on: the columns go on at their width.
        return rel <= visible ? CalcXCenterPos(rel) : int(rel * c) + x0;
    };
    walk.y = [&](double v) { return IndicaYPos(v, max, min, 0); };
    walk.select = [&](int colour) {
        if (filled)
            dc.Select(brushes[colour]);
        else
            dc.Select(pens[colour]);
    };
    walk.polygon = [this](POINT* points, int count) { Polygon(m_pDC, points, count, 0); };
    walk.line = [this](int x1, int y1, int x2, int y2) { Line(m_pDC, x1, y1, x2, y2); };
    WalkIchimokuCloud(walk);
    dc.Copy();

    if (bSelected == 1) {
        const int selected = pObj->GetElmSelectedIndex();
        if (selected == SELECT_SPAN1 || selected == SELECT_ALL)
            DrawIndicaSelectMark(pObj, spans.span1, max, min, c, 0);
        if (selected == SELECT_SPAN2 || selected == SELECT_ALL)
            DrawIndicaSelectMark(pObj, spans.span2, max, min, c, 0);
    }
}
