#pragma once

#include "RuntimeInterfaces/MasterResult.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class CCtrlBase;
class CFavoriteStore;
class CHotKeyStore;
class CMenuStore;
class CToolbarCatalogue;
class CUserFormLinks;
class CXmlNode;
class IComDialog;
class ICompress;
class ICrypt;
class ICrypt2;
class IFormCtrl;
class IScript;
class ITypeImpl;
class QWidget;
struct sqlite3;

// The one application object of the terminal process. Forms, dialogs and scripts reach
// it only through this interface; the order of the operations is shared by its
// implementation and every caller.
//
// A null window handle means the main window where a default is named. Texts returned by
// value are the caller's own.
class KAVRA_EXPORT IApplication {
public:
    // ---- forms and dialogs
    // Asks a window (default the main frame) to open a screen by TR code; always 0.
    virtual int OpenScreen(HWND target, const QString& code, const QString& args, int single) = 0;
    // Creates a form container and opens a form file into it; null when it did not open.
    // `runtime` chooses the run-time form library (1) or the designer's (0).
    virtual IFormCtrl* OpenFormFile(HWND parent, const QString& path, BOOL runtime, const QString& args,
                                    const QString& trCode, CCtrlBase* parentControl, const CXmlNode& keepValues,
                                    int openFlag) = 0;
    virtual IFormCtrl* OpenFormFileInDialog(IComDialog* dialog, const QString& path, BOOL runtime,
                                            const QString& args, const QString& trCode, CCtrlBase* parentControl,
                                            const CXmlNode& keepValues, int openFlag) = 0;
    virtual IFormCtrl* OpenFormFromXML(HWND parent, const CXmlNode& form, BOOL runtime) = 0;
    // Forgets the form and destroys it through the library that made it.
    virtual void CloseForm(IFormCtrl* form) = 0;
    // A dialog of the dialog library named by the type id's group word; null when the
    // library or the dialog is missing.
    virtual IComDialog* CreateDialogByType(const QString& typeId, int flag, QWidget* parent) = 0;
    virtual void DestroyDialogByType(const QString& typeId, IComDialog* dialog, int flag) = 0;
    virtual void AddModelessDialog(IComDialog* dialog) = 0;
    virtual int RemoveModelessDialog(IComDialog* dialog) = 0;
    virtual void ShowModelessDialogs(BOOL show) = 0;
    virtual void CloseModelessDialogs() = 0;
    // Opens a form inside a form dialog under the main frame.
    virtual IComDialog* RunDialog(const QString& codeOrFile, const QString& args, const QString& title, int style,
                                  int left, int top) = 0;
    virtual BOOL Login(QWidget* mainWindow) = 0;

    // ---- script engines
    virtual IScript* CreateScriptEngine(const QString& language) = 0;
    virtual int DestroyScriptEngine(IScript* script, const QString& language) = 0;

    // ---- stores of the data manager
    virtual CMenuStore* GetMenu() = 0;
    // The favourites store (a CFavoriteStore), which the favourites dialog's callers tell of changes.
    virtual void* GetDataObjectA() = 0;
    // The user menu (favourites).
    virtual CFavoriteStore* GetMenu2() = 0;
    // The linked-form store (a CUserFormLinks), which keeps each screen's linked screens.
    virtual void* GetDataObjectB() = 0;

    // ---- ciphers
    virtual ICrypt* GetCrypt(int id) = 0;
    virtual ICrypt2* GetCrypt2(int id) = 0;

    // ---- open forms
    virtual BOOL FindFormByTrCode(const QString& trCode, IFormCtrl** form) = 0;
    virtual BOOL FindFormByTrCodeInFrame(const QString& trCode, int frameNo, IFormCtrl** form) = 0;
    // The "Application" or "Memory" object of a language.
    virtual ITypeImpl* GetGlobalObject(const QString& name, const QString& language) = 0;
    virtual IComDialog* CreateFormDialog(IFormCtrl* form) = 0;
    virtual IComDialog* CreateFormDialogForFile(const QString& formPath, QWidget* parent) = 0;
    virtual void NotifyThemeChanged() = 0;
    virtual QList<IFormCtrl*>* GetForms() = 0;
    virtual void* GetDataObjectC() = 0;
    virtual ICompress* GetCompress() = 0;
    virtual void* GetSharedPointer() = 0;
    virtual void SetSharedPointer(void* pointer) = 0;
    // The hot keys.
    virtual CHotKeyStore* GetMenu3() = 0;
    // Message 1030 to the forms of one group on one virtual screen.
    virtual LRESULT SendToFormGroup(int group, int virtualScreen, WPARAM wParam, LPARAM lParam) = 0;

    // ---- code tables and link information
    virtual int LoadCodeTable(const QString& name) = 0;
    virtual int GetCodeTable(const QString& name, QStringList* codes, QStringList* names, QStringList* extra) = 0;
    virtual void BroadMessage(CCtrlBase* sender, const QString& type, const QString& message, const QString& extra,
                              int value) = 0;
    virtual void BroadLinkInfo(CCtrlBase* sender, int scope, const QString& groupId, const QString& linkData) = 0;

    // ---- local database and master data
    virtual sqlite3* GetDatabase() = 0;
    // The statements below run under the object's database lock. Rows are appended to
    // `rows` when given; TRUE when SQLite reported no error (the error text is then empty).
    // SQL in the ANSI code page.
    virtual BOOL ExecSql(const QByteArray& sql, QString& error, MASTER_RESULT* rows) = 0;
    // Formats the statement from the printf-style format and the arguments, empties `rows`
    // and runs it; on failure `rows` holds one row with the error text. Values that come
    // from outside go through ExecSqlBound instead.
    virtual BOOL QuerySql(MASTER_RESULT* rows, const QString& format, const QVariantList& args) = 0;
    virtual BOOL ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows) = 0;
    virtual void SaveHistories() = 0;
    virtual BOOL LoadMaster(QString& tag) = 0;
    // Always 1.
    virtual int GetReadyState() = 0;
    virtual BOOL LoadMasterFile(const QString& table, const QString& path) = 0;
    virtual int RunScriptText(const QString& language, const QString& text) = 0;
    // Empties the table, or creates it with the statement when it does not exist.
    virtual BOOL ResetTable(const QString& table, const QString& createSql) = 0;

    // ---- channel manager
    virtual LRESULT ReConnectLogin() = 0;
    // Finds (and when needed starts) the channel manager.
    virtual HWND GetLinkManagerWnd() = 0;
    virtual void CloseLinkManager() = 0;

    // ---- small services
    virtual void OutputDebugText(const QString& text) = 0;
    virtual void SetReservedValue(int value) = 0;
    virtual QString GetAccountName(const QString& account) = 0;
    // The main window given to Login; null before.
    virtual QWidget* GetMainWnd() = 0;
    virtual QString EncryptDigestText(const QString& text) = 0;
    virtual QString EncryptSeedText(const QString& text) = 0;
    virtual QString DecryptSeedText(const QString& text) = 0;
    // Brings a form file up to date before it opens; non-zero when it may be opened.
    virtual int CheckFormUpdate(HWND parent, const QString& path) = 0;
    // 1, 0 or -1.
    virtual int IsDaylightSaving(const QString& region) = 0;
    virtual BOOL IsHegAccount(const QString& account) = 0;
    virtual void SetNumberPair(int first, int second) = 0;
    // The first integer; writes the second through `second` when it points to non-zero.
    virtual int GetNumberPair(int* second) = 0;
    // The form-based message boxes: 1 confirmed, 0 otherwise, -1 when the form is missing.
    virtual int MessageBoxDlg(const QString& title, const QString& contents, const QString& question,
                              const QString& options) = 0;
    virtual int MessageBoxDlgEx(const QString& formFile, const QString& title, const QString& contents,
                                const QString& question, const QString& options) = 0;
    // Waits while dispatching messages.
    virtual void SleepWithMessages(DWORD milliseconds) = 0;
    virtual QString GetTodayDate(const QString& format) = 0;
    virtual QString SetAccntToShow(const QString& account, const QString& widths, const QString& separator) = 0;
    virtual QString GetQueryProductCodeFlag(const QString& flags) = 0;
    virtual QString GetQueryProductCode(int type, int option) = 0;
    virtual BOOL IsValidCode(const QString& code, int type, const QString& item) = 0;
    virtual BOOL IsFuturesCode(const QString& code) = 0;
    virtual QString GetInputCode(const QString& code) = 0;
    virtual QString GetCodeName(const QString& code, int option) = 0;
    // The fixed text under a public key; the caller owns *out.
    virtual BOOL EncryptFixedText(const QString& publicKey, QByteArray* out) = 0;
    virtual QString GetEncryptedPass(const QString& password, const QString& salt) = 0;
    virtual void SetUserValue(int value) = 0;
    virtual int GetUserValue() = 0;
    virtual BOOL EncryptFile2(const QString& path) = 0;
    virtual BOOL DecryptFile2(const QString& path) = 0;
    // Opens a URL with the desktop's program for web pages; 1.
    virtual int ShowWebBrowser(const QString& url) = 0;

    // ---- added after the operations above, so that their order stays
    // Runs one statement whose "?" parameters take the values, bound and never pasted into
    // the text: a null QVariant is NULL, integers and truth values are integers, doubles
    // are reals, a QByteArray is a blob, anything else is text. Rows and error as ExecSql16;
    // FALSE when the number of values differs from the number of parameters, or when the
    // text holds more than one statement.
    virtual BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) = 0;
    // The tool-bar catalogue (the main frame's tool-bar commands find their button in it)
    // and the user's form links, both of the data manager and owned by the application.
    virtual CToolbarCatalogue* GetToolbarCatalogue() = 0;
    virtual CUserFormLinks* GetUserFormLinks() = 0;
    // The code's market type and product code of the master table written one after the
    // other and read as one number ("1" and "0001" give "11"); empty for an empty or
    // unknown code.
    virtual QString GetMarketCode(const QString& code) = 0;
    // The dialog that a mouse click activated last and the form it shows; a dialog that
    // leaves the list of open dialogs stops being the active one.
    virtual void SetActiveDialog(IComDialog* dialog, IFormCtrl* form) = 0;

protected:
    ~IApplication() = default;
};

// The exports of the Application library:
//   KAVRA_EXTERN_C IApplication* CreateApplication(const char16_t* configName);
//   KAVRA_EXTERN_C void DestroyApplication(IApplication* app);
//   KAVRA_EXTERN_C IFormCtrl* OpenFormEx(IApplication* app, HWND parent, const char16_t* formName);
using PFN_CreateApplication = IApplication* (*)(const char16_t* configName);
using PFN_DestroyApplication = void (*)(IApplication* app);
using PFN_OpenFormEx = IFormCtrl* (*)(IApplication* app, HWND parent, const char16_t* formName);
