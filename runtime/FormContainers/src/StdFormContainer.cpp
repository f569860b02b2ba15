// The form container's life: construction, the form window, destruction, and the
// lookups that reach beyond the form (frames, parent forms).
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"
#include "FormInputFilter.h"
#include "FormWnd.h"
#include "FrameLookup.h"
#include "SkinPainterLibrary.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <new>

namespace {

constexpr const char* kClassId = "{CF214684-BBAD-46e6-9B79-E2AAE44B0DF2}";
constexpr const char* kClassName = "Standard.FormContainer.1";
// The theme colour a form's background starts with.
constexpr int kFormBackColorId = 2;

int g_nextFormId = 12000;

} // namespace

int CStdFormContainer::NextFormId()
{
    return g_nextFormId++;
}

CStdFormContainer::CStdFormContainer()
{
    DefineClass(QLatin1String(kClassId), QLatin1String(kClassName));
    AddKeepValue(QStringLiteral("UserKeepValue"));
    m_BackColor.FromID(kFormBackColorId);
    CSkinPainterLibrary& painter = CSkinPainterLibrary::Shared();
    if (painter.Load())
        painter.CreateSharedPainter();
}

CStdFormContainer::~CStdFormContainer()
{
    ClearScript();
    m_arrTabOrder.clear();
    // The controls go while the form is still whole: they and the container base call
    // back into it on their way.
    RemoveAllPanes();
    DestroyFormWindow();
    if (m_pWnd) {
        m_pWnd->Release();
        delete m_pWnd;
        m_pWnd = nullptr;
    }
}

void CStdFormContainer::ClearScript()
{
    IScript* script = CCtrlContainerBase::GetScript();
    // The controls forget the engine with the form: none of them may reach it once the
    // application has destroyed it.
    CCtrlContainerBase::SetScript(nullptr);
    if (m_pApplication && script)
        m_pApplication->DestroyScriptEngine(script, GetScriptLanguage());
}

// ---- the form window

namespace {

// The form window's place as Qt can hold it: Qt works out a window's far edges as a side plus
// its extent, so a damaged form's side or size near int's ends would overflow there. Sides stay
// within Qt's largest window size of the origin, extents within 0 and that size.
QRect WindowPlace(const CRealRect& place)
{
    const auto side = [](int value) { return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    const auto extent = [](int value) { return std::clamp(value, 0, QWIDGETSIZE_MAX); };
    return QRect(side(place.Left()), side(place.Top()), extent(place.Width()), extent(place.Height()));
}

} // namespace

int CStdFormContainer::Create(HWND parent, IFormCtrl* parentForm, int id)
{
    SetFormCtrl(this);
    m_pParentForm = parentForm;

    // A child window needs a parent window of this process.
    QWidget* parentWidget = WidgetOf(parent);
    if (!parentWidget) {
        CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", GetClassNameW());
        return 0;
    }

    AdjustZoom(m_rcReal);
    auto* window = new CFormWnd(this, parentWidget);
    window->setGeometry(WindowPlace(m_rcReal));
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);

    // A window made before goes; its controls move to the new one.
    CFormWnd* previous = m_pWnd;
    const HWND previousHandle = m_hWnd;
    if (previousHandle)
        DestroyWindow(previousHandle);
    const HWND handle = AttachWindow(window, window, GetClassNameW());
    if (!handle) {
        window->Release();
        delete window;
        CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", GetClassNameW());
        return 0;
    }
    m_pWnd = window;
    if (previous) {
        for (CContainerPane* pane : std::as_const(m_arrPane)) {
            if (pane->m_hWnd == previousHandle)
                pane->m_hWnd = handle;
            for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
                if (child->GetParentWindow() == previousHandle)
                    child->SetParentWindow(handle);
            }
        }
        DetachControlWindows(previous);
        previous->Release();
        delete previous;
    }

    m_hParentWnd = parent;
    SetControlId(short(id));
    // In run mode the form stays hidden until its load event shows it.
    window->setVisible(!IsRunMode());
    AddPane(QStringLiteral("self"));
    if (IsRunMode()) {
        RegisterDnd();
        formcontainers::WatchFormInput(window);
    }
    return 1;
}

void CStdFormContainer::DestroyFormWindow()
{
    if (!m_hWnd)
        return;
    DestroyWindow(m_hWnd);
    DetachWindow();
    if (m_pWnd)
        m_pWnd->hide();
}

void CStdFormContainer::OnWindowGone(CFormWnd* window)
{
    if (window != m_pWnd)
        return;
    DetachControlWindows(window);
    DestroyFormWindow();
    m_pWnd = nullptr;
}

void CStdFormContainer::DetachControlWindows(QWidget* window)
{
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            QWidget* inner = child->m_pWrapWnd ? child->m_pWrapWnd : child->GetCtrlWindow();
            while (inner && inner->parentWidget() && inner->parentWidget() != window)
                inner = inner->parentWidget();
            if (inner && inner->parentWidget() == window) {
                inner->hide();
                inner->setParent(nullptr);
            }
        }
    }
}

HWND CStdFormContainer::GetFormHwnd()
{
    return m_hWnd;
}

// ---- lookups

CCtrlBase* CStdFormContainer::GetControlByName(const QString& name)
{
    return GetControl(name);
}

CCtrlBase* CStdFormContainer::FindControl(const QString& name)
{
    if (name.isNull())
        return this;
    if (CCtrlBase* control = GetControlByName(name))
        return control;
    IFormFrame* frame = nullptr;
    GetTopMostParent(&frame);
    return frame ? frame->FindControl(name) : nullptr;
}

IFormCtrl* CStdFormContainer::GetTopMostParent(IFormFrame** frameOut)
{
    QWidget* candidate = formcontainers::HostingFrameCandidate(GetCtrlWindow());
    if (!candidate)
        return nullptr;
    IFormFrame* frame = dynamic_cast<IFormFrame*>(candidate);
    if (frameOut)
        *frameOut = frame;
    return frame ? frame->GetFormCtrl() : nullptr;
}

IFormCtrl* CStdFormContainer::GetTopParent()
{
    if (m_pTopParent)
        return m_pTopParent;
    IFormCtrl* form = this;
    while (IFormCtrl* parent = form->GetParentForm())
        form = parent;
    m_pTopParent = form;
    return form;
}

IFormCtrl* CStdFormContainer::GetParentForm()
{
    return m_pParentForm;
}

CCtrlBase* CStdFormContainer::GetControlByPos(CPoint& point)
{
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (auto it = pane->m_arrCtrl.crbegin(); it != pane->m_arrCtrl.crend(); ++it) {
            if ((*it)->CtrlHitTest(point))
                return *it;
        }
    }
    return nullptr;
}

void CStdFormContainer::GetDataSource(QList<IDataSource*>* list)
{
    if (!list)
        return;
    list->clear();
    // Every control of the tree once, so that each data source is listed once even
    // where nested controls share a name.
    QList<CCtrlBase*> controls;
    CollectControls(controls);
    for (CCtrlBase* control : std::as_const(controls)) {
        if (!(control->GetControlType() & CTL_TYPE_DATASOURCE))
            continue;
        if (IDataSource* source = control->AsDataSource())
            list->append(source);
    }
}

int CStdFormContainer::IsExistMbyN()
{
    if (!IsRunMode())
        return 0;
    QStringList tags;
    QStringList names;
    GetControlList(tags, names);
    return tags.contains(QStringLiteral("MbyNForm")) ? 1 : 0;
}

// ---- exports

KAVRA_EXTERN_C IFormCtrl* CreateMainForm()
{
    auto* form = new (std::nothrow) CStdFormContainer;
    return form;
}

KAVRA_EXTERN_C void DestroyMainForm(IFormCtrl* form)
{
    if (!form)
        return;
    auto* container = dynamic_cast<CStdFormContainer*>(form);
    if (!container) {
        CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_ERROR);
        CLog::Log("DestroyMainForm was given a form this library did not make; it is left alone");
        return;
    }
    if (container->GetFormHwnd())
        container->DestroyFormWindow();
    delete container;
}
