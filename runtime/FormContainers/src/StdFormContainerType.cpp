// The script type "Standard.FormContainer.1": the form's properties with their accessors,
// its methods and its events, with the texts script authors and the designer see.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"

#include <QWidget>

namespace {

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;


// Editor kinds of the designer's property sheet.
constexpr int kTruth = 2;
constexpr int kFile = 16;

struct PropertyRow {
    const char* name;
    const char* category;
    const char* letter;
    int kind;
    const char* list; // the choices, each followed by a line feed
    const char* filter;
    int (CStdFormContainer::*get)(QString&);
    int (CStdFormContainer::*set)(const QString&);
    const char* help; // null: none
};

struct MethodRow {
    const char* name;
    const char* signature;
    const char* format; // null: none
    const char* help;   // null: none
};

struct EventRow {
    const char* name;
    const char* signature;
    const char* help;
};

QString TextOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

namespace {

// Every method is registered with its texts here; those whose subject is not built yet
// fail with a log line, the others get their callbacks once the table is in.
constexpr MethodRow kMethods[] = {
    {"Alarm", "(strMsg, strTitle, nType)", "s|si", "Displays MessageBox."},
    {"BroadMessage", "(strMsg, strData, strValue[, bScopeAll])", "sss|b", "Deliver a message to all screens."},
    {"BroadLinkInfo", "(nLinkScope, strLinkData)", "is", "Broad Link Data"},
    {"OpenForm", "(strTrCode)", "s", "Open Form"},
    {"Load", "(hWnd, strFormFileName, objArgument)", "is|o", "Load a form"},
    {"Close", "(bCode, strRet)", "bs|o", "Close Form"},
    {"CloseModeless", "([strRet])", "|s", "Close Modeless Form"},
    {"GetTrCode", "()", nullptr, "Get Current TrCode"},
    {"SendMsgToCF", "(strType, strCmd, strValue)", "sss", "Send Message to Composite Form"},
    {"GetTopmostForm", "()", nullptr, "Get top-level screen."},
    {"GetModule", "()", nullptr, "Get current screen."},
    {"GetParentModule", "()", nullptr, "Get Parent Form Script Module"},
    {"Print", "([bPreview])", "|b", "Print Form"},
    {"PrintBasicReport", "([bPreview])", "|b", "Print Basic Report"},
    {"GetCursorPos", "([bScreen])", "|b", "Get Current Cursor position base on form"},
    {"GetDPIRate", "()", nullptr, "GetDPIRate"},
    {"PrintBasicReportEx", "(strFuncName [,bPreview])", "s|b", "Print Basic Report Ex"},
    {"LockDrawUpdate", "(bDraw)", "b", "Control the draw update."},
    {"LockFormClose", "(bLock)", "b", "Forcefully restricts the termination of the Form"},
    {"SendToParent", "(strKey, strArg)", "ss", "Send To Parent"},
    {"RunDialog", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop, bUsePosMust])", "s|sisiib", "Run Dialog"},
    {"SetResize", "(nWidth, nHeight[, bRunSize])", "ii|b", "Resize Form"},
    {"GetFocusControlName", "()", nullptr, "Get a control name that has focus"},
    {"SetFocusNextEnable", "(nStart)", "i", "Move to the next focus."},
    {"SetFocusPrevEnable", "(nStart)", "i", "Move to the previous focus."},
    {"PrintReport", "( strForm, strData [, strType] )", "ss|s", "Print ReportShop"},
    {"PrintReportServer", "( strReport [,strType , strIp , strPort] )", "s|sss", "Print ReportShop from server"},
    {"GetFormHwnd", "()", nullptr, "Obtain the handle of the current form."},
    {"CFApplyLinkInfo", "(strTarget, strLinkInfo)", "ss",
     "Deliver The connection information to a specific area of the composite screen."},
    {"CFDoCommand", "(strTarget, strCmd, strName, strValue)", "ssss",
     "Deliver the command to a specific area of the composite screen."},
    {"SendMsgToStatusBar", "(strType, strMsg)", "ss", "Displaying a message in the status bar"},
    {"GetSizeStatus", "()", nullptr, "Screen size status(0:Icon,1:Normal,2:Max)"},
    {"GetSizeType", "()", nullptr, "Screen size status(0: Ratio (zoom),1: Area (Change size)"},
    {"GetValue", "(strKey[,strDefault])", "s|s", nullptr},
    {"SetValue", "(strKey, strValue)", "ss", nullptr},
    {"GetConfig", "(strCfgKey, strKey[, strInitValue])", "ss|s", nullptr},
    {"SetConfig", "(strCfgKey, strKey, strValue)", "sss", nullptr},
    {"RmConfig", "(strCfgKey, strKey)", "ss", nullptr},
    {"LoadConfig", "(strCfgKey[, strLoadFile])", "s|s", nullptr},
    {"SaveConfig", "(strCfgKey[, strSaveFile])", "s|s", nullptr},
    {"NewMemory", "(strNameSpace[, strConfigKey])", "s|s", nullptr},
    {"CopyMemoryFromMain", "(strLocalCfgKey, strMainCfgKey)", "ss", "Copy Config Memory from Main to Local."},
    {"CopyMemoryToMain", "(strLocalCfgKey, strMainCfgKey)", "ss", "Copy Config Memory from Local to Main."},
    {"CopyNamespaceFromMain", "(strLocalCfgKey, strLocalNameSpace, strMainCfgKey, strMainNameSpace)", "ssss",
     "Copy Config Namespace from Main to Local."},
    {"CopyNamespaceToMain", "(strLocalCfgKey, strLocalNameSpace, strMainCfgKey, strMainNameSpace)", "ssss",
     "Copy Config Namespace from Local to Main."},
    {"GetZoomX", "()", nullptr, "Get X zoom rate"},
    {"GetZoomY", "()", nullptr, "Get Y zoom rate"},
    {"DisableZoom", "(bDisable)", "b", "Activate or Diactivate  Zoom Function."},
    {"CallLoadKeepValue", "(strValue, bLayout)", "sb", "Force Calls OnLoadKeepValue() Event."},
    {"CallSaveKeepValue", "(strValue, bLayout)", "sb", "Force Calls OnSaveKeepValue() Event."},
    {"GetFormArgument", "()", nullptr, "Obtain the StrArg delivered to OnFormLoad."},
    {"MoveTopMost", "()", nullptr, "Always keep the screen at the top."},
    {"BringWindowToTop", "()", nullptr, "Send the screen to the top."},
    {"SetWindowTitle", "(strTitle)", "s", "Change the screen title."},
    {"SpotMsgBox", "(strTitle, strMsg, strPos, bSlide, nDispTime[, strColor, strFont, strFileName])", "sssbi|sss",
     "Spot MessageBox"},
    {"GetProjectName", "()", nullptr, nullptr},
    {"WaitTerminateApp", "(strTitle, strClassname, nWaitTime)", "ssi", "Wait for the specified process to end."},
};

constexpr EventRow kEvents[] = {
    {"OnLoadBefore", "(self, strArg)", "Invoked when a form is open"},
    {"OnLoad", "(self, strArg)", "Invoked when all form is open"},
    {"OnLoadAfter", "(self)", "Invoked when need to ser test value in screencomposer"},
    {"OnGlobalMessage", "(self, strType, strValue)", "Invoked when receive global message"},
    {"OnSetFocus", "(self)", "Invoked when form is focused"},
    {"OnKillFocus", "(self)", "Invoked when form is lose focuse"},
    {"OnResetOutput", "(self)", "Invoked when reset key pressed"},
    {"OnGetPrtInfo", "(self, strKey)", "Invoked when form is printed to print pre/sub-body"},
    {"OnClose", "(self)", "Invoked when form is close"},
    {"OnOK", "(self)", "Invoked when press enter key"},
    {"OnCancel", "(self)", "Invoked when press ESC key"},
    {"OnUserEvent", "(self, nParam, strParam)", "User happened event"},
    {"OnUserMenu", "(self, strMenu)", "Invoked when select user menu"},
    {"OnMessageFromParent", "(self, strKey, strArg)", "Invoked when parent control send message"},
    {"OnSize", "(self, nCx, nCy, fZoomX, fZoomY)", "Invoked when form size is changed"},
    {"OnStartQuery", "(self)", "Invoked when any query start"},
    {"OnEndQuery", "(self)", "Invoked when every query ended"},
    {"OnKeyDown", "(self, nKey, bSysKey, bControl)", "Invoked when key down"},
    {"OnBroadMessage", "(self, strMsg, strData, strValue)", "Recv Broad Message"},
    {"OnApplyLinkInfo", "(self, nLinkScope, strLinkInfo)", "Recv LinkInfo"},
    {"OnSendLinkInfo", "(self, strTrCode, strLinkInfo)", "Send LinkInfo"},
    {"OnOpenLinkedForm", "(self, strTrCode, strSelectCtrlName, strArg)", "Invoked when open linked form"},
    {"OnDoCommand", "(self, strCmd, strName, strValue)", "Invoked when execute command"},
    {"OnLoadKeepValue", "(self, strValue, bLayout)", "Invoked when load KeepValue"},
    {"OnSaveKeepValue", "(self, strValue, bLayout)", "Invoked when save KeepValue"},
    {"OnChangedSizeType", "(self, nOldType, nNewType)", "Invoked when changed size type"},
    {"OnResetOriginRect", "(self, nSizeType)", "Invoked when restored controls rect"},
};

// Script language names by index.
const char* const kLanguages[] = {"Python", "VBScript", "JScript"};

} // namespace

void CStdFormContainer::InitTypeLibrary()
{
    using F = CStdFormContainer;
    static const PropertyRow properties[] = {
        {"ResizeType", "Appearance", "i", EditChoice,
         "Not Specified\nEnlargement\nBi-directional Resize\nHorizontal Resize\nVertical Resize\nFixed Size\n", nullptr,
         &F::getResizeType, &F::setResizeType, nullptr},
        {"ScriptLanguage", "General", "s", EditChoice, "Python\nVBScript\nJScript\n", nullptr, &F::getScriptLanguage,
         &F::setScriptLanguage, "Script Language"},
        {"PrintControl", "Print", "s", EditPlain, nullptr, nullptr, &F::getPrintControl, &F::setPrintControl,
         "Print Control"},
        {"PrintOrientation", "Print", "s", EditChoice, "Default\nPortrait\nLandscape\n", nullptr,
         &F::getPrintOrientation, &F::setPrintOrientation, "Print Orientation"},
        {"CustomHeadTail", "Print", "s", kTruth, nullptr, nullptr, &F::getCustomHeadTail, &F::setCustomHeadTail,
         "Use Custom Print Page Head and Tail"},
        {"Title", "Print", "s", EditPlain, nullptr, nullptr, &F::getTitle, &F::setTitle, "Form Title"},
        {"ApproveImage", "Print", "s", kFile, nullptr, "BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*||",
         &F::getApproveImage, &F::setApproveImage, nullptr},
        {"ShowStatusBar", "Appearance", "b", kTruth, nullptr, nullptr, &F::getShowStatusBar, &F::setShowStatusBar,
         "show/hide form Status bar"},
        {"UserMenu", "Appearance", "s", EditPlain, nullptr, nullptr, &F::getUserMenu, &F::setUserMenu,
         "separated by ','.Separator with '=', '*' is Has SubMenu,'-' is the last SubMenu"},
        {"ScreenBlock", "Appearance", "b", kTruth, nullptr, nullptr, &F::getScreenBlock, &F::setScreenBlock,
         "Maintains screen movement during TR lookup"},
        {"ScreenVersion", "Appearance", "s", EditPlain, nullptr, nullptr, &F::getScreenVersion, &F::setScreenVersion,
         "Specify screen version"},
        {"FirstFocusCtrl", "Appearance", "s", EditPlain, nullptr, nullptr, &F::getFirstFocusCtrl, &F::setFirstFocusCtrl,
         "Specify first focus control"},
    };

    // A file property starts in the image folder.
    const QString imageFolder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image"));
    CCtrlContainerBase::InitTypeLibrary();

    for (const PropertyRow& row : properties) {
        CTypeInfo::Getter get;
        if (row.get)
            get = [fn = row.get](CTypeImpl* o, QString& out) { return (static_cast<CStdFormContainer*>(o)->*fn)(out); };
        CTypeInfo::Setter set;
        if (row.set)
            set = [fn = row.set](CTypeImpl* o, const QString& text) {
                return (static_cast<CStdFormContainer*>(o)->*fn)(text);
            };
        const QString list = row.kind == kFile ? imageFolder : TextOf(row.list);
        AddPropertyFn(TextOf(row.name), TextOf(row.category), TextOf(row.letter), row.kind, list, TextOf(row.filter),
                      std::move(get), std::move(set), TextOf(row.help));
    }
    for (const MethodRow& row : kMethods) {
        const char* name = row.name;
        CTypeInfo::Handler handler = [name](CTypeImpl*, void*, const QString&, void*&) {
            formcontainers::LogNotAvailable(kFormLogSource, name);
            return 0;
        };
        AddMethodFn(TextOf(row.name), TextOf(row.signature), TextOf(row.format), std::move(handler),
                    TextOf(row.help));
    }
    BindScriptMethods();
    for (const EventRow& row : kEvents)
        AddEvent(TextOf(row.name), TextOf(row.signature), TextOf(row.help));
}

QString CStdFormContainer::TypeLibraryVariant() const
{
    return CCtrlContainerBase::TypeLibraryVariant() + QLatin1Char('\n')
           + CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image"));
}

// ---- property accessors

int CStdFormContainer::getResizeType(QString& out)
{
    return ReturnInt(out, m_nResizeType);
}

int CStdFormContainer::setResizeType(const QString& text)
{
    m_nResizeType = e_ResizeType(CUtilFunc::ToInt(text));
    return 1;
}

int CStdFormContainer::getScriptLanguage(QString& out)
{
    return ReturnInt(out, m_nScriptLanguage);
}

int CStdFormContainer::setScriptLanguage(const QString& text)
{
    const int index = CUtilFunc::ToInt(text);
    if (index == m_nScriptLanguage && GetScript())
        return 1;
    ClearScript();
    m_nScriptLanguage = index;
    if (index >= 0 && index < int(std::size(kLanguages)))
        m_strScriptLanguage = QString::fromLatin1(kLanguages[index]);
    InitScript();
    return 1;
}

int CStdFormContainer::getTitle(QString& out)
{
    return ReturnStr(out, IsRunMode() ? m_strTitleScreen : m_strTitle);
}

int CStdFormContainer::setTitle(const QString& text)
{
    m_strTitle = text;
    m_strTitleScreen = CMemoryImpl::I18NScreen(text);
    return 1;
}

int CStdFormContainer::getApproveImage(QString& out)
{
    return ReturnStr(out, m_strApproveImage);
}

int CStdFormContainer::setApproveImage(const QString& text)
{
    m_strApproveImage = text;
    return 1;
}

int CStdFormContainer::getShowStatusBar(QString& out)
{
    return ReturnBool(out, GetShowStatusBar());
}

int CStdFormContainer::setShowStatusBar(const QString& text)
{
    const int show = CUtilFunc::ToInt(text);
    const bool changed = show != GetShowStatusBar();
    SetShowStatusBar(show);
    if (changed) {
        if (QWidget* window = GetCtrlWindow())
            window->update();
    }
    return 1;
}

int CStdFormContainer::getUserMenu(QString& out)
{
    return ReturnStr(out, m_strUserMenu);
}

int CStdFormContainer::setUserMenu(const QString& text)
{
    m_strUserMenu = text;
    m_arrUserMenu = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return 1;
}

int CStdFormContainer::getScreenBlock(QString& out)
{
    return ReturnBool(out, m_bScreenBlock);
}

int CStdFormContainer::setScreenBlock(const QString& text)
{
    m_bScreenBlock = CUtilFunc::ToInt(text);
    return 1;
}

int CStdFormContainer::getScreenVersion(QString& out)
{
    return ReturnStr(out, m_strScreenVersion);
}

int CStdFormContainer::setScreenVersion(const QString& text)
{
    m_strScreenVersion = text;
    return 1;
}

int CStdFormContainer::getFirstFocusCtrl(QString& out)
{
    return ReturnStr(out, GetFirstFocusCtrl());
}

int CStdFormContainer::setFirstFocusCtrl(const QString& text)
{
    SetFirstFocusCtrl(text);
    return 1;
}
