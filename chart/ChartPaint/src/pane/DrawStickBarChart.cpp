// Stick bars: one bar per bar in view from its close down to the block's bottom, filled,
// gradient-filled or hollow, with the faces of a three-dimensional look and value labels.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <array>

// Walks the bars in view with a BarWalk, turns each stored value into a row and has DrawStyleBar
// fill from that row down to the block's bottom. Pens, brushes and gradient colours are prepared
// once before the loop, and the bars share them. Empty values draw nothing but still advance the
// walk, so slots and data indices stay in step. The selection marks come last, using the width of
// the last bar visited.
void CDrawBlock::DrawStickBarChart(CObjectIndex* pObj, int bSelected)
{
    // The values are drawn as stored, without the percent scale.
    const BarStyleSource source = GetBarStyleSource(pObj, true);
    const int column = GetHighPacketType(0, 0);
    if (source.IsEmpty() || column < 0)
        return;
    const CObjectElement* element = source.element;
    CPacketMemory* store = source.store;
    CBasicBlock& pane = *m_pBasicBlock;
    const double max = source.range.max;
    const double min = source.range.min;
    const bool flat = source.IsFlat();
    // Chooses the column that the index operator reads in the loop below, so it has to be set
    // before the first bar.
    store->SetPacketDataType(ENPacketDataType(column));

    double lastWidth = CalcXWidth(0);
    {
        RendererDC dc(*this);
        BarWalk walk(*this);
        // The width is truncated first: 1.9 becomes 1 and gives no body, 2.0 does. Volume candles
        // count as having bodies at any width. Without bodies no brush is selected and no faces
        // are drawn.
        const bool bodies = m_bVolumeCandle == 1 || int(walk.w) > 1;
        const COLORREF outline = element->GetOffOutSideColor();
        const COLORREF inside = element->GetOffInSideColor();
        const bool fill = element->IsOffInSideFill() == 1;
        CPen* pen = dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), outline);
        CBrush* brush = dc.MakeBrush(inside);
        const auto selectMain = [&] {
            dc.Select(pen);
            if (!bodies)
                return;
            if (fill)
                dc.Select(brush);
            else
                dc.HollowBrush();
        };
        selectMain();

        std::array<COLORREF, 2> gradient{BAR_GRADIENT_FROM, BAR_GRADIENT_TO};
        PlaceGradient(gradient, pane.GetGradient_ToPos(0), pane.GetGradient_To(0), inside);
        const bool gradients = element->IsShowGradient() == 1;
        const int dx = m_n3DDepthX;
        const int dy = m_n3DDepthY;
        const bool withFaces = dx > 0 && dy > 0 && bodies;
        const BarFaces faces = withFaces ? MakeBarFaces(dc, element->GetLineStyle(), element->GetLineWeight(),
                                                        outline, inside)
                                         : BarFaces{};
        const bool labels = pane.IsShowLabelText() == 1;
        const int textHeight = GetTextHeight(m_pDC, QStringLiteral("악"));

        for (int i = source.first; i <= source.last; ++i) {
            const double v = (*store)[i];
            if (v != DBL_MAX) {
                // The faces of the bar before left their pen and brush selected.
                if (withFaces)
                    selectMain();
                const int y = RendererYPos(v, max, min, 0);
                // The gradient needs a width of at least 3; a narrower bar gets a null pointer
                // instead.
                const StyleBar bar = DrawStyleBar(walk.Left(), walk.Right(), y, m_rcBlock.bottom, walk.w, flat,
                                                  gradients && walk.w >= 3.0 ? gradient.data() : nullptr);
                if (bar.body && withFaces) {
                    const CRect r = bar.rect;
                    // With right 20, top 50, bottom 100, dx 4 and dy 3 the side runs (20,50),
                    // (20,100), (24,97), (24,47). The top face shares its edge from (20,50) to
                    // (24,47).
                    POINT side[4] = {{r.right, r.top}, {r.right, r.bottom}, {r.right + dx, r.bottom - dy},
                                     {r.right + dx, r.top - dy}};
                    dc.Select(faces.darkPen);
                    fill ? dc.Select(faces.darkBrush) : dc.HollowBrush();
                    Polygon(m_pDC, side, 4, 0);
                    POINT top[4] = {{r.left, r.top}, {r.right, r.top}, {r.right + dx, r.top - dy},
                                    {r.left + dx, r.top - dy}};
                    dc.Select(faces.lightPen);
                    fill ? dc.Select(faces.lightBrush) : dc.HollowBrush();
                    Polygon(m_pDC, top, 4, 0);
                }
                if (labels)
                    DrawBarLabel(bar.rect, v, textHeight, false);
                walk.Drawn();
            }
            // Taken before the walk moves on, so it is this bar's width and not the next one's.
            lastWidth = walk.w;
            walk.Next(i - source.first);
        }
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, max, min, lastWidth, 1);
}
