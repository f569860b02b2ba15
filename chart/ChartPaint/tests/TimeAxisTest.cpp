// The time axis: its step functions, label texts by format, and what it draws for the
// usual charts (three months of days, a day of minutes, two days of minutes and of ticks,
// a single bar), read from a recording device.
#include "TimeAxisSupport.h"

#include "platform/GdiFont.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cfloat>
#include <limits>
#include <random>


namespace {


// Weekdays from one date to another, as YYYYMMDD.
QList<double> Weekdays(QDate from, QDate to)
{
    // Both ends are included, and a start after the end gives an empty list. The day of the week
    // runs from 1 for Monday to 7 for Sunday, so 5 is Friday. 22 January 2024 becomes 2024 * 10000
    // + 100 + 22 = 20240122.
    QList<double> dates;
    for (QDate d = from; d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            dates << d.year() * 10000.0 + d.month() * 100 + d.day();
    return dates;
}

// Bars every `minutes` from one clock time to another (hhmm) on each of the days.
QList<double> Intraday(const QList<int>& days, int fromHHMM, int toHHMM, int minutes)
{
    // The values are YYYYMMDDhhmmss held in doubles; the factor 1000000.0 keeps the product out of
    // int, which it would overflow.
    QList<double> bars;
    // The clock is stepped in minutes since midnight, because stepping hhmm itself would run
    // through values such as 0960. 1529 becomes 15 * 60 + 29 = 929 and is written back as 152900.
    // The end time is included, so 900 to 1529 by one minute is 390 bars a day, and 900 to 1530 is
    // 391.
    for (int day : days)
        for (int t = (fromHHMM / 100) * 60 + fromHHMM % 100; t <= (toHHMM / 100) * 60 + toHHMM % 100; t += minutes)
            bars << day * 1000000.0 + (t / 60) * 10000 + (t % 60) * 100;
    return bars;
}

} // namespace

TEST(TimeAxis, ScaleUnitTruncationAndTheirGuard)
{
    XAxis x;
    // The unit is the largest 1 or 5 times a power of ten that does not exceed the step: 0.07
    // gives 0.05, 230 gives 100 and 600 gives 500. A step that is already such a number, 1 or 5,
    // stays as it is.
    const struct {
        double step, unit;
    } units[] = {{0.03, 0.01}, {0.07, 0.05}, {230, 100}, {1.0, 1.0}, {600, 500}, {5, 5}};
    for (const auto& c : units)
        EXPECT_NEAR(x.axis.CalcScaleUnit(c.step), c.unit, 1e-12) << c.step;
    // Checked before the extreme steps below, so that the messages counted afterwards can come
    // from those two calls alone.
    EXPECT_TRUE(x.pane.messages.isEmpty());
    // No power of ten brings these between 1 and 10: the search stops and says so.
    EXPECT_LT(x.axis.CalcScaleUnit(0.0), 1e-90) << "the power reached";
    x.axis.CalcScaleUnit(INFINITY);
    // One message from the zero step and one from the infinite step; the list is compared whole,
    // so a guard that reported twice would fail too.
    EXPECT_EQ(x.pane.messages, (QStringList{"X축 Scale 무한루프", "X축 Scale 무한루프"}));

    // The cut goes towards zero, so -1234 becomes -1200 and not -1300. Two rows are special: a
    // positive value smaller than the step gives the step itself (50 by 100 is 100), and a step of
    // 0 gives 0 instead of dividing by it.
    const struct {
        double value, step, result;
    } cuts[] = {{1234, 100, 1200}, {-1234, 100, -1200}, {50, 100, 100}, {5, 0, 0}, {250, 100, 200}};
    for (const auto& c : cuts)
        EXPECT_EQ(CXLayer::TruncateToStep(c.value, c.step), c.result) << c.value << " by " << c.step;
}

TEST(TimeAxis, SampleTextsAndTheHeightOfAVerticalAxis)
{
    XAxis x;
    // The rows with periods 0 to 3 vary the intraday format and leave the daily one at 8; those
    // with periods 4 to 6 vary the daily format and leave the intraday one at 9. The period
    // decides which of the two formats picks the sample.
    const struct {
        int intraFormat, dailyFormat, period;
        QString sample;
    } samples[] = {{10, 8, 2, "12"}, {11, 8, 2, "31"}, {13, 8, 0, "12/12"}, {16, 8, 1, "12:12:12"}, {9, 8, 3, "12:00"},
                   {9, 0, 4, "11/21"}, {9, 2, 5, "2012"}, {9, 5, 6, "2012/03"}, {9, 7, 4, "Mar/28"}, {9, 8, 4, "12"}};
    for (const auto& c : samples) {
        // The axis is shared by all rows, so both formats are written each time and nothing of the
        // row before remains.
        x.axis.m_nIntraFormat = c.intraFormat;
        x.axis.m_nDailyFormat = c.dailyFormat;
        EXPECT_EQ(x.axis.GetSampleScaleText(c.period), c.sample) << c.intraFormat << "/" << c.dailyFormat;
    }
    x.axis.m_nIntraFormat = 9;
    x.pane.xLayerSize = 23;
    x.pane.period = 2;
    EXPECT_EQ(x.axis.CalcVerticalHeight(-1), 23) << "a horizontal axis keeps the pane's size";
    x.axis.m_bVertical = 1;
    const int height = x.axis.CalcVerticalHeight(-1);
    TEXTMETRIC metrics{};
    GetTextMetrics(&x.painter, &metrics);
    // Each character takes the average width plus one pixel, and 5 pixels are added at the end.
    // With an average width of 6, eight characters need 7 * 8 + 5 = 61 pixels and the eighteen of
    // the call below need 131.
    EXPECT_EQ(height, (metrics.tmAveCharWidth + 1) * 8 + 5);
    EXPECT_EQ(x.axis.CalcVerticalHeight(18), (metrics.tmAveCharWidth + 1) * 18 + 5) << "intraday full date-time";

    QString text = QStringLiteral("12:30");
    // The string is rewritten in place, with a line break after each character, the last one
    // included. The result is the number of characters before the change, 5, and not the new
    // length of 10.
    EXPECT_EQ(CXLayer::MakeVerticalText(text), 5);
    EXPECT_EQ(text, "1\n2\n:\n3\n0\n");
}

TEST(TimeAxis, IntradayLabelTexts)
{
    // Several rows are pairs that differ in one input. Hour 15 gives no text when flagged as the
    // last label but "15" when not, and format 15 writes 09:10 at a bar width of 6 but nothing at
    // 2.
    const struct {
        const char* name;
        double previous; // the label made before, DBL_MAX for none
        double dateTime;
        int period, format, unit, first, last, vertical;
        double width;
        QString text;
    } cases[] = {
        {"first label: month/day", DBL_MAX, 20240102090000, 2, 9, 3, 1, 0, 0, 1.5, "01/02"},
        {"first label of seconds", DBL_MAX, 20240102090000, 1, 9, 3, 1, 0, 0, 1.5, "01/02"},
        {"new hour", 20240102090000, 20240102100000, 2, 9, 3, 0, 0, 0, 1.5, "10"},
        {"same hour", 20240102100000, 20240102103000, 2, 9, 3, 0, 0, 0, 1.5, ""},
        {"half hour", 20240102090000, 20240102093000, 2, 9, 2, 0, 0, 0, 5, "09:30"},
        {"hour at half-hour unit", 20240102093000, 20240102100000, 2, 9, 2, 0, 0, 0, 5, "10"},
        {"new day", 20240102150000, 20240103090000, 2, 9, 3, 0, 0, 0, 1.5, "03"},
        {"new month", 20240131150000, 20240201090000, 2, 9, 3, 0, 0, 0, 1.5, "02/01"},
        {"month unit", 20240131150000, 20240201090000, 2, 9, 7, 0, 0, 0, 1.5, "02/01"},
        {"year unit, same year", 20240131150000, 20240201090000, 2, 9, 9, 0, 0, 0, 1.5, ""},
        {"last label: full clock", 20240102150000, 20240102152900, 2, 9, 3, 0, 1, 0, 1.5, "15:29:00"},
        {"hour 15 at the close is the same hour", 20240102140000, 20240102150000, 2, 14, 3, 0, 1, 1, 1.5, ""},
        {"hour 15 otherwise", 20240102140000, 20240102150000, 2, 14, 3, 0, 0, 1, 1.5, "15"},
        {"day-hour", 20240102090000, 20240102100000, 2, 13, 3, 0, 0, 0, 1.5, "02-10"},
        {"format 15 every ten minutes, wide bars", 20240102090000, 20240102091000, 2, 15, 3, 0, 0, 0, 6, "09:10"},
        {"format 15, narrow bars, half hours only", 20240102090000, 20240102091000, 2, 15, 3, 0, 0, 0, 2, ""},
        {"format 18 of minutes", DBL_MAX, 20240102093000, 2, 18, 3, 1, 0, 1, 1.5, "2024/01/02-09:30"},
        {"format 18 of hours", DBL_MAX, 20240102093000, 3, 18, 3, 1, 0, 1, 1.5, "2024/01/02-09"},
        {"format 18 of a clock time", DBL_MAX, 93015, 0, 18, 3, 1, 0, 1, 1.5, "09:30:15"},
        {"no date-time", DBL_MAX, DBL_MAX, 2, 9, 3, 1, 0, 0, 1.5, ""},
    };
    for (const auto& c : cases) {
        // A new axis for each row, because GetScaleString compares with the label it made before;
        // a shared axis would carry that memory from row to row.
        XAxis x;
        x.pane.period = c.period;
        x.axis.m_bVertical = c.vertical;
        x.axis.m_dBarWidth = c.width;
        // This call is made for its side effect: it leaves the previous date-time in the axis, and
        // its text is dropped. It must come after the period, direction and bar width are set and
        // before the checked call. Rows with DBL_MAX skip it and so test an axis without an
        // earlier label.
        if (c.previous != DBL_MAX)
            x.axis.GetScaleString(c.previous, c.period, c.format, c.unit, 0, 0, 0);
        EXPECT_EQ(x.axis.GetScaleString(c.dateTime, c.period, c.format, c.unit, c.first, c.last, 0), c.text) << c.name;
    }
}

TEST(TimeAxis, DailyLabelTexts)
{
    // Narrow bars suppress a new month but not a new year: at a width of 1.0, February gives no
    // text while 2 January after 29 December still gives "2024". The week rows go from a Tuesday
    // to the Monday of the next week and differ only in showWeek.
    const struct {
        const char* name;
        double previous;
        double date;
        int period, format, first, last, vertical, showWeek;
        double width;
        QString text;
    } cases[] = {
        {"first label: full date", DBL_MAX, 20240102, 4, 8, 1, 0, 0, 0, 5, "2024/01/02"},
        {"last label: full date", 20240301, 20240329, 4, 8, 0, 1, 0, 0, 5, "2024/03/29"},
        {"new month", 20240102, 20240201, 4, 8, 0, 0, 0, 0, 5, "02"},
        {"new month on narrow bars", 20240102, 20240201, 4, 8, 0, 0, 0, 0, 1.0, ""},
        {"new year", 20231229, 20240102, 4, 8, 0, 0, 0, 0, 1.0, "2024"},
        {"new week shown", 20240102, 20240108, 4, 8, 0, 0, 0, 1, 5, "01/08"},
        {"new week not shown", 20240102, 20240108, 4, 8, 0, 0, 0, 0, 5, ""},
        {"vertical first of format 0: the year", DBL_MAX, 20240102, 4, 0, 1, 0, 1, 0, 5, "2024"},
        {"format 0, new month", 20240102, 20240201, 4, 0, 0, 0, 0, 0, 5, "02/01"},
        {"format 1, new month", 20240102, 20240201, 4, 1, 0, 0, 0, 0, 5, "02"},
        {"format 3", 20240102, 20240201, 4, 3, 0, 0, 0, 0, 5, "2024/02"},
        {"format 5, first", DBL_MAX, 20240102, 4, 5, 1, 0, 0, 0, 5, "Jan/02-2024"},
        {"format 5, new month", 20240102, 20240201, 4, 5, 0, 0, 0, 0, 5, "Feb"},
        {"format 5, new year", 20231229, 20240102, 4, 5, 0, 0, 0, 0, 5, "Jan-2024"},
        {"format 5, vertical", DBL_MAX, 20240102, 4, 5, 1, 0, 1, 0, 5, "Jan 2024"},
        {"format 6", 20240102, 20240201, 4, 6, 0, 0, 0, 0, 5, "02/01"},
        {"format 7, first", DBL_MAX, 20240102, 4, 7, 1, 0, 0, 0, 5, "Jan/02"},
        {"format 2, same year", 20240102, 20240201, 4, 2, 0, 0, 0, 0, 5, ""},
    };
    for (const auto& c : cases) {
        XAxis x;
        x.pane.period = c.period;
        x.axis.m_bVertical = c.vertical;
        x.axis.m_dBarWidth = c.width;
        // As for the intraday labels, this first call only gives the axis a previous date to
        // compare with. The unit stays at 7 in both calls, so the rows differ by format, flags and
        // bar width.
        if (c.previous != DBL_MAX)
            x.axis.GetScaleString(c.previous, c.period, c.format, 7, 0, 0, c.showWeek);
        EXPECT_EQ(x.axis.GetScaleString(c.date, c.period, c.format, 7, c.first, c.last, c.showWeek), c.text) << c.name;
    }
}

TEST(TimeAxis, LastLabelResolvesTheAutomaticFormats)
{
    const struct {
        const char* name;
        int period, dailyFormat, intraFormat, vertical, dayChanges;
        double width, dateTime;
        QString text;
    } cases[] = {
        {"horizontal end label: full date", 4, 8, 9, 0, 0, 5, 20240329, "2024/03/29"},
        {"vertical day chart, wide bars: format 1", 4, 8, 9, 1, 0, 5, 20240329, "2024"},
        {"vertical month chart: format 2", 6, 8, 9, 1, 0, 5, 20240329, "2024"},
        {"intraday end label: full clock", 2, 8, 9, 0, 0, 1.5, 20240102152900, "15:29:00"},
        {"vertical automatic intraday, narrow: hours", 2, 8, 17, 1, 0, 0.5, 20240102142900, "14"},
        {"the closing hour 15 is no new hour", 2, 8, 17, 1, 0, 0.5, 20240102152900, ""},
        {"vertical automatic intraday, several days: days", 2, 8, 17, 1, 2, 0.5, 20240102152900, "02"},
    };
    for (const auto& c : cases) {
        // No earlier label is made here, so the text depends on the settings and the date-time
        // alone. The last two rows share the date-time 15:29 and differ in the day changes in
        // view: 0 gives no text, 2 gives the day "02".
        XAxis x;
        x.pane.period = c.period;
        x.axis.m_nDailyFormat = c.dailyFormat;
        x.axis.m_nIntraFormat = c.intraFormat;
        x.axis.m_bVertical = c.vertical;
        x.axis.m_dBarWidth = c.width;
        x.axis.m_nDayChangesInView = c.dayChanges;
        EXPECT_EQ(x.axis.GetLastScaleString(c.dateTime, 0, 1, 1), c.text) << c.name;
    }
}

TEST(TimeAxis, ThreeMonthsOfDays)
{
    XAxis x;
    x.pane.period = 4;
    // 64 weekdays at 5 pixels take 320 of the 400 pixels, so the bars end well before the right
    // edge.
    x.pane.SetBars(Weekdays(QDate(2024, 1, 2), QDate(2024, 3, 29)), 5.0);
    EXPECT_EQ(x.Draw(), (QStringList{"2024/01/02", "02", "03", "2024/03/29"}));
    int weekTicks = 0, gridLines = 0;
    for (const PaintRecord& line : x.device.Of(PaintRecord::Line)) {
        // Ticks and grid lines are told apart by height: a tick runs from 301 to 304, just inside
        // the layer that begins at 300, while a grid line spans the pane above it from 1 to 300.
        if (line.points[0].y() == 301 && line.points[1].y() == 304)
            ++weekTicks;
        if (line.points[0].y() == 1 && line.points[1].y() == 300)
            ++gridLines;
    }
    // 2 January is a Tuesday, so the counted weeks begin on the Mondays from 8 January to 25
    // March.
    EXPECT_EQ(weekTicks, 12) << "one under the first bar of every week after the first";
    EXPECT_EQ(gridLines, 2) << "at the first bars of February and March";
    const QList<PaintRecord> texts = x.device.Of(PaintRecord::Text);
    EXPECT_EQ(texts[0].rect.left(), 1);
    // The end label is placed from the right edge: ten characters of 6 pixels are 60, and 3 pixels
    // stay free, so it starts at 337.
    EXPECT_EQ(texts[3].rect.left(), 400 - 60 - 3);
}

TEST(TimeAxis, OneDayOfMinutes)
{
    XAxis x(600);
    x.pane.period = 2;
    // 390 bars fill the 600 pixels exactly, which gives an hour about 92 pixels.
    x.pane.SetBars(Intraday({20240102}, 900, 1529, 1), 600.0 / 390);
    EXPECT_EQ(x.Draw(), (QStringList{"01/02", "10", "11", "12", "13", "14", "15"}));

    // Bars too narrow for an hour's label: days instead.
    XAxis narrow(600);
    narrow.pane.period = 2;
    narrow.pane.freq = 1;
    // At 0.4 pixels a bar an hour is 24 pixels wide, against about 92 above.
    narrow.pane.SetBars(Intraday({20240102}, 900, 1529, 1), 0.4);
    EXPECT_EQ(narrow.Draw().first(), "01/02");
    EXPECT_FALSE(narrow.device.Texts().contains("10"));
}

TEST(TimeAxis, TwoDaysOfMinutesLeaveOutTheCloseAtHalfPastThree)
{
    XAxis x(3200);
    x.pane.period = 2;
    // Each day has 391 bars because 15:30 is included; at 4 pixels a bar, half an hour is 120
    // pixels and both days take 3128 of the 3200.
    x.pane.SetBars(Intraday({20240102, 20240103}, 900, 1530, 1), 4.0);
    const QStringList texts = x.Draw();
    EXPECT_TRUE(texts.contains("09:30"));
    EXPECT_TRUE(texts.contains("15"));
    EXPECT_TRUE(texts.contains("03")) << "the new day";
    // The list is searched for whole texts, so an end label such as "15:30:00" would not count as
    // a match.
    EXPECT_FALSE(texts.contains("15:30")) << texts.join(" ").toStdString();
}

TEST(TimeAxis, TwoDaysOfTicksKeepOnlyTheLastFifteenOClock)
{
    XAxis x(1000);
    x.pane.period = 0;
    // 40 bars a day at 10 pixels put the second day's start at 400. The two bars of 15:00 stand
    // near 360 and 760, so the limit of 500 below separates them.
    x.pane.SetBars(Intraday({20240102, 20240103}, 900, 1530, 10), 10.0);
    const QStringList texts = x.Draw();
    EXPECT_EQ(texts.count("15"), 1) << texts.join(" ").toStdString();
    EXPECT_TRUE(texts.contains("14"));
    // Stays at -1 when no such label is drawn, which makes the position check fail as well.
    int fifteen = -1;
    const QList<PaintRecord> records = x.device.Of(PaintRecord::Text);
    for (const PaintRecord& text : records)
        if (text.text == "15")
            fifteen = text.rect.left();
    EXPECT_GT(fifteen, 500) << "the second day's";
}

TEST(TimeAxis, ASingleBar)
{
    XAxis x;
    x.pane.period = 4;
    x.pane.SetBars({20240102}, 5.0);
    // The only bar is both first and last, so its date is drawn at both ends: from 1 to 61 and
    // again from 337.
    EXPECT_EQ(x.Draw(), (QStringList{"2024/01/02", "2024/01/02"}));
    const QList<PaintRecord> texts = x.device.Of(PaintRecord::Text);
    EXPECT_EQ(texts[0].rect.left(), 1);
    EXPECT_EQ(texts[1].rect.left(), 400 - 60 - 3);
    for (const PaintRecord& line : x.device.Of(PaintRecord::Line))
        EXPECT_FALSE(line.points[0].y() == 301) << "no tick under the only bar";

    // Without a right value axis there is no end label.
    XAxis left;
    left.pane.period = 4;
    left.pane.yLayerExist = 1;
    left.pane.SetBars({20240102}, 5.0);
    EXPECT_EQ(left.Draw(), QStringList{"2024/01/02"});
}

TEST(TimeAxis, NoGridAndNoEmphasisOnBackgroundEleven)
{
    XAxis x;
    x.pane.period = 4;
    x.pane.backgroundType = 11;
    // The bars cross a new year on purpose: that is the label drawn bold on the second axis below,
    // which has the same bars without this background type.
    x.pane.SetBars(Weekdays(QDate(2023, 11, 1), QDate(2024, 2, 29)), 4.0);
    x.Draw();
    for (const PaintRecord& line : x.device.Of(PaintRecord::Line))
        EXPECT_NE(line.points[0].y(), 1) << "a grid line";
    for (const PaintRecord& text : x.device.Of(PaintRecord::Text))
        EXPECT_EQ(text.font.weight(), QFont::Normal) << text.text.toStdString();

    XAxis emphasised;
    emphasised.pane.period = 4;
    emphasised.pane.SetBars(Weekdays(QDate(2023, 11, 1), QDate(2024, 2, 29)), 4.0);
    emphasised.Draw();
    bool bold = false;
    for (const PaintRecord& text : emphasised.device.Of(PaintRecord::Text))
        bold |= text.text == "2024" && text.font.weight() == QFont::DemiBold;
    EXPECT_TRUE(bold) << "the new year in weight 600";
}

TEST(TimeAxis, LabelLengthLimits)
{
    XAxis dates;
    dates.pane.period = 4;
    dates.axis.m_bVertical = 1;
    dates.axis.m_nDailyFormat = 18;
    // The limit cuts from opposite ends: "2024/01/02" keeps "/02" here, while the user text
    // further down loses its end.
    dates.axis.m_nMaxLength = 3;
    dates.pane.SetBars(Weekdays(QDate(2024, 1, 2), QDate(2024, 2, 29)), 5.0);
    const QStringList texts = dates.Draw();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), "/02") << "a date keeps its last characters";

    XAxis user;
    // With this data format the labels come from the pane's userX texts, and the bar's value of 1
    // need not be a date.
    user.axis.m_nDataFormat = 100;
    user.axis.m_bVertical = 1;
    user.axis.m_nMaxLength = 3;
    user.pane.userX = {QStringLiteral("ABCDEF")};
    user.pane.SetBars({1}, 40);
    EXPECT_EQ(user.Draw(), QStringList{"ABC"}) << "a user text keeps its first characters";
}

TEST(TimeAxis, FastModeEndLabelLosesItsSeconds)
{
    for (const bool fast : {false, true}) {
        XAxis x(1000);
        x.pane.period = 0;
        x.pane.SetBars(Intraday({20240102, 20240103}, 900, 1530, 10), 10.0);
        // The two sizes lie on either side of the chart's 80 bars; nothing else differs between
        // the two runs.
        x.pane.fastModeSize = fast ? 10 : 1000;
        const QStringList texts = x.Draw();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last(), fast ? "15:30" : "15:30:00");
    }
}

TEST(TimeAxis, BandsFillEveryOtherInterval)
{
    XAxis x;
    x.pane.period = 4;
    x.pane.backgroundType = 9;
    // 129 bars at 3 pixels take 387 of the 400 pixels and cross five month starts, enough for more
    // than one band.
    x.pane.SetBars(Weekdays(QDate(2024, 1, 2), QDate(2024, 6, 28)), 3.0);
    x.Draw();
    int bands = 0;
    // The top of 0 limits the count to rectangles that start at the pane's top, so fills in the
    // layer at 300 are not counted; each match adds 1.
    for (const PaintRecord& rect : x.device.Of(PaintRecord::Rect))
        bands += rect.brush.color() == QColor(0xEE, 0xEE, 0xEE) && rect.rect.top() == 0;
    EXPECT_GE(bands, 2);
}

TEST(TimeAxis, AVerticalAxisTurnsItsLabels)
{
    XAxis x;
    x.pane.period = 4;
    x.axis.m_bVertical = 1;
    x.axis.m_nDailyFormat = 18;
    x.pane.SetBars({20240102}, 5.0);
    x.Draw();
    const QList<PaintRecord> texts = x.device.Of(PaintRecord::Text);
    ASSERT_FALSE(texts.isEmpty());
    // Right-aligned and turned by 90 degrees at (x + 1, top + 6): the ten characters run
    // down from there.
    EXPECT_EQ(texts[0].text, "2024/01/02");
    EXPECT_EQ(texts[0].rect.top(), 306);
    // Turning swaps the sides: the ten characters of 6 pixels now give the height, and the width
    // is that of one line of text.
    EXPECT_EQ(texts[0].rect.height(), 60);
    EXPECT_EQ(texts[0].rect.width(), 12);

    // Stacked characters stay upright, one a line.
    XAxis stacked;
    stacked.pane.period = 4;
    stacked.axis.m_bVertical = 1;
    stacked.axis.m_bStacked = 1;
    stacked.axis.m_nDailyFormat = 18;
    stacked.pane.SetBars({20240102}, 5.0);
    stacked.Draw();
    const QList<PaintRecord> upright = stacked.device.Of(PaintRecord::Text);
    ASSERT_FALSE(upright.isEmpty());
    // Each character is a text record of its own here, so the first record holds one character and
    // is 6 pixels wide.
    EXPECT_EQ(upright[0].text, "2");
    EXPECT_EQ(upright[0].rect.width(), 6);
}

TEST(TimeAxis, ThreeDimensionalFrame)
{
    XAxis x;
    x.pane.period = 4;
    x.pane.depth3D = 1;
    x.pane.depthPixels = 5;
    x.pane.xFill = 1;
    x.pane.SetBars({20240102}, 5.0);
    x.Draw();
    QStringList light;
    for (const PaintRecord& line : x.device.Of(PaintRecord::Line))
        if (line.pen.color() == QColor(0xD3, 0xD3, 0xD3))
            light << line.Describe();
    // The depth of 5 moves a point right and up by 5, so (0,300) goes to (5,295). The back line
    // keeps the full 400 pixels and ends at 405, while the filled polygon stops at the layer's
    // edge, 400.
    EXPECT_EQ(light, (QStringList{"line (0,300)-(5,295)", "line (5,295)-(405,295)"}));
    EXPECT_EQ(x.device.Describe(PaintRecord::Polygon), QStringList{"polygon (0,300) (5,295) (400,295) (400,300)"});

    // Ratio mode: a tenth of the 300-pixel graph.
    XAxis ratio;
    ratio.pane.period = 4;
    ratio.pane.depth3D = 1;
    ratio.pane.ratioMode = 1;
    // 0.1 of the pane's height of 300 is 30 pixels, so the slanted line ends at (30,270).
    ratio.pane.depthRatio = 0.1;
    ratio.pane.SetBars({20240102}, 5.0);
    ratio.Draw();
    bool found = false;
    for (const PaintRecord& line : ratio.device.Of(PaintRecord::Line))
        found |= line.Describe() == "line (0,300)-(30,270)";
    EXPECT_TRUE(found);
}

TEST(TimeAxis, WeekDatesShownOnADailyChart)
{
    XAxis x(600);
    x.pane.period = 4;
    x.pane.showWeekDate = 1;
    // 29 bars of 12 pixels. 8 January is the fifth bar and starts at 48, under the first label
    // that ends at 61; 15 January is the tenth and starts at 108.
    x.pane.SetBars(Weekdays(QDate(2024, 1, 2), QDate(2024, 2, 9)), 12.0);
    const QStringList texts = x.Draw();
    // The weeks' first dates between the months' labels (01/08 lies under the first label).
    EXPECT_EQ(texts, (QStringList{"2024/01/02", "01/15", "01/22", "01/29", "02", "02/05", "2024/02/09"}));

    XAxis without(600);
    without.pane.period = 4;
    without.pane.SetBars(Weekdays(QDate(2024, 1, 2), QDate(2024, 2, 9)), 12.0);
    EXPECT_EQ(without.Draw(), (QStringList{"2024/01/02", "02", "2024/02/09"}));
}

TEST(TimeAxis, HourlyBarsOverAWeek)
{
    XAxis x;
    x.pane.period = 3;
    // Seven bars a day, 09:00 to 15:00. An hour is 8 pixels, less than the 12 of a two-digit
    // label, while a day has 56.
    x.pane.SetBars(Intraday({20240102, 20240103, 20240104, 20240105}, 900, 1500, 60), 8.0);
    // A day a label: the first as month/day, then the days, and the last bar's clock.
    EXPECT_EQ(x.Draw(), (QStringList{"01/02", "03", "04", "05", "15:00:00"}));
}

// A layer that does not start at the pane's left edge: the first label is drawn from the
// layer's left, and the next one is left out when it would run into it.
namespace {

struct GapCase {
    int layerLeft;
    QDate first;
    bool monthShown;
};

} // namespace

TEST(TimeAxisLabels, LabelsOfAnOffsetLayerNeverRunIntoEachOther)
{
    // Six-pixel bars; each character of the fixed-metrics font is 6 pixels wide.
    const GapCase cases[] = {
        {0, QDate(2024, 1, 22), false},  // February's first bar at 48: under the first label
        {20, QDate(2024, 1, 22), false}, // at 68, still under the first label (ends at 81)
        {40, QDate(2024, 1, 18), false}, // at 100, one pixel short of the gap (ends at 101)
        {20, QDate(2024, 1, 10), true},  // at 116: clear of it
        {0, QDate(2024, 1, 10), true},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.layerLeft);
        SCOPED_TRACE(c.first.toString().toStdString());
        XAxis x;
        // The layer and the pane's region replace those set by the constructor and must move
        // together, so that bars and labels share one left edge.
        x.axis.m_rcLayer = CRect(c.layerLeft, 300, c.layerLeft + 400, 320);
        x.pane.region = CRect(c.layerLeft, 0, c.layerLeft + 400, 300);
        x.pane.period = 4;
        // February's first bar is found by counting weekdays: 8 after 22 January, 10 after 18
        // January and 16 after 10 January, which gives 48, 60 and 96 pixels plus the layer's left.
        // The first label ends at the layer's left plus 1 + 60.
        x.pane.SetBars(Weekdays(c.first, QDate(2024, 2, 9)), 6.0);
        const QStringList texts = x.Draw();
        EXPECT_EQ(texts.contains(QStringLiteral("02")), c.monthShown) << texts.join(' ').toStdString();
        const QList<PaintRecord> drawn = x.device.Of(PaintRecord::Text);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn.first().rect.left(), c.layerLeft + 1);
        // Starts below any valid position, so the first label passes; from then on a label must
        // begin at least one pixel beyond the end of the one before.
        int previousEnd = -1;
        for (const PaintRecord& text : drawn) {
            const int left = text.rect.left();
            const int right = left + 6 * int(text.text.size());
            EXPECT_GT(left, previousEnd) << text.text.toStdString();
            EXPECT_GE(left, c.layerLeft);
            EXPECT_LE(right, c.layerLeft + 400);
            previousEnd = right;
        }
    }
}

// Minute and hour axes over many days: passing over the bars between unit changes draws what
// looking at every bar draws (the texts, grid lines and ticks, where they stand), whatever
// the bars: in order or not, with empty or NaN dates, across months and years.
TEST(TimeAxis, UnitStepsDrawWhatEveryBarLookedAtDraws)
{
    const struct {
        const char* name;
        int period; // 2 minutes, 3 hours
        int days, minutes; // bars every `minutes` over this many weekdays
        double width;      // pixels a bar
        int layerWidth;
        int disorder; // 1: two bars swapped, 2: an empty date, 3: a NaN date
    } cases[] = {
        {"a year of minutes, days a label", 2, 300, 1, 0.004, 1600, 0},
        {"two months of minutes, months and years", 2, 45, 1, 0.03, 600, 0},
        {"a week of minutes", 2, 5, 1, 0.5, 1000, 0},
        {"hours over half a year", 3, 130, 60, 0.9, 800, 0},
        {"hours over two years", 3, 520, 60, 0.2, 1000, 0},
        {"minutes out of order", 2, 40, 5, 0.05, 600, 1},
        {"an empty date", 2, 40, 5, 0.05, 600, 2},
        {"a NaN date", 3, 200, 60, 0.3, 700, 3},
    };
    // The fixed seed makes each run pick the same bars. A number is drawn for every row, even one
    // without disorder, so adding or moving rows changes the bars picked in later ones.
    std::mt19937 random(205);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> days;
        for (QDate d(2023, 11, 20); days.size() < c.days; d = d.addDays(1))
            if (d.dayOfWeek() <= 5)
                days << d.year() * 10000 + d.month() * 100 + d.day();
        QList<double> bars = Intraday(days, 900, 1529, c.minutes);
        // The index lies between 1 and size - 2, so the first bar stays in place and at + 1 is
        // valid for the swap. This needs more than two bars; the smallest row has 1400.
        const int at = int(random() % unsigned(bars.size() - 2)) + 1;
        if (c.disorder == 1)
            std::swap(bars[at], bars[at + 1]);
        else if (c.disorder == 2)
            bars[at] = DBL_MAX;
        else if (c.disorder == 3)
            bars[at] = std::numeric_limits<double>::quiet_NaN();
        const auto draw = [&](bool steps) {
            // Each drawing gets its own axis, since a label remembered from the first would change
            // the second.
            XAxis x(c.layerWidth);
            x.pane.period = c.period;
            x.pane.freq = c.minutes;
            x.pane.SetBars(bars, c.width);
            // The switch is static and so shared by every axis. It is set back to true right after
            // drawing, or the tests that run later would draw with it off.
            CXLayer::s_unitSteps = steps;
            x.Draw();
            CXLayer::s_unitSteps = true;
            QStringList drawn;
            // Records of every kind are taken in drawing order, so a different order fails as well
            // as a different shape or text.
            for (const PaintRecord& record : x.device.records)
                drawn << record.Describe();
            return drawn;
        };
        const QStringList plain = draw(false);
        // Without this, two drawings that were both empty would compare as equal and prove
        // nothing.
        EXPECT_GT(plain.size(), 6);
        EXPECT_EQ(draw(true), plain);
    }
}
