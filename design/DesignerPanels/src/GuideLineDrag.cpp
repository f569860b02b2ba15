#include "DesignerPanels/MRectTracker.h"

#include <cstdlib>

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
    m_rect = m_rectOriginal;
    if (m_nDragVLine >= 0)
        m_rect.OffsetRect(point.x - m_ptStart.x, 0);
    else if (m_nDragHLine >= 0)
        m_rect.OffsetRect(0, point.y - m_ptStart.y);
}

CRect CMRectTracker::GuideLineFeedback() const
{
    CRect feedback = m_rect;
    if (m_bCtrlDown)
        SnapToGrid(feedback);
    return feedback;
}

void CMRectTracker::EndGuideLine(Qt::KeyboardModifiers keys)
{
    const bool copy = keys & Qt::ShiftModifier;
    if (m_bCtrlDown)
        SnapToGrid(m_rect);
    if (m_nDragVLine >= 0) {
        const int width = m_clientSize.width();
        if (m_rect.left < -10 || m_rect.right > width + 10) {
            m_arrVLines.removeAt(m_nDragVLine);
        } else {
            const int old = m_arrVLines[m_nDragVLine];
            // A line at 0 or less keeps its anchor at the right edge.
            const int value = old <= 0 ? m_rect.left - width : int(m_rect.left);
            if (copy)
                m_arrVLines.append(value);
            else
                m_arrVLines[m_nDragVLine] = value;
        }
    } else if (m_nDragHLine >= 0) {
        const int height = m_clientSize.height();
        if (m_rect.top < -10 || m_rect.bottom > height + 10) {
            m_arrHLines.removeAt(m_nDragHLine);
        } else {
            const int old = m_arrHLines[m_nDragHLine];
            const int value = old <= 0 ? m_rect.top - height : int(m_rect.top);
            if (copy)
                m_arrHLines.append(value);
            else
                m_arrHLines[m_nDragHLine] = value;
        }
    }
    m_nDragVLine = -1;
    m_nDragHLine = -1;
}
