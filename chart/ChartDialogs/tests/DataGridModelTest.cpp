// The data grid's texts without a window: titles, cells, the edit panel of a bar, the next
// bar's date, what Apply reads and where the clicked row goes after a delete.
#include "DataWindowTestSupport.h"

#include "data/DataGridModel.h"

#include <gtest/gtest.h>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace data_grid_model_test {

using namespace data_grid;
using data_window_tests::DataGrid;

// Seven titles, one more than the panel shows: the last, the change against the previous close, is
// used to work out that close and gets no line of its own.
const QStringList kDailyTitles = {QStringLiteral("[일시]"), QStringLiteral("시가"), QStringLiteral("고가"),
                                  QStringLiteral("저가"),   QStringLiteral("종가"), QStringLiteral("거래량"),
                                  QStringLiteral("대비")};

TEST_F(DataGrid, TitlesAreTheGroupsNamesWithSlashesForCommas)
{
    // A title counts only if an '@' closes it and its line ends in a line feed. In the third case
    // "tail" has no '@' after it and the last line has no line feed, so both are dropped; the
    // empty title before [MACD] is skipped too.
    const struct {
        const char* name;
        QString text;
        QStringList titles;
    } cases[] = {
        {"empty", QString(), {}},
        {"one group, comma", QStringLiteral("MA 5,20@종가@\n"), {QStringLiteral("MA 5/20"), QStringLiteral("종가")}},
        {"heading then groups, tail ignored",
         QStringLiteral("[일시]@시가@고가@\n@[MACD]@시그널@\n거래량@tail\nno line feed"),
         {QStringLiteral("[일시]"), QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("[MACD]"),
          QStringLiteral("시그널"), QStringLiteral("거래량")}},
        {"no line feed at all", QStringLiteral("a@b@"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBlockObjTitles(c.text), c.titles) << c.name;
    // A heading that opens with a bracketed part is cut after the bracket; others pass unchanged.
    EXPECT_EQ(ColumnHeading(QStringLiteral("[일시]일자")), QStringLiteral("[일시]"));
    EXPECT_EQ(ColumnHeading(QStringLiteral("종가")), QStringLiteral("종가"));
}

TEST_F(DataGrid, CellsShowTheirFieldOnTheRowColour)
{
    const QStringList rows = {QStringLiteral("2018/02/28@1,000@"), QStringLiteral("2018/02/27@990@"),
                              QStringLiteral("2018/02/26@"), QStringLiteral("2018/02/23@980@")};
    // The newest row has its own colour, later even rows are grey, and odd rows give -1, which no
    // RGB value can equal. A missing field or a row past the end gives an empty text but is still
    // answered with 0.
    const struct {
        int row, column;
        const char* text;
        qint64 background;
    } cases[] = {
        {0, 1, "1,000", 0x90EE90}, {1, 1, "990", -1}, {2, 0, "2018/02/26", 0xF0F0F0},
        {2, 1, "", 0xF0F0F0},      {3, 5, "", -1},     {9, 0, "", -1},
    };
    for (const auto& c : cases) {
        const CellLook look = CellFor(rows, int(rows.size()), c.row, c.column);
        EXPECT_EQ(look.answer, 0) << c.row << "," << c.column;
        EXPECT_EQ(look.text, QString::fromUtf8(c.text)) << c.row << "," << c.column;
        EXPECT_EQ(look.background, c.background) << c.row << "," << c.column;
    }
    // Only an empty table is refused. The row count passed in decides this, even when the list
    // itself holds rows.
    EXPECT_EQ(CellFor({}, 0, 0, 0).answer, -1);
    EXPECT_EQ(CellFor(rows, 0, 0, 0).answer, -1);
}

TEST_F(DataGrid, SidePanelOfADailyAndAnIntradayBar)
{
    // The arguments after the row are the period, 4 for daily, its interval, and whether a new bar
    // is being proposed.
    const SidePanel daily =
        BuildSidePanel(kDailyTitles, QStringLiteral("2018/02/27@1,000@1,100@900@1,050@12,345@▲50@"), 4, 1, false);
    ASSERT_EQ(daily.rows.size(), 6);
    EXPECT_EQ(daily.rows[0].name, QStringLiteral("일시"));
    // The panel drops brackets, slashes and commas, so its values are plain digits that can be
    // edited.
    EXPECT_EQ(daily.rows[0].value, QStringLiteral("20180227"));
    EXPECT_EQ(daily.rows[4].name, QStringLiteral("종가"));
    EXPECT_EQ(daily.rows[4].value, QStringLiteral("1050"));
    EXPECT_EQ(daily.rows[5].name, QStringLiteral("거래량"));
    EXPECT_TRUE(daily.hasOHLC);
    EXPECT_EQ(daily.record.dDateTime, 20180227.0);
    EXPECT_EQ(daily.record.dHigh, 1100.0);
    EXPECT_EQ(daily.record.dVolume, 12345.0);
    // The previous close is the close less the signed change: 1,050 with ▲50 gives 1,000.
    EXPECT_EQ(daily.prevClose, 1000.0);
    // The candle's range: 15 % around the previous close unless the bar reaches further.
    EXPECT_DOUBLE_EQ(daily.maxValue, 1150.0);
    EXPECT_DOUBLE_EQ(daily.minValue, 850.0);

    const QStringList lineTitles = {QStringLiteral("[일시]"), QStringLiteral("종가")};
    const SidePanel minute = BuildSidePanel(lineTitles, QStringLiteral("20180227-09:15:00@2,000@"), 2, 5, false);
    // Two fields make three lines, because an intraday stamp is split into a date line and a time
    // line.
    ASSERT_EQ(minute.rows.size(), 3);
    EXPECT_EQ(minute.rows[1].name, QStringLiteral("시간"));
    EXPECT_EQ(minute.rows[1].value, QStringLiteral("091500"));
    EXPECT_FALSE(minute.hasOHLC);
    // Date and time form one 14-digit number, which a double still holds exactly, so comparing for
    // equality is sound.
    EXPECT_EQ(minute.record.dDateTime, 20180227091500.0);
    // Without a change column the close itself serves as the previous close.
    EXPECT_EQ(minute.prevClose, 2000.0);

    // A new bar proposes the next one and leaves its date-time empty until Apply.
    const SidePanel next = BuildSidePanel(lineTitles, QStringLiteral("20180227-23:58:00@2,000@"), 2, 5, true);
    // Five minutes after 23:58 is 00:03, so the date line has to move on as well.
    EXPECT_EQ(next.rows[0].value, QStringLiteral("20180228"));
    EXPECT_EQ(next.rows[1].value, QStringLiteral("000300"));
    EXPECT_EQ(next.record.dDateTime, CHART_EMPTY_VALUE);
}

TEST_F(DataGrid, NextBarDateByPeriod)
{
    // Period 5 adds seven days and 6 adds thirty, from 27 February to 29 March. Periods 7 and 8 go
    // by the calendar, three months and a year, and fall back to the last day of a shorter month:
    // 30 November leads to 28 February. An empty value or a number that is no date comes back
    // unchanged.
    const struct {
        int period;
        double from, next;
    } cases[] = {
        {4, 20180227, 20180228}, {5, 20180227, 20180306}, {6, 20180227, 20180329}, {7, 20180227, 20180527},
        {7, 20181130, 20190228}, {8, 20160229, 20170228}, {5, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE},
        {4, 9999, 9999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPostSpanDateTime(c.from, c.period), c.next) << c.period << " " << c.from;
    // Period 0 counts in seconds and 3 in hours, so an interval of 2 moves 09:15 to 11:15.
    EXPECT_EQ(NextIntradayDateTime(20180227091500.0, 0, 1), 20180227091501.0);
    EXPECT_EQ(NextIntradayDateTime(20180227091500.0, 3, 2), 20180227111500.0);
}

TEST_F(DataGrid, ApplyReadsOnlyWhatDiffers)
{
    const SidePanel panel =
        BuildSidePanel(kDailyTitles, QStringLiteral("2018/02/27@1,000@1,100@900@1,050@12,345@50@"), 4, 1, false);
    QList<PanelRow> rows = panel.rows;
    // The panel's own texts must read back to the record they were built from; otherwise Apply
    // would send a change that nobody made.
    EXPECT_FALSE(ReadPanel(rows, panel.record, 4).changed);
    rows[4].value = QStringLiteral("1,075");
    const PanelReading first = ReadPanel(rows, panel.record, 4);
    ASSERT_TRUE(first.changed);
    EXPECT_EQ(first.record.dClose, 1075.0);
    // The same rows against the stored bar: nothing left to send.
    EXPECT_FALSE(ReadPanel(rows, first.record, 4).changed);
    // A date that cannot be read gives a stamp of 0 and does not keep the old one.
    rows[0].value = QStringLiteral("not a date");
    EXPECT_EQ(ReadPanel(rows, first.record, 4).record.dDateTime, 0.0);

    // Intraday: date and time make the stamp; without a time row the stamp is kept.
    tagPacketCoreData bar;
    bar.dDateTime = 20180227091500.0;
    const PanelReading stamp =
        ReadPanel({{QStringLiteral("일시"), QStringLiteral("20180227")}, {QStringLiteral("시간"), QStringLiteral("092000")}},
                  bar, 2);
    EXPECT_EQ(stamp.record.dDateTime, 20180227092000.0);
    EXPECT_FALSE(ReadPanel({{QStringLiteral("일시"), QStringLiteral("20180301")}}, bar, 2).changed);
}

TEST_F(DataGrid, TypedValuesAndDeletedRows)
{
    tagPacketCoreData candle;
    candle.dOpen = 1000;
    candle.dHigh = 1100;
    candle.dLow = 900;
    candle.dClose = 1050;
    candle.dVolume = 10;
    // The arguments are the panel field, the typed value, the current candle, and the upper and
    // lower bound.
    EXPECT_FALSE(AcceptsTypedValue(4, 1050, candle, 1150, 850)); // unchanged
    EXPECT_FALSE(AcceptsTypedValue(4, 1151, candle, 1150, 850)); // above 115 % and the high
    EXPECT_FALSE(AcceptsTypedValue(1, 849, candle, 1150, 850));
    // The bound itself is still accepted, although it lies above the candle's present high of
    // 1,100.
    EXPECT_TRUE(AcceptsTypedValue(2, 1150, candle, 1150, 850));
    EXPECT_TRUE(AcceptsTypedValue(5, 1e9, candle, 1150, 850)); // volume has no range
    EXPECT_FALSE(AcceptsTypedValue(-1, 5, candle, 1150, 850));
    // Spaces around the name are ignored. The index follows the panel's order, where the low comes
    // after date, open and high.
    EXPECT_EQ(PanelFieldOf(QStringLiteral(" 저가 ")), 3);

    // The row count is the one before the delete. With row 1 of 4 gone, the next row moves up and
    // index 1 stays valid; after the last row, 3 of 4, nothing moves up and the answer is -1.
    const struct {
        int clicked, rows, after;
    } deletes[] = {{0, 3, 0}, {1, 4, 1}, {3, 4, -1}, {4, 4, -1}};
    for (const auto& d : deletes)
        EXPECT_EQ(ClickedRowAfterDelete(d.clicked, d.rows), d.after) << d.clicked << "/" << d.rows;
}

} // namespace data_grid_model_test
