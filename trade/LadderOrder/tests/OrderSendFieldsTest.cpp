// The request fields of stock and derivative orders as a data source receives them, the
// split of large stock orders and the records that never go out as plain orders.
#include "RecordingOrderSource.h"

#include "LadderGrid/SetOrder.h"
#include "LadderOrder/OrderFieldTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {


QStringList writtenPairs(const QList<RecordingOrderSource::Write>& writes)
{
    QStringList names;
    for (const auto& w : writes)
        names << w.field + QLatin1Char('=') + w.value;
    return names;
}

} // namespace

TEST(OrderSendFields, StockOrderWritesItsTableInOrderWithTheAccountCutAndNoBankAccountAsBangs)
{
    RecordingOrderSource source(QStringLiteral("dsOrder"), kStockOrderFields);
    const CSet_Order record = TestStockOrder(1, 10);
    EXPECT_EQ(WriteOrderFields(&source, StockOrderFields(record, {QStringLiteral("ST"), QStringLiteral("1"),
                                                                  QStringLiteral("HN1")})),
              19);
    EXPECT_EQ(writtenPairs(source.writes),
              (QStringList{"tabflag=0", "account=000198765", "subno=01", "passwd=1234", "stkcd=VIC", "ordtp=01",
                           "ordqty=10", "ordpri=", "stoppri=0", "ordpri=42000", "stktp=ST", "bnhcd=HN1", "bnkcd=",
                           "bnkaccount=!!", "ordno=", "phnordtp=0", "autopia=N", "topqty=0", "marketype=1"}));
}

TEST(OrderSendFields, StockTabFlagFollowsSideForNewOrdersAndTheProcessOtherwise)
{
    const struct { int side; int process; const char* tabflag; } cases[] = {
        {1, 0, "0"}, {2, 0, "1"}, {1, 1, "2"}, {2, 2, "3"},
    };
    for (const auto& c : cases) {
        CSet_Order record = TestStockOrder(c.side, 5);
        record.m_nProcess = c.process;
        record.m_strBankAccount = QStringLiteral("77");
        const OrderFieldList fields = StockOrderFields(record, {});
        EXPECT_EQ(fields.value(0).value, QLatin1String(c.tabflag)) << c.side << c.process;
        for (const OrderField& field : fields) {
            if (field.name == QLatin1String("bnkaccount")) {
                EXPECT_EQ(field.value, QStringLiteral("77"));
            }
        }
    }
}

TEST(OrderSendFields, DerivativeNewAndAmendCancelTablesWithTheirTypeCodes)
{
    CSet_Order record(2, 0);
    record.m_strAccount = QStringLiteral("0001987654");
    record.m_strPassword = QStringLiteral("5678");
    record.m_strCode = QStringLiteral("VN30F2503");
    record.m_strPrice = QStringLiteral("1300.1");
    record.m_nSide = 2;
    record.m_nQty = 3;
    record.m_nUnmatchQty = 7;
    record.m_strRefOrderNo = QStringLiteral("0000000042");

    // Limit "2" -> 2/0, market "4" -> 1/3; a price type without a code empties both fields.
    const struct { int priceType; const char* type; const char* code; } types[] = {
        {1, "2", "0"}, {2, "1", "3"}, {0, "", ""},
    };
    for (const auto& t : types) {
        record.m_nPriceType = t.priceType;
        RecordingOrderSource source(QStringLiteral("dsOrder"),
                                    {"account", "passwd", "code", "sbtype", "ordertp", "ordercod", "orderqty",
                                     "orderpri", "stoppri", "dt", "regyn", "hegyn"}); // no "minqty": skipped
        EXPECT_EQ(WriteOrderFields(&source, DerivNewOrderFields(record, QDate(2026, 3, 4))), 13);
        EXPECT_EQ(writtenPairs(source.writes),
                  (QStringList{"account=0001987654", "passwd=5678", "code=VN30F2503", "sbtype=2",
                               QStringLiteral("ordertp=") + t.type, QStringLiteral("ordercod=") + t.code,
                               "orderqty=3", "orderpri=", "stoppri=0", "orderpri=1300.1", "dt=20260304", "regyn=N",
                               "hegyn=0"}))
            << t.priceType;
    }

    record.m_nPriceType = 1;
    record.m_nProcess = 1;
    RecordingOrderSource amend(QStringLiteral("dsmodCanOrder"), kAmendCancelOrderFields);
    WriteOrderFields(&amend, AmendCancelOrderFields(record));
    EXPECT_EQ(writtenPairs(amend.writes),
              (QStringList{"account=0001987654", "password=5678", "mctype=2", "orgordno=0000000042", "code=VN30F2503",
                           "ordertp=2", "ordvail=0", "orderqty=7", "unmatchqty=3", "orderpri=", "stoppri=0",
                           "orderpri=1300.1", "regyn=N", "hegyn=0"}));
}

TEST(OrderSendFields, RequestOptionsInOrderWithTheAccountIndexAsSequence)
{
    RecordingOrderSource source(QStringLiteral("dsOrder"), kStockOrderFields);
    CSet_Order record = TestStockOrder(1, 1);
    record.m_nAcctIndex = 2;
    ApplyOrderRequestOptions(&source, record);
    EXPECT_EQ(source.options, (QStringList{"customparsing=1", "routing=DSBB000801", "service=SERV", "server=1",
                                           "busy=0", "usecomhead=1"}));
    EXPECT_EQ(source.seqNo, 2);
}

TEST(OrderSplitParts, OnlyNewOrdersAboveTheLimitInMarketTypeOneAreSplit)
{
    const struct { int qty; const char* market; int process; QList<int> parts; } cases[] = {
        {500000, "1", 0, {500000}},
        {500001, "1", 0, {500000, 1}},
        {1000000, "1", 0, {500000, 500000}},
        {1200000, "1", 0, {500000, 500000, 200000}},
        {700000, "0", 0, {700000}},
        {700000, "1", 1, {700000}},
    };
    for (const auto& c : cases) {
        CSet_Order record = TestStockOrder(1, c.qty);
        record.m_nProcess = c.process;
        EXPECT_EQ(StockOrderParts(record, QLatin1String(c.market)), c.parts) << c.qty << c.market << c.process;
    }
}

TEST(OrderSendRefusal, ConditionalRecordsAreNamedAndCancellationsAndPlainOrdersPass)
{
    const struct {
        const char* what;
        std::function<void(CSet_Order&)> set;
        bool refused;
    } cases[] = {
        {"limit", [](CSet_Order&) {}, false},
        {"market", [](CSet_Order& r) { r.m_nPriceType = 2; }, false},
        {"order kind", [](CSet_Order& r) { r.m_nOmsKind = 3; }, true},
        {"amended order kind", [](CSet_Order& r) { r.m_nOmsKind = 1, r.m_nProcess = 1; }, true},
        {"cancel of a conditional", [](CSet_Order& r) { r.m_nOmsKind = 3, r.m_nProcess = 2; }, false},
        {"legs flag", [](CSet_Order& r) { r.m_bIfd = 1; }, true},
        {"take-profit price", [](CSet_Order& r) { r.m_strIfdPrice1 = QStringLiteral("43000"); }, true},
        {"stop-loss price", [](CSet_Order& r) { r.m_strIfdPrice2 = QStringLiteral("41000"); }, true},
        {"price type 5", [](CSet_Order& r) { r.m_nPriceType = 5; }, true},
        {"price type 6", [](CSet_Order& r) { r.m_nPriceType = 6; }, true},
    };
    for (const auto& c : cases) {
        CSet_Order record = TestStockOrder(1, 10);
        c.set(record);
        EXPECT_EQ(!ConditionalOrderKind(record).isEmpty(), c.refused) << c.what;
    }
    CSet_Order record = TestStockOrder(2, 1500);
    EXPECT_EQ(DescribeOrder(record, QStringLiteral("Vingroup")), QStringLiteral("Vingroup sell 1,500"));
    EXPECT_EQ(DescribeOrder(record, QString()), QStringLiteral("VIC sell 1,500"));
    record.m_nProcess = 2;
    EXPECT_EQ(DescribeOrder(record, QString()), QStringLiteral("VIC cancel sell 1,500"));
}
