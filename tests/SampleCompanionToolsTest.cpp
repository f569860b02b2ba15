// The companion programs beside the sample terminal: the spreadsheet server takes its values
// from the links screen's spreadsheet link, and the world clock starts from the world-time
// popup and ends with the terminal, keeping the user's clocks.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/CommandIds.h"
#include "ScreenShell/WorldTime.h"
#include "SheetRtd/RtdServer.h"

#include <QTest>

#include <csignal>

namespace {

struct CountedUpdates : IRTDUpdateEvent {
    void UpdateNotify() override { ++count; }
    int count = 0;
};

TEST(SheetRtd, TheLinksScreensValuesReachASpreadsheetTopic)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    ASSERT_TRUE(terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0908"), QStringLiteral("Links")));

    IRtdServer* server = CreateRtdServer();
    CountedUpdates updates;
    long result = 0;
    ASSERT_EQ(server->ServerStart(&updates, &result), S_OK);
    const QStringList topic{QStringLiteral("17.VNM.last")};
    bool getNew = false;
    QVariant value;
    ASSERT_EQ(server->ConnectData(5, &topic, &getNew, &value), S_OK);
    EXPECT_EQ(value.toString(), QStringLiteral("Waiting..."));
    // The link asks the double for the snapshot and hands the value back.
    QVariantList array;
    long count = 0;
    EXPECT_TRUE(WaitUntil([&] {
        array.clear();
        server->RefreshData(&count, &array);
        return count == 1 && array[1].toList().value(0) != QVariant(QStringLiteral("Waiting..."));
    }, 20000));
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[0].toList(), QVariantList{qint32(5)});
    EXPECT_EQ(array[1].toList(), QVariantList{QStringLiteral("1,050")});
    // The refresh timer tells the spreadsheet while it runs.
    EXPECT_TRUE(WaitUntil([&] { return updates.count > 0; }));
    EXPECT_EQ(server->ServerTerminate(), S_OK);
    DestroyRtdServer(server);
}

TEST(ZoneClock, StartsFromTheWorldTimePopupAndEndsWithTheTerminal)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const QString user = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"), QString());
    const QString userFile = terminal.sample.install.path(QStringLiteral("UserData/%1/LastWorldTime.xml").arg(user));
    QFile::remove(userFile);

    SendMessage(terminal.frame->GetSafeHwnd(), WM_COMMAND, ID_VIEW_WORLD_TIME, 0);
    CWorldTime* popup = terminal.frame->GetWorldTimePopup();
    ASSERT_TRUE(popup && popup->isVisible());
    // The first row is the stand-alone clock.
    QTest::mouseClick(popup, Qt::LeftButton, {}, CWorldTime::RowRect(0).ToQRect().center());
    HWND clock = 0;
    ASSERT_TRUE(WaitUntil([&] { return (clock = FindWindow(QString(), QStringLiteral("ZoneClock"))) != 0; }, 20000))
        << "ZoneClock did not start";
    DWORD pid = 0;
    GetWindowThreadProcessId(clock, &pid);
    ASSERT_NE(pid, 0u);
    EXPECT_TRUE(terminal.frame->IsZoneClockRunning());

    // A clock for a city of the list, by copy-data as the terminal sends it.
    terminal.frame->ZoneClockCommand(QStringLiteral("add"), QStringLiteral("SEOUL"));
    // The terminal's window goes (its installation stays); the clock saves the user's
    // clocks and ends.
    terminal.frame.reset();
    const bool ended = WaitUntil([&] { return !IsWindow(clock) && ::kill(pid_t(pid), 0) != 0; }, 20000);
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(ended) << "ZoneClock did not end with the terminal";
    QFile saved(userFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << userFile.toStdString();
    const QByteArray bytes = saved.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_TRUE(text.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<WorldTime>\n")));
    // The default clock (no VIETNAM in the sample's cities: the first) and SEOUL's (the second).
    EXPECT_EQ(text.count(QLatin1String("<Item ")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("zone=\"0\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("zone=\"1\""))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1String("</WorldTime>")));
}

} // namespace
