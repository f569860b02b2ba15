// Floating screens: a screen opened in a form dialog, a floating screen docked back into
// the MDI area, the list of floating dialogs and the closing notice; the screen search
// form; the main menu's screen commands.
#include "ScreenShell/MainFrame.h"

#include "ScreenHelpers.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"

#include "CommonKit/RealRect.h"
#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuStore.h"
#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QDialog>
#include <QMdiArea>

namespace {

// A script's close of the terminal after a network failure (both parameters).
constexpr WPARAM kScriptCloseCode = 99999;
// Left and top of a frame built off screen.
constexpr int kOffScreen = -10000;

// The style word of the search form, read while its window is made.
DWORD g_dwSearchFormStyle = 0;

// Reads a number the dialog may not have. The fallback is set again after a failed read, so
// whatever the call left in the variable is not used.
LONG valueOr(IComDialog* dialog, const QString& key, LONG fallback)
{
    LONG value = fallback;
    if (!dialog->GetValueLong(key, value))
        value = fallback;
    return value;
}

} // namespace

// ---- a screen in a floating dialog

IComDialog* CMainFrame::OpenScreenAsDialog(const QString& screenNo, const QString& args, CZoomRate& zoom,
                                           int restoring, int sizeType, const CXmlNode& layoutNode, int vscreen,
                                           int resizeType)
{
    // Opens a screen in its own modeless dialog and returns the dialog. Null means that no new
    // dialog was made, which covers both a failure and a screen that was already open and has been
    // brought up again, so callers cannot take null for an error.
    IApplication* application = g_pApplication;
    CMenuStore* catalogue = application ? application->GetMenu() : nullptr;
    if (!catalogue)
        return nullptr;
    IMenuItemData* entry = catalogue->FindByScreenNo(screenNo);
    // The given virtual screen counts only while a layout is restored, and only if it is not
    // negative; otherwise the current one is used.
    const int screen = restoring && vscreen >= 0 ? vscreen : m_nCurVScreen;
    const bool tabScreen = args.startsWith(QStringLiteral("Tab"), Qt::CaseInsensitive);
    int tabIndex = -1;
    if (tabScreen) {
        QString number = args;
        // An argument such as "Tab3" names a user tab: the prefix is removed and 3 is the index.
        // Text that is no number gives 0, while -1 stays for screens that are not tabs.
        tabIndex = number.remove(QStringLiteral("Tab"), Qt::CaseInsensitive).toInt();
    }
    if (!entry) {
        // Formatted twice on purpose: the first call joins the two translated texts with a line
        // break, and the %s inside the first text survives for the second call to fill with the
        // screen number. A translation must therefore keep that one %s.
        const QString format = FormatString("%s\n%s", I18NScreen(QStringLiteral("Screen %s is not exist or")),
                                            I18NScreen(QStringLiteral("There is no rights")));
        application->MessageBoxDlg(QStringLiteral("File Load Fail"), FormatString(format, screenNo), QString(),
                                   QStringLiteral("width=300|height=100|type=no"));
        return nullptr;
    }
    // Missing rights end the call without a message, unlike an unknown screen.
    if (!catalogue->HasRight(entry, 1))
        return nullptr;

    // This routine reuses an open screen when the entry's reuse flag is clear.
    IFormCtrl* found = nullptr;
    if (!entry->GetReuseFlag() && application->FindFormByTrCode(entry->GetScreenNo(), &found) && found) {
        // A tab screen keeps the argument it was opened with.
        if (!found->GetIsTabScreen())
            found->SetArgument(args);
        if (CChildFrame* frame = screens::FrameOfForm(found)) {
            // A minimized frame has to be restored first, or bringing it forward would not show
            // the screen.
            if (frame->isMinimized())
                frame->showNormal();
            frame->ShowFrame(-1);
        }
        // The reused form goes through its load steps again, so its script sees the new argument
        // set above.
        found->CallOnLoad(0);
        found->CallOnLoadAfter();
        found->GoFirstTab();
        return nullptr;
    }

    const QString formPath = screens::FormFolder() + QStringLiteral("/") + entry->GetFileName();
    // Checked before the dialog is created, so a missing form file leaves nothing to take down.
    if (!EnsureFormFile(formPath))
        return nullptr;
    IComDialog* dialog = application->CreateDialogByType(kFormDialogType, 1, this);
    if (!dialog)
        return nullptr;
    // The flag stays 1 while the dialog is being built and is cleared on both ways out below. A
    // new return between here and the end has to clear it as well.
    int* lock = dialog->GetLockFlag();
    *lock = 1;
    dialog->SetTrCode(screenNo);
    dialog->SetValueString(QStringLiteral("Title"), entry->GetDisplayName());
    // The dialog receives the addresses of the two style words, not their values, so these have to
    // be variables that outlive the call.
    dialog->SetValuePtr(QStringLiteral("STYLE"), &screens::g_dwFloatingStyle);
    dialog->SetValuePtr(QStringLiteral("EXSTYLE"), &screens::g_dwFloatingExStyle);
    dialog->SetValuePtr(QStringLiteral("Application"), application);
    // The dialog also gets the address of the frame's own list of floating dialogs, the one
    // AddDialogScreen fills.
    dialog->SetValuePtr(QStringLiteral("SChild"), &m_arrFloatingDialogs);
    dialog->SetValueString(QStringLiteral("TrCode"), screenNo);
    dialog->SetValueLong(QStringLiteral("VScreen"), screen);
    // Saved sizes go in before the window is made. A fresh screen gets its values further down,
    // once its form is known.
    if (restoring) {
        dialog->SetValueLong(QStringLiteral("ReSizeType"), resizeType);
        dialog->SetValueLong(QStringLiteral("SizeType"), sizeType);
    }
    // The window has to exist from here on, because the view below becomes its child.
    dialog->DoModelessDlg(nullptr, nullptr, nullptr, 0, 0);
    QDialog* window = dialog->AsCDialog();
    if (window)
        window->setWindowTitle(entry->GetDisplayName());

    auto* document = new CScreenShellDoc;
    document->m_strTitle = entry->GetDisplayName();
    document->m_strFormPath = entry->GetFileName();
    document->m_pMenuItem = entry;
    document->m_bFromUserTab = tabScreen ? TRUE : FALSE;
    document->m_nUserTab = tabIndex;
    // A tab argument is kept as the tab's index instead, and m_strArgument stays unset.
    if (!tabScreen)
        document->m_strArgument = args;
    auto* view = new CScreenShellView(document, window);
    view->setGeometry(0, 0, 100, 100);
    view->OnCreate();

    // The form is opened on the view's window, so the view must have been created already.
    IFormCtrl* form = application->OpenFormFile(view->GetSafeHwnd(), formPath, TRUE, args, screenNo, nullptr,
                                                layoutNode, 1);
    if (!form) {
        // Nothing to show: the dialog goes again.
        *lock = 0;
        // The view goes before the dialog is told to exit. The dialog has not been given its
        // "View" and "Form" values yet, so it holds no pointer to either.
        delete view;
        dialog->Exit(IDCANCEL, QString(), nullptr);
        return nullptr;
    }
    // Form, document, view and dialog are linked to each other before any load event runs.
    // DockDialogScreen later finds the view through the "View" value set here.
    form->SetFormDlg(dialog);
    form->SetVirtualScreen(screen);
    document->m_pReadyForm = form;
    view->SetFormCtrl(form);
    dialog->SetValuePtr(QStringLiteral("View"), view);
    dialog->SetValuePtr(QStringLiteral("Form"), form);

    const int rt = int(form->GetResizeType());
    // A restored screen keeps the resize type passed in; only a fresh one takes the form's own.
    if (!restoring)
        dialog->SetValueLong(QStringLiteral("ReSizeType"), rt);
    // A layout restore brings the screen's saved zoom.
    const int level = PrepareScreenZoom(form, zoom, restoring);
    // A level of zero or more is applied through the dialog. A negative one means there is no such
    // level, and the rate in zoom goes directly to the form and the view.
    if (level >= 0) {
        dialog->IProcessZoom(level, 1);
    } else {
        form->SetZoomRate(zoom);
        view->SetViewZoomRate(zoom);
    }
    // Without a layout node the size type follows from the form's resize type and the screen
    // number, replacing a value set earlier.
    if (layoutNode.IsNull())
        dialog->SetValueLong(QStringLiteral("SizeType"), screens::SizeRateFor(rt, screenNo));

    // The load event comes in two parts: this one before the first tab is chosen and the view is
    // shown, the second after the dialog is in the list, so scripts run by the second find a
    // complete screen.
    screens::FireLoadEvent(form, false);
    form->GoFirstTab();
    view->show();
    dialog->SetDialogBase(0);
    dialog->SetStandAloneMode(1);
    dialog->SetGroupNo(form->GetFormGroup());
    AddDialogScreen(dialog);
    if (window && CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LoadLayout"),
                                         QStringLiteral("N"))
                      .startsWith(QLatin1Char('N')))
        window->update();
    screens::FireLoadEvent(form, true);
    *lock = 0;
    return dialog;
}

// ---- docking a floating screen

BOOL CMainFrame::DockDialogScreen(IComDialog* dialog, HWND)
{
    // Moves the form and its view out of the dialog into a new MDI frame. FALSE means nothing was
    // changed. On success the dialog is left empty but still open and still in the list: this
    // method neither closes nor removes it.
    IFormCtrl* form = dialog ? dialog->GetFormCtrl() : nullptr;
    if (!form)
        return FALSE;
    // A screen without its menu entry cannot be shown in the MDI area: it stays in its
    // dialog, untouched.
    IMenuItemData* entry = form->GetMenuItem();
    void* viewPointer = nullptr;
    dialog->GetValuePtr(QStringLiteral("View"), viewPointer);
    auto* view = dynamic_cast<CScreenShellView*>(static_cast<QWidget*>(viewPointer));
    QDialog* window = dialog->AsCDialog();
    // The last check. From here on nothing returns early, so the updates switched off below are
    // always switched on again.
    if (!entry || !view || !window)
        return FALSE;

    const QString title = window->windowTitle();
    window->raise();
    window->setUpdatesEnabled(false);
    // All the dialog's settings are read before the view and the form are taken from it. A setting
    // it lacks falls back to 0 or to the current virtual screen.
    const LONG sizeType = valueOr(dialog, QStringLiteral("SizeType"), 0);
    const LONG screen = valueOr(dialog, QStringLiteral("VScreen"), m_nCurVScreen);
    const int group = dialog->GetGroupNo();
    const int collect = dialog->GetCollectNo();
    const LONG resizeType = valueOr(dialog, QStringLiteral("ReSizeType"), 0);
    const LONG nbyM = valueOr(dialog, QStringLiteral("NbyM"), 0);
    form->SetVirtualScreen(screen);
    // Cuts the form's link to the dialog, since the form now belongs to a frame.
    form->SetFormDlg(nullptr);

    auto* frame = new CChildFrame(this);
    m_wndMDIClient->addSubWindow(frame);
    // The frame is filled while hidden and far off screen, so the half-built window is not seen.
    // It takes the dialog's outer size and gets its real place at the end.
    frame->hide();
    frame->setGeometry(kOffScreen, kOffScreen, window->frameGeometry().width(), window->frameGeometry().height());
    frame->SetVirtualScreen(form->GetVirtualScreen());
    frame->SetTrCode(form->GetTrCode());
    if (frame->GetCaptionTheme().IsInit()) {
        frame->SetResizeType(resizeType);
        frame->SetMbyNMode(nbyM > 0);
    }
    frame->SetSizeRate(sizeType);

    // The view leaves the dialog for the frame, with its form.
    QWidget* client = m_wndMDIClient->viewport();
    // The dialog is placed in screen coordinates and an MDI frame in those of the MDI viewport, so
    // the corner is converted while the dialog still stands there.
    CRect rect(QRect(client->mapFromGlobal(window->frameGeometry().topLeft()), window->frameGeometry().size()));
    // The view lets go of the form before it changes its parent and takes it back once the frame
    // knows the form. Clearing "View" keeps the dialog from reaching a view it no longer holds.
    view->SetFormCtrl(nullptr);
    dialog->SetValuePtr(QStringLiteral("View"), nullptr);
    frame->setWidget(view);
    frame->SetFormCtrlCached(form);
    view->SetFormCtrl(form);

    // The dialog's place, pushed inside the MDI area.
    rect = screens::PushedInside(rect, CRect(QRect(QPoint(0, 0), client->size())));

    frame->GetCaptionTheme().SetGroupNo(group);
    frame->GetCaptionTheme().SetCollectNo(collect);
    frame->setWindowTitle(title);
    // The page is registered under the frame's window and the form's virtual screen, which may
    // differ from the one now shown.
    AddScreenPage(frame->GetSafeHwnd(), entry->GetScreenNo(), entry->GetTitle(), form->GetVirtualScreen());
    frame->move(rect.left, rect.top);
    // Called with the virtual screen now shown, after the frame has its final position.
    frame->MoveToVirtualScreen(m_nCurVScreen);
    window->setUpdatesEnabled(true);
    return TRUE;
}

// ---- the list of floating dialogs

IComDialog* CMainFrame::AddDialogScreen(IComDialog* dialog)
{
    if (!dialog)
        return nullptr;
    // Nothing checks for a dialog already in the list. The handler below only compares the pointer
    // and does not follow it, which matters because the dialog may be gone by then; it removes
    // every copy.
    m_arrFloatingDialogs.append(dialog);
    // A dialog that goes without its closing notice leaves the list all the same.
    if (QDialog* window = dialog->AsCDialog())
        connect(window, &QObject::destroyed, this, [this, dialog] { m_arrFloatingDialogs.removeAll(dialog); });
    return dialog;
}

// Takes out the first dialog with this window and ignores an unknown one. Each listed dialog is
// asked for its window, so the list must hold only living ones, which the destroyed handler in
// AddDialogScreen looks after.
void CMainFrame::RemoveDialogScreen(HWND dialogWindow)
{
    for (qsizetype i = 0; i < m_arrFloatingDialogs.size(); ++i) {
        if (m_arrFloatingDialogs.at(i)->GetHwnd() == dialogWindow) {
            m_arrFloatingDialogs.removeAt(i);
            return;
        }
    }
}

LRESULT CMainFrame::OnScreenClosed(WPARAM wParam, LPARAM lParam)
{
    // Runs for every closing notice, whether a docked frame or a dialog closed. Only the dialog
    // kind is also removed from the floating list.
    DeleteScreenPage(HWND(lParam), m_nCurVScreen);
    if (wParam == kScreenClosedDialog)
        RemoveDialogScreen(HWND(lParam));
    // Both parameters must hold the code, so a normal notice that carries a window in lParam does
    // not end the terminal.
    if (wParam == kScriptCloseCode && lParam == LPARAM(kScriptCloseCode)) {
        // A script ends the terminal after a network failure: at once, without the close.
        AfxMessageBox(CMemoryImpl::I18NScreen(QStringLiteral("Please connect after checking the network status.")),
                      MB_OK);
        // If the process cannot be ended directly, the frame is closed the usual way with the
        // confirmation switched off. The close is posted, so this handler returns before it runs.
        if (!EndProcessAtOnce()) {
            m_bConfirmClose = 0;
            PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        }
    }
    return 1;
}

BOOL CMainFrame::OnSysCommand(UINT id, LPARAM lParam)
{
    if (id == caption::kFloatingDialog) {
        // lParam carries the dialog's pointer itself. A null one is ignored by AddDialogScreen,
        // and the command still counts as handled.
        AddDialogScreen(reinterpret_cast<IComDialog*>(lParam));
        return TRUE;
    }
    // Minimize, restore and close of the frame itself; the others take the default
    // processing.
    return OnFrameSysCommand(id);
}

// ---- the screen search form

LRESULT CMainFrame::OnOpenSearchForm(WPARAM, LPARAM)
{
    IApplication* application = g_pApplication;
    if (!application)
        return 0;
    // These users get a screen from the menu instead of the search form: 0820 if the menu has it,
    // otherwise 0920. With neither, nothing opens and the answer is 0.
    if (CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERTP")) == u"B") {
        CMenuStore* catalogue = application->GetMenu();
        if (!catalogue)
            return 0;
        for (const QString& screenNo : {QStringLiteral("0820"), QStringLiteral("0920")}) {
            if (catalogue->FindByScreenNo(screenNo)) {
                application->OpenScreen(m_hWnd, screenNo, QString(), 0);
                return 1;
            }
        }
        return 0;
    }
    // Worked out on each call, so the form follows the search box after the frame has moved.
    const QPoint place = GetSearchBoxPos() + QPoint(3, -3);
    // The form is made once and used again while the pointer is set.
    if (!m_pSearchForm) {
        IComDialog* dialog = application->CreateFormDialogForFile(
            screens::FormFolder() + QStringLiteral("/System/SearchForm.xml"), nullptr);
        if (!dialog)
            return 0;
        m_pSearchForm = dialog;
        // The dialog is given the address of the member, not its value, so the member has to stay
        // in place for as long as the dialog lives.
        dialog->SetMyPtr(&m_pSearchForm);
        dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("Search Form"));
        dialog->SetValueLong(QStringLiteral("Left"), place.x());
        dialog->SetValueLong(QStringLiteral("Top"), place.y());
        void* style = nullptr;
        // Reading "STYLE" gives the style word itself in the bits of the pointer, while setting it
        // takes the address of a word. That is why the changed style needs a variable that
        // outlives this call.
        dialog->GetValuePtr(QStringLiteral("STYLE"), style);
        g_dwSearchFormStyle = DWORD(reinterpret_cast<quintptr>(style)) | WS_THICKFRAME;
        dialog->SetValuePtr(QStringLiteral("STYLE"), &g_dwSearchFormStyle);
        dialog->DoModelessDlg(this, nullptr, nullptr, 1, 0);
    } else if (CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("TRSEARCH"), QStringLiteral("N"))
                   .startsWith(QLatin1Char('N'))) {
        // An open form is moved back to the search box and raised only if TRSEARCH starts with 'N'
        // or is not set. With another value it is left where it is.
        if (QDialog* window = m_pSearchForm->AsCDialog()) {
            window->move(place);
            window->raise();
        }
    }
    return 1;
}

// ---- the main menu's screens

void CMainFrame::OnMenuCommand(UINT id)
{
    // The menu closes first, whether or not the command leads to a screen.
    CloseTopMenu();
    IApplication* application = g_pApplication;
    CMenuStore* catalogue = application ? application->GetMenu() : nullptr;
    // An id that is not in the menu gives null and the command is dropped.
    IMenuItemData* entry = catalogue ? catalogue->FindByCommandId(int(id)) : nullptr;
    // A script switched the entry off: its command does nothing, as a grayed entry.
    if (entry && entry->IsEnabled())
        application->OpenScreen(m_hWnd, entry->GetScreenNo(), QString(), 0);
}

// An entry is enabled only with both the user's right and its own switch on: a permitted entry
// that a script turned off is grayed. For an unknown id Enable is not called, so the command's
// state is not touched here.
void CMainFrame::OnUpdateMenuCommand(CCmdUI* cmdUI)
{
    CMenuStore* catalogue = g_pApplication ? g_pApplication->GetMenu() : nullptr;
    if (IMenuItemData* entry = catalogue ? catalogue->FindByCommandId(int(cmdUI->m_nID)) : nullptr)
        cmdUI->Enable(catalogue->HasRight(entry, 1) != 0 && entry->IsEnabled());
}
