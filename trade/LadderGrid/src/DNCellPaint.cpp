/*
 * Holds the painting shared by the cells: background, border, text, value bar and the line linking
 * two cells. PaintArea comes first in a cell's drawing and decides whether there is anything to
 * paint; it also yields the plain rectangle, used for the bar, and the widened one, used for fill
 * and border. Text that does not fit is squeezed and clipped. The helpers that change pen or font
 * do so under a state guard, so the painter returns to its caller as it came.
 */
#include "LadderGrid/DNCellBase.h"

#include "LadderGrid/LadderDrawing.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

CRect CDNCell_Base::Widened(const CRect& rect)
{
    // One pixel more to the right and below: a cell from 10 to 30 fills up to 31, so its right
    // edge lies on the first pixel of a neighbour starting at 30 and the borders coincide.
    return CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

bool CDNCell_Base::PaintArea(QPainter* dc, CRect& paint, CRect& widened) const
{
    // A cell of zero width, such as one in a hidden column, is not painted. On this return paint
    // and widened are left unset, so callers must stop on false.
    if (!dc || Width() <= 0)
        return false;
    paint = PaintRect();
    widened = Widened(paint);
    return !paint.IsRectEmpty();
}

void CDNCell_Base::Draw(QPainter* dc)
{
    DrawPlain(dc, false);
}

void CDNCell_Base::DrawPlain(QPainter* dc, bool sideLines)
{
    CRect paint;
    CRect widened;
    if (!PaintArea(dc, paint, widened))
        return;
    FillSolidRect(dc, widened, m_nBlink > 0 ? m_color[4] : m_color[1]);
    SetBkMode(dc, TRANSPARENT);
    if (sideLines)
        DrawSideLines(dc, widened);
    else
        Draw3dRect(dc, widened, m_color[5], m_color[5]);
    DrawText(dc, GetText(), widened);
    DrawValueBar(dc, paint);
}

void CDNCell_Base::DrawExtras(QPainter*) {}

void CDNCell_Base::DrawText(QPainter* dc, const QString& text, const CRect& rect)
{
    // Attributes 3 and 4 choose the font by size and weight, and attribute 2 holds the DT_
    // alignment flags.
    DrawTextIn(dc, text, rect, m_attr[3], m_attr[4], UINT(m_attr[2]), GetTextColor());
}

void CDNCell_Base::DrawTextIn(QPainter* dc, const QString& text, const CRect& rect, int sizeIndex, int weight,
                              UINT format, COLORREF color) const
{
    const QFont* font = GetCellFont(sizeIndex, weight);
    if (!dc || text.isEmpty() || !font)
        return;
    // Restores font, colour and background mode on both ways out below.
    CDCStateGuard guard(dc);
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, color);
    dc->setFont(*font);
    const CSize extent = GetTextExtent(dc, text);
    // The 8 pixels are the two side margins of 4 used for text that fits.
    if (extent.cx > rect.Width() - 8) {
        // Too wide: every character advances one pixel less than its width, and the text
        // is clipped to the cell rather than wrapped.
        CRect narrow = rect;
        narrow.DeflateRect(2, 0);
        // Measured for the painter's own device, so the advances agree with what is drawn.
        const QFontMetrics metrics(*font, dc->device());
        std::vector<int> advances(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            advances[size_t(i)] = metrics.horizontalAdvance(text.at(i)) - 1;
        // Room left after the squeeze, each character giving up one pixel. A cell 60 wide leaves
        // 56; a text of 8 characters and 55 pixels shrinks to 47, so 9 are free and centring
        // shifts it by 4. A negative value moves the start left, and the clipping cuts the
        // overhang.
        const int free = narrow.Width() - extent.cx + int(text.size());
        int x = narrow.left;
        if (format & DT_RIGHT)
            x += free;
        else if (format & DT_CENTER)
            x += free / 2;
        const int y = narrow.top + (narrow.Height() - extent.cy) / 2;
        ExtTextOut(dc, x, y, ETO_CLIPPED, narrow, text, advances.data());
        return;
    }
    CRect inner = rect;
    inner.DeflateRect(4, 2);
    ::DrawText(dc, text, inner, format);
}

void CDNCell_Base::DrawValueBar(QPainter* dc, const CRect& rect)
{
    // Attribute 0 switches the bar on and attribute 1 is the value of a full-width bar; it must be
    // positive because it divides below.
    if (!dc || !m_attr[0] || m_attr[1] <= 0)
        return;
    const int value = GetValue();
    if (value <= 0)
        return;
    // Computed in double so the product cannot overflow int. Width 80, value 30 and full value 120
    // give 20 pixels.
    const int length = int(double(Width()) * value / m_attr[1]);
    const int right = IsRightSide();
    bool fromRight = false;
    // 1 grows the bar from the right edge, 0 lets the cell's side decide, and other values start
    // at the left. The colour follows the cell's side in all three cases.
    if (m_attr[7] == 1)
        fromRight = true;
    else if (m_attr[7] == 0)
        fromRight = right != 0;
    CRect bar(rect.left, rect.bottom - 2, rect.left + length, rect.bottom);
    if (fromRight)
        bar = CRect(rect.right - length, rect.bottom - 2, rect.right, rect.bottom);
    const COLORREF color = right ? RGB(230, 55, 60) : RGB(35, 100, 230);
    Draw3dRect(dc, bar, color, color);
}

void CDNCell_Base::DrawSideLines(QPainter* dc, const CRect& w) const
{
    // Top, bottom, left and right, each in its colour, in one pass over the painter's state
    // (every cell of a ladder draws its sides at every repaint).
    POINT ends[8];
    QColor colours[4];
    COLORREF first = 0;
    int sides = 0;
    auto side = [&](COLORREF color, int x1, int y1, int x2, int y2) {
        if (sides == 0)
            first = color;
        ends[2 * sides] = POINT{x1, y1};
        ends[2 * sides + 1] = POINT{x2, y2};
        colours[sides++] = ColorFromRef(color);
    };
    // Bits of m_nBorderSides: 1 left, 2 right, 4 top, 8 bottom. A value of 5 collects top and
    // left, filling ends[0] to ends[3] and two colours.
    if (m_nBorderSides & 4)
        side(m_color[7], w.left, w.top, w.right, w.top);
    if (m_nBorderSides & 8)
        side(m_color[8], w.left, w.bottom, w.right, w.bottom);
    if (m_nBorderSides & 1)
        side(m_color[5], w.left, w.top, w.left, w.bottom);
    if (m_nBorderSides & 2)
        side(m_color[6], w.right, w.top, w.right, w.bottom);
    // Leaves before the painter's state is saved, so a cell without sides costs nothing more.
    if (sides == 0)
        return;
    CDCStateGuard guard(dc);
    dc->setPen(MakePen(PS_SOLID, 1, first));
    LineSegments(dc, ends, colours, sides);
}

void CDNCell_Base::DrawLinkLine(COLORREF color, QPainter* dc, int fromAnchor, int toAnchor, int row, int col)
{
    if (!dc || !m_nLineType || !m_pPanel)
        return;
    // The target is found by row and column at each paint, so the line follows the cell when its
    // rectangle changes.
    const CDNCell_Base* target = m_pPanel->CellOf(row, col);
    if (!target)
        return;
    const CPoint from = AnchorOf(m_rect, fromAnchor);
    const CPoint to = AnchorOf(target->GetRect(), toAnchor);
    {
        // The inner block ends the guard before the arrow head is drawn, which therefore starts
        // from the caller's pen.
        CDCStateGuard guard(dc);
        dc->setPen(MakePen(PS_SOLID, 1, color));
        LineSegment(dc, from.x, from.y, to.x, to.y);
    }
    DrawArrowHead(color, dc, to.x, to.y, m_nArrowDir, from.x, from.y);
}
