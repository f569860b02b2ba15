// The screen frame's caption commands: zoom levels and steps, M-by-N changes, groups,
// always on top, floating the screen out, fitting it to one monitor, virtual screens,
// help, print preview, copying its image, and moving collected frames together.
#include "ScreenShell/ChildFrame.h"

#include "ScreenHelpers.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "CommonKit/RealRect.h"
#include "DataKeeper/MenuItemData.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"
#include "platform/WindowPos.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMoveEvent>
#include <QScreen>

namespace {

// Group 0 is the "None" entry, so eleven commands stand for no group and groups 1 to 10.
constexpr int kGroupCount = 11;
// Collect numbers the caption offers for screens that move together (0: none).
constexpr int kCollectSets = 5;
// BuildMenus and OnCaptionCommand both take their range from this count, so a changed value keeps
// the menu and the accepted codes in step.
constexpr int kVScreenItems = 10;
// The grid sizes the caption offers a screen of repeated forms: up to this many rows and
// columns.
constexpr int kGridChoices = 3;
// A zoom step may not take a factor out of this range.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 20.0;

// The action carries its command code as data, which the menu's handler sends on. Qt flips the
// check mark of a checkable action on a click before the handler runs; the Mark methods then set
// the final state.
QAction* addCommand(QMenu& menu, const QString& text, UINT command)
{
    QAction* action = menu.addAction(I18NScreen(text));
    action->setData(command);
    action->setCheckable(true);
    return action;
}

} // namespace

// ---- menus

void CChildFrame::BuildMenus()
{
    m_zoomMenu.setTitle(I18NScreen(QStringLiteral("Zoom")));
    // Zoom codes lie ten apart: level 3 gets kZoomCommandFirst + 30, and OnCaptionCommand divides
    // the distance by ten to get level 3 back.
    for (int level = 0; level < kZoomLevels; ++level)
        addCommand(m_zoomMenu, QStringLiteral("%1%").arg(qRound(kZoomFactors[level] * 100)),
                   kZoomCommandFirst + 10 * level);
    m_groupMenu.setTitle(I18NScreen(QStringLiteral("Group")));
    for (int group = 0; group < kGroupCount; ++group)
        addCommand(m_groupMenu, group == 0 ? QStringLiteral("None") : QStringLiteral("Group %1").arg(group),
                   kGroupCommandFirst + group);
    m_vscreenMenu.setTitle(I18NScreen(QStringLiteral("Virtual Screen")));
    // Without a main frame the first virtual screen counts as the current one, so "Screen 1"
    // starts marked and disabled.
    const int current = m_pMainFrame ? m_pMainFrame->GetVScreenNo() : 0;
    for (int item = 1; item <= kVScreenItems; ++item) {
        QAction* action = addCommand(m_vscreenMenu, QStringLiteral("Screen %1").arg(item),
                                     kVScreenCommandFirst + item - 1);
        // Item i stands for virtual screen i - 1.
        action->setChecked(item == current + 1);
        action->setEnabled(item != current + 1);
    }
    // One handler serves these three menus because the data of their actions is the complete
    // command code. The collect and grid menus below store other numbers and need handlers of
    // their own.
    for (QMenu* menu : {&m_zoomMenu, &m_groupMenu, &m_vscreenMenu})
        connect(menu, &QMenu::triggered, this, [this](QAction* action) { SendSysCommand(action->data().toUInt()); });

    // The caption offers its commands in the frame's window menu.
    QMenu* system = systemMenu();
    // Without a window menu the three menus above are still filled and connected, but the actions
    // below are not made. That is why the users of m_pTopMostAction and m_pFitAction test them for
    // null.
    if (!system)
        return;
    system->addSeparator();
    system->addMenu(&m_zoomMenu);
    system->addMenu(&m_groupMenu);
    system->addMenu(&m_vscreenMenu);
    m_pTopMostAction = system->addAction(I18NScreen(QStringLiteral("Always on Top")));
    m_pTopMostAction->setCheckable(true);
    // The theme's flag must be set before the command goes out: SwitchAlwaysTopMost reads the
    // wanted state from the theme and does not toggle it.
    connect(m_pTopMostAction, &QAction::triggered, this, [this](bool on) {
        m_Theme.SetAlwaysTopMost(on ? 1 : 0);
        SendSysCommand(caption::kTopMost);
    });
    connect(system->addAction(I18NScreen(QStringLiteral("Floating Window"))), &QAction::triggered, this,
            [this] { SendSysCommand(caption::kFloat); });
    // The caption's own settings of the frame: shown on every virtual screen, a size that
    // the borders do not change, and the set of screens that move together.
    QAction* everyScreen = system->addAction(I18NScreen(QStringLiteral("Show on Every Screen")));
    everyScreen->setCheckable(true);
    // Running the move with the current virtual screen applies the changed setting at once,
    // instead of at the next switch of screens.
    connect(everyScreen, &QAction::triggered, this, [this](bool on) {
        SetShownOnEveryVScreen(on);
        if (m_pMainFrame)
            MoveToVirtualScreen(m_pMainFrame->GetVScreenNo());
    });
    QAction* fixed = system->addAction(I18NScreen(QStringLiteral("Fixed Size")));
    fixed->setCheckable(true);
    connect(fixed, &QAction::triggered, this, [this](bool on) { SetCannotResize(on); });
    m_collectMenu.setTitle(I18NScreen(QStringLiteral("Move Together")));
    for (int set = 0; set <= kCollectSets; ++set) {
        QAction* action = m_collectMenu.addAction(set == 0 ? I18NScreen(QStringLiteral("None"))
                                                           : I18NScreen(QStringLiteral("Set %1")).arg(set));
        action->setData(set);
        action->setCheckable(true);
        action->setChecked(set == 0);
    }
    // Set 0 takes the frame out of its set and turns moving together off. The loop also restores
    // the mark when the chosen set is clicked again, since Qt has just cleared it.
    connect(&m_collectMenu, &QMenu::triggered, this, [this](QAction* chosen) {
        const int set = chosen->data().toInt();
        m_Theme.SetCollectNo(set);
        SetMoveTogether(set > 0);
        for (QAction* action : m_collectMenu.actions())
            action->setChecked(action == chosen);
    });
    system->addMenu(&m_collectMenu);
    m_gridMenu.setTitle(I18NScreen(QStringLiteral("Screen Grid")));
    for (int rows = 1; rows <= kGridChoices; ++rows) {
        for (int cols = 1; cols <= kGridChoices; ++cols) {
            QAction* action = m_gridMenu.addAction(QStringLiteral("%1 x %2").arg(rows).arg(cols));
            // The caption's code takes each count less one.
            action->setData(int(MAKELPARAM(rows - 1, cols - 1)));
        }
    }
    // The two counts travel in lParam, so this cannot go through SendSysCommand, which sends 0
    // there. For "2 x 3" the data is MAKELPARAM(1, 2), or 131073; OnCaptionCommand adds one to
    // each half and gets 2 and 3 again.
    connect(&m_gridMenu, &QMenu::triggered, this, [this](QAction* chosen) {
        SendMessage(GetSafeHwnd(), WM_SYSCOMMAND, caption::kMbyN, LPARAM(chosen->data().toInt()));
    });
    QAction* grid = system->addMenu(&m_gridMenu);
    // The mode is asked whenever the menu opens, so the grid entry follows the theme's present
    // state and not the one at the time the menu was built.
    connect(system, &QMenu::aboutToShow, this, [this, grid] { grid->setVisible(m_Theme.GetMbyNMode()); });
    connect(system->addAction(I18NScreen(QStringLiteral("Design Size"))), &QAction::triggered, this,
            [this] { SendSysCommand(caption::kDesignSize); });
    // The caption's buttons of a stand-alone run, the font toggle and a second run.
    const struct {
        const char* text;
        UINT code;
    } buttons[] = {{"Stand Alone", caption::kStandAlone},
                   {"Font Toggle", caption::kFontToggle},
                   {"Run Again", caption::kRedundant}};
    // The code is captured by value because the table is local to this method, while the handlers
    // live on with their actions.
    for (const auto& button : buttons)
        connect(system->addAction(I18NScreen(QString::fromLatin1(button.text))), &QAction::triggered, this,
                [this, code = button.code] { SendSysCommand(code); });
    // Qt changes the mark on the click, but ToggleFitToMonitor sets it again from m_bFitted, so
    // the mark shows the real state even when the command came from elsewhere.
    m_pFitAction = system->addAction(I18NScreen(QStringLiteral("Fit to Monitor")));
    m_pFitAction->setCheckable(true);
    connect(m_pFitAction, &QAction::triggered, this, [this] { SendSysCommand(caption::kFitToMonitor); });
    connect(system->addAction(I18NScreen(QStringLiteral("Copy Screen Image"))), &QAction::triggered, this,
            [this] { SendMessage(GetSafeHwnd(), WM_COMMAND, ID_COPY_SCREEN_IMAGE); });
    connect(system->addAction(I18NScreen(QStringLiteral("Print Preview"))), &QAction::triggered, this,
            [this] { SendSysCommand(caption::kPrintPreview); });
    connect(system->addAction(I18NScreen(QStringLiteral("Help"))), &QAction::triggered, this,
            [this] { SendSysCommand(caption::kHelp); });
}

// SendMessage returns after the code has been handled, so a caller may rely on the result at once.
// Codes that need an lParam have to be sent directly.
void CChildFrame::SendSysCommand(UINT code)
{
    SendMessage(GetSafeHwnd(), WM_SYSCOMMAND, code, 0);
}

// The marked item is also disabled, so it cannot be clicked and lose its mark. A command that
// matches no item leaves the whole menu unmarked and enabled.
void CChildFrame::MarkOneItem(QMenu& menu, UINT command)
{
    for (QAction* action : menu.actions()) {
        const bool marked = action->data().toUInt() == command;
        action->setChecked(marked);
        action->setEnabled(!marked);
    }
}

// Works from the factor instead of a command, for zooms reached by steps. A factor between two
// levels matches none of them, so all the levels can then be chosen.
void CChildFrame::MarkZoomItems(const CZoomRate& zoom)
{
    for (QAction* action : m_zoomMenu.actions()) {
        const int level = int(action->data().toUInt() - kZoomCommandFirst) / 10;
        const bool marked = level >= 0 && level < kZoomLevels && zoom == kZoomFactors[level];
        action->setChecked(marked);
        action->setEnabled(!marked);
    }
}

// ---- the caption's codes

BOOL CChildFrame::OnCaptionCommand(WPARAM code, LPARAM lParam)
{
    // The three ranges of menu codes are tested before the single codes of the switch. FALSE is
    // returned just for a code that fits neither; a command that finds nothing to do still returns
    // TRUE.
    CScreenShellView* view = GetActiveView();
    IFormCtrl* form = GetActiveForm();
    if (code >= kZoomCommandFirst && code <= kZoomCommandFirst + 10 * (kZoomLevels - 1) && code % 10 == 0) {
        SetZoomLevel(view, form, int(code - kZoomCommandFirst) / 10, 1);
        return TRUE;
    }
    // The code becomes an item number that starts at 1: kVScreenCommandFirst + 2 gives item 3,
    // which SelectVirtualScreen turns into virtual screen 2.
    if (code >= kVScreenCommandFirst && code < kVScreenCommandFirst + kVScreenItems) {
        SelectVirtualScreen(int(code - kVScreenCommandFirst) + 1);
        return TRUE;
    }
    if (code >= kGroupCommandFirst && code < kGroupCommandFirst + kGroupCount) {
        SetGroupFromMenu(int(code - kGroupCommandFirst));
        return TRUE;
    }
    switch (code) {
    case caption::kMbyN: {
        QString link = QStringLiteral("$MBYN$\t%1,%2").arg(LOWORD(DWORD_PTR(lParam)) + 1).arg(HIWORD(DWORD_PTR(lParam)) + 1);
        // The lock flag is up just while the form applies the new grid, so code reached from that
        // call can tell it from other changes.
        m_nLockFlag = 1;
        form->ApplyLinkInfo(form->FindControl(QString()), 1, link);
        m_nLockFlag = 0;
        return TRUE;
    }
    // The origin rectangle is reset before the zoom, because SetZoomLevel with refit 1 fits the
    // frame to the form as it then stands.
    case caption::kDesignSize:
        form->ResetOriginRect();
        SetZoomLevel(view, form, 2, 1);
        return TRUE;
    case caption::kStandAlone:
        MessageBox(GetSafeHwnd(), QStringLiteral("캡션:독립실행"), QString());
        return TRUE;
    case caption::kFontToggle:
        MessageBox(GetSafeHwnd(), QStringLiteral("캡션:폰트토글"), QString());
        return TRUE;
    case caption::kRedundant:
        MessageBox(GetSafeHwnd(), QStringLiteral("캡션:중복실행"), QString());
        return TRUE;
    // Here the group comes in lParam and goes straight to the form; the group menu's marks and the
    // title are left alone, unlike in SetGroupFromMenu.
    case caption::kGroup:
        form->SetFormGroup(int(lParam));
        return TRUE;
    case caption::kTopMost:
        SwitchAlwaysTopMost();
        return TRUE;
    // The page name is the configured base followed by the screen's code and ".htm". With no base
    // or no application nothing opens.
    case caption::kHelp: {
        const QString base = CMemoryImpl::GetValue(QStringLiteral("URL::DUVHelp"));
        IApplication* application = m_pMainFrame ? m_pMainFrame->GetApplication() : g_pApplication;
        if (!base.isEmpty() && application)
            application->ShowWebBrowser(base + m_strTrCode + QStringLiteral(".htm"));
        return TRUE;
    }
    case caption::kPrintPreview:
        view->OnFilePrintScreen();
        return TRUE;
    // Sent by another frame's SwitchAlwaysTopMost when that frame takes the top place. The shared
    // handle is not cleared here because the sender overwrites it next. setChecked does not emit
    // triggered, so no new command starts.
    case caption::kTopMostOff:
        m_Theme.SetAlwaysTopMost(0);
        if (m_pTopMostAction)
            m_pTopMostAction->setChecked(false);
        lower();
        return TRUE;
    case caption::kFloat:
        ChangeToFloatingWindow();
        return TRUE;
    case caption::kFitToMonitor:
        ToggleFitToMonitor();
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- always on top and moving together

void CChildFrame::SwitchAlwaysTopMost()
{
    const HWND self = GetSafeHwnd();
    if (m_Theme.GetAlwaysTopMost()) {
        // One screen at a time stays on top: the previous one steps down.
        const HWND previous = g_hTopMostChild;
        // The handle may belong to a frame that has been closed since, hence IsWindow. The message
        // is sent and not posted, so the old frame is lowered before this one is raised.
        if (previous && previous != self && IsWindow(previous))
            SendMessage(previous, WM_SYSCOMMAND, caption::kTopMostOff, 0);
        g_hTopMostChild = self;
        if (m_pTopMostAction)
            m_pTopMostAction->setChecked(true);
        raise();
        ActivateInMdi();
    } else if (g_hTopMostChild == self) {
        g_hTopMostChild = 0;
    }
}

void CChildFrame::SetMoveTogether(bool on)
{
    // The present geometry becomes the base for the next move, so the other frames follow by the
    // distance moved from here on and not by an older one.
    m_rcLastWindow = geometry();
    m_Theme.SetGroupMove(on ? 1 : 0, m_rcLastWindow);
}

bool CChildFrame::SnapWhileDragged()
{
    // The move below raises a nested moveEvent. With this flag up the nested call skips the
    // snapping and does the follow-up work for the snapped position.
    static bool s_bSnapping = false;
    if (s_bSnapping || !m_bCaptionDrag || !m_pMainFrame
        || CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QStringLiteral("Magnetic"))
               != u"1")
        return false;
    WINDOWPOS position;
    position.hwnd = GetSafeHwnd();
    position.x = x();
    position.y = y();
    position.cx = width();
    position.cy = height();
    position.flags = SWP_NOOWNERZORDER;
    // The main frame writes the snapped position into the local structure, so the message must be
    // sent, not posted. Only x and y are read back; an unchanged pair means there was nothing to
    // snap to.
    SendMessage(m_pMainFrame->GetSafeHwnd(), WM_SHELL_SNAP_WINDOW, 0, LPARAM(&position));
    if (position.x == x() && position.y == y())
        return false;
    s_bSnapping = true;
    move(position.x, position.y);
    s_bSnapping = false;
    return true;
}

// After a snap the nested moveEvent has already noted the geometry and moved the collected frames,
// so the outer call stops. Going on would repeat that work.
void CChildFrame::moveEvent(QMoveEvent* event)
{
    CShellChildFrame::moveEvent(event);
    // The snapped move has done the rest.
    if (SnapWhileDragged())
        return;
    NoteNormalGeometry();
    MoveCollectedFrames();
    KeepTopMostAbove();
}

void CChildFrame::MoveCollectedFrames()
{
    // Frames moved along with this one do not move the others again.
    static bool s_bMovingGroup = false;
    const QRect now = geometry();
    const int collect = m_Theme.GetCollectNo();
    QMdiArea* area = mdiArea();
    // A null last rectangle means no earlier position is known, so there is no distance to pass
    // on.
    if (m_Theme.GetGroupMove() && collect > 0 && !isMaximized() && !s_bMovingGroup && area && !m_rcLastWindow.isNull()) {
        // A move from (100, 50) to (110, 45) gives the distance (10, -5), and a frame of the same
        // set at (300, 200) goes to (310, 195).
        const QPoint delta = now.topLeft() - m_rcLastWindow.topLeft();
        if (!delta.isNull()) {
            s_bMovingGroup = true;
            for (QMdiSubWindow* window : area->subWindowList()) {
                auto* other = dynamic_cast<CChildFrame*>(window);
                // A minimized frame keeps its place; the window system restores it there.
                if (!other || other == this || other->isMinimized() || other->m_Theme.GetCollectNo() != collect)
                    continue;
                other->move(other->pos() + delta);
                // The follower's base is brought up to date too; otherwise its own next drag would
                // count this distance again.
                other->m_rcLastWindow = other->geometry();
            }
            s_bMovingGroup = false;
        }
    }
    // Stored even when no other frame was moved, so that a later group move starts from the latest
    // position.
    m_rcLastWindow = now;
}

// ---- zoom

void CChildFrame::SetZoomLevel(CScreenShellView* view, IFormCtrl* form, int level, int refit)
{
    if (!view || !form || level < 0 || level >= kZoomLevels)
        return;
    // Form and view must get the same rate before the layout step. With refit the frame takes the
    // form's new size; without it the form is just kept below the tab strip.
    CZoomRate zoom(kZoomFactors[level]);
    form->SetZoomRate(zoom);
    view->SetViewZoomRate(zoom);
    if (refit)
        view->FitFrameToForm();
    else
        view->KeepFormBelowTabStrip();
    MarkOneItem(m_zoomMenu, kZoomCommandFirst + 10 * level);
}

void CChildFrame::ZoomBy(double dx, double dy, int refit)
{
    CScreenShellView* view = GetActiveView();
    IFormCtrl* form = GetFormCtrlCached();
    if (!view || !form)
        return;
    // The step is added, not multiplied: 1.0 with a step of 0.05 becomes 1.05. A step past a limit
    // is refused and not clamped, so at 20.0 another 0.05 changes nothing.
    const CZoomRate current = form->GetZoomRate();
    CZoomRate next(current.m_dX + dx, current.m_dY + dy);
    if (next > kMaxZoom || next < kMinZoom)
        return;
    if (next != current) {
        form->SetZoomRate(next);
        view->SetViewZoomRate(next);
        if (refit)
            view->FitFrameToForm();
        else
            view->KeepFormBelowTabStrip();
    }
    // Reached for a zero step as well, which then just refreshes the marks.
    MarkZoomItems(next);
}

// ---- virtual screens and groups

void CChildFrame::MoveToVirtualScreen(int n)
{
    // n is the virtual screen to compare with: the frame shows if it belongs there or is shown on
    // all of them.
    setVisible(m_nVirtualScreen == n || m_bEveryVScreen);
    CScreenShellView* view = GetActiveView();
    if (!view || !m_pMainFrame)
        return;
    // A frame shown everywhere takes its page along: the entry under the form's virtual screen is
    // removed, one is added under n, and the frame's own number follows. Without a menu item there
    // is no title or number to add, so all three stay unchanged.
    if (m_bEveryVScreen) {
        IFormCtrl* form = view->GetFormCtrl();
        IMenuItemData* item = form ? form->GetMenuItem() : nullptr;
        if (item) {
            m_pMainFrame->DeleteScreenPage(GetSafeHwnd(), form->GetVirtualScreen());
            m_pMainFrame->AddScreenPage(GetSafeHwnd(), item->GetScreenNo(), item->GetTitle(), n);
            m_nVirtualScreen = n;
        }
    } else if (m_nVirtualScreen != n) {
        m_pMainFrame->DeleteScreenPage(GetSafeHwnd(), n);
    }
}

void CChildFrame::SelectVirtualScreen(int item)
{
    MarkOneItem(m_vscreenMenu, kVScreenCommandFirst + item - 1);
    // The move has to run while m_nVirtualScreen still holds the old number. For a frame on screen
    // 0 and item 3, 0 differs from 2 and the frame is hidden; storing 2 first would leave it in
    // view.
    MoveToVirtualScreen(item - 1);
    m_nVirtualScreen = item - 1;
}

void CChildFrame::SetGroupFromMenu(int group)
{
    MarkOneItem(m_groupMenu, kGroupCommandFirst + group);
    IFormCtrl* form = GetFormCtrlCached();
    if (!form)
        return;
    // The title is read again after the group has been set, so it is the menu item's title as it
    // stands after the change.
    form->SetFormGroup(group);
    if (IMenuItemData* item = form->GetMenuItem())
        setWindowTitle(item->GetTitle());
}

// ---- floating, fitting, copying

void CChildFrame::ChangeToFloatingWindow()
{
    CScreenShellView* view = GetActiveView();
    IFormCtrl* form = GetFormCtrlCached();
    IApplication* application = m_pMainFrame ? m_pMainFrame->GetApplication() : g_pApplication;
    // All needed objects are checked before anything is touched, so an early return leaves the
    // frame as it was.
    if (!view || !form || !application)
        return;
    QWidget* formWindow = CCtrlBase::WidgetOf(form->GetFormHwnd());
    setUpdatesEnabled(false);
    if (formWindow)
        formWindow->setEnabled(false);
    IComDialog* dialog = application->CreateFormDialog(form);
    // A failed creation undoes both steps above, or the frame would stay frozen and its form
    // disabled.
    if (!dialog) {
        if (formWindow)
            formWindow->setEnabled(true);
        setUpdatesEnabled(true);
        return;
    }
    const QString title = windowTitle();
    // These values are handed over before DoModelessDlg, so that they are there while the dialog's
    // window is made.
    dialog->SetTrCode(m_strTrCode);
    dialog->SetValueString(QStringLiteral("Title"), title);
    dialog->SetValuePtr(QStringLiteral("STYLE"), &screens::g_dwFloatingStyle);
    dialog->SetValuePtr(QStringLiteral("EXSTYLE"), &screens::g_dwFloatingExStyle);
    dialog->SetValueLong(QStringLiteral("SizeType"), m_Theme.GetSizeType());
    dialog->SetValueString(QStringLiteral("TrCode"), form->GetTrCode());
    dialog->SetValueLong(QStringLiteral("VScreen"), m_nVirtualScreen);
    dialog->SetValuePtr(QStringLiteral("Form"), form);
    dialog->SetValuePtr(QStringLiteral("View"), view);
    if (m_pMainFrame)
        dialog->SetValuePtr(QStringLiteral("SChild"), m_pMainFrame->GetDialogScreens());
    dialog->SetGroupNo(m_Theme.GetGroupNo());
    dialog->SetCollectNo(m_Theme.GetCollectNo());
    dialog->SetValueLong(QStringLiteral("ReSizeType"), m_nResizeType);
    dialog->SetValueLong(QStringLiteral("NbyM"), m_Theme.GetMbyNMode() ? 1 : 0);

    // The view leaves the frame for the dialog, which takes it while its window is made.
    const QRect frameRect(mapToGlobal(QPoint(0, 0)), size());
    // Taking the widget out does not delete the view; Qt only detaches it. The cached form is
    // dropped with it, and the rest of this method works with the local pointers.
    setWidget(nullptr);
    m_pForm = nullptr;
    dialog->DoModelessDlg(nullptr, form, nullptr, 0, 0);
    form->SetFormDlg(dialog);
    QDialog* window = dialog->AsCDialog();
    // The dialog takes the frame's place and size. The rectangle was mapped to the screen because
    // the dialog, unlike the frame, does not lie inside the MDI area.
    if (window) {
        window->move(frameRect.topLeft());
        window->resize(frameRect.size());
        window->setWindowTitle(title);
    }
    view->show();
    dialog->SetDialogBase(0);
    dialog->SetStandAloneMode(1);
    dialog->SetGroupNo(form->GetFormGroup());
    // A frame that belongs to a virtual screen not shown now gives a hidden dialog. Without a main
    // frame the dialog is shown.
    if (window)
        window->setVisible(!m_pMainFrame || m_nVirtualScreen == m_pMainFrame->GetVScreenNo());
    if (formWindow)
        formWindow->setEnabled(true);
    if (m_pMainFrame)
        SendMessage(m_pMainFrame->GetSafeHwnd(), WM_SYSCOMMAND, caption::kFloatingDialog, LPARAM(dialog));

    // The empty frame is hidden at once, and m_bFloated is set before the close is handled.
    // WM_CLOSE is posted so that this method, itself run from a message of the frame, ends before
    // the frame closes.
    hide();
    setUpdatesEnabled(true);
    update();
    m_bFloated = 1;
    ChildLog(__LINE__, CLog::LOG_INFO, "Change to floating window - '%s'", m_strTrCode);
    PostMessage(GetSafeHwnd(), WM_CLOSE);
}

void CChildFrame::ToggleFitToMonitor()
{
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    // The geometry is saved just on the way in, so the second call brings back the place from
    // before the fit.
    if (!m_bFitted) {
        m_rcBeforeFit = geometry();
        // The MDI area's part on the monitor that holds most of the frame.
        QWidget* client = area->viewport();
        const QRect clientOnScreen = QRect(client->mapToGlobal(QPoint(0, 0)), client->size()).normalized();
        QScreen* monitor = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        // screenAt gives null when the frame's centre lies on no monitor; the screen Qt assigns to
        // the frame is used then.
        if (!monitor)
            monitor = screen();
        // For an area at (100, 100) of 3000 x 900 and a second monitor of 1920 x 1080 starting at
        // x 1920, the common part is 1180 x 900 at (1920, 100). In the area's own coordinates,
        // which MoveToRect gets, that is (1820, 0).
        QRect fit = monitor ? clientOnScreen.intersected(monitor->geometry()) : clientOnScreen;
        fit.moveTopLeft(client->mapFromGlobal(fit.topLeft()));
        MoveToRect(fit, true);
        m_bFitted = 1;
    } else {
        m_bFitted = 0;
        MoveToRect(m_rcBeforeFit, true);
    }
    if (m_pFitAction)
        m_pFitAction->setChecked(m_bFitted != 0);
}

void CChildFrame::OnCopyImage()
{
    // The whole frame, caption included.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        MessageBox(GetSafeHwnd(), QStringLiteral("ClipBoard Open Error"), QString());
        return;
    }
    // grab draws the frame and its children into a pixmap, so windows lying over the frame do not
    // appear in the image.
    clipboard->setImage(grab().toImage());
}
