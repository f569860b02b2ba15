/*
 * Gives the screen tests an application object with an in-memory database and a real main frame
 * running over a small installation. Setup publishes the application through g_pApplication before
 * it loads the frame, so a screen opened in the frame comes back to OpenFormFile, which makes the
 * form and notes it for the test. Bound SQL is both recorded and executed, so a test can compare
 * what was sent with what the table holds. Teardown runs the other way: the frame and its deferred
 * deletions go first, and then the global pointer is cleared.
 */
#include "ScreenFixture.h"

#include "FakeComDialog.h"

#include "CommonKit/XmlNode.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

namespace {

// Missing.xml and NoSuchTool.exe are named here but not in kFormFiles, so 0400 and 0950 reach the
// paths where the file is not there. Broken.xml does get written, so 0500 fails only when a test
// lists it in failingScreens.
const QByteArray kMenu = R"(<Menu>
  <Item name="Screens">
    <Item screen="0101" name="Current Price" file="Stock/0101.xml" type="1" tabgroup="3"/>
    <Item screen="0102" name="Order" file="Stock/0102.xml" type="1" tabgroup="3"/>
    <Item screen="0103" name="Chart" file="Stock/0103.xml" type="1"/>
    <Item screen="7010" name="Single" file="Single.xml" type="1"/>
    <Item screen="8123" name="Wide" file="Wide.xml" type="1"/>
    <Item screen="7999" name="Narrow" file="Narrow.xml" type="1"/>
    <Item screen="0300" name="Locked" file="Locked.xml" type="1" rights="2:40"/>
    <Item screen="0400" name="No File" file="Missing.xml" type="1"/>
    <Item screen="0500" name="Broken" file="Broken.xml" type="1"/>
    <Item screen="0950" name="Tool" file="NoSuchTool.exe" type="4" kind="6"/>
  </Item>
</Menu>)";

const QStringList kFormFiles = {QStringLiteral("Stock/0101.xml"), QStringLiteral("Stock/0102.xml"),
                                QStringLiteral("Stock/0103.xml"), QStringLiteral("Single.xml"),
                                QStringLiteral("Wide.xml"),       QStringLiteral("Narrow.xml"),
                                QStringLiteral("Locked.xml"),     QStringLiteral("Broken.xml")};

} // namespace

// ---- the form

void ScreenForm::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMaxPage(2);
}

void ScreenForm::OnPrint(QPainter* dc, CPrintInfo* info)
{
    // The block is inset by 100 on each side: a draw area of 1000 by 800 gets a black block of 800
    // by 600 and keeps a blank margin.
    dc->fillRect(info->m_rectDraw.ToQRect().adjusted(100, 100, -100, -100), Qt::black);
    ++printedPages;
}

// ---- the application object

ScreenTestApp::ScreenTestApp()
{
    menuStore = &menu;
    // The database lives only as long as this connection, so each application object starts with
    // an empty history table.
    sqlite3_open(":memory:", &m_db);
    sqlite3_exec(m_db,
                 "CREATE TABLE HistoryMenuScreen (ScreenNo TEXT, ScreenNm TEXT, OpenType TEXT, "
                 "cur_time TIMESTAMP DEFAULT CURRENT_TIMESTAMP)",
                 nullptr, nullptr, nullptr);
}

ScreenTestApp::~ScreenTestApp()
{
    sqlite3_close(m_db);
}

// A code in failingScreens returns before anything is made, so neither opened nor forms gains an
// entry for it.
IFormCtrl* ScreenTestApp::OpenFormFile(HWND parent, const QString& path, BOOL, const QString& args,
                                       const QString& trCode, CCtrlBase*, const CXmlNode&, int)
{
    if (failingScreens.contains(trCode))
        return nullptr;
    // A code without an entry gets the defaults of FormSetup, a form of 300 by 200 with no resize
    // type.
    const FormSetup setup = setups.value(trCode);
    auto form = std::make_unique<ScreenForm>(setup.width, setup.height);
    if (QWidget* host = CCtrlBase::WidgetOf(parent)) {
        form->window->setParent(host);
        // Setting a parent hides a widget in Qt, so the window has to be shown again afterwards.
        form->window->show();
    }
    form->application = this;
    form->trCode = trCode;
    form->argument = args;
    form->fullPath = path;
    form->menuItem = menu.FindByFormFile(path);
    form->resizeType = setup.resizeType;
    form->statusBar = setup.statusBar;
    ScreenForm* made = form.get();
    // m_forms owns each form until the application object dies. The raw pointer is taken before
    // the move, and it stays valid when the vector grows because only the unique_ptrs are moved.
    m_forms.push_back(std::move(form));
    forms.append(made);
    opened.append(made);
    // The hook runs once the form is filled in but before the caller gets it, early enough for a
    // test to install an onLoad action.
    if (onFormMade)
        onFormMade(made);
    return made;
}

void ScreenTestApp::CloseForm(IFormCtrl* form)
{
    // Closing takes the form out of the lookups but does not delete it, so tests can still read it
    // through opened or closedForms.
    forms.removeAll(form);
    closedForms.append(form);
}

BOOL ScreenTestApp::FindFormByTrCode(const QString& trCode, IFormCtrl** form)
{
    return FindFormByTrCodeInFrame(trCode, -1, form);
}

BOOL ScreenTestApp::FindFormByTrCodeInFrame(const QString& trCode, int frameNo, IFormCtrl** form)
{
    *form = nullptr;
    // The earliest opened match wins, and forms whose window is gone are skipped. With 0103 open
    // on virtual screens 0 and 1, frameNo 1 finds the second form and -1 finds the first. A miss
    // leaves *form null.
    for (IFormCtrl* candidate : std::as_const(forms)) {
        if (IsWindow(candidate->GetFormHwnd()) && candidate->GetTrCode() == trCode
            && (frameNo < 0 || candidate->GetVirtualScreen() == frameNo)) {
            *form = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

int ScreenTestApp::MessageBoxDlg(const QString& title, const QString& contents, const QString&, const QString&)
{
    boxes.append(title + QLatin1Char('|') + contents);
    return 1;
}

BOOL ScreenTestApp::ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT*)
{
    // Recorded before it runs, so a statement that fails is still listed.
    statements.append({sql, values});
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), -1, &statement, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
        const QString text = values.at(i).toString();
        // Parameters count from 1 and the length is in bytes: "Chart" is 5 characters and so 10
        // bytes. SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the string
        // dies at the end of each pass.
        rc = sqlite3_bind_text16(statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    // Only SQLITE_DONE counts as success, so a query that yields a row is reported as failed here;
    // ExecSql16 is the one that reads rows.
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_finalize(statement);
    if (error)
        *error = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
    return rc == SQLITE_OK;
}

BOOL ScreenTestApp::ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), -1, &statement, nullptr);
    // rc stays SQLITE_OK while rows arrive and when the statement is done; another step result is
    // stored in rc and ends the loop as a failure.
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        QStringList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
            // A NULL column comes back as a null pointer and is written as the word NULL, which a
            // caller cannot tell from that same text stored in the table.
            row.append(text ? QString::fromUtf16(text) : QStringLiteral("NULL"));
        }
        if (rows)
            rows->append(row);
    }
    sqlite3_finalize(statement);
    if (error)
        *error = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
    return rc == SQLITE_OK;
}

QStringList ScreenTestApp::HistoryTable() const
{
    QStringList rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT ScreenNo, ScreenNm, OpenType FROM HistoryMenuScreen ORDER BY rowid", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int column = 0; column < 3; ++column)
            row.append(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(statement, column))));
        rows.append(row.join(QLatin1Char('|')));
    }
    sqlite3_finalize(statement);
    return rows;
}

IComDialog* ScreenTestApp::CreateDialogByType(const QString& typeId, int flag, QWidget* parent)
{
    if (typeId == u"Runtime.FormDialog.1")
        return CreateComDialog(u"Runtime.FormDialog.1", parent);
    return FakeApplication::CreateDialogByType(typeId, flag, parent);
}

void ScreenTestApp::DestroyDialogByType(const QString& typeId, IComDialog* dialog, int flag)
{
    // Must mirror CreateDialogByType, so that a dialog goes back to the factory that made it.
    if (typeId == u"Runtime.FormDialog.1")
        DestroyComDialog(u"Runtime.FormDialog.1", dialog);
    else
        FakeApplication::DestroyDialogByType(typeId, dialog, flag);
}

IComDialog* ScreenTestApp::CreateFormDialog(IFormCtrl* form)
{
    IComDialog* dialog = CreateComDialog(u"Runtime.FormDialog.1", nullptr);
    dialog->SetValuePtr(QStringLiteral("Application"), this);
    dialog->SetValuePtr(QStringLiteral("Form"), form);
    // The link is made in both directions: the dialog holds the form, and the form learns its
    // dialog.
    form->SetFormDlg(dialog);
    return dialog;
}

IComDialog* ScreenTestApp::CreateFormDialogForFile(const QString& formPath, QWidget*)
{
    formDialogFiles.append(formPath);
    // A test supplies this dialog by inserting one under "file"; without it the result is null.
    return dialogs.value(QStringLiteral("file"));
}

int ScreenTestApp::OpenScreen(HWND target, const QString& code, const QString& args, int)
{
    openScreenCalls.append(code + QLatin1Char('|') + args);
    // SendMessage returns only after the frame has handled the request, so the pointers into code
    // and args stay valid for as long as they are needed. Empty arguments are sent as 0.
    SendMessage(target, WM_SHELL_OPEN_SCREEN, WPARAM(code.utf16()), args.isEmpty() ? 0 : LPARAM(args.utf16()));
    return 0;
}

QStringList ScreenTestApp::HistoryRows() const
{
    QStringList rows;
    for (const Statement& statement : statements) {
        // Reads the recorded statements, not the table, and joins the values in the order they
        // were bound, as in "0103|Chart|O".
        if (!statement.sql.startsWith(QStringLiteral("INSERT"))
            || !statement.sql.contains(QStringLiteral("HistoryMenuScreen")))
            continue;
        QStringList row;
        for (const QVariant& value : statement.values)
            row.append(value.toString());
        rows.append(row.join(QLatin1Char('|')));
    }
    return rows;
}

// ---- the fixture

void ScreenTest::SetUp()
{
    ShellTest::SetUp();
    g_pApplication = &app;
    g_bScreensMaximized = false;
    g_hTopMostChild = 0;
    CMemoryImpl::m_fdpi = 1.0;
    formFolder = install.path(QStringLiteral("Form"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Form"), formFolder);
    for (const QString& file : kFormFiles)
        ASSERT_TRUE(install.writeFile(QStringLiteral("Form/") + file, "<Form/>"));
    ASSERT_TRUE(app.menu.LoadFromText(kMenu));
    // The frame's start-up reads the menu of the installation.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/MainMenuen.xml"), kMenu));
    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->LoadFrame());
    frame->resize(1000, 700);
    frame->show();
    app.mainWnd = frame.get();
}

void ScreenTest::TearDown()
{
    // Floating screens are windows of their own.
    DeleteFormDialogWindows();
    // The frame goes while g_pApplication still points to app, and the events that follow finish
    // its deferred deletions before the pointer is cleared.
    frame.reset();
    processEvents();
    g_pApplication = nullptr;
    g_hTopMostChild = 0;
    // The source is static and would otherwise carry one test's resource counts into the next.
    CMainFrame::SetGuiResourceSource({});
    CMemoryImpl::m_fdpi = 1.0;
    ShellTest::TearDown();
}

LRESULT ScreenTest::request(const QString& screenNo, const QString& args)
{
    return SendMessage(frame->GetSafeHwnd(), WM_SHELL_OPEN_SCREEN, WPARAM(screenNo.utf16()),
                       args.isEmpty() ? 0 : LPARAM(args.utf16()));
}

CChildFrame* ScreenTest::open(const QString& screenNo, const QString& args, int vscreen)
{
    CZoomRate zoom(1.0);
    // The 0 after the zoom lets the frame's font size step replace it: at step 3 the form opens at
    // 1.1, not 1.0.
    return frame->OpenScreen(screenNo, args, zoom, 0, 0, CXmlNode(), vscreen, 0);
}

QList<CChildFrame*> ScreenTest::frames() const
{
    QList<CChildFrame*> list;
    for (QMdiSubWindow* window : frame->GetMDIClient()->subWindowList()) {
        // Plain subwindows that a test adds, and screens already destroyed but not yet deleted,
        // are left out, so this list can be shorter than subWindowList().
        auto* child = dynamic_cast<CChildFrame*>(window);
        if (child && !child->IsDestroyed())
            list.append(child);
    }
    return list;
}

void ScreenTest::setConfig(const char* section, const char* key, const QString& value)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QString::fromLatin1(section), QString::fromLatin1(key),
                           value);
}

void ScreenTest::restartFrame()
{
    // The old frame is gone before the new one is made. The application object stays, so its
    // recorded forms, boxes and statements carry over.
    frame.reset();
    processEvents();
    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->LoadFrame());
    frame->resize(1000, 700);
    frame->show();
    app.mainWnd = frame.get();
}

void ScreenTest::processEvents()
{
    // processEvents alone can leave deferred deletions pending outside an event loop, so they are
    // sent explicitly. Later rounds pick up what the deletions of earlier rounds posted.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
