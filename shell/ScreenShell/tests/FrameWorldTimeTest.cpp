// The main frame's world cities and caption clock: the city table of Memory "WorldTime", the
// clock settings, the time text in 12 and 24 hours with the server's time, and the choice of
// a city.
#include "MainFrameFixture.h"

#include "ScreenShell/WorldTime.h"

#include <QTest>

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

class ThemeTestAccess {
public:
    static void loadWorldTime(CMainFrame& frame) { frame.LoadWorldTime(); }
};

namespace {

bool WaitUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 300 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

class FrameWorldTime : public MainFrameTest {
protected:
    // Cities 0 to 3 with their offsets; CITY4 is left empty.
    static void setCities()
    {
        const QStringList cities{"SEOUL", "NEW YORK", "ST. JOHNS", "KATHMANDU"};
        const QStringList offsets{"9:00", "-5:00", "-3:30", "5:45"};
        for (int i = 0; i < cities.size(); ++i) {
            CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY%1").arg(i), cities.at(i));
            CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("GMT%1").arg(i), offsets.at(i));
        }
        CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY5"), QStringLiteral("LONDON"));
    }
    static QString clockConfig(const char* key)
    {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("WorldTime"),
                                       QString::fromLatin1(key), QString());
    }
    // The frame with its caption skinned and the clock settings of the map read.
    CMainFrame& startWithCaption(const QMap<QString, QString>& settings)
    {
        CMainFrame& made = makeFrame();
        made.GetThemeHelper().Init(&made);
        reload(settings);
        return made;
    }
    void reload(const QMap<QString, QString>& settings)
    {
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("WorldTime"), it.key(), it.value());
        ThemeTestAccess::loadWorldTime(*frame);
    }
    LRESULT caption(WPARAM command, LPARAM lParam) { return send(WM_SYSCOMMAND, command, lParam); }
};

TEST_F(FrameWorldTime, CityTableEndsAtTheFirstEmptyEntryAndOffsetsKeepTheSignOfTheirMinutes)
{
    setCities();
    CMainFrame& frame = makeFrame();
    frame.CountCities();
    EXPECT_EQ(frame.GetCityCount(), 4);

    struct Row {
        int index;
        const char* name;
        int seconds;
    };
    const Row rows[] = {
        {0, "SEOUL", 9 * 3600},
        {1, "NEW YORK", -5 * 3600},
        // The minutes keep their own sign: -3 hours and +30 minutes.
        {2, "ST. JOHNS", -150 * 60},
        {3, "KATHMANDU", 345 * 60},
        {4, "", -1},
        {-1, "", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(frame.CityName(row.index), QString::fromLatin1(row.name));
        EXPECT_EQ(frame.GmtOffsetSeconds(row.index), row.seconds);
    }
    // A city without an offset.
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("GMT1"), QString());
    EXPECT_EQ(frame.GmtOffsetSeconds(1), -1);

    // Without any city the list still counts CITY0.
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY1"), QString());
    frame.CountCities();
    EXPECT_EQ(frame.GetCityCount(), 1);
}

TEST_F(FrameWorldTime, TheCaptionShowsTheConfiguredCityFoundByItsNormalizedName)
{
    setCities();
    CMainFrame& frame =
        startWithCaption({{"Clock0", "1"}, {"HourDisp", "24"}, {"GMTName0", "*new york "}});
    EXPECT_EQ(CMainFrame::NormalizeCityName(QStringLiteral(" *new york* ")), QStringLiteral("NEW YORK"));
    EXPECT_EQ(frame.FindCityIndex(QStringLiteral("*kathmandu ")), 3);
    EXPECT_EQ(frame.FindCityIndex(QStringLiteral("PARIS")), -1);

    // The timer of the caption clock refreshes it.
    send(WM_TIMER, 9000);
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeCity(), QStringLiteral("NEW YORK"));
    const QString expected = CMainFrame::ClockTextAt(QDateTime::currentDateTimeUtc(), -5 * 3600, false, false);
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeText().left(5), expected.left(5));
    EXPECT_EQ(frame.ActiveClockSlot(), 0);
}

TEST_F(FrameWorldTime, ClockTextIn12And24Hours)
{
    struct Row {
        const char* utc;
        int offset;
        bool daylight;
        bool twelve;
        const char* text;
    };
    const Row rows[] = {
        {"13:05:09", 0, false, true, "01:05:09"},
        {"13:05:09", 0, false, false, "13:05:09"},
        {"12:30:00", 0, false, true, "12:30:00"},
        {"00:10:00", 0, false, true, "00:10:00"},
        {"02:00:00", -150 * 60, false, false, "23:30:00"},
        {"02:00:00", 9 * 3600, true, false, "12:00:00"},
        {"04:00:00", 9 * 3600, true, true, "02:00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QDateTime utc(QDate(2024, 1, 5), QTime::fromString(QString::fromLatin1(row.utc)), Qt::UTC);
        EXPECT_EQ(CMainFrame::ClockTextAt(utc, row.offset, row.daylight, row.twelve), QString::fromLatin1(row.text));
    }
}

TEST_F(FrameWorldTime, ClockFollowsTheServerTime)
{
    setCities();
    CMainFrame& frame = startWithCaption({{"Clock0", "1"}, {"HourDisp", "12"}, {"GMTName0", "SEOUL"}});
    // The server's time is local time of this machine.
    ASSERT_EQ(frame.SyncServerTime(QStringLiteral("20240105093015")), 1);
    const QDateTime server(QDate(2024, 1, 5), QTime(9, 30, 15));
    const QString expected = CMainFrame::ClockTextAt(server.toUTC(), 9 * 3600, false, true);
    EXPECT_EQ(frame.GetClockText(0).left(5), expected.left(5));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0\\d|1[0-2]):[0-5]\\d:[0-5]\\d$"))
                    .match(frame.GetClockText(0))
                    .hasMatch());
}

TEST_F(FrameWorldTime, ChoosingACityFromThePopupStoresItOnlyWhileTheClockIsShown)
{
    setCities();
    CMainFrame& frame = startWithCaption({{"GMTName0", "SEOUL"}});

    // Clock off: the setting stays.
    caption(201, 1);
    caption(73, 3);
    EXPECT_EQ(clockConfig("GMTName0"), QStringLiteral("SEOUL"));

    reload({{"Clock0", "1"}});
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeCity(), QStringLiteral("SEOUL"));
    // A city chosen without the popup open is ignored.
    caption(73, 1);
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeCity(), QStringLiteral("SEOUL"));

    caption(201, 1);
    caption(73, 3);
    EXPECT_EQ(clockConfig("GMTName0"), QStringLiteral("KATHMANDU"));
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeCity(), QStringLiteral("KATHMANDU"));
    const QString expected = CMainFrame::ClockTextAt(QDateTime::currentDateTimeUtc(), 345 * 60, false, false);
    EXPECT_EQ(frame.GetThemeHelper().GetWorldTimeText().left(5), expected.left(5));
    // The choice closed the popup: a second choice is ignored.
    caption(73, 0);
    EXPECT_EQ(clockConfig("GMTName0"), QStringLiteral("KATHMANDU"));
}

TEST_F(FrameWorldTime, PopupListsTheStandAloneClockAndEveryCityUnderTheCaptionClock)
{
    setCities();
    CMainFrame& frame = startWithCaption({{"Clock0", "1"}, {"GMTName0", "SEOUL"}});
    // Not before it is asked for.
    EXPECT_EQ(frame.GetWorldTimePopup(), nullptr);

    caption(201, 1);
    CWorldTime* popup = frame.GetWorldTimePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    // 166 wide, 23 per city and 43 more high, its right edge at the clock's.
    EXPECT_EQ(popup->size(), QSize(166, 23 * 4 + 43));
    EXPECT_EQ(popup->geometry().right(), frame.mapToGlobal(QPoint(frame.width() - 1, 0)).x());
    ASSERT_EQ(popup->GetButtonCount(), 5);
    EXPECT_EQ(popup->GetButton(0)->city, QStringLiteral("*Standalone Clock*"));
    EXPECT_EQ(popup->GetButton(0)->offset, 0);
    EXPECT_EQ(popup->GetButton(3)->city, QStringLiteral("ST. JOHNS"));
    EXPECT_EQ(popup->GetButton(3)->offset, -150 * 60);
    // The caption's city is the active row.
    const auto activeRows = [&] {
        QStringList rows;
        for (int i = 0; i < popup->GetButtonCount(); ++i) {
            if (popup->GetButton(i)->active)
                rows << popup->GetButton(i)->city;
        }
        return rows;
    };
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("SEOUL")});

    // A click on a city's row shows that city and closes the popup.
    QTest::mouseClick(popup, Qt::LeftButton, {}, CWorldTime::RowRect(2).ToQRect().center());
    EXPECT_TRUE(WaitUntil([&] { return frame.GetThemeHelper().GetWorldTimeCity() == QStringLiteral("NEW YORK"); }));
    EXPECT_TRUE(WaitUntil([&] { return !popup->isVisible(); }));
    EXPECT_EQ(clockConfig("GMTName0"), QStringLiteral("NEW YORK"));

    // Shown again it is the same window with the same rows.
    CMemoryImpl::SetValue(QStringLiteral("WorldTime"), QStringLiteral("CITY4"), QStringLiteral("PARIS"));
    caption(201, 1);
    EXPECT_EQ(frame.GetWorldTimePopup(), popup);
    EXPECT_EQ(popup->GetButtonCount(), 5);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("NEW YORK")});
    caption(201, 0);
    EXPECT_FALSE(popup->isVisible());
}

} // namespace
