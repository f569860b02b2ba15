/*
 * Holds the selection of a design form and the overlay window above it, and passes grid and
 * guide-line settings on to the tracker. CreateWindow binds form, overlay and tracker together.
 * Select edits the selection list in place and reports to the listener, which also supplies the
 * current tool. Modifier keys are read through Keys, so forwarded messages and live input follow
 * the same path.
 */
#include "DesignerPanels/ControlGrapperWnd.h"

#include "DesignerPanels/DesignFormContainer.h"
#include "GrapperWidget.h"
#include "RuntimeInterfaces/IGrapperListener.h"

#include <QGuiApplication>

CControlGrapperWnd::CControlGrapperWnd()
{
    m_Tracker.m_nStyle = CMRectTracker::dottedLine | CMRectTracker::resizeOutside;
    // The tracker keeps this pointer, so the list must be changed in place, as Select does.
    m_Tracker.SetSelection(&m_arrSelection);
}

CControlGrapperWnd::~CControlGrapperWnd()
{
    DestroyWindow();
}

bool CControlGrapperWnd::CreateWindow(QWidget* parent, const CRect& rect, int id, CDesignFormContainer* form)
{
    DestroyWindow();
    // Set before Follow is called, because FormWindow finds the form's widget through this member.
    m_pForm = form;
    auto* window = new CGrapperWidget(this, parent);
    window->setObjectName(QStringLiteral("Grapper"));
    window->setProperty("ControlId", id);
    window->setGeometry(rect.ToQRect());
    window->show();
    window->raise();
    window->Follow(FormWindow());
    m_pWnd = window;
    m_Tracker.SetWnd(window);
    return true;
}

void CControlGrapperWnd::DestroyWindow()
{
    // The QPointer turns null when the overlay's parent has already deleted it, and deleting null
    // does nothing.
    delete m_pWnd.data();
    m_pWnd = nullptr;
}

void CControlGrapperWnd::Invalidate()
{
    if (m_pWnd)
        m_pWnd->update();
}

Qt::KeyboardModifiers CControlGrapperWnd::Keys() const
{
    // Handed-over keys count even when they say that no key is held; the keyboard is asked only
    // when the optional is empty.
    return m_keys ? *m_keys : QGuiApplication::queryKeyboardModifiers();
}

int CControlGrapperWnd::CurTool() const
{
    // Without a listener the window acts as the pointer.
    return m_pListener ? m_pListener->GetCurTool() : -1;
}

void CControlGrapperWnd::SetCurToolUnlessShift()
{
    if (m_pListener && !(Keys() & Qt::ShiftModifier))
        m_pListener->SetCurTool(-1);
}

CCtrlBase* CControlGrapperWnd::FormCtrl() const
{
    return m_pForm;
}

QWidget* CControlGrapperWnd::FormWindow() const
{
    return m_pForm ? CCtrlBase::WidgetOf(m_pForm->GetFormHwnd()) : nullptr;
}

void CControlGrapperWnd::Redraw()
{
    if (!m_pForm)
        return;
    m_pForm->ReDraw();
    if (QWidget* form = FormWindow(); form && form->parentWidget())
        form->parentWidget()->update();
    Invalidate();
}

QList<CCtrlBase*> CControlGrapperWnd::HitsAt(CPoint point)
{
    QList<CCtrlBase*> hits;
    if (m_pForm)
        m_pForm->GetControlsPtInRect(point, hits);
    return hits;
}

// ---- IControlGrapperWnd

QList<CCtrlBase*>& CControlGrapperWnd::GetSelection()
{
    return m_arrSelection;
}

int CControlGrapperWnd::SetListener(IGrapperListener* listener)
{
    m_pListener = listener;
    // Clearing the selection makes OnSelChanged(0) the first call a new listener gets here.
    return Select(nullptr, 0, 0, 0);
}

QWidget* CControlGrapperWnd::GetWnd()
{
    return m_pWnd;
}

// The flags and position are ignored; Keys decides, with Ctrl ahead of Shift. From {A, B}, Ctrl on
// A leaves {B}, Shift on C gives {A, B, C}, and no key on C leaves {C}. Shift on A returns early
// without telling the listener.
int CControlGrapperWnd::Select(CCtrlBase* control, UINT, int, int)
{
    if (!control) {
        m_arrSelection.clear();
        if (m_pListener)
            m_pListener->OnSelChanged(0);
        return 1;
    }
    const Qt::KeyboardModifiers keys = Keys();
    if (keys & Qt::ControlModifier) {
        if (!m_arrSelection.removeOne(control))
            m_arrSelection.append(control);
    } else if (keys & Qt::ShiftModifier) {
        if (m_arrSelection.contains(control))
            return 1;
        m_arrSelection.append(control);
    } else {
        m_arrSelection = {control};
    }
    if (m_pListener) {
        // The null path above sends 0 alone; here 1 follows it, even when Ctrl has just taken the
        // last control out.
        m_pListener->OnSelChanged(0);
        m_pListener->OnSelChanged(1);
    }
    return 1;
}

void CControlGrapperWnd::SetGridVisible(int visible)
{
    // Only sets the flag; the caller repaints, as fnCFGridShowHide does with InvalidateForm.
    m_Tracker.m_bGridVisible = visible;
}

void CControlGrapperWnd::SetGuideLinesVisible(int visible)
{
    m_Tracker.m_bGuideLinesVisible = visible;
}

int CControlGrapperWnd::IsGridVisible()
{
    return m_Tracker.m_bGridVisible;
}

int CControlGrapperWnd::IsGuideLinesVisible()
{
    return m_Tracker.m_bGuideLinesVisible;
}

void CControlGrapperWnd::LoadGuideLines(const QString& path)
{
    m_Tracker.LoadGuideLines(path);
}

void CControlGrapperWnd::SetMargin(int margin)
{
    m_nMargin = margin;
}

int CControlGrapperWnd::GetMargin()
{
    return m_nMargin;
}

void CControlGrapperWnd::SetTabOrderMode(int mode)
{
    m_bTabOrderMode = mode;
}

int CControlGrapperWnd::GetTabOrderMode()
{
    return m_bTabOrderMode;
}

void CControlGrapperWnd::SetNextTabOrder(int order)
{
    m_nNextTabOrder = order;
}

int CControlGrapperWnd::GetNextTabOrder()
{
    return m_nNextTabOrder;
}

void CControlGrapperWnd::SetTabOrderDisplay(int display)
{
    m_bTabOrderDisplay = display;
}

int CControlGrapperWnd::GetTabOrderDisplay()
{
    return m_bTabOrderDisplay;
}

int CControlGrapperWnd::GetGridX()
{
    return m_Tracker.GetGridX();
}

int CControlGrapperWnd::GetGridY()
{
    return m_Tracker.GetGridY();
}

CMRectTracker& CControlGrapperWnd::GetTracker()
{
    return m_Tracker;
}
