// The handles of a selected tool: 3-pixel squares at its anchors, or its box outlined.
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

namespace {

// Half the side of a handle: around (50,50) the square runs from 47 to 53.
constexpr int kHandleHalf = 3;
constexpr COLORREF kHandleGrey = 0x7F7F7F;

// With a single-point tool of these kinds the text or symbol box is outlined instead of marking
// the anchors.
bool isBoxKind(int kind)
{
    return IsANALKindOneOf(kind, {38, 39, 53, 56, 65, 66, 67, 68});
}

} // namespace

// Paints the handles in the raster mode the caller passes and puts mode, pen and brush back at the
// end. A null context is replaced by the one from GetDibCDC; if that is null as well, nothing is
// drawn.
void CANALDraw::DrawANALSelected(int drawMode, QPainter* dc)
{
    // Noted before dc is replaced, because the free-point branch below behaves differently when
    // the caller gave no context.
    const bool noDC = dc == nullptr;
    if (!dc)
        dc = GetDibCDC();
    if (!dc)
        return;
    const int kind = m_eANALToolType;
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    dc->setPen(MakePen(PS_SOLID, 1, InvertColor(background)));
    // An empty brush keeps the outline from covering the text or symbol inside the box.
    dc->setBrush(isBoxKind(kind) || kind == ANAL_TOOL_ORDER_LINE ? QBrush(Qt::NoBrush) : MakeBrush(kHandleGrey));
    // From here on there must be no early return, or the caller's context would keep this mode,
    // pen and brush.
    const int previousRop = SetROP2(dc, drawMode);

    const auto handle = [&](CPoint p) {
        Rectangle(dc, p.x - kHandleHalf, p.y - kHandleHalf, p.x + kHandleHalf, p.y + kHandleHalf);
    };
    const CPoint p0 = m_ptDataPoint[0];
    const CPoint p1 = m_ptDataPoint[1];
    const CPoint p2 = m_ptDataPoint[2];
    if (m_eANALPointType == ANAL_NPOINT_ONE && isBoxKind(kind)) {
        // A copy, so widening the outline leaves the stored rectangle alone.
        CRect box = m_rcText_Sym_Rect;
        if (kind == ANAL_TOOL_POSITION_INFO || kind == ANAL_TOOL_TEXT) {
            box.left -= 2;
            box.top -= 2;
        } else if (m_strTextString != QStringLiteral("▣")) {
            box.right += 1;
        }
        Rectangle(dc, box);
        if (m_nTextMemo == 1 && kind != ANAL_TOOL_SIGNAL)
            handle(p2);
    } else if (m_eANALPointType == ANAL_NPOINT_ONE) {
        handle(p0);
        // Coinciding points get one handle. In an XOR mode a second square on the same spot would
        // wipe out the first. The listed kinds show their first anchor only.
        if (!(p1 == p0) && !IsANALKindOneOf(kind, {7, 9, 11, 24, 46, 47, 50, 64, 69, 70}))
            handle(p1);
        // The extra mark at the right edge is half as wide, from right - 3 to right, so it does
        // not pass the region.
        if (kind == ANAL_TOOL_ORDER_LINE)
            Rectangle(dc, m_rcANALRegion.right - kHandleHalf, p0.y - kHandleHalf, m_rcANALRegion.right,
                      p0.y + kHandleHalf);
    } else if (m_eANALPointType == ANAL_NPOINT_TWO) {
        handle(p0);
        if (!(p1 == p0))
            handle(p1);
        if ((kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND) && !(p2 == p0) && !(p2 == p1))
            handle(p2);
    } else {
        const CAnalysisElement& turns = *m_pANALElement;
        // For a free-form tool the first and last turn elements also get handles, but only when no
        // context was passed in.
        if (m_eANALPointType == ANAL_NPOINT_FREE && noDC && turns.GetTurnElementCount() >= 2) {
            const CANALTurnElement* first = turns.GetTurnElement(0);
            const CANALTurnElement* last = turns.GetLastTurnElement();
            handle(CPoint(first->m_nX, first->m_nY));
            if (first->m_nX != last->m_nX || first->m_nY != last->m_nY)
                handle(CPoint(last->m_nX, last->m_nY));
        }
        handle(p0);
        if (!(p1 == p0))
            handle(p1);
        if (!(p2 == p0) && !(p2 == p1))
            handle(p2);
    }

    SetROP2(dc, previousRop);
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
}
