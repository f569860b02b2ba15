/*
 * Edits a zigzag line as a row of points, each at a whole-number level, by dragging the points up
 * and down over a grid. The list of levels and the point count are the shared state. The geometry
 * is worked out afresh from the widget's size and the count at each use, so painting, hit testing
 * and dragging agree after a resize. A press on a marker starts a drag, moves turn vertical
 * distance into levels, and the release ends it. A separate check tells whether rises and falls
 * strictly alternate, and another method removes points to bring that about.
 */
#include "ChartWidgets/LinePTCtrl.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The drag cursor: an arrow with a small gridded box.
QCursor PatternCursor()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter dc(&picture);
    const QPoint arrow[7] = {{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}};
    dc.setPen(Qt::white);
    dc.setBrush(Qt::black);
    dc.drawPolygon(arrow, 7);
    dc.setPen(Qt::black);
    dc.setBrush(Qt::white);
    dc.drawRect(14, 14, 12, 12);
    for (int i = 1; i < 3; ++i) {
        dc.drawLine(14 + 4 * i, 14, 14 + 4 * i, 26);
        dc.drawLine(14, 14 + 4 * i, 26, 14 + 4 * i);
    }
    dc.end();
    return QCursor(picture, 0, 0);
}

} // namespace

CLinePTCtrl::CLinePTCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking Qt sends moves only while a button is held, and the cursor would not change
    // when it merely passes over a marker.
    setMouseTracking(true);
}

void CLinePTCtrl::SetLineNum(int count, int keep)
{
    count = std::max(0, count);
    // With keep at 1 the levels that still fit survive: 3, 7, 2 cut to two points leaves 3, 7, and
    // grown to four points gains one kNewLevel at the end. Any other value resets every point.
    if (keep == 1) {
        if (count == m_nCount)
            return;
        while (m_arrLevel.size() < count)
            m_arrLevel.append(kNewLevel);
        m_arrLevel.resize(count);
    } else {
        m_arrLevel = QList<int>(count, kNewLevel);
    }
    m_nCount = count;
    update();
}

BOOL CLinePTCtrl::SetLineData(int index, int level)
{
    if (index < 0 || index >= m_nCount || index >= m_arrLevel.size())
        return FALSE;
    m_arrLevel[index] = level;
    update();
    return TRUE;
}

int CLinePTCtrl::GetLineData(int index) const
{
    // The result -1 means that there is no such point.
    return index >= 0 && index < m_nCount && index < m_arrLevel.size() ? m_arrLevel[index] : -1;
}

// Levels 2, 8, 5, 9 pass, with steps +6, -3, +4. Levels 2, 5, 8 fail because two rises follow each
// other, and 2, 2 fails on the flat step. Fewer than two points always pass.
BOOL CLinePTCtrl::LineCheck() const
{
    const int count = std::min<int>(m_nCount, m_arrLevel.size());
    if (count < 2)
        return TRUE;
    // Zero equals neither direction, so the first step is accepted whichever way it goes.
    int previous = 0; // +1 a rise, -1 a fall
    for (int i = 1; i < count; ++i) {
        const int step = m_arrLevel[i] - m_arrLevel[i - 1];
        if (step == 0)
            return FALSE;
        const int direction = step > 0 ? 1 : -1;
        if (direction == previous)
            return FALSE;
        previous = direction;
    }
    return TRUE;
}

// Works in place and leaves only the turning points. For 2, 5, 8, 4 the second rise repeats the
// first, so the 5 is removed; the 8 to 4 step then falls, and 2, 8, 4 remains.
void CLinePTCtrl::MakeLine()
{
    if (m_arrLevel.size() < 2) {
        m_nCount = m_arrLevel.size();
        return;
    }
    int previous = 0;
    int i = 1;
    while (i < m_arrLevel.size()) {
        const int step = m_arrLevel[i] - m_arrLevel[i - 1];
        if (step == 0) {
            // A flat first step has no earlier direction to continue, so the pattern is refused.
            // The index is 1 only on the first pass, so nothing has been removed by then.
            if (i == 1) {
                MessageBox(this, QStringLiteral("현재 패턴은 수정할수 없습니다"), QStringLiteral("오류"), MB_OK);
                return;
            }
            // Of two equal levels the earlier goes. The step leading to them keeps its direction,
            // so previous stays valid: 2, 5, 5, 1 becomes 2, 5, 1 and the scan goes on with the
            // fall.
            m_arrLevel.removeAt(i - 1);
            continue;
        }
        const int direction = step > 0 ? 1 : -1;
        if (direction == previous) {
            // The middle of a run: its neighbours are compared next.
            m_arrLevel.removeAt(i - 1);
            if (i >= 2)
                previous = m_arrLevel[i - 1] > m_arrLevel[i - 2] ? 1 : -1;
            else
                previous = 0;
            continue;
        }
        previous = direction;
        ++i;
    }
    m_nCount = m_arrLevel.size();
}

CLinePTCtrl::Grid CLinePTCtrl::grid() const
{
    Grid g;
    g.left = 0;
    g.top = 0;
    g.right = width();
    g.bottom = height();
    // The extra column keeps the divisor above zero when there are no points. A width of 300 with
    // 5 points gives columns of 50; a height of 120 gives rows of 20 and a baseline at 110.
    g.cw = (g.right - g.left) / (m_nCount + 1);
    g.rh = (g.bottom - g.top) / 6;
    g.baseline = g.bottom - g.rh / 2;
    return g;
}

// The area in which a press takes hold of a point. With columns of 50 and rows of 24, point 0 has
// its centre at x 50.5, midway between 28 and 73, and the box spans x 46 to 54.
CRect CLinePTCtrl::markerRect(const Grid& g, int index) const
{
    const int columnLeft = int(g.left + g.cw / 2 + index * g.cw + 3);
    const int nextLeft = int(g.left + g.cw / 2 + (index + 1) * g.cw - 2);
    const double cx = (columnLeft + nextLeft) / 2.0;
    // value() yields 0 for an index past the list's end, where operator[] would be out of bounds.
    const double cy = g.Y(m_arrLevel.value(index));
    const double half = g.rh / 6;
    return CRect(int(cx - half), int(cy - half), int(cx + half), int(cy + half));
}

// Returns 2 on a marker and 0 elsewhere, with the index set to -1 on a miss. The first match wins
// where markers overlap.
int CLinePTCtrl::HitTest(CPoint point, int* index) const
{
    const Grid g = grid();
    for (int i = 0; i < m_nCount; ++i) {
        if (markerRect(g, i).PtInRect(point)) {
            if (index)
                *index = i;
            return 2;
        }
    }
    if (index)
        *index = -1;
    return 0;
}

void CLinePTCtrl::paintEvent(QPaintEvent*)
{
    // Both layers go to an off-screen picture first, then to the screen at once.
    QPixmap picture(size());
    QPainter memory(&picture);
    DrawBackGround(&memory);
    DrawLine(&memory);
    // The painter must let go of the picture before the picture is drawn onto the widget.
    memory.end();
    QPainter(this).drawPixmap(0, 0, picture);
}

void CLinePTCtrl::DrawBackGround(QPainter* dc)
{
    const Grid g = grid();
    const CRect client(0, 0, width(), height());
    FillSolidRect(dc, client, m_bEnable ? RGB(255, 255, 255) : RGB(211, 211, 211));
    dc->setPen(MakePen(PS_DOT, 1, RGB(127, 127, 127)));
    // The six lines sit half a row in from top and bottom: at a height of 120 they fall on 110,
    // 90, 70, 50, 30 and 10.
    for (int row = 0; row < 6; ++row) {
        const int y = int(g.baseline - row * g.rh);
        LineSegment(dc, int(g.left + g.cw / 2), y, int(g.right - g.cw / 2), y);
    }
    for (int i = 0; i < m_nCount; ++i) {
        const int x = int(g.X(i));
        LineSegment(dc, x, int(g.baseline), x, int(g.top + g.rh / 2));
    }
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    Draw3dRect(dc, client, frame, frame);
}

void CLinePTCtrl::DrawLine(QPainter* dc)
{
    const Grid g = grid();
    const int count = std::min<int>(m_nCount, m_arrLevel.size());
    QList<POINT> points;
    for (int i = 0; i < count; ++i)
        points.append(POINT{int(g.X(i)), int(g.Y(m_arrLevel[i]))});
    if (points.size() > 1) {
        dc->setPen(MakePen(PS_SOLID, 2, RGB(255, 0, 0)));
        Polyline(dc, points.constData(), int(points.size()));
    }
    const int half = int(g.rh / 6);
    // Drawn after the line so that the markers cover it at the corners.
    for (const POINT& p : points)
        FillSolidRect(dc, CRect(p.x - half, p.y - half, p.x + half, p.y + half), RGB(47, 79, 79));
    // During a drag a thin line across the grid shows which level the held point is on.
    if (m_bDragging && m_nHitPoint < count) {
        dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
        const int y = int(g.Y(m_arrLevel[m_nHitPoint]));
        LineSegment(dc, int(g.left + g.cw / 2), y, int(g.right - g.cw / 2), y);
    }
}

void CLinePTCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bEnable || event->button() != Qt::LeftButton)
        return;
    const CPoint point(event->position().toPoint());
    int index = -1;
    if (HitTest(point, &index) == 2) {
        m_nHitPoint = index;
        m_bDragging = TRUE;
        setCursor(PatternCursor());
        // Moves are measured from this anchor, not from the marker's centre, so taking a marker
        // off centre does not make it jump.
        m_nAnchorX = point.x;
        m_nAnchorY = point.y;
    }
    update();
}

void CLinePTCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bEnable)
        return;
    const CPoint point(event->position().toPoint());
    // An exact comparison: while a second button is held as well, the drag pauses without ending.
    if (m_bDragging && event->buttons() == Qt::LeftButton) {
        const double step = grid().rh / 4;
        // A level costs a quarter of a row. With rows of 20 that is 5 pixels, so 12 pixels upwards
        // give a delta of +2. The minus is there because y grows downwards, and the test on step
        // avoids dividing by zero in a widget without height.
        const int delta = step > 0 ? -int(std::trunc((point.y - m_nAnchorY) / step)) : 0;
        if (delta != 0 && m_nHitPoint < m_arrLevel.size()) {
            const int wanted = m_arrLevel[m_nHitPoint] + delta;
            m_arrLevel[m_nHitPoint] = std::clamp(wanted, 0, kTopLevel);
            // The anchor stays while the point is held at a limit, so that motion back
            // first undoes the excess.
            if (wanted == m_arrLevel[m_nHitPoint]) {
                m_nAnchorX = point.x;
                m_nAnchorY = point.y;
            }
        }
    } else if (!m_bDragging) {
        int index = -1;
        if (HitTest(point, &index) == 2)
            setCursor(PatternCursor());
        else
            unsetCursor();
    }
    update();
}

void CLinePTCtrl::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = FALSE;
    unsetCursor();
    update();
}
