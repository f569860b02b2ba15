// Quote requests, snapshots into the quote block, and the real-time records after them.
#include "LadderHarness.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ParseProperty.h"
#include "LogCapture.h"
#include "platform/FramePacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// The order of building rows and registering is checked from inside the port's callback, because
// the end state would look the same whichever of the two came first.
TEST(LadderQuote, SnapshotFillsTheBlockAndRegistersOnlyAfterTheRowsWereBuilt)
{
    LadderHarness h;
    // Registration happens with the price rows in place.
    QStringList rowsAtRegistration;
    CGridManBase* grid = h.Grid();
    // Each registration adds one entry saying whether the row at 5000, a price inside the 4650 to
    // 5350 limits, could be found at that moment. Two registrations therefore give two entries.
    h.port->onCall = [&] { rowsAtRegistration << (grid->GetCellAtPrice(2, 5000, 19) ? "rows" : "none"); };
    h.ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QStringLiteral("ST"));
    ASSERT_EQ(h.port->requests.size(), 1);
    EXPECT_EQ(h.port->requests[0].trCode, QStringLiteral("301010"));
    EXPECT_EQ(h.port->requests[0].body.toHex(), LadderHarness::Reference("quote_request").toHex());
    EXPECT_TRUE(h.port->calls.isEmpty()); // nothing was registered before
    // The event's text goes on with a clock reading, so only the five characters of the prefix are
    // compared. value() gives an empty string when the event is absent, which fails the check
    // instead of reading past the list.
    EXPECT_EQ(h.form.Texts(1010).value(0).left(5), QStringLiteral("Send:"));

    h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock"));
    EXPECT_EQ(h.port->calls, (QStringList{QStringLiteral("reg 17 VNM"), QStringLiteral("reg 18 VNM")}));
    EXPECT_EQ(rowsAtRegistration, (QStringList{QStringLiteral("rows"), QStringLiteral("rows")}));
    EXPECT_EQ(h.form.Texts(1010).value(1).left(5), QStringLiteral("Recv:"));
    const SItemInfo* block = grid->GetQuoteBlock();
    EXPECT_EQ(grid->GetMarketKind(), 1);
    EXPECT_EQ(block->m_strCode, QStringLiteral("VNM"));
    EXPECT_EQ(block->m_strText0, QStringLiteral("Name of VNM"));
    EXPECT_EQ(block->m_strText3, QStringLiteral("09:15:00.12"));
    EXPECT_DOUBLE_EQ(block->m_dUpperLimit, 5350);
    EXPECT_DOUBLE_EQ(block->m_dLowerLimit, 4650);
    EXPECT_DOUBLE_EQ(block->m_dCurPrice, 5000);
    EXPECT_DOUBLE_EQ(block->m_dRefPrice, 4990);
    EXPECT_DOUBLE_EQ(block->m_dHigh, 5020);
    EXPECT_DOUBLE_EQ(block->m_dLow, 4960);
    EXPECT_DOUBLE_EQ(block->m_dBuyPrice[0], 4990);
    EXPECT_DOUBLE_EQ(block->m_dSellPrice[9], 5100);
    EXPECT_DOUBLE_EQ(block->m_dSellQty[9], 209);
    EXPECT_DOUBLE_EQ(block->m_dTotalSellQty, 35);
    EXPECT_DOUBLE_EQ(block->m_dTotalBuyQty, 37);
    EXPECT_EQ(block->m_nFlag1, 1);
    EXPECT_EQ(grid->GetTickBandCount(), 3);
    EXPECT_EQ(h.ladder->GetPropertyBag()->GetValue(QStringLiteral("_SERIES_"), QString()), QStringLiteral("VNM"));
    // The rows run from the lower to the upper limit in ticks of 10.
    EXPECT_NE(grid->GetCellAtPrice(2, 4650, 19), nullptr);
    EXPECT_NE(grid->GetCellAtPrice(2, 5350, 19), nullptr);
    // 5355 is past the upper limit. With ticks of 10 the last row is 5350, which makes (5350 -
    // 4650) / 10 + 1 = 71 rows.
    EXPECT_EQ(grid->GetCellAtPrice(2, 5355, 19), nullptr);
}

TEST(LadderQuote, RejectedOrShortSnapshotsRegisterNothing)
{
    LadderHarness h;
    // The capture is in place before both bad snapshots, so the single entry expected below also
    // shows that the grid's refusal of a block adds none to this category.
    LogCapture log;
    h.ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QString());
    // Limits too far apart for the grid's rows: the grid refuses the block.
    h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock_unbuildable"));
    EXPECT_TRUE(h.port->calls.isEmpty());
    // A snapshot cut short is dropped and logged; the block keeps what it held.
    const double upper = h.Grid()->GetQuoteBlock()->m_dUpperLimit;
    h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock").left(200));
    EXPECT_TRUE(h.port->calls.isEmpty());
    // The limit was read after the refused snapshot, so this compares with whatever the block held
    // at that point, not with a stock's known value.
    EXPECT_DOUBLE_EQ(h.Grid()->GetQuoteBlock()->m_dUpperLimit, upper);
    // This has to be an ASSERT: the next line reads the first entry, which an empty list does not
    // have.
    ASSERT_EQ(log.Texts(QStringLiteral("LadderOrder")).size(), 1);
    EXPECT_TRUE(log.Texts(QStringLiteral("LadderOrder"))[0].contains(QLatin1String("301010")));
    // A response of another TR changes nothing.
    h.DeliverResponse(QStringLiteral("999999"), LadderHarness::Reference("snap_stock"));
    // The bytes are those of a good stock snapshot, so it is the TR code alone that keeps them
    // from being used.
    EXPECT_TRUE(h.port->calls.isEmpty());
}

TEST(LadderQuote, DerivativeSnapshotsGetARangeAroundThePrice)
{
    // A tick is 0.1 here. 1000 ticks are 100 each way, so 1234.5 gives 1334.5 and 1134.5; 950 +
    // 100 ticks are 105, which gives 1339.5 and 1129.5.
    const struct {
        const char* record;
        double upper;
        double lower;
    } cases[] = {
        {"snap_deriv30", 1334.5, 1134.5},   // 1000 ticks each way
        {"snap_deriv950", 1339.5, 1129.5},  // 950 + 100 ticks
        {"snap_deriv_low", 150.0, 0.1},     // never below one tick
    };
    for (const auto& c : cases) {
        LadderHarness h;
        // A stock comes first so that the switch has registrations to release. Its own calls are
        // then cleared, leaving just those of the switch in the list compared at the end.
        h.LoadStock();
        h.port->calls.clear();
        h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
        EXPECT_EQ(h.port->requests.last().trCode, QStringLiteral("360010"));
        EXPECT_EQ(h.port->requests.last().body.toHex(), LadderHarness::Reference("deriv_quote_request").toHex());
        h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference(c.record));
        const SItemInfo* block = h.Grid()->GetQuoteBlock();
        // Limits worked out in steps of 0.1 have no exact binary value, hence the tolerance.
        EXPECT_NEAR(block->m_dUpperLimit, c.upper, 1e-6) << c.record;
        EXPECT_NEAR(block->m_dLowerLimit, c.lower, 1e-6) << c.record;
        EXPECT_EQ(h.Grid()->GetMarketKind(), 2);
        EXPECT_EQ(block->m_nFlag1, 0);
        EXPECT_EQ(block->Decimals(), 2);
        // The old stock's records are released, the derivative's asked for after its snapshot.
        EXPECT_EQ(h.port->calls, (QStringList{QStringLiteral("unreg 17 VNM"), QStringLiteral("unreg 18 VNM"),
                                              QStringLiteral("reg 40 VN30F2412"), QStringLiteral("reg 41 VN30F2412")}))
            << c.record;
    }
}

TEST(LadderQuote, RealTimeQuotesAndTradesUpdateTheBlock)
{
    LadderHarness h;
    h.LoadStock();
    // The pointer is taken once and read after every record, which relies on the records being
    // written into this same block.
    SItemInfo* block = h.Grid()->GetQuoteBlock();
    // The same bytes are delivered under different boards: real18_board0 gives 10 and 11 on board
    // 0 but 8 and 3 on board 5. The board that is set, not the record, decides which extras and
    // sign are taken.
    const struct {
        int board;
        const char* record;
        double extraA;
        double extraB;
        const char* sign;
    } boards[] = {
        {0, "real18_board0", 10, 11, "2"},
        {5, "real18_board0", 8, 3, "5"},
        {10, "real18_board10", 20, 25, "2"},
        {0, "real18_board10", 1, 1, "3"},
    };
    for (const auto& b : boards) {
        // The board must be set before the record is delivered, since it is applied while being
        // read. No burst is open here, so the block can be checked straight away.
        h.ladder->SetBoard(b.board);
        h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference(b.record));
        EXPECT_DOUBLE_EQ(block->m_dMore[0], b.extraA) << b.board << b.record;
        EXPECT_DOUBLE_EQ(block->m_dMore[1], b.extraB) << b.board << b.record;
        EXPECT_EQ(block->m_strTexts[3], QLatin1String(b.sign)) << b.board << b.record;
    }
    // From here on the values are those of real18_board10, the last record the loop delivered.
    EXPECT_DOUBLE_EQ(block->m_dSellPrice[0], 5010);
    EXPECT_DOUBLE_EQ(block->m_dBuyPrice[0], 5000);
    EXPECT_DOUBLE_EQ(block->m_dSellQty[9], 409);
    EXPECT_DOUBLE_EQ(block->m_dBuyQty[0], 300);
    EXPECT_DOUBLE_EQ(block->m_dTotalSellQty, 2000);
    EXPECT_DOUBLE_EQ(block->m_dTotalBuyQty, 3000);
    EXPECT_EQ(block->m_strText3, QStringLiteral("09:16:01"));
    EXPECT_EQ(block->m_strText4, QStringLiteral("K"));
    EXPECT_EQ(block->m_nFlag2, 1);

    h.DeliverReal(QStringLiteral("17"), LadderHarness::Reference("real17"));
    EXPECT_DOUBLE_EQ(block->m_dCurPrice, 5010);
    EXPECT_DOUBLE_EQ(block->m_dHigh, 5030);
    EXPECT_DOUBLE_EQ(block->m_dLow, 4950);

    // Cut records are dropped and logged; the block keeps its values.
    LogCapture log;
    h.DeliverReal(QStringLiteral("17"), LadderHarness::Reference("real17").left(60));
    h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board10").left(100));
    EXPECT_DOUBLE_EQ(block->m_dCurPrice, 5010);
    // 409 came from the same record delivered whole, so a change here would mean that the cut one
    // had been written in part.
    EXPECT_DOUBLE_EQ(block->m_dSellQty[9], 409);
    EXPECT_EQ(log.Texts(QStringLiteral("LadderOrder")).size(), 2);
}

TEST(LadderQuote, DerivativeQuotesWriteOnlyTheShownLevelsRounded)
{
    LadderHarness h;
    h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    h.DeliverReal(QStringLiteral("41"), LadderHarness::Reference("real41"));
    const SItemInfo* block = h.Grid()->GetQuoteBlock();
    // Compared exactly, not within a tolerance: the rounded price has to be the very double that
    // the literal 1234.1 gives.
    EXPECT_EQ(block->m_dSellPrice[0], 1234.1);
    EXPECT_EQ(block->m_dSellPrice[4], 1234.5);
    EXPECT_EQ(block->m_dBuyPrice[4], 1233.6);
    EXPECT_EQ(block->m_dSellQty[4], 64);
    // Levels beyond the grid's five stay as they were.
    EXPECT_EQ(block->m_dSellPrice[5], 0);
    EXPECT_EQ(block->m_dSellQty[5], 0);

    // A stock after the derivative shows whole prices again.
    h.ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QString());
    h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock"));
    // The block pointer from before the switch is still used, so the grid has to keep one block
    // across items. Decimals go from the derivative's 2 back to 0.
    EXPECT_EQ(block->Decimals(), 0);
    EXPECT_EQ(h.Grid()->GetMarketKind(), 1);
    EXPECT_TRUE(h.port->calls.contains(QStringLiteral("unreg 41 VN30F2412")));
    EXPECT_EQ(h.port->calls.last(), QStringLiteral("reg 18 VNM"));
}

// Records handed on in a burst: every trade is applied as it comes, the quotes wait for the
// frame's turn and only the newest of them is applied.
TEST(LadderQuote, QuotesOfABurstAreAppliedOnceAtTheFramesTurnTradesAtOnce)
{
    LadderHarness h;
    h.LoadStock();
    h.ladder->SetBoard(0);
    SItemInfo* block = h.Grid()->GetQuoteBlock();
    const double extraBefore = block->m_dMore[0];
    // Loading the stock may already have moved these counters, so the checks below count from
    // their values here.
    const int received = h.ladder->GetQuotesReceived(), applied = h.ladder->GetQuotesApplied();
    {
        const CPacedRepaints burst;
        h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board0"));
        h.DeliverReal(QStringLiteral("17"), LadderHarness::Reference("real17"));
        h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board10"));
    }
    // The burst has already ended at this point. Its end does not apply the quotes; they stay back
    // until the event loop runs.
    EXPECT_DOUBLE_EQ(block->m_dCurPrice, 5010) << "the trade is applied at once";
    EXPECT_DOUBLE_EQ(block->m_dMore[0], extraBefore) << "the quotes wait for the frame";
    // Both quotes count as received and neither as applied. The trade that came between them has
    // gone ahead of the first.
    EXPECT_EQ(h.ladder->GetQuotesReceived(), received + 2);
    EXPECT_EQ(h.ladder->GetQuotesApplied(), applied);

    QElapsedTimer waited;
    waited.start();
    // The wait stops after two seconds, so a frame that never comes fails the next check instead
    // of hanging the test.
    while (h.ladder->GetQuotesApplied() == applied && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(h.ladder->GetQuotesApplied(), applied + 1) << "one quote a frame";
    // The newest: the ten-board record's extras on board 0.
    EXPECT_DOUBLE_EQ(block->m_dMore[0], 1);
    EXPECT_DOUBLE_EQ(block->m_dMore[1], 1);
    // The quote applied after the trade must not take the traded price back.
    EXPECT_DOUBLE_EQ(block->m_dCurPrice, 5010);

    // A snapshot, which replaces the book, applies the quote kept back first.
    {
        const CPacedRepaints burst;
        h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board0"));
        h.DeliverResponse(QStringLiteral("301010"), LadderHarness::Reference("snap_stock"));
    }
    // No events were processed since the burst, so it was the snapshot that applied the waiting
    // quote. Applied later, that older quote would overwrite the new book.
    EXPECT_EQ(h.ladder->GetQuotesApplied(), applied + 2);
}
