#pragma once

#include "CommonKit/TypeImpl.h"
#include "RuntimeInterfaces/MasterResult.h"
#include "platform/WinTypes.h"

// The log source of the type's argument errors.
inline constexpr const char* kApplicationTypeLogSource = "ApplicationType";

class CAppImpl;
class ICrypt;
class ICrypt2;

// The script object "Application" (type "Global.Application.1"): the application as a
// screen script sees it. One instance per loaded script language, made, bound and
// published by the application object, which deletes it when it goes.
//
// Every method is registered in its order with its signature, argument format and help
// text; the subject groups below then give each row its handler. A row left without one
// would fail with a log line (source "ApplicationType") and no result.
class CApplicationType : public CTypeImpl {
public:
    CApplicationType();
    ~CApplicationType() override;

    // The base members, then the 81 methods in their order.
    void InitTypeLibrary() override;

    // Binds the instance to the application object and takes the ciphers its methods
    // use: 3 (AES, Base64 text), 105 and 104, and the public-key cipher 106.
    void SetApplication(CAppImpl* application);
    CAppImpl* GetApplication() const { return m_pApplication; }

private:
    // The cipher, login and connection methods (they replace their registered rows).
    void AddConnectionMethods();
    int SetCipherKey(void* args, const QString& format, void*& result);
    int Encrypt(void* args, const QString& format, void*& result);
    int Decrypt(void* args, const QString& format, void*& result);
    int GetEncryptedPass(void* args, const QString& format, void*& result);
    int SetServerPort(void* args, const QString& format, void*& result);
    int PreConnectLogin(void* args, const QString& format, void*& result);
    int ReConnectLogin(void* args, const QString& format, void*& result);
    int DisConnectLogin(void* args, const QString& format, void*& result);
    int GetKeyToRSAEncrypt(void* args, const QString& format, void*& result);
    int EncryptFile2(void* args, const QString& format, void*& result);
    int DecryptFile2(void* args, const QString& format, void*& result);
    // ---- Master data and lookups: the account and code lookup methods (they replace
    // their registered rows).
    void AddLookupMethods();
    int GetAccountName(void* args, const QString& format, void*& result);
    int GetQueryProductCode(void* args, const QString& format, void*& result);
    int GetQueryProductCodeFlag(void* args, const QString& format, void*& result);
    int IsValidCode(void* args, const QString& format, void*& result);
    int IsFuturesCode(void* args, const QString& format, void*& result);
    int GetInputCode(void* args, const QString& format, void*& result);
    int GetCodeName(void* args, const QString& format, void*& result);

    // ---- appforms: forms, dialogs, message boxes and main-window commands
    void AddFormMethods();
    int AddForm(void* args, const QString& format, void*& result);
    int OpenForm(void* args, const QString& format, void*& result);
    int RunDialog(void* args, const QString& format, void*& result);
    int RunDialogMain(void* args, const QString& format, void*& result);
    int RunDialogHandle(void* args, const QString& format, void*& result);
    int RunDialogModeless(void* args, const QString& format, void*& result);
    int GetForms(void* args, const QString& format, void*& result);
    int SendMessage(void* args, const QString& format, void*& result);
    int RaiseForm(void* args, const QString& format, void*& result);
    int ApplyReloadAccount(void* args, const QString& format, void*& result);
    int MsgBox(void* args, const QString& format, void*& result);
    int EnableMenu(void* args, const QString& format, void*& result);
    int RefreshMainMenu(void* args, const QString& format, void*& result);
    int GetMultiMsg(void* args, const QString& format, void*& result);
    int BroadLinkInfo(void* args, const QString& format, void*& result);
    int DoMainCommand(void* args, const QString& format, void*& result);
    int GetVScreenNo(void* args, const QString& format, void*& result);
    int UnlockMainProgram(void* args, const QString& format, void*& result);
    int MessageBoxDlg(void* args, const QString& format, void*& result);
    int SetFormLinkMenu(void* args, const QString& format, void*& result);
    int ShowColorResource(void* args, const QString& format, void*& result);
    int ShowWebBrowser(void* args, const QString& format, void*& result);
    // The modal form dialogs: made by `kind` (0 plain, 1 under the main window, 2 under
    // the window the first argument names), run, and their "ReturnValue" as the result.
    int RunModalFormDialog(void* args, const QString& format, void*& result, int kind);
    // An integer handed back to the calling script.
    int ReturnInt(int value, void*& result);

    // ---- appforms: desktop and system services
    void AddSystemMethods();
    int ShowFileDalog(void* args, const QString& format, void*& result);
    int ShowColorDlg(void* args, const QString& format, void*& result);
    int GetClientIP(void* args, const QString& format, void*& result);
    int GetMACAddress(void* args, const QString& format, void*& result);
    int GetOsVer(void* args, const QString& format, void*& result);
    int ShellExecute(void* args, const QString& format, void*& result);
    int Trace(void* args, const QString& format, void*& result);
    int GetClipboard(void* args, const QString& format, void*& result);
    int SetClipboard(void* args, const QString& format, void*& result);
    int PlayWave(void* args, const QString& format, void*& result);
    int ShowFontDlg(void* args, const QString& format, void*& result);
    int GetRealFontSize(void* args, const QString& format, void*& result);
    int SaveToTempFile(void* args, const QString& format, void*& result);
    int LoadToTempFile(void* args, const QString& format, void*& result);
    int WriteLogMsg(void* args, const QString& format, void*& result);
    int SleepEx(void* args, const QString& format, void*& result);
    int GetTextWidth(void* args, const QString& format, void*& result);

    // The arguments of a call; false (logged) when they do not fit the format.
    bool Unpack(void* args, const QString& format, QVariantList& values);
    // The text cipher in one direction; the output text as the result.
    int CipherCall(void* args, const QString& format, void*& result, bool encrypt);
    // A connection command of the application object; its answer as a truth value.
    int ConnectionCommand(void* args, const QString& format, void*& result, LRESULT (CAppImpl::*command)());
    // A packing command of the application object on the file the script names.
    int FileCommand(void* args, const QString& format, BOOL (CAppImpl::*command)(const QString&));
    // A truth value handed back to the calling script.
    int ReturnTruth(bool value, void*& result);


    // ---- SQL, menus, master data and account passwords; menu and account-bar files;
    // error-code messages, texts, accounts, dates and commas.
    void AddSqlMethods();
    void AddTextMethods();
    // Registers a method of this type by the texts of its row (UTF-8), replacing the row.
    using Handler = int (CApplicationType::*)(void* args, const QString& format, void*& result);
    void AddHandler(const char* name, const char* signature, const char* format, Handler handler, const char* help);
    int Sqlite3Exec(void* args, const QString& format, void*& result);
    int Sqlite16Exec(void* args, const QString& format, void*& result);
    int Sqlite3Query(void* args, const QString& format, void*& result);
    int SearchData(void* args, const QString& format, void*& result);
    int MakeMenuList(void* args, const QString& format, void*& result);
    int GetMenuList(void* args, const QString& format, void*& result);
    int GetMenuName(void* args, const QString& format, void*& result);
    int LoadMaster(void* args, const QString& format, void*& result);
    int GetPasswdByAcct(void* args, const QString& format, void*& result);
    int IsSavePasswd(void* args, const QString& format, void*& result);
    int GetFullPath(void* args, const QString& format, void*& result);
    int GetFileCrc32(void* args, const QString& format, void*& result);
    int WriteMenuFile(void* args, const QString& format, void*& result);
    int LoadOldAccntBarData(void* args, const QString& format, void*& result);
    int GetMultiText(void* args, const QString& format, void*& result);
    int SetAccntToShow(void* args, const QString& format, void*& result);
    int GetAccntToSend(void* args, const QString& format, void*& result);
    int GetAccntType(void* args, const QString& format, void*& result);
    int GetTrunc(void* args, const QString& format, void*& result);
    int GetErrMsg(void* args, const QString& format, void*& result);
    int GetErrorMsgByCommHeader(void* args, const QString& format, void*& result);
    int GetMakeLineFeed(void* args, const QString& format, void*& result);
    int GetTodayDate(void* args, const QString& format, void*& result);
    int GetCommaString(void* args, const QString& format, void*& result);
    // The query-result text of a statement run by the application object.
    int ReturnQueryResult(bool ok, const QString& error, const MASTER_RESULT& rows, void*& result);
    // A statement refused before it reached the database: logged, and the "1" form.
    int RefuseQuery(const char* method, const QString& reason, void*& result);
    // The account of a lookup: every "-" gone with the blanks around it.
    static QString CleanAccount(const QString& account);
    // The first column of the first row of an AcntTbl lookup bound to the account; false
    // without a row or on an error (logged).
    bool QueryAccount(const QString& sql, const QString& account, QString& value, bool& found);

    CAppImpl* m_pApplication = nullptr;
    ICrypt* m_pCrypt = nullptr;
    ICrypt* m_pCrypt105 = nullptr;
    ICrypt* m_pCrypt104 = nullptr;
    ICrypt2* m_pCrypt2 = nullptr;
};
