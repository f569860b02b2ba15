// The clock's time: the summer-time table by local date, the 12-hour form, and the
// snapping of a moving clock to other clocks and to the screen's edges.
#include "ZoneClockTime.h"

#include <gtest/gtest.h>

namespace {

using namespace zoneclock;

TEST(ZoneClockTime, SundaysAndTheSummerTimeTable)
{
    const struct {
        int year, month, n, day;
    } sundays[] = {
        {2024, 3, 0, 31}, {2024, 10, 0, 27}, {2024, 3, 2, 10}, {2024, 11, 1, 3}, {2024, 9, 1, 1},
        {2024, 9, 0, 29}, {2023, 10, 1, 1},  {2024, 2, 3, 18}, {2024, 6, 5, 30}, {2025, 3, 0, 30},
    };
    for (const auto& s : sundays)
        EXPECT_EQ(SundayOfMonth(s.year, s.month, s.n), s.day) << s.year << "-" << s.month << " #" << s.n;

    const struct {
        const char16_t* city;
        QDate date;
        bool summer;
    } cases[] = {
        {u"런던", QDate(2024, 3, 30), false},     {u"런던", QDate(2024, 3, 31), true},
        {u" 런던 ", QDate(2024, 7, 1), true},     {u"런던", QDate(2024, 10, 26), true},
        {u"런던", QDate(2024, 10, 27), false},    {u"런던", QDate(2024, 12, 1), false},
        {u"뉴욕", QDate(2024, 3, 9), false},      {u"뉴욕", QDate(2024, 3, 10), true},
        {u"뉴욕", QDate(2024, 11, 2), true},      {u"뉴욕", QDate(2024, 11, 3), false},
        {u"시드니", QDate(2024, 10, 5), false},   {u"시드니", QDate(2024, 10, 6), true},
        {u"시드니", QDate(2024, 1, 15), true},    {u"시드니", QDate(2024, 4, 6), true},
        {u"시드니", QDate(2024, 4, 7), false},    {u"시드니", QDate(2024, 7, 1), false},
        {u"뉴질랜드", QDate(2024, 9, 29), true},  {u"뉴질랜드", QDate(2024, 9, 28), false},
        {u"브라질리아", QDate(2024, 2, 17), true}, {u"브라질리아", QDate(2024, 2, 18), false},
        {u"LONDON", QDate(2024, 7, 1), false},    {u"서울", QDate(2024, 7, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSummerTime(QString::fromUtf16(c.city), c.date), c.summer)
            << QString::fromUtf16(c.city).toStdString() << " " << c.date.toString(Qt::ISODate).toStdString();
}

TEST(ZoneClockTime, TwelveAndTwentyFourHourTexts)
{
    const struct {
        QTime utc;
        int offset;
        bool summer;
        bool twelve;
        const char* text;
        bool pm;
    } cases[] = {
        {QTime(0, 30, 0), 0, false, true, "12:30:00", false},
        {QTime(12, 15, 0), 0, false, true, "12:15:00", true},
        {QTime(13, 5, 9), 0, false, true, "01:05:09", true},
        {QTime(13, 5, 9), 0, false, false, "13:05:09", true},
        {QTime(11, 59, 59), 0, false, true, "11:59:59", false},
        {QTime(23, 0, 0), 7 * 3600, false, false, "06:00:00", false},
        {QTime(3, 0, 0), -12600, false, false, "23:30:00", true},
        {QTime(10, 0, 0), 0, true, true, "11:00:00", false},
        {QTime(11, 0, 0), 0, true, true, "12:00:00", true},
    };
    for (const auto& c : cases) {
        const ClockText text = TimeOf(QDateTime(QDate(2024, 6, 1), c.utc, Qt::UTC), c.offset, c.summer, c.twelve);
        EXPECT_EQ(text.time, QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(text.pm, c.pm) << c.text;
    }
}

TEST(ZoneClockTime, ClocksSnapWithinTenPixels)
{
    const QRect other(100, 100, 200, 60); // right edge 300, bottom edge 160 as the window system counts
    const QRect work(0, 0, 1600, 1000);
    const struct {
        QPoint at;
        std::vector<QRect> others;
        QPoint snapped;
    } cases[] = {
        {{104, 165}, {other}, {100, 159}},  // dropped below: one pixel overlap, left edges lined up
        {{150, 45}, {other}, {150, 41}},    // above: bottom on the other's top
        {{305, 103}, {other}, {299, 100}},  // right of it, tops lined up
        {{-5, 300}, {other}, {0, 300}},     // no clock near: the screen's left edge
        {{150, 171}, {other}, {150, 171}},  // 11 pixels away: nothing
        {{1395, 935}, {}, {1400, 940}},     // the work area's right and bottom edges
        {{500, 500}, {}, {500, 500}},
        {{105, 165}, {other, QRect(0, 0, 50, 50)}, {100, 159}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapPosition(QRect(c.at, QSize(200, 60)), c.others, work), c.snapped) << c.at.x() << "," << c.at.y();
}

} // namespace
