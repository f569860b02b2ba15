// The clock host in the test's process: clocks from the user file and by copy-data, the
// items' texts and clicks, and the save at WM_CLOSE.
#include "OneClock.h"
#include "WorldTimeList.h"
#include "ZoneClockDlg.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Creates the folders first, because opening a QFile for writing does not create its parent
// folder.
void PutFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives each test its own installation root with a layout and three cities but no user file. A
// test that wants saved clocks must write that file before it calls Start.
class ZoneClockHost : public testing::Test {
protected:
    void SetUp() override
    {
        QFile layout(RootFile(QStringLiteral("sample/Data/ZoneClock.xml")));
        ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
        PutFile(root.filePath(QStringLiteral("Data/ZoneClock.xml")), layout.readAll());
        // VIETNAM stands third, so a clock opened on it (zone 2) can be told from one that fell
        // back to zone 0.
        PutFile(root.filePath(QStringLiteral("Data/config.xml")),
              "<Config><WorldTime><CITY0>HANOI</CITY0><GMT0>7:00</GMT0><CITY1>ST JOHN'S</CITY1><GMT1>-3:30</GMT1>"
              "<CITY2>VIETNAM</CITY2><GMT2>7:00</GMT2></WorldTime></Config>");
    }
    QString UserFile() const { return root.filePath(QStringLiteral("UserData/kim/LastWorldTime.xml")); }
    static LRESULT AddCity(HWND host, const QString& city)
    {
        // The size is in bytes and includes the closing null: VIETNAM takes 7 * 2 + 2 = 16. The
        // pointer leads into the caller's string, which stays alive because SendMessage returns
        // only after the message is handled.
        COPYDATASTRUCT data{1, DWORD(city.size() * 2 + 2), const_cast<void*>(static_cast<const void*>(city.utf16()))};
        return SendMessage(host, WM_COPYDATA, 0, LPARAM(&data));
    }

    // Outlives each test's host, which is local to the test body, so the folder still exists while
    // the host is destroyed.
    QTemporaryDir root;
};

TEST_F(ZoneClockHost, SavedClocksOpenAndCopyDataAddsOnlyListedCities)
{
    // The saved rectangle is far smaller than a clock, which shows that its size is not used. Zone
    // 7 is past the three cities and falls back to 0.
    PutFile(UserFile(), "<WorldTime><Item rect=\"40,50,45,55\" zone=\"1\" ampm=\"0\"/><Item zone=\"7\"/></WorldTime>");
    CZoneClockDlg host(root.path(), QStringLiteral("kim"));
    host.Start();
    EXPECT_EQ(FindWindow(QString(), QStringLiteral("ZoneClock")), host.Window());
    ASSERT_EQ(host.ClockCount(), 2);
    COneClock* clock = host.Clock(0);
    // The saved corner with the layout's size.
    EXPECT_EQ(clock->Property().rect.topLeft(), QPoint(40, 50));
    EXPECT_EQ(clock->Property().rect.size(), host.MainItem()->rect.size());
    EXPECT_EQ(host.Clock(1)->Property().zone, 0);

    // Returns a copy; an unknown name gives an empty item, not a failure.
    const auto item = [&](const char* name) {
        for (const CClockItem& i : host.Items())
            if (i.name == QLatin1String(name))
                return i;
        return CClockItem();
    };
    EXPECT_EQ(clock->ItemText(item("Zone")), QStringLiteral("ST JOHN'S (GMT-3:30)"));
    EXPECT_EQ(clock->ItemText(item("24/12")), QStringLiteral("24 Time"));
    EXPECT_TRUE(clock->ItemText(item("AMPM")).isEmpty());
    // Only the length of "hh:mm:ss" is checked, since the text follows the running clock.
    EXPECT_EQ(clock->ItemText(item("Time")).size(), 8);
    // The item shows the current mode, so one click changes its label and makes the AM/PM text
    // appear.
    clock->Click(QStringLiteral("24/12"));
    EXPECT_EQ(clock->ItemText(item("24/12")), QStringLiteral("AM/PM"));
    EXPECT_FALSE(clock->ItemText(item("AMPM")).isEmpty());
    const CClockItem* hit = clock->ItemAt(item("Close").rect.center());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, QStringLiteral("Close"));
    EXPECT_EQ(clock->ItemAt(QPoint(-50, -50)), nullptr);

    // The reply is 1 for an unlisted city as well, so only the clock count tells whether one was
    // added.
    EXPECT_EQ(AddCity(host.Window(), QStringLiteral("NOWHERE")), 1);
    EXPECT_EQ(host.ClockCount(), 2);
    EXPECT_EQ(AddCity(host.Window(), QStringLiteral("VIETNAM")), 1);
    ASSERT_EQ(host.ClockCount(), 3);
    EXPECT_EQ(host.Clock(2)->Property().zone, 2);

    // The message is handled before SendMessage returns, so the file can be read at once. It must
    // hold the clicked 12-hour mode and the city added by copy-data.
    SendMessage(host.Window(), WM_CLOSE);
    QList<CClockProperty> saved;
    ASSERT_TRUE(zoneclock::ReadUserFile(UserFile(), 3, &saved));
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0].zone, 1);
    EXPECT_TRUE(saved[0].twelveHour);
    EXPECT_EQ(saved[2].zone, 2);
}

TEST_F(ZoneClockHost, TheZoneLineOpensTheCityListAndARowChoosesTheCity)
{
    CZoneClockDlg host(root.path(), QStringLiteral("kim"));
    host.Start();
    ASSERT_EQ(host.ClockCount(), 1);
    COneClock* clock = host.Clock(0);
    // The list is a top-level window of its own; a hidden one is passed over, so null means that
    // none is open.
    const auto cityList = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* list = dynamic_cast<CWorldTime*>(widget); list && list->isVisible())
                return list;
        // The cast gives both returns the same type, which the lambda needs to deduce its result.
        return static_cast<CWorldTime*>(nullptr);
    };
    const auto clickRow = [](QWidget* list, int row) {
        // Aims near the middle of a row: 11 pixels of frame, 23 per row, then 10 more. Row 1 gives
        // y = 44, inside its span of 34 to 56.
        const QPointF at(20, 11 + 23 * row + 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list, &press);
    };

    clock->Click(QStringLiteral("Zone"));
    CWorldTime* list = cityList();
    ASSERT_TRUE(list);
    // One row of 23 pixels per city and 20 pixels of frame; the list hangs below the zone line.
    EXPECT_EQ(list->size(), QSize(166, 23 * 3 + 20));
    // y = 39 is 28 pixels below the frame, and 28 / 23 gives row 1; the next point lies on the
    // frame, which belongs to no row.
    EXPECT_EQ(list->RowAt(QPoint(20, 11 + 23 + 5)), 1);
    EXPECT_EQ(list->RowAt(QPoint(2, 2)), -1);
    clickRow(list, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(clock->Property().zone, 1);

    // Closing the list without a choice keeps the city.
    clock->Click(QStringLiteral("Zone"));
    // The second opening shows the same list object again, so the pointer stays good for the
    // clicks below.
    ASSERT_EQ(cityList(), list);
    list->hide();
    EXPECT_EQ(clock->Property().zone, 1);
    clock->Click(QStringLiteral("Zone"));
    clickRow(list, 0);
    EXPECT_EQ(clock->Property().zone, 0);
}

TEST_F(ZoneClockHost, ADraggedClockSnapsToAnotherClockAndToTheScreenEdge)
{
    // The first clock spans 100 to 320 across and 100 to 174 down; the expected positions below
    // are reckoned from these edges.
    PutFile(UserFile(), "<WorldTime><Item rect=\"100,100,320,174\" zone=\"0\"/>"
                        "<Item rect=\"400,400,620,474\" zone=\"1\"/></WorldTime>");
    CZoneClockDlg host(root.path(), QStringLiteral("kim"));
    host.Start();
    ASSERT_EQ(host.ClockCount(), 2);
    COneClock* clock = host.Clock(1);
    // A free place of the clock (no item there) drags the window.
    const QPoint grip(200, 40);
    ASSERT_EQ(clock->ItemAt(grip), nullptr);
    // The local point is worked out from the window's present place, because the clock moves
    // between events.
    const auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
        const QPointF local = global - clock->frameGeometry().topLeft();
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(clock, &event);
    };
    // Each drag starts where the last one ended. The grip is added to both ends, so topLeft is the
    // place asked for before snapping.
    const auto dragTo = [&](const QPoint& topLeft) {
        send(QEvent::MouseButtonPress, clock->frameGeometry().topLeft() + grip, Qt::LeftButton);
        send(QEvent::MouseMove, topLeft + grip, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, topLeft + grip, Qt::NoButton);
        return clock->frameGeometry().topLeft();
    };
    const struct {
        QPoint dropped;
        QPoint snapped;
    } drops[] = {
        // Five pixels below the other clock and three to the right: under it with one pixel
        // of overlap, left edges aligned.
        {{103, 179}, {100, 173}},
        // Five pixels above it: on top of it, left edges aligned.
        {{95, 20}, {100, 27}},
        // Away from the other clock, near the screen's left edge.
        {{6, 300}, {0, 300}},
        // Nothing near: where it was dropped.
        {{250, 300}, {250, 300}},
    };
    for (const auto& drop : drops)
        EXPECT_EQ(dragTo(drop.dropped), drop.snapped) << drop.dropped.x() << "," << drop.dropped.y();
    // Snapping moves the dragged clock only; the one it joined stays put.
    EXPECT_EQ(host.Clock(0)->frameGeometry().topLeft(), QPoint(100, 100));
}

TEST_F(ZoneClockHost, WithoutAUserFileOneClockOpensOnVietnamAndTheLastCloseSavesNothing)
{
    CZoneClockDlg host(root.path(), QStringLiteral("kim"));
    host.Start();
    ASSERT_EQ(host.ClockCount(), 1);
    EXPECT_EQ(host.Clock(0)->Property().zone, 2);
    host.Clock(0)->Click(QStringLiteral("Close"));
    EXPECT_EQ(host.ClockCount(), 0);
    // With no clocks left, closing writes no file, so the next start opens the Vietnam clock
    // again, not an empty desktop.
    SendMessage(host.Window(), WM_CLOSE);
    EXPECT_FALSE(QFile::exists(UserFile()));
}

} // namespace
