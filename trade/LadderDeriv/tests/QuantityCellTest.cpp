#include "DerivGridFixture.h"
#include "LadderDeriv/DNCellJM.h"
#include "LadderDeriv/GridManFutures.h"

#include <gtest/gtest.h>

namespace {

struct FutBoard : Board<CGridManJMFut> {
    FutBoard() : Board(kRowColumns)
    {
        grid->ResetSeriesRows(2);
        Place(0, u"10100000"_qs, u"K10100000"_qs);
        Place(1, u"10103000"_qs, u"K10103000"_qs);
        grid->ApplyPanelColors(5, 0);
    }
    void Add(const CSet_Order& r) { CSet_Order copy = r; grid->OnOrderAdded(&copy); }
    void Change(const CSet_Order& r) { CSet_Order copy = r; grid->OnOrderChanged(&copy); }
    void Remove(const CSet_Order& r) { CSet_Order copy = r; grid->OnOrderRemoved(&copy); }
};

} // namespace

TEST(QuantityCell, KeepsOneEntryPerOrderNumberAndSumsByAccountAndCode)
{
    struct Step {
        const char* op; // add, set, remove, clear
        const char* orderNo;
        const char* account;
        const char* code;
        int qty;
        int total;        // the cell's total afterwards
        const char* text; // what the cell draws
        const char* sumA; // GetQtySum("A", "") afterwards
    } steps[] = {
        {"add", "1", "A", "101", 3, 3, "3", "3"},
        {"add", "2", "B", "101", 5, 8, "8", "3"},
        {"add", "1", "A", "101", 9, 8, "8", "3"}, // a known order number keeps its entry
        {"set", "1", "", "", 0, 5, "5", ""},      // a sum of 0 is no quantity
        {"set", "9", "", "", 7, 5, "5", ""},      // unknown order: nothing
        {"add", "3", "A", "102", 2, 7, "7", "2"},
        {"remove", "9", "", "", 0, 7, "7", "2"},
        {"remove", "2", "", "", 0, 2, "2", "2"},
        {"set", "3", "", "", 0, 0, "", ""}, // a total of 0 draws nothing, not "0"
        {"add", "4", "A", "101", 4, 4, "4", "4"},
        {"clear", "", "", "", 0, 0, "", ""},
    };
    CDNCell_JM cell;
    for (const Step& s : steps) {
        const QString op = QLatin1String(s.op);
        if (op == u"add")
            cell.AddOrder(QLatin1String(s.orderNo), QLatin1String(s.account), QLatin1String(s.code), s.qty, 1);
        else if (op == u"set")
            cell.SetOrderQty(QLatin1String(s.orderNo), s.qty);
        else if (op == u"remove")
            cell.RemoveOrder(QLatin1String(s.orderNo));
        else
            cell.RemoveAllOrders();
        SCOPED_TRACE(std::string(s.op) + " " + s.orderNo);
        EXPECT_EQ(cell.GetTotalQty(), s.total);
        EXPECT_EQ(cell.GetText(), QLatin1String(s.text));
        EXPECT_EQ(cell.GetQtySum(u"A"_qs, QString()), QLatin1String(s.sumA));
    }
    cell.AddOrder(u"5"_qs, u"A"_qs, u"101"_qs, 2, 1);
    cell.AddOrder(u"6"_qs, u"A"_qs, u"102"_qs, 3, 1);
    EXPECT_EQ(cell.GetQtySum(u"A"_qs, u"101"_qs), u"2"_qs);
    EXPECT_EQ(cell.GetQtySum(u"A"_qs, u"103"_qs), QString());
    ASSERT_NE(cell.FindOrder(u"6"_qs), nullptr);
    EXPECT_EQ(cell.FindOrder(u"6"_qs)->code, u"102"_qs);
    EXPECT_EQ(CDNCellClass::FromName(u"CDNCell_Base"_qs), CDNCell_Base::Class());
    EXPECT_EQ(cell.GetClass(), CDNCell_JM::Class());
    EXPECT_STREQ(CDNCell_JM::Class()->GetName(), "CDNCell_JM");
}

TEST(QuantityEvents, NoticesFillTheSideCellsAndReportTheAccountsQuantity)
{
    struct Step {
        const char* op;
        const char* account;
        const char* code;
        int side;
        int qty;
        const char* orderNo;
        int kind;
        int cellKind;        // the column whose total is checked
        const char* total;   // the cell's text afterwards
        const char* event;   // "" for no event, else "code text"
    } steps[] = {
        {"add", "111", "10100000", 1, 10, "1", 1, 61, "10", R"(10 {"_ACCOUNT_":"111","_QTY_":"10"})"},
        {"add", "222", "10100000", 1, 4, "2", 1, 61, "14", R"(10 {"_ACCOUNT_":"222","_QTY_":"4"})"},
        {"change", "111", "10100000", 1, 6, "1", 1, 61, "10", R"(10 {"_ACCOUNT_":"111","_QTY_":"6"})"},
        {"add", "111", "10100000", 2, 3, "P1", 2, 64, "3", R"(11 {"_ACCOUNT_":"111","_QTY_":"3"})"},
        {"remove", "222", "10100000", 1, 0, "2", 1, 61, "6", R"(10 {"_ACCOUNT_":"222","_QTY_":""})"},
        {"add", "111", "10100000", 2, 2, "3", 1, 62, "2", R"(10 {"_ACCOUNT_":"111","_QTY_":"2"})"},
        // A series without a row, an unknown side and an unknown kind are dropped.
        {"add", "111", "19999999", 1, 5, "4", 1, 61, "6", ""},
        {"add", "111", "10100000", 3, 5, "5", 1, 61, "6", ""},
        {"add", "111", "10100000", 1, 5, "6", 3, 61, "6", ""},
    };
    FutBoard board;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.op) + " " + s.orderNo);
        board.Events().clear();
        const CSet_Order record = OrderRecord(QLatin1String(s.account), QLatin1String(s.code), s.side, s.qty,
                                              QLatin1String(s.orderNo), s.kind);
        const QString op = QLatin1String(s.op);
        if (op == u"add")
            board.Add(record);
        else if (op == u"change")
            board.Change(record);
        else
            board.Remove(record);
        EXPECT_EQ(board.BodyText(0, s.cellKind), QLatin1String(s.total));
        QStringList events;
        for (const auto& e : board.Events())
            events << QString::number(e.code) + u' ' + e.text;
        EXPECT_EQ(events.join(u'|'), QLatin1String(s.event));
    }
    board.grid->OnOrderAdded(nullptr);
}

TEST(QuantityEvents, OnlyTheCurrentSeriesIsReported)
{
    FutBoard board;
    board.grid->SelectSeries(u"10103000"_qs);
    board.Add(OrderRecord(u"111"_qs, u"10100000"_qs, 1, 2, u"1"_qs, 1));
    EXPECT_EQ(board.BodyText(0, 61), u"2"_qs);
    EXPECT_TRUE(board.Events().isEmpty());
    board.Add(OrderRecord(u"111"_qs, u"10103000"_qs, 2, 7, u"2"_qs, 2));
    EXPECT_EQ(board.BodyText(1, 64), u"7"_qs);
    ASSERT_EQ(board.Events().size(), 1);
    EXPECT_EQ(board.Events()[0].code, 11);
}

TEST(QuantityEvents, ClearingAndReplayingGivesTheSameTotalsWithoutEvents)
{
    FutBoard board;
    const QList<CSet_Order> records{OrderRecord(u"111"_qs, u"10100000"_qs, 1, 3, u"1"_qs, 1),
                                    OrderRecord(u"222"_qs, u"10100000"_qs, 1, 4, u"2"_qs, 1),
                                    OrderRecord(u"111"_qs, u"10103000"_qs, 2, 5, u"K1"_qs, 2)};
    for (const CSet_Order& r : records)
        board.Add(r);
    board.Events().clear();
    board.grid->ClearOrderCells();
    EXPECT_TRUE(board.Events().isEmpty());
    EXPECT_EQ(board.BodyText(0, 61), QString());
    EXPECT_EQ(board.BodyText(1, 64), QString());
    for (const CSet_Order& r : records)
        board.Add(r);
    EXPECT_EQ(board.BodyText(0, 61), u"7"_qs);
    EXPECT_EQ(board.BodyText(1, 64), u"5"_qs);

    // Colouring the panel again keeps the quantity cells and what they hold.
    board.grid->ApplyPanelColors(5, 0);
    EXPECT_EQ(board.BodyText(0, 61), u"7"_qs);
    // New rows drop every entry without events.
    board.Events().clear();
    board.grid->ResetSeriesRows(2);
    EXPECT_EQ(board.grid->RowOfCode(u"10100000"_qs), -1);
    EXPECT_TRUE(board.grid->GetRealCodes().isEmpty());
    EXPECT_TRUE(board.Events().isEmpty());
}
