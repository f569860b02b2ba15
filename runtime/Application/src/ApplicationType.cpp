// The script object "Application": its type, its methods and how they are registered.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "AppLog.h"

namespace {

struct MethodRow {
    const char* name;
    const char* signature;
    const char* format; // null: no format at all
    const char* help;
};

// Every method, in registration order.
constexpr MethodRow kMethods[] = {
    {"AddForm", "(strTrCodes)", "s", "Select Form List"},
    {"OpenForm", "(strTrCode, args, bSigle)", "s|sb", "Open Form"},
    {"RunDialog", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii", "Run Dialog"},
    {"RunDialogMain", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii", "Run Dialog"},
    {"RunDialogHandle", "(strHandle, strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "ss|sisii", "Run Dialog"},
    {"RunDialogModeless", "(strDlgFile[,args, dwType, strTitle, nLeft, nTop])", "s|sisii", "Run Modeless Dialog"},
    {"GetForms", "(strTrCode)", "s", "Get Form Handles"},
    {"SendMessage", "(strFormHandle, strType, strMsg)", "sss", "Send Message to Form"},
    {"RaiseForm", "(strFormHandle)", "s", "Raise Form"},
    {"ShowFileDalog", "(bReadMode[, strInitDir, strFileName, strExt, strFilter, bMultiSelect, strSplitChar])",
     "i|ssssbs", "Show FileDialog"},
    {"ShowColorDlg", "(strColor)", "s", "Show Color Dialog"},
    {"ApplyReloadAccount", "(bReopenScreen)", "b", "Send signal to complete account re-receive"},
    {"GetClientIP", "()", nullptr, "Return IP of client"},
    {"GetMACAddress", "()", nullptr, "Return MAC of client"},
    {"GetOsVer", "()", nullptr, "Return OS of client"},
    {"ShellExecute", "(strFile, strOp, strParam)", "sss", "Shell Execute"},
    {"MsgBox", "(strText[, strTitle, nType])", "s|si", "MessageBox"},
    {"Trace", "(strText)", "s", "Trace"},
    {"GetClipboard", "()", "", "Get Clipboard data"},
    {"SetClipboard", "(strText)", "s", "Set text to Clipboard"},
    {"PlayWave", "(strText)", "s", "Play Wave File"},
    {"EnableMenu", "(strTrCode[, bEnable])", "s|b", "Enable Menu"},
    {"RefreshMainMenu", "()", "", "Refresh Main Menu"},
    {"GetMultiText", "(strText)", "s", "Returns text that match the current language."},
    {"GetMultiMsg", "(strMsg, [nType])", "s|i", "Returns message that match the current language."},
    {"SetCipherKey", "(strKey)", "s", "SetCipherKey"},
    {"Encrypt", "(strText)", "s", "Encrypt"},
    {"Decrypt", "(strCipherText)", "s", "Descrypt"},
    {"LoadMaster", "(strMasterTag)", "s", "Load the master into memory."},
    {"SearchData", "(strMasterType, strKeyField, strKey, strColumn)", "ssss", "Retrieves data from the master"},
    {"sqlite3_exec", "(strQuery)", "s", "Run SQL."},
    {"sqlite3_query", "(strSQLTag[,p1,p2,p3,p4,p5])", "s|sssss", "Run the SQL stored in config.xml."},
    {"sqlite16_exec", "(strQuery)", "s", "Run SQL. (Unicode)"},
    {"GetFullPath", "(strPath)", "s", "Use memory.GetValue('Directory::XXXXX')."},
    {"BroadLinkInfo", "(nLinkScope, strGroupId, strLinkData)", "iss", "It communicates connection information."},
    {"MakeMenuList", "()", "", "Create a menu list in DB."},
    {"GetMenuList", "(strId, strName, strOrderBy[, bOr])", "sss|b", "Get menu lists."},
    {"GetFileCrc32", "(strFile)", "s", "Obtain the CRC32 from the specified file."},
    {"DoMainCommand", "(strType, strCmd, strValue)", "sss", "Send Message to Main"},
    {"GetVScreenNo", "()", nullptr, "Gets the number of the currently selected virtualization plane"},
    {"GetAccountName", "(strAccountNo)", "s", "Account name or nickname return according to settings"},
    {"LoadOldAccntBarData", "(strFilename = \"\")", "s", "Retrieve contents of old AccntBar and return to array"},
    {"SetAccntToShow", "(strAccntNo, [strMaskPos], [strMaskChar])", "s|ss", "Convert to masked account number"},
    {"GetAccntToSend", "(strAccntNo, strMaskChar)", "ss", "Convert to a pure account number"},
    {"GetAccntType", "(strAccntNo)", "s", "Return type of account number"},
    {"GetTrunc", "(strValue, strDigit)", "ss", "Convert to the desired decimal place"},
    {"ShowFontDlg", "(strFont)", "s", "Show Font Dialog"},
    {"GetRealFontSize", "(strFont)", "s", "Get Font Size"},
    {"WriteMenuFile", "(strFile, strBuff0, strBuff1, strBuff2, strBuff3, strBuff4, strBuff5, strBuff6, strBuff7, "
     "strBuff8, strBuff9)", "sssssssssss", "지정한 파일을 생성하고, 저장하기"},
    {"GetPasswdByAcct", "(strCategory, strAcct)", "ss",
     "Obtain an encrypted password. (domestic/ international classification (D/G), account number)"},
    {"IsSavePasswd", "(strAcct)", "s", "Whether to save the password in Preferences (Account number)"},
    {"GetErrMsg", "(strErrCode)", "s", "Obtain an error message from the error code."},
    {"SaveToTempFile", "(strType, strValue)", "ss", "Contents for saving temporary information to a file"},
    {"LoadToTempFile", "(strType, strValue, [bDelete])", "ss|b",
     "Contents for importing temporary information from a file"},
    {"WriteLogMsg", "(strMsg)", "s", "Write Log to Viewer"},
    {"GetErrorMsgByCommHeader", "(strFormHandle, strMyMQName)", "ss", "Get error messages from MyMq CommHeader"},
    {"UnlockMainProgram", "(bClose)", "b", "Unlock the main lock."},
    {"MessageBoxDlg", "(strTitle, strContents, strQuest, [strOption])", "sss|s", "Flush the message box."},
    {"SleepEx", "(nMiliSec)", "i", "Add Sleep and Messagepump functions"},
    {"GetMakeLineFeed", "(strData, strWidth, [strLineFeed])", "ss|s",
     "Returns with automatically rewiring string (string to be rewrapped, width to be changed, and text to be typed "
     "into a new (classified) string)"},
    {"GetTodayDate", "([strDateFormat])", "|s", "Import the current date into a fixed format"},
    {"GetEncryptedPass", "(strPass, strSalt)", "ss", "Get encrypted password"},
    {"SetServerPort", "(intTrPort, intAutoPort)", "ii", "Specify server port"},
    {"PreConnectLogin", "()", "", "Connect to login server"},
    {"ReConnectLogin", "()", "", "ReConnect to login server"},
    {"DisConnectLogin", "()", "", "DisConnect to login server"},
    {"SetFormLinkMenu", "(strLinkTrCode)", "s", "User Menu Links (ex: [1111]|[2222]|[3333])"},
    {"GetMenuName", "(strTrCode)", "s", "Get menu name by Trcode"},
    {"GetQueryProductCode", "([nDlgType, nOption])", "|ii", "Get ProductCode for query"},
    {"GetQueryProductCodeFlag", "([strFlag])", "s", "Get ProductCode for query"},
    {"IsValidCode", "(strCode, [nCodeDlgType, strCodeDlgItem])", "s|is", "Valid check"},
    {"IsFuturesCode", "(strCode)", "s", "Check futures code"},
    {"GetInputCode", "(strCode)", "s", "Get code value for server"},
    {"GetCodeName", "(strCode, [nOption])", "s|i", "Get code name. (0:Config language, 1:Viet, 2:Eng"},
    {"GetTextWidth", "(strText)", "s", "Get text width"},
    {"GetKeyToRSAEncrypt", "(strText)", "s", "Get AESkey"},
    {"GetCommaString", "(strText)", "s", "Take a comma for every three digits of the passed string and pass it on."},
    {"ShowColorResource", "()", "", "Show Color Resource Dialog"},
    {"EncryptFile2", "(strFilePath)", "s", "Encrypt File by file path"},
    {"DecryptFile2", "(strFilePath)", "s", "Decrypt File by file path"},
    {"ShowWebBrowser", "(strUrl)", "s", "Show WebBrowser"},
};

QString TextOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The answer of a registered row that no subject group gave a handler: a log line and failure.
int NoHandler(const char* method)
{
    CLog::SetInfo(__LINE__, kApplicationTypeLogSource, CLog::LOG_ERROR);
    CLog::Log("Application.%s has no handler.", method);
    return 0;
}

} // namespace

CApplicationType::CApplicationType()
{
    DefineClass(QStringLiteral("4C673BA7-C51F-47f8-BAD1-8BED5C77F32B"), QStringLiteral("Global.Application.1"));
    SetName(QStringLiteral("Application"));
}

CApplicationType::~CApplicationType() = default;

void CApplicationType::SetApplication(CAppImpl* application)
{
    m_pApplication = application;
    m_pCrypt = application ? application->GetCrypt(3) : nullptr;
    m_pCrypt105 = application ? application->GetCrypt(105) : nullptr;
    m_pCrypt104 = application ? application->GetCrypt(104) : nullptr;
    m_pCrypt2 = application ? application->GetCrypt2(106) : nullptr;
}

void CApplicationType::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
    for (const MethodRow& row : kMethods) {
        const char* name = row.name;
        AddMethodFn(TextOf(row.name), TextOf(row.signature), TextOf(row.format),
                    [name](CTypeImpl*, void*, const QString&, void*&) { return NoHandler(name); },
                    TextOf(row.help));
    }
    AddConnectionMethods();
    AddSqlMethods();
    AddTextMethods();
    AddLookupMethods();
    AddFormMethods();
    AddSystemMethods();
}
