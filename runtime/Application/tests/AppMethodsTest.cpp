// The script methods of "Application" for screens, dialogs, the main window and the
// desktop, called from Python as screen scripts call them: a main window that records its
// messages, real message boxes on the offscreen platform, a real program started by
// argument vector and the temporary-value file of a test installation.
#include "AppMethodsFixture.h"

#include "AppImpl.h"
#include "BuildPaths.h"

#include "DataKeeper/MenuStore.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include "FakeFormCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QMenu>
#include <QWidget>

#include <iterator>
#include <memory>

namespace {

// The parameter is taken as the address of a zero-terminated UTF-16 text and copied at once, so
// the result outlives the message. A null pointer gives "-", which keeps a missing argument apart
// from an empty text.
QString TextAt(quintptr pointer)
{
    return pointer ? QString::fromUtf16(reinterpret_cast<const char16_t*>(pointer)) : QStringLiteral("-");
}

// A main window that writes down every message it gets, reading the texts that the
// screen-opening and setup messages point to while they are valid.
class RecordingMainWindow : public QWidget, public IWindowProc, public IMainIF {
public:
    // The window is its own message receiver. m_handle is declared last and so is destroyed first,
    // while the message list still exists.
    RecordingMainWindow() { m_handle.Create(this, this); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // WM_USER is 1024, so these are messages 1025 and 1037, whose two parameters are addresses
        // of texts. For the rest the parameters are written as signed numbers. A further message
        // that carries texts has to be added here, or its record would hold addresses that change
        // from run to run.
        if (message == WM_USER + 1 || message == WM_USER + 13)
            messages << QStringLiteral("%1 %2 %3").arg(message).arg(TextAt(wParam), TextAt(quintptr(lParam)));
        else
            messages << QStringLiteral("%1 %2 %3").arg(message).arg(qlonglong(wParam)).arg(qlonglong(lParam));
        return 0;
    }
    IApplication* GetApplication() override { return nullptr; }
    int GetVScreenNo() override { return 3; }
    void OnBroadMessage(CCtrlBase*, const QString&, const QString&, const QString&, int) override {}
    void ShowAlarm(IFormCtrl*, const QString&, const QString&, int, int, int, const QString&, const QString&,
                   const QString&) override
    {
    }

    HWND handle() const { return m_handle.Get(); }
    QStringList messages;

private:
    CWindowHandle m_handle;
};

// The window of an open form inside a host inside a screen frame; it writes down the
// global messages it gets.
class RecordingFormWindow : public QWidget, public IWindowProc {
public:
    // The nesting is desk, frame, host, then this window. frame has to be declared before host,
    // because members are initialised in declaration order and host takes frame as its parent.
    explicit RecordingFormWindow(QWidget* desk, const QString& trCode)
        : frame(desk), host(&frame)
    {
        setParent(&host);
        form.formHwnd = m_handle.Create(this, this);
        form.trCode = trCode;
    }
    // The members are destroyed before the QWidget base, and a dying parent deletes its children.
    // Without detaching first, host would delete this object a second time while it is being
    // destroyed.
    ~RecordingFormWindow() override { setParent(nullptr); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both parameters are read as text addresses whatever the message number, so a test may
        // send this window only messages that carry two texts or null.
        messages << QStringLiteral("%1 %2 %3").arg(message).arg(TextAt(wParam), TextAt(quintptr(lParam)));
        return 0;
    }

    QWidget frame;
    QWidget host;
    FakeFormCtrl form;
    QStringList messages;

private:
    CWindowHandle m_handle;
};

class AppMethods : public AppMethodsFixture {
protected:
    // The window is attached last because the call goes through app, which has to exist by then.
    void SetUp() override
    {
        AppMethodsFixture::SetUp();
        StartWith();
        app->SetMainWndForTests(&main);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown() even when SetUp() stopped at a failed assertion, so app may
        // still be null here. The window is detached before the base class cleans up.
        if (app)
            app->SetMainWndForTests(nullptr);
        AppMethodsFixture::TearDown();
    }

    // The result is compared as Python would print it: a text comes back in quotes, as in "'3'",
    // while None, True and numbers come back bare.
    QString Eval(const QString& expression) { return Call(expression); }

    // The messages the main window got, posted ones included.
    QStringList TakeMessages()
    {
        // Posted messages wait in the event queue, so the queue is emptied before the list is
        // copied. Clearing the list afterwards lets the next call see only what came since this
        // one.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QStringList messages = main.messages;
        main.messages.clear();
        return messages;
    }

    RecordingMainWindow main;
};

// Nothing is escaped, so the text must hold no single quote and no backslash.
QString PythonText(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

TEST_F(AppMethods, FormsDoMainCommandPostsAndSendsItsMessageTable)
{
    // A record is the message number and its two parameters. An empty list means that the call
    // must send nothing at all. "1037 Config " ends in a blank because the third argument arrives
    // as an empty text; a null pointer would have been written as "-".
    const struct {
        const char* call;
        QStringList messages;
    } cases[] = {
        {"DoMainCommand('Main', 'Close', 'x')", {"1034 99999 99999"}},
        {"DoMainCommand('Ticker', 'Reload', '')", {"1041 0 0"}},
        {"DoMainCommand('Ticker', 'Other', '')", {}},
        {"DoMainCommand('ToolBar', 'Reload', 'SideBar')", {"1041 1 0"}},
        {"DoMainCommand('ToolBar', 'Reload', 'QuickBar')", {"1041 2 0"}},
        {"DoMainCommand('ToolBar', 'Reload', 'TopBar')", {}},
        {"DoMainCommand('SetAllToolbarSize', 'Reload', '')", {"1052 0 0"}},
        // code history: the bar reads the table again.
        {"DoMainCommand('CodeHistory', 'Reload', '')", {"1131 0 0"}},
        {"DoMainCommand('CodeHistory', 'Other', '')", {}},
        // "Main" with another command is a setup command like any other type's.
        {"DoMainCommand('Main', 'MainSetup', 'v1')", {"1037 Main v1"}},
        {"DoMainCommand('Config', 'MasterRecv', 'v2')", {"1037 Config v2"}},
        {"DoMainCommand('Config', 'TimeSync', '')", {"1037 Config "}},
        // Comparisons are exact.
        {"DoMainCommand('main', 'close', '')", {}},
        {"DoMainCommand('Config', 'mainsetup', '')", {}},
        {"ApplyReloadAccount(True)", {"1037 ReloadAccount 3001"}},
        {"ApplyReloadAccount(False)", {}},
        {"UnlockMainProgram(True)", {"1295 1 0"}},
    };
    // The script result is None whether or not a message goes out, so only the recorded messages
    // tell a known command from an unknown one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Eval(QStringLiteral("Application.") + QString::fromUtf8(c.call)), QStringLiteral("None"));
        EXPECT_EQ(TakeMessages(), c.messages);
    }

    // Arguments that do not unpack are a warning for DoMainCommand and send nothing.
    LogCapture log;
    EXPECT_EQ(Eval(QStringLiteral("Application.DoMainCommand('Main', 'Close')")), QStringLiteral("None"));
    EXPECT_TRUE(TakeMessages().isEmpty());
    QStringList warnings;
    // The texts are searched rather than compared as a whole, so other warnings logged during the
    // call do not matter.
    for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("WARN")))
        warnings << record.text;
    EXPECT_TRUE(warnings.contains(QStringLiteral("Argument Parsing Error"))) << warnings.join(u'|').toStdString();

    // The window answers the number 3, but the script receives it as a text.
    EXPECT_EQ(Eval(QStringLiteral("Application.GetVScreenNo()")), QStringLiteral("'3'"));
}

TEST_F(AppMethods, FormsOpenFormOpensTheTabOfTheTabScreens)
{
    // For codes 9951 to 9959 the second argument gives way to the tab, counted from 9951: 9953
    // gives Tab2 and 9959abc, read as 9959, gives Tab8. The neighbours 9950 and 9960 keep their
    // "x", and so does 99531, whose number is not 9953. With no second argument outside that range
    // the window gets a null pointer, written "-".
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"OpenForm('9953', 'x')", "1025 9953 Tab2"},
        {"OpenForm('9951')", "1025 9951 Tab0"},
        {"OpenForm('9959abc', 'x', True)", "1025 9959abc Tab8"},
        {"OpenForm('9960', 'x')", "1025 9960 x"},
        {"OpenForm('9950', 'x')", "1025 9950 x"},
        // The leading digits count, all of them.
        {"OpenForm('99531', 'x')", "1025 99531 x"},
        {"OpenForm('0101')", "1025 0101 -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Eval(QStringLiteral("Application.") + QString::fromUtf8(c.call)), QStringLiteral("None"));
        // Comparing with a list of one also proves that the form is opened once and that no other
        // message goes along.
        EXPECT_EQ(TakeMessages(), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(AppMethods, FormsMsgBoxLabelsItsButtonsInTheUserLanguage)
{
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("ko"));
    // The box the method asks for is made and shown as the platform would show it.
    QStringList seen;
    // The hook takes the place of the modal box, which would wait for a click. It builds the box
    // from the arguments it was given, shows it without blocking, notes the labels and answers
    // IDNO, which is 7. The box has no parent, so the unique_ptr has to delete it.
    SetMessageBoxHook([&seen](QWidget*, const QString& text, const QString& caption, UINT type) {
        std::unique_ptr<QMessageBox> box(CreateMessageBox(nullptr, text, caption, type));
        box->show();
        QApplication::processEvents();
        seen << caption << text;
        for (QAbstractButton* button : box->buttons())
            seen << button->text();
        return IDNO;
    });
    // Type 4 asks for Yes and No. The empty caption is replaced by a default title, which the
    // expected list below contains.
    EXPECT_EQ(Eval(QStringLiteral("Application.MsgBox('Save?', '', 4)")), QStringLiteral("7"));
    // The order of the buttons depends on the platform style, so both lists are sorted before they
    // are compared.
    seen.sort();
    QStringList expected{QStringLiteral("Kavra"), QStringLiteral("Save?"), QStringLiteral("예"),
                         QStringLiteral("아니오")};
    expected.sort();
    EXPECT_EQ(seen, expected);

    seen.clear();
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("vi"));
    // Type 1 asks for OK and Cancel, yet the hook still answers 7. The script gets that number
    // unchanged, so the method does not match the answer against the buttons shown.
    EXPECT_EQ(Eval(QStringLiteral("Application.MsgBox('Stop?', 'Title', 1)")), QStringLiteral("7"));
    EXPECT_TRUE(seen.contains(QStringLiteral("Đồng ý")) && seen.contains(QStringLiteral("Hủy"))
                && seen.contains(QStringLiteral("Title")))
        << seen.join(u'|').toStdString();
}

TEST_F(AppMethods, FormsAreAddressedOnlyByHandlesOfOpenForms)
{
    // This handle belongs to a window that exists, so a refusal can only come from its absence in
    // the list of open forms.
    const QString mainHandle = QString::number(main.handle());
    // The main window is no open form: nothing reaches it, whatever form the handle takes.
    EXPECT_EQ(Eval(QStringLiteral("Application.SendMessage('%1,0,x', 'T', 'M')").arg(mainHandle)),
              QStringLiteral("None"));
    EXPECT_TRUE(TakeMessages().isEmpty());
    // The spellings are decimal, hexadecimal, zero and a text that is no number. Each has to end
    // in False rather than in an error.
    for (const QString& handle : {mainHandle, QStringLiteral("0x%1").arg(main.handle(), 0, 16), QStringLiteral("0"),
                                  QStringLiteral("junk")}) {
        SCOPED_TRACE(handle.toStdString());
        EXPECT_EQ(Eval(QStringLiteral("Application.RaiseForm('%1')").arg(handle)), QStringLiteral("False"));
    }
    EXPECT_EQ(Eval(QStringLiteral("Application.GetForms('*')")), QStringLiteral("''"));
    // Menu items are switched by TR code; a code without an item fails.
    ASSERT_TRUE(app->GetMenu()->LoadFromText(R"(<?xml version="1.0" encoding="utf-8"?>
<Menu><Item name="Stocks"><Item screen="0101" tr="0101" name="Price" file="Stock\0101.xml"/></Item></Menu>)"));
    int refreshes = 0;
    // The listener is registered under this and has to be removed under the same key, because it
    // counts in a local variable that ends with the test.
    app->GetMenu()->AddRefreshListener(this, [&refreshes] { ++refreshes; });
    EXPECT_EQ(Eval(QStringLiteral("Application.EnableMenu('0101', False)")), QStringLiteral("None"));
    EXPECT_FALSE(app->IsMenuEnabled(QStringLiteral("0101")));
    // The menu table keeps the state, and the menus made from it follow once refreshed.
    EXPECT_FALSE(app->GetMenu()->FindByTrCode(QStringLiteral("0101"))->IsEnabled());
    QMenu built;
    // The XML has one group with one item, so the built menu has a single action that opens a
    // submenu, and the first action in there is the item 0101. The assertions stop the test before
    // a missing submenu would be dereferenced.
    app->GetMenu()->FillMenu(&built);
    ASSERT_EQ(built.actions().size(), 1);
    ASSERT_TRUE(built.actions().first()->menu());
    EXPECT_FALSE(built.actions().first()->menu()->actions().value(0)->isEnabled());
    // Switching an item does not notify the listeners by itself. Only RefreshMainMenu() does, and
    // it calls this one exactly once.
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(Eval(QStringLiteral("Application.RefreshMainMenu()")), QStringLiteral("None"));
    EXPECT_EQ(refreshes, 1);
    app->GetMenu()->RemoveRefreshListener(this);
    // Without a second argument the item is switched on.
    EXPECT_EQ(Eval(QStringLiteral("Application.EnableMenu('0101')")), QStringLiteral("None"));
    EXPECT_TRUE(app->IsMenuEnabled(QStringLiteral("0101")));
    EXPECT_EQ(Eval(QStringLiteral("Application.EnableMenu('NoSuchCode', False)")), QStringLiteral("None"));
    // There is no item that could hold the disabled state, so an unknown code goes on reading as
    // enabled.
    EXPECT_TRUE(app->IsMenuEnabled(QStringLiteral("NoSuchCode")));
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowWebBrowser('')")), QStringLiteral("None"));
    EXPECT_EQ(Eval(QStringLiteral("Application.GetMultiMsg('   ')")), QStringLiteral("None"));
    // A third argument that is not a number gives no script error; the answer is the text '0'.
    EXPECT_EQ(Eval(QStringLiteral("Application.MessageBoxDlg('t', 'c', 'q')")), QStringLiteral("'0'"));
}

TEST_F(AppMethods, FormsOpenFormsAreListedMessagedAndRaised)
{
    // The desk is declared before the forms and so is destroyed after them. In the opposite order
    // it would delete the frames, which are members of the forms and not heap objects.
    QWidget desk;
    RecordingFormWindow first(&desk, QStringLiteral("0101"));
    RecordingFormWindow second(&desk, QStringLiteral("0202"));
    *app->GetForms() << &first.form << &second.form;
    const QString firstHandle = QString::number(first.form.formHwnd);
    const QString secondHandle = QString::number(second.form.formHwnd);

    // The handles come back in decimal, joined by commas, in the order of the form list.
    EXPECT_EQ(Eval(QStringLiteral("Application.GetForms('*')")),
              QStringLiteral("'%1,%2'").arg(firstHandle, secondHandle));
    EXPECT_EQ(Eval(QStringLiteral("Application.GetForms('0202')")), QStringLiteral("'%1'").arg(secondHandle));
    EXPECT_EQ(Eval(QStringLiteral("Application.GetForms('9999')")), QStringLiteral("''"));

    // Pieces that name no open form are passed over.
    EXPECT_EQ(Eval(QStringLiteral("Application.SendMessage('%1,%2,12345', 'Type', 'Text')")
                       .arg(firstHandle, secondHandle)),
              QStringLiteral("None"));
    // 12345 names no open form, and skipping it must not keep the message from the others. Each
    // form gets it exactly once.
    EXPECT_EQ(first.messages, QStringList{QStringLiteral("1030 Type Text")});
    EXPECT_EQ(second.messages, QStringList{QStringLiteral("1030 Type Text")});

    // Decimal and "0x" hexadecimal name the same window; the frame comes to the top.
    ASSERT_EQ(desk.children().last(), &second.frame);
    // Qt keeps child widgets in stacking order with the topmost last, so the last child of the
    // desk shows which frame is on top. The second frame starts there because it was created
    // later. The raise has to act on the frame, two levels above the form's window, since raising
    // the window itself would change nothing among the frames. The upper-case "0X" is accepted as
    // well.
    EXPECT_EQ(Eval(QStringLiteral("Application.RaiseForm('0X%1')").arg(first.form.formHwnd, 0, 16)),
              QStringLiteral("True"));
    EXPECT_EQ(desk.children().last(), &first.frame);
    EXPECT_EQ(Eval(QStringLiteral("Application.RaiseForm('%1')").arg(secondHandle)), QStringLiteral("True"));
    EXPECT_EQ(desk.children().last(), &second.frame);

    // The list holds pointers to forms on this stack frame, so it has to be emptied before they
    // are destroyed.
    app->GetForms()->clear();
}

TEST_F(AppMethods, SystemShellExecuteStartsAProgramByArgumentVector)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A name a shell would split at the blank and the ";".
    const QString program = folder.filePath(QStringLiteral("run me;touch pwned.sh"));
    const QString output = folder.filePath(QStringLiteral("args.txt"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes each argument on a line of its own to a temporary file and then renames
    // it. The output file therefore appears only when it is complete, which lets the loop below
    // wait for its mere existence.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" '"
                 + output.toUtf8() + "'\n");
    // The file is closed before it is started, so that its content is on disk and the system does
    // not refuse to run a file still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    // The double quotes group words and are dropped, and blanks elsewhere separate. The line
    // therefore gives four arguments: "one two", "three;touch", "x" and "$HOME", with the
    // semicolon and the dollar sign passed on literally.
    EXPECT_EQ(Eval(QStringLiteral("Application.ShellExecute(%1, 'open', %2)")
                       .arg(PythonText(program), PythonText(QStringLiteral("\"one two\" three;touch x $HOME")))),
              QStringLiteral("None"));
    QElapsedTimer waited;
    waited.start();
    // The script call does not wait for the program to end, so the test polls for up to ten
    // seconds. If the file never appears, opening it below fails the test.
    while (!QFile::exists(output) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile args(output);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              QStringLiteral("one two\nthree;touch\nx\n$HOME\n"));
    // A shell given the program's name would have run "touch pwned.sh" as a second command. The
    // file could then lie in the program's folder or in the working directory, so both are
    // checked.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("pwned.sh"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned.sh"))));
    EXPECT_TRUE(messageBoxes.isEmpty());

    // Nothing to start: the user is told.
    EXPECT_EQ(Eval(QStringLiteral("Application.ShellExecute(%1, 'open', '')")
                       .arg(PythonText(folder.filePath(QStringLiteral("missing"))))),
              QStringLiteral("None"));
    EXPECT_EQ(messageBoxes, QStringList{QStringLiteral("The specified file can not run.")});
}

TEST_F(AppMethods, SystemGetOsVerIsTheKernelVersionAndTheAddressesTheirForms)
{
    // The client is known by an adapter with a default gateway; a machine without one
    // answers empty texts.
    const QString ip = Eval(QStringLiteral("Application.GetClientIP()"));
    const QString mac = Eval(QStringLiteral("Application.GetMACAddress()"));
    EXPECT_TRUE(ip == QStringLiteral("''")
                || QRegularExpression(QStringLiteral("^'\\d+\\.\\d+\\.\\d+\\.\\d+'$")).match(ip).hasMatch())
        << ip.toStdString();
    EXPECT_TRUE(mac == QStringLiteral("''")
                || QRegularExpression(QStringLiteral("^'([0-9A-F]{2}:){5}[0-9A-F]{2}'$")).match(mac).hasMatch())
        << mac.toStdString();
    // Either both addresses are known or neither is; one without the other is a failure.
    EXPECT_EQ(ip == QStringLiteral("''"), mac == QStringLiteral("''"));

    QProcess uname;
    uname.start(QStringLiteral("uname"), {QStringLiteral("-r")});
    ASSERT_TRUE(uname.waitForFinished());
    // "6.1.0-18-amd64" splits into "6", "1" and the rest, and only the first two pieces are
    // compared, as '6.1'.
    const QStringList parts = QString::fromLatin1(uname.readAllStandardOutput()).split(QLatin1Char('.'));
    ASSERT_GE(parts.size(), 2);
    const QString expected = QStringLiteral("'%1.%2'").arg(parts.at(0).toInt()).arg(parts.at(1).toInt());
    EXPECT_EQ(Eval(QStringLiteral("Application.GetOsVer()")), expected);

    // The pieces are read as numbers, so "06.02-rc1" loses its zeros and gives "6.2". Without a
    // second number, as in "6", the answer is empty rather than half a version.
    const struct {
        const char* release;
        const char* version;
    } cases[] = {
        {"6.1.0-18-amd64", "6.1"}, {"10.0", "10.0"}, {"5.15.153.1-microsoft-standard-WSL2", "5.15"},
        {"06.02-rc1", "6.2"},      {"6", ""},        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAppImpl::KernelVersionText(c.release), QString::fromUtf8(c.version)) << c.release;
}

TEST(AppMethodsSystem, DefaultGatewayComesFromTheRoutingTable)
{
    // The table writes an address as hexadecimal with the lowest byte first, so 0100A8C0 is read
    // from the right as C0, A8, 00, 01, which is 192.168.0.1. The default route is the line with
    // destination 00000000. eth0 also has a subnet line, which must not be taken for it.
    const QByteArray routes =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth1\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "wlan0\t00000000\t00000000\t0001\t0\t0\t600\t00000000\t0\t0\t0\n";
    EXPECT_EQ(CAppImpl::DefaultGatewayIn(routes, QStringLiteral("eth0")), QStringLiteral("192.168.0.1"));
    EXPECT_EQ(CAppImpl::DefaultGatewayIn(routes, QStringLiteral("eth1")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(CAppImpl::DefaultGatewayIn(routes, QStringLiteral("wlan0")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(CAppImpl::DefaultGatewayIn(routes, QStringLiteral("lo")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(CAppImpl::DefaultGatewayIn(QByteArray(), QStringLiteral("eth0")), QStringLiteral("0.0.0.0"));
}

TEST_F(AppMethods, SystemTempValuesRoundTripThroughTheIniFile)
{
    EXPECT_EQ(Eval(QStringLiteral("Application.SaveToTempFile('Code', 'A 1 ')")), QStringLiteral("None"));
    EXPECT_EQ(Eval(QStringLiteral("Application.SaveToTempFile('Application', 'ignored')")), QStringLiteral("None"));
    EXPECT_EQ(Eval(QStringLiteral("Application.SaveToTempFile('MainCWnd', 'ignored')")), QStringLiteral("None"));

    const QString file = install.path(QStringLiteral("Data/tempdata.ini"));
    ASSERT_TRUE(QFile::exists(file));
    // The scripts passed "ignored" for both names, but the file holds the process id and the main
    // window's handle. These two keys are reserved and a script cannot overwrite them.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("USER_DATA"), QStringLiteral("Application"), QString(), file),
              QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("USER_DATA"), QStringLiteral("MainCWnd"), QString(), file),
              QString::number(main.handle()));

    // The key is found whatever its case, and the blank at the end of the saved 'A 1 ' is gone.
    // This read leaves the value in place.
    EXPECT_EQ(Eval(QStringLiteral("Application.LoadToTempFile('code', '')")), QStringLiteral("'A 1'"));
    // The third argument removes the value once it has been read, so the same read on the next
    // line finds nothing.
    EXPECT_EQ(Eval(QStringLiteral("Application.LoadToTempFile('Code', '', True)")), QStringLiteral("'A 1'"));
    EXPECT_EQ(Eval(QStringLiteral("Application.LoadToTempFile('Code', '')")), QStringLiteral("''"));
    EXPECT_EQ(Eval(QStringLiteral("Application.LoadToTempFile('Missing', '')")), QStringLiteral("''"));
    // A call that does not unpack still answers an empty text.
    EXPECT_EQ(Eval(QStringLiteral("Application.LoadToTempFile('Code')")), QStringLiteral("''"));
}

TEST_F(AppMethods, SystemDialogsAnswerThroughTheHook)
{
    QList<CAppImpl::SystemDialogRequest> requests;
    CAppImpl::SystemDialogAnswer answer;
    // The hook notes the request and returns answer, which it holds by reference. Changing answer
    // between calls therefore sets what the next dialog gives back.
    app->SetSystemDialogHookForTests([&](const CAppImpl::SystemDialogRequest& request) {
        requests << request;
        return answer;
    });

    answer.accepted = true;
    answer.files = QStringList{QStringLiteral("/data/a.txt"), QStringLiteral("/data/b c.txt")};
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowFileDalog(1, '', 'x.txt', 'txt', 'Text|*.txt;*.log|All|*.*|', "
                                  "True, '')")),
              QStringLiteral("'/data/a.txt,/data/b c.txt'"));
    // The hook offers the same two files again, but with multiple selection off only the first is
    // returned, so the ";" separator never shows.
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowFileDalog(0, '', '', '', '', False, ';')")),
              QStringLiteral("'/data/a.txt'"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).kind, CAppImpl::SystemDialogRequest::OpenFile);
    // The filter text is a list of name and pattern pairs separated by "|". The semicolons between
    // patterns become blanks, the pairs are joined by ";;", and the closing "|" adds no empty
    // entry.
    EXPECT_EQ(requests.at(0).filter, QStringLiteral("Text (*.txt *.log);;All (*.*)"));
    EXPECT_EQ(requests.at(0).fileName, QStringLiteral("x.txt"));
    EXPECT_TRUE(requests.at(0).multiSelect);
    EXPECT_EQ(requests.at(1).kind, CAppImpl::SystemDialogRequest::SaveFile);

    answer.color = QColor(10, 11, 12);
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowColorDlg('#102030')")), QStringLiteral("'#0a0b0c'"));
    EXPECT_EQ(requests.last().color, QColor(0x10, 0x20, 0x30));

    answer.font = QFont(QStringLiteral("DejaVu Sans"), 11);
    const QString font = Eval(QStringLiteral("Application.ShowFontDlg('')"));
    EXPECT_TRUE(font.startsWith(QStringLiteral("'DejaVu Sans,11,"))) << font.toStdString();

    // Cancelled dialogs answer an empty text, not their initial value.
    answer.accepted = false;
    // answer still holds the colour, files and font from before, so the empty texts show that
    // accepted alone decides.
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowColorDlg('#102030')")), QStringLiteral("''"));
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowFileDalog(1)")), QStringLiteral("''"));
    EXPECT_EQ(Eval(QStringLiteral("Application.ShowFontDlg('Arial,9,400,0,0,0')")), QStringLiteral("''"));
}

TEST_F(AppMethods, SystemTextMetrics)
{
    // The conversion is size times 72 / 96 with the sign turned: -16 gives 12, and 13 gives -9.75,
    // rounded to -10. Blank text has width 0, while a single narrow letter already gives 20.
    const Case cases[] = {
        // A height of -16 at 96 dots per inch is a 12-point font.
        {"Application.GetRealFontSize('-16')", "'12'"},
        {"Application.GetRealFontSize('13')", "'-10'"},
        {"Application.GetTextWidth('  ')", "0"},
        {"Application.GetTextWidth('i')", "20"},
        {"Application.GetTextWidth('WWWWWWWWWWWWWWWWWWWW') > 20", "True"},
    };
    Check(cases, std::size(cases));
}
