/*
 * Draws the marks of the design surface and picks the mouse cursor over them. The paint order puts
 * the selection first, then the outlines of a running drag, the rubber band, the guide line and
 * last the tab order numbers. Painting reads the tracker's rectangles during a drag, while the
 * cursor test overwrites its rectangle and style for each selected control.
 */
#include "DesignerPanels/ControlGrapperWnd.h"

#include "DesignerPanels/DesignFormContainer.h"
#include "RuntimeInterfaces/IGrapperListener.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {

// Control types that take no tab order: data sources, windowless and hidden helpers.
constexpr int kNoTabOrderTypes = 4 | 8 | 32;

// Opposite corners share a diagonal cursor and opposite edges a straight one; the remaining hits
// get the move cursor.
Qt::CursorShape HandleCursor(int hit)
{
    switch (hit) {
    case CMRectTracker::hitTopLeft:
    case CMRectTracker::hitBottomRight: return Qt::SizeFDiagCursor;
    case CMRectTracker::hitTopRight:
    case CMRectTracker::hitBottomLeft: return Qt::SizeBDiagCursor;
    case CMRectTracker::hitTop:
    case CMRectTracker::hitBottom: return Qt::SizeVerCursor;
    case CMRectTracker::hitLeft:
    case CMRectTracker::hitRight: return Qt::SizeHorCursor;
    default: return Qt::SizeAllCursor;
    }
}

} // namespace

void CControlGrapperWnd::OnPaint(QPainter* painter)
{
    for (qsizetype i = 0; i < m_arrSelection.size(); ++i) {
        CRect grap;
        m_arrSelection[i]->GetGrapRect(grap);
        // The last selected control is the primary one and shows handles, as in the hit test of
        // OnLButtonDown. In-place editing turns the frame solid.
        int style = CMRectTracker::dottedLine;
        if (m_bInPlace)
            style = CMRectTracker::solidLine | CMRectTracker::resizeOutside;
        else if (i == m_arrSelection.size() - 1)
            style = CMRectTracker::dottedLine | CMRectTracker::resizeOutside;
        m_Tracker.Draw(painter, grap, style);
    }
    // The outlines of a drag follow the snapped rectangle.
    if (m_Tracker.IsTracking()) {
        const CRect& now = m_Tracker.m_rect;
        const CRect& was = m_Tracker.m_rectOriginal;
        for (CCtrlBase* control : std::as_const(m_arrSelection)) {
            CRect grap;
            // The controls stay where they are until the release, so the outline is their current
            // place plus the tracker's change of each edge: tracked from 10 to 15 on the left, a
            // control at 40 is outlined at 45.
            control->GetGrapRect(grap);
            grap = CRect(grap.left + now.left - was.left, grap.top + now.top - was.top,
                         grap.right + now.right - was.right, grap.bottom + now.bottom - was.bottom);
            m_Tracker.Draw(painter, grap, CMRectTracker::solidLine);
        }
    }
    if (m_bRubberBand)
        m_Tracker.Draw(painter, m_rcRubber, CMRectTracker::dottedLine);
    if (m_Tracker.IsTrackingGuideLine())
        painter->fillRect(m_Tracker.GuideLineFeedback().ToQRect(), QColor(128, 128, 128));

    if (!m_bTabOrderMode || !m_pForm)
        return;
    // Font, pen and brush change below, so the painter's state is saved here and put back at the
    // end.
    painter->save();
    if (QWidget* form = FormWindow())
        painter->setFont(form->font());
    const QFontMetrics metrics(painter->font());
    QStringList tags;
    QStringList names;
    m_pForm->GetControlList(tags, names);
    for (const QString& name : std::as_const(names)) {
        CCtrlBase* control = m_pForm->FindControl(name);
        // The type is tested by bits against 4, 8 and 32: type 9 contains 8 and gets no number,
        // type 1 does.
        if (!control || control == FormCtrl() || (control->GetControlType() & kNoTabOrderTypes))
            continue;
        const QString text = QString::number(control->GetTabOrder());
        CRect grap;
        control->GetGrapRect(grap);
        // The box adds 4 to the text width and 2 to its height: a text of 12 by 16 gets 16 by 18,
        // set 2 pixels into the control's corner.
        const QRect box(grap.left + 2, grap.top + 2, metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
        painter->setPen(QColor(255, 0, 0));
        painter->setBrush(Qt::white);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(QColor(218, 0, 0));
        painter->drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

int CControlGrapperWnd::OnSetCursor(CPoint point)
{
    // Returning 0 leaves the cursor alone while a tool is chosen or when there is no grapper
    // window.
    if (CurTool() >= 0 || !m_pWnd)
        return 0;
    for (qsizetype i = 0; i < m_arrSelection.size(); ++i) {
        CRect grap;
        m_arrSelection[i]->GetGrapRect(grap);
        m_Tracker.m_rect = grap;
        m_Tracker.m_nStyle = i == m_arrSelection.size() - 1
                                 ? (CMRectTracker::dottedLine | CMRectTracker::resizeOutside)
                                 : CMRectTracker::dottedLine;
        const int hit = m_Tracker.HitTest(point);
        // A middle hit does not end the search, so inside a control the guide lines are still
        // tried and then the arrow is set.
        if (hit >= 0 && hit != CMRectTracker::hitMiddle) {
            m_pWnd->setCursor(HandleCursor(hit));
            return 1;
        }
    }
    // The loop changed the tracker's shared style; this sets the one with handles again.
    m_Tracker.m_nStyle = CMRectTracker::dottedLine | CMRectTracker::resizeOutside;
    bool vertical = false;
    if (m_pForm && m_Tracker.GuideLineAt(point, m_pForm->GetFormRect(), vertical) >= 0) {
        // A vertical guide line is dragged sideways, hence the horizontal cursor for it.
        m_pWnd->setCursor(vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        return 1;
    }
    m_pWnd->setCursor(Qt::ArrowCursor);
    return 1;
}
