// The numbered main commands: the table of link broadcasts and settings reloads, the
// number of virtual screens, the rerun question, the restart line handed to the restart
// program, and the server time taken as an offset.
#include "MainFrameFixture.h"

#include "LogCapture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

// Stays at global scope, because a class inside the unnamed namespace below would be a different
// type from the one a friend declaration in CMainFrame names.
class MainCommandTestAccess {
public:
    static int& currentVScreen(CMainFrame& frame) { return frame.m_nCurVScreen; }
    static UINT_PTR closeTimer(CMainFrame& frame) { return frame.m_nCloseTimer; }
    static int confirmClose(CMainFrame& frame) { return frame.m_bConfirmClose; }
    static int saveLayout(CMainFrame& frame) { return frame.m_bSaveLayout; }
};

namespace {

// Records its message boxes and answers them as told; enciphers visibly.
class CommandApp : public FakeApplication {
public:
    QStringList boxes; // "caption|text"
    int answer = 1;
    int MessageBoxDlg(const QString& title, const QString& text, const QString&, const QString&) override
    {
        boxes << title + QLatin1Char('|') + text;
        return answer;
    }
    // The visible wrapper shows which parts of a text were enciphered: testid becomes E[testid],
    // while a part that skips this call stays bare.
    QString EncryptSeedText(const QString& text) override { return QStringLiteral("E[") + text + QLatin1Char(']'); }
};

class MainCommandTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // Must follow the base SetUp, which points g_pApplication at its own fake, and precede
        // makeFrame. The base TearDown destroys the frame while app still exists.
        g_pApplication = &app;
    }

    LRESULT command(const QString& number, WPARAM wParam = 0)
    {
        // The command number travels as a pointer to UTF-16 text in LPARAM. SendMessage returns
        // only after the handler has run, so a temporary string passed by the caller lives long
        // enough.
        return send(WM_SHELL_MAIN_COMMAND, wParam, LPARAM(number.utf16()));
    }
    QStringList links() const
    {
        QStringList texts;
        for (const auto& info : app.linkInfos) {
            EXPECT_EQ(info.sender, nullptr);
            EXPECT_EQ(info.scope, 4);
            EXPECT_TRUE(info.groupId.isEmpty());
            texts << info.linkData;
        }
        return texts;
    }
    static void setVirtualScreens(const char* count)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                               QStringLiteral("VSNumDisp"), QString::fromLatin1(count));
    }
    static QString virtualScreens()
    {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                       QStringLiteral("VSNumDisp"));
    }

    CommandApp app;
};

TEST_F(MainCommandTest, LinkCommandsReachEveryFormAndOtherNumbersDoNothing)
{
    makeFrame();
    const struct {
        const char* command;
        const char* link; // null: no link text
    } cases[] = {
        {"1001", "TimeSync\tID_1001\n"},
        {"1004", "MainConfig\tID_1004\n"},
        {"1009", "MainConfig\tID_1009\n"},
        {"1011", "MainConfig\tID_1011\n"},
        {"5000", "MainConfig\tID_5000\n"},
        {" 1004 ", "MainConfig\tID_1004\n"},
        {"abc", nullptr},
        {"", nullptr},
        {"1003", nullptr},
        {"-1", nullptr},
        {"1020", nullptr}, // the hidden form's link: there is no hidden form
    };
    for (const auto& c : cases) {
        app.linkInfos.clear();
        // Unknown numbers and plain words answer 1 as well, so the result cannot tell whether a
        // command was known; only the recorded link does.
        EXPECT_EQ(command(QString::fromLatin1(c.command)), 1) << c.command;
        EXPECT_EQ(links(), c.link ? QStringList{QString::fromLatin1(c.link)} : QStringList()) << c.command;
    }
    EXPECT_TRUE(app.boxes.isEmpty());
    // A null command text is command 0.
    EXPECT_EQ(send(WM_SHELL_MAIN_COMMAND, 0, 0), 1);
}

// Index 4 is the fifth virtual screen, so asking for 3 while it holds a page raises the stored
// count to 5 and shows a box.
TEST_F(MainCommandTest, VirtualScreenCountKeepsTheHighestScreenWithScreens)
{
    makeFrame();
    // Called for its side effect: it makes the screen bar when the frame has none.
    MainFrameTestAccess::screenBar(*frame);
    // A screen is still open on the virtual screen of index 4.
    frame->AddScreenPage(HWND(4711), QStringLiteral("0101"), QStringLiteral("Quote"), 4);
    setVirtualScreens("3");
    // Beyond both limits, so each cut shows: 6 falls to 4, the last index of five screens, then to
    // 2, the last index of three.
    MainCommandTestAccess::currentVScreen(*frame) = 6;

    EXPECT_EQ(command(QStringLiteral("1002")), 1);
    // The doubled backslash means the box receives a backslash and an n here, not a line break.
    EXPECT_EQ(app.boxes, QStringList{QStringLiteral("Screen Redundant Error|In the Virtualization screen (5), there "
                                                    "is an open screen.\\nYou can change the settings on the "
                                                    "virtual screen after you close them all")});
    EXPECT_EQ(virtualScreens(), QStringLiteral("5"));
    // Limited to the kept screen, then to the count that was asked for.
    EXPECT_EQ(frame->GetVScreenNo(), 2);
}

TEST_F(MainCommandTest, VirtualScreenCountOfTenChecksNoPages)
{
    makeFrame();
    MainFrameTestAccess::screenBar(*frame);
    frame->AddScreenPage(HWND(4711), QStringLiteral("0101"), QStringLiteral("Quote"), 9);
    setVirtualScreens("10");
    MainCommandTestAccess::currentVScreen(*frame) = 9;
    EXPECT_EQ(command(QStringLiteral("1002")), 1);
    EXPECT_TRUE(app.boxes.isEmpty());
    EXPECT_EQ(virtualScreens(), QStringLiteral("10"));
    EXPECT_EQ(frame->GetVScreenNo(), 9);
}

TEST_F(MainCommandTest, RerunQuestionStartsTheOneTickTimerOnlyOnYes)
{
    makeFrame();
    app.answer = 0;
    command(QStringLiteral("3001"));
    ASSERT_EQ(app.boxes.size(), 1);
    EXPECT_TRUE(app.boxes.first().startsWith(QStringLiteral("Account list renewal notification|Your account list")));
    EXPECT_EQ(MainCommandTestAccess::closeTimer(*frame), 0u);

    app.answer = 1;
    command(QStringLiteral("3001"));
    EXPECT_NE(MainCommandTestAccess::closeTimer(*frame), 0u);
}

TEST_F(MainCommandTest, OrderPopupCommandWithoutThePopupAnswersOne)
{
    // The popup itself: PopupTest.OrderPopupIsBroughtBackIntoTheWorkAreaAndShown.
    makeFrame();
    EXPECT_EQ(command(QStringLiteral("9003"), 2), 1);
}

TEST_F(MainCommandTest, RestartHandsTheLoginLineToTheRestartProgramAndNeverLogsIt)
{
    // The restart program of the installation writes its arguments to a file.
    const QString out = install.path(QStringLiteral("restart-args.txt"));
    // The script prints one line per argument, so a login line split at its space would show as
    // two lines. It writes to a temporary name and then renames it: once restart-args.txt exists,
    // its content is complete, which the wait below relies on.
    ASSERT_TRUE(install.writeFile(QStringLiteral("OrvaneDataComm"),
                                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0-args.tmp\"\n"
                                  "mv \"$0-args.tmp\" \"$(dirname \"$0\")/restart-args.txt\"\n"));
    QFile::setPermissions(install.path(QStringLiteral("OrvaneDataComm")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("testid"));
    // A password with the separator and a space: it stays one argument as the store holds it.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERPW"), QStringLiteral("p w,$1"));

    makeFrame();
    LogCapture log(0xFFFF);
    EXPECT_EQ(command(QStringLiteral("3000")), 1);
    EXPECT_EQ(MainCommandTestAccess::confirmClose(*frame), 0);
    EXPECT_EQ(MainCommandTestAccess::saveLayout(*frame), 0);

    // The script runs as a process of its own and may finish after the command returns. The wait
    // ends as soon as the file appears and gives up after 100 rounds of 50 ms, about 5 s; the open
    // below then fails the test.
    for (int i = 0; i < 100 && !QFileInfo::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The id is enciphered, the password is not. The line has two commas: the first ends the id,
    // the second belongs to the password. The final line break comes from the script's printf.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("restart:E[testid],p w,$1\n"));
    EXPECT_EQ(CMainFrame::RestartArgument(), QStringLiteral("restart:E[testid],p w,$1"));

    for (const auto& record : log.Records()) {
        EXPECT_FALSE(record.text.contains(QStringLiteral("p w,$1"))) << record.text.toStdString();
        EXPECT_FALSE(record.text.contains(QStringLiteral("restart:"))) << record.text.toStdString();
    }
    // No file of the line is left behind in the installation.
    EXPECT_EQ(QDir(install.root()).entryList(QDir::Files).filter(QStringLiteral("restart")),
              QStringList{QStringLiteral("restart-args.txt")});
}

// No program file is written into the installation here, so the start fails with one ERROR record,
// yet the command answers 1 and clears the confirmation flag.
TEST_F(MainCommandTest, RestartClosesEvenWithoutTheProgram)
{
    makeFrame();
    LogCapture log;
    EXPECT_EQ(command(QStringLiteral("3000")), 1);
    EXPECT_EQ(MainCommandTestAccess::confirmClose(*frame), 0);
    ASSERT_EQ(log.RecordsAt(QStringLiteral("ERROR")).size(), 1);
}

TEST_F(MainCommandTest, ServerTimeIsTakenOnlyAsFourteenDigitsOfAValidTime)
{
    makeFrame();
    // The letter and sign rows are fourteen characters long, so a length check alone would let
    // them through. The month to second rows are fourteen digits that name no real time, such as
    // 29 February in 2023, while the same day in 2024 is taken.
    const struct {
        const char* name;
        const char* text;
        bool taken;
    } cases[] = {
        {"valid", "20240105093015", true},
        {"leap day", "20240229235959", true},
        {"thirteen digits", "2024010509301", false},
        {"fifteen digits", "202401050930150", false},
        {"letter", "2024010509301x", false},
        {"leading space", " 20240105093015", false},
        {"sign", "+2024010509301", false},
        {"month 13", "20241305093015", false},
        {"month 0", "20240005093015", false},
        {"30 February", "20240230093015", false},
        {"29 February 2023", "20230229093015", false},
        {"hour 24", "20240105243015", false},
        {"minute 60", "20240105096015", false},
        {"second 60", "20240105093060", false},
        {"words", "abc", false},
    };
    for (const auto& c : cases) {
        // Put back for each row, so a date stored by a taken row cannot pass for the result of the
        // next.
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("ServTime"), QStringLiteral("before"));
        const qint64 offsetBefore = frame->GetServerTimeOffset();
        LogCapture log;
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(command(QStringLiteral("8888"), WPARAM(text.utf16())), 1) << c.name;
        if (c.taken) {
            // Only the date part is stored: 20240105093015 leaves 20240105.
            EXPECT_EQ(value("Application", "ServTime"), text.left(8)) << c.name;
            // fromString without a zone gives local time, so the digits are read as the machine's
            // local time and turned into UTC for the comparison.
            const QDateTime expected = QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss"));
            EXPECT_LE(std::abs(frame->ServerCorrectedUtc().secsTo(expected.toUTC())), 2) << c.name;
            EXPECT_TRUE(log.RecordsAt(QStringLiteral("WARN")).isEmpty()) << c.name;
        } else {
            EXPECT_EQ(value("Application", "ServTime"), QStringLiteral("before")) << c.name;
            EXPECT_EQ(frame->GetServerTimeOffset(), offsetBefore) << c.name;
            EXPECT_EQ(log.RecordsAt(QStringLiteral("WARN")).size(), 1) << c.name;
        }
    }
    // An empty text changes nothing and is not an error.
    LogCapture log;
    EXPECT_EQ(frame->SyncServerTime(QString()), 1);
    EXPECT_EQ(command(QStringLiteral("8888"), 0), 1);
    // Holds because the last row of the table is a refused one, which leaves the marker in place.
    // A taken row added at the end would break this check.
    EXPECT_EQ(value("Application", "ServTime"), QStringLiteral("before"));
    EXPECT_TRUE(log.Records().isEmpty());
}

TEST_F(MainCommandTest, UserEventWithoutAScreenDoesNothing)
{
    makeFrame();
    // Answers 0, unlike the main commands above, which answer 1.
    EXPECT_EQ(send(WM_SHELL_USER_EVENT, 77, 0), 0);
}

} // namespace
