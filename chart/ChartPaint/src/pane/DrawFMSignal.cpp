// Signal objects: a mark on every bar where the condition is exactly 1.0, above the high,
// below the low or at the block's bottom, stacked over the marks of the signal objects drawn
// before it on the same bar; each mark's box is kept for hit tests and those later objects.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/FontSizes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <algorithm>

// Selects the block's font and the given text colour and hands back the colours that were set
// before, with the height of a text line. Each call needs an EndMarkText with the returned state,
// or the font and colours stay on the device context.
CDrawBlock::MarkTextState CDrawBlock::BeginMarkText(COLORREF textColour)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    SetChtDCFont(m_pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), 0);
    MarkTextState state;
    state.textHeight = GetTextHeight(m_pDC, QStringLiteral("\uC545"));
    state.oldText = SetTextColor(m_pDC, textColour);
    state.oldBack = SetBkColor(m_pDC, pane.GetBlockBGColor());
    return state;
}

void CDrawBlock::EndMarkText(const MarkTextState& state)
{
    SetBkColor(m_pDC, state.oldBack);
    SetTextColor(m_pDC, state.oldText);
    SetChtDCOldFont(m_pDC);
}

CPoint CDrawBlock::MarkCentre(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Works out geometry without drawing, so DrawFMSignal can call it to probe a place and again for
// the final one. With size 12, h is 4 and a is 1; shape 0 above a baseY of 200 gets y 175, a box
// from row 175 to 200 and a probe from 188 to 200.
CDrawBlock::SignalMark CDrawBlock::PlaceSignalMark(int shape, int position, int x, int baseY, int size)
{
    SignalMark mark;
    mark.shape = shape;
    mark.x = x;
    mark.m = size;
    mark.h = size / 3;
    mark.a = std::max(1, size / 10);
    const int m = mark.m, h = mark.h, a = mark.a;
    const bool below = position == 1;
    // For shapes 0 to 5 y is the row of the tip: 0, 2 and 4 point up and reach down from it, 1, 3
    // and 5 point down and reach up.
    int y = baseY;
    switch (shape) {
    case 0:
    case 4:
        if (!below)
            y -= 2 * m + 1;
        mark.probe = CRect(x - h, y + m + 1, x + h + 1, y + 2 * m + 1);
        mark.box = CRect(x - h, y, x + h + 1, y + 2 * m + 1);
        break;
    case 1:
    case 5:
        // Below the price the tip is moved down past the whole mark: from 200 at size 12 it goes
        // to 231, which puts the box at rows 206 to 231.
        if (below)
            y += int(2.5 * m) + a;
        mark.probe = CRect(x - h, y - 2 * m - 1, x + h + 1, y - m - 1);
        mark.box = CRect(x - h, y - 2 * m - 1, x + h + 1, y);
        break;
    case 2:
        if (!below)
            y -= 2 * m + 1;
        mark.box = CRect(x - h, y, x + h, y + 2 * m);
        break;
    case 3:
        if (below)
            y += 2 * m + 2;
        mark.box = CRect(x - h, y - 2 * m, x + h, y);
        break;
    case 6:
    case 7:
    case 8:
        if (!below)
            y -= 2 * m + 1;
        mark.box = CRect(x - m, y + 1, x + m, y + 2 * m + 1);
        break;
    // An unlisted shape keeps the box and probe the mark was created with, and PaintSignalMark
    // draws nothing for it.
    default:
        break;
    }
    // Arrows are found by the centre of their stem, the other shapes by their box's.
    if (shape != 0 && shape != 1 && shape != 4 && shape != 5)
        mark.probe = mark.box;
    mark.y = y;
    return mark;
}

// Draws with whatever pen and brush the caller has selected. Stems, rectangles, ellipses and the
// diamond reuse the rectangles from PlaceSignalMark, so the painted mark and the stored box follow
// from the same placing.
void CDrawBlock::PaintSignalMark(const SignalMark& mark)
{
    const int x = mark.x, y = mark.y, m = mark.m, a = mark.a;
    auto triangle = [this](POINT p0, POINT p1, POINT p2) {
        POINT points[3] = {p0, p1, p2};
        Polygon(m_pDC, points, 3, 0);
    };
    switch (mark.shape) {
    case 0:
    case 4:
        triangle({x - m, y + m}, {x, y}, {x + m, y + m});
        if (mark.shape == 0)
            Rectangle(m_pDC, mark.probe);
        else
            Ellipse(m_pDC, mark.probe);
        break;
    case 1:
    case 5:
        triangle({x - m, y - a - m}, {x, y}, {x + m, y - a - m});
        if (mark.shape == 1)
            Rectangle(m_pDC, mark.probe);
        else
            Ellipse(m_pDC, mark.probe);
        break;
    case 2:
        triangle({x - m, y + m}, {x, y}, {x + m, y + m});
        triangle({x - m, y + 2 * m}, {x, y + m}, {x + m, y + 2 * m});
        break;
    case 3:
        // The second tip sits at y - m, which is a rows inside the first triangle, whose base is
        // at y - m - a, so the two join without a gap.
        triangle({x - m, y - a - m}, {x, y}, {x + m, y - a - m});
        triangle({x - m, y - 2 * m - a}, {x, y - m}, {x + m, y - 2 * m - a});
        break;
    case 6:
        Rectangle(m_pDC, mark.box);
        break;
    case 7:
        Ellipse(m_pDC, mark.box);
        break;
    case 8: {
        const CRect& r = mark.box;
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        POINT diamond[5] = {{cx, r.top}, {r.right, cy}, {cx, r.bottom}, {r.left, cy}, {cx, r.top}};
        Polygon(m_pDC, diamond, 5, 0);
        break;
    }
    default:
        break;
    }
}

// Places the name right of the mark for position 2, under it for position 1 and over it otherwise,
// then shifts it sideways if it crosses the block's edge.
void CDrawBlock::DrawSignalMarkName(const SignalMark& mark, int position, const QString& name, int textHeight)
{
    const CRect& box = mark.box;
    const int tw = GetTextWidth(m_pDC, name);
    CRect label;
    if (position == 2) {
        label.left = box.right + 2;
        label.right = label.left + tw;
        label.top = (box.top + box.bottom) / 2 - textHeight / 2;
        label.bottom = box.bottom;
    } else {
        label.left = box.left + mark.m / 2 - tw / 2;
        label.right = label.left + tw + 1;
        if (position == 1) {
            label.top = box.bottom + 2;
            label.bottom = label.top + textHeight;
        } else {
            label.bottom = box.top - 1;
            label.top = label.bottom - textHeight;
        }
    }
    // The label keeps its width and stays 2 pixels inside the block.
    if (label.left < m_rcBlock.left)
        label.OffsetRect(m_rcBlock.left + 2 - label.left, 0);
    else if (label.right > m_rcBlock.right)
        label.OffsetRect(m_rcBlock.right - 2 - label.right, 0);
    DrawTextW(m_pDC, name, &label, 0);
}

// rel counts bars from the first in view. The fraction of the width is dropped before the step is
// formed: 6.8 gives a step of 7, so rel 3 lies at x0 + 21.
int CDrawBlock::MarkBarX(int rel, int x0, double width) const
{
    return IsFixedBarStep() ? x0 + rel * (int(width) + 1) : CalcXCenterPos(rel, 0);
}

// nOrdinal is this object's place among the signal objects. Those with lower numbers must have
// stored their boxes for this pass first, because the new marks are stacked over them bar by bar.
void CDrawBlock::DrawFMSignal(CObjectIndex* obj, int bSelected, int nOrdinal)
{
    CObjectElement* element = obj ? obj->GetObjElement(0) : nullptr;
    const CPacketMemory* condition = element ? element->GetElementPacket() : nullptr;
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    if (!condition || !m_pDC || m_pBasicBlock->GetPacketTotSize() <= 0 || obj->GetObjSignalCount() <= 0)
        return;
    const RendererRange range = GetRendererRange(obj);
    if (!range.IsDrawable())
        return;
    // From here on the old boxes are gone, so a shape that is refused below leaves the object
    // without marks to hit.
    element->RemoveAllSignal();
    const int shape = element->GetSubInfo1();
    const int position = element->GetSubInfo2();
    const int start = m_pBasicBlock->GetStartIndex();
    const int last = m_pBasicBlock->GetEndIndex() + condition->GetShiftXSize();
    if (!IsSignalShape(shape) || start < 0)
        return;

    const CBasicBlock& pane = *m_pBasicBlock;
    const MarkTextState text = BeginMarkText(pane.GetBlockTextColor());
    const bool names = obj->IsIchimokuFiilBand() == 1;

    // The mix mode the pass set stays.
    RendererDC dc(*this, false);
    const COLORREF colour = AvoidBackground(element->GetLineColor());
    dc.Select(dc.MakePen(PS_SOLID, 1, colour));
    // The selected frame is drawn with this brush too.
    dc.Select(dc.MakeBrush(colour));

    const double width = CalcXWidth(0);
    const int size = GetSignalSizeOfItemWidth(width);
    const int x0 = CalcXCenterPos(0, 0);
    const bool lineType = IsLineTypeStyle() == 1;
    const int oneTick = pane.GetFXBuySellType() == 0 ? int(pane.Get1TickBSImpType()) : 0;
    // A line-type block uses one column whatever the position. Otherwise position 0 takes the high
    // and 1 the low, exchanged on an inverted scale, where the low lies nearer the top. Position 2
    // stands at the block's bottom and reads no price.
    ENPacketDataType column = PDT_CLOSE;
    if (lineType)
        column = oneTick == 1 ? PDT_HIGH : oneTick == 2 ? PDT_LOW : PDT_CLOSE;
    else if (position == 0 || position == 1)
        column = (position == 0) != (m_bInvertScale == 1) ? PDT_HIGH : PDT_LOW;

    int k = 0;
    // The marks, one a bar where the condition holds, change no clip: it is read once for all.
    const DirectClipHold held(m_pDC);
    for (int i = start; i <= last; ++i) {
        if (condition->GetValue(PDT_CLOSE, i) != 1.0)
            continue;
        int baseY = m_rcBlock.bottom - 2;
        if (position != 2) {
            const double p = prices ? prices->GetValue(column, i) : DBL_MAX;
            // A bar without the price has nowhere to put its mark.
            if (p == DBL_MAX)
                continue;
            baseY = RendererYPos(ToRendererValue(p, range.percent), range.max, range.min, 0);
            baseY += position == 0 ? -5 : position == 1 ? 5 : 0;
        }
        const int x = MarkBarX(i - start, x0, width);

        // Over the marks the earlier signal objects left on this bar.
        for (int j = 0; j < nOrdinal; ++j) {
            const CObjectIndex* earlier = GetKindObject(OBJECT_KIND_SIGNAL, j);
            if (!earlier || earlier->GetObjLogicData(0, i) != 1.0)
                continue;
            // The probe is placed anew for each earlier object because baseY may have moved. If a
            // mark with its top at 180 is found, baseY becomes 179; for position 1 it goes one row
            // under the found bottom instead.
            const CPoint probe = MarkCentre(PlaceSignalMark(shape, position, x, baseY, size).probe);
            CRect found;
            GetSignalMarkRect(found, earlier, OBJECT_KIND_SIGNAL, i, probe.x, probe.y);
            if (!found.IsRectEmpty())
                baseY = position == 1 ? found.bottom + 1 : found.top - 1;
        }

        const SignalMark mark = PlaceSignalMark(shape, position, x, baseY, size);
        PaintSignalMark(mark);
        // k counts the marks actually drawn, so skipped bars leave no gap. The stored box excludes
        // the name and the selected frame.
        element->SetSignal(k++, mark.box);
        if (bSelected == 1) {
            const CRect frame(mark.box.left - 3, mark.box.top - 1, mark.box.right + 3, mark.box.bottom);
            FrameRect(m_pDC, frame);
        }
        if (names)
            DrawSignalMarkName(mark, position, obj->GetObjLogicName(), text.textHeight);
    }
    EndMarkText(text);
}
