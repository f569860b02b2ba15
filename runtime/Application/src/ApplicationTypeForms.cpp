// The script methods of "Application" for screens and dialogs, message boxes and the
// commands a screen sends to the main window.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "FormPaths.h"
#include "ScriptArgs.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// Messages to the main window.
constexpr UINT kMainCloseMessage = WM_USER + 10;
// Both parameters carry pointers to UTF-16 texts, the type first and the value second. A posted
// message needs texts that outlive the call, as in ApplyReloadAccount, while DoMainCommand sends
// it and may use local strings.
constexpr UINT kMainCommandMessage = WM_USER + 13;
// The first parameter selects the bar to reload: 0 for the ticker, 1 for the side bar, 2 for the
// quick bar.
constexpr UINT kMainReloadBarMessage = WM_USER + 17;
constexpr UINT kMainToolbarSizeMessage = WM_USER + 28;
// The first parameter carries the script's bClose argument as a number.
constexpr UINT kMainUnlockMessage = WM_USER + 271;
// code history: request 0 of the code link message reloads the main window's code history bar.
constexpr UINT kMainCodeLinkMessage = WM_USER + 107;
// The message a form turns into its script event OnGlobalMessage.
constexpr UINT kFormGlobalMessage = WM_USER + 6;

// A dialog created under one of these type names is destroyed under the same name, so both calls
// must use the same constant.
const QString kLinkFormDialogType = QStringLiteral("Runtime.LinkFormDlg.1");
const QString kColorResourceDialogType = QStringLiteral("Design.SetColor.1");
// The style RunDialogModeless gives when the script names none: a pop-up overlapped window.
constexpr int kModelessDefaultStyle = int(0x80CF0000u);
// The right a user needs on a menu item to open it.
constexpr int kMenuOpenRight = 1;

// The texts ApplyReloadAccount posts point to constants, which outlive the message.
const char16_t kReloadAccountType[] = u"ReloadAccount";
const char16_t kReloadAccountValue[] = u"3001";

// The zero handle stands both for no application and for no main window. The methods that post or
// send to the main window test for it, while OpenForm passes it on unchanged.
HWND MainWindowHandle(CAppImpl* application)
{
    QWidget* main = application ? application->GetMainWnd() : nullptr;
    return main ? WindowFromObject(main) : HWND(0);
}

// The screens 9951 to 9959 open the tab of their number on the one tab screen.
QString OpenFormArgs(const QString& trCode, const QString& args)
{
    // Only the leading digits count, so "9953A" is read as 9953. With no leading digit, or with
    // more digits than an int holds, toInt fails, ok stays false and the script's own arguments
    // are used.
    qsizetype digits = 0;
    while (digits < trCode.size() && trCode.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const int number = trCode.left(digits).toInt(&ok);
    // 9951 becomes "Tab0" and 9959 becomes "Tab8". For these codes the arguments given by the
    // script are dropped.
    if (ok && number >= 9951 && number <= 9959)
        return QStringLiteral("Tab%1").arg(number - 9951);
    return args;
}

} // namespace

// Each format names the argument types by position, and those after the bar may be left out:
// "s|si" is one required text, then an optional text and an optional number. The handlers read
// their arguments by the same positions, so a changed format needs the matching change in its
// handler.
void CApplicationType::AddFormMethods()
{
    using T = CApplicationType;
    AddHandler("AddForm", "(strTrCodes)", "s", &T::AddForm, "Select Form List");
    AddHandler("OpenForm", "(strTrCode, args, bSigle)", "s|sb", &T::OpenForm, "Open Form");
    AddHandler("RunDialog", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii", &T::RunDialog,
                 "Run Dialog");
    AddHandler("RunDialogMain", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii", &T::RunDialogMain,
        "Run Dialog");
    AddHandler("RunDialogHandle", "(strHandle, strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "ss|sisii",
        &T::RunDialogHandle, "Run Dialog");
    AddHandler("RunDialogModeless", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii",
        &T::RunDialogModeless, "Run Modeless Dialog");
    AddHandler("GetForms", "(strTrCode)", "s", &T::GetForms, "Get Form Handles");
    AddHandler("SendMessage", "(strFormHandle, strType, strMsg)", "sss", &T::SendMessage, "Send Message to Form");
    AddHandler("RaiseForm", "(strFormHandle)", "s", &T::RaiseForm, "Raise Form");
    AddHandler("ApplyReloadAccount", "(bReopenScreen)", "b", &T::ApplyReloadAccount,
        "Send signal to complete account re-receive");
    AddHandler("MsgBox", "(strText[, strTitle, nType])", "s|si", &T::MsgBox, "MessageBox");
    AddHandler("EnableMenu", "(strTrCode[, bEnable])", "s|b", &T::EnableMenu, "Enable Menu");
    AddHandler("RefreshMainMenu", "()", "", &T::RefreshMainMenu, "Refresh Main Menu");
    AddHandler("GetMultiMsg", "(strMsg, [nType])", "s|i", &T::GetMultiMsg,
        "Returns message that match the current language.");
    AddHandler("BroadLinkInfo", "(nLinkScope, strGroupId, strLinkData)", "iss", &T::BroadLinkInfo,
        "It communicates connection information.");
    AddHandler("DoMainCommand", "(strType, strCmd, strValue)", "sss", &T::DoMainCommand, "Send Message to Main");
    AddHandler("GetVScreenNo", "()", nullptr, &T::GetVScreenNo,
        "Gets the number of the currently selected virtualization plane");
    AddHandler("UnlockMainProgram", "(bClose)", "b", &T::UnlockMainProgram, "Unlock the main lock.");
    AddHandler("MessageBoxDlg", "(strTitle, strContents, strQuest, [strOption])", "sss|s", &T::MessageBoxDlg,
        "Flush the message box.");
    AddHandler("SetFormLinkMenu", "(strLinkTrCode)", "s", &T::SetFormLinkMenu,
        "User Menu Links (ex: [1111]|[2222]|[3333])");
    AddHandler("ShowColorResource", "()", "", &T::ShowColorResource, "Show Color Resource Dialog");
    AddHandler("ShowWebBrowser", "(strUrl)", "s", &T::ShowWebBrowser, "Show WebBrowser");
}

// Without a script object the method returns 0 and leaves the result untouched, which a caller
// cannot tell from a failed SetInt.
int CApplicationType::ReturnInt(int value, void*& result)
{
    IScript* script = GetScript();
    return script ? script->SetInt(value, result) : 0;
}

// Lets the user edit a comma-separated list of screen codes in a dialog and returns the list in
// the same form. If the dialog cannot be created or does not end with OK, the script gets back the
// text it passed in.
int CApplicationType::AddForm(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString codes = Arg(v, 0);
    IComDialog* dialog =
        m_pApplication->CreateDialogByType(kLinkFormDialogType, 0, m_pApplication->GetMainWnd());
    if (!dialog)
        return SetResultText(codes, result);
    QStringList list = codes.split(QLatin1Char(','));
    // The cast settles which base class address the dialog receives, because the address of a base
    // can differ from that of the whole object.
    dialog->SetValuePtr(QStringLiteral("Application"), static_cast<IApplication*>(m_pApplication));
    // The dialog receives the address of a local list, so it must be finished with the list before
    // this method returns. Destroying the dialog below keeps to that.
    dialog->SetValuePtr(QStringLiteral("Array"), &list);
    QString answer = codes;
    if (dialog->DoModalDlg(nullptr) == 1) {
        // The edited list is asked for and joined while the dialog still exists, because the
        // returned pointer may lead into the dialog. If no array comes back, the answer remains
        // the original codes.
        void* array = nullptr;
        if (dialog->GetValuePtr(QStringLiteral("Array"), array) && array)
            answer = static_cast<const QStringList*>(array)->join(QLatin1Char(','));
    }
    m_pApplication->DestroyDialogByType(kLinkFormDialogType, dialog, 0);
    return SetResultText(answer, result);
}

// The screen is opened with arguments that OpenFormArgs may replace by a tab name. The return
// value 1 says that the request was handed over, not how OpenScreen fared.
int CApplicationType::OpenForm(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString trCode = Arg(v, 0);
    m_pApplication->OpenScreen(MainWindowHandle(m_pApplication), trCode, OpenFormArgs(trCode, Arg(v, 1)),
                               IntArg(v, 2));
    return 1;
}

// The shared body of the three modal dialog methods. The kind chooses how the dialog is created: 0
// through RunDialog, 1 with the main window as parent, 2 with a parent whose handle the script
// gives. Reading the arguments, running the dialog and fetching its answer are the same for all.
int CApplicationType::RunModalFormDialog(void* args, const QString& format, void*& result, int kind)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // RunDialogHandle names its parent window first; the other arguments follow alike.
    const qsizetype first = kind == 2 ? 1 : 0;
    // With kind 2 the file is argument 1, the style argument 3 and the left edge argument 5. With
    // the other kinds these are arguments 0, 2 and 4.
    const QString file = Arg(v, first);
    const QString dialogArgs = Arg(v, first + 1);
    const int style = IntArg(v, first + 2);
    const QString title = Arg(v, first + 3);
    // -1 stands for a position the script did not give, for the left edge as for the top.
    const int left = IntArg(v, first + 4, -1);
    const int top = IntArg(v, first + 5, -1);
    IComDialog* dialog = nullptr;
    if (kind == 0)
        dialog = m_pApplication->RunDialog(file, dialogArgs, title, style, left, top);
    else if (kind == 1)
        dialog = m_pApplication->RunDialogMain(m_pApplication->GetMainWnd(), file, dialogArgs, title, style, left,
                                               top);
    else
        dialog = m_pApplication->RunDialogHandle(HWND(CAppImpl::HexTextToNumber(Arg(v, 0))), file, dialogArgs,
                                                 title, style, left, top);
    // With no dialog there is no value to hand back, so the result is left unset although the call
    // returns 1.
    if (!dialog)
        return 1;
    dialog->DoModalDlg(nullptr);
    // The value must be read after the modal loop has ended and before the dialog is destroyed.
    // The loop's own answer is not looked at, so ReturnValue is fetched however the dialog was
    // closed.
    QString value;
    dialog->GetValueString(QStringLiteral("ReturnValue"), value);
    m_pApplication->DestroyDialogByType(kFormDialogType, dialog, 0);
    return SetResultText(value, result);
}

int CApplicationType::RunDialog(void* args, const QString& format, void*& result)
{
    return RunModalFormDialog(args, format, result, 0);
}

int CApplicationType::RunDialogMain(void* args, const QString& format, void*& result)
{
    return RunModalFormDialog(args, format, result, 1);
}

// The first script argument is the parent window's handle as hexadecimal text, so "1F4" means the
// handle 500.
int CApplicationType::RunDialogHandle(void* args, const QString& format, void*& result)
{
    return RunModalFormDialog(args, format, result, 2);
}

// The dialog stays open after this method returns, so it is not destroyed here and no value from
// it reaches the script. The return value only tells whether it was started.
int CApplicationType::RunDialogModeless(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString file = Arg(v, 0);
    const QString dialogArgs = Arg(v, 1);
    // The default has its top bit set and is therefore negative as an int. The cast back to DWORD
    // restores the same bits.
    const DWORD style = DWORD(IntArg(v, 2, kModelessDefaultStyle));
    const QString title = Arg(v, 3);
    const int left = IntArg(v, 4, -1);
    const int top = IntArg(v, 5, -1);

    // The first argument may be a screen code or a form file. If the menu knows it as a code, the
    // item supplies the form file, otherwise the text itself is taken as the file.
    CMenuStore* menu = m_pApplication->GetMenu();
    IMenuItemData* item = menu ? menu->FindByTrCode(file) : nullptr;
    // The right belongs to a menu item, so it is tested only when one was found. An item also
    // implies a menu store, which is why the pointer needs no second test here.
    if (item && !menu->HasRight(item, kMenuOpenRight))
        return 0;
    const QString path = application::FormFileIn(CMemoryImpl::GetFormDir(), QStringLiteral("/"),
                                                  item ? item->GetFormFile() : file);
    if (path.isEmpty())
        return 0;
    QWidget* main = m_pApplication->GetMainWnd();
    IComDialog* dialog = m_pApplication->CreateFormDialogForFile(path, main);
    if (!dialog)
        return 0;
    // The values are set before the dialog is started, so that the style, title and position are
    // in place when it opens. The item is null when the file was named directly.
    CAppImpl::SetFormDialogValues(dialog, style, dialogArgs, title, item, left, top);
    dialog->DoModelessDlg(main, nullptr, nullptr, 1, 0);
    return 1;
}

// Returns the window handles of the open screens with the given code, or of all open screens for
// "*". Handles are written in decimal and joined with commas, such as "65550,65552". No match
// gives an empty text and still counts as success.
int CApplicationType::GetForms(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString trCode = Arg(v, 0);
    QStringList handles;
    if (const QList<IFormCtrl*>* forms = m_pApplication->GetForms()) {
        for (IFormCtrl* form : *forms) {
            if (trCode == QLatin1String("*") || form->GetTrCode() == trCode)
                handles << QString::number(form->GetFormHwnd());
        }
    }
    return SetResultText(handles.join(QLatin1Char(',')), result);
}

// Delivers one message to several forms, named by a comma-separated list of handles. The pointers
// lead into the local strings, so the message has to be sent and not posted: SendMessage returns
// only when the window has handled it.
int CApplicationType::SendMessage(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString type = Arg(v, 1);
    const QString message = Arg(v, 2);
    // Only windows of open forms of this process get the text pointers.
    for (const QString& piece : Arg(v, 0).split(QLatin1Char(','))) {
        // A piece that gives no window is skipped and the rest are still served, so the return
        // value 1 does not mean that a form was reached.
        const HWND window = HWND(m_pApplication->HandleFromText(piece));
        if (window)
            ::SendMessage(window, kFormGlobalMessage, WPARAM(type.utf16()), LPARAM(message.utf16()));
    }
    return 1;
}

int CApplicationType::RaiseForm(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const HWND window = m_pApplication->FormHandleFromText(Arg(v, 0));
    // An unknown handle and a failed raise end alike: the script's result is set to false and the
    // call returns 0.
    if (!window || !m_pApplication->RaiseFormWindow(window)) {
        ReturnTruth(false, result);
        return 0;
    }
    return ReturnTruth(true, result);
}

int CApplicationType::ApplyReloadAccount(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const HWND main = MainWindowHandle(m_pApplication);
    // The message is posted, so the main window handles it after the script call has returned.
    // When bReopenScreen is false nothing is posted, and the method still returns 1.
    if (IntArg(v, 0) && main)
        PostMessage(main, kMainCommandMessage, WPARAM(kReloadAccountType), LPARAM(kReloadAccountValue));
    return 1;
}

int CApplicationType::MsgBox(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString title = Arg(v, 1);
    // The configured title applies only when the script gives none. The text goes through
    // I18NScreen, the title does not.
    if (title.isEmpty())
        title = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"),
                                       QStringLiteral("Kavra"));
    CAppImpl::LocalizeMessageBoxButtons();
    // The message box runs its own event loop, in which the focused widget may be deleted.
    // QPointer then turns null and the focus is not restored, where a plain pointer would dangle.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int answer = ::MessageBox(focus.data(), CMemoryImpl::I18NScreen(Arg(v, 0)), title, UINT(IntArg(v, 2)));
    if (focus)
        focus->setFocus();
    return ReturnInt(answer, result);
}

int CApplicationType::EnableMenu(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // Left out, bEnable counts as 1, so a call with only the code enables the menu. A refusal by
    // SetMenuEnabled comes back as 0.
    return m_pApplication->SetMenuEnabled(Arg(v, 0), IntArg(v, 1, 1)) ? 1 : 0;
}

int CApplicationType::RefreshMainMenu(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    m_pApplication->RefreshMainMenu();
    return 1;
}

int CApplicationType::GetMultiMsg(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString message = Arg(v, 0);
    // A text of blanks alone is refused with the result unset. Other texts are passed on
    // untrimmed.
    if (message.trimmed().isEmpty())
        return 0;
    // The script receives the number that the application's GetMultiMsg returns, not a text.
    return ReturnInt(m_pApplication->GetMultiMsg(message, UINT(IntArg(v, 1))), result);
}

int CApplicationType::BroadLinkInfo(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    m_pApplication->BroadLinkInfo(nullptr, IntArg(v, 0), Arg(v, 1), Arg(v, 2));
    return 1;
}

// The branches test the type first, and only the last one goes by the command alone. A type named
// earlier therefore hides it: "Ticker" with "TimeSync" does nothing. Unknown combinations are
// ignored and also return 1.
int CApplicationType::DoMainCommand(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (ParseArgs(args, format, v, kApplicationTypeLogSource, CLog::LOG_WARNING) == 0)
        return 0;
    // The last branch passes pointers into these local strings to the main window, which is why it
    // sends its message while the others, with plain numbers, post theirs.
    const QString type = Arg(v, 0);
    const QString command = Arg(v, 1);
    const QString value = Arg(v, 2);
    const HWND main = MainWindowHandle(m_pApplication);
    const bool reload = command == QLatin1String("Reload");

    if (type == QLatin1String("Main") && command == QLatin1String("Close")) {
        if (main)
            PostMessage(main, kMainCloseMessage, 99999, 99999);
    } else if (type == QLatin1String("Ticker")) {
        if (reload && main)
            PostMessage(main, kMainReloadBarMessage, 0, 0);
    } else if (type == QLatin1String("ToolBar")) {
        // The value picks the bar here, and any value other than the two names posts nothing.
        if (reload && main && value == QLatin1String("SideBar"))
            PostMessage(main, kMainReloadBarMessage, 1, 0);
        else if (reload && main && value == QLatin1String("QuickBar"))
            PostMessage(main, kMainReloadBarMessage, 2, 0);
    } else if (type == QLatin1String("CodeHistory")) {
        // code history: a screen that recorded a code in HistoryCode has the bar read it.
        if (reload && main)
            PostMessage(main, kMainCodeLinkMessage, 0, 0);
    } else if (type == QLatin1String("SetAllToolbarSize")) {
        if (reload && main)
            PostMessage(main, kMainToolbarSizeMessage, 0, 0);
    } else if (main && (command == QLatin1String("MainSetup") || command == QLatin1String("MasterRecv")
                        || command == QLatin1String("TimeSync"))) {
        // The masters just received must be in place before the main window reloads them.
        if (command == QLatin1String("MasterRecv")) {
            QCoreApplication::sendPostedEvents();
            // Handling pending events can run other code in the middle of this call. What is used
            // afterwards, the handle and the texts, is held in locals.
            QCoreApplication::processEvents();
        }
        ::SendMessage(main, kMainCommandMessage, WPARAM(type.utf16()), LPARAM(value.utf16()));
    }
    return 1;
}

int CApplicationType::GetVScreenNo(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // The main window is known only as a QWidget, so its interface is found by a cast at run time.
    // A missing main window and one without the interface both give null and end the call with 0.
    auto* main = dynamic_cast<IMainIF*>(m_pApplication->GetMainWnd());
    if (!main)
        return 0;
    return SetResultText(QString::number(main->GetVScreenNo()), result);
}

int CApplicationType::UnlockMainProgram(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    // Without a main window nothing is posted, and the method still returns 1.
    if (const HWND main = MainWindowHandle(m_pApplication))
        PostMessage(main, kMainUnlockMessage, WPARAM(IntArg(v, 0)), 0);
    return 1;
}

int CApplicationType::MessageBoxDlg(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication) {
        // Here the result is set even when the arguments are unusable, so the script can compare
        // the text with "1" in either case.
        SetResultText(QStringLiteral("0"), result);
        return 0;
    }
    const int answer = m_pApplication->MessageBoxDlg(Arg(v, 0), Arg(v, 1), Arg(v, 2), Arg(v, 3));
    // Only the answer 1 counts as agreement; an answer of 2, for instance, gives "0".
    return SetResultText(answer == 1 ? QStringLiteral("1") : QStringLiteral("0"), result);
}

int CApplicationType::SetFormLinkMenu(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    m_pApplication->SetFormLinkMenu(Arg(v, 0));
    return 1;
}

int CApplicationType::ShowColorResource(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    IComDialog* dialog =
        m_pApplication->CreateDialogByType(kColorResourceDialogType, 0, m_pApplication->GetMainWnd());
    // A dialog that cannot be created gives the script the same 0 as one closed without OK.
    if (!dialog)
        return ReturnInt(0, result);
    const int answer = dialog->DoModalDlg(nullptr);
    m_pApplication->DestroyDialogByType(kColorResourceDialogType, dialog, 0);
    // The script hears whether the dialog ended with OK.
    return ReturnInt(answer == 1 ? 1 : 0, result);
}

int CApplicationType::ShowWebBrowser(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString url = Arg(v, 0);
    // An empty address is refused before the application is asked to open a browser.
    if (url.isEmpty())
        return 0;
    m_pApplication->ShowWebBrowser(url);
    return 1;
}

