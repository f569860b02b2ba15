#pragma once

#include "RuntimeInterfaces/IApplication.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// An application object that opens nothing: every operation answers "none" or "failed",
// except the plain stores, which keep their values, and the calls a test may look at.
class FakeApplication : public IApplication {
public:
    struct LinkInfo {
        CCtrlBase* sender = nullptr;
        int scope = 0;
        QString groupId;
        QString linkData;
    };

    FakeApplication() = default;
    virtual ~FakeApplication() = default;

    QWidget* mainWnd = nullptr;
    QList<IFormCtrl*> forms;
    QList<IComDialog*> modelessDialogs;
    // Every ShowModelessDialogs, in order: 1 shown, 0 hidden.
    QList<int> modelessShows;
    QList<LinkInfo> linkInfos;
    void* sharedPointer = nullptr;
    // The menu store with the user's rights (GetMenu); none unless a test gives one.
    CMenuStore* menuStore = nullptr;
    // The tool-bar catalogue and the user's form links; none unless a test gives them.
    CToolbarCatalogue* toolbarCatalogue = nullptr;
    CUserFormLinks* userFormLinks = nullptr;
    // The market codes GetMarketCode answers, by code.
    QHash<QString, QString> marketCodes;
    int numberFirst = 0;
    int numberSecond = 0;
    int userValue = 0;
    int reservedValue = 0;
    int checkFormUpdateAnswer = 1;
    // The dialogs CreateDialogByType hands out by type id (none for other ids), and the
    // calls made.
    QHash<QString, IComDialog*> dialogs;
    QStringList createdDialogs;
    QList<IComDialog*> destroyedDialogs;
    // The dialog CreateFormDialogForFile hands out (none unless a test gives one), the
    // form files asked for, and the waits of SleepWithMessages.
    IComDialog* fileDialog = nullptr;
    QStringList dialogFiles;
    QList<DWORD> sleeps;

    int OpenScreen(HWND, const QString&, const QString&, int) override { return 0; }
    IFormCtrl* OpenFormFile(HWND, const QString&, BOOL, const QString&, const QString&, CCtrlBase*, const CXmlNode&,
                            int) override { return nullptr; }
    IFormCtrl* OpenFormFileInDialog(IComDialog*, const QString&, BOOL, const QString&, const QString&, CCtrlBase*,
                                    const CXmlNode&, int) override { return nullptr; }
    IFormCtrl* OpenFormFromXML(HWND, const CXmlNode&, BOOL) override { return nullptr; }
    void CloseForm(IFormCtrl* form) override { forms.removeAll(form); }
    IComDialog* CreateDialogByType(const QString& typeId, int, QWidget*) override
    {
        createdDialogs.append(typeId);
        return dialogs.value(typeId);
    }
    void DestroyDialogByType(const QString&, IComDialog* dialog, int) override { destroyedDialogs.append(dialog); }
    void AddModelessDialog(IComDialog* dialog) override { modelessDialogs.append(dialog); }
    int RemoveModelessDialog(IComDialog* dialog) override { return modelessDialogs.removeAll(dialog) > 0; }
    void ShowModelessDialogs(BOOL show) override { modelessShows.append(show ? 1 : 0); }
    void CloseModelessDialogs() override {}
    IComDialog* RunDialog(const QString&, const QString&, const QString&, int, int, int) override { return nullptr; }
    BOOL Login(QWidget* window) override { mainWnd = window; return TRUE; }
    // No engines unless a test gives the fake a maker (RealPythonEngines.h makes real ones).
    IScript* CreateScriptEngine(const QString& language) override
    {
        return createScript ? createScript(language) : nullptr;
    }
    int DestroyScriptEngine(IScript* script, const QString&) override
    {
        if (!destroyScript)
            return 0;
        destroyScript(script);
        return 1;
    }
    std::function<IScript*(const QString&)> createScript;
    std::function<void(IScript*)> destroyScript;
    CMenuStore* GetMenu() override { return menuStore; }
    void* GetDataObjectA() override { return nullptr; }
    CFavoriteStore* GetMenu2() override { return nullptr; }
    void* GetDataObjectB() override { return userFormLinks; }
    ICrypt* GetCrypt(int) override { return nullptr; }
    ICrypt2* GetCrypt2(int) override { return nullptr; }
    BOOL FindFormByTrCode(const QString&, IFormCtrl**) override { return FALSE; }
    BOOL FindFormByTrCodeInFrame(const QString&, int, IFormCtrl**) override { return FALSE; }
    ITypeImpl* GetGlobalObject(const QString&, const QString&) override { return nullptr; }
    IComDialog* CreateFormDialog(IFormCtrl*) override { return nullptr; }
    IComDialog* CreateFormDialogForFile(const QString& path, QWidget*) override
    {
        dialogFiles << path;
        return fileDialog;
    }
    void NotifyThemeChanged() override {}
    QList<IFormCtrl*>* GetForms() override { return &forms; }
    void* GetDataObjectC() override { return nullptr; }
    ICompress* GetCompress() override { return nullptr; }
    void* GetSharedPointer() override { return sharedPointer; }
    void SetSharedPointer(void* pointer) override { sharedPointer = pointer; }
    CHotKeyStore* GetMenu3() override { return nullptr; }
    LRESULT SendToFormGroup(int, int, WPARAM, LPARAM) override { return 0; }
    int LoadCodeTable(const QString&) override { return 0; }
    int GetCodeTable(const QString&, QStringList*, QStringList*, QStringList*) override { return 0; }
    void BroadMessage(CCtrlBase*, const QString&, const QString&, const QString&, int) override {}
    void BroadLinkInfo(CCtrlBase* sender, int scope, const QString& groupId, const QString& linkData) override
    {
        linkInfos.append({sender, scope, groupId, linkData});
    }
    sqlite3* GetDatabase() override { return nullptr; }
    BOOL ExecSql(const QByteArray&, QString& error, MASTER_RESULT*) override { return Fail(&error); }
    BOOL QuerySql(MASTER_RESULT*, const QString&, const QVariantList&) override { return FALSE; }
    BOOL ExecSql16(const QString&, QString* error, MASTER_RESULT*) override { return Fail(error); }
    void SaveHistories() override {}
    BOOL LoadMaster(QString&) override { return FALSE; }
    int GetReadyState() override { return 1; }
    BOOL LoadMasterFile(const QString&, const QString&) override { return FALSE; }
    int RunScriptText(const QString&, const QString&) override { return 0; }
    BOOL ResetTable(const QString&, const QString&) override { return FALSE; }
    LRESULT ReConnectLogin() override { return 0; }
    HWND GetLinkManagerWnd() override { return 0; }
    void CloseLinkManager() override {}
    void OutputDebugText(const QString&) override {}
    void SetReservedValue(int value) override { reservedValue = value; }
    QString GetAccountName(const QString&) override { return {}; }
    QWidget* GetMainWnd() override { return mainWnd; }
    QString EncryptDigestText(const QString&) override { return {}; }
    QString EncryptSeedText(const QString&) override { return {}; }
    QString DecryptSeedText(const QString&) override { return {}; }
    int CheckFormUpdate(HWND, const QString&) override { return checkFormUpdateAnswer; }
    int IsDaylightSaving(const QString&) override { return -1; }
    BOOL IsHegAccount(const QString&) override { return FALSE; }
    void SetNumberPair(int first, int second) override { numberFirst = first; numberSecond = second; }
    int GetNumberPair(int* second) override
    {
        if (second && *second)
            *second = numberSecond;
        return numberFirst;
    }
    int MessageBoxDlg(const QString&, const QString&, const QString&, const QString&) override { return -1; }
    int MessageBoxDlgEx(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return -1;
    }
    void SleepWithMessages(DWORD milliseconds) override { sleeps << milliseconds; }
    QString GetTodayDate(const QString&) override { return {}; }
    QString SetAccntToShow(const QString& account, const QString&, const QString&) override { return account; }
    QString GetQueryProductCodeFlag(const QString&) override { return {}; }
    QString GetQueryProductCode(int, int) override { return {}; }
    BOOL IsValidCode(const QString&, int, const QString&) override { return FALSE; }
    BOOL IsFuturesCode(const QString&) override { return FALSE; }
    QString GetInputCode(const QString& code) override { return code; }
    QString GetCodeName(const QString&, int) override { return {}; }
    BOOL EncryptFixedText(const QString&, QByteArray*) override { return FALSE; }
    QString GetEncryptedPass(const QString&, const QString&) override { return {}; }
    void SetUserValue(int value) override { userValue = value; }
    int GetUserValue() override { return userValue; }
    BOOL EncryptFile2(const QString&) override { return FALSE; }
    BOOL DecryptFile2(const QString&) override { return FALSE; }
    int ShowWebBrowser(const QString&) override { return 1; }
    BOOL ExecSqlBound(const QString&, const QVariantList&, QString* error, MASTER_RESULT*) override
    {
        return Fail(error);
    }
    CToolbarCatalogue* GetToolbarCatalogue() override { return toolbarCatalogue; }
    CUserFormLinks* GetUserFormLinks() override { return userFormLinks; }
    QString GetMarketCode(const QString& code) override { return marketCodes.value(code); }
    void SetActiveDialog(IComDialog* dialog, IFormCtrl* form) override
    {
        activeDialog = dialog;
        activeDialogForm = form;
    }
    IComDialog* activeDialog = nullptr;
    IFormCtrl* activeDialogForm = nullptr;

private:
    static BOOL Fail(QString* error)
    {
        if (error)
            *error = QStringLiteral("no database");
        return FALSE;
    }
};
