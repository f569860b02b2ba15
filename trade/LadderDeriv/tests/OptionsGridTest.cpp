/*
 * Checks the option boards' grids: how a series code is sorted to the call or put side, how the
 * row for a strike is found, and how quotes, orders and option values reach their cells. A test
 * builds a board from a column list, sets the row count, places calls and puts, and then feeds
 * byte records or clicks and reads the cells back. Rows must exist before anything is placed or
 * quoted. The domestic and overseas grids share this path but differ in code rules, row search and
 * price text.
 */
#include "DerivGridFixture.h"
#include "LadderDeriv/DNCellJM.h"
#include "LadderDeriv/GridManOptions.h"

#include <gtest/gtest.h>

namespace {


// The domestic option board's columns in its order (price mode widths).
const QList<QPair<int, int>> kOptColumns{{23, 0},  {24, 0},  {29, 40}, {30, 60}, {25, 0},  {26, 0},
                                         {27, 0},  {28, 0},  {19, 50}, {42, 0},  {43, 0},  {44, 0},
                                         {45, 0},  {47, 60}, {46, 40}, {41, 0},  {40, 0}};

// Each side gets a block of value columns, from 30 for calls and from 47 for puts, with the strike
// in 19 between them. Only the first of a block has a width, so one value per side shows at the
// start; ten values take up 30 to 39 and 47 to 56.
QList<QPair<int, int>> ValueColumns(int values)
{
    QList<QPair<int, int>> columns{{23, 0}, {24, 0}};
    for (int j = 0; j < values; ++j)
        columns.append({30 + j, j == 0 ? 50 : 0});
    columns.append({19, 60});
    for (int j = 0; j < values; ++j)
        columns.append({47 + j, j == 0 ? 50 : 0});
    columns.append({41, 0});
    columns.append({40, 0});
    return columns;
}

// Strikes 260, 257.5, 255, 252.5 (descending) with the call and the put of each.
template <class Grid>
void PlaceStrikes(Board<Grid>& board)
{
    const char* strikes[] = {"260.00", "257.50", "255.00", "252.50"};
    const char* months[] = {"260", "257", "255", "252"};
    // Sets the row count first, as Place addresses rows by index.
    board.grid->ResetSeriesRows(4);
    for (int r = 0; r < 4; ++r) {
        const QString call = u"201V3"_qs + QLatin1String(months[r]);
        // The code holds the strike without its decimals, so 257.50 becomes 301V3257; tests must
        // use the cut form.
        const QString put = u"301V3"_qs + QLatin1String(months[r]);
        // Call and put go into the same row by two calls. No side is passed: the grid derives it
        // from the code, so the second call fills the put columns and leaves the call's in place.
        board.Place(r, call, u"R"_qs + call, QString(), QString(), QString(), QLatin1String(strikes[r]));
        board.Place(r, put, u"R"_qs + call, QString(), QString(), QString(), QLatin1String(strikes[r]));
    }
    board.grid->ApplyPanelColors(5, 0);
}

QByteArray OptionRecord(const char* code, const char* price, const char* change, const char* volume,
                        const QList<QByteArray>& greeks = {})
{
    FixedRecord record(452);
    // Offsets of the list record: code, price, change and volume, then the option values from 385
    // in steps of 8. The eighth starts at 441 and still ends within the 452 bytes.
    record.Put(0, code).Put(57, price).Put(66, change).Put(83, volume);
    for (int i = 0; i < greeks.size(); ++i)
        record.Put(385 + 8 * i, greeks[i]);
    return record.bytes;
}

} // namespace

TEST(OptionSeries, CallsAndPutsByTheirCodes)
{
    // For the domestic grid a leading 2 marks a call. The overseas grid wants a capital C right
    // after an underscore that is not the first character, so OES_C_6000 is a call while _C6000,
    // OESC6000 and O_c are not. "2_C" meets both rules.
    struct Case {
        const char* code;
        bool domesticCall;
        bool overseasCall;
    } cases[] = {
        {"201V3255", true, false},  {"301V3255", false, false}, {"", false, false},
        {"OES_C_6000", false, true}, {"OES_P_6000", false, false}, {"_C6000", false, false},
        {"OESC6000", false, false},  {"OES_", false, false},       {"O_c", false, false},
        {"2_C", true, true},
    };
    NotationLadder ladder;
    CGridManJMOpt domestic(&ladder, nullptr, nullptr);
    CGridManJMOpt_PowerOS overseas(&ladder, nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(domestic.IsCallSeries(QLatin1String(c.code)) != 0, c.domesticCall);
        EXPECT_EQ(overseas.IsCallSeries(QLatin1String(c.code)) != 0, c.overseasCall);
    }
}

TEST(OptionSeries, RowsCarryTheStrikeAndBothSidesCodes)
{
    Board<CGridManJMOpt> board(kOptColumns);
    PlaceStrikes(board);
    EXPECT_EQ(board.BodyText(1, 19), u"257.50"_qs);
    EXPECT_EQ(board.BodyText(1, 23), u"201V3257"_qs);
    EXPECT_EQ(board.BodyText(1, 40), u"301V3257"_qs);
    EXPECT_EQ(board.BodyText(1, 41), u"R201V3257"_qs); // the put carries the call's real-time code
    EXPECT_EQ(board.grid->RowOfCode(u"301V3257"_qs), 1);
    // Four rows with two sides give eight entries, although call and put of a row were placed with
    // the same real-time code.
    EXPECT_EQ(board.grid->GetRealCodes().size(), 8);
    // The order columns hold quantity cells again after the colours are applied.
    EXPECT_NE(dynamic_cast<CDNCell_JM*>(board.Body(1, 42)), nullptr);
    EXPECT_EQ(dynamic_cast<CDNCell_JM*>(board.Body(1, 23)), nullptr);
}

TEST(OptionSeries, TheNearestStrikeWinsAndTheUpperRowOnTies)
{
    struct Case {
        const char* reference;
        int row;
    } cases[] = {
        {"258.75", 0}, // exactly between 260 and 257.5: the upper row
        {"256.25", 1}, {"255.1", 2}, {"100", 3}, {"999", 0},
        {"abc", 3}, // no number counts as 0: the lowest strike
    };
    Board<CGridManJMOpt> board(kOptColumns);
    PlaceStrikes(board);
    // The search takes the smallest distance and keeps the upper row on a tie: 256.25 is 1.25 away
    // from both 257.50 and 255.00, so row 1 wins. References beyond either end give the first or
    // last row.
    for (const Case& c : cases) {
        EXPECT_EQ(board.grid->FindSeriesRow(QLatin1String(c.reference)), c.row) << c.reference;
        // The reference is kept as the text that was passed in, even when it is not a number.
        EXPECT_EQ(board.grid->m_strAtmKey, QLatin1String(c.reference));
    }
    board.grid->ResetSeriesRows(0);
    EXPECT_EQ(board.grid->FindSeriesRow(u"255"_qs), -1);

    Board<CGridManJMOpt_PowerOS> overseas(ValueColumns(2));
    overseas.grid->ResetSeriesRows(1);
    overseas.Place(0, u"OES_C_6000"_qs, u"RC6000"_qs);
    EXPECT_EQ(overseas.grid->FindSeriesRow(u"OES_C_6000"_qs), 0);
    // The overseas grid looks for the exact series code and not for the nearest strike, so an
    // unknown code gives -1 even with a row present.
    EXPECT_EQ(overseas.grid->FindSeriesRow(u"OES_C_6100"_qs), -1);
    EXPECT_EQ(overseas.grid->RowOfCode(u"OES_C_6100"_qs), -1);
}

TEST(OptionSeries, TheAtmButtonCentresTheNearestRowAndBodyClicksNameTheSideSeries)
{
    Board<CGridManJMOpt> board(kOptColumns);
    // Forty strikes from 300 down by 2.5; the reference 225 is row 30.
    board.grid->ResetSeriesRows(40);
    for (int r = 0; r < 40; ++r)
        board.Place(r, u"201V3%1"_qs.arg(r), u"R%1"_qs.arg(r), QString(), QString(), QString(),
                    QString::number(300 - 2.5 * r, 'f', 2));
    // Stores the reference the button uses later; the click itself carries no strike.
    board.grid->FindSeriesRow(u"225"_qs);
    const int strike = board.grid->GetColIndex(19);
    CGridPanelBase* body = board.grid->GetPanel(2);
    body->ScrollToRow(0);
    const int half = body->GetVisibleRowSpan() / 2;
    // Makes sure the body shows enough rows for centring to mean something before the position is
    // compared.
    ASSERT_GT(half, 2);
    board.grid->OnCellClick({1, strike, 0}); // the "행사가" row: nothing
    EXPECT_EQ(body->GetFirstRow(), 0);
    // Row 30 is placed in the middle by scrolling to 30 less half of the visible rows.
    board.grid->OnCellClick({0, strike, 0});
    EXPECT_EQ(body->GetFirstRow(), 30 - half);

    // Replaces the forty rows with the four known strikes, so row 2 is now 255.00.
    PlaceStrikes(board);
    // The same row names a different series depending on the column: 30 belongs to the call and 46
    // to the put. The third click differs from the second just in its last number and raises no
    // event.
    board.grid->OnCellClick({2, board.grid->GetColIndex(30), 2});
    board.grid->OnCellClick({2, board.grid->GetColIndex(46), 2});
    board.grid->OnCellClick({2, board.grid->GetColIndex(46), 4});
    QStringList texts;
    for (const auto& e : board.Events())
        texts << QString::number(e.code) + u' ' + e.text;
    EXPECT_EQ(texts, QStringList({u"3 201V3255"_qs, u"3 301V3255"_qs}));
}

TEST(OptionQuotes, PriceAndChangeBySideWithTheirColours)
{
    Board<CGridManJMOpt> board(kOptColumns);
    PlaceStrikes(board);
    const QByteArray list = SeriesList(2, 23, {OptionRecord("201V3255", "3.10", "0", "100"),
                                               OptionRecord("301V3255", "2.05", "-0.15", "80")});
    EXPECT_EQ(board.grid->OnSeriesData(3, list.constData(), int(list.size())), 2);
    EXPECT_EQ(board.BodyText(2, 30), u"3.10"_qs);
    // A change of 0 is drawn in the normal text colour when it comes with the list, but in black
    // after the SetSeriesQuote call below.
    EXPECT_EQ(board.Body(2, 30)->GetTextColor(), board.grid->GetColor(CGridManDerivBase::CLR_NORMAL_TEXT));
    EXPECT_EQ(board.BodyText(2, 47), u"2.05"_qs);
    EXPECT_EQ(board.BodyText(2, 46), u"-0.15"_qs);
    EXPECT_EQ(board.Body(2, 47)->GetTextColor(), kFall);
    board.grid->SetSeriesQuote(u"201V3255"_qs, u"3.20"_qs, u"0"_qs, TRUE);
    EXPECT_EQ(board.Body(2, 30)->GetTextColor(), COLORREF(0));
    EXPECT_EQ(board.Body(2, 29)->GetTextColor(), COLORREF(0));
    // Real-time codes carry a letter in front of the series code: K301V3255 finds the put
    // 301V3255. The call in the same row keeps its 3.20.
    board.grid->OnRealQuote(u"K301V3255"_qs, u"2.30"_qs, u"0.10"_qs);
    EXPECT_EQ(board.BodyText(2, 47), u"2.30"_qs);
    EXPECT_EQ(board.Body(2, 46)->GetTextColor(), kRise);
    EXPECT_EQ(board.BodyText(2, 30), u"3.20"_qs);

    board.grid->SelectSeries(u"301V3255"_qs);
    // COLORREF stores red in the lowest byte, so 0x00FFFF is yellow. The mark covers the selected
    // side of the row and leaves the other as it was.
    EXPECT_EQ(board.Body(2, 47)->GetBackColor(), COLORREF(0x00FFFF));
    EXPECT_EQ(board.Body(2, 46)->GetBackColor(), COLORREF(0x00FFFF));
    EXPECT_NE(board.Body(2, 30)->GetBackColor(), COLORREF(0x00FFFF));
}

TEST(OptionQuotes, OrderRecordsReachTheirSideAndKindColumns)
{
    // The column follows from three choices: a base of 25 for calls or 42 for puts, plus 2 for
    // kind 2, plus 1 for side 2. A put with side 2 and kind 2 gives 42 + 2 + 1 = 45.
    struct Case {
        const char* code;
        int side;
        int kind;
        int column;
    } cases[] = {
        {"201V3255", 1, 1, 25}, {"201V3255", 2, 1, 26}, {"201V3255", 1, 2, 27}, {"201V3255", 2, 2, 28},
        {"301V3255", 1, 1, 42}, {"301V3255", 2, 1, 43}, {"301V3255", 1, 2, 44}, {"301V3255", 2, 2, 45},
    };
    Board<CGridManJMOpt> board(kOptColumns);
    PlaceStrikes(board);
    int n = 0;
    for (const Case& c : cases) {
        // A different quantity and order number for each case, so a value landing in another
        // case's column would be noticed.
        ++n;
        CSet_Order record = OrderRecord(u"111"_qs, QLatin1String(c.code), c.side, n, QString::number(n), c.kind);
        board.grid->OnOrderAdded(&record);
        EXPECT_EQ(board.BodyText(2, c.column), QString::number(n)) << c.column;
    }
    CSet_Order other = OrderRecord(u"111"_qs, u"201V3255"_qs, 1, 1, u"x"_qs, 5);
    // A kind without columns has no cell, and the caller gets a null pointer.
    EXPECT_EQ(board.grid->GetOrderCell(&other), nullptr);

    // The value boards keep no quantities.
    Board<CGridManJMOpt_Power> values(ValueColumns(10));
    PlaceStrikes(values);
    CSet_Order record = OrderRecord(u"111"_qs, u"201V3255"_qs, 1, 5, u"1"_qs, 1);
    values.grid->OnOrderAdded(&record);
    EXPECT_EQ(values.BodyText(2, 23), u"201V3255"_qs);
    EXPECT_TRUE(values.Events().isEmpty());
}

TEST(OptionValues, QuoteAndSensitivityRecordsRewriteOnlyTheirValues)
{
    Board<CGridManJMOpt_Power> board(ValueColumns(10));
    PlaceStrikes(board);
    const QByteArray list =
        SeriesList(1, 23, {OptionRecord("201V3255", "3.1", "0.2", "12345", {"2", "1.1", "18.5", "0.51", "0.02", "0.3", "-0.04", "0.01"})});
    board.grid->OnSeriesData(3, list.constData(), int(list.size()));
    // Column order: price, volume, then the eight option values. Prices and values get two
    // decimals, the volume a thousands separator, and all ten take the colour of the change.
    const QStringList listed{u"3.10"_qs, u"12,345"_qs, u"2.00"_qs, u"1.10"_qs, u"18.50"_qs,
                             u"0.51"_qs, u"0.02"_qs,   u"0.30"_qs, u"-0.04"_qs, u"0.01"_qs};
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(board.BodyText(2, 30 + j), listed[j]) << j;
        EXPECT_EQ(board.Body(2, 30 + j)->GetTextColor(), kRise) << j;
    }

    FixedRecord quote(99);
    // The real-time record has its own offsets, with the prefixed code at 2. It holds price,
    // change and volume, so the option values from the list must stay.
    quote.Put(2, "K201V3255").Put(52, "0").Put(63, "-0.1").Put(87, "12346");
    board.grid->OnRealRecord(1, quote.bytes.constData(), int(quote.bytes.size()));
    EXPECT_EQ(board.BodyText(2, 30), QString()); // a zero is drawn as an empty cell
    EXPECT_EQ(board.BodyText(2, 31), u"12,346"_qs);
    EXPECT_EQ(board.Body(2, 31)->GetTextColor(), kFall);
    EXPECT_EQ(board.BodyText(2, 32), u"2.00"_qs);

    FixedRecord greeks(59);
    greeks.Put(2, "K201V3255").Put(14, "0.6").Put(23, "-0.05").Put(32, "0.4").Put(41, "0.03").Put(50, "0.02");
    // One byte short of the 59 needed: the record is still answered with 1, but no cell changes.
    EXPECT_EQ(board.grid->OnRealRecord(3, greeks.bytes.constData(), 58), 1); // short: skipped
    EXPECT_EQ(board.BodyText(2, 35), u"0.51"_qs);
    board.grid->OnRealRecord(3, greeks.bytes.constData(), 59);
    // The record's order is not the column order: the values at 23 and 41 change places, so 0.03
    // appears in column 36 and -0.05 in column 38.
    const QStringList sensitivities{u"0.60"_qs, u"0.03"_qs, u"0.40"_qs, u"-0.05"_qs, u"0.02"_qs};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(board.BodyText(2, 35 + j), sensitivities[j]) << j;
    EXPECT_EQ(board.BodyText(2, 32), u"2.00"_qs);
    EXPECT_EQ(board.BodyText(2, 31), u"12,346"_qs);
    // No put record was ever sent, so the other side of the row is still empty.
    EXPECT_EQ(board.BodyText(2, 47), QString());
}

TEST(OptionValues, TheValueCycleShowsOneColumnPerSide)
{
    Board<CGridManJMOpt_Power> board(ValueColumns(10));
    QStringList titles;
    for (int i = 0; i < 10; ++i) {
        // Steps on first and then names the value now shown, so the first call gives the second
        // title and the tenth wraps round to the price.
        titles << board.grid->ShowNextValue();
        for (int j = 0; j < 10; ++j) {
            const int shown = j == board.grid->GetValueIndex() ? 1 : 0;
            EXPECT_EQ(board.grid->IsColVisible(30 + j), shown);
            EXPECT_EQ(board.grid->IsColVisible(47 + j), shown);
        }
    }
    EXPECT_EQ(titles, QStringList({u"거래량"_qs, u"내재가치"_qs, u"시간가치"_qs, u"IV"_qs, u"델타"_qs, u"감마"_qs,
                                   u"베가"_qs, u"쎄타"_qs, u"로우"_qs, u"현재가"_qs}));
    // After ten steps the cycle is back at its start: the price column has a width again and its
    // neighbour none.
    EXPECT_GT(board.Body(0, 30)->Width(), 0);
    EXPECT_EQ(board.Body(0, 31)->Width(), 0);

    Board<CGridManJMOpt_PowerOS> overseas(ValueColumns(2));
    QStringList alternating;
    for (int i = 0; i < 3; ++i)
        alternating << overseas.grid->ShowNextValue();
    EXPECT_EQ(alternating, QStringList({u"거래량"_qs, u"현재가"_qs, u"거래량"_qs}));
}

TEST(OptionValues, OverseasPricesInTheSeriesNotation)
{
    Board<CGridManJMOpt_PowerOS> board(ValueColumns(2));
    board.grid->ResetSeriesRows(1);
    // The two texts after the real-time code belong to the series notation and are appended to its
    // prices, so 12.5 is shown as 12.5/4/0.25.
    board.Place(0, u"OES_C_6000"_qs, u"RC"_qs, u"4"_qs, u"0.25"_qs, QString(), u"6000"_qs);
    board.Place(0, u"OES_P_6000"_qs, u"RP"_qs, u"4"_qs, u"0.5"_qs, QString(), u"6000"_qs);
    board.grid->ApplyPanelColors(5, 0);
    // The second record names the put by its real-time code RP instead of its series code, and
    // must still find the row and the side.
    const QByteArray list = SeriesList(2, 44, {FixedRecord(92).Put(0, "OES_C_6000").Put(42, "12.5").Put(55, "-1").Put(67, "3").bytes,
                                               FixedRecord(92).Put(0, "RP").Put(42, "8").Put(55, "1").Put(67, "4").bytes});
    EXPECT_EQ(board.grid->OnSeriesData(2, list.constData(), int(list.size())), 2);
    EXPECT_EQ(board.BodyText(0, 30), u"12.5/4/0.25"_qs);
    EXPECT_EQ(board.BodyText(0, 31), u"3"_qs);
    EXPECT_EQ(board.Body(0, 30)->GetTextColor(), kFall);
    EXPECT_EQ(board.BodyText(0, 47), u"8/4/0.5"_qs);
    EXPECT_EQ(board.Body(0, 48)->GetTextColor(), kRise);

    FixedRecord real(155);
    // Here the code at offset 2 has no letter in front, unlike the domestic record. The positive
    // change recolours the volume cell along with the price.
    real.Put(2, "OES_C_6000").Put(102, "13").Put(116, "0.5").Put(143, "7");
    board.grid->OnRealRecord(1, real.bytes.constData(), 155);
    EXPECT_EQ(board.BodyText(0, 30), u"13/4/0.25"_qs);
    EXPECT_EQ(board.BodyText(0, 31), u"7"_qs);
    EXPECT_EQ(board.Body(0, 31)->GetTextColor(), kRise);
}
