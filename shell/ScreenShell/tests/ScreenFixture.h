#pragma once

#include "MainFrameFixture.h"

#include "FakeApplication.h"
#include "FakeWindowForm.h"

#include "CommonKit/TypeInfo.h"
#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "FormDialogs/FormDialogsEntry.h"
#include "LocalStore/LocalStore.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"

#include <QCoreApplication>
#include <QHash>
#include <QMdiArea>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (const QString& text : list)
        *os << '"' << text.toStdString() << "\" ";
    *os << ']';
}

// The form's own control of a screen: its load event can run a test's action, and its
// "PrintControl" property can be given.
class ScreenFormControl : public TestFormControl {
public:
    void InvokeOnLoadEvent() override
    {
        TestFormControl::InvokeOnLoadEvent();
        if (onLoad)
            onLoad();
    }
    void SetPrintControl(const QString& value)
    {
        printControl = value;
        AddPropertyFn(QStringLiteral("PrintControl"), QStringLiteral("Misc"), QStringLiteral("s"), 1, {}, {},
                      [this](CTypeImpl*, QString& out) {
                          out = printControl;
                          return 1;
                      },
                      {}, {});
    }

    std::function<void()> onLoad;
    QString printControl;
};

// A screen's form with a window of its own, printing a page the test can see.
class ScreenForm : public TestForm {
public:
    ScreenForm(int width, int height) : TestForm(width, height) { self = &screenControl; }

    int IsExistMbyN() override { return mByN; }
    void CallOnLoad(int) override { ++reloads; }
    void SetBoldUse(int use) override { boldUse = use; }
    // The form is as large as its window.
    CRect GetFormRect() override { return window ? CRect(window->geometry()) : formRect; }
    void OnPreparePrinting(CPrintInfo* info) override;
    void OnPrint(QPainter* dc, CPrintInfo* info) override;

    ScreenFormControl screenControl;
    int mByN = 0;
    int boldUse = -1;
    int reloads = 0;
    int printedPages = 0;
};

// An application object with a menu, forms with windows, real form dialogs, and a record
// of its message boxes and local-database statements.
class ScreenTestApp : public FakeApplication {
public:
    struct FormSetup {
        e_ResizeType resizeType = RESIZE_NOT_SPECIFIED;
        int statusBar = 0;
        int width = 300;
        int height = 200;
    };
    struct Statement {
        QString sql;
        QVariantList values;
    };

    ScreenTestApp();
    ~ScreenTestApp() override;

    IFormCtrl* OpenFormFile(HWND parent, const QString& path, BOOL runtime, const QString& args,
                            const QString& trCode, CCtrlBase* parentControl, const CXmlNode& keepValues,
                            int openFlag) override;
    void CloseForm(IFormCtrl* form) override;
    BOOL FindFormByTrCode(const QString& trCode, IFormCtrl** form) override;
    BOOL FindFormByTrCodeInFrame(const QString& trCode, int frameNo, IFormCtrl** form) override;
    int MessageBoxDlg(const QString& title, const QString& contents, const QString& question,
                      const QString& options) override;
    BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) override;
    IComDialog* CreateDialogByType(const QString& typeId, int flag, QWidget* parent) override;
    void DestroyDialogByType(const QString& typeId, IComDialog* dialog, int flag) override;
    IComDialog* CreateFormDialog(IFormCtrl* form) override;
    IComDialog* CreateFormDialogForFile(const QString& formPath, QWidget* parent) override;
    int OpenScreen(HWND target, const QString& code, const QString& args, int single) override;
    int ShowWebBrowser(const QString& url) override
    {
        browsed.append(url);
        return 1;
    }
    // The short-key table, and statements run on the local database with their rows.
    CHotKeyStore* GetMenu3() override { return &hotKeys; }
    BOOL ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows) override;

    // The history rows written: "ScreenNo|ScreenNm|OpenType".
    QStringList HistoryRows() const;
    // The rows of HistoryMenuScreen in a real local database that ran the statements.
    QStringList HistoryTable() const;
    // The forms opened so far, in order, and the last one.
    ScreenForm* LastForm() const { return opened.isEmpty() ? nullptr : opened.last(); }

    CMenuStore menu;
    CHotKeyStore hotKeys;
    QHash<QString, FormSetup> setups; // by screen number
    QStringList failingScreens;       // their forms do not open
    std::function<void(ScreenForm*)> onFormMade;
    QList<ScreenForm*> opened;
    QList<IFormCtrl*> closedForms;
    QStringList boxes; // "caption|text"
    QList<Statement> statements;
    QStringList openScreenCalls; // "code|args"
    QStringList browsed;
    QStringList formDialogFiles;

private:
    std::vector<std::unique_ptr<ScreenForm>> m_forms;
    sqlite3* m_db = nullptr;
};

// A main frame made as the program makes it, over an installation with form files and a
// menu of screens.
class ScreenTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a screen as WM_USER + 1 does; the answer of the message.
    LRESULT request(const QString& screenNo, const QString& args = QString());
    // Opens a screen directly, with zoom 1.0 and no layout.
    CChildFrame* open(const QString& screenNo, const QString& args = QString(), int vscreen = -1);
    QList<CChildFrame*> frames() const;
    static void setConfig(const char* section, const char* key, const QString& value);
    // Runs posted messages and deferred deletions.
    static void processEvents();
    // The frame made again, as the program starts it, after the test's settings.
    void restartFrame();

    ScreenTestApp app;
    std::unique_ptr<CMainFrame> frame;
    QString formFolder;
};
