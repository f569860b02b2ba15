/*
 * A table of command lines is run through ReadStartArguments, and each row states the refusal box
 * or the values the start must record. A second test follows the lifetime of the application
 * object: recording functions stand in for its creation and destruction, and g_events keeps the
 * order of their calls.
 */
#include "ShellTestSupport.h"

#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/ShellGlobals.h"

namespace {

const QString kProgram = QStringLiteral("/opt/kavra/Bin10/ScreenShell");
// Shown when fewer than two arguments follow the program path.
const QString kRefusal1 =
    QStringLiteral("ScreenShell|This program can not run directly. please use launcher program.[1]");
// Shown when there are enough arguments but the first is not exactly "-main"; "-MAIN" is refused
// too.
const QString kRefusal2 =
    QStringLiteral("ScreenShell|This program can not run directly. please use launcher program.[2]");

struct ArgumentCase {
    const char* name;
    QStringList arguments; // after the program path
    QString box;           // the refusal shown, or empty when the start goes on
    QString offLine;       // Application::OffLine (null: not set)
    QString userSystem;    // Login::USERSYSTEM
    QString ftpServer;     // Application::FTPServer
    QString restart;       // the kept restart argument
};

// Cases are named by their name alone in test output.
void PrintTo(const ArgumentCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartArguments : public ShellTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(StartArguments, RefuseOrRecordTheStartMode)
{
    const ArgumentCase& c = GetParam();
    // The program path is put first, as on a real command line, so the row's arguments start at
    // index 1.
    CScreenShellApp app(QStringList{kProgram} + c.arguments);
    const BOOL started = app.ReadStartArguments();

    EXPECT_EQ(started, c.box.isEmpty());
    EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
    EXPECT_EQ(value("Application", "OffLine"), c.offLine);
    EXPECT_EQ(value("Login", "USERSYSTEM"), c.userSystem);
    EXPECT_EQ(value("Application", "FTPServer"), c.ftpServer);
    EXPECT_EQ(app.m_strRestart, c.restart);
    // The window class is set even when the start is refused.
    EXPECT_EQ(app.m_strWndClass, QStringLiteral("ZORA.ScreenHost.1"));
}

// Stands for a value that was not set. QString's == takes null and empty strings as equal.
const QString none;

// The second argument is either "-offline" or a server, which loses its leading dash: "-srv" is
// recorded as "srv". The third is kept whole when it contains "-restart:" at any position, as in
// "x-restart:1", but only if it is the last; one more argument and nothing is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, StartArguments,
    ::testing::Values(
        ArgumentCase{"NoArguments", {}, kRefusal1, none, none, none, none},
        ArgumentCase{"MainAlone", {"-main"}, kRefusal1, none, none, none, none},
        ArgumentCase{"SwitchInUpperCase", {"-MAIN", "-offline"}, kRefusal2, none, none, none, none},
        ArgumentCase{"OtherSwitch", {"-run", "-offline"}, kRefusal2, none, none, none, none},
        ArgumentCase{"Offline", {"-main", "-offline"}, {}, "1", "49", none, none},
        ArgumentCase{"Server", {"-main", "-trade.example.vn"}, {}, none, none, "trade.example.vn", none},
        ArgumentCase{"EmptyServer", {"-main", ""}, {}, none, none, none, none},
        ArgumentCase{"OfflineWithRestart", {"-main", "-offline", "-restart:7,2"}, {}, "1", "49", none,
                     "-restart:7,2"},
        ArgumentCase{"RestartInsideTheThird", {"-main", "-srv", "x-restart:1"}, {}, none, none, "srv",
                     "x-restart:1"},
        ArgumentCase{"RestartWithFiveArguments", {"-main", "-offline", "-restart:7,2", "more"}, {}, "1", "49",
                     none, none},
        ArgumentCase{"ThirdWithoutRestart", {"-main", "-srv", "-keep"}, {}, none, none, "srv", none}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

// The application object is made before the shell's application object and destroyed after
// it; nothing else creates or destroys it.
QStringList g_events;
// A made-up address with no object behind it. It may be compared but never followed.
IApplication* const kMadeApplication = reinterpret_cast<IApplication*>(std::uintptr_t(0x1000));

IApplication* recordCreate(const char16_t* configName)
{
    g_events.append(QStringLiteral("create ") + QString::fromUtf16(configName));
    return kMadeApplication;
}

IApplication* failCreate(const char16_t*)
{
    g_events.append(QStringLiteral("create"));
    return nullptr;
}

// Tells the made pointer from any other, so destroying a wrong one shows up in g_events.
void recordDestroy(IApplication* application)
{
    g_events.append(application == kMadeApplication ? QStringLiteral("destroy") : QStringLiteral("destroy other"));
}

// The inner block ends the shell's object while the global one lives on, so ShellApp() must be
// null there and g_pApplication unchanged. "destroy" may come only when the outer block ends.
TEST(ApplicationGlobal, OutlivesTheShellApplicationObject)
{
    g_events.clear();
    {
        CApplicationGlobal global(&recordCreate, &recordDestroy);
        EXPECT_EQ(g_pApplication, kMadeApplication);
        {
            CScreenShellApp app({kProgram, "-main", "-offline"});
            EXPECT_EQ(ShellApp(), &app);
            g_events.append(QStringLiteral("shell app"));
        }
        EXPECT_EQ(ShellApp(), nullptr);
        EXPECT_EQ(g_pApplication, kMadeApplication);
    }
    EXPECT_EQ(g_pApplication, nullptr);
    EXPECT_EQ(g_events, QStringList({"create config.xml", "shell app", "destroy"}));

    // A failed creation leaves the pointer null, and nothing is destroyed at the end.
    g_events.clear();
    {
        // The destroy function is still passed in, so a call with the null pointer would be
        // recorded and fail the check below.
        CApplicationGlobal global(&failCreate, &recordDestroy);
        EXPECT_EQ(g_pApplication, nullptr);
    }
    EXPECT_EQ(g_events, QStringList({"create"}));
}

} // namespace
