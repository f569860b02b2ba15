// The form's script methods through which a screen talks to the user and to other
// screens: message boxes, opening screens and dialogs, closing its own form, broadcasts,
// messages to the control that holds it, status-bar texts and waiting for a program.
#include "FormContainers/StdFormContainer.h"

#include "FormMethodArgs.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/ICompositeForm.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QThread>
#include <QWidget>

using formcontainers::UnpackArgs;

namespace {

using Handler = int (CStdFormContainer::*)(void*, const QString&, void*&);

// Pairs a script method's name with the member function that runs it. Every handler shares one
// signature, so a single table and one generic lambda in BindScriptMethods can serve them all.
struct MethodBinding {
    const char* name;
    Handler handler;
};

// Where a spot message shows, by its position text (case-sensitive); anything else is
// the lower right corner.
constexpr struct {
    const char* text;
    int code;
} kSpotPositions[] = {
    {"lt", 0}, {"lb", 1}, {"rt", 2}, {"rb", 3}, {"t", 4}, {"l", 5}, {"r", 6}, {"b", 7}, {"ce", 8},
};
// Equals the code of "rb" in the table above, so the two have to change together.
constexpr int kSpotDefaultPosition = 3;

// WaitTerminateApp looks again every 100 ms, ten times a second of its wait.
constexpr unsigned long kWaitPollMs = 100;
// Tied to kWaitPollMs: 1000 ms / 100 ms = 10. If one changes without the other, the script's
// seconds no longer match real seconds.
constexpr int kWaitPollsPerSecond = 10;

// Linear search with an exact match: "rt" stops at the third entry and gives 2, while "RT", " rt"
// and an empty text match nothing and give 3.
int SpotPosition(const QString& text)
{
    for (const auto& position : kSpotPositions) {
        if (text == QLatin1String(position.text))
            return position.code;
    }
    return kSpotDefaultPosition;
}

// The title of message boxes whose script gave none.
QString MessageBoxTitle(const QString& title)
{
    // Only a title with no characters falls back to the stored one; a title of spaces is kept as
    // it is.
    if (!title.isEmpty())
        return title;
    return CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"), QStringLiteral("Kavra"));
}

// Lets callers pass a window that may be missing: null becomes the null handle and
// WindowFromObject is not called for it.
HWND HandleOf(QWidget* window)
{
    return window ? WindowFromObject(window) : HWND(0);
}

} // namespace

// Attaches the C++ handlers to methods that the form's type information already describes. Each
// name is looked up there and registered again with its own signature, format and help, so those
// texts stay defined in one place and this table adds only the code. A new script method therefore
// needs both a type description and a row here.
void CStdFormContainer::BindScriptMethods()
{
    using F = CStdFormContainer;
    static const MethodBinding bindings[] = {
        {"Alarm", &F::fnAlarm},
        {"BroadMessage", &F::fnBroadMessage},
        {"OpenForm", &F::fnOpenForm},
        {"Load", &F::fnLoad},
        {"Close", &F::fnClose},
        {"CloseModeless", &F::fnCloseModeless},
        {"GetTrCode", &F::fnGetTrCode},
        {"SendMsgToCF", &F::fnSendMsgToCF},
        {"GetTopmostForm", &F::fnGetTopmostForm},
        {"GetModule", &F::fnGetModule},
        {"GetParentModule", &F::fnGetParentModule},
        {"GetCursorPos", &F::fnGetCursorPos},
        {"GetDPIRate", &F::fnGetDPIRate},
        {"LockDrawUpdate", &F::fnLockDrawUpdate},
        {"LockFormClose", &F::fnLockFormClose},
        {"SendToParent", &F::fnSendToParent},
        {"RunDialog", &F::fnRunDialog},
        {"SetResize", &F::fnSetResize},
        {"GetFocusControlName", &F::fnGetFocusControlName},
        {"GetFormHwnd", &F::fnGetFormHwnd},
        {"SendMsgToStatusBar", &F::fnSendMsgToStatusBar},
        {"GetSizeStatus", &F::fnGetSizeStatus},
        {"GetSizeType", &F::fnGetSizeType},
        {"GetZoomX", &F::fnGetZoomX},
        {"GetZoomY", &F::fnGetZoomY},
        {"DisableZoom", &F::fnDisableZoom},
        {"GetFormArgument", &F::fnGetFormArgument},
        {"MoveTopMost", &F::fnMoveTopMost},
        {"BringWindowToTop", &F::fnBringWindowToTop},
        {"SetWindowTitle", &F::fnSetWindowTitle},
        {"SpotMsgBox", &F::fnSpotMsgBox},
        {"GetProjectName", &F::fnGetProjectName},
        {"WaitTerminateApp", &F::fnWaitTerminateApp},
        // Kept values.
        {"CallLoadKeepValue", &F::fnCallLoadKeepValue},
        {"CallSaveKeepValue", &F::fnCallSaveKeepValue},
        // The environment store.
        {"GetValue", &F::fnGetValue},
        {"SetValue", &F::fnSetValue},
        {"GetConfig", &F::fnGetConfig},
        {"SetConfig", &F::fnSetConfig},
        {"RmConfig", &F::fnRmConfig},
        {"LoadConfig", &F::fnLoadConfig},
        {"SaveConfig", &F::fnSaveConfig},
        {"NewMemory", &F::fnNewMemory},
        {"CopyMemoryFromMain", &F::fnCopyMemoryFromMain},
        {"CopyMemoryToMain", &F::fnCopyMemoryToMain},
        {"CopyNamespaceFromMain", &F::fnCopyNamespaceFromMain},
        {"CopyNamespaceToMain", &F::fnCopyNamespaceToMain},
        // Printing and the report engine.
        {"Print", &F::fnPrint},
        {"PrintBasicReport", &F::fnPrintBasicReport},
        {"PrintBasicReportEx", &F::fnPrintBasicReportEx},
        {"PrintReport", &F::fnPrintReport},
        {"PrintReportServer", &F::fnPrintReportServer},
        // Link information.
        {"BroadLinkInfo", &F::fnBroadLinkInfo},
        {"CFApplyLinkInfo", &F::fnCFApplyLinkInfo},
        {"CFDoCommand", &F::fnCFDoCommand},
        // The focus walkers of the tab order.
        {"SetFocusNextEnable", &F::fnSetFocusNextEnable},
        {"SetFocusPrevEnable", &F::fnSetFocusPrevEnable},
    };
    for (const MethodBinding& binding : bindings) {
        const CTypeInfo* info = GetTypeInfo(QString::fromLatin1(binding.name));
        // A name without a type description, or one described as something other than a method, is
        // skipped silently and its handler stays unbound.
        if (!info || !info->IsMethod())
            continue;
        // Copies: the registration replaces the member these texts belong to.
        const QString name = info->GetName();
        const QString signature = info->GetSignature();
        const QString format = info->GetFormat();
        const QString help = info->GetHelp();
        // The lambda captures the member pointer by value and receives the object with each call,
        // so a registration holds no pointer to the form that made it. The static_cast relies on
        // the methods being called on a CStdFormContainer.
        AddMethodFn(name, signature, format,
                    [fn = binding.handler](CTypeImpl* object, void* args, const QString& letters, void*& result) {
                        return (static_cast<CStdFormContainer*>(object)->*fn)(args, letters, result);
                    },
                    help);
    }
}

// The frame starts as null and stays so if GetTopMostParent finds none, which is why callers test
// the result before using it.
IFormFrame* CStdFormContainer::HostingFrame()
{
    IFormFrame* frame = nullptr;
    GetTopMostParent(&frame);
    return frame;
}

// ---- message boxes

int CStdFormContainer::fnAlarm(void* args, const QString&, void*& result)
{
    QVariantList values;
    // The defaults list has one entry for each letter of the format, required ones included, so
    // the indexes below follow the letters: 0 is the message, 1 the title, 2 the box flags.
    if (!UnpackArgs(*this, args, QStringLiteral("s|si"), CLog::LOG_ERROR, values, {QString(), QString(), 0}))
        return 0;
    IFormFrame* frame = HostingFrame();
    // The call returns once the user has answered. Without a hosting frame the box gets no owner
    // window.
    const int answer = MessageBox(frame ? frame->GetHwnd() : HWND(0), values.at(0).toString(),
                                  MessageBoxTitle(values.at(1).toString()), UINT(values.at(2).toInt()));
    // Without a script engine the user's answer is dropped and result is left untouched, yet the
    // call still counts as successful.
    if (IScript* script = GetScript())
        script->SetInt(answer, result);
    return 1;
}

// Shows a message through the main frame instead of a message box and gives the script no answer.
// The title is the one text that gets a default when empty.
int CStdFormContainer::fnSpotMsgBox(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("sssbi|sss"), CLog::LOG_ERROR, values,
                    {QString(), QString(), QString(), 0, 0, QString(), QString(), QString()}))
        return 0;
    QWidget* mainWindow = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
    // The cast of a null pointer gives null, so this one test covers a missing application, a
    // missing main window and a main window that does not implement IMainIF. In all three cases
    // nothing shows and the method still returns 1.
    if (auto* main = dynamic_cast<IMainIF*>(mainWindow)) {
        // Empty texts stay empty: the main frame takes them as absent.
        main->ShowAlarm(this, MessageBoxTitle(values.at(0).toString()), values.at(1).toString(),
                        SpotPosition(values.at(2).toString()), values.at(3).toInt(), values.at(4).toInt(),
                        values.at(5).toString(), values.at(6).toString(), values.at(7).toString());
    }
    return 1;
}

// ---- screens and dialogs

int CStdFormContainer::fnOpenForm(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("s"), CLog::LOG_ERROR, values))
        return 0;
    const QString trCode = values.at(0).toString();
    // The script hands the link information for the screen to be opened.
    QString linkInfo;
    // Runs before OpenScreen because the handler fills linkInfo through the pointer, and the new
    // screen receives that text as it opens. If the handler sets nothing, the text stays empty.
    EventCall(QStringLiteral("OnSendLinkInfo"), &linkInfo, QStringLiteral("ss"), trCode, QString());
    if (m_pApplication)
        m_pApplication->OpenScreen(HandleOf(m_pApplication->GetMainWnd()), trCode, linkInfo, 0);
    return 1;
}

int CStdFormContainer::fnLoad(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("is|o"), CLog::LOG_WARNING, values))
        return 0;
    // The script passes the window handle as a plain number. The method's own return code reports
    // whether Open succeeded; no result value is set.
    return Open(HWND(values.at(0).toUInt()), values.at(1).toString(), 1) ? 1 : 0;
}

int CStdFormContainer::fnClose(void* args, const QString&, void*&)
{
    // The lock set by LockFormClose is tested before the arguments are read, so a locked form
    // refuses the close whatever the script passed.
    if (m_bCloseLock)
        return 0;
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("bs|o"), CLog::LOG_WARNING, values))
        return 0;
    // A form in a dialog ends it directly: a true first argument gives exit code 1, a false one
    // gives 2, and the text goes along.
    if (m_pFormDlg) {
        // Script objects do not cross the engine bridge: the dialog gets no object.
        m_pFormDlg->Exit(values.at(0).toInt() ? 1 : 2, values.at(1).toString(), nullptr);
        return 1;
    }
    // The close is posted, not sent, so the frame handles it later from its message loop and not
    // in the middle of this script call. The flag and the text are not used on this path.
    if (IFormFrame* frame = HostingFrame())
        PostMessage(frame->GetHwnd(), WM_CLOSE);
    return 1;
}

int CStdFormContainer::fnCloseModeless(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("|s"), CLog::LOG_WARNING, values, {QString()}))
        return 0;
    if (m_bCloseLock)
        return 0;
    // A missing, empty or blank text refuses the close, since the default for the optional
    // argument is an empty text.
    if (values.at(0).toString().trimmed().isEmpty())
        return 0;
    if (m_pFormDlg) {
        // A dialog that tells a window of its result ("CtrlWnd": the combo under a search
        // popup) hands it the text with the close: a copy made here travels as the close
        // message's first parameter, and that window frees it. Other dialogs read no text.
        void* ctrlWnd = nullptr;
        // Both conditions matter: the value must exist and must hold a window. Otherwise no copy
        // is made and the close message carries a null parameter.
        const bool told = m_pFormDlg->GetValuePtr(QStringLiteral("CtrlWnd"), ctrlWnd) && ctrlWnd;
        auto* text = told ? new QString(values.at(0).toString()) : nullptr;
        // Ownership of the copy passes on only if the message was posted. After a failed post
        // nobody else will free it, so it is deleted here; deleting null is harmless for a dialog
        // without such a window.
        if (!PostMessage(m_pFormDlg->GetHwnd(), WM_CLOSE, WPARAM(text)))
            delete text;
    }
    return 1;
}

int CStdFormContainer::fnRunDialog(void* args, const QString&, void*& result)
{
    QVariantList values;
    // Left and top default to -1, which stands for "not given" in the position tests further down.
    if (!UnpackArgs(*this, args, QStringLiteral("s|sisiib"), CLog::LOG_ERROR, values,
                    {QString(), QString(), 0, QString(), -1, -1, 0}))
        return 0;
    if (!m_pApplication)
        return 0;
    QString file = values.at(0).toString();
    const QString arguments = values.at(1).toString();
    DWORD style = DWORD(values.at(2).toInt());
    const QString title = values.at(3).toString();
    const int left = values.at(4).toInt();
    const int top = values.at(5).toInt();
    const int posMust = values.at(6).toInt();

    // A TR code of the menu stands for its form file.
    if (CMenuStore* menu = m_pApplication->GetMenu()) {
        if (IMenuItemData* entry = menu->FindByTrCode(file))
            file = entry->GetFormFile();
    }
    IComDialog* dialog =
        m_pApplication->CreateFormDialogForFile(CMemoryImpl::GetFormDir() + QLatin1Char('/') + file, GetCtrlWindow());
    // No dialog (its form file is missing, say): the script still gets an empty answer.
    if (!dialog) {
        SetResultText(QString(), result);
        return 1;
    }
    // The dialog gets the address of the local variable, not its value. The variable stays alive
    // until this method returns, so the address is valid throughout the modal call.
    if (style != 0)
        dialog->SetValuePtr(QStringLiteral("STYLE"), &style);
    if (!arguments.isEmpty())
        dialog->SetValueString(QStringLiteral("Args"), arguments);
    if (!title.isEmpty())
        dialog->SetValueString(QStringLiteral("Title"), CMemoryImpl::I18NScreen(title));
    // A negative coordinate counts as absent unless posMust is set. With top -1, left 40 and
    // posMust 0, only "Left" is set; with posMust 1 and top -20, the -20 is passed on as a real
    // position.
    if (posMust || top >= 0)
        dialog->SetValueLong(QStringLiteral("Top"), top);
    if (posMust || left >= 0)
        dialog->SetValueLong(QStringLiteral("Left"), left);
    dialog->SetValueLong(QStringLiteral("PosMust"), posMust);

    // Blocks until the dialog ends, so every value above has to be set before it. The answer must
    // then be read before the dialog is destroyed; afterwards only the local copy is used.
    dialog->DoModalDlg(this);
    QString answer;
    dialog->GetValueString(QStringLiteral("ReturnValue"), answer);
    m_pApplication->DestroyDialogByType(kFormDialogType, dialog, 0);
    SetResultText(answer, result);
    return 1;
}

// ---- messages

int CStdFormContainer::fnBroadMessage(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("sss|b"), CLog::LOG_ERROR, values, {QString(), QString(), QString(), 0}))
        return 0;
    // The form passes itself as the sender. Without an application the broadcast is dropped and
    // the method still returns 1.
    if (m_pApplication)
        m_pApplication->BroadMessage(this, values.at(0).toString(), values.at(1).toString(), values.at(2).toString(),
                                     values.at(3).toInt());
    return 1;
}

int CStdFormContainer::fnSendToParent(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ss"), CLog::LOG_WARNING, values))
        return 0;
    CCtrlBase* parent = GetParentControl();
    // A form without a parent control counts as success, but result is left as it was, not set to
    // an empty text.
    if (!parent)
        return 1;
    QString answer;
    // The parent's handler runs within this call, so its answer is there when the next step reads
    // it; without one the text stays empty.
    parent->EventCall(QStringLiteral("OnMessageFromChild"), &answer, QStringLiteral("ss"), values.at(0).toString(),
                      values.at(1).toString());
    // The answer belongs to the parent's script.
    if (IScript* script = parent->GetScript())
        script->SetString(answer, result);
    return 1;
}

int CStdFormContainer::fnSendMsgToCF(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("sss"), CLog::LOG_WARNING, values))
        return 0;
    QString answer;
    CCtrlBase* parent = GetParentControl();
    // The type bit is tested first and the cast then confirms the interface. If either fails, the
    // message goes nowhere and the script gets an empty text, unlike SendToParent, which leaves
    // result alone when there is no parent.
    if (parent && (parent->GetControlType() & CTL_TYPE_COMPOSITE)) {
        if (auto* composite = dynamic_cast<ICompositeForm*>(parent))
            answer = composite->RecvMsgFromSub(values.at(0).toString(), values.at(1).toString(),
                                               values.at(2).toString());
    }
    SetResultText(answer, result);
    return 1;
}

int CStdFormContainer::fnSendMsgToStatusBar(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ss"), CLog::LOG_WARNING, values))
        return 0;
    const QString kind = values.at(0).toString();
    // Only the first character of the kind is used, cut to its low eight bits: "E" and "Error"
    // both give 69. An empty kind gives 0.
    AddLogMessage(values.at(1).toString(), kind.isEmpty() ? BYTE(0) : BYTE(kind.at(0).unicode()));
    return 1;
}

// Waits for another program's window to disappear. The script's answer is 0 when the window is
// gone and -1 when it is still there or nothing was named to look for. The return code differs
// separately: 0 when no wait began, 1 after the wait stage, even if time ran out.
int CStdFormContainer::fnWaitTerminateApp(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(*this, args, QStringLiteral("ssi"), CLog::LOG_ERROR, values))
        return 0;
    IScript* script = GetScript();
    auto answer = [&](int value) {
        if (script)
            script->SetInt(value, result);
    };
    const QString title = values.at(0).toString();
    const QString className = values.at(1).toString();
    const int seconds = values.at(2).toInt();
    // One of the two texts is enough to search by; with both empty there is nothing to identify a
    // window.
    if (title.isEmpty() && className.isEmpty()) {
        CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_ERROR);
        CLog::Log("At least one StrTitle or Classname must be specified.");
        answer(-1);
        return 0;
    }
    // No such window at the start: the answer is 0 at once, without any sleep.
    if (!FindWindow(className, title)) {
        answer(0);
        return 0;
    }
    // The wait blocks the thread; messages wait for it to end.
    for (int poll = 0; seconds > 0 && poll < seconds * kWaitPollsPerSecond; ++poll) {
        QThread::msleep(kWaitPollMs);
        if (!FindWindow(className, title)) {
            answer(0);
            return 1;
        }
    }
    // Reached when the window was still found at the last look, or when no waiting time was given.
    answer(-1);
    return 1;
}
