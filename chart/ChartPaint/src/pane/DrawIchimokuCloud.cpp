// The Ichimoku cloud between the two leading spans: filled polygons split where the spans
// cross, or one hatch line per bar, coloured by the span on top and carried over the
// shifted bars past the last one.
#include "DrawBlock.h"

#include "IndicaMarkShapes.h"
#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/LineBatch.h"
#include "platform/GdiRaster.h"

#include <optional>

namespace {

// Ichimoku's selected element index that marks leading span 1, and span 2.
constexpr int SELECT_SPAN1 = 2;
constexpr int SELECT_SPAN2 = 3;

} // namespace

void CDrawBlock::DrawIchimokuCloud(CObjectIndex* obj, int bSelected)
{
    if (!obj || !m_pDC)
        return;
    const IchimokuSpans spans = FindIchimokuSpans(*obj);
    CObjectElement* span1 = spans.span1;
    CObjectElement* span2 = spans.span2;
    if (IsHiddenElement(span1) || IsHiddenElement(span2))
        return;
    const CPacketMemory* series1 = span1->GetElementPacket();
    const CPacketMemory* series2 = span2->GetElementPacket();
    const RendererRange range = GetRendererRange(obj);
    if (!series1 || !series2 || !range.IsDrawable())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool filled = obj->IsIchimokuFiilBand() == 1;
    const bool xor1 = filled && m_nIchimokuFill == 1;
    COLORREF colours[2] = {obj->GetIChimokuUpCloud(), obj->GetIChimokuDnCloud()};

    RendererDC dc(*this);
    CPen* pens[2] = {};
    CBrush* brushes[2] = {};
    if (filled) {
        // A single filled cloud is painted exclusive-or: its colours turned so that over the
        // background they show as they are, and what lies beneath shows through.
        if (xor1) {
            for (COLORREF& c : colours)
                c = XORFillColor(c);
            dc.XOR();
        }
        dc.NullPen();
        for (int c = 0; c < 2; ++c)
            brushes[c] = dc.MakeBrush(colours[c]);
    } else {
        dc.HollowBrush();
        pens[0] = dc.MakePen(span1->GetLineStyle(), span1->GetLineWeight(), colours[0]);
        pens[1] = dc.MakePen(span2->GetLineStyle(), span2->GetLineWeight(), colours[1]);
    }

    const double w = IndicaBarWidth();
    IchimokuCloudWalk walk;
    walk.span1 = series1;
    walk.span2 = series2;
    walk.first = pane.GetStartIndex();
    walk.end = pane.GetEndIndex() + pane.GetShiftXSize();
    walk.wholeWidth = int(w);
    walk.filled = filled;
    walk.x = [this](int rel) { return IndicaXCenter(rel); };
    walk.y = [&](double v) { return RendererYPos(ToRendererValue(v, range.percent), range.max, range.min, 0); };
    walk.select = [&](int colour) {
        if (filled)
            dc.Select(brushes[colour]);
        else
            dc.Select(pens[colour]);
    };
    walk.polygon = [this](POINT* points, int count) { Polygon(m_pDC, points, count, 1); };
    // The hatching's lines, one a bar, go through one batch.
    std::optional<LineBatch> lines;
    if (!filled)
        lines.emplace(m_pDC);
    walk.line = [&lines](int x1, int y1, int x2, int y2) { lines->Line(x1, y1, x2, y2); };
    WalkIchimokuCloud(walk);
    if (lines)
        lines->Flush();
    dc.Copy();
    if (bSelected == 1) {
        const int selected = obj->GetElmSelectedIndex();
        if (selected == SELECT_SPAN1 || selected == indica::SelectAll)
            DrawIndicaSelectMarks(obj, span1, range.max, range.min, w, 0);
        if (selected == SELECT_SPAN2 || selected == indica::SelectAll)
            DrawIndicaSelectMarks(obj, span2, range.max, range.min, w, 0);
    }
}
