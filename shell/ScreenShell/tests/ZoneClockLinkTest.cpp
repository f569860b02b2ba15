// The frame's link to the world-clock program: the start with its arguments, the copy-data
// commands as a stand-in ZoneClock window of the test receives them, and "stop" giving up
// on a window that does not close.
#include "MainFrameFixture.h"

#include "platform/Process.h"

#include <QDateTime>

namespace {

// A window titled "ZoneClock" that records what reaches it.
class ZoneClockWindow {
public:
    struct Copy {
        ULONG_PTR command = 0;
        QByteArray bytes;
        WPARAM sender = 0;
    };

    explicit ZoneClockWindow(bool closes = true)
        : m_window(
              [this, closes](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                  if (message == WM_CLOSE) {
                      ++closeRequests;
                      if (closes)
                          DestroyWindow(m_window.GetSafeHwnd());
                      return 0;
                  }
                  if (message == WM_COPYDATA) {
                      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                      copies.append({data->dwData,
                                     QByteArray(static_cast<const char*>(data->lpData), int(data->cbData)), wParam});
                      return 1;
                  }
                  return 0;
              },
              QStringLiteral("ZoneClock"))
    {
    }
    bool exists() const { return IsWindow(m_window.GetSafeHwnd()) != FALSE; }

    QList<Copy> copies;
    int closeRequests = 0;

private:
    CMessageWindow m_window;
};

// The text as ZoneClock receives it: UTF-16 with its terminating zero.
QByteArray utf16z(const QString& text)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), int(text.size() * 2));
    bytes.append(2, '\0');
    return bytes;
}

class ZoneClockLink : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        CMainFrame::SetZoneClockStarter([this](const QString& program, const QStringList& arguments) {
            starts.append(QStringList{program} + arguments);
            return true;
        });
    }
    void TearDown() override
    {
        CMainFrame::SetZoneClockStarter({});
        MainFrameTest::TearDown();
    }

    QList<QStringList> starts;
};

TEST_F(ZoneClockLink, CommandsReachTheWindowAsUtf16WithTheirNumber)
{
    CMainFrame& frame = makeFrame();
    // No window: nothing is sent, nothing fails.
    frame.ZoneClockCommand(QStringLiteral("add"), QStringLiteral("SEOUL"));

    ZoneClockWindow zoneClock;
    frame.ZoneClockCommand(QStringLiteral("add"), QStringLiteral("SEOUL"));
    frame.ZoneClockCommand(QStringLiteral("sync"), QStringLiteral("2024-01-05 09:30:15"));
    frame.ZoneClockCommand(QStringLiteral("other"), QStringLiteral("x"));
    ASSERT_EQ(zoneClock.copies.size(), 2);
    EXPECT_EQ(zoneClock.copies.at(0).command, 1u);
    EXPECT_EQ(zoneClock.copies.at(0).bytes, QByteArray("S\0E\0O\0U\0L\0\0\0", 12));
    EXPECT_EQ(zoneClock.copies.at(0).sender, WPARAM(frame.GetSafeHwnd()));
    EXPECT_EQ(zoneClock.copies.at(1).command, 2u);
    EXPECT_EQ(zoneClock.copies.at(1).bytes, utf16z(QStringLiteral("2024-01-05 09:30:15")));

    // The server time goes to ZoneClock as UTC.
    ASSERT_EQ(frame.SyncServerTime(QStringLiteral("20240105093015")), 1);
    ASSERT_EQ(zoneClock.copies.size(), 3);
    const QDateTime utc = QDateTime(QDate(2024, 1, 5), QTime(9, 30, 15)).toUTC();
    const QByteArray sent = zoneClock.copies.at(2).bytes;
    EXPECT_EQ(zoneClock.copies.at(2).command, 2u);
    // The seconds may have moved on while the test ran.
    EXPECT_EQ(sent.left(32), utf16z(utc.toString(QStringLiteral("yyyy-MM-dd HH:mm"))).left(32));
    EXPECT_EQ(sent.size(), 40);
}

TEST_F(ZoneClockLink, StopAsksTenTimesAtMostAndEndsWhenTheWindowIsGone)
{
    CMainFrame& frame = makeFrame();
    {
        ZoneClockWindow stubborn(false);
        frame.ZoneClockCommand(QStringLiteral("stop"), QString());
        EXPECT_EQ(stubborn.closeRequests, 10);
        EXPECT_TRUE(stubborn.exists());
    }
    ZoneClockWindow polite;
    frame.ZoneClockCommand(QStringLiteral("stop"), QString());
    EXPECT_EQ(polite.closeRequests, 1);
    EXPECT_FALSE(polite.exists());
}

TEST_F(ZoneClockLink, TheStandAloneClockStartsZoneClockOnceThenAddsTheShownCity)
{
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader 1"));
    CMainFrame& frame = makeFrame();
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("WorldTime"), QStringLiteral("GMTName0"),
                           QStringLiteral("SEOUL"));

    send(WM_SYSCOMMAND, 73, 1000);
    // The program beside this one, with the user id as one argument.
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.at(0), (QStringList{ProgramFolder() + "/ZoneClock", "-main", "trader 1"}));

    // Once its window is there, the choice adds the shown city instead.
    ZoneClockWindow zoneClock;
    send(WM_SYSCOMMAND, 73, 1000);
    EXPECT_EQ(starts.size(), 1);
    ASSERT_EQ(zoneClock.copies.size(), 1);
    EXPECT_EQ(zoneClock.copies.at(0).command, 1u);
    EXPECT_EQ(zoneClock.copies.at(0).bytes, utf16z(QStringLiteral("SEOUL")));
    EXPECT_TRUE(frame.IsZoneClockRunning());
}

} // namespace
