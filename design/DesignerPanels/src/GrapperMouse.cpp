/*
 * Turns mouse messages over the design form into selecting, moving, resizing and creating
 * controls. HandleMessage converts the position to form coordinates and passes it on. A press
 * starts a guide line drag, a tracker drag or an armed press that can grow into a rubber band;
 * move and release test for these in that order. The release does the lasting work: ApplyTrack
 * changes places and parents, EndRubberBand selects or creates, and a plain click creates with the
 * current tool.
 */
#include "DesignerPanels/ControlGrapperWnd.h"

#include "DesignGeometry.h"
#include "DesignerPanels/DesignFormContainer.h"
#include "FormContainers/CtrlContainerBase.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IGrapperListener.h"

#include <QWidget>

namespace {

// A rubber band starts once the cursor is this far (squared) from the press.
constexpr int kRubberBandDistance2 = 25;

// These messages hold a client position in lParam and the key state in wParam; for others
// HandleMessage must not read them that way.
bool IsMouseMessage(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP
           || message == WM_LBUTTONDBLCLK;
}

// Walks up the parents from the control. A control contains itself, and a null control is
// contained in nothing.
bool Contains(CCtrlBase* ancestor, CCtrlBase* control)
{
    for (CCtrlBase* up = control; up; up = up->GetParentControl()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

} // namespace

int CControlGrapperWnd::HandleMessage(MSG* message, IFormCtrl* form)
{
    auto* design = dynamic_cast<CDesignFormContainer*>(form);
    if (!design || !message)
        return 0;
    // Set before the dispatch because handlers such as EndRubberBand use the form without checking
    // it.
    m_pForm = design;
    QWidget* formWindow = FormWindow();

    // The position in the form's client coordinates.
    CPoint point;
    if (IsMouseMessage(message->message)) {
        // The halves are signed: with the mouse captured the cursor can be left of the window, and
        // 0xFFFB must read as -5, not 65531.
        point = CPoint(short(LOWORD(message->lParam)), short(HIWORD(message->lParam)));
        QWidget* from = CCtrlBase::WidgetOf(message->hwnd);
        // The message can come from another window, such as a child control, whose origin differs
        // from the form's. Going through screen coordinates brings the point into the form.
        if (from && formWindow && from != formWindow)
            point = formWindow->mapFromGlobal(from->mapToGlobal(point.ToQPoint()));
    } else if (formWindow) {
        point = formWindow->mapFromGlobal(QPoint(message->pt.x, message->pt.y));
    }
    // A mouse message carries its keys; a host forwarding keys hands them over.
    const bool ownKeys = !m_keys && IsMouseMessage(message->message);
    // Keys already handed over take precedence. Those read from the message last for this call
    // alone, so both ways out below reset them; otherwise the next message would see old keys.
    if (ownKeys) {
        Qt::KeyboardModifiers keys;
        if (message->wParam & MK_SHIFT)
            keys |= Qt::ShiftModifier;
        if (message->wParam & MK_CONTROL)
            keys |= Qt::ControlModifier;
        m_keys = keys;
    }

    int result = 0;
    if (m_bInPlace) {
        CRect place;
        if (!m_arrSelection.isEmpty())
            m_arrSelection.first()->GetGrapRect(place);
        // While a control is edited in place, messages are left to it by returning 0. A press
        // outside its rectangle goes on to OnLButtonDown, which ends that mode. With no selection
        // the rectangle is empty and a press goes on too.
        if (message->message != WM_LBUTTONDOWN || place.PtInRect(point)) {
            if (ownKeys)
                m_keys.reset();
            return 0;
        }
    }
    switch (message->message) {
    case WM_SETCURSOR: result = OnSetCursor(point); break;
    case WM_MOUSEACTIVATE: result = 0; break;
    case WM_KEYDOWN: result = OnKeyDown(UINT(message->wParam)); break;
    case WM_MOUSEMOVE: result = OnMouseMove(point); break;
    case WM_LBUTTONDOWN: result = OnLButtonDown(point); break;
    case WM_LBUTTONUP: result = OnLButtonUp(point); break;
    case WM_LBUTTONDBLCLK: result = OnLButtonDblClk(point); break;
    default: break;
    }
    if (ownKeys)
        m_keys.reset();
    return result;
}

int CControlGrapperWnd::OnLButtonDown(CPoint point)
{
    // With a tool chosen the press selects nothing: the release creates a control from the click
    // or from the band drawn.
    if (CurTool() >= 0) {
        m_bInPlace = 0;
        return ArmRubberBand(point);
    }
    m_Tracker.SetWnd(FormWindow());
    m_Tracker.SetForm(m_pForm);
    const QList<CCtrlBase*> hits = HitsAt(point);

    // In tab order mode a click numbers the topmost hit and counts on: starting at 10, three
    // clicks give 10, 11 and 12. A click on nothing is used up without a change.
    if (m_bTabOrderMode) {
        if (!hits.isEmpty()) {
            if (m_pListener)
                m_pListener->OnModified();
            hits.first()->setTabOrder(QString::number(m_nNextTabOrder++));
            Redraw();
        }
        return 1;
    }
    m_bInPlace = 0;
    if (m_pWnd)
        m_pWnd->setFocus();

    if (m_arrSelection.isEmpty()) {
        // Guide lines can be grabbed when nothing is selected and the form is the sole hit, so a
        // control lying over a line wins.
        if (hits.size() == 1 && hits.first() == FormCtrl()) {
            QWidget* formWindow = FormWindow();
            const QSize client = formWindow ? formWindow->size() : QSize();
            if (m_Tracker.TrackGuideLine(point, m_pForm->GetFormRect(), client, Keys())) {
                // The drag belongs to the guide line now; a press still marked as down could later
                // be taken for a rubber band.
                m_bMouseDown = 0;
                return 1;
            }
        }
        if (!hits.isEmpty()) {
            Select(hits.first(), 0, point.x, point.y);
            Redraw();
            // A press on a control just selects it; dragging takes another press. On the form
            // itself the press goes on and may become a band.
            if (hits.first() != FormCtrl())
                return 1;
        }
        return ArmRubberBand(point);
    }

    // Which selected control is hit where: only the primary (last) one offers handles.
    int code = CMRectTracker::hitNothing;
    CCtrlBase* target = nullptr;
    bool covered = false;
    for (qsizetype i = 0; i < m_arrSelection.size(); ++i) {
        CCtrlBase* control = m_arrSelection[i];
        const bool primary = i == m_arrSelection.size() - 1;
        CRect grap;
        control->GetGrapRect(grap);
        m_Tracker.m_rect = grap;
        m_Tracker.m_nStyle = primary ? (CMRectTracker::dottedLine | CMRectTracker::resizeOutside)
                                     : CMRectTracker::dottedLine;
        // A middle hit on a control other than the form ends the search. Any other result is
        // overwritten by the next control, so without a middle hit target and code describe the
        // primary control, the one with handles.
        code = m_Tracker.HitTest(point);
        if (code == CMRectTracker::hitMiddle) {
            CRect forHit;
            control->GetGrapRectForHitTest(forHit);
            // A middle hit is checked again against the control's own hit-test rectangle, which
            // may differ from the one drawn.
            m_Tracker.m_rect = forHit;
            code = m_Tracker.HitTest(point);
            if (code == CMRectTracker::hitMiddle && !hits.isEmpty() && hits.first() != control) {
                // Another control lies on top at this point. The flag is needed because target may
                // still hold a control from an earlier round; it sends the press on to a new
                // selection.
                covered = true;
                break;
            }
        }
        target = control;
        if (code == CMRectTracker::hitMiddle && control != FormCtrl())
            break;
    }
    m_Tracker.m_nStyle = CMRectTracker::dottedLine | CMRectTracker::resizeOutside;
    // The middle of the form is left out so that a press there can start a rubber band, while the
    // form's handles still resize it.
    if (!covered && target && code >= 0 && !(target == FormCtrl() && code == CMRectTracker::hitMiddle)) {
        m_pTracked = target;
        CRect grap;
        target->GetGrapRect(grap);
        // The loop left the rectangle of the last test in the tracker, so the target's own is set
        // again before tracking begins.
        m_Tracker.m_rect = grap;
        m_Tracker.SetHandle(code);
        m_Tracker.BeginTrack(point);
        return 1;
    }

    // A click selection, and perhaps a rubber band after it.
    Select(hits.isEmpty() ? nullptr : hits.first(), 0, point.x, point.y);
    Redraw();
    if (!hits.isEmpty() && hits.first() != FormCtrl())
        return 1;
    return ArmRubberBand(point);
}

// Notes the press and nothing more. OnMouseMove decides whether it becomes a band, OnLButtonUp
// whether it stays a click.
int CControlGrapperWnd::ArmRubberBand(CPoint point)
{
    m_ptDown = m_ptLast = point;
    m_bMouseDown = 1;
    return 1;
}

int CControlGrapperWnd::OnMouseMove(CPoint point)
{
    if (m_Tracker.IsTrackingGuideLine()) {
        m_Tracker.TrackGuideLineTo(point);
        if (QWidget* form = FormWindow())
            form->update();
        return 1;
    }
    if (m_Tracker.IsTracking()) {
        CLog::SetStatusBar(CMRectTracker::PositionText(m_Tracker.TrackTo(point)));
        Invalidate();
        return 1;
    }
    if (!m_bMouseDown)
        return 0;
    m_ptLast = point;
    const int dx = point.x - m_ptDown.x;
    const int dy = point.y - m_ptDown.y;
    // Moving by (3, 4) gives 9 + 16 = 25 and starts the band; (4, 2) gives 20 and does not. Once
    // started, the band stays even if the cursor returns to the press.
    if (!m_bRubberBand && dx * dx + dy * dy >= kRubberBandDistance2)
        m_bRubberBand = true;
    if (m_bRubberBand) {
        m_rcRubber = CRect(m_ptDown.x, m_ptDown.y, point.x, point.y);
        Invalidate();
    }
    return 1;
}

void CControlGrapperWnd::EndRubberBand(CPoint point)
{
    m_bRubberBand = false;
    m_bMouseDown = 0;
    // A band drawn up and to the left is turned round: pressed at (80, 60) and released at (20,
    // 10), it becomes 20, 10, 80, 60.
    CRect band = NormalizedRect(CRect(m_ptDown.x, m_ptDown.y, point.x, point.y));
    m_rcRubber = CRect();
    const int tool = CurTool();
    if (tool < 0) {
        QList<CCtrlBase*> inside;
        m_pForm->GetControlsInRect(band, inside);
        // The controls found replace the selection and are not added to it.
        m_arrSelection = inside;
        if (!m_arrSelection.isEmpty()) {
            if (m_pListener)
                m_pListener->OnSelChanged(0);
            Redraw();
        }
    } else {
        // With a tool the band gives both place and size of the new control.
        if (CCtrlBase* control = CreateControl(tool, band))
            Select(control, 0, band.left, band.top);
        Redraw();
    }
    SetCurToolUnlessShift();
    Invalidate();
}

int CControlGrapperWnd::OnLButtonUp(CPoint point)
{
    if (m_Tracker.IsTrackingGuideLine()) {
        m_Tracker.EndGuideLine(Keys());
        if (QWidget* form = FormWindow())
            form->update();
        return 1;
    }
    if (m_Tracker.IsTracking()) {
        // The release point can differ from the last move seen, so it is tracked once more before
        // the result is applied.
        m_Tracker.TrackTo(point);
        return ApplyTrack();
    }
    if (!m_bMouseDown)
        return 0;
    if (m_bRubberBand) {
        EndRubberBand(point);
        return 1;
    }
    // The button went down and up without enough movement for a band. Without a tool nothing is
    // left to do, as the press has already selected.
    m_bMouseDown = 0;
    const int tool = CurTool();
    if (tool < 0)
        return 1;
    // A click places the control at its default size, its corner on the guide lines.
    CRect place(point.x, point.y, point.x, point.y);
    m_Tracker.SetForm(m_pForm);
    // The snap acts on the edges of the current handle, so the top left one is set to align the
    // corner.
    m_Tracker.SetHandle(CMRectTracker::hitTopLeft);
    m_Tracker.SnapToGuideLines(place);
    // The -1 values ask for the default size and may be set only after the snap, which needs real
    // coordinates.
    place.right = -1;
    place.bottom = -1;
    if (CCtrlBase* control = CreateControl(tool, place))
        Select(control, 0, point.x, point.y);
    Redraw();
    SetCurToolUnlessShift();
    return 1;
}

int CControlGrapperWnd::ApplyTrack()
{
    // Read before EndTrack, as the change below is measured from it.
    const CRect before = m_Tracker.m_rectOriginal;
    const bool changed = m_Tracker.EndTrack();
    CCtrlBase* tracked = m_pTracked;
    m_pTracked = nullptr;
    if (changed) {
        const CRect after = m_Tracker.m_rect;
        // The difference is kept for each edge. A move by 5 to the right gives (5, 0, 5, 0),
        // pulling the right edge by 10 gives (0, 0, 10, 0). Adding it to each selected control
        // moves or resizes them alike.
        const CRect change(after.left - before.left, after.top - before.top, after.right - before.right,
                           after.bottom - before.bottom);
        if (m_pListener)
            m_pListener->OnModified();
        // When the form was tracked it alone changes, even if controls are selected with it.
        if (tracked == FormCtrl()) {
            CRect rect = after;
            FormCtrl()->SetRect(rect);
        } else {
            // Works on a copy, so the loop does not depend on what the calls within it do to the
            // selection.
            const QList<CCtrlBase*> selection = m_arrSelection;
            for (CCtrlBase* control : selection) {
                // The form can be resized but not moved.
                if (control == FormCtrl())
                    continue;
                int result = 0;
                if (!MoveTrackedControl(control, change, result))
                    return result;
            }
        }
        Redraw();
        if (m_pListener)
            m_pListener->OnSelChanged(1);
    } else if (tracked && (Keys() & Qt::ControlModifier)) {
        // A Ctrl+click that did not move toggles the control as any Ctrl+click does.
        Select(tracked, 0, 0, 0);
        Redraw();
    }
    CLog::SetStatusBar(CMemoryImpl::I18NScreen(QStringLiteral("Ready")));
    return 1;
}

// The point comes back unchanged when there is no container window or when it is the form's own.
CPoint CControlGrapperWnd::MapFromForm(CCtrlContainerBase* container, CPoint point) const
{
    QWidget* form = FormWindow();
    QWidget* window = container ? CCtrlBase::WidgetOf(container->GetHwnd()) : nullptr;
    if (!form || !window || form == window)
        return point;
    return window->mapFromGlobal(form->mapToGlobal(point.ToQPoint()));
}

// Applies the change of a drag to one control and gives it to another container or pane where
// needed. When it returns false, result holds the value that ApplyTrack returns at once.
bool CControlGrapperWnd::MoveTrackedControl(CCtrlBase* control, const CRect& change, int& result)
{
    CRect grap;
    control->GetGrapRect(grap);
    grap = CRect(grap.left + change.left, grap.top + change.top, grap.right + change.right,
                 grap.bottom + change.bottom);

    // This is the corner of the tracked control, not of the one being moved, so a selection
    // dragged together ends up in the same container.
    CPoint corner = m_Tracker.m_rect.TopLeft();
    CCtrlContainerBase* target = m_pForm->GetContainer(corner);
    auto* parent = dynamic_cast<CCtrlContainerBase*>(control->GetParentControl());
    if (!parent) {
        result = 0;
        return false;
    }
    // A container inside the moved control, the control itself or a selected container
    // cannot take it: it stays where it is.
    if (!target)
        target = m_pForm;
    // Without this a container could become its own ancestor. A group dragged a little finds
    // itself under its corner and so stays with its parent.
    if (Contains(control, target) || m_arrSelection.contains(target))
        target = parent;

    if (target != parent) {
        CPoint inTarget = MapFromForm(target, corner);
        const QString paneName = target->GetPaneNameFromPoint(&inTarget);
        CContainerPane* pane = target->GetPane(paneName);
        // The pane is looked up before the control leaves its parent, so a failed search changes
        // nothing.
        if (!pane) {
            result = 0;
            return false;
        }
        parent->RemoveControl(control);
        target->AddControl(paneName, control);
        if (QWidget* old = CCtrlBase::WidgetOf(parent->GetHwnd()))
            old->update();
        // The control changes both its window and its logical parent; the two must name the same
        // container.
        control->SetParentWindow(pane->m_hWnd);
        control->SetParentControl(target);
    } else {
        CPoint newCorner = MapFromForm(parent, corner);
        CRect old;
        control->GetGrapRect(old);
        CPoint oldCorner = MapFromForm(parent, old.TopLeft());
        const QString newPane = parent->GetPaneNameFromPoint(&newCorner);
        const QString oldPane = parent->GetPaneNameFromPoint(&oldCorner);
        CContainerPane* pane = parent->GetPane(newPane);
        if (!pane) {
            result = 1;
            return false;
        }
        // Taking the control out and adding it again is done just for a change of pane; within one
        // pane it keeps its place in the parent's list.
        if (newPane != oldPane) {
            parent->RemoveControl(control);
            parent->AddControl(newPane, control);
        }
        control->SetParentWindow(pane->m_hWnd);
        control->SetParentControl(parent);
    }
    // The rectangle is in form coordinates, so it is set last, when the control has its final
    // parent.
    control->SetGrapRect(grap);
    return true;
}

int CControlGrapperWnd::OnLButtonDblClk(CPoint point)
{
    const QList<CCtrlBase*> hits = HitsAt(point);
    // In-place editing belongs to the first selected control, which must also be the topmost hit.
    // From here on HandleMessage leaves messages to it until a press outside.
    if (!m_arrSelection.isEmpty() && !hits.isEmpty() && hits.first() == m_arrSelection.first()
        && m_arrSelection.first()->CanHasDesignFocus()) {
        m_bInPlace = 1;
        if (QWidget* window = m_arrSelection.first()->GetCtrlWindow())
            window->setFocus();
        Invalidate();
    }
    return 1;
}
