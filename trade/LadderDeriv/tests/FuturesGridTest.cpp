/*
 * Feeds futures grids with fixed-width list and real-time records and checks the texts, colours
 * and events that result. Series are placed in rows or matrix groups first, because a quote is
 * shown only where its code is found. List data goes in through Parse, with kind 3 for the
 * domestic layout and 2 for the overseas one, and live data through the grid's real-time calls.
 * The row grids give each series a row, while the matrices give it a group of value columns of
 * which one is visible at a time.
 */
#include "DerivGridFixture.h"
#include "LadderDeriv/GridManFutures.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

namespace {


// Kinds 58 and 69 have width 0 but still hold text, so the tests can read a value the user does
// not see.
const QList<QPair<int, int>> kOverseasColumns{{57, 60}, {68, 80}, {59, 50}, {60, 60}, {58, 0}, {69, 0}};

// The matrices: code and real-time code columns of the three groups, then the values.
QList<QPair<int, int>> MatrixColumns(int values)
{
    // Group g keeps its code in column 70 + g and its real-time code in 73 + g.
    QList<QPair<int, int>> columns{{70, 0}, {71, 0}, {72, 0}, {73, 0}, {74, 0}, {75, 0}};
    // Groups are five kinds apart even when fewer values are used, so with two values the third
    // group has kinds 86 and 87. Only the first value starts with a width; the rest wait for the
    // value cycle.
    for (int g = 0; g < 3; ++g)
        for (int j = 0; j < values; ++j)
            columns.append({76 + 5 * g + j, j == 0 ? 36 : 0});
    columns.append({19, 0});
    return columns;
}

// A domestic list record of 452 bytes.
QByteArray DomesticRecord(const char* code, const char* price, const char* change, const char* volume = "",
                          const char* theory = "", const char* basis = "", const char* disparity = "")
{
    // An empty argument writes nothing and leaves its field blank.
    return FixedRecord(452)
        .Put(0, code).Put(57, price).Put(66, change).Put(83, volume)
        .Put(361, theory).Put(369, basis).Put(377, disparity).bytes;
}

// An overseas list record of 92 bytes.
QByteArray OverseasRecord(const char* code, const char* price, const char* change55, const char* volume,
                          const char* change80)
{
    // The record has two change fields. The row grid shows the one at 80, while the matrix test
    // leaves that blank and gets its colour from the one at 55.
    return FixedRecord(92).Put(0, code).Put(42, price).Put(55, change55).Put(67, volume).Put(80, change80).bytes;
}

// Returns what the grid reports for the data, which for a list it accepts is the count named in
// the header, not the number of records read.
int Parse(CGridManJM& grid, int kind, const QByteArray& data)
{
    return grid.OnSeriesData(kind, data.constData(), int(data.size()));
}

} // namespace

TEST(FuturesRows, QuotesFromTheListAndRealTimeReachTheRowOfTheSeries)
{
    Board<CGridManJMFut> board(kRowColumns);
    // The rows are made before any series is placed in them.
    board.grid->ResetSeriesRows(2);
    board.Place(0, u"10100000"_qs, u"K10100000"_qs);
    board.Place(1, u"10103000"_qs, u"K10103000"_qs);
    EXPECT_EQ(board.grid->GetRealCodes(), QStringList({u"K10100000"_qs, u"K10103000"_qs}));

    // Three records are named but only two fit in the bytes: the count is returned as it
    // is and the missing record is not read.
    const QByteArray list = SeriesList(3, 23, {DomesticRecord("10100000", "350.10", "1.25"),
                                               DomesticRecord("10103000", "351.00", "0")});
    EXPECT_EQ(Parse(*board.grid, 3, list), 3);
    EXPECT_EQ(board.BodyText(0, 59), u"1.25"_qs);
    EXPECT_EQ(board.Body(0, 59)->GetTextColor(), kRise);
    // A change of 0 from the list takes the normal text colour ...
    EXPECT_EQ(board.Body(1, 59)->GetTextColor(), board.grid->GetColor(CGridManDerivBase::CLR_NORMAL_TEXT));
    // ... but black from a quote.
    board.grid->SetSeriesQuote(u"10103000"_qs, u"351.00"_qs, u"0"_qs, FALSE);
    EXPECT_EQ(board.Body(1, 59)->GetTextColor(), COLORREF(0));
    // The list's rows are 16 high.
    EXPECT_EQ(board.Body(0, 59)->Height(), 16);
    // The same bytes under kind 2 are not taken as a list by the domestic grid.
    EXPECT_EQ(Parse(*board.grid, 2, list), 0);

    // A real-time code carries one leading character more than the master code.
    board.grid->OnRealQuote(u"X10103000"_qs, u"349.00"_qs, u"-2.00"_qs);
    EXPECT_EQ(board.BodyText(1, 59), u"-2.00"_qs);
    EXPECT_EQ(board.Body(1, 59)->GetTextColor(), kFall);
    // A quote for a code in no row is dropped, so row 0 keeps its 1.25.
    board.grid->SetSeriesQuote(u"19999999"_qs, u"1"_qs, u"5"_qs, TRUE);
    EXPECT_EQ(board.BodyText(0, 59), u"1.25"_qs);

    // A count that is no number changes nothing.
    EXPECT_EQ(Parse(*board.grid, 3, SeriesList(0, 23, {DomesticRecord("10100000", "1", "9")})), 0);
    // The count is written as 0, so the record behind it is not read and its change of 9 does not
    // replace 1.25.
    EXPECT_EQ(board.BodyText(0, 59), u"1.25"_qs);
    // Data shorter than the header still gives its count, and no record is read from it.
    EXPECT_EQ(Parse(*board.grid, 3, QByteArray("12")), 12);
}

TEST(FuturesRows, OverseasSeriesAreFoundUnderBothCodesWithPricesInTheirNotation)
{
    Board<CGridManJMFutOS> board(kOverseasColumns);
    board.grid->ResetSeriesRows(1);
    // The row info is filled by hand because the fixture's Place has no argument for extra4, which
    // ends up in column 69.
    SeriesRowInfo info;
    info.row = 0;
    info.code = u"ESZ24"_qs;
    info.realCode = u"ES_Z24"_qs;
    info.extra1 = u"4"_qs;
    info.extra2 = u"0.25"_qs;
    info.name = u"Dec E-mini"_qs;
    info.extra4 = u"CME"_qs;
    board.grid->SetSeriesRow(&info);
    EXPECT_EQ(board.BodyText(0, 68), u"Dec E-mini"_qs);
    EXPECT_EQ(board.BodyText(0, 69), u"CME"_qs);

    // The list names the series by its real-time code ES_Z24, while the live record below uses
    // ESZ24; both must lead to row 0.
    Parse(*board.grid, 2, SeriesList(1, 44, {OverseasRecord("ES_Z24", "6050.25", "9", "1200", "-3.5")}));
    EXPECT_EQ(board.BodyText(0, 59), u"-3.5"_qs);
    // The test converter joins its arguments with slashes, so this text shows that extra1 and
    // extra2 of the row went along with the price.
    EXPECT_EQ(board.BodyText(0, 60), u"6050.25/4/0.25"_qs);
    EXPECT_EQ(board.Body(0, 60)->GetTextColor(), kFall);
    EXPECT_EQ(board.Body(0, 59)->GetAttr(3), 2);

    // A real-time record: code at 2, price at 102, change at 129.
    FixedRecord real(200);
    real.Put(2, "ESZ24").Put(102, "6051.00").Put(129, "1.25");
    EXPECT_EQ(board.grid->OnRealRecord(1, real.bytes.constData(), int(real.bytes.size())), 1);
    EXPECT_EQ(board.BodyText(0, 60), u"6051.00/4/0.25"_qs);
    EXPECT_EQ(board.Body(0, 59)->GetTextColor(), kRise);
    // A record cut before its change is skipped.
    real.Put(102, "1.00");
    // At 130 bytes the new price at 102 is complete but only the first byte of the change at 129
    // is there. The record is refused as a whole, so the row never shows a new price beside an old
    // change.
    EXPECT_EQ(board.grid->OnRealRecord(1, real.bytes.constData(), 130), 0);
    EXPECT_EQ(board.BodyText(0, 60), u"6051.00/4/0.25"_qs);
    // Order records find no quantity columns here.
    CSet_Order record = OrderRecord(u"1"_qs, u"ESZ24"_qs, 1, 1, u"1"_qs, 1);
    board.grid->OnOrderAdded(&record);
    EXPECT_TRUE(board.Events().isEmpty());
}

TEST(FuturesMatrix, MonthLabelsFromTheCodes)
{
    // Each code goes through both label functions. The domestic one reads the fifth character,
    // where C stands for 12, and knows only the quarterly months, so 7 gives nothing. The overseas
    // one reads the month letter before the two-digit year, such as Z for December, F for January
    // and H for March; A is no month letter.
    struct Case {
        const char* code;
        const char* domestic;
        const char* overseas;
    } cases[] = {
        {"10103000", "3월물", ""},    {"10106000", "6월물", ""},   {"1010C000", "12월물", ""},
        {"10107000", "", ""},         {"1010", "", ""},            {"GCZ24", "", "12월물"},
        {"CLF25", "", "1월물"},        {"6H25", "", "3월물"},       {"XXA24", "", ""},
        {"ABC", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CGridManJMFut_Power::MonthLabel(QLatin1String(c.code)), QString::fromUtf8(c.domestic));
        EXPECT_EQ(CGridManJMFut_PowerOS::MonthLabel(QLatin1String(c.code)), QString::fromUtf8(c.overseas));
    }

    Board<CGridManJMFut_Power> board(MatrixColumns(5));
    board.grid->ResetSeriesRows(3);
    board.Place(1, u"10106000"_qs, u"K10106000"_qs);
    board.Place(3, u"10109000"_qs, u"K10109000"_qs); // no fourth group
    for (int j = 0; j < 5; ++j) {
        // All five headers of the group get the label, hidden ones included, so a column is
        // already titled when the value cycle shows it.
        EXPECT_EQ(board.Header(0, 81 + j)->GetText(), u"6월물"_qs) << j;
        EXPECT_EQ(board.Header(0, 76 + j)->GetText(), QString()) << j;
    }
    EXPECT_EQ(board.BodyText(0, 71), u"10106000"_qs);
    EXPECT_EQ(board.BodyText(0, 74), u"K10106000"_qs);
    // In a matrix RowOfCode answers with the first column of the series' group instead of a row,
    // and it accepts the real-time code as well.
    EXPECT_EQ(board.grid->RowOfCode(u"K10106000"_qs), board.grid->GroupFirstColumn(1));
    EXPECT_EQ(board.grid->RowOfCode(u"10109000"_qs), -1);
    EXPECT_EQ(board.grid->GroupFirstColumn(3), -1);
}

TEST(FuturesMatrix, ValuesFromTheListAndRealTimeAndTheValueCycle)
{
    Board<CGridManJMFut_Power> board(MatrixColumns(5));
    board.Place(0, u"10103000"_qs, u"K10103000"_qs);
    Parse(*board.grid, 3,
          SeriesList(1, 23, {DomesticRecord("10103000", "350.10", "-0.50", "123456", "350.20", "0.35", "0.12")}));
    // The cells' order is price, volume, theoretical price, basis, disparity. The list's volume
    // gains a thousands separator, and the one change of -0.50 colours all five.
    const QStringList listed{u"350.10"_qs, u"123,456"_qs, u"350.20"_qs, u"0.35"_qs, u"0.12"_qs};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(board.BodyText(0, 76 + j), listed[j]) << j;
        EXPECT_EQ(board.Body(0, 76 + j)->GetTextColor(), kFall) << j;
    }
    // Real-time: the code at 2 without its first character; the values at their offsets.
    FixedRecord real(290);
    // The offsets do not follow the cells' order: the theoretical price comes last in the record,
    // at 282, but belongs in the third cell.
    real.Put(2, "K10103000").Put(52, "351.00").Put(63, "0.40").Put(87, "200").Put(206, "0.4").Put(274, "0.2")
        .Put(282, "351.5");
    // The result is 1 even for the skipped record, so only the unchanged cell text shows that it
    // was not used.
    EXPECT_EQ(board.grid->OnRealRecord(1, real.bytes.constData(), 289), 1); // one byte short: skipped
    EXPECT_EQ(board.BodyText(0, 76), u"350.10"_qs);
    board.grid->OnRealRecord(1, real.bytes.constData(), 290);
    const QStringList realTime{u"351.00"_qs, u"200"_qs, u"351.5"_qs, u"0.4"_qs, u"0.2"_qs};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(board.BodyText(0, 76 + j), realTime[j]) << j;
    EXPECT_EQ(board.Body(0, 76)->GetTextColor(), kRise);

    // The cycle starts on the price, so the first call moves to the volume and the fifth wraps
    // round to the price. At each step all three groups must show the same value column and hide
    // the other four.
    QStringList titles;
    for (int i = 0; i < 5; ++i) {
        titles << board.grid->ShowNextValue();
        for (int g = 0; g < 3; ++g)
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(board.grid->IsColVisible(76 + 5 * g + j), j == board.grid->GetValueIndex() ? 1 : 0);
    }
    EXPECT_EQ(titles, QStringList({u"거래량"_qs, u"이론가"_qs, u"베이시스"_qs, u"괴리율"_qs, u"현재가"_qs}));
    EXPECT_GT(board.Body(0, 76)->Width(), 0);
    EXPECT_EQ(board.Body(0, 77)->Width(), 0);

    // With two values the cycle wraps after the second call.
    Board<CGridManJMFut_PowerOS> overseas(MatrixColumns(2));
    EXPECT_EQ(overseas.grid->ShowNextValue(), u"거래량"_qs);
    EXPECT_EQ(overseas.grid->ShowNextValue(), u"현재가"_qs);
}

TEST(FuturesMatrix, OverseasPricesUseTheGroupsNotation)
{
    Board<CGridManJMFut_PowerOS> board(MatrixColumns(2));
    board.Place(2, u"GCZ24"_qs, u"GC_Z24"_qs, u"32"_qs, u"0.1"_qs);
    // Group 2 starts at 76 + 5 * 2 = 86, and both of its value columns carry the month.
    EXPECT_EQ(board.Header(0, 86)->GetText(), u"12월물"_qs);
    EXPECT_EQ(board.Header(0, 87)->GetText(), u"12월물"_qs);
    Parse(*board.grid, 2, SeriesList(1, 44, {OverseasRecord("GC_Z24", "2650.1", "1.5", "900", "")}));
    EXPECT_EQ(board.BodyText(0, 86), u"2650.1/32/0.1"_qs);
    EXPECT_EQ(board.BodyText(0, 87), u"900"_qs);
    EXPECT_EQ(board.Body(0, 87)->GetTextColor(), kRise);
    // The volume field starts at 143, so the record must reach beyond it; the full 155 bytes are
    // passed.
    FixedRecord real(155);
    real.Put(2, "GCZ24").Put(102, "2651").Put(143, "901");
    board.grid->OnRealRecord(1, real.bytes.constData(), 155);
    EXPECT_EQ(board.BodyText(0, 86), u"2651/32/0.1"_qs);
    EXPECT_EQ(board.BodyText(0, 87), u"901"_qs);
}

TEST(FuturesSelection, TheCurrentSeriesIsPaintedYellowAndClicksNameTheSeries)
{
    Board<CGridManJMFut> board(kRowColumns);
    board.grid->ResetSeriesRows(2);
    board.Place(0, u"10100000"_qs, u"K10100000"_qs);
    board.Place(1, u"10103000"_qs, u"K10103000"_qs);
    // The fixture applied its colours before the rows were reset and filled, so they are applied
    // again before the painted pixels are compared.
    board.grid->ApplyPanelColors(5, 0);

    // Samples the middle of the cell's width just below its top edge. The canvas starts in a
    // colour of its own, so a cell that paints nothing is noticed.
    const auto paintedAt = [&](int row, int kind) {
        CDNCell_Base* cell = board.Body(row, kind);
        const CRect rect = cell->GetRect();
        PixelCanvas canvas(rect.right + 2, rect.bottom + 2, RGB(1, 2, 3));
        cell->Draw(&canvas.painter);
        return canvas.At(rect.left + rect.Width() / 2, rect.top + 2);
    };
    board.grid->SelectSeries(u"10100000"_qs);
    EXPECT_EQ(paintedAt(0, 57), kYellow);
    EXPECT_EQ(paintedAt(0, 59), kYellow);
    EXPECT_NE(paintedAt(0, 61), kYellow);
    board.grid->SelectSeries(u"19999999"_qs); // not listed: the old highlight goes, none comes
    EXPECT_EQ(paintedAt(0, 57), board.grid->GetColor(CGridManDerivBase::CLR_BODY_BACK));
    // The code is remembered as current even though no row shows it.
    EXPECT_EQ(board.grid->GetCurrentCode(), u"19999999"_qs);

    // The last number is the panel: 2 is the body and 0 the header. Only the body click may raise
    // an event, which is why exactly one is expected.
    board.grid->OnCellClick({1, board.grid->GetColIndex(59), 2});
    board.grid->OnCellClick({1, board.grid->GetColIndex(59), 0});
    ASSERT_EQ(board.Events().size(), 1);
    EXPECT_EQ(board.Events()[0].code, 3);
    EXPECT_EQ(board.Events()[0].text, u"10103000"_qs);

    Board<CGridManJMFut_Power> matrix(MatrixColumns(5));
    matrix.Place(1, u"10106000"_qs, u"K10106000"_qs);
    matrix.grid->SelectSeries(u"10106000"_qs);
    // In a matrix the highlight goes on the group's first value column and not on the one beside
    // it.
    EXPECT_EQ(matrix.Body(0, 81)->GetBackColor(), kYellow);
    EXPECT_NE(matrix.Body(0, 82)->GetBackColor(), kYellow);
    // A click's group is its physical column divided by the value count.
    matrix.grid->OnCellClick({0, 5, 2});
    // Physical column 5 with five values per group gives 5 / 5 = 1, the group placed above; column
    // 4 would still belong to group 0.
    ASSERT_EQ(matrix.Events().size(), 1);
    EXPECT_EQ(matrix.Events()[0].text, u"10106000"_qs);
}
