/*
 * Draws small arrow heads and the lines that connect two ladder cells. Both functions return
 * without drawing when a pointer they need is null, and both save and restore the painter, so the
 * caller's pen and brush survive.
 */
#include "LadderGrid/LadderDrawing.h"

#include "LadderGrid/DNCellBase.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

void DrawArrowHead(COLORREF color, QPainter* dc, int x, int y, int direction, int fromX, int fromY)
{
    if (!dc)
        return;
    QPoint a;
    QPoint b;
    // The tip is at (x, y), with a and b as the back corners: 1 points left, 2 right, 4 up and 8
    // down, while 32 follows the line from (fromX, fromY).
    switch (direction) {
    case 1:
        a = QPoint(x + 4, y - 4), b = QPoint(x + 4, y + 4);
        break;
    case 2:
        a = QPoint(x - 4, y - 4), b = QPoint(x - 4, y + 4);
        break;
    case 4:
        a = QPoint(x - 4, y + 4), b = QPoint(x + 4, y + 4);
        break;
    case 8:
        a = QPoint(x - 4, y - 4), b = QPoint(x + 4, y - 4);
        break;
    case 32: {
        // A line running straight right has angle 0 and gives the same corners as direction 2.
        const double angle = std::atan2(double(y - fromY), double(x - fromX));
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The vectors (-4, -4) and (-4, 4) turned by the line's direction.
        a = QPoint(x + int(-4 * c + 4 * s), y + int(-4 * s - 4 * c));
        b = QPoint(x + int(-4 * c - 4 * s), y + int(-4 * s + 4 * c));
        break;
    }
    default:
        return;
    }
    dc->save();
    dc->setPen(Qt::NoPen);
    dc->setBrush(MakeBrush(color));
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->drawPolygon(QPolygon({QPoint(x, y), a, b}), Qt::WindingFill);
    dc->restore();
}

void DrawConnector(BOOL toWindow, QPainter* dc, const CDNCell_Base* cellA, int anchorA, const CDNCell_Base* cellB,
                   int anchorB, int penStyle, COLORREF color, int dxA, int dxB)
{
    if (!dc || !cellA || !cellB || !cellA->GetPanel() || !cellB->GetPanel())
        return;
    CRect rectA = cellA->GetRect();
    CRect rectB = cellB->GetRect();
    // Cell rectangles are relative to their own panels, so cells of two panels share coordinates
    // only after this conversion. The anchors must be taken afterwards.
    if (toWindow) {
        rectA = cellA->GetPanel()->PanelToWindow(rectA);
        rectB = cellB->GetPanel()->PanelToWindow(rectB);
    }
    const CPoint from = CDNCell_Base::AnchorOf(rectA, anchorA);
    const CPoint to = CDNCell_Base::AnchorOf(rectB, anchorB);
    dc->save();
    dc->setPen(MakePen(penStyle, 1, color));
    LineSegment(dc, from.x + dxA, from.y, to.x + dxB, to.y);
    dc->restore();
}
