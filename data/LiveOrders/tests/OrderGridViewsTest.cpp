#include "BuildPaths.h"
#include "FakeField.h"
#include "LiveTestSupport.h"
#include "LiveOrders/OrderGridViews.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

// The record of a grid: one fake field per binding name, all rows the same length.
class Grid {
public:
    explicit Grid(const QStringList& bindings)
    {
        for (const QString& name : bindings) {
            auto field = std::make_unique<FakeField>(name);
            field->bindingName = name;
            field->record = &m_record;
            m_record.m_arrFields << field.get();
            m_byName.insert(name, field.get());
            m_fields.push_back(std::move(field));
        }
    }
    IField* Find(const QString& name) const { return m_byName.value(name, nullptr); }
    // Adds a row at the bottom: "name=value" pairs, the other columns empty.
    void AddRow(const QStringList& cells)
    {
        for (const auto& field : m_fields)
            field->values << QString();
        for (const QString& cell : cells) {
            const qsizetype eq = cell.indexOf(QLatin1Char('='));
            m_byName.value(cell.left(eq))->values.last() = cell.mid(eq + 1);
        }
    }
    QStringList Column(const QString& name) const { return m_byName.value(name)->values; }
    int Rows() const { return m_fields.empty() ? 0 : int(m_fields.front()->values.size()); }

private:
    CRecordInfo m_record;
    std::vector<std::unique_ptr<FakeField>> m_fields;
    QMap<QString, FakeField*> m_byName;
};

// A notice record: values by position, binding names by position.
class NoticeRecord {
public:
    NoticeRecord(int count, const QMap<int, QString>& values, const QMap<int, QString>& bindings)
    {
        for (int i = 0; i < count; ++i) {
            auto field = std::make_unique<FakeField>(QStringLiteral("f%1").arg(i));
            field->values << values.value(i);
            field->bindingName = bindings.value(i);
            m_record.m_arrFields << field.get();
            m_fields.push_back(std::move(field));
        }
        records << &m_record;
    }
    QList<CRecordInfo*> records;

private:
    CRecordInfo m_record;
    std::vector<std::unique_ptr<FakeField>> m_fields;
};

const QMap<int, QString> kExecutionBindings = {{0, "OrderNumber"},   {4, "OrderQuantity"}, {6, "MatchedPrice"},
                                               {7, "MatchQty"},      {8, "UnmatchQty"},    {14, "Code"}};
const QMap<int, QString> kOrderBindings = {{0, "OrderNumber"}, {3, "Code"}, {7, "OrderQuantity"}};

// An execution: order number, order quantity, price, quantity of this execution, total
// executed, buy/sell code, stock code, one-digit order type.
std::unique_ptr<NoticeRecord> Execution(const QString& order, int quantity, const QString& price, int executed, int total,
                                        const QString& side = "4", const QString& code = "VNM",
                                        const QString& orderType = "1",
                                        const QMap<int, QString>& bindings = kExecutionBindings)
{
    return std::make_unique<NoticeRecord>(
        18,
        QMap<int, QString>{{0, order},
                           {4, QString::number(quantity)},
                           {6, price},
                           {7, QString::number(executed)},
                           {8, QString::number(total)},
                           {9, "HOSE"},
                           {10, side},
                           {14, code},
                           {16, orderType}},
        bindings);
}

// An order notice: order number, status "3"/"X", correction code, original order
// number, quantity, two-digit order type, buy/sell code, stock code.
std::unique_ptr<NoticeRecord> Order(const QString& order, const QString& status, const QString& correction,
                                    const QString& original = "", int quantity = 500, const QString& orderType = "01",
                                    const QString& side = "4", const QString& code = "VNM")
{
    return std::make_unique<NoticeRecord>(16,
                                          QMap<int, QString>{{0, order},
                                                             {1, order},
                                                             {2, original},
                                                             {3, code},
                                                             {5, status},
                                                             {7, QString::number(quantity)},
                                                             {9, correction},
                                                             {10, orderType},
                                                             {11, side},
                                                             {14, "HOSE"}},
                                          kOrderBindings);
}

const QStringList kOrderColumns = {"OrderNumber", "Code",           "UnmatchQty", "MatchQty",        "MatchedPrice",
                                   "OrderQuantity", "StockOrderType", "TradeType", "OrderStatus", "CorrectCanceltype",
                                   "MatchedQuantiy"};

class OrderViews : public ::testing::Test {
protected:
    explicit OrderViews(const QStringList& columns = kOrderColumns)
        : grid(columns)
        , views([this](const QString& name) { return grid.Find(name); })
    {
    }
    int Apply(const QString& type, const std::unique_ptr<NoticeRecord>& notice)
    {
        return views.ApplyNotice(type, &notice->records);
    }

    Grid grid;
    COrderGridViews views;
};

} // namespace

TEST_F(OrderViews, AllFindsZeroPaddedOrdersAndAddsAcceptedOnes)
{
    views.m_nBindCtrlType = COrderGridViews::All;
    grid.AddRow({"OrderNumber=123", "Code=VNM", "UnmatchQty=1000", "OrderQuantity=1000"});

    // "000123" finds the row "123": the remaining quantity is field 4 minus field 8.
    EXPECT_EQ(Apply("M", Execution("000123", 1000, "52.5", 400, 400)), 1);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"600"}));
    EXPECT_EQ(grid.Column("MatchQty"), QStringList({"400"}));
    EXPECT_EQ(grid.Column("MatchedPrice"), QStringList({"52.5"}));

    EXPECT_EQ(Apply("A", Order("000124", "3", "0", "", 500, "03", "8", "FPT")), 1);
    ASSERT_EQ(grid.Rows(), 2);
    // The cells take the notice's values as they come (a numeric grid column drops the zeros).
    EXPECT_EQ(grid.Column("OrderNumber"), QStringList({"000124", "000123"}));
    EXPECT_EQ(grid.Column("Code"), QStringList({"FPT", "VNM"}));
    EXPECT_EQ(grid.Column("UnmatchQty").first(), QStringLiteral("500"));
    EXPECT_EQ(grid.Column("StockOrderType").first(), QStringLiteral("ATO"));
    EXPECT_EQ(grid.Column("OrderStatus").first(), QStringLiteral("ReceiptConfirm"));
    EXPECT_EQ(grid.Column("TradeType").first(), QStringLiteral("{{FF000000}}Sell"));

    // A cancellation adds nothing to the list of all orders.
    Apply("A", Order("000125", "3", "3", "000124"));
    EXPECT_EQ(grid.Rows(), 2);

    // A row written from "000124" is order 124 for a notice that writes "124".
    EXPECT_EQ(Apply("M", Execution("124", 500, "30", 200, 200)), 1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Column("UnmatchQty").first(), QStringLiteral("300"));
}

TEST_F(OrderViews, MatchedComparesOnlyTheNewestRowOfAnOrder)
{
    views.m_nBindCtrlType = COrderGridViews::Matched;
    Apply("M", Execution("123", 1000, "52.5", 100, 100));
    Apply("M", Execution("123", 1000, "52.6", 100, 200));
    EXPECT_EQ(grid.Column("MatchedPrice"), QStringList({"52.6", "52.5"}));
    EXPECT_EQ(grid.Column("UnmatchQty").at(1), QStringLiteral("900"));
    EXPECT_EQ(grid.Column("StockOrderType"), QStringList({"LO", "LO"}));
    // The first price again is a row of its own: only the newest row is compared.
    Apply("M", Execution("123", 1000, "52.5", 100, 300));
    EXPECT_EQ(grid.Column("MatchedPrice"), QStringList({"52.5", "52.6", "52.5"}));

    // Another order's execution goes on top; then an execution of the first order at the
    // price of its newest row updates that row, order and trade types included.
    Apply("M", Execution("200", 50, "10", 50, 50, "8", "FPT"));
    Apply("M", Execution("123", 1000, "52.5", 200, 500, "8", "VNM", "2"));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Column("OrderNumber"), QStringList({"200", "123", "123", "123"}));
    EXPECT_EQ(grid.Column("MatchQty"), QStringList({"50", "200", "100", "100"}));
    EXPECT_EQ(grid.Column("UnmatchQty").at(1), QStringLiteral("500"));
    EXPECT_EQ(grid.Column("StockOrderType"), QStringList({"LO", "MP", "LO", "LO"}));
    EXPECT_EQ(grid.Column("TradeType"), QStringList({"{{FF000000}}Sell", "{{FF000000}}Sell", "{{0000FF00}}Buy",
                                                     "{{0000FF00}}Buy"}));
}

TEST_F(OrderViews, UnMatchedKeepsOpenOrdersOnly)
{
    views.m_nBindCtrlType = COrderGridViews::UnMatched;
    Apply("A", Order("123", "3", "0", "", 1000, "01", "4", "VNM"));
    Apply("A", Order("124", "3", "0", "", 300, "15", "8", "FPT"));
    EXPECT_EQ(grid.Column("OrderNumber"), QStringList({"124", "123"}));
    EXPECT_EQ(grid.Column("MatchQty"), QStringList({"0", "0"}));
    EXPECT_EQ(grid.Column("StockOrderType"), QStringList({"PLO", "LO"}));
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"300", "1000"}));

    // A partial fill leaves the row with its remaining quantity, a full one removes it.
    Apply("M", Execution("123", 1000, "52.5", 400, 400));
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"300", "600"}));
    EXPECT_EQ(grid.Column("MatchQty"), QStringList({"0", "400"}));
    Apply("M", Execution("123", 1000, "52.5", 600, 1000));
    EXPECT_EQ(grid.Column("OrderNumber"), QStringList({"124"}));

    // A cancellation removes the order named in field 2; a rejection the one in field 1.
    Apply("A", Order("125", "3", "3", "124"));
    EXPECT_EQ(grid.Rows(), 0);
    Apply("A", Order("126", "3", "0"));
    Apply("A", Order("126", "X", "0"));
    EXPECT_EQ(grid.Rows(), 0);
}

TEST_F(OrderViews, TheBuySellFilterKeepsTheGridUnchanged)
{
    views.m_nBindCtrlType = COrderGridViews::UnMatched;
    views.SetFilterValue(" ", "", " 1 ");
    EXPECT_EQ(Apply("A", Order("123", "3", "0", "", 100, "01", "8")), 1);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(Apply("A", Order("124", "3", "0", "", 100, "01", "4")), 1);
    EXPECT_EQ(grid.Column("OrderNumber"), QStringList({"124"}));

    // Stock-code and market filters refuse the notice itself.
    views.SetFilterValue("FPT", "", "");
    EXPECT_EQ(Apply("A", Order("125", "3", "0")), 0);
    views.SetFilterValue("", "HNX", "");
    EXPECT_EQ(Apply("M", Execution("124", 100, "1", 10, 10)), 0);
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"100"}));
}

TEST_F(OrderViews, OrderListNamesEveryNotice)
{
    views.m_nBindCtrlType = COrderGridViews::OrderList;
    views.SetTranslate([](const QString& text) { return QStringLiteral("<%1>").arg(text); });
    Apply("M", Execution("1", 100, "1", 10, 10));
    Apply("A", Order("2", "3", "0"));
    Apply("A", Order("3", "3", "1"));
    Apply("A", Order("4", "3", "4"));
    Apply("R", Order("5", "3", "9"));
    Apply("A", Order("6", "X", "0"));
    Apply("Q", Order("7", "3", "0"));
    EXPECT_EQ(grid.Column("CorrectCanceltype"),
              QStringList({"<Reject>", "<Reject>", "<Cancel>", "<Correct>", "<Accepted>", "<Matched>"}));
}

TEST_F(OrderViews, NoneTakesTheNoticeWithoutTouchingTheGrid)
{
    EXPECT_EQ(Apply("A", Order("2", "3", "0")), 1);
    EXPECT_EQ(grid.Rows(), 0);
}

TEST_F(OrderViews, AShortNoticeIsLoggedAndStopsWhereItEnds)
{
    views.m_nBindCtrlType = COrderGridViews::UnMatched;
    grid.AddRow({"OrderNumber=123", "OrderQuantity=1000"});
    // Ten fields: field 2 is written, field 3 ("StockOrderType") reads field 16.
    NoticeRecord shortNotice(10, {{0, "123"}, {2, "77"}, {3, "x"}, {5, "y"}, {4, "1000"}},
                             {{0, "OrderNumber"}, {2, "MatchQty"}, {3, "StockOrderType"}, {5, "OrderStatus"}});
    LogCapture log;
    EXPECT_EQ(views.ApplyNotice("M", &shortNotice.records), 1);
    EXPECT_EQ(grid.Column("MatchQty"), QStringList({"77"}));
    EXPECT_EQ(grid.Column("OrderStatus"), QStringList({""}));
    const QStringList lines = log.Texts(QStringLiteral("LiveOrdersCtrl"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("too short")));
}

namespace {

const QStringList kPositionColumns = {"Code",       "TradeType", "SellAbleQty", "WaitBuy", "WaitSell",
                                      "UnmatchQty", "Current",   "AveragePrice", "Profit"};

class SellableView : public OrderViews {
protected:
    SellableView()
        : OrderViews(kPositionColumns)
    {
        views.m_nBindCtrlType = COrderGridViews::Sellable;
        grid.AddRow({"Code=VNM", "TradeType={{0000FF00}}Buy", "SellAbleQty=100", "WaitBuy=0", "WaitSell=0",
                     "UnmatchQty=300", "Current=25.3", "AveragePrice=25.1", "Profit=0"});
    }
};

const QMap<int, QString> kPositionBindings = {{7, "UnmatchQty"}, {8, "WaitBuy"},  {9, "WaitSell"},
                                              {11, "SellAbleQty"}, {12, "Profit"}, {14, "Code"}};

} // namespace

TEST_F(SellableView, FuturesPositionsGrowAndTheirProfitIsSinglePrecision)
{
    views.m_nOrderType = COrderGridViews::Futures;
    Apply("M", Execution("1", 100, "25.3", 100, 100, "4", "VNM", "1", kPositionBindings));
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"400"}));
    EXPECT_EQ(grid.Column("WaitBuy"), QStringList({"100"}));
    EXPECT_EQ(grid.Column("WaitSell"), QStringList({"0"}));
    EXPECT_EQ(grid.Column("SellAbleQty"), QStringList({"200"}));
    // (25.3 - 25.1) x 400 x 10000 in single precision: 799995 (in double: 799999).
    EXPECT_EQ(grid.Column("Profit"), QStringList({"799995"}));

    // A new code is a new position row.
    Apply("M", Execution("2", 100, "10", 100, 100, "8", "FPT", "1", kPositionBindings));
    EXPECT_EQ(grid.Column("Code"), QStringList({"FPT", "VNM"}));
}

TEST_F(SellableView, StockPositionsCountWaitingQuantitiesAndSellOrders)
{
    Apply("M", Execution("1", 100, "25.3", 100, 100, "8", "VNM", "1", kPositionBindings));
    EXPECT_EQ(grid.Column("WaitSell"), QStringList({"100"}));
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"300"}));
    EXPECT_EQ(grid.Column("Profit"), QStringList({"0"}));

    // Sell orders take from the sellable quantity, their cancellations give it back.
    auto sell = Order("5", "3", "0", "", 40, "01", "8");
    auto cancel = Order("6", "3", "3", "5", 40, "01", "8");
    auto buy = Order("7", "3", "0", "", 40, "01", "4");
    for (auto* notice : {&sell, &cancel, &buy})
        (*notice)->records.first()->GetField(7)->SetBindingName(QStringLiteral("SellAbleQty"));
    Apply("A", sell);
    EXPECT_EQ(grid.Column("SellAbleQty"), QStringList({"60"}));
    Apply("A", cancel);
    Apply("A", buy);
    EXPECT_EQ(grid.Column("SellAbleQty"), QStringList({"100"}));
}

namespace {

// A notice as the trading server sends it, read through one of the sample's layouts
// (Data/Request): field i of the record is the i-th field of the file, cut from the bytes by
// the widths and bound by the file's binding names.
class SampleNotice {
public:
    SampleNotice(const QString& layout, const QList<std::pair<int, QString>>& texts)
    {
        QFile file(RootFile(QStringLiteral("sample/Data/Request/") + layout));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << layout.toStdString();
        QXmlStreamReader xml(&file);
        struct Layout {
            int width;
            QString binding;
        };
        QList<Layout> fields;
        int length = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("field"))
                continue;
            fields.append({xml.attributes().value(QLatin1String("size")).toInt(),
                           xml.attributes().value(QLatin1String("bindname")).toString()});
            length += fields.last().width;
        }
        QByteArray bytes(length, ' ');
        for (const auto& [at, text] : texts)
            bytes.replace(at, int(text.size()), text.toLatin1());
        QMap<int, QString> values;
        QMap<int, QString> bindings;
        int at = 0;
        for (int i = 0; i < int(fields.size()); ++i) {
            values.insert(i, QString::fromLatin1(bytes.mid(at, fields[i].width)));
            bindings.insert(i, fields[i].binding);
            at += fields[i].width;
        }
        m_record = std::make_unique<NoticeRecord>(int(fields.size()), values, bindings);
    }
    QList<CRecordInfo*>* Records() { return &m_record->records; }

private:
    std::unique_ptr<NoticeRecord> m_record;
};

// The acceptance of order 1001 for 10 VIC at 42000, a buy.
SampleNotice Accepted()
{
    return SampleNotice(QStringLiteral("order_notice.xml"),
                        {{0, "000198765401"}, {12, "1001"}, {32, "VIC"}, {152, "3"}, {253, "000000000000010"},
                         {268, "42000"}, {283, "0"}, {284, "01"}, {286, "4"}, {302, "09:00:00"}, {310, "1"}});
}

// A match of order 1001: this one's quantity and the total so far, bytes where the double
// writes them.
SampleNotice Matched(int quantity, int total, const QString& side = "4")
{
    const auto digits = [](int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); };
    return SampleNotice(QStringLiteral("match_notice.xml"),
                        {{0, "1001"}, {40, digits(10, 10)}, {50, digits(10 - total, 10)}, {60, "42000"},
                         {75, digits(quantity, 15)}, {90, digits(total, 10)}, {100, "0"}, {101, side},
                         {102, "000198765401"}, {129, "09:00:05"}, {137, "VIC"}, {167, "1"}});
}

QStringList Trimmed(const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts)
        out << text.trimmed();
    return out;
}

} // namespace

TEST_F(OrderViews, TheSampleLayoutsGiveEveryViewTheFieldsItReads)
{
    // Unmatched orders: the match leaves 6 of the order open, the second closes it.
    views.m_nBindCtrlType = COrderGridViews::UnMatched;
    views.ApplyNotice(QStringLiteral("A"), Accepted().Records());
    ASSERT_EQ(Trimmed(grid.Column("OrderNumber")), QStringList({"1001"}));
    views.ApplyNotice(QStringLiteral("M"), Matched(4, 4).Records());
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"6"}));
    EXPECT_EQ(Trimmed(grid.Column("MatchQty")), QStringList({"000000000000004"}));
    views.ApplyNotice(QStringLiteral("M"), Matched(6, 10).Records());
    EXPECT_EQ(grid.Rows(), 0);

    // Matches: one row with the order number, this match's quantity and price, what is
    // left, the side and the order type as texts.
    views.m_nBindCtrlType = COrderGridViews::Matched;
    views.ApplyNotice(QStringLiteral("M"), Matched(4, 4).Records());
    ASSERT_EQ(grid.Rows(), 1);
    EXPECT_EQ(Trimmed(grid.Column("OrderNumber")), QStringList({"1001"}));
    EXPECT_EQ(Trimmed(grid.Column("Code")), QStringList({"VIC"}));
    EXPECT_EQ(Trimmed(grid.Column("MatchedPrice")), QStringList({"42000"}));
    EXPECT_EQ(Trimmed(grid.Column("OrderQuantity")), QStringList({"0000000010"}));
    EXPECT_EQ(grid.Column("UnmatchQty"), QStringList({"6"}));
    EXPECT_EQ(grid.Column("TradeType"), QStringList({"{{0000FF00}}Buy"}));
    EXPECT_EQ(grid.Column("StockOrderType"), QStringList({"LO"}));
    views.ApplyNotice(QStringLiteral("M"), Matched(2, 6, "8").Records());
    EXPECT_EQ(grid.Column("TradeType").first(), QStringLiteral("{{FF000000}}Sell"));

    // The code and market filters read the code and the market where the layout has them.
    views.SetFilterValue(QStringLiteral("VIC"), QStringLiteral("0"), QString());
    EXPECT_EQ(views.ApplyNotice(QStringLiteral("M"), Matched(1, 7).Records()), 1);
    views.SetFilterValue(QStringLiteral("FPT"), QString(), QString());
    EXPECT_EQ(views.ApplyNotice(QStringLiteral("M"), Matched(1, 8).Records()), 0);
}
