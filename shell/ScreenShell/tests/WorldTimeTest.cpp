#include "ScreenBarFixture.h"

#include "FakeApplication.h"
#include "ScreenShell/WorldTime.h"

#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QImage>
#include <QTest>
#include <QTimeZone>

// The world-time pop-up: its cities' times from an injected clock, its rows, clicks and
// colours.

namespace worldtime {

// Reports daylight-saving time for the cities it is given.
class DaylightApplication : public FakeApplication {
public:
    QStringList summerCities;
    int IsDaylightSaving(const QString& city) override { return summerCities.contains(city) ? 1 : 0; }
};

// 2026-03-05 23:30:15 UTC.
QDateTime FixedUtc()
{
    return QDateTime(QDate(2026, 3, 5), QTime(23, 30, 15), QTimeZone::utc());
}

class WorldTimeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        popup = std::make_unique<CWorldTime>(nullptr, owner.GetSafeHwnd());
        popup->SetApplication(&application);
        popup->SetClock(FixedUtc);
    }
    void TearDown() override
    {
        popup.reset();
        ShellTest::TearDown();
    }
    // Shows the pop-up with the rows, as the frame makes it for that many cities.
    void ShowWith(const QStringList& cities, int height = -1)
    {
        for (const QString& city : cities)
            popup->add_Button(city, 0);
        popup->Create(QRect(100, 100, CWorldTime::kWindowWidth,
                            height < 0 ? CWorldTime::WindowHeight(int(cities.size())) : height));
        popup->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
    }
    QPoint RowCentre(int row) const { return CWorldTime::RowRect(row).ToQRect().center(); }

    screenbar::MessageRecorder owner;
    DaylightApplication application;
    std::unique_ptr<CWorldTime> popup;
};

struct CityTimeCase {
    const char* name;
    int offset;
    bool summer;
    const char* shown;
};

void PrintTo(const CityTimeCase& c, std::ostream* os)
{
    *os << c.name;
}

const CityTimeCase kCityTimes[] = {
    {"Utc", 0, false, "23:30:15"},
    {"SeoulPassesMidnight", 32400, false, "08:30:15"},
    {"DaylightSavingAddsAnHour", 32400, true, "09:30:15"},
    {"WestOfGreenwich", -18000, false, "18:30:15"},
    {"HalfHourZone", 19800, false, "05:00:15"},
};

class WorldTimeCityTime : public WorldTimeTest, public ::testing::WithParamInterface<CityTimeCase> {};

TEST_P(WorldTimeCityTime, IsUtcPlusOffsetPlusDaylightSaving)
{
    const CityTimeCase& c = GetParam();
    if (c.summer)
        application.summerCities << QStringLiteral("City");
    popup->add_Button(QStringLiteral("City"), c.offset);
    EXPECT_EQ(popup->GetCityTime(*popup->GetButton(0)), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Offsets, WorldTimeCityTime, ::testing::ValuesIn(kCityTimes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTimeTest, RowsAreUniqueAndOneAtMostIsActive)
{
    popup->add_Button(QStringLiteral("*Standalone Clock*"), 0);
    popup->add_Button(QStringLiteral("Seoul"), 32400);
    popup->add_Button(QString(), 0);
    EXPECT_EQ(popup->GetButtonCount(), 2) << "an empty city is not added";

    popup->active_Button(QStringLiteral("Seoul"));
    ASSERT_TRUE(popup->GetButtonByCity(QStringLiteral("Seoul")));
    EXPECT_TRUE(popup->GetButtonByCity(QStringLiteral("Seoul"))->active);
    popup->add_Button(QStringLiteral("Seoul"), 0);
    EXPECT_EQ(popup->GetButtonCount(), 2);
    EXPECT_TRUE(popup->GetButtonByCity(QStringLiteral("Seoul"))->active) << "a listed city changes nothing";
    EXPECT_EQ(popup->GetButtonByCity(QStringLiteral("Seoul"))->offset, 32400);

    popup->add_Button(QStringLiteral("London"), 0);
    EXPECT_FALSE(popup->GetButtonByCity(QStringLiteral("Seoul"))->active) << "a new row clears the active mark";
    popup->active_Button(QStringLiteral("London"));
    popup->active_Button(QStringLiteral("Nowhere"));
    EXPECT_FALSE(popup->GetButtonByCity(QStringLiteral("London"))->active);

    EXPECT_FALSE(popup->GetButtonByCity(QStringLiteral("seoul"))) << "names are compared exactly";
    popup->del_Button(QStringLiteral("seoul"));
    EXPECT_EQ(popup->GetButtonCount(), 3);
    popup->del_Button(QStringLiteral("Seoul"));
    EXPECT_EQ(popup->GetButtonCount(), 2);
    EXPECT_EQ(popup->GetButton(1)->city, QStringLiteral("London"));
    popup->DeleteAll_Button();
    EXPECT_EQ(popup->GetButtonCount(), 0);
}

TEST_F(WorldTimeTest, ClicksAskTheOwnerForTheCityAndHiddenRowsDoNotReact)
{
    // Room for two rows of three: 11 + 23 × 3 + 23 pixels would show all.
    ShowWith({QStringLiteral("*Standalone Clock*"), QStringLiteral("Seoul"), QStringLiteral("London")},
             CWorldTime::kRowTop + CWorldTime::kRowHeight * 3 - 1);
    EXPECT_EQ(popup->GetVisibleCount(), 2);

    QTest::mouseClick(popup.get(), Qt::LeftButton, {}, RowCentre(0));
    QTest::mouseClick(popup.get(), Qt::LeftButton, {}, RowCentre(1));
    QTest::mouseClick(popup.get(), Qt::LeftButton, {}, RowCentre(2));
    QTest::mouseClick(popup.get(), Qt::RightButton, {}, RowCentre(1));
    QTest::mouseClick(popup.get(), Qt::LeftButton, {}, QPoint(3, 3));
    screenbar::DeliverPosted();
    QList<screenbar::ReceivedMessage> requests;
    for (const screenbar::ReceivedMessage& m : std::as_const(owner.received)) {
        if (m.wParam == CWorldTime::kCityRequest)
            requests.append(m);
    }
    EXPECT_EQ(requests, (QList<screenbar::ReceivedMessage>{{WM_SYSCOMMAND, 73, 1000}, {WM_SYSCOMMAND, 73, 0}}));

    popup->resize(CWorldTime::kWindowWidth, CWorldTime::WindowHeight(3));
    QCoreApplication::processEvents();
    EXPECT_EQ(popup->GetVisibleCount(), 3) << "a size change counts the rows again";
    QTest::mouseMove(popup.get(), RowCentre(2));
    EXPECT_EQ(popup->GetHoverRow(), 2);
    QTest::mouseMove(popup.get(), QPoint(2, 2));
    EXPECT_EQ(popup->GetHoverRow(), -1);
}

TEST_F(WorldTimeTest, TheTimerRunsWhileTheWindowLives)
{
    ShowWith({QStringLiteral("Seoul")});
    // The refresh timer is the window's own: killing it answers that it was running.
    EXPECT_TRUE(KillTimer(popup->GetSafeHwnd(), CWorldTime::kRefreshTimer));
    EXPECT_FALSE(KillTimer(popup->GetSafeHwnd(), CWorldTime::kRefreshTimer));
}

TEST_F(WorldTimeTest, LosingTheFocusAsksTheOwnerToHideIt)
{
    ShowWith({QStringLiteral("Seoul")});
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    screenbar::DeliverPosted();
    EXPECT_TRUE(owner.received.contains(screenbar::ReceivedMessage{WM_SYSCOMMAND, 201, 0}));
}

// Pixels of the pop-up in a theme that has the nine colours.
TEST_F(WorldTimeTest, PaintsRowsInTheThemeColours)
{
    const char* theme = R"(<Theme>
  <Color id="275">#102030</Color><Color id="276">#F0F0F0</Color><Color id="277">#000000</Color>
  <Color id="279">#20C020</Color><Color id="280">#000000</Color>
  <Color id="282">#2020C0</Color><Color id="283">#FFFFFF</Color>
</Theme>)";
    ASSERT_TRUE(install.writeFile(QStringLiteral("Theme.xml"), theme));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Theme.xml"))));
    popup->DoThemeChange();
    ShowWith({QStringLiteral("*Clock*"), QStringLiteral("Seoul"), QStringLiteral("London")});
    popup->active_Button(QStringLiteral("London"));
    QTest::mouseMove(popup.get(), RowCentre(1));
    ASSERT_EQ(popup->GetHoverRow(), 1);

    const QImage image = popup->grab().toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(x, y).rgb() & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0x102030u) << "outer frame line";
    EXPECT_EQ(at(2, 2), 0xF0F0F0u) << "inside";
    const CRect hover = CWorldTime::RowRect(1), active = CWorldTime::RowRect(2);
    EXPECT_EQ(at(hover.left - 6, hover.top + 1), 0x20C020u) << "the hover fill reaches 7 pixels left";
    EXPECT_EQ(at(hover.right + 10, hover.top + 1), 0x20C020u) << "and 11 right";
    EXPECT_EQ(at(active.left, active.top), 0x2020C0u);
    EXPECT_EQ(at(active.left - 1, active.top), 0xF0F0F0u) << "the active row is not widened";

    // The first row shows its short name centred, and no time: nothing is drawn at its right
    // end, where the other rows show their time.
    const auto inkIn = [&](const CRect& r, QRgb fill) {
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.right - 25; x < r.right; ++x)
                ink += (image.pixelColor(x, y).rgb() & 0xFFFFFF) != fill;
        return ink;
    };
    EXPECT_EQ(inkIn(CWorldTime::RowRect(0), 0xF0F0F0), 0);
    EXPECT_GT(inkIn(active, 0x2020C0), 0);
}

TEST_F(WorldTimeTest, AThemeWithoutTheColoursStillDrawsThem)
{
    ShowWith({QStringLiteral("Seoul")});
    popup->active_Button(QStringLiteral("Seoul"));
    EXPECT_NE(popup->GetColor(7), popup->GetColor(1)) << "the active row stays visible";
    const QImage image = popup->grab().toImage();
    const CRect row = CWorldTime::RowRect(0);
    EXPECT_EQ(image.pixelColor(row.left, row.top), ColorFromRef(popup->GetColor(7)));
}

} // namespace worldtime
