#pragma once

#include "Ciphers/CiphersImpl.h"
#include "DataKeeper/CodeTableCache.h"
#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/ToolbarCatalogue.h"
#include "DataKeeper/UserFormLinks.h"
#include "PackCodec/CCompressImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IScript.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QStringList>

#include <functional>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

class CApplicationType;
class CStdEditCtrl;
class CDialogHandle;
class CMemoryType;
class QMessageBox;
class IMenuItemData;
struct ModuleHandle;

// A script language the application has loaded: its engine library and the objects every
// engine of the language shares. The objects and the application-script engine are made
// by the first engine request for the language.
struct CScriptLanguage {
    QString name;
    ModuleHandle* library = nullptr;
    PFN_CreateScript create = nullptr;
    PFN_DestroyScript destroy = nullptr;
    CApplicationType* application = nullptr;
    CMemoryType* memory = nullptr;
    IScript* appEngine = nullptr;
};

// The stores the application object hands out to forms and dialogs.
struct CDataManager {
    CMenuStore menu;
    CFavoriteStore favorites;
    CHotKeyStore hotKeys;
    CCodeTableCache codeTables;
    CToolbarCatalogue toolbar;
    CUserFormLinks formLinks;
};

// The type ids of the dialogs the application object makes itself.
inline const QString kFormDownloadDialog = QStringLiteral("Runtime.DlgFormDownload.1");
// The dialog style of a pop-up window, centred and brought to the foreground.
constexpr DWORD kPopupStyle = 0x80000A00;

// A library's pair of functions that make form containers and free them again.
struct CFormMaker {
    IFormCtrl* (*create)() = nullptr;
    void (*destroy)(IFormCtrl*) = nullptr;
};

// The application object. The operations of IApplication come first, in their order; the
// library's own operations follow the destructor, in an order the script type relies on.
class CAppImpl : public IApplication {
public:
    CAppImpl();

    // ---- IApplication
    int OpenScreen(HWND target, const QString& code, const QString& args, int single) override;
    IFormCtrl* OpenFormFile(HWND parent, const QString& path, BOOL runtime, const QString& args, const QString& trCode,
                            CCtrlBase* parentControl, const CXmlNode& keepValues, int openFlag) override;
    IFormCtrl* OpenFormFileInDialog(IComDialog* dialog, const QString& path, BOOL runtime, const QString& args,
                                    const QString& trCode, CCtrlBase* parentControl, const CXmlNode& keepValues,
                                    int openFlag) override;
    IFormCtrl* OpenFormFromXML(HWND parent, const CXmlNode& form, BOOL runtime) override;
    void CloseForm(IFormCtrl* form) override;
    IComDialog* CreateDialogByType(const QString& typeId, int flag, QWidget* parent) override;
    void DestroyDialogByType(const QString& typeId, IComDialog* dialog, int flag) override;
    void AddModelessDialog(IComDialog* dialog) override;
    int RemoveModelessDialog(IComDialog* dialog) override;
    void ShowModelessDialogs(BOOL show) override;
    void CloseModelessDialogs() override;
    IComDialog* RunDialog(const QString& codeOrFile, const QString& args, const QString& title, int style, int left,
                          int top) override;
    BOOL Login(QWidget* mainWindow) override;
    IScript* CreateScriptEngine(const QString& language) override;
    int DestroyScriptEngine(IScript* script, const QString& language) override;
    CMenuStore* GetMenu() override;
    void* GetDataObjectA() override;
    CFavoriteStore* GetMenu2() override;
    void* GetDataObjectB() override;
    ICrypt* GetCrypt(int id) override;
    ICrypt2* GetCrypt2(int id) override;
    BOOL FindFormByTrCode(const QString& trCode, IFormCtrl** form) override;
    BOOL FindFormByTrCodeInFrame(const QString& trCode, int frameNo, IFormCtrl** form) override;
    ITypeImpl* GetGlobalObject(const QString& name, const QString& language) override;
    IComDialog* CreateFormDialog(IFormCtrl* form) override;
    IComDialog* CreateFormDialogForFile(const QString& formPath, QWidget* parent) override;
    void NotifyThemeChanged() override;
    QList<IFormCtrl*>* GetForms() override;
    void* GetDataObjectC() override;
    ICompress* GetCompress() override;
    void* GetSharedPointer() override;
    void SetSharedPointer(void* pointer) override;
    CHotKeyStore* GetMenu3() override;
    LRESULT SendToFormGroup(int group, int virtualScreen, WPARAM wParam, LPARAM lParam) override;
    int LoadCodeTable(const QString& name) override;
    int GetCodeTable(const QString& name, QStringList* codes, QStringList* names, QStringList* extra) override;
    void BroadMessage(CCtrlBase* sender, const QString& type, const QString& message, const QString& extra,
                      int value) override;
    void BroadLinkInfo(CCtrlBase* sender, int scope, const QString& groupId, const QString& linkData) override;
    sqlite3* GetDatabase() override;
    BOOL ExecSql(const QByteArray& sql, QString& error, MASTER_RESULT* rows) override;
    BOOL QuerySql(MASTER_RESULT* rows, const QString& format, const QVariantList& args) override;
    BOOL ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows) override;
    void SaveHistories() override;
    BOOL LoadMaster(QString& tag) override;
    int GetReadyState() override;
    BOOL LoadMasterFile(const QString& table, const QString& path) override;
    int RunScriptText(const QString& language, const QString& text) override;
    BOOL ResetTable(const QString& table, const QString& createSql) override;
    LRESULT ReConnectLogin() override;
    HWND GetLinkManagerWnd() override;
    void CloseLinkManager() override;
    void OutputDebugText(const QString& text) override;
    void SetReservedValue(int value) override;
    QString GetAccountName(const QString& account) override;
    QWidget* GetMainWnd() override;
    QString EncryptDigestText(const QString& text) override;
    QString EncryptSeedText(const QString& text) override;
    QString DecryptSeedText(const QString& text) override;
    int CheckFormUpdate(HWND parent, const QString& path) override;
    int IsDaylightSaving(const QString& region) override;
    BOOL IsHegAccount(const QString& account) override;
    void SetNumberPair(int first, int second) override;
    int GetNumberPair(int* second) override;
    int MessageBoxDlg(const QString& title, const QString& contents, const QString& question,
                      const QString& options) override;
    int MessageBoxDlgEx(const QString& formFile, const QString& title, const QString& contents,
                        const QString& question, const QString& options) override;
    void SleepWithMessages(DWORD milliseconds) override;
    QString GetTodayDate(const QString& format) override;
    QString SetAccntToShow(const QString& account, const QString& widths, const QString& separator) override;
    QString GetQueryProductCodeFlag(const QString& flags) override;
    QString GetQueryProductCode(int type, int option) override;
    BOOL IsValidCode(const QString& code, int type, const QString& item) override;
    BOOL IsFuturesCode(const QString& code) override;
    QString GetInputCode(const QString& code) override;
    QString GetCodeName(const QString& code, int option) override;
    BOOL EncryptFixedText(const QString& publicKey, QByteArray* out) override;
    QString GetEncryptedPass(const QString& password, const QString& salt) override;
    void SetUserValue(int value) override;
    int GetUserValue() override;
    BOOL EncryptFile2(const QString& path) override;
    BOOL DecryptFile2(const QString& path) override;
    int ShowWebBrowser(const QString& url) override;
    BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) override;
    CToolbarCatalogue* GetToolbarCatalogue() override;
    CUserFormLinks* GetUserFormLinks() override;
    QString GetMarketCode(const QString& code) override;
    void SetActiveDialog(IComDialog* dialog, IFormCtrl* form) override;

    virtual ~CAppImpl();

    // ---- the library's own operations
    virtual IComDialog* CreateFormDialogIn(IFormCtrl* form, QWidget* parent);
    virtual IComDialog* RunDialogMain(QWidget* parent, const QString& codeOrFile, const QString& args,
                                      const QString& title, int style, int left, int top);
    virtual IComDialog* RunDialogHandle(HWND parent, const QString& codeOrFile, const QString& args,
                                        const QString& title, int style, int left, int top);
    virtual BOOL LoadRaziZadiro(const QString& path);
    virtual BOOL LoadTickSizeMaster(const QString& path);
    virtual void SaveCodeHistory();
    virtual void SaveAcctHistory();
    virtual void LoadCodeHistory();
    virtual void LoadAcctHistory();
    virtual double Truncate(double value, int decimals);
    virtual BOOL SetControlText(const QString& formHandle, const QString& controlName, const QString& text);
    virtual QString GetControlText(const QString& formHandle, const QString& controlName);
    virtual long HandleFromText(const QString& text);
    virtual QString DecryptDigestText(const QString& text);
    virtual QString GetMakeLineFeed(const QString& text, int width, const QString& lineFeed);
    virtual QString GetMultiText(const QString& text);
    virtual int GetMultiMsg(const QString& text, UINT type);
    virtual BOOL SetServerPort(int requestPort, int realTimePort);
    virtual LRESULT PreConnectLogin();
    virtual LRESULT DisConnectLogin();
    virtual void SetFormLinkMenu(const QString& links);
    virtual QString GetMenuName(const QString& trCode);
    virtual QString GetKeyToRSAEncrypt(const QString& publicKey);

    // ---- Text, date and desktop utilities
    // Daylight-saving time of a region of the table at a moment: 1 in it, 0 outside it,
    // -1 for a region the table does not name. IsDaylightSaving asks it for now.
    static int DaylightSavingAt(const QString& region, const QDateTime& when);
    // The time-zone identifier that stands for a region name (trimmed, upper-cased); empty
    // for a name the table does not hold.
    static QByteArray DaylightSavingZone(const QString& region);
    // Rewrites a number text with "," between groups of groupSize digits.
    static void FormatThousands(QString& text, int groupSize);
    // value cut toward zero after `decimals` decimals, computed on the double.
    static double TruncateDecimals(double value, int decimals);
    // The date in a pattern of YYYY, YY, MM, DD, M and D (any case).
    static QString DateInPattern(const QString& format, const QDate& date);
    // Text broken so that every piece fits width pixels of the given metrics.
    static QString MakeLineFeed(const QString& text, int width, const QString& lineFeed,
                                const QFontMetrics& metrics);
    // Clipboard text: kept both in the ANSI page (949) and as Unicode text.
    static BOOL GetClipboardText(QString& text);
    static BOOL SetClipboardText(const QString& text);
    // The MIME type under which the clipboard holds the ANSI-page text.
    static QString AnsiClipboardFormat();
    // The number written as hexadecimal text (a window handle): leading "0" and "x"
    // characters are skipped, then up to 8 hexadecimal digits are read.
    static DWORD HexTextToNumber(const QString& text);

    // The label of a standard button (IDOK ...) in a language: "ko" and "vi" have their
    // own, any other language the English one; empty for another button.
    static QString MessageBoxButtonLabel(int id, const QString& language);
    // Sets the labels of the standard buttons the box has, in that language.
    static void LabelMessageBoxButtons(QMessageBox* box, const QString& language);
    // Labels the buttons of the next standard message box in the user's language when it
    // is shown; once, and only in a widget application.
    static void LocalizeMessageBoxButtons();

    // The title of the LinkManager window for a main program: "CM_" and the program's
    // full path without blanks.
    static QString LinkManagerTitle(const QString& programPath);
    // True when the designer program is installed in the Bin folder; the LinkManager is
    // then left running at exit.
    static bool IsDesignerInstalled();
    // Releases what the object loaded (script engines, dialog libraries) before deletion.
    void ReleaseLoaded();
    // The script languages loaded so far, in loading order.
    const QList<CScriptLanguage*>& ScriptLanguages() const { return m_scriptLanguages; }

    // For the library's tests (inline, as the class is not exported): the libraries that
    // make run-time and design-time forms, and the main window the login would set.
    void SetFormMakers(const CFormMaker& runtime, const CFormMaker& design)
    {
        m_runForms = runtime;
        m_designForms = design;
        m_designFormsLoaded = true;
    }
    void SetMainWndForTests(QWidget* window) { m_pMainWnd = window; }

    // ---- Error messages of the data sources of open forms
    // The message of the last answer of the data source named `sourceName` in the open
    // form of this process that the handle text names: class, code, "-" and the message.
    // Empty when no open form has that handle, the form has no such data source, or the
    // answer's code is "00000".
    QString GetErrorMsgByCommHeader(const QString& formHandle, const QString& sourceName);

    // ---- appforms: forms, dialogs and main-window commands of the script methods
    // A form's handle text: decimal, or hexadecimal after "0x" (either case); 0 when it
    // names no open form of this process.
    HWND FormHandleFromText(const QString& text);
    // Brings the frame of an open form to the top without moving it; FALSE for a handle
    // of no open form or a form window without a parent.
    BOOL RaiseFormWindow(HWND window);
    // The enabled state of menu items by TR code, kept by the menu table; a code without
    // an item counts as enabled.
    BOOL SetMenuEnabled(const QString& trCode, BOOL enable);
    BOOL IsMenuEnabled(const QString& trCode) const
    {
        const IMenuItemData* entry = m_dataManager.menu.FindByTrCode(trCode);
        return !entry || entry->IsEnabled();
    }
    // The menu table tells the menus made from it to follow it, and the main window is
    // repainted.
    void RefreshMainMenu();
    // The values a form dialog reads before it is shown: the window style (none for 0),
    // the arguments, the title (the menu item's name when empty), the item's TR code and
    // the position (a negative coordinate is left to the dialog).
    static void SetFormDialogValues(IComDialog* dialog, DWORD style, const QString& args, const QString& title,
                                    IMenuItemData* item, int left, int top);

    // ---- appforms: desktop and system services of the script methods
    // The desktop's common dialogs as the script methods ask for them.
    struct SystemDialogRequest {
        enum Kind { OpenFile, SaveFile, Color, Font };
        Kind kind = OpenFile;
        QString folder;
        QString fileName;
        QString extension;
        // Qt's filter text ("Text (*.txt);;All (*.*)").
        QString filter;
        bool multiSelect = false;
        QColor color;
        QFont font;
    };
    struct SystemDialogAnswer {
        bool accepted = false;
        QStringList files;
        QColor color;
        QFont font;
    };
    using SystemDialogHook = std::function<SystemDialogAnswer(const SystemDialogRequest&)>;
    // Tests answer the dialogs instead of showing them.
    void SetSystemDialogHookForTests(SystemDialogHook hook) { m_systemDialogHook = std::move(hook); }
    SystemDialogAnswer RunSystemDialog(const SystemDialogRequest& request);
    // A filter of description and pattern pairs joined by "|" as Qt's filter text.
    static QString FileDialogFilter(const QString& pairs);
    // The IPv4 address and the hardware address ("%02X:..." six bytes) of the first adapter
    // with a default gateway that does not begin with "0"; empty when none has one.
    static QString ClientIPAddress();
    static QString ClientMACAddress();
    // The default gateway of an interface in a routing table of /proc/net/route's format,
    // dotted; "0.0.0.0" when it has no default route.
    static QString DefaultGatewayIn(const QByteArray& routeTable, const QString& interfaceName);
    // "%d.%d" of a kernel release text ("6.1.0-18-amd64" gives "6.1"); empty when it does
    // not start with two numbers.
    static QString KernelVersionText(const QByteArray& release);
    // The system's name for scripts: the running kernel's version; empty when unknown.
    static QString OsVersionName();
    // Opens a document with the desktop's program, or starts a program with strParam split
    // into arguments as a command line would be, never through a shell. FALSE when
    // nothing could be started.
    static BOOL ShellExecuteFile(const QString& file, const QString& operation, const QString& parameters);
    // Plays a wave file unless a sound plays already (the request is then dropped).
    static void PlayWaveFile(const QString& path);
    // The file of temporary values shared between screens: Data/tempdata.ini.
    static QString TempValueFile();

private:
    // ---- messages and link information to open forms
    // The open form whose window is that handle, or null.
    IFormCtrl* FormOfHandle(HWND window);
    // The edit control of that name in the open form the handle text names, or null.
    CStdEditCtrl* EditOfForm(const QString& formHandle, const QString& controlName);
    // The first top-level open form of the TR code (inner forms of sub-forms, composite
    // and M-by-N forms left out); with a frame number of 0 or more only a form hosted by
    // a screen frame of that number.
    BOOL FindTopLevelForm(const QString& trCode, int frameNo, IFormCtrl** found);

    // The maker of run-time (`runtime` non-zero) or design-time forms; the designer's
    // library is loaded on first use. Its functions are null when it cannot be had.
    CFormMaker FormMaker(BOOL runtime);
    // The steps OpenFormFile and OpenFormFileInDialog share, from the form-update check
    // (with `checkPath`) to the open-form list; `dialog` hosts the form when given.
    IFormCtrl* OpenForm(HWND parent, IComDialog* dialog, const QString& path, const QString& checkPath,
                        BOOL runtime, const QString& args, const QString& trCode, CCtrlBase* parentControl,
                        const CXmlNode& keepValues, int openFlag);
    // Frees a form through the library that made it (logged when that library is missing).
    void DestroyForm(IFormCtrl* form, const CFormMaker& maker);
    // The dialog library of a type id: the one loaded for it before, or a new handle.
    // Null (logged) when the library cannot be loaded.
    CDialogHandle* LoadDialogLibrary(const QString& typeId);
    // RunDialog and its variants: the form opens in `parentHandle`; with `ownParent` the
    // dialog is made under `parentWindow` and an empty title makes it a pop-up, otherwise
    // it is made under the main window.
    IComDialog* RunFormDialog(HWND parentHandle, QWidget* parentWindow, bool ownParent, const QString& codeOrFile,
                              const QString& args, const QString& title, int style, int left, int top);
    // MessageBoxDlg (`named` false) and MessageBoxDlgEx (`named` true, with its form file
    // name below the form folder): the named variant passes sizes unscaled and a timer.
    int RunMessageBox(const QString& formFile, const QString& title, const QString& contents,
                      const QString& question, const QString& options, bool named);
    // The main window's handle (0 without one).
    HWND MainHandle() const;
    // The index of the language in the loaded list, loading its engine library named by
    // the configuration ("Script_<language>") first when needed; -1 (logged) when the
    // library or its entry points are missing.
    int LoadScriptEngine(const QString& language);
    // Makes the language's shared objects and runs its application script once.
    void StartLanguage(CScriptLanguage& entry);
    // Destroys the application-script engines and the shared objects and frees the engine
    // libraries.
    void ReleaseScriptEngines();

    // Starts the LinkManager program with the title; false (after telling the user) when
    // it cannot be started.
    bool StartLinkManager(const QString& title);
    // The LinkManager window when it runs; nothing is started.
    static HWND FindLinkManagerWnd();
    LRESULT SendLinkManagerCommand(DWORD code, const QByteArray& data);
    // The login form run modally; TRUE when the user may work.
    BOOL RunLoginForm();
    // Starts the data-communication program, which starts the terminal again.
    static void RestartWithOtherServer();
    // Sends the connection key to the LinkManager window, enciphered as the key block.
    static void SendSessionKey(HWND linkManager, const QByteArray& key);
    // ---- Master data, histories and lookups
    // Runs "INSERT OR IGNORE INTO <table> VALUES (?, ...)" for every row with its values
    // bound, in one transaction: all rows or none. False with the error text.
    bool InsertBoundRows(const QString& table, const QList<QVariantList>& rows, QString* error);
    // The rows of a statement with its values bound; a failure is logged (level 4) and
    // gives no rows.
    MASTER_RESULT LookupRows(const QString& sql, const QVariantList& values);
    // The loader of the code-table cache: the rows of a kind read from the master data
    // (kind "stock": the stock master); false for an unknown kind or an empty table, which
    // is then asked again on the next use.
    bool LoadCodeTableRows(const QString& kind, QList<CCodeTableCache::Row>& rows);
    // The statement that creates a table of the "SQL_TABLE" namespace (empty without one).
    static QString CreateStatement(const QString& key);
    // Reads a history file's lines as INSERT statements into `table` and runs each with
    // its values bound; a line of another form is skipped and logged. `failure` is the
    // log text of a statement that fails.
    void RunHistoryLines(const QString& path, const QStringList& lines, const QString& table,
                         const QStringList& columns, const char* failure);

    QWidget* m_pMainWnd = nullptr;
    CDataManager m_dataManager;
    CCiphersImpl m_ciphers;
    CCompressImpl m_compress;
    QList<CDialogHandle*> m_dialogLibraries;
    QList<CScriptLanguage*> m_scriptLanguages;
    QList<IFormCtrl*> m_forms;
    QList<IComDialog*> m_modelessDialogs;
    IComDialog* m_pActiveDialog = nullptr;
    IFormCtrl* m_pActiveDialogForm = nullptr;
    sqlite3* m_db = nullptr;
    int m_reservedValue = 0;
    BOOL m_bDesignMode = FALSE;
    int m_numberFirst = 0;
    int m_numberSecond = 0;
    IComDialog* m_pFormDownloadDlg = nullptr;
    int m_userValue = 0;
    // The libraries that make forms, and which one made each form still alive.
    CFormMaker m_runForms;
    CFormMaker m_designForms;
    bool m_designFormsLoaded = false;
    // Forms this object made and has not closed: true for the run-time library's. A form
    // without a script engine is freed by the library recorded here.
    QHash<IFormCtrl*, bool> m_formMadeAtRunTime;
    ModuleHandle* m_designLibrary = nullptr;
    // The parent window the form-download dialog reads through its "Parent" pointer.
    HWND m_hUpdateParent = 0;
    // Whether the form-update check has read the user's login settings for its switch.
    bool m_bLoginSettingsRead = false;
    // Serialises the statements on the connection (re-entrant, like a critical section).
    QRecursiveMutex m_dbLock;
    // The LinkManager this object started last, so that a slow start is waited for
    // instead of starting a second one.
    qint64 m_startedLinkManager = 0;
    // The start failure was shown to the user: the searches that follow (the frame looks
    // several times at start-up) only log it, until a start succeeds.
    bool m_linkManagerFailureShown = false;

    // ---- appforms
    SystemDialogHook m_systemDialogHook;
};
