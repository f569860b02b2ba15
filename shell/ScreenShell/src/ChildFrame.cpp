// The screen frame: creation, close and destruction, sizing with its automatic zoom,
// activation, showing, and the window procedure.
#include "ScreenShell/ChildFrame.h"

#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "ScreenHelpers.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "CommonKit/RealRect.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleFactory>

#include <utility>

namespace {

// The frame's border is 5 pixels a side and its caption with the top border is 28 pixels
// at 100 %, so that a frame of the form's size plus (10, caption + 4) holds the form as
// the view lays it out.
class CFrameStyle : public QProxyStyle {
public:
    explicit CFrameStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MdiSubWindowFrameWidth)
            return 5;
        // The caption height is cut to whole pixels: 27 at a scale of 1.0 and 41 at 1.5. The
        // border above stays 5 at any scale.
        if (metric == PM_TitleBarHeight)
            return int(28 * CMemoryImpl::m_fdpi) - 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

CChildFrame::CChildFrame(CMainFrame* mainFrame) : m_pMainFrame(mainFrame)
{
    // The frame goes with its window, as the screens' frames always did.
    setAttribute(Qt::WA_DeleteOnClose);
    // QProxyStyle takes ownership of its base, so it gets a fresh style of the same name; wrapping
    // the application's own style object would hand that to this one frame. setStyle does not take
    // ownership, which is why the frame becomes the parent.
    auto* style = new CFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    BuildMenus();
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        // The signal comes for every state change; only a flip of the active bit counts as
        // activation or deactivation.
        if ((before & Qt::WindowActive) != (now & Qt::WindowActive))
            OnActivationChanged(now & Qt::WindowActive);
        const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized;
        // Applies the size kept by SetRestoreSize once, when the frame leaves the maximized state
        // for the normal one. The exchange empties m_restoreSize before resize runs, so the resize
        // handling already finds it unset.
        if ((before & Qt::WindowMaximized) && !(now & sized) && m_restoreSize.isValid())
            resize(std::exchange(m_restoreSize, QSize()));
    });
    JoinPreTranslateChain();
}

CChildFrame::~CChildFrame()
{
    // A frame can be deleted without passing through OnClose. A handle left here would make
    // KeepTopMostAbove look for a frame that is gone.
    if (g_hTopMostChild == GetSafeHwnd())
        g_hTopMostChild = 0;
}

// The view becomes the frame's widget, and so its property, before the frame joins the MDI area,
// and its OnCreate runs last. On FALSE the frame is therefore already in the area with its view
// set.
BOOL CChildFrame::LoadFrame(CScreenShellDoc* document)
{
    // Created hidden: the screen opening shows the frame when the screen is ready.
    setWindowIcon(m_pMainFrame ? m_pMainFrame->GetMainIcon() : QIcon());
    if (CMemoryImpl::GetValue2(QStringLiteral("Theme"), QStringLiteral("Use")).compare(QStringLiteral("Yes"),
                                                                                     Qt::CaseInsensitive) == 0) {
        m_Theme.SetMbyNMode(false);
        m_Theme.Init(this);
    }
    auto* view = new CScreenShellView(document);
    setWidget(view);
    if (m_pMainFrame)
        m_pMainFrame->GetMDIClient()->addSubWindow(this);
    hide();
    if (view->OnCreate() != 0)
        return FALSE;
    return TRUE;
}

CScreenShellView* CChildFrame::GetActiveView() const
{
    // Null when the frame has no widget or one of another type; the callers test for it.
    return dynamic_cast<CScreenShellView*>(widget());
}

CScreenShellDoc* CChildFrame::GetDocument() const
{
    CScreenShellView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

// ---- IFormFrame

IFormCtrl* CChildFrame::GetFormCtrl()
{
    return m_pForm;
}

int CChildFrame::GetFrameType()
{
    return 1;
}

QWidget* CChildFrame::GetView()
{
    return GetActiveView();
}

void CChildFrame::IProcessZoom(int level, int notify)
{
    SetZoomLevel(GetActiveView(), m_pForm, level, notify);
}

int CChildFrame::GetSizeType()
{
    return m_Theme.GetSizeType();
}

// The value is kept in the frame and in the theme; setting just one of them would leave the two
// apart.
void CChildFrame::SetDisableZoom(int disable)
{
    m_nDisableZoom = disable;
    m_Theme.SetDisableZoom(disable);
}

void CChildFrame::SetLockFormClose(int lock)
{
    // While this is nonzero, OnClose refuses to close the frame.
    m_nDisableStandalone = lock;
    m_Theme.SetDisableStandalone(lock);
}

int CChildFrame::GetLockFormClose()
{
    return m_nDisableStandalone;
}

CCtrlBase* CChildFrame::FindControl(const QString&)
{
    // The frame knows no objects by name beyond the form's own.
    return nullptr;
}

int* CChildFrame::GetLockFlag()
{
    // Hands out the address of the member, so the holder changes the flag without a further call.
    // OnClose refuses while it is nonzero, and the pointer is good only as long as the frame
    // lives.
    return &m_nLockFlag;
}

void CChildFrame::SetModalDialog(IComDialog* dialog)
{
    m_pComDialog = dialog;
}

BOOL CChildFrame::PreTranslateMessage(MSG*)
{
    // A form inside this frame does its own pre-translation; the frame adds nothing there.
    return FALSE;
}

HWND CChildFrame::GetHwnd()
{
    return GetSafeHwnd();
}

// ---- CShellChildFrame

bool CChildFrame::IsAlwaysTopMost()
{
    return m_Theme.GetAlwaysTopMost() != 0;
}

IFormCtrl* CChildFrame::GetActiveForm()
{
    // Asks the view each time and leaves the cached m_pForm alone, unlike GetFormCtrlCached.
    CScreenShellView* view = GetActiveView();
    return view ? view->GetFormCtrl() : nullptr;
}

QString CChildFrame::GetDocumentTitle()
{
    CScreenShellDoc* document = GetDocument();
    return document ? document->m_strTitle : QString();
}

IFormCtrl* CChildFrame::GetFormCtrlCached()
{
    // Looks the form up on first need and keeps it. While the form is being reloaded nothing new
    // is cached, so the result can be null even though a view exists.
    if (!m_pForm && !m_bFormReloading) {
        if (CScreenShellView* view = GetActiveView())
            m_pForm = view->GetFormCtrl();
    }
    return m_pForm;
}

void CChildFrame::ActivateInMdi()
{
    // A frame that is not in an MDI area has none to ask, and the call does nothing.
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CChildFrame::MoveToRect(const QRect& rect, bool repaint)
{
    setGeometry(rect);
    if (repaint)
        update();
}

// ---- close and destruction

void CChildFrame::closeEvent(QCloseEvent* event)
{
    OnClose(event);
}

// Locked frames ignore the event and stay as they are. Otherwise the form's values are saved and
// the closing is recorded while the form still exists, and only then is the event accepted; a
// floated frame skips the saving and the record.
void CChildFrame::OnClose(QCloseEvent* event)
{
    if (m_nDisableStandalone || m_nLockFlag) {
        event->ignore();
        return;
    }
    CScreenShellView* view = GetActiveView();
    // With a preview dialog open the frame is shown during the close instead of hidden.
    if (view && view->GetPreviewDialog())
        show();
    else
        hide();
    IFormCtrl* form = GetFormCtrlCached();
    if (!m_bFloated && form) {
        form->SaveKeepValue();
        ChildLog(__LINE__, CLog::LOG_INFO, "Close screen: '%s'", m_strTrCode);
        IApplication* application = m_pMainFrame ? m_pMainFrame->GetApplication() : g_pApplication;
        screens::WriteScreenHistory(application, m_strTrCode, windowTitle(), QStringLiteral("C"));
    }
    event->accept();
    // WA_DeleteOnClose deletes the object later, from the event loop; the screen's pages have to
    // leave the main frame now.
    OnFrameDestroy();
}

void CChildFrame::OnFrameDestroy()
{
    // Together with MarkDestroyed this makes the cleanup run once. The mark is set before the
    // pages are deleted, so a nested call from there returns at once.
    if (IsDestroyed())
        return;
    const int before = m_pMainFrame ? m_pMainFrame->GetCurScreenPageCount() : 0;
    MarkDestroyed();
    if (g_hTopMostChild == GetSafeHwnd())
        g_hTopMostChild = 0;
    if (!m_pMainFrame)
        return;
    // A screen present on every virtual screen has its page removed from 0 to 9; any other has one
    // page, on its own virtual screen.
    if (m_bEveryVScreen) {
        for (int page = 0; page <= 9; ++page)
            m_pMainFrame->DeleteScreenPage(GetSafeHwnd(), page);
    } else {
        m_pMainFrame->DeleteScreenPage(GetSafeHwnd(), m_nVirtualScreen);
    }
    const int after = m_pMainFrame->GetCurScreenPageCount();
    // The maximized state is dropped only when this close removed the last page: 1 before and 0
    // after resets it, 3 and 2 does not. If the current count was 0 from the start, nothing
    // changes here.
    if (before >= 1 && after <= 0) {
        g_bScreensMaximized = false;
        m_pMainFrame->SetVScreenMaxState(m_nVirtualScreen, false);
    }
}

// ---- sizing

void CChildFrame::NoteNormalGeometry()
{
    // Only a frame that holds its form has a size of its own: the area's first size for a
    // new frame is none.
    if (!isMaximized() && !isMinimized() && GetFormCtrlCached())
        m_rcNormal = geometry();
}

// The last noted normal geometry comes first, then the waiting restore size placed at the origin,
// and the current geometry only when neither is set.
QRect CChildFrame::GetRestoreGeometry() const
{
    if (m_rcNormal.isValid())
        return m_rcNormal;
    return m_restoreSize.isValid() ? QRect(QPoint(), m_restoreSize) : geometry();
}

// The first size wins, and once the frame has had a normal geometry of its own a size given here
// is ignored.
void CChildFrame::SetRestoreSize(const QSize& size)
{
    if (!m_rcNormal.isValid() && !m_restoreSize.isValid())
        m_restoreSize = size;
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    // The window system lays the frame out in any case; the screen's own handling needs
    // a form.
    CShellChildFrame::resizeEvent(event);
    NoteNormalGeometry();
    if (!GetFormCtrlCached())
        return;
    // A hidden frame (the area hides it while it maximizes or restores it) lays its view and
    // form out for the new size only as it shows: the form follows the size then.
    if (!isVisible()) {
        m_bSizePending = true;
        return;
    }
    OnSize();
}

void CChildFrame::showEvent(QShowEvent* event)
{
    CShellChildFrame::showEvent(event);
    // Several resizes while hidden end in one OnSize. The flag is cleared even if there is no
    // form, because the exchange is evaluated first.
    if (std::exchange(m_bSizePending, false) && GetFormCtrlCached())
        OnSize();
}

void CChildFrame::FitFormToFrame()
{
    CScreenShellView* view = GetActiveView();
    if (!view || !GetFormCtrlCached() || !isMaximized())
        return;
    // The layout goes first, since OnSize measures the form's rectangle to find the zoom.
    view->LayOutForm();
    OnSize();
}

// Callers check GetFormCtrlCached first, so m_pForm is normally filled here. Painting is off from
// before the screen bar update until the zoom is done, which keeps the steps in between off the
// screen; a new early return must turn it on again.
void CChildFrame::OnSize()
{
    const bool maximized = isMaximized();
    if (maximized) {
        g_bScreensMaximized = true;
        if (m_pMainFrame)
            m_pMainFrame->OnUpdateFrameTitle(TRUE);
    }
    setUpdatesEnabled(false);
    // A minimized frame reports nothing, so the bar keeps the state it had.
    if (!isMinimized() && m_pMainFrame)
        m_pMainFrame->SetScreenBarChildMaximized(maximized);

    IFormCtrl* form = m_pForm;
    const int resizeType = form ? int(form->GetResizeType()) : 0;
    const bool autoZoom = (resizeType == 0 || resizeType == 1) && m_Theme.GetSizeType() == 0;
    // A missing form counts as resize type 0 above and would pass as autoZoom, hence the second
    // test.
    if (autoZoom && form) {
        // The zoom follows the window: the form's rectangle against its design.
        if (m_Theme.IsInit() && !m_bFormReloading && !m_bInAutoZoom) {
            const CRect current = form->GetFormRect();
            const CRect design = form->GetDesignFormRect();
            // Guards the divisions below against a design without width or height.
            if (design.Width() > 0 && design.Height() > 0) {
                const double ratioX = double(current.Width()) / double(design.Width());
                const double ratioY = double(current.Height()) / double(design.Height());
                const CZoomRate zoom = form->GetZoomRate();
                m_bInAutoZoom = true;
                // ZoomBy gets the difference to the present rate, not the rate itself: a design of
                // 800 by 600 shown at 1200 by 900 gives 1.5, and with a rate of 1.25 the step is
                // 0.25 each way. m_bInAutoZoom keeps a resize caused by this call from starting
                // another zoom.
                ZoomBy(ratioX - zoom.m_dX, ratioY - zoom.m_dY, 1);
                m_bInAutoZoom = false;
            }
        }
        form->SetZoomRate(form->GetZoomRate());
        if (CScreenShellView* view = GetActiveView())
            view->KeepFormBelowTabStrip();
    }
    setUpdatesEnabled(true);
    update();
}

// ---- activation

void CChildFrame::OnActivationChanged(bool active)
{
    // The view is told of each change, but the focus events below go out only with an initialized
    // theme and a control found on the form.
    if (active)
        KeepTopMostAbove();
    if (CScreenShellView* view = GetActiveView())
        view->OnActivateView(active);
    if (!m_Theme.IsInit())
        return;
    IFormCtrl* form = GetFormCtrlCached();
    CCtrlBase* self = form ? form->FindControl(QString()) : nullptr;
    if (!self)
        return;
    if (active) {
        self->EventCall(QStringLiteral("OnSetFocus"), nullptr, QString());
        ChildLog(__LINE__, CLog::LOG_INFO, "OnActivate - '%s'", m_strTrCode);
    } else {
        self->EventCall(QStringLiteral("OnKillFocus"), nullptr, QString());
        ChildLog(__LINE__, CLog::LOG_INFO, "OnDeactivate - '%s'", m_strTrCode);
    }
}

void CChildFrame::KeepTopMostAbove()
{
    // The always-on-top screen stays above whichever screen comes forward.
    if (!g_hTopMostChild || g_hTopMostChild == GetSafeHwnd())
        return;
    // The cast gives null for a handle that no longer leads to a CChildFrame. raise changes only
    // the stacking order, so the frame just activated stays active.
    if (auto* topMost = dynamic_cast<CChildFrame*>(CShellChildFrame::FromHandle(g_hTopMostChild)))
        topMost->raise();
}

// ---- showing

void CChildFrame::ShowFrame(int showCommand)
{
    // Commands from 0 up are the SW_ values, SW_HIDE being 0, which leaves the negative ones for
    // the shell: -1 shows the frame, and -2 hides an always-on-top frame that is already visible
    // and not minimized while another screen is maximized. Without such a maximized screen, -2
    // leaves the visibility as it is.
    QMdiArea* area = mdiArea();
    QMdiSubWindow* active = area ? area->currentSubWindow() : nullptr;
    const bool wasVisible = isVisible();
    if (active && active != this && active->isMaximized()) {
        g_bScreensMaximized = true;
        if (showCommand >= 0) {
            ShowWindowCommand(showCommand);
        } else if (!isVisible()) {
            showNormal();
        } else if (isMinimized()) {
            showNormal();
        } else if (IsAlwaysTopMost() && showCommand == -2) {
            hide();
        } else {
            show();
        }
    } else if (showCommand == -1) {
        show();
    } else if (showCommand >= 0) {
        ShowWindowCommand(showCommand);
    }
    if (!area)
        return;
    // Compared with wasVisible to see whether this call hid the frame. If it did and the frame was
    // the current one, the next takes over; a visible frame becomes the active one whatever the
    // command was.
    const bool visible = isVisible();
    if (wasVisible && !visible && area->currentSubWindow() == this)
        area->activateNextSubWindow();
    else if (visible)
        area->setActiveSubWindow(this);
    // A frame maximized as it came (another screen was maximized) got its size before its
    // form: the form takes it now.
    if (visible)
        FitFormToFrame();
}

void CChildFrame::ShowWindowCommand(int command)
{
    // The three minimize commands are treated alike, including the one that should not activate.
    // Commands not listed, SW_SHOW among them, just show the frame.
    switch (command) {
    case SW_HIDE:
        hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        showNormal();
        break;
    default:
        show();
        break;
    }
}

// ---- window procedure

LRESULT CChildFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // close() leads through closeEvent to OnClose, so the close locks hold for this message
        // too.
        close();
        return 0;
    case kWmStatusText: {
        CScreenShellView* view = GetActiveView();
        if (view)
            SendMessage(view->GetSafeHwnd(), message, wParam, lParam);
        return 1;
    }
    case WM_SYSCOMMAND:
        // The caption commands get the first chance, but only with a form in place; what they do
        // not handle goes on to OnSysCommand.
        if (GetActiveForm() && OnCaptionCommand(wParam, lParam))
            return 0;
        OnSysCommand(UINT(wParam));
        return 0;
    case WM_COMMAND: {
        const UINT id = LOWORD(wParam);
        CScreenShellView* view = GetActiveView();
        // Copying the image is handled by the frame itself; without a view the command is
        // swallowed.
        if (id == ID_COPY_SCREEN_IMAGE) {
            if (view)
                OnCopyImage();
            return 0;
        }
        // Every other command is the view's (print, print screen, screen commands).
        if (view)
            return SendMessage(view->GetSafeHwnd(), message, wParam, lParam);
        return 0;
    }
    default:
        return CShellChildFrame::WindowProc(message, wParam, lParam);
    }
}

void CChildFrame::OnSysCommand(UINT code)
{
    // The main frame hears of the change before DefSysCommand carries it out, so its handler still
    // finds the frame in the old state. The report goes out only with m_nReportMaximize set, while
    // the maximized mark of the virtual screen does not depend on it.
    if (code == SC_MAXIMIZE || code == SC_RESTORE) {
        if (m_nReportMaximize && m_pMainFrame)
            SendMessage(m_pMainFrame->GetSafeHwnd(), WM_SHELL_SYSCMD_CHILD, code, 0);
        if (code == SC_MAXIMIZE && m_pMainFrame)
            m_pMainFrame->SetVScreenMaxState(m_nVirtualScreen, true);
    }
    DefSysCommand(this, code);
}
