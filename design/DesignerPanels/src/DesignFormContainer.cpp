/*
 * Joins a form container to the grapper window that shows and handles its selection. Both are
 * created in the same parent, with the form inset by the grapper's margin, and ReposWindow keeps
 * that offset when the rectangle changes. Painting goes through a memory device: background and
 * grid first, then the frame, then the controls without a window. Changes are reported to the
 * grapper's listener unless the form is loading.
 */
#include "DesignerPanels/DesignFormContainer.h"

#include "CommonKit/MemDC.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IGrapperListener.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/GdiColor.h"

#include <QPainter>
#include <QWidget>

#include <new>

CDesignFormContainer::CDesignFormContainer() = default;

CDesignFormContainer::~CDesignFormContainer()
{
    // The selection holds no ownership: it goes before the controls.
    m_wndGrapper.GetSelection().clear();
    m_wndGrapper.DestroyWindow();
}

int CDesignFormContainer::Create(HWND parent, IFormCtrl* parentForm, int id)
{
    if (!CStdFormContainer::Create(parent, parentForm, id))
        return 0;
    QWidget* parentWindow = WidgetOf(parent);
    QWidget* form = GetCtrlWindow();
    if (!parentWindow || !form)
        return 0;
    const int margin = m_wndGrapper.GetMargin();
    // With a margin of 8, a parent of 400 by 300 leaves the form 384 by 284 at (8, 8).
    const QRect place = parentWindow->rect().adjusted(margin, margin, -margin, -margin);
    form->setGeometry(place);
    // The grapper takes id + 1, so the caller must keep that id free as well.
    m_wndGrapper.CreateWindow(parentWindow, CRect(place), id + 1, this);
    RegisterDnd();
    return 1;
}

void CDesignFormContainer::InitScript()
{
    CStdFormContainer::InitScript();
    // Runs after the base call so that the disabled state is the last one set.
    if (IScript* script = GetScript())
        script->SetEnabled(0);
}

void CDesignFormContainer::DrawGrid(QPainter* dc)
{
    dc->fillRect(GetFormRect().ToQRect(), ColorFromRef(GetBackColor()));
    m_wndGrapper.GetTracker().DrawGridAndGuideLines(dc, m_rcReal.GetRect());
}

void CDesignFormContainer::OnPaint(QPainter* dc, const CRect& clip)
{
    CMemDC memory(dc, clip.ToQRect());
    memory->fillRect(clip.ToQRect(), ColorFromRef(GetBackColor()));
    DrawGrid(memory);
    const CRect frame = m_rcReal.GetRect();
    memory->setPen(Qt::black);
    memory->setBrush(Qt::NoBrush);
    // A one pixel pen outlines one pixel beyond the size given, so a frame 100 wide passes 99 to
    // stay inside.
    memory->drawRect(frame.left, frame.top, frame.Width() - 1, frame.Height() - 1);
    CRect area = clip;
    RedrawWindowLessChild(memory, area);
}

void CDesignFormContainer::ReposWindow(const CRealRect& rect)
{
    if (QWidget* grapper = m_wndGrapper.GetWnd()) {
        const int margin = m_wndGrapper.GetMargin();
        CRect place = rect.GetRect();
        place.OffsetRect(margin, margin);
        grapper->setGeometry(place.ToQRect());
    }
    m_rcReal = rect;
}

int CDesignFormContainer::IsDirty()
{
    return CTypeImpl::IsDirty();
}

void CDesignFormContainer::SetDirty(int dirty)
{
    // PasteControls relies on this: it marks the form once, then raises the loading flag.
    if (IsLoading())
        return;
    CTypeImpl::SetDirty(dirty);
    if (dirty) {
        if (IGrapperListener* listener = m_wndGrapper.GetListener())
            listener->OnModified();
    }
}

int CDesignFormContainer::IsPasting()
{
    return m_bPasting;
}

int CDesignFormContainer::IsCut()
{
    return m_bCut;
}

IControlGrapperWnd* CDesignFormContainer::GetControlGrapperWnd()
{
    return &m_wndGrapper;
}

void CDesignFormContainer::ReSelectControl(CCtrlBase* control)
{
    m_wndGrapper.Select(nullptr, 0, 0, 0);
    m_wndGrapper.Select(control, 0, 0, 0);
}

HWND CDesignFormContainer::MainWindowHandle()
{
    // Without a main window the form's top-level window stands in; without a form either, the
    // handle is null.
    IApplication* application = GetApplication();
    if (QWidget* main = application ? application->GetMainWnd() : nullptr)
        return WindowFromObject(main);
    QWidget* form = GetCtrlWindow();
    return form ? WindowFromObject(form->window()) : HWND(0);
}

void CDesignFormContainer::InvalidateForm()
{
    if (QWidget* form = GetCtrlWindow())
        form->update();
}

IFormCtrl* CreateDesignForm()
{
    auto* form = new (std::nothrow) CDesignFormContainer;
    return form ? static_cast<IFormCtrl*>(form) : nullptr;
}

void DestroyDesignForm(IFormCtrl* form)
{
    // Another implementation of the interface casts to null, and deleting null does nothing.
    delete dynamic_cast<CDesignFormContainer*>(form);
}
