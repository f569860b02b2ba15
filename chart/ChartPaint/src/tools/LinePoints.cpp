// The connected lines: a polyline through the user's points with an information box at
// each point (date, value, change, volume, as the tool's flags ask).
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

// Draws the polyline held in m_pANALElement and, when one of four flags asks for it, a text box at
// its points. DrawLinePoints walks the turn points in order, gets the text for a point from the
// parent block, lets PlacePointsInfoBox choose the rectangle and drawPointsInfoBox paint it.
// Segments and boxes alternate on one device context, so the box painter has to leave the line's
// pen as it found it.
constexpr COLORREF kPointsBoxShadowGrey = 0x7F7F7F;

CPoint pointsTurnPoint(const CANALTurnElement* turn)
{
    return CPoint(turn->m_nX, turn->m_nY);
}

} // namespace

// Puts the box on the side of the point away from its segment, centred on x. The neighbour is the
// next point for the first box and the previous point for later ones. On a level segment the first
// box goes above and a later one below. The horizontal position is not limited to the region.
CRect CANALDraw::PlacePointsInfoBox(CPoint point, CSize size, bool firstBox, CPoint neighbour, const CRect& region)
{
    const int w = size.cx;
    const int h = size.cy;
    const bool below = firstBox ? neighbour.y < point.y : !(point.y < neighbour.y);
    CRect box(point.x - w / 2, below ? point.y : point.y - h, point.x - w / 2 + w, below ? point.y + h : point.y);
    // A box that overruns the bottom moves up by its height: with the region ending at 200, a
    // point at 190 and height 20, 190 to 210 becomes 170 to 190.
    if (box.bottom > region.bottom) {
        if (firstBox) {
            box.top = point.y - h;
            box.bottom = point.y;
        } else {
            box.top -= h;
            box.bottom -= h;
        }
    }
    // Tested last, so the top edge wins when the box fits neither way.
    if (box.top < region.top) {
        box.top = region.top + 1;
        box.bottom = box.top + h;
    }
    // The final pixel follows the segment's direction, not the box's side: down when the line
    // falls on screen, otherwise up. A box pinned to region.top + 1 can thus end exactly on
    // region.top.
    const bool goesDown = firstBox ? neighbour.y > point.y : point.y > neighbour.y;
    box.OffsetRect(0, goesDown ? 1 : -1);
    return box;
}

void CANALDraw::drawPointsInfoBox(QPainter* dc, CRect box, const QString& text)
{
    const CRect frame(box.left - 2, box.top - 2, box.right, box.bottom);
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    if (m_nFillRegion == 1) {
        dc->setPen(MakePen(PS_SOLID, 1, m_crBorderColor));
        dc->setBrush(MakeBrush(m_crBackColor));
        Rectangle(dc, frame);
        dc->setPen(MakePen(PS_SOLID, 1, kPointsBoxShadowGrey));
        Line(dc, frame.left + 1, frame.bottom, frame.right, frame.bottom);
        Line(dc, frame.right, frame.top + 1, frame.right, frame.bottom + 1);
    } else if (m_nBorderShow == 1) {
        dc->setPen(MakePen(PS_SOLID, 1, m_crBorderColor));
        dc->setBrush(Qt::NoBrush);
        Rectangle(dc, frame);
    }
    // Restored before the text, because the caller draws its next segment with this pen.
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
    const COLORREF previousText = SetTextColor(dc, m_crTextColor);
    DrawTextW(dc, text, &box, DT_VCENTER);
    SetTextColor(dc, previousText);
}

void CANALDraw::DrawLinePoints(QPainter* dc)
{
    const CAnalysisElement& turns = *m_pANALElement;
    const int count = turns.GetTurnElementCount();
    if (count < 2)
        return;
    // The segments, leaving out a point equal to the one before: a zero-length line would
    // still paint a pixel.
    const auto drawSegments = [&] {
        CPoint last = pointsTurnPoint(turns.GetTurnElement(0));
        for (int i = 1; i < count; ++i) {
            const CPoint next = pointsTurnPoint(turns.GetTurnElement(i));
            if (next == last)
                continue;
            Line(dc, last, next);
            last = next;
        }
    };
    // With no information requested the line needs neither font nor point numbers.
    if (m_nLeftRatio == 0 && m_nRightValue == 0 && m_nFullRegExtend == 0 && m_nLeftExtend == 0) {
        drawSegments();
        return;
    }
    // A negative number on the first point ends the drawing here, segments included.
    if (turns.GetTurnElement(0)->m_nPointNumber < 0)
        return;
    const bool fill = m_nFillRegion == 1;
    COLORREF previousBack = 0;
    int previousMode = 0;
    if (fill) {
        previousBack = SetBkColor(dc, m_crBackColor);
        previousMode = SetBkMode(dc, TRANSPARENT);
    } else {
        keepTextVisible();
    }
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR || !m_pParentBlock) {
        drawSegments();
    } else {
        SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
        // The point still being placed gets its segment but no box.
        const int boxed = m_bContinueInfoPoints == 1 ? count - 1 : count;
        // Number of the last point that got a box, or -1 before the first. A point left of the
        // region does not advance it, so the next text is asked for relative to the last box
        // shown.
        int previousIndex = -1;
        CPoint previous = pointsTurnPoint(turns.GetTurnElement(0));
        for (int i = 0; i < count; ++i) {
            const CANALTurnElement* turn = turns.GetTurnElement(i);
            const CPoint point = pointsTurnPoint(turn);
            if (i > 0) {
                // A repeated point gets neither a segment nor a second box.
                if (point == previous)
                    continue;
                Line(dc, previous, point);
            }
            if (i < boxed) {
                const QString text =
                    m_pParentBlock->GetTurnPointsInfo(m_nBlockIndex, turn->m_nPointNumber, previousIndex, m_nLeftRatio,
                                                      m_nRightValue, m_nFullRegExtend, m_nLeftExtend);
                const CSize size = GetTextRect(dc, text).Size();
                const CPoint neighbour = i == 0 ? pointsTurnPoint(turns.GetTurnElement(1)) : previous;
                const CRect box = PlacePointsInfoBox(point, size, i == 0, neighbour, m_rcANALRegion);
                if (point.x >= m_rcANALRegion.left) {
                    drawPointsInfoBox(dc, box, text);
                    previousIndex = turn->m_nPointNumber;
                }
            }
            previous = point;
        }
        SetChtDCOldFont(dc);
    }
    if (fill) {
        SetBkColor(dc, previousBack);
        SetBkMode(dc, previousMode);
    }
}
