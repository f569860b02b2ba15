// Requests, answers and real-time records: the batches of a filter list, the index pages,
// the script's own list, cell texts, call labels and the flashes of changed cells.
#include "BoardTestSupport.h"

#include "QuoteBoard/BoardCellText.h"
#include "QuoteBoard/BoardRecords.h"

namespace {

// Open writes the list before making the board, because the filter list is expected to be loaded
// once MakeBoard returns. It then asks for the data, so the first request of a non-empty list is
// already recorded when a test continues.
class BoardData : public BoardFixture {
protected:
    // A stock board (HSX) showing the codes of the filter list.
    void Open(const QStringList& codes)
    {
        // COUNT has to agree with the list at least in being non-zero, since a count of zero makes
        // the board ignore Stocklist.
        WriteUserConfig("[HSXUNSEL]\r\nCOUNT=" + QByteArray::number(codes.size()) + "\r\nStocklist="
                        + codes.join(QLatin1Char(' ')).toLatin1() + "\r\n");
        // The ASSERT macros need a function returning void; a failure here ends Open, not the test
        // that called it.
        ASSERT_TRUE(MakeBoard(2));
        ASSERT_EQ(Call("SetItemCode", {QStringLiteral("1"), QStringLiteral("2")}), 1);
    }
};

TEST(BoardCellTexts, PricesVolumesAndSignsReadAsTheBoardShowsThem)
{
    // Stock prices are held in thousandths and futures prices in hundredths, so 23450 reads 23.45
    // and 123450 reads 1234.5. A volume is divided before it is tested for zero and the remainder
    // is dropped: 1234567 in tens is 123,456, while 9 in tens is 0 and leaves the cell empty.
    // BoardFixedText is the one that keeps a zero visible.
    const struct {
        const char* name;
        QString text;
        const char* expected;
    } cases[] = {
        {"stock price", BoardPriceText(23450, kStockRowFormat), "23.45"},
        {"zero price is empty", BoardPriceText(0, kStockRowFormat), ""},
        {"futures price", BoardPriceText(123450, kFuturesRowFormat), "1234.5"},
        {"stock volume in tens", BoardVolumeText(1234567, 10), "123,456"},
        {"small volume", BoardVolumeText(999), "999"},
        {"zero volume is empty", BoardVolumeText(9, 10), ""},
        {"change kept at zero", BoardFixedText(0, "%.2f"), "0.00"},
        {"rise", BoardSignText(u'2'), "▲"},
        {"floor", BoardSignText(u'4'), "FL"},
        {"unknown sign", BoardSignText(u'9'), ""},
        {"opening call", BoardCallLabel('P'), "ATO"},
        {"closing call", BoardCallLabel('A'), "ATC"},
        {"continuous", BoardCallLabel('O'), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.name;
    EXPECT_EQ(BoardSignColorId(u'5'), 443);
    EXPECT_EQ(BoardSignColorId(u'x'), 0) << "drawn white";
}

TEST_F(BoardData, A250CodeFilterIsAskedInThreeBatchesAndDrawnOnce)
{
    // The numbers are padded to three digits so that sorting by code gives the same order as the
    // index, which the row checks below rely on.
    QStringList codes;
    for (int i = 0; i < 250; ++i)
        codes << QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
    Open(codes);
    ASSERT_EQ(traffic.requests.size(), 1);
    const int batches[] = {100, 100, 50};
    // A batch is asked for only after the answer to the one before, so the request count is batch
    // + 1 at the top of each round. The answer at the end of the round triggers the next request.
    for (int batch = 0; batch < 3; ++batch) {
        ASSERT_EQ(traffic.requests.size(), batch + 1);
        const BoardTraffic::Request request = traffic.requests.last();
        EXPECT_EQ(request.tr, QStringLiteral("110011"));
        const QString list = RequestedCodes(request.body);
        // Each code takes a field of 12 characters, padded with blanks. The last batch holds 50
        // codes, so its list is 600 characters long and begins with C200.
        EXPECT_EQ(list.size(), batches[batch] * 12) << "batch " << batch;
        EXPECT_EQ(list.left(12), codes.at(batch * 100).leftJustified(12));
        QList<BoardRow> rows;
        for (int i = 0; i < batches[batch]; ++i)
            rows.append({codes.at(batch * 100 + i), 10000 + i});
        EXPECT_EQ(Board()->GetFillCount(), 0) << "nothing drawn before the last batch";
        Respond("110011", StockListAnswer(rows));
    }
    EXPECT_EQ(traffic.requests.size(), 3);
    EXPECT_EQ(Board()->GetFillCount(), 1);
    EXPECT_EQ(Grid()->GetNumberRows(), 250);
    EXPECT_EQ(Text(1, 249), QStringLiteral("C249"));
    // Trades of every code first, then quotes; each pass flushes on its last code.
    ASSERT_EQ(traffic.registrations.size(), 500);
    // Two passes over 250 codes make 500 registrations. Index 249 is therefore the last trade,
    // marked 1 to flush, and index 250 starts the quotes with 0 again.
    EXPECT_EQ(traffic.registrations.at(0), QStringLiteral("17 C000 0"));
    EXPECT_EQ(traffic.registrations.at(249), QStringLiteral("17 C249 1"));
    EXPECT_EQ(traffic.registrations.at(250), QStringLiteral("18 C000 0"));
}

TEST_F(BoardData, AnEmptyFilterAsksNothingAndShowsNoRows)
{
    // Open still expects SetItemCode to return 1 here: an empty filter is a valid request with
    // nothing to send. An empty first argument, tried below, returns 0.
    Open({});
    EXPECT_TRUE(traffic.requests.isEmpty());
    EXPECT_EQ(Grid()->GetNumberRows(), 0);
    EXPECT_EQ(Call("SetItemCode", {QString(), QStringLiteral("001")}), 0);
    EXPECT_TRUE(traffic.requests.isEmpty());
}

TEST_F(BoardData, IndexModeAsksPageAfterPageWhileTheKeyGoesOn)
{
    WriteUserConfig("[VN30UNSEL]\r\nCOUNT=1\r\nStocklist=AAA\r\n");
    ASSERT_TRUE(MakeBoard(7));
    Board()->SavePinnedCodes(); // a VN30 board pages through the index
    // Index mode has to be on before SetItemCode, whose first request already belongs to the
    // paging.
    ASSERT_TRUE(Board()->IsIndexMode());
    Call("SetItemCode", {QStringLiteral("30"), QStringLiteral("7")});
    ASSERT_EQ(traffic.requests.size(), 1);
    // A key in the answer makes the board ask for the next page at once and send the key along.
    // The empty key of the second answer ends the chain, so the count stays at 2.
    Respond("110011", IndexListAnswer({{QStringLiteral("AAA"), 1000}}, "K0000000000001"));
    ASSERT_EQ(traffic.requests.size(), 2);
    EXPECT_EQ(traffic.requests.last().next, QStringLiteral("K0000000000001"));
    Respond("110011", IndexListAnswer({{QStringLiteral("BBB"), 2000}}, QByteArray()));
    EXPECT_EQ(traffic.requests.size(), 2);
    // Records of both pages are kept, BBB included, although the filter gives a row to AAA alone.
    EXPECT_EQ(Board()->GetRecords().size(), 2u);
    EXPECT_EQ(CodesShown(), QStringList({"AAA"})) << "the filter still narrows what is shown";
}

TEST_F(BoardData, AskedWithoutTheListAPinnedCodeKeepsItsOneRowAtTheTop)
{
    WriteUserConfig("[HSXUNSEL]\r\nCOUNT=3\r\nStocklist=AAA BBB CCC\r\n[HSXFIX]\r\nCOUNT=1\r\nStocklist=BBB \r\n");
    ASSERT_TRUE(MakeBoard(2));
    ASSERT_EQ(Call("SetItemCodeNoCodeList", {QStringLiteral("1"), QStringLiteral("0"), 1}), 1);
    ASSERT_EQ(traffic.requests.size(), 1);
    EXPECT_TRUE(RequestedCodes(traffic.requests.last().body).isEmpty()) << "asked without a code list";
    Respond("110011", StockListAnswer({{QStringLiteral("AAA"), 1000}, {QStringLiteral("BBB"), 2000},
                                       {QStringLiteral("CCC"), 3000}, {QStringLiteral("DDD"), 4000}}));
    // Every code the server sent, the pinned one once and on top; a trade of it redraws that row.
    EXPECT_EQ(CodesShown(), QStringList({"BBB", "AAA", "CCC", "DDD"}));
    // FindCodeRow has to follow the order on screen, not that of the answer: BBB came second but
    // is found at row 0.
    EXPECT_EQ(Board()->FindCodeRow(QStringLiteral("BBB")), 0);
    EXPECT_EQ(Board()->FindCodeRow(QStringLiteral("DDD")), 3);
}

TEST_F(BoardData, TheScriptsOwnListAsksForStocksAndFutures)
{
    ASSERT_TRUE(MakeBoard(2));
    // Each code again fills 12 characters, so three codes make a string of 36.
    const QString list = QStringLiteral("AAA         VN30F2412   BBB         ");
    ASSERT_EQ(Call("SetItemCodeList", {list}), 1);
    // Both requests go out together, without waiting for the first answer. The stock request
    // carries the whole list, the futures code included.
    ASSERT_EQ(traffic.requests.size(), 2);
    EXPECT_EQ(traffic.requests.at(0).tr, QStringLiteral("110011"));
    EXPECT_EQ(RequestedCodes(traffic.requests.at(0).body), list);
    EXPECT_EQ(traffic.requests.at(1).tr, QStringLiteral("110020"));
    // The three records exist before any answer arrives, one for each listed code, and the answer
    // fills them in.
    EXPECT_EQ(Board()->GetRecords().size(), 3u);
    Respond("110011", StockListAnswer({{QStringLiteral("BBB"), 23450}, {QStringLiteral("ZZZ"), 1}}));
    // BBB is first in the answer but stays at row 2, its place in the script's list.
    EXPECT_EQ(Text(1, 2), QStringLiteral("BBB"));
    EXPECT_EQ(Text(12, 2), QStringLiteral("23.45"));
    EXPECT_EQ(Grid()->GetColWidth(0), 0) << "a list board has no pin column";
}

TEST_F(BoardData, CellsShowPricesVolumesAndTheirColours)
{
    Open({"AAA"});
    // The values are all different, so a cell that took the wrong field would show it. They also
    // agree with each other: 23000 plus the change of 450 is 23450.
    BoardRow row{QStringLiteral("AAA"), 23450, 2, 450, 23000, 24600, 21400, 1234567, 7654321};
    Respond("110011", StockListAnswer({row}));
    EXPECT_EQ(Text(12, 0), QStringLiteral("23.45"));
    EXPECT_EQ(TextColourId(12, 0), 442);
    EXPECT_EQ(Text(13, 0), QStringLiteral("▲"));
    EXPECT_EQ(Text(14, 0), QStringLiteral("0.45"));
    // Volumes are shown in tens with the remainder dropped: 1234567 gives 123,456 and 7654321
    // gives 765,432.
    EXPECT_EQ(Text(15, 0), QStringLiteral("123,456"));
    EXPECT_EQ(Text(16, 0), QStringLiteral("765,432"));
    EXPECT_EQ(Text(2, 0), QStringLiteral("24.60"));
    EXPECT_EQ(TextColourId(2, 0), 440);
    EXPECT_EQ(TextColourId(3, 0), 441);
    EXPECT_EQ(Text(0, 0), QStringLiteral("0")) << "not pinned";
    // These are resting backgrounds, which differ between columns; a flashing cell has 445
    // instead.
    EXPECT_EQ(BackColourId(2, 0), 448);
    EXPECT_EQ(BackColourId(6, 0), 449);
}

TEST_F(BoardData, ACallSessionShowsATOOnBothSidesAndDoesNotFlashWhileItStays)
{
    Open({"AAA"});
    BoardRow row{QStringLiteral("AAA"), 23450};
    row.bid1Volume = 500;
    row.offer1Volume = 700;
    row.session = "P";
    Respond("110011", StockListAnswer({row}));
    EXPECT_EQ(Text(10, 0), QStringLiteral("ATO"));
    EXPECT_EQ(Text(11, 0), QStringLiteral("50"));
    EXPECT_EQ(TextColourId(10, 0), 440);
    EXPECT_EQ(Text(18, 0), QStringLiteral("ATO"));
    EXPECT_EQ(TextColourId(18, 0), 441) << "the offer side takes the floor colour";
    EXPECT_EQ(TextColourId(19, 0), 441);

    // The quote has no prices, so the label stays on both sides. The bid volume goes from 500 to
    // 900, shown as 50 and then 90, while the offer volume is still 700 and its side has nothing
    // to flash.
    Push("18", QuoteRecord(QStringLiteral("AAA"), 0, 900, 0, 700));
    EXPECT_EQ(Text(10, 0), QStringLiteral("ATO"));
    EXPECT_EQ(Text(11, 0), QStringLiteral("90"));
    EXPECT_FALSE(Board()->IsFlashing(10, 0)) << "still ATO: no flash of the label";
    EXPECT_TRUE(Board()->IsFlashing(11, 0)) << "the volume changed";
    EXPECT_FALSE(Board()->IsFlashing(18, 0));

    // A real bid price replaces the label although no new session was sent.
    Push("18", QuoteRecord(QStringLiteral("AAA"), 23400, 900, 0, 700));
    EXPECT_EQ(Text(10, 0), QStringLiteral("23.40"));
    EXPECT_TRUE(Board()->IsFlashing(10, 0)) << "label to price";
}

TEST_F(BoardData, APushedTradeChangesItsCellsAndTheFlashEndsTwoSecondsAfterTheLastChange)
{
    Open({"AAA", "BBB"});
    Respond("110011", StockListAnswer({{QStringLiteral("AAA"), 10000, 3, 0, 10000, 0, 0, 10, 100},
                                       {QStringLiteral("BBB"), 20000}}));
    // The first fill writes the cells without flashing them, so the timer has no work yet.
    EXPECT_FALSE(Board()->IsFlashTimerRunning());
    Push("17", TradeRecord(QStringLiteral("AAA"), 10500, 2, 50, 150));
    EXPECT_EQ(Text(12, 0), QStringLiteral("10.50"));
    EXPECT_EQ(Text(15, 0), QStringLiteral("5"));
    EXPECT_TRUE(Board()->IsFlashTimerRunning());
    for (int col : {12, 15, 16})
        EXPECT_EQ(BackColourId(col, 0), 445) << col;
    EXPECT_EQ(BackColourId(12, 1), 448) << "the other row is untouched";

    // The test moves the clock itself. The first trade is at 0 ms and the second at 1500, which
    // changes the price but not the volumes. At 2500 the volume flash is 2500 ms old and ends,
    // while the price flash is 1000 ms old and stays.
    now += 1500;
    Push("17", TradeRecord(QStringLiteral("AAA"), 10600, 2, 50, 150));
    now += 1000;
    Board()->ExpireFlashes();
    EXPECT_EQ(BackColourId(12, 0), 445) << "changed again 1000 ms ago";
    EXPECT_EQ(BackColourId(15, 0), 448) << "match volume unchanged since its flash began";
    // At 3500 the price flash is exactly 2000 ms old and already counts as over. It was the last
    // one, so the timer stops.
    now += 1000;
    Board()->ExpireFlashes();
    EXPECT_EQ(BackColourId(12, 0), 448);
    EXPECT_FALSE(Board()->IsFlashTimerRunning());

    // A second trade of the same values changes nothing and flashes nothing.
    Push("17", TradeRecord(QStringLiteral("AAA"), 10600, 2, 50, 150));
    EXPECT_FALSE(Board()->IsFlashing(12, 0));
}

TEST_F(BoardData, RowsOutOfViewDoNotFlash)
{
    QStringList codes;
    QList<BoardRow> rows;
    // Sixty rows are meant to be more than the grid can show, yet fit in one batch, so a single
    // answer fills the board. The check of the bottom row below guards the first of these.
    for (int i = 0; i < 60; ++i) {
        codes << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        rows.append({codes.last(), 10000});
    }
    Open(codes);
    Respond("110011", StockListAnswer(rows));
    ASSERT_LT(Grid()->GetBottomRow(), 59);
    Push("17", TradeRecord(QStringLiteral("S59"), 11000, 2, 10, 10));
    EXPECT_EQ(Text(12, 59), QStringLiteral("11.00")) << "the text is written";
    EXPECT_FALSE(Board()->IsFlashing(12, 59));
    EXPECT_EQ(BackColourId(12, 59), 448);
    // The same trade on row 0, which is in view, does flash; the row's position makes the
    // difference, not the record.
    Push("17", TradeRecord(QStringLiteral("S00"), 11000, 2, 10, 10));
    EXPECT_TRUE(Board()->IsFlashing(12, 0));
}

} // namespace
