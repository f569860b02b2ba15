// The texts a special-chart block gives beside its title line: the data window's texts, the
// marker under the mouse on the value-axis charts, the turn-point lines and the next
// period's date (against Python's datetime).
#include "SpecialTextFixture.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using special_series::kRenko;
using special_series::kScatter;

// The block's text is its objects' texts one after another, in the order they were added. Changes
// are taken against the bar before: bar 1 closes at 110 after 100, so ▲10 and 10%; bar 2 closes at
// 99 after 110, so ▼11 and -10%.
TEST(SpecialTextLegends, DataWindowListsEveryObjectInOrder)
{
    SpecialTextCanvas f(kRenko);
    EXPECT_EQ(f.block->GetMousePosDatas(1),
              "KOSPI\n@일시:" + SpecialTextDay(20261202) + "\n시가:105\n고가:112\n저가:104\n종가:110\n대비:▲10\n대비율:＋10.00%\n");
    f.AddSeriesObject(OBJECT_KIND_INDICATOR, QStringLiteral("MACD"), {QStringLiteral("MACD"), QStringLiteral("Signal")},
                      {{1, 2, 3}, {4, 5, 6}});
    // The element gets no values of its own, yet the text below shows 3,000: a volume object reads
    // the bar's volume from the special chart's packet. The empty inner list must stay, since
    // AddSeriesObject takes one value list per element.
    f.AddSeriesObject(OBJECT_KIND_VOLUME, QStringLiteral("거래량"), {QStringLiteral("거래량")}, {{}});
    EXPECT_EQ(f.block->GetMousePosDatas(2), "KOSPI\n@일시:" + SpecialTextDay(20261203)
                                                + "\n시가:108\n고가:109\n저가:98\n종가:99\n대비:▼11\n대비율:－10.00%\n"
                                                  "MACD\n@MACD:3\nSignal:6\n거래량\n@Value:3,000\n");
    // Index 0 is removed until the list is empty, as the later objects move down. The bars stay in
    // the packet, so the empty text below comes from having no objects, not from having no data.
    while (!f.block->m_arrObject.isEmpty())
        f.block->DeleteChartObj(0, 1);
    EXPECT_EQ(f.block->GetMousePosDatas(1), QString());
}

// The first line checks that the change is measured against the compare bar and not the bar
// before: bar 2 closes at 99 against bar 0's 100, giving ▼1 and -1.00%, where bar 1's 110 would
// give ▼11.
TEST(SpecialTextLegends, TurnPointLinesHaveNoFinalLineBreak)
{
    struct Case {
        const char* name;
        // The first two are bar positions, with -1 for no bar; the other four switch their line of
        // the text on or off.
        int index, compare, date, value, change, volume;
        std::function<void(SpecialTextCanvas&)> setUp;
        QString text;
    };
    const Case cases[] = {
        {"every line", 2, 0, 1, 1, 1, 1, {},
         SpecialTextDay(20261203) + "\nValue:99\n▼1 －1.00%\nVolume:3,000"},
        {"the value alone", 1, 0, 0, 1, 0, 0, {}, "Value:110"},
        {"a rise against the compare bar", 1, 0, 0, 0, 1, 0, {}, "▲10 ＋10.00%"},
        {"no compare bar: no change line", 1, -1, 1, 0, 1, 1, {}, SpecialTextDay(20261202) + "\nVolume:2,000"},
        {"a compare close of 0 is no change", 1, 0, 0, 0, 1, 0,
         [](SpecialTextCanvas& f) { f.Series()->SetValue(PDT_CLOSE, 0, 0.0); }, "0.00% 0"},
        {"the pane's decimals, not the price object's", 1, 0, 0, 1, 1, 0,
         [](SpecialTextCanvas& f) { f.pane.SetPacketFloatingPoint(2); }, "Value:110.00\n▲10.00 ＋10.00%"},
        {"no bar", -1, 0, 1, 1, 1, 1, {}, QString()},
        {"no bars at all", 0, 0, 1, 1, 1, 1, [](SpecialTextCanvas& f) { f.Series()->ClearPacket(); }, QString()},
    };
    for (const Case& c : cases) {
        // A new canvas for each case, because setUp changes the bars or the pane's decimals.
        SpecialTextCanvas f(kRenko);
        if (c.setUp)
            c.setUp(f);
        EXPECT_EQ(f.block->GetTurnPointsInfo(c.index, c.compare, c.date, c.value, c.change, c.volume), c.text) << c.name;
    }
}

TEST(SpecialTextLegends, NextPeriodDatesMatchPythonDatetime)
{
    // Month ends, a leap day and a year end, where adding months has to shorten the day: 20180131
    // plus one month is 20180228, 20200229 plus twelve is 20210228.
    const QList<int> dates = {20180131, 20200229, 20261231, 20190228, 20240131, 20261115, 20231130};
    // Periods 4 and 9 have no step in the script, so the date is expected back unchanged.
    const QList<int> periods = {4, 5, 6, 7, 8, 9};
    // Months are added as calendar months; a day the target month lacks becomes its last.
    const QString script = QStringLiteral(R"(
import calendar, datetime
def add_months(d, n):
    m = d.month - 1 + n
    y, m = d.year + m // 12, m % 12 + 1
    return datetime.date(y, m, min(d.day, calendar.monthrange(y, m)[1]))
def step(d, p):
    if p == 5: return d + datetime.timedelta(days=7)
    if p == 6: return add_months(d, 1)
    if p == 7: return add_months(d, 3)
    if p == 8: return add_months(d, 12)
    return d
for text in '%1'.split(','):
    d = datetime.datetime.strptime(text, '%Y%m%d').date()
    print(' '.join(step(d, p).strftime('%Y%m%d') for p in [%2]))
)");
    QStringList dateTexts, periodTexts;
    for (int d : dates)
        dateTexts << QString::number(d);
    for (int p : periods)
        periodTexts << QString::number(p);
    // arg() replaces only a percent sign directly followed by a digit, so the script's %Y%m%d and
    // its spaced "m % 12" survive. Written as "m %12", the modulo would be taken for a
    // placeholder.
    const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                        {QStringLiteral("-c"), script.arg(dateTexts.join(u','), periodTexts.join(u','))});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QList<QByteArray> rows = run.out.trimmed().split('\n');
    // Stops here on a short output, as rows.at(i) below needs a row for each date.
    ASSERT_EQ(rows.size(), dates.size());
    for (qsizetype i = 0; i < dates.size(); ++i) {
        QStringList got;
        // Format 'f' without decimals keeps all eight digits; the default would shorten 20180228
        // to 2.01802e+07.
        for (int p : periods)
            got << QString::number(CCalcBlock::GetNextPeriodDate(dates.at(i), p), 'f', 0);
        EXPECT_EQ(got.join(u' ').toStdString(), rows.at(i).toStdString()) << dates.at(i);
    }
    // The week after 31 January 2018.
    EXPECT_EQ(CCalcBlock::GetNextPeriodDate(20180131, 5), 20180207);
}

// A marker is hit within a quarter of a bar's width, checked on x and y separately and including
// the edge: 300 pixels over three bars give 100 each and a reach of 25, so (35, 125) still hits
// (60, 100). The search stops at the first hit, not the nearest: (66, 100) is closer to bar 1 but
// gives bar 0.
TEST(SpecialTextLegends, MarkerUnderTheMouseOnValueAxisCharts)
{
    struct Case {
        const char* name;
        ENPriceKindType kind;
        int blockWidth; // three bars share it
        CPoint point;
        int index;
    };
    // The curve's markers: bar 0 at (60, 100), bar 1 at (70, 100), bar 2 at (260, 150).
    // The scatter's, by their count from the first bar in view (bar 1): (50, 50), (90, 90),
    // and a third the view never reaches at (200, 120).
    const Case cases[] = {
        {"bars of 100 pixels reach 25 pixels around a marker", 12, 300, CPoint(35, 125), 0},
        {"a pixel further is no marker", 12, 300, CPoint(34, 100), -1},
        {"the first marker in reach wins", 12, 300, CPoint(66, 100), 0},
        {"bar 2", 12, 300, CPoint(260, 170), 2},
        {"bars of 12 pixels reach 3", 12, 36, CPoint(63, 97), 0},
        {"and not 4", 12, 36, CPoint(64, 100), -1},
        {"bars of 8 pixels reach 2", 12, 24, CPoint(62, 98), 0},
        {"and not 3", 12, 24, CPoint(63, 100), -1},
        {"scatter: the first marker counted is bar 1's", kScatter, 300, CPoint(50, 50), 1},
        {"scatter: the second is bar 2's", kScatter, 300, CPoint(90, 90), 2},
        {"scatter: no more markers than bars in view", kScatter, 300, CPoint(200, 120), -1},
        {"P&F has no markers", 11, 300, CPoint(60, 100), -1},
    };
    for (const Case& c : cases) {
        SpecialTextCanvas f(c.kind);
        f.block->m_rcBlock = CRect(10, 10, 10 + c.blockWidth, 190);
        CPacketMemory* centres = f.Series();
        QList<CPoint> at = {CPoint(60, 100), CPoint(70, 100), CPoint(260, 150)};
        if (c.kind == kScatter) {
            f.PriceData();
            centres = f.Prices();
            at = {CPoint(50, 50), CPoint(90, 90), CPoint(200, 120)};
            // With bar 1 first in view, stored centre 0 belongs to bar 1 and centre 1 to bar 2;
            // only two bars are in view, so centre 2 is not looked at.
            f.pane.SetStartIndex(1);
        }
        for (int i = 0; i < 3; ++i) {
            // On these charts the packet's high and low fields carry the marker's pixel x and y
            // instead of prices.
            centres->SetValue(PDT_HIGH, i, at.at(i).x);
            centres->SetValue(PDT_LOW, i, at.at(i).y);
        }
        // A value no case expects, so a miss passes only if the call itself writes -1.
        int index = 99;
        const QString text = f.block->GetCurrentPosIndex(c.point.x, c.point.y, index);
        EXPECT_EQ(index, c.index) << c.name;
        int width = 0;
        EXPECT_EQ(text, c.index < 0 ? QString() : f.block->GetObjectDataText(c.index, f.price, 10000, &width, -1, -1, 0))
            << c.name;
    }
    // The text is the price object's data-window text.
    SpecialTextCanvas f(12);
    f.Series()->SetValue(PDT_HIGH, 1, 160);
    f.Series()->SetValue(PDT_LOW, 1, 50);
    int index = -1;
    // The text names close and volume but no open, high or low, so the pixel positions stored
    // above don't show up as prices.
    EXPECT_EQ(f.block->GetCurrentPosIndex(160, 50, index),
              "KOSPI\n@일시:" + SpecialTextDay(20261202) + "\n종가:110\n거래량:2,000\n대비:▲10\n대비율:＋10.00%\n");
    EXPECT_EQ(index, 1);
}

} // namespace

namespace {

TEST(SpecialTextLegends, PaneTextsOfAnAnalysisChartComeFromItsBlock)
{
    SpecialTextCanvas f(kRenko);
    f.pane.InitPacketSize(3);
    const QString bar1 = f.block->GetMousePosDatas(1);
    // Without this, an empty text would let the comparisons with bar1 below pass for nothing.
    ASSERT_FALSE(bar1.isEmpty());
    // The bar under x (bar 1 spans 110-209), once a bar unless forced; the newest bar for a
    // forced request left of the chart.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(150, 50), 0), bar1);
    // The pane remembers the bar it last answered for, so the order of these calls matters: x 160
    // is still bar 1 and gives nothing until forced.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(160, 50), 0), QString());
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(160, 50), 1), bar1);
    // Unforced, yet answered: the bar already given by GetMousePosDatas does not silence this
    // call.
    EXPECT_EQ(f.pane.GetMousePosPrcDatas(CPoint(150, 50), 0), bar1);
    EXPECT_EQ(f.pane.GetMousePosPrcDatas(CPoint(-5, 50), 1), f.block->GetMousePosDatas(2));
    // The leading argument picks the special block, -1 finding this one; the other six are those
    // of the block's own GetTurnPointsInfo.
    EXPECT_EQ(f.pane.GetTurnPointsInfo(-1, 1, 0, 0, 0, 1, 0), QStringLiteral("▲10 ＋10.00%"));
    EXPECT_EQ(f.pane.GetTurnPointsInfo(1, 1, 0, 0, 0, 1, 0), QString()); // no second special block

    // A value-axis chart reads the marker under the point.
    f.block->m_nPriceKind = 12;
    f.Series()->SetValue(PDT_HIGH, 2, 40);
    f.Series()->SetValue(PDT_LOW, 2, 60);
    // By column, x 45 would be bar 0 (10-109). The answer is bar 2, whose marker at (40, 60) is 5
    // pixels away on each axis, within the reach of 25.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(45, 55), 0), f.block->GetMousePosDatas(2));
    // x 250 lies in bar 2's column, but no marker is near it, so the column alone gives no text.
    EXPECT_EQ(f.pane.GetMousePosDatas(CPoint(250, 150), 0), QString());
}

} // namespace
