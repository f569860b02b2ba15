// The data grid's titles and cells of a block's objects, and the one-line price text of a bar.
#include "DataTextsFixture.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class DataTexts : public DataTextsFixture {};
// The data grid's name and value lists of a block.
class GridLists : public DataTextsFixture {};

TEST_F(GridLists, PriceColumnsByChartStyle)
{
    CObjectIndex* price = Price();
    struct Case {
        int priceKind, lineMode, lineData, compareCandles, twoPrice;
        const char* names;
        const char* cells; // at bar 1
    };
    const Case cases[] = {
        {0, 0, 4, 0, 0, "[일시]삼성전자@시가@고가@저가@종가@대비@대비율@",
         "2026/12/02@105.0@120.0@100.0@115.5@▲10.5@＋10.00%@"},
        {2, 0, 4, 0, 0, "[일시]삼성전자@시가@고가@저가@종가@대비@대비율@",
         "2026/12/02@105.0@120.0@100.0@115.5@▲10.5@＋10.00%@"},
        {1, 0, 4, 0, 0, "[일시]삼성전자@종가@대비@대비율@", "2026/12/02@115.5@▲10.5@＋10.00%@"},
        // A line of highs: the high and its change against the close before.
        {1, 0, 1, 0, 0, "[일시]삼성전자@고가@대비@대비율@", "2026/12/02@120.0@▲15.0@＋14.29%@"},
        {7, 0, 0, 0, 0, "[일시]삼성전자@시가@대비@대비율@", "2026/12/02@105.0@0.0@0.00%@"},
        {8, 0, 2, 0, 0, "[일시]삼성전자@저가@대비@대비율@", "2026/12/02@100.0@▼5.0@－4.76%@"},
        // The line switch shows the close whatever the line data.
        {0, 1, 1, 0, 0, "[일시]삼성전자@종가@대비@대비율@", "2026/12/02@115.5@▲10.5@＋10.00%@"},
        // A compare block: candles or its close line.
        {3, 0, 4, 1, 0, "[일시]삼성전자@시가@고가@저가@종가@대비@대비율@",
         "2026/12/02@105.0@120.0@100.0@115.5@▲10.5@＋10.00%@"},
        {3, 0, 1, 0, 0, "[일시]삼성전자@고가@대비@대비율@", "2026/12/02@120.0@▲15.0@＋14.29%@"},
        // Kinds without a value column keep the date and the change.
        {10, 0, 4, 0, 0, "[일시]삼성전자@대비@대비율@", "2026/12/02@▲10.5@＋10.00%@"},
        {17, 0, 4, 0, 0, "[일시]삼성전자@대비@대비율@", "2026/12/02@▲10.5@＋10.00%@"},
        // Two-price lines: buy (high) and sell (low), each against its own column before.
        {1, 1, 4, 0, 1, "[일시]삼성전자@매수@대비@대비율@매도@대비@대비율@",
         "2026/12/02@120.0@▲10.0@＋9.09%@100.0@▲10.0@＋11.11%@"},
    };
    for (const Case& c : cases) {
        block().ChangePriceKindType(c.priceKind);
        block().m_bLineMode = c.lineMode;
        block().m_bFX1Tick = c.twoPrice;
        block().m_CompareBase[COMPARE_DRAW_CANDLE] = c.compareCandles;
        price->SetObjLineDataType(c.lineData);
        const std::string label = "kind " + std::to_string(c.priceKind) + " line " + std::to_string(c.lineMode) + " data "
                                  + std::to_string(c.lineData) + " two " + std::to_string(c.twoPrice);
        EXPECT_EQ(block().GetBlockObjNameList(), QString::fromUtf8(c.names) + u'\n') << label;
        EXPECT_EQ(Cells(1), QString::fromUtf8(c.cells)) << label;
    }
}

TEST_F(GridLists, ChangeCellsAgainstTheReference)
{
    Price();
    block().ChangePriceKindType(1);
    // The first bar has no close before it; a missing close has a difference of "N/A".
    EXPECT_EQ(Cells(0), QStringLiteral("2026/12/01@105.0@0.0@0.00%@"));
    EXPECT_EQ(Cells(2), QStringLiteral("2026/12/03@100.5@▼15.0@－12.99%@"));
    EXPECT_EQ(Cells(3), QStringLiteral("N/A@N/A@▲N/A@＋N/A%@"));
    // With future bars shown, a bar past the data carries the date the calendar gives it.
    ASSERT_EQ(f.pane.GetEndIndex(), 2);
    f.pane.SetShiftXSize(5);
    EXPECT_EQ(Cells(3), QStringLiteral("2026/12/04@N/A@▲N/A@＋N/A%@"));
    EXPECT_EQ(Cells(5).section(u'@', 0, 0), QStringLiteral("2026/12/06"));
    f.pane.SetShiftXSize(0);
    // Stored previous closes: 0 and none give no change.
    f.pane.SetYLastRatioType(0);
    f.pane.SetPacketPeriodType(2);
    f.pane.SetPrevClose(0.0);
    EXPECT_EQ(Cells(1), QStringLiteral("2026/12/02@115.5@0.0@0.00%@"));
    f.pane.SetPrevClose(DBL_MAX);
    EXPECT_EQ(Cells(1), QStringLiteral("2026/12/02@115.5@0.0@0.00%@"));
    // Separators in both the difference and the percentage; the display unit scales the
    // value but not the change.
    f.pane.SetPrevClose(1.0);
    block().m_nValueFormat = 1;
    EXPECT_EQ(Cells(1), QStringLiteral("2026/12/02@115.5@▲114.5@＋11,450.00%@"));
    block().m_nDepressUnit = -1;
    EXPECT_EQ(Cells(1), QStringLiteral("2026/12/02@1,155.0@▲114.5@＋11,450.00%@"));
}

TEST_F(GridLists, ObjectTitlesAndCellsByKind)
{
    Price();
    CObjectIndex* volume = Volume();
    Object(OBJECT_KIND_INDICATOR, "MACD", {{"MACD", 1.25, 0}, {"", 9, 0}, {"Hidden", 3, 5}, {"Osc", -0.5, 0}});
    CObjectIndex* signal = Object(OBJECT_KIND_SIGNAL, "Cross", {{"Buy", 1, 0}, {"Sell", 2, 0}});
    Object(OBJECT_KIND_COMPARE, "KOSPI", {{"종가", 2512.346, 0}});
    Object(OBJECT_KIND_CYCLE, "Cycle", {{"C", 4, 0}})->SetCalcObjI_Info(1);
    CObjectIndex* issue = Object(OBJECT_KIND_INDICATOR, "Issue", {{"I", 1, 0}});
    issue->SetObjYScaleType(ENObjectYScaleType(8));
    Object(OBJECT_KIND_MARKET, "Market", {{"M", 1, 0}});
    signal->AddObjSigElement(0); // a signal line only counts on formula objects
    f.pane.SetVolumeObjTitle(QString());
    block().ChangePriceKindType(1);

    const QStringList names = Names();
    const QStringList expected = {
        QStringLiteral("[일시]삼성전자@종가@대비@대비율@"),
        QStringLiteral("<거래량>@"), // the volume's own name without the pane's title
        QStringLiteral("<MACD>MACD@Osc@"),
        QStringLiteral("<Cross>Buy@Sell@"),
        QStringLiteral("<KOSPI>종가@"),
        QStringLiteral("<Cycle>C@누적@"),
        QString(), // the issue scale: an empty line
        QString(), // a market object has no column
        QString(),
    };
    EXPECT_EQ(names, expected);
    // The volume without forced decimals prints none; marks print their codes whole.
    EXPECT_EQ(Cells(1), QStringLiteral("2026/12/02@115.5@▲10.5@＋10.00%@2,500@1.25@-0.50@1@2@2,512.35@4.00@40.00@"));
    block().m_nForcedDecimals = 1;
    EXPECT_TRUE(Cells(1).contains(QStringLiteral("@2,500.0@"))) << Cells(1).toStdString();

    // The pane's volume title; first in the block in square brackets, the price further down
    // with a plain date title.
    f.pane.SetVolumeObjTitle(QStringLiteral("체결량"));
    block().m_arrObject.move(1, 0);
    EXPECT_EQ(Names().mid(0, 2), (QStringList{QStringLiteral("[체결량]@"), QStringLiteral("일시@종가@대비@대비율@")}));
    EXPECT_EQ(block().GetObjNameList(volume, 3), QStringLiteral("<체결량>@"));
    EXPECT_EQ(block().GetObjValueList(volume, 0), QStringLiteral("1,500.0@"));
}

TEST_F(GridLists, EveryCellStandsUnderItsTitle)
{
    // The objects whose cells would outnumber their titles (or fall short) in a plain walk.
    Object(OBJECT_KIND_INDICATOR, "AllHidden", {{"A", 1, 5}});
    Object(OBJECT_KIND_COMPARE, "Candles", {{"First", 10, 0}, {"Second", 20, 0}})->GetObjElement(1)->SetElmIndicaType(6);
    Object(OBJECT_KIND_CYCLE, "Empty", {})->SetCalcObjI_Info(1);
    Object(OBJECT_KIND_INDICATOR, "Unnamed", {{"", 7, 0}, {"B", 8, 0}});
    CObjectIndex* sides = Object(OBJECT_KIND_COMPARE, "Sides", {{"S1", 30, 0}, {"S2", 40, 0}});

    const QStringList names = Names();
    EXPECT_EQ(names.mid(0, 4), (QStringList{QStringLiteral("[AllHidden]@"),
                                            QStringLiteral("<Candles>First@Second(시가)@고가@저가@종가@"),
                                            QStringLiteral("누적@"),
                                            QStringLiteral("<Unnamed>B@")}));
    EXPECT_EQ(Cells(0), QStringLiteral("N/A@10.00@19.00@22.00@18.00@20.00@N/A@8.00@30.00@40.00@"));
    EXPECT_EQ(Items(block().GetBlockObjNameList()), Items(Cells(0)));

    // Both quote sides of a compared item come from its own series, every line with both
    // titles.
    f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
    block().m_bFX1Tick = 1;
    EXPECT_EQ(block().GetObjNameList(sides, 4), QStringLiteral("[Sides]매수@매도@S2매수@매도@"));
    EXPECT_EQ(block().GetObjValueList(sides, 2), QStringLiteral("32.00@28.00@42.00@38.00@"));
    EXPECT_EQ(Items(block().GetBlockObjNameList()), Items(Cells(1)));
    // An empty block adds nothing.
    PaneFixture empty{1};
    EXPECT_EQ(empty.Block(0).GetBlockObjNameList(), QString());
    EXPECT_EQ(empty.Block(0).GetBlockObjValueList(0), QString());
}

TEST_F(DataTexts, MousePriceTextOfABar)
{
    Price();
    struct Case {
        int period, dateChanges, priceKind, lineMode, index;
        double dateTime;
        const char* text;
    };
    const Case cases[] = {
        {4, 0, 0, 0, 1, 20261202, "2026/12/02 종:115.5(▲10.5 ＋10.00%) 시:105.0 고:120.0 저:100.0 "},
        {4, 0, 0, 0, 2, 20261203, "2026/12/03 종:100.5(▼15.0 －12.99%) 시:115.0 고:118.0 저:99.0 "},
        {4, 0, 1, 0, 0, 20261201, "2026/12/01 종:105.0(0.0 0.00%) "},
        {4, 0, 0, 1, 1, 20261202, "2026/12/02 종:115.5(▲10.5 ＋10.00%) "},
        // Intraday bars of one day: the time of day alone.
        {0, 0, 1, 0, 1, 20261202093015, "09:30:15 종:115.5(▲10.5 ＋10.00%) "},
        {2, 0, 1, 0, 1, 20261202093015, "09:30:15 종:115.5(▲10.5 ＋10.00%) "},
        // Across days the date and time, minutes and hours without seconds.
        {2, 1, 1, 0, 1, 20261202093015, "2026/12/02-09:30 종:115.5(▲10.5 ＋10.00%) "},
        {1, 1, 1, 0, 1, 20261202093015, "2026/12/02-09:30:15 종:115.5(▲10.5 ＋10.00%) "},
        // Past the data: no date, no values.
        {4, 0, 0, 0, 5, 0, "N/A 종:N/A(0.0 0.00%) 시:N/A 고:N/A 저:N/A "},
    };
    for (const Case& c : cases) {
        f.pane.SetPacketPeriodType(c.period);
        block().ChangePriceKindType(c.priceKind);
        block().m_bLineMode = c.lineMode;
        if (c.dateTime != 0)
            f.pane.GetPacket(0)->SetValue(PDT_DATETIME, c.index, c.dateTime);
        f.pane.ClearDateChange();
        for (int i = 0; i < c.dateChanges; ++i)
            f.pane.AddDateChange(1, 20261202);
        EXPECT_EQ(block().GetMousePosPrcDatas(c.index), QString::fromUtf8(c.text)) << "period " << c.period << " bar " << c.index;
    }
}

TEST_F(DataTexts, StrategyExitReasonTexts)
{
    CObjectIndex* strategy = Object(OBJECT_KIND_STRATEGY, "Strategy", {{"Trades", 0, 0}});
    const auto rule = [&](int line, double value, int unit, int whole = 0) {
        tagBaseParam base;
        base.dValue = value;
        base.nCalc = unit;
        base.nWeight = whole;
        strategy->SetLogicBaseParam(line, base);
    };
    f.pane.SetPacketFloatingPoint(0);
    rule(0, 3.5, 0);
    rule(1, 10, 0);
    rule(2, 2.25, 0);
    rule(3, 12345, 1);
    rule(4, 1.126, 0, 20);
    rule(5, 4, 0, 905);
    struct Case {
        int reason;
        const char* text;
    };
    const Case cases[] = {
        {0, "최대허용손실3.50%발생"},
        {1, "목표수익10.00%발생후 허용손실2.25%발생"},
        {2, "목표수익12,345발생"}, // a price with the pane's decimals and separators
        {3, "허용기간20내 손익1.13%발생"},
        {4, "허용시간(9:5)이후 손익4.00%발생"}, // 905 is 9:05, printed as plain numbers
        {5, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(block().GetOptimizeExitText(strategy, c.reason), QString::fromUtf8(c.text)) << "reason " << c.reason;
    // A price loss after a percentage target; a rule without a threshold gives no text.
    rule(2, 1500, 1);
    EXPECT_EQ(block().GetOptimizeExitText(strategy, 1), QStringLiteral("목표수익10.00%발생후 허용손실1,500발생"));
    rule(2, DBL_MAX, 0);
    EXPECT_EQ(block().GetOptimizeExitText(strategy, 1), QString());
    EXPECT_EQ(block().GetOptimizeExitText(nullptr, 0), QString());
}

TEST_F(DataTexts, PriceAndVolumeLinesUnderTheMouse)
{
    CObjectIndex* price = Price();
    struct Case {
        int priceKind, lineMode, index, selector, hit, compact, objects;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 1, 10000, -1, 0, 1,
         "시가:105.0 (0.00%)\n고가:120.0 (＋14.29%)\n저가:100.0 (－4.76%)\n종가:115.5 (＋10.00%)\n대비:▲10.5\n대비율:＋10.00%\n"},
        // A tooltip among two objects: the close points at the hit price, the volume follows.
        {0, 0, 1, 200, 0, 0, 2,
         "시가:105.0 (0.00%)\n고가:120.0 (＋14.29%)\n저가:100.0 (－4.76%)\n종가:115.5 (＋10.00%) ◀\n대비:▲10.5\n"
         "대비율:＋10.00%\n거래량:2,500 (＋66.67%)\n"},
        {0, 0, 1, 200, -1, 1, 2, "시:105.0\n고:120.0\n저:100.0\n종:115.5\n"},
        {1, 0, 2, 10000, -1, 0, 1, "종가:100.5\n대비:▼15.0\n대비율:－12.99%\n"},
        // No close before the first bar: the prices alone and no change.
        {2, 0, 0, 10000, -1, 0, 1, "시가:100.0\n고가:110.0\n저가:90.0\n종가:105.0\n대비:0.0\n대비율:0.00%\n"},
        // Other styles show the change alone.
        {10, 0, 2, 10000, -1, 0, 1, "대비:▼15.0\n대비율:－12.99%\n"},
    };
    CObjectIndex* volume = nullptr;
    for (const Case& c : cases) {
        if (c.objects == 2 && !volume)
            volume = Volume();
        if (c.objects == 1 && volume) {
            block().m_arrObject.removeOne(volume);
            delete volume;
            volume = nullptr;
        }
        block().ChangePriceKindType(c.priceKind);
        block().m_bLineMode = c.lineMode;
        CDrawBlock::MouseTextRequest request;
        request.dataIndex = c.index;
        request.selector = c.selector;
        request.hitElement = c.hit;
        request.compact = c.compact;
        EXPECT_TRUE(block().AppendPriceMouseLines(request, *price));
        EXPECT_EQ(request.text, QString::fromUtf8(c.text)) << "kind " << c.priceKind << " bar " << c.index;
    }

    // The volume against the bar before: "N/A" against a volume of 0.
    volume = Volume();
    CDrawBlock::MouseTextRequest request;
    request.dataIndex = 2;
    request.selector = 200;
    request.hitElement = 1000;
    block().AppendVolumeMouseLines(request, *volume);
    EXPECT_EQ(request.text, QStringLiteral("값:1,200 (－52.00%) ◀\n"));
    f.pane.GetPacket(0)->SetValue(PDT_VOLUME, 1, 0.0);
    request.text.clear();
    request.compact = 1;
    block().AppendVolumeMouseLines(request, *volume);
    EXPECT_EQ(request.text, QStringLiteral("값:1,200\n"));
    request.text.clear();
    request.compact = 0;
    request.hitElement = -1;
    block().AppendVolumeMouseLines(request, *volume);
    EXPECT_EQ(request.text, QStringLiteral("값:1,200 (＋N/A%)\n"));
}

TEST_F(DataTexts, TradeEventsOfTheReportChart)
{
    const std::pair<double, const char*> cases[] = {
        {0, "매수진입:\n"}, {1, "매수청산:\n"}, {2, "매도진입:\n"}, {3, "매도청산:\n"}, {5, ""}, {-1, ""},
        {110, "매수손절매:\n"}, {114, "매수시간청산:\n"}, {210, "매도손절매:\n"}, {211, "매도최대손익:\n"},
        // Unknown exits give no line rather than a side word without its end.
        {150, ""}, {230, ""}, {DBL_MAX, ""},
    };
    for (const auto& [code, line] : cases)
        EXPECT_EQ(CDrawBlock::MouseTradeEventLine(code), QString::fromUtf8(line)) << code;
}

TEST_F(DataTexts, BothQuoteSidesInPipsAndAVolumeAtPriceBand)
{
    CObjectIndex* price = Price();
    CPacketMemory* prices = f.pane.GetPacket(0);
    const double quotes[][2] = {{1.23450, 1.23452}, {1.23462, 1.23440}}; // buy (high), sell (low)
    for (int i = 0; i < 2; ++i) {
        prices->SetValue(PDT_HIGH, i, quotes[i][0]);
        prices->SetValue(PDT_LOW, i, quotes[i][1]);
    }
    f.pane.SetPacketFloatingPoint(5);
    f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
    f.pane.SetFXBuySellType(EnFXBuySellType(0)); // both sides shown
    block().ChangePriceKindType(1);
    block().m_bLineMode = 1;
    block().m_bFX1Tick = 1;
    CDrawBlock::MouseTextRequest request;
    request.dataIndex = 1;
    EXPECT_TRUE(block().AppendPriceMouseLines(request, *price));
    // Each side against its own quote before, the amount in pips in a field of four; no volume.
    EXPECT_EQ(request.text, QStringLiteral("매수:1.23462\n대비:▲ 1.2\n대비율:＋0.01%\n매도:1.23440\n대비:▼ 1.2\n대비율:－0.01%\n"));

    // A band of the volume-at-price chart: share, top, bottom and volume of each band.
    f.pane.SetPacketFloatingPoint(1);
    block().ChangePriceKindType(4);
    block().m_bLineMode = 0;
    block().m_bFX1Tick = 0;
    CPacketMemory* bands = f.pane.CreatePacketType(4, PST_OHLCV_EXTRA);
    const double rows[][4] = {{0.1, 110, 100, 100}, {0.3, 120, 110, 300}, {0.6, 130, 120, 600}};
    for (const auto& row : rows) {
        tagPacketCoreData band;
        band.dOpen = row[0];
        band.dHigh = row[1];
        band.dLow = row[2];
        band.dClose = row[3];
        bands->AddBasic(band);
    }
    for (int b = 0; b <= 3; ++b)
        price->GetObjElement(0)->SetSignal(b, CRect(0, b * 10, 10, b * 10 + 10));
    CDrawBlock::MouseTextRequest band;
    band.dataIndex = 1;
    band.selector = 1000;
    band.bandFlag = 1;
    EXPECT_TRUE(block().AppendPriceMouseLines(band, *price));
    EXPECT_EQ(band.text, QStringLiteral("상위매물대:120.0\n하위매물대:110.0\n현재매물량:300.0\n현재매물대비율:30.00%\n"
                                        "총매물량:1,000.0\n대기매물량:600.0\n대기매물율:60.00%\n"));
    for (int b = 0; b < 3; ++b)
        bands->SetValue(PDT_CLOSE, b, 0.0);
    band.text.clear();
    EXPECT_TRUE(block().AppendPriceMouseLines(band, *price));
    EXPECT_TRUE(band.text.endsWith(QStringLiteral("대기매물율:N/A%\n"))) << band.text.toStdString();
}

TEST_F(DataTexts, MarkLinesOfNewsStrategiesIssuesAndSwingPoints)
{
    const auto ask = [](int index, int selector, int mark, int hit) {
        CDrawBlock::MouseTextRequest request;
        request.dataIndex = index;
        request.selector = selector;
        request.markIndex = mark;
        request.hitElement = hit;
        return request;
    };

    // A swing point: its symbol, date, turn ratio without trailing zeros and the close.
    CObjectIndex* swing = Object(OBJECT_KIND_SWING, "Swing", {{"Down", 0, 0}, {"Up", 0, 0}});
    swing->GetObjElement(0)->SetSubInfo1(25);
    swing->SetCalcObj_Value(10.0);
    CDrawBlock::MouseTextRequest r = ask(1, 200, 1, 0);
    EXPECT_TRUE(block().AppendSwingMouseLines(r, *swing));
    EXPECT_EQ(r.text, QStringLiteral("하락전환:▼\n일시:2026/12/02\n전환비율:10%\n전환값:115.50\n"));
    swing->SetCalcObj_Value(2.5);
    r = ask(1, 200, 1, 1);
    EXPECT_TRUE(block().AppendSwingMouseLines(r, *swing));
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("상승전환:←\n"))) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains(QStringLiteral("전환비율:2.5%\n")));
    r = ask(1, 200, 1, 3);
    r.text = QStringLiteral("before\n");
    EXPECT_FALSE(block().AppendSwingMouseLines(r, *swing)); // ends the text as it stands
    EXPECT_EQ(r.text, QStringLiteral("before\n"));

    // An issue: its title by the element hit, the date and the notes of the bar.
    CObjectIndex* issue = Object(OBJECT_KIND_ISSUE, "Issue", {{"c", 0, 0}, {"u", 0, 0}, {"i", 0, 0}});
    issue->GetObjElement(1)->AddIssueSubContent(2, 0, 20261203, QStringLiteral("실적 발표"));
    r = ask(2, 200, 2, 1);
    EXPECT_TRUE(block().AppendIssueMouseLines(r, *issue));
    EXPECT_EQ(r.text, QStringLiteral("사용자 이슈$\n일시:2026/12/03\n실적 발표\n"));
    r = ask(2, 200, 2, 3);
    EXPECT_FALSE(block().AppendIssueMouseLines(r, *issue));
    EXPECT_EQ(r.text, QString());
    r = ask(2, 200, -1, 1);
    EXPECT_TRUE(block().AppendIssueMouseLines(r, *issue));
    EXPECT_EQ(r.text, QString());

    // News: one line per item of the bar; none for a count of 0.
    CObjectIndex* news = Object(OBJECT_KIND_INDICATOR, "News", {{"n", 2, 0}});
    for (const char* text : {"first", "second"}) {
        tagNEWSContentInfo item;
        item.dDateTime = 20261202;
        item.strText = QString::fromUtf8(text);
        f.pane.AddNewsContent(item);
    }
    r = ask(1, 200, -1, -1);
    block().AppendNewsMouseLines(r, *news, 20261202);
    EXPECT_EQ(r.text, QStringLiteral("first\nsecond\n"));
    news->GetObjElement(0)->GetElementPacket()->SetValue(PDT_CLOSE, 1, 0.0);
    r = ask(1, 200, -1, -1);
    block().AppendNewsMouseLines(r, *news, 20261202);
    EXPECT_EQ(r.text, QString());

    // A strategy's positions and exits: state 13 is an exit of reason 3, 9 a position alone.
    CObjectIndex* strategy = Object(OBJECT_KIND_STRATEGY, "S", {{"Long", 7, 0}, {"Short", 3, 0}});
    strategy->GetObjElement(0)->GetElementPacket()->SetValue(PDT_DATETIME, 1, 13);
    strategy->GetObjElement(1)->GetElementPacket()->SetValue(PDT_DATETIME, 1, 9);
    tagBaseParam within;
    within.dValue = 2.5;
    within.nWeight = 20;
    strategy->SetLogicBaseParam(4, within);
    r = ask(1, 1000, -1, -1);
    block().AppendOptimizeMouseLines(r, *strategy);
    EXPECT_EQ(r.text, QStringLiteral("위치:Long\n허용기간20내 손익2.50%발생\n위치:Short\n"));
    r = ask(1, 0, -1, -1);
    block().AppendOptimizeMouseLines(r, *strategy);
    EXPECT_EQ(r.text, QStringLiteral("값:7.00\n"));
    strategy->SetObjYScaleType(ENObjectYScaleType(16));
    r = ask(1, 1, -1, -1);
    block().AppendOptimizeMouseLines(r, *strategy);
    EXPECT_EQ(r.text, QStringLiteral("Long\n허용기간20내 손익2.50%발생\n값:7.00\nShort\n값:3.00\n"));
}

} // namespace
