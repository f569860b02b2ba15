// The time axis of special-chart panes: columns compared with the column before them,
// evenly spaced point-and-figure columns, cycle charts without year emphasis, merged day
// lines.
#include "TimeAxisSupport.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// Draws the axis of a pane marked as a special chart and counts what was painted. Draw hides the
// base version, which it must call by its qualified name or it would call itself, and returns the
// recording device so that a test can search its texts. CategoryLines reads the same device, so it
// needs a Draw before it; it counts the dark grey lines that start at y 1, each true comparison
// adding 1.
struct SpecialAxis : XAxis {
    SpecialAxis() { pane.analysis = 1; }
    RecordingPaintDevice& Draw()
    {
        XAxis::Draw();
        return device;
    }
    int CategoryLines()
    {
        int lines = 0;
        for (const PaintRecord& line : device.Of(PaintRecord::Line))
            lines += line.points[0].y() == 1 && line.pen.color() == QColor(0xA9, 0xA9, 0xA9);
        return lines;
    }
};

// A column every few days from a date, as YYYYMMDD.
QList<double> Columns(QDate from, int count, int days)
{
    QList<double> dates;
    for (int i = 0; i < count; ++i) {
        const QDate d = from.addDays(i * days);
        // Packs the date into digits: 3 January 2024 becomes 20240103.
        dates << d.year() * 10000.0 + d.month() * 100 + d.day();
    }
    return dates;
}

// Gives the left edge of the first text that matches exactly, or -1 when none was drawn; a label
// repeated further right is not seen.
int LeftOf(RecordingPaintDevice& device, const QString& text)
{
    for (const PaintRecord& record : device.Of(PaintRecord::Text))
        if (record.text == text)
            return record.rect.left();
    return -1;
}

} // namespace

TEST(TimeAxis, ColumnTextsAgainstThePreviousColumn)
{
    // Rows with period 2 carry 14-digit date-times, those with period 4 plain dates. A text
    // appears only where a unit changes from the previous column, and the bar width decides how
    // much of it fits: a new hour is 10:00 at width 3 but 10 at width 1.
    const struct {
        const char* name;
        int period, format;
        double previous, dateTime;
        int first;
        double width;
        QString text;
    } cases[] = {
        {"first column", 2, 9, DBL_MAX, 20240102090000, 1, 3, "01/02"},
        {"no previous column", 2, 9, DBL_MAX, 20240102090000, 0, 3, ""},
        {"new hour, wide", 2, 9, 20240102090000, 20240102100000, 0, 3, "10:00"},
        {"new hour, narrow", 2, 9, 20240102090000, 20240102100000, 0, 1, "10"},
        {"ten minutes on wide columns", 2, 9, 20240102090000, 20240102091000, 0, 6, "09:10"},
        {"ten minutes on narrow columns", 2, 9, 20240102090000, 20240102091000, 0, 3, ""},
        {"new day", 2, 9, 20240102150000, 20240103090000, 0, 3, "03-09:00"},
        {"daily, new year", 4, 8, 20231229, 20240102, 0, 5, "2024"},
        {"daily, new month", 4, 8, 20240102, 20240201, 0, 5, "02"},
        {"daily, same month", 4, 8, 20240102, 20240103, 0, 5, ""},
    };
    for (const auto& c : cases) {
        SpecialAxis x;
        x.pane.period = c.period;
        // A row has a single format number, so it is set for both intraday and daily texts.
        x.axis.m_nIntraFormat = c.format;
        x.axis.m_nDailyFormat = c.format;
        x.axis.m_dBarWidth = c.width;
        EXPECT_EQ(x.axis.GetCalcScaleString(c.previous, c.dateTime, c.first, -1, 0), c.text) << c.name;
    }
}

TEST(TimeAxis, PointAndFigureColumnsAreSpacedEvenly)
{
    // Columns every five days, 2 pixels wide; the pane does not ask for equal widths.
    const QList<double> columns = Columns(QDate(2024, 1, 3), 60, 5);
    SpecialAxis figure;
    figure.pane.period = 4;
    figure.pane.priceType = 11;
    figure.pane.SetBars(columns, 2.0);
    RecordingPaintDevice& evenly = figure.Draw();
    // July starts at column 36: three pixels a column (the first label covers the first
    // months).
    EXPECT_EQ(LeftOf(evenly, "07"), 108);

    SpecialAxis other;
    other.pane.period = 4;
    other.pane.priceType = 14;
    other.pane.SetBars(columns, 2.0);
    // The same column 36 at the pane's own 2 pixels is 72, against 108 for point and figure.
    EXPECT_EQ(LeftOf(other.Draw(), "07"), 72) << "other special charts place columns where the pane does";
}

TEST(TimeAxis, CycleChartsNeverEmphasiseTheYear)
{
    // Forty columns reach 14 April 2024 and cross one new year, between column 18 (31 December)
    // and column 19 (5 January).
    const QList<double> columns = Columns(QDate(2023, 10, 2), 40, 5);
    SpecialAxis cycle;
    cycle.pane.period = 4;
    cycle.pane.priceType = 17;
    cycle.pane.SetBars(columns, 8.0);
    RecordingPaintDevice& drawn = cycle.Draw();
    // The year is still written. This also keeps the weight check below from passing merely
    // because no text was drawn.
    EXPECT_NE(LeftOf(drawn, "2024"), -1);
    EXPECT_EQ(cycle.CategoryLines(), 0);
    for (const PaintRecord& text : drawn.Of(PaintRecord::Text))
        EXPECT_EQ(text.font.weight(), QFont::Normal) << text.text.toStdString();

    // The same columns and width with another kind do get a line, so the 0 above is due to the
    // cycle kind and not to the data.
    SpecialAxis renko;
    renko.pane.period = 4;
    renko.pane.priceType = 14;
    renko.pane.SetBars(columns, 8.0);
    renko.Draw();
    EXPECT_EQ(renko.CategoryLines(), 1) << "the new year";
}

TEST(TimeAxis, DayLinesLessThanTwoPixelsApartAreOne)
{
    // Day 2 has a single column; its change and day 3's fall within a pixel.
    QList<double> columns;
    // Minutes are the hundreds digits of the date-time, so m = 39 gives 09:39:00.
    for (int m = 0; m < 40; ++m)
        columns << 20240102090000.0 + (m / 60) * 10000 + (m % 60) * 100;
    columns << 20240103090000.0;
    for (int m = 0; m < 40; ++m)
        columns << 20240104090000.0 + (m / 60) * 10000 + (m % 60) * 100;
    SpecialAxis close;
    close.pane.period = 2;
    // The day changes at columns 40 and 41, which at half a pixel a column lie at 20 and 20.5.
    close.pane.SetBars(columns, 0.5);
    close.Draw();
    EXPECT_EQ(close.CategoryLines(), 1);

    // Far apart they are two.
    QList<double> apart;
    for (int day : {2, 3, 4})
        for (int m = 0; m < 40; ++m)
            apart << (20240100 + day) * 1000000.0 + 90000 + (m / 60) * 10000 + (m % 60) * 100;
    SpecialAxis far;
    far.pane.period = 2;
    // The changes are now at columns 40 and 80, 120 pixels apart, so both lines are kept.
    far.pane.SetBars(apart, 3.0);
    far.Draw();
    EXPECT_EQ(far.CategoryLines(), 2);
}
