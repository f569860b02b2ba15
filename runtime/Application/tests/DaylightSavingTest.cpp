// Daylight-saving time of foreign markets, checked day by day against Python's zoneinfo.
#include "AppImpl.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

namespace {

// Noon (UTC) of every day of 2025, and whether the zone keeps summer time then: one line
// "<zone> <epoch seconds> <0|1>" each.
const char kZoneInfoScript[] = R"(
import datetime, sys
from zoneinfo import ZoneInfo
start = datetime.datetime(2025, 1, 1, 12, tzinfo=datetime.timezone.utc)
for zone in sys.argv[1:]:
    for day in range(365):
        t = start + datetime.timedelta(days=day)
        dst = t.astimezone(ZoneInfo(zone)).dst()
        print(zone, int(t.timestamp()), 1 if dst else 0)
)";

} // namespace

// Python receives the zones, prints one line for each zone and day, and each line is mapped back
// to the region name and put to DaylightSavingAt with the same instant. The test needs a python3
// that has zoneinfo and time-zone data.
TEST(DaylightSaving, FollowsZoneInfoOverAYear)
{
    // Regions as screens name them, with the zone Python is asked about.
    const QList<QPair<QString, QString>> regions = {
        {QStringLiteral("뉴욕"), QStringLiteral("America/New_York")},
        {QStringLiteral("시카고"), QStringLiteral("America/Chicago")},
        {QStringLiteral("  런던 "), QStringLiteral("Europe/London")},
        {QStringLiteral("독일"), QStringLiteral("Europe/Berlin")},
        {QStringLiteral("시드니"), QStringLiteral("Australia/Sydney")},
        {QStringLiteral("뉴질랜드"), QStringLiteral("Pacific/Auckland")},
    };
    // With -c the script text comes first, and the zones appended after it become sys.argv[1:].
    QStringList args{QStringLiteral("-c"), QString::fromUtf8(kZoneInfoScript)};
    for (const auto& r : regions)
        args << r.second;
    const ToolRun run = runExternalTool(QStringLiteral("python3"), args);
    ASSERT_TRUE(run.ok()) << run.err.toStdString();

    // The lookup runs backwards, from zone to region, so the zones in the table must differ: of
    // two regions sharing a zone only the later one would be tested.
    QHash<QString, QString> regionOf;
    for (const auto& r : regions)
        regionOf.insert(r.second, r.first);
    QHash<QString, int> summerDays;
    int lines = 0;
    for (const QByteArray& line : run.out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // The output ends with a newline, so the split yields an empty last piece with a single
        // field. The line count after the loop, 6 x 365 = 2190, keeps this skip from hiding lost
        // lines.
        if (f.size() != 3)
            continue;
        ++lines;
        const QString zone = QString::fromUtf8(f[0]);
        const QDateTime when = QDateTime::fromSecsSinceEpoch(f[1].toLongLong(), QTimeZone::utc());
        const int expected = f[2].toInt();
        summerDays[zone] += expected;
        EXPECT_EQ(CAppImpl::DaylightSavingAt(regionOf.value(zone), when), expected)
            << zone.toStdString() << " " << when.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(lines, 365 * int(regions.size()));
    // The year has summer and winter days in every zone (northern and southern).
    for (const auto& r : regions) {
        // Counted at noon UTC, New York has 238 summer days in 2025 (9 March to 1 November) and
        // Sydney 183, split over both ends of the year. The wide bounds only catch a zone that is
        // constant or nearly so, for which the comparison above would prove little.
        EXPECT_GT(summerDays.value(r.second), 100) << r.second.toStdString();
        EXPECT_LT(summerDays.value(r.second), 265) << r.second.toStdString();
    }
}

TEST(DaylightSaving, SwitchesOnTheLastSundayOfOctoberInLondon)
{
    // 2025-10-26 is the last Sunday of October.
    const auto at = [](int day, int hour) {
        return QDateTime(QDate(2025, 10, day), QTime(hour, 0), QTimeZone::utc());
    };
    // London leaves summer time at 01:00 UTC on the 26th, so noon on the 25th is still summer and
    // noon a day later is not. Blanks around the name and the lower-case English name must be
    // accepted too.
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QStringLiteral(" 런던 "), at(25, 12)), 1);
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QStringLiteral(" 런던 "), at(26, 12)), 0);
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QStringLiteral("london"), at(25, 12)), 1);
}

TEST(DaylightSaving, EveryRegionOfTheTableHasAZoneAndOthersAnswerMinusOne)
{
    const char16_t* names[] = {u"뉴욕", u"미국", u"케나다", u"시카고", u"오타와", u"호주", u"시드니", u"뉴질랜드",
                               u"유럽", u"독일", u"런던", u"벨기에", u"스위스", u"이탈리아", u"프랑스", u"브라질리아"};
    const QDateTime july(QDate(2025, 7, 1), QTime(12, 0), QTimeZone::utc());
    for (const char16_t* name : names) {
        const QString region = QString::fromUtf16(name);
        const QByteArray zone = CAppImpl::DaylightSavingZone(region);
        ASSERT_FALSE(zone.isEmpty()) << region.toStdString();
        EXPECT_TRUE(QTimeZone(zone).isValid()) << zone.toStdString();
        // In July the southern regions answer 0 and many northern ones 1, so only -1, the answer
        // for an unknown region, is ruled out here.
        EXPECT_NE(CAppImpl::DaylightSavingAt(region, july), -1);
    }
    // Tokyo keeps no summer time, yet the answer is -1 and not 0: callers can tell an unlisted
    // region from a listed one without summer time.
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QStringLiteral("도쿄"), july), -1);
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QString(), july), -1);
    // Brazil keeps no summer time since 2019.
    EXPECT_EQ(CAppImpl::DaylightSavingAt(QStringLiteral("브라질리아"), QDateTime(QDate(2025, 1, 10), QTime(12, 0), QTimeZone::utc())), 0);
}
