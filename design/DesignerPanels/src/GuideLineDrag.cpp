/*
 * Lets the user drag a guide line as a one-pixel-wide rectangle in m_rect. TrackGuideLine starts
 * the drag when GuideLineAt finds a line, TrackGuideLineTo moves the rectangle, GuideLineFeedback
 * gives the rectangle to show, and EndGuideLine writes the result back to the line lists. The line
 * being dragged is held in m_nDragVLine or m_nDragHLine, where -1 means none.
 */
#include "DesignerPanels/MRectTracker.h"

#include <cstdlib>

// Returns an index into the vertical or the horizontal list, as told by the flag, which is set
// only on a hit. A line is hit from one pixel to either side: one at 100 answers to 99 through
// 101. Vertical lines are tried first and so win where two cross.
int CMRectTracker::GuideLineAt(CPoint point, const CRect& formRect, bool& vertical) const
{
    if (!m_bGuideLinesVisible)
        return -1;
    // Centre lines follow the form and are not dragged.
    for (int i = 0; i < m_arrVLines.size(); ++i) {
        if (m_arrVLines[i] == kCentreLine)
            continue;
        if (std::abs(point.x - LinePosition(m_arrVLines[i], formRect.left, formRect.right)) < 2) {
            vertical = true;
            return i;
        }
    }
    for (int i = 0; i < m_arrHLines.size(); ++i) {
        if (m_arrHLines[i] == kCentreLine)
            continue;
        if (std::abs(point.y - LinePosition(m_arrHLines[i], formRect.top, formRect.bottom)) < 2) {
            vertical = false;
            return i;
        }
    }
    return -1;
}

bool CMRectTracker::TrackGuideLine(CPoint point, const CRect& formRect, QSize clientSize,
                                   Qt::KeyboardModifiers keys)
{
    bool vertical = false;
    const int index = GuideLineAt(point, formRect, vertical);
    if (index < 0)
        return false;
    m_bCtrlDown = (keys & Qt::ControlModifier) ? 1 : 0;
    // SnapToGrid acts by handle. The middle one makes it move the whole rectangle, so the line
    // keeps its one-pixel thickness.
    m_nHandle = hitMiddle;
    m_clientSize = clientSize;
    m_ptStart = point;
    if (vertical) {
        m_nDragVLine = index;
        const int x = LinePosition(m_arrVLines[index], formRect.left, formRect.right);
        m_rect = CRect(x, 0, x + 1, clientSize.height());
    } else {
        m_nDragHLine = index;
        const int y = LinePosition(m_arrHLines[index], formRect.top, formRect.bottom);
        m_rect = CRect(0, y, clientSize.width(), y + 1);
    }
    m_rectOriginal = m_rect;
    return true;
}

void CMRectTracker::TrackGuideLineTo(CPoint point)
{
    // Starting from the original rectangle makes the offset that of the whole drag, so steps do
    // not add up.
    m_rect = m_rectOriginal;
    if (m_nDragVLine >= 0)
        m_rect.OffsetRect(point.x - m_ptStart.x, 0);
    else if (m_nDragHLine >= 0)
        m_rect.OffsetRect(0, point.y - m_ptStart.y);
}

CRect CMRectTracker::GuideLineFeedback() const
{
    // Snapping is done on a copy, and m_rect keeps the unrounded position until EndGuideLine.
    CRect feedback = m_rect;
    if (m_bCtrlDown)
        SnapToGrid(feedback);
    return feedback;
}

namespace {

// One axis of a finished guide-line drag: the line goes beyond 10 pixels outside the
// client area, else it moves (or, with Shift, a copy stays behind).
void EndAxisDrag(QList<int>& lines, int index, int low, int high, int extent, bool copy)
{
    // This comes before the copy test, so dragging out removes the line even with Shift. With an
    // extent of 400, a line at 409 has its high side at 410 and stays, while one at 410 goes.
    if (low < -10 || high > extent + 10) {
        lines.removeAt(index);
        return;
    }
    // A line at 0 or less keeps its anchor at the right or bottom edge.
    const int value = lines[index] <= 0 ? low - extent : low;
    // With an extent of 400, a line stored as -4 and dropped at 390 is stored as -10, which
    // LinePosition resolves to 390 again.
    if (copy)
        lines.append(value);
    else
        lines[index] = value;
}

} // namespace

// Shift counts as it is at the release, but Ctrl as it was when the drag began.
void CMRectTracker::EndGuideLine(Qt::KeyboardModifiers keys)
{
    const bool copy = keys & Qt::ShiftModifier;
    if (m_bCtrlDown)
        SnapToGrid(m_rect);
    if (m_nDragVLine >= 0)
        EndAxisDrag(m_arrVLines, m_nDragVLine, m_rect.left, m_rect.right, m_clientSize.width(), copy);
    else if (m_nDragHLine >= 0)
        EndAxisDrag(m_arrHLines, m_nDragHLine, m_rect.top, m_rect.bottom, m_clientSize.height(), copy);
    m_nDragVLine = -1;
    m_nDragHLine = -1;
}
