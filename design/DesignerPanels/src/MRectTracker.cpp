/*
 * Tracks a rectangle while it is moved or resized by its handles, and draws it with the grid and
 * the guide lines. HitTest names the part under the mouse, BeginTrack fixes the starting state,
 * TrackTo computes the rectangle for a mouse position and EndTrack tells whether it changed. The
 * handle in m_nHandle steers TrackTo and both snapping methods, so it has to be set before
 * tracking starts. Guide lines are stored as numbers that LinePosition turns into coordinates.
 */
#include "DesignerPanels/MRectTracker.h"

#include "DesignGeometry.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>

// A new tracker starts with the lines of Default.xml, or with none if that file cannot be opened.
CMRectTracker::CMRectTracker()
{
    LoadGuideLines(GuideLineFolder() + QStringLiteral("Default.xml"));
}

CMRectTracker::~CMRectTracker() = default;

// A step of 1 or less in either direction turns off both snapping to the grid and drawing it.
void CMRectTracker::SetGridSize(int x, int y)
{
    m_nGridX = x;
    m_nGridY = y;
}

int CMRectTracker::GetGridX()
{
    return m_nGridX;
}

int CMRectTracker::GetGridY()
{
    return m_nGridY;
}

// With a range from 0 to 400, the value 30 gives 30, -4 gives 396 (counted back from the high
// edge) and the centre constant gives 200. The centre is tested first so that its constant is not
// taken for an ordinary offset.
int CMRectTracker::LinePosition(int value, int low, int high)
{
    if (value == kCentreLine)
        return low + (high - low) / 2;
    if (value < 0)
        return high + value;
    return value;
}

CRect CMRectTracker::FormBounds() const
{
    CRect bounds;
    if (CCtrlBase* self = m_pForm ? m_pForm->FindControl(QString()) : nullptr)
        self->GetRect(bounds);
    return bounds;
}

CRect CMRectTracker::FormRect() const
{
    return m_pForm ? m_pForm->GetFormRect() : CRect();
}

// ---- handles

CRect CMRectTracker::HandleRect(int hit, const CRect& r) const
{
    const int size = m_nHandleSize;
    // Outside handles sit beyond the outline, inside ones within it.
    const int out = (m_nStyle & resizeOutside) ? size : 0;
    // For a rectangle from (10, 10) to (110, 60) and handles of 4, the outside top-left handle
    // covers 6 to 10 on both axes and the inside one 10 to 14. On the right, outside handles start
    // at 110 and inside ones at 106. The middle handles start at 58 across in both styles.
    const int xLeft = r.left - out;
    const int xRight = r.right + out - size;
    const int yTop = r.top - out;
    const int yBottom = r.bottom + out - size;
    const int xMid = r.left + (r.Width() - size) / 2;
    const int yMid = r.top + (r.Height() - size) / 2;
    CPoint p;
    switch (hit) {
    case hitTopLeft: p = CPoint(xLeft, yTop); break;
    case hitTopRight: p = CPoint(xRight, yTop); break;
    case hitBottomRight: p = CPoint(xRight, yBottom); break;
    case hitBottomLeft: p = CPoint(xLeft, yBottom); break;
    case hitTop: p = CPoint(xMid, yTop); break;
    case hitRight: p = CPoint(xRight, yMid); break;
    case hitBottom: p = CPoint(xMid, yBottom); break;
    case hitLeft: p = CPoint(xLeft, yMid); break;
    default: return {};
    }
    return CRect(p, CSize(size, size));
}

int CMRectTracker::HitTest(CPoint point) const
{
    // Handles are tested before the body, because inside handles lie within it and would otherwise
    // be reported as the middle. The loop needs the eight handle codes to run without a gap from
    // hitTopLeft to hitLeft.
    const CRect rect = NormalizedRect(m_rect);
    if (m_nStyle & (resizeOutside | resizeInside)) {
        for (int hit = hitTopLeft; hit <= hitLeft; ++hit) {
            if (HandleRect(hit, rect).PtInRect(point))
                return hit;
        }
    }
    return rect.PtInRect(point) ? hitMiddle : hitNothing;
}

void CMRectTracker::Draw(QPainter* painter) const
{
    Draw(painter, m_rect, m_nStyle);
}

void CMRectTracker::Draw(QPainter* painter, const CRect& rect, int style) const
{
    painter->save();
    QPen pen(Qt::black, 1, (style & dottedLine) ? Qt::DotLine : Qt::SolidLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const CRect r = NormalizedRect(rect);
    // Qt draws a one-pixel outline one pixel wider and higher than the size it is given. Taking 1
    // off keeps the line inside the right and bottom edges, which are exclusive.
    painter->drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
    if (style & (resizeOutside | resizeInside)) {
        // HandleRect reads the style from its own object, so a temporary tracker carries the style
        // passed in, which may differ from this one's.
        CMRectTracker shape;
        shape.m_nStyle = style;
        shape.m_nHandleSize = m_nHandleSize;
        for (int hit = hitTopLeft; hit <= hitLeft; ++hit)
            painter->fillRect(shape.HandleRect(hit, r).ToQRect(), Qt::black);
    }
    painter->restore();
}

// ---- snapping

void CMRectTracker::SnapToGrid(CRect& rect) const
{
    if (m_nGridX <= 1 || m_nGridY <= 1)
        return;
    rect = NormalizedRect(rect);
    // Integer division: a negative coordinate rounds towards zero.
    auto x = [this](LONG& v) { v = v / m_nGridX * m_nGridX; };
    auto y = [this](LONG& v) { v = v / m_nGridY * m_nGridY; };
    // Only the edges that the handle moves are rounded, so the opposite ones stay put during a
    // resize. With a step of 8, an edge at 21 goes to 16.
    switch (m_nHandle) {
    case hitTopLeft: x(rect.left); y(rect.top); break;
    case hitTopRight: x(rect.right); y(rect.top); break;
    case hitBottomRight: x(rect.right); y(rect.bottom); break;
    case hitBottomLeft: x(rect.left); y(rect.bottom); break;
    case hitTop: y(rect.top); break;
    case hitRight: x(rect.right); break;
    case hitBottom: y(rect.bottom); break;
    case hitLeft: x(rect.left); break;
    case hitMiddle: {
        // The size is taken before the edges are rounded, so a move does not stretch the
        // rectangle: with a step of 8, one from 21 to 71 becomes 16 to 66.
        const CSize size = rect.Size();
        x(rect.left);
        y(rect.top);
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
        break;
    }
    default: break;
    }
}

// Returns the coordinate to snap to, or -1 for none. The candidates are 0 and the guide lines, and
// the nearest wins; on a tie the earlier one stays. For 103 with lines at 100 and 105, the second
// is nearer by 2 against 3 and is returned if 2 is within kSnapDistance.
int CMRectTracker::Snap(int v, const QList<int>& lines, int low, int high, int formHigh) const
{
    int best = 10;
    int result = -1;
    if (std::abs(v) < 10) {
        result = 0;
        best = std::abs(v);
    }
    for (int value : lines) {
        const int position = LinePosition(value, low, high);
        if (std::abs(v - position) < best) {
            best = std::abs(v - position);
            result = position;
        }
    }
    if (best <= kSnapDistance)
        return result;
    // The form's far edge is tried after the others have failed, so a guide line within reach wins
    // even when this edge is nearer.
    if (std::abs(v - formHigh) < best && std::abs(v - formHigh) <= kSnapDistance)
        return formHigh;
    return -1;
}

// The form control's bounds anchor the guide lines, while the right edge of the form's rectangle
// is a snap target of its own.
int CMRectTracker::SnapX(int x) const
{
    const CRect bounds = FormBounds();
    return Snap(x, m_arrVLines, bounds.left, bounds.right, FormRect().right);
}

int CMRectTracker::SnapY(int y) const
{
    const CRect bounds = FormBounds();
    return Snap(y, m_arrHLines, bounds.top, bounds.bottom, FormRect().bottom);
}

void CMRectTracker::SnapToGuideLines(CRect& rect) const
{
    if (!m_bGuideLinesVisible)
        return;
    rect = NormalizedRect(rect);
    auto snapX = [this](LONG& v) {
        const int s = SnapX(v);
        if (s != -1)
            v = s;
    };
    auto snapY = [this](LONG& v) {
        const int s = SnapY(v);
        if (s != -1)
            v = s;
    };
    switch (m_nHandle) {
    case hitTopLeft: snapX(rect.left); snapY(rect.top); break;
    case hitTopRight: snapX(rect.right); snapY(rect.top); break;
    case hitBottomRight: snapX(rect.right); snapY(rect.bottom); break;
    case hitBottomLeft: snapX(rect.left); snapY(rect.bottom); break;
    case hitTop: snapY(rect.top); break;
    case hitRight: snapX(rect.right); break;
    case hitBottom: snapY(rect.bottom); break;
    case hitLeft: snapX(rect.left); break;
    case hitMiddle: {
        // The whole rectangle follows the first edge that snaps, its size kept.
        int s = SnapX(rect.left);
        if (s != -1)
            rect.OffsetRect(s - rect.left, 0);
        else if ((s = SnapX(rect.right)) != -1)
            rect.OffsetRect(s - rect.right, 0);
        // Both axes are handled apart, so a move can snap across, down or in both directions.
        s = SnapY(rect.top);
        if (s != -1)
            rect.OffsetRect(0, s - rect.top);
        else if ((s = SnapY(rect.bottom)) != -1)
            rect.OffsetRect(0, s - rect.bottom);
        break;
    }
    default: break;
    }
}

// ---- tracking

void CMRectTracker::BeginTrack(CPoint start)
{
    // The handle is not set here: TrackTo uses whatever m_nHandle holds. Normalizing first makes
    // left and top the smaller edges, as the handle names assume.
    m_bTracking = true;
    m_ptStart = start;
    m_rect = NormalizedRect(m_rect);
    m_rectOriginal = m_rect;
}

CRect CMRectTracker::TrackTo(CPoint point)
{
    const int dx = point.x - m_ptStart.x;
    const int dy = point.y - m_ptStart.y;
    // The rectangle is worked out afresh from the starting one and the total mouse movement.
    // Building on the last result would add up the snapping, and small movements could get lost.
    CRect r = m_rectOriginal;
    switch (m_nHandle) {
    case hitTopLeft: r.left += dx; r.top += dy; break;
    case hitTopRight: r.right += dx; r.top += dy; break;
    case hitBottomRight: r.right += dx; r.bottom += dy; break;
    case hitBottomLeft: r.left += dx; r.bottom += dy; break;
    case hitTop: r.top += dy; break;
    case hitRight: r.right += dx; break;
    case hitBottom: r.bottom += dy; break;
    case hitLeft: r.left += dx; break;
    default: r.OffsetRect(dx, dy); break;
    }
    // The guide lines come second and so have the last word. With a step of 8, an edge dragged to
    // 103 goes to 96 on the grid, and a line at 98 then pulls it to 98 if 2 is within
    // kSnapDistance.
    if (m_bGridVisible)
        SnapToGrid(r);
    SnapToGuideLines(r);
    m_rect = NormalizedRect(r);
    return m_rect;
}

bool CMRectTracker::EndTrack()
{
    m_bTracking = false;
    // A plain click, or a drag that ends where it began, gives false.
    return !(m_rect == m_rectOriginal);
}

QString CMRectTracker::PositionText(const CRect& rect)
{
    return QStringLiteral("Left : %1, Top : %2, Width : %3, Height %4")
        .arg(rect.left)
        .arg(rect.top)
        .arg(rect.Width())
        .arg(rect.Height());
}

void CMRectTracker::DrawGridAndGuideLines(QPainter* painter, const CRect& r) const
{
    painter->save();
    // The test on the steps also protects the loops below, which would not end with a step of 0.
    if (m_bGridVisible && m_nGridX > 1 && m_nGridY > 1) {
        painter->setPen(QColor(128, 128, 128));
        for (int y = r.top; y < r.bottom; y += m_nGridY) {
            for (int x = r.left; x < r.right; x += m_nGridX)
                painter->drawPoint(x, y);
        }
    }
    if (m_bGuideLinesVisible) {
        painter->setPen(QPen(QColor(192, 192, 192), 1, Qt::SolidLine));
        for (int value : m_arrVLines) {
            // Lines are resolved against the rectangle passed in, so centre lines and those
            // counted from the right move with its size.
            const int x = LinePosition(value, r.left, r.right);
            painter->drawLine(x, r.top, x, r.bottom);
        }
        for (int value : m_arrHLines) {
            const int y = LinePosition(value, r.top, r.bottom);
            painter->drawLine(r.left, y, r.right, y);
        }
    }
    painter->restore();
}
