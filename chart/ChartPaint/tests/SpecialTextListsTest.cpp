// The data grid's lists of a special-chart block: the column names of its objects and their
// values at a bar, with a value under every name, and the lookups of an object by kind and
// name.
#include "SpecialSeriesPane.h"

#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A special chart of the kind whose own bars are dated 2026-12-01 to 03 (open 95, 105, 108;
// high 101, 112, 109; low 94, 104, 98; close 100, 110, 99; volume 1000, 2000, 3000) and
// whose price data differs (closes 50, 55, 44, volumes 10, 20, 30), values without decimals.
struct ListsPane : SpecialSeriesPane {
    explicit ListsPane(ENPriceKindType kind) : SpecialSeriesPane(kind)
    {
        price->SetObjFloatPoint(0);
        const std::array<double, 3> opens{95, 105, 108}, highs{101, 112, 109}, lows{94, 104, 98}, closes{100, 110, 99};
        for (size_t i = 0; i < 3; ++i) {
            tagPacketCoreData r;
            r.dDateTime = 20261201.0 + double(i);
            r.dOpen = opens[i];
            r.dHigh = highs[i];
            r.dLow = lows[i];
            r.dClose = closes[i];
            r.dVolume = 1000.0 * double(i + 1);
            Series()->AddBasic(r);
        }
        const std::array<double, 3> priceCloses{50, 55, 44};
        for (size_t i = 0; i < 3; ++i) {
            tagPacketCoreData r;
            r.dDateTime = 20261101.0 + double(i);
            r.dOpen = r.dHigh = r.dLow = r.dClose = priceCloses[i];
            r.dVolume = 10.0 * double(i + 1);
            Prices()->AddBasic(r);
        }
    }
    // An object of the kind with one element per name holding 10, 20, 30 (and, as candles,
    // open v - 1, high v + 2, low v - 2).
    CObjectIndex* Add(ENObjectKindType kind, const QString& name, std::initializer_list<const char*> elements,
                      bool candles = false)
    {
        auto* object = new CObjectIndex(kind, 2, name);
        object->SetObjFloatPoint(0);
        int e = 0;
        for (const char* element : elements) {
            CObjectElement* added = object->AddObjElement(QString::fromUtf8(element), PST_OHLCV_EXTRA);
            if (candles)
                added->SetElmIndicaType(6);
            for (int i = 0; i < 3; ++i) {
                tagPacketCoreData r;
                r.dClose = 10.0 * (i + 1) + e;
                r.dOpen = r.dClose - 1;
                r.dHigh = r.dClose + 2;
                r.dLow = r.dClose - 2;
                object->AddObjLogicBasicData(e, r);
            }
            ++e;
        }
        block->AddChartObject(object);
        return object;
    }
    QString Names(int object) const { return block->GetObjNameListItem(block->GetIndexObject(object), object); }
    QString Values(int object, int bar) const { return block->GetObjValueListItem(block->GetIndexObject(object), bar); }
};

int Columns(const QString& text)
{
    return int(text.count(u'@'));
}

// The price object's names and its values at bars 0, 1 and 2, by the price kind: the chart's
// own bars, or the price data on the value-axis charts, whose volume the one-tick market
// leaves out; the change columns against the bar before (none before bar 0).
TEST(SpecialTextLists, PriceColumnsByKind)
{
    struct Case {
        ENPriceKindType kind;
        const char* market;
        const char* names;
        std::array<const char*, 3> values;
    };
    const Case cases[] = {
        {10, "",
         "[일시]@시가@고가@저가@종가@대비@대비율@",
         {"2026/12/01@95@101@94@100@0.0@0.00%@", "2026/12/02@105@112@104@110@▲10@＋10.00%@",
          "2026/12/03@108@109@98@99@▼11@－10.00%@"}},
        {13, "", "[일시]@시가@고가@저가@종가@대비@대비율@", {"2026/12/01@95@101@94@100@0.0@0.00%@", "", ""}},
        {17, "", "[일시]@시가@고가@저가@종가@대비@대비율@", {"", "2026/12/02@105@112@104@110@▲10@＋10.00%@", ""}},
        {11, "", "[일시]@시가@종가@대비@대비율@", {"", "", "2026/12/03@108@99@▼11@－10.00%@"}},
        {12, "", "[일시]@종가@거래량@대비@대비율@", {"", "2026/12/02@110@2,000@▲10@＋10.00%@", ""}},
        {14, "", "[일시]@종가@대비@대비율@", {"", "2026/12/02@110@▲10@＋10.00%@", ""}},
        {16, "", "[일시]@종가@대비@대비율@", {"2026/12/01@100@0.0@0.00%@", "", ""}},
        {15, "", "[일시]@종가@거래량@대비@대비율@", {"2026/11/01@50@10@0.0@0.00%@", "2026/11/02@55@20@▲5@＋10.00%@", ""}},
        {36, "", "[일시]@종가@거래량@대비@대비율@", {"", "", "2026/11/03@44@30@▼11@－20.00%@"}},
        {15, "1193", "[일시]@종가@대비@대비율@", {"", "2026/11/02@55@▲5@＋10.00%@", ""}},
        {12, "1193@01", "[일시]@종가@대비@대비율@", {"", "2026/12/02@110@▲10@＋10.00%@", ""}},
        {18, "", "[일시]@대비@대비율@", {"", "2026/12/02@▲10@＋10.00%@", ""}},
    };
    for (const Case& c : cases) {
        ListsPane f(c.kind);
        f.pane.SetBaseCodeMarket(QString::fromUtf8(c.market));
        f.block->m_nPriceFmtOption = 1;
        const std::string at = "kind " + std::to_string(c.kind) + " market '" + c.market + "'";
        EXPECT_EQ(f.block->GetBlockObjNameList(), QString::fromUtf8(c.names) + u'\n') << at;
        for (int bar = 0; bar < 3; ++bar) {
            const QString values = f.block->GetBlockObjValueList(bar);
            if (*c.values[size_t(bar)]) {
                EXPECT_EQ(values, QString::fromUtf8(c.values[size_t(bar)])) << at << " bar " << bar;
            }
            EXPECT_EQ(Columns(values), Columns(QString::fromUtf8(c.names))) << at << " bar " << bar;
        }
    }
}

// Every kind of object gives as many values as names, at a bar, before the first bar and past
// the last; names and values are taken in the same order.
TEST(SpecialTextLists, AValueUnderEveryName)
{
    ListsPane f(10);
    f.Add(OBJECT_KIND_VOLUME, QStringLiteral("거래량"), {"v"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("이동평균"), {"5", "20"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("캔들지표"), {"일봉", "선"}, true);
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("숨김"), {"h"})->GetObjElement(0)->SetLineStyle(5);
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("빈지표"), {});
    f.Add(OBJECT_KIND_CYCLE, QStringLiteral("2025"), {"2025"}, true);
    f.Add(OBJECT_KIND_CYCLE, QStringLiteral("2024"), {"2024"});
    f.Add(OBJECT_KIND_CYCLE, QStringLiteral("빈주기"), {});
    f.Add(OBJECT_KIND_COMPARE, QStringLiteral("비교"), {"c"});
    const QStringList names = f.block->GetBlockObjNameList().split(u'\n');
    ASSERT_EQ(names.size(), f.block->m_arrObject.size() + 1) << "a line break after each object";
    for (int bar : {-1, 0, 1, 2, 3, 99}) {
        QString joined;
        for (int i = 0; i < f.block->m_arrObject.size(); ++i) {
            EXPECT_EQ(f.Names(i), names.at(i)) << i;
            const QString values = f.Values(i, bar);
            EXPECT_EQ(Columns(values), Columns(names.at(i))) << names.at(i).toStdString() << " bar " << bar;
            joined += values;
        }
        EXPECT_EQ(f.block->GetBlockObjValueList(bar), joined) << "joined without separator, bar " << bar;
    }
    // A bar past the last has no values and no change (no rise from the last close).
    EXPECT_TRUE(f.Values(0, 3).endsWith(QStringLiteral("@@@@@0.0@0.00%@"))) << f.Values(0, 3).toStdString();
    EXPECT_EQ(f.Names(9), QString()) << "a compare object has no column";
    EXPECT_EQ(f.Values(9, 1), QString());
}

// Names and values of the other objects: the first object of the block in square brackets,
// the others in angle brackets; hidden lines left out; a line carrying open, high, low and
// close named four times; cycle items with the period's unit; the unit digits divide the
// values, the volume keeps the block's forced decimals.
TEST(SpecialTextLists, ObjectColumns)
{
    struct Case {
        const char* what;
        const char* names;
        const char* values; // at bar 1
    };
    ListsPane f(13);
    f.Add(OBJECT_KIND_VOLUME, QStringLiteral("거래량"), {"v"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("이동평균"), {"5", "20", "60"})->GetObjElement(1)->SetLineStyle(5);
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("캔들지표"), {"일봉", "주봉"}, true);
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("숨김"), {"h"})->GetObjElement(0)->SetLineStyle(5);
    f.Add(OBJECT_KIND_CYCLE, QStringLiteral("2025"), {"2025"}, true);
    f.Add(OBJECT_KIND_CYCLE, QStringLiteral("2024"), {"2024"});
    const Case cases[] = {
        {"volume", "<거래량>@", "2,000@"},
        {"indicator, the hidden line left out", "<이동평균>5@60@", "20@22@"},
        {"candle lines", "<캔들지표>일봉시가@일봉고가@일봉저가@일봉종가@주봉시가@주봉고가@주봉저가@주봉종가@",
         "19@22@18@20@20@23@19@21@"},
        {"no line drawn", "<숨김>@", "@"},
        {"cycle item of candles", "<2025년(시가)>@고가@저가@종가@", "19@22@18@20@"},
        {"cycle item", "<2024년>@", "20@"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(f.Names(int(i) + 1), QString::fromUtf8(cases[i].names)) << cases[i].what;
        EXPECT_EQ(f.Values(int(i) + 1, 1), QString::fromUtf8(cases[i].values)) << cases[i].what;
    }

    // Years on daily data and longer periods, days on intraday data.
    f.pane.SetPacketPeriodType(3);
    EXPECT_EQ(f.Names(6), QStringLiteral("<2024일>@"));
    EXPECT_EQ(f.Names(5), QStringLiteral("<2025일(시가)>@고가@저가@종가@"));
    f.pane.SetPacketPeriodType(7);
    EXPECT_EQ(f.Names(6), QStringLiteral("<2024년>@"));

    f.block->m_nVolFmtOption = 1;
    f.block->m_nFloatPoint = 2;
    EXPECT_EQ(f.Values(1, 1), QStringLiteral("200.00@")) << "the volume in the forced decimals";
    EXPECT_EQ(f.Values(2, 1), QStringLiteral("2.00@2.20@")) << "indicator values by the unit digits";

    // The first object of the list takes square brackets, wherever it came from.
    f.block->m_arrObject.move(1, 0);
    EXPECT_EQ(f.Names(0), QStringLiteral("[거래량]@"));
    EXPECT_EQ(f.Names(1), QStringLiteral("일시@시가@고가@저가@종가@대비@대비율@"));
}

// The market map's row of an item: its name after the names of the groups above it, close
// and change by the unit digits, volume whole, weight and change rate as they are.
TEST(SpecialTextLists, MarketMapRows)
{
    ListsPane f(special_series::kMarketMap);
    f.block->m_nVolFmtOption = 1;
    f.block->m_nFloatPoint = 1;
    const auto item = [&](const char* key, const char* name, double close) {
        tagMarketMapInfo info;
        info.strKey = QString::fromUtf8(key);
        info.strText2 = QString::fromUtf8(name);
        info.dValues = {close, 12346.0, -30.0};
        info.dPairs = {0.3, -1.5, 0.0, 0.0};
        f.pane.AddMarketMapInfo(info);
    };
    item("A", "전기전자", 1000);
    item("A@B", "반도체", 2000);
    item("A@B@C", "삼성", 3000);
    EXPECT_EQ(f.block->GetBlockObjNameList(), QStringLiteral("[분류]이름@종가@거래량@비중@대비@대비율@\n"));
    const char* rows[] = {
        "전기전자@100.0@1,235@0.3@-3.0@-1.50%@",
        "전기전자/반도체@200.0@1,235@0.3@-3.0@-1.50%@",
        "전기전자/반도체/삼성@300.0@1,235@0.3@-3.0@-1.50%@",
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.block->GetBlockObjValueList(i), QString::fromUtf8(rows[i])) << i;
    EXPECT_EQ(f.block->GetBlockObjValueList(3), QStringLiteral("@@@@@@")) << "no item: empty values";
}

// The lookups count only the objects of exactly the kind and compare names without case;
// when fewer objects match, the number of matches.
TEST(SpecialTextLists, LookupByKindAndName)
{
    struct Case {
        const char* name;
        ENObjectKindType kind;
        int n;
        int index;
        int totIndex;
    };
    ListsPane f(13);
    // [price, A, B, A, compare "A", A]
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("A"), {"a"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("B"), {"b"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("a"), {"a"});
    f.Add(OBJECT_KIND_COMPARE, QStringLiteral("A"), {"a"});
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("A"), {"a"});
    const Case cases[] = {
        {"A", OBJECT_KIND_INDICATOR, 0, 0, 1},
        {"A", OBJECT_KIND_INDICATOR, 1, 2, 3},
        {"a", OBJECT_KIND_INDICATOR, 2, 3, 5},
        {"A", OBJECT_KIND_INDICATOR, 3, 3, 3},
        {"B", OBJECT_KIND_INDICATOR, 0, 1, 2},
        {"A", OBJECT_KIND_COMPARE, 0, 0, 4},
        {"A", OBJECT_KIND_COMPARE, 1, 1, 1},
        {"가격차트", OBJECT_KIND_PRICE, 0, 0, 0},
        {"C", OBJECT_KIND_INDICATOR, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(f.block->GetBlockTypeIndex(name, c.kind, c.n), c.index) << c.name << " kind " << c.kind << " n " << c.n;
        EXPECT_EQ(f.block->GetBlockTypeTotIndex(name, c.kind, c.n), c.totIndex)
            << c.name << " kind " << c.kind << " n " << c.n;
        EXPECT_EQ(f.pane.GetBlockTypeTotIndex(0, name, c.kind, c.n), c.totIndex) << "through the pane";
    }
}

// A special-chart pane's lists are its blocks' lists, so the data grid of a special chart
// shows its objects.
TEST(SpecialTextLists, ThePaneListsItsSpecialBlock)
{
    ListsPane f(10);
    f.Add(OBJECT_KIND_INDICATOR, QStringLiteral("이동평균"), {"5"});
    EXPECT_EQ(f.pane.GetBlockObjNameList(), QStringLiteral("[일시]@시가@고가@저가@종가@대비@대비율@\n<이동평균>5@\n"));
    EXPECT_EQ(f.pane.GetBlockObjValueList(1), f.block->GetBlockObjValueList(1));
    EXPECT_EQ(Columns(f.pane.GetBlockObjValueList(1)), Columns(f.pane.GetBlockObjNameList()));
}

} // namespace
