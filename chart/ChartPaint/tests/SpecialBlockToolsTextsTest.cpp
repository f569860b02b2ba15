// The special chart's data tools: the data window's and the statistics box's texts (golden
// texts over three bars dated 20261201-03: open 95, 105, 108; high 101, 112, 109; low 94,
// 104, 98; close 100, 110, 99; volume 1000, 2000, 3000) and the points they move, a point
// snapped to a close, the zig-zag's turning points, and the market map's tip.
#include "SpecialToolPane.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

// The show switches of the data tools, in the order of their lines.
struct Switches {
    // Each switch is 1 for shown and 0 for left out. In the data window the six stand for date,
    // open, high, low, close and volume. In the statistics box they stand for period, change,
    // highest, lowest, average value and volume, where the sixth turns on both the sum and the
    // average volume line.
    int first, second, third, fourth, fifth, sixth, comment;
};

// The tool has no fields of its own for these switches in this test: the flags travel in fields
// named for ratios, extensions and intervals. The pairing below is what ties a switch to its line,
// so changing one assignment shifts the expected texts of both the data window and the statistics
// box.
void SetSwitches(CANALDraw& tool, const Switches& s)
{
    tool.m_nLeftRatio = s.first;
    tool.m_nRightValue = s.second;
    tool.m_nFullRegExtend = s.third;
    tool.m_nLeftExtend = s.fourth;
    tool.m_nFullMoving = s.fifth;
    tool.m_nRightExtend = s.sixth;
    tool.m_nIndexInterval = s.comment;
}

constexpr Switches kAllOn{1, 1, 1, 1, 1, 1, 1};
constexpr Switches kAllOff{0, 0, 0, 0, 0, 0, 0};

TEST(SpecialBlockToolsTexts, TheDataWindowShowsTheBarsLinesByItsSwitches)
{
    struct Case {
        const char* name;
        Switches show;
        const char* comment;
        // 1 leaves the tool's point 2 where it was and changes the text only; 0 also moves it to
        // the bar's close.
        int keepPoint;
        const char* text;
    };
    // All cases read bar 1 of the series, so the lines come from 105, 112, 104, 110 and 2000. A
    // line switched off vanishes together with its line break, and no break follows the last line.
    const Case cases[] = {
        {"every line", kAllOn, "memo", 0,
         "2026/12/02\n시가:105\n고가:112\n저가:104\n종가:110\n거래량:2,000\nmemo"},
        {"open and close", {0, 1, 0, 0, 1, 0, 0}, "memo", 0, "시가:105\n종가:110"},
        {"an empty comment adds no line", {1, 0, 0, 0, 0, 0, 1}, "", 0, "2026/12/02"},
        {"every switch off: no text, the point still moves", kAllOff, "memo", 0, ""},
        {"the point kept", {0, 0, 0, 0, 0, 1, 0}, "", 1, "거래량:2,000"},
    };
    for (const Case& c : cases) {
        SpecialToolPane f;
        // This tool only takes index 0, so that the tool under test sits at index 1 and a call
        // that used the first tool instead of the selected one would be noticed.
        f.AddTool(ANAL_TOOL_TREND_LINE);
        CANALDraw* tool = f.AddTool(ANAL_TOOL_POSITION_INFO);
        SetSwitches(*tool, c.show);
        tool->m_strUserComment = QString::fromUtf8(c.comment);
        // A rectangle that is not empty at the start, so the check for an empty one proves that
        // the call reset it, even when no text is produced.
        tool->m_rcText_Sym_Rect = CRect(1, 2, 30, 40);
        // Index 0, value 95 and pixel (7, 8) differ from what bar 1 gives (1, 110 and its
        // position), so a moved point and a kept one can be told apart.
        tool->SetDataXIndex(2, 0);
        tool->SetDataYValue(2, 95.0);
        tool->SetDataPoint(2, CPoint(7, 8));
        f.block->m_nSelANAL = 1;

        // The final -1 stands for the selected tool, here index 1. The mouse position lies off the
        // bars and has no part in the expected results: the bar index alone decides the text and
        // the point.
        f.block->ChangeANALDataText(CPoint(-5, -5), 1, c.keepPoint, -1);
        EXPECT_EQ(tool->m_strTextString.toStdString(), c.text) << c.name;
        EXPECT_TRUE(tool->m_rcText_Sym_Rect.IsRectEmpty()) << c.name;
        const bool moved = c.keepPoint == 0;
        EXPECT_EQ(tool->GetDataXIndex(2), moved ? 1 : 0) << c.name;
        EXPECT_EQ(tool->GetDataYValue(2), moved ? 110.0 : 95.0) << c.name;
        // The x position comes from CalcXDataPos here, whereas the statistics box and the snapped
        // point use CalcXCenter.
        EXPECT_EQ(tool->GetDataPoint(2), moved ? CPoint(f.block->CalcXDataPos(1), f.block->CalcYPos(110.0)) : CPoint(7, 8))
            << c.name;
    }
}

TEST(SpecialBlockToolsTexts, TheStatisticsBoxSummarisesItsSpanAndSpansLowToHigh)
{
    struct Case {
        const char* name;
        // The span stored in the tool and the bar handed to the call. The call widens the span to
        // take in the bar: 1 to 1 with bar 2 becomes 1 to 2, while bar 1 inside 0 to 2 changes
        // nothing.
        int x0, x1, bar;
        Switches show;
        bool objects;
        const char* text;
        int from, to;      // the bars the box spans afterwards
        double low, high;  // its two points' values
    };
    // Change and average are taken from the highs, not the closes: 101 to 109 is 8 / 101 = +7.92%,
    // and (101 + 112 + 109) / 3 = 107.33 is shown as 107. The lowest value comes from the lows.
    // The number in brackets after the period is the distance between the bars, so 0 to 2 gives 2
    // although three bars are summed.
    const Case cases[] = {
        {"two bars apart", 0, 2, 1, kAllOn, true,
         "2026/12/01~2026/12/03(2)\n101~109(+7.92%)\nMaxVal:112(2026/12/02)\nMinVal:94(2026/12/01)\nAvgVal:107\n"
         "SumVol:6,000\nAvgVol:2,000\nmemo",
         0, 2, 94, 112},
        {"widened to a later bar, falling", 1, 1, 2, kAllOn, true,
         "2026/12/02~2026/12/03(1)\n112~109(-2.68%)\nMaxVal:112(2026/12/02)\nMinVal:98(2026/12/03)\nAvgVal:111\n"
         "SumVol:5,000\nAvgVol:2,500\nmemo",
         1, 2, 98, 112},
        {"one bar: no period and no change", 1, 1, 1, kAllOn, true,
         "112~112(0.00%)\nMaxVal:112(2026/12/02)\nMinVal:104(2026/12/02)\nAvgVal:112\nSumVol:2,000\nAvgVol:2,000\nmemo",
         1, 1, 104, 112},
        {"the extremes and averages only", 0, 2, 0, {0, 0, 1, 1, 1, 0, 0}, true,
         "MaxVal:112(2026/12/02)\nMinVal:94(2026/12/01)\nAvgVal:107", 0, 2, 94, 112},
        {"every switch off: no text, the box still spans its bars", 0, 2, 1, kAllOff, true, "", 0, 2, 94, 112},
        {"a block without objects: the period and the comment", 0, 2, 1, kAllOn, false,
         "2026/12/01~2026/12/03(2)\nmemo", -1, -1, DBL_MAX, DBL_MAX},
    };
    for (const Case& c : cases) {
        SpecialToolPane f;
        // With the object gone, the lines built from prices and volumes drop out even though their
        // switches are on.
        if (!c.objects)
            f.block->DeleteChartObj(0, 1);
        CANALDraw* tool = f.AddTool(ANAL_TOOL_REGION_INFO);
        SetSwitches(*tool, c.show);
        tool->m_strUserComment = QStringLiteral("memo");
        tool->SetDataXIndex(0, c.x0);
        tool->SetDataXIndex(1, c.x1);

        // The tool is named by its index 0, so no selection has to be set first.
        f.block->ChangeANALStatText(c.bar, 0, 0);
        EXPECT_EQ(tool->m_strTextString.toStdString(), c.text) << c.name;
        // The -1 and DBL_MAX entries of this case are fillers and are not compared.
        if (!c.objects)
            continue;
        EXPECT_EQ(tool->GetDataXIndex(0), c.from) << c.name;
        EXPECT_EQ(tool->GetDataXIndex(1), c.to) << c.name;
        // Adding the bar index to the first date works because the three bars are consecutive days
        // of one month.
        EXPECT_EQ(tool->GetDataXValue(0), 20261201 + c.from) << c.name;
        EXPECT_EQ(tool->GetDataXValue(1), 20261201 + c.to) << c.name;
        EXPECT_EQ(tool->GetDataYValue(0), c.low) << c.name;
        EXPECT_EQ(tool->GetDataYValue(1), c.high) << c.name;
        // The box's corners pair the span's ends with its extremes, not with the bars where those
        // occurred. In the falling case the low 98 belongs to bar 2, yet point 0 stands at bar 1.
        EXPECT_EQ(tool->GetDataPoint(0), CPoint(f.block->CalcXCenter(c.from), f.block->CalcYPos(c.low))) << c.name;
        EXPECT_EQ(tool->GetDataPoint(1), CPoint(f.block->CalcXCenter(c.to), f.block->CalcYPos(c.high))) << c.name;
    }
}

TEST(SpecialBlockToolsTexts, ATextToolWithoutToolOrBarChangesNothing)
{
    struct Case {
        const char* name;
        int selected, tool, bar;
    };
    // Each case breaks one condition: no selection to fall back on, tool 3 in a list of one, or a
    // bar outside 0 to 2.
    const Case cases[] = {
        {"nothing selected", -1, -1, 1},
        {"a tool past the list", 0, 3, 1},
        {"a bar before the series", 0, 0, -1},
        {"a bar past the series", 0, 0, 3},
    };
    for (const Case& c : cases) {
        SpecialToolPane f;
        CANALDraw* tool = f.AddTool(ANAL_TOOL_REGION_INFO);
        SetSwitches(*tool, kAllOn);
        tool->m_strTextString = QStringLiteral("before");
        tool->SetDataPoint(2, CPoint(7, 8));
        f.block->m_nSelANAL = c.selected;
        // The keep flag is 0, so a call that got through would move point 2 as well as replace the
        // text.
        f.block->ChangeANALDataText(CPoint(), c.bar, 0, c.tool);
        f.block->ChangeANALStatText(c.bar, c.tool, 0);
        CPoint snapped(1, 1);
        // DBL_MAX is the answer for "no value", and the caller's point is left as it was.
        EXPECT_EQ(f.block->ChangeANALSnapPoint(&snapped, c.bar, c.tool), DBL_MAX) << c.name;
        EXPECT_EQ(snapped, CPoint(1, 1)) << c.name;
        EXPECT_EQ(tool->m_strTextString, QStringLiteral("before")) << c.name;
        EXPECT_EQ(tool->GetDataPoint(2), CPoint(7, 8)) << c.name;
    }

    // The snap point of a bar: its close, at the bar's centre.
    SpecialToolPane f;
    f.AddTool(ANAL_TOOL_TREND_LINE);
    f.block->m_nSelANAL = 0;
    CPoint snapped;
    EXPECT_EQ(f.block->ChangeANALSnapPoint(&snapped, 2, -1), 99.0);
    EXPECT_EQ(snapped, CPoint(f.block->CalcXCenter(2), f.block->CalcYPos(99.0)));
    // The point is optional: with a null pointer the close is still returned.
    EXPECT_EQ(f.block->ChangeANALSnapPoint(nullptr, 1, 0), 110.0);
}

struct Turn {
    // The direction is 0 for the starting point, 1 for a high and -1 for a low.
    int bar;
    int direction;
    double value;
    double dateTime;
    bool operator==(const Turn&) const = default;
};

// Lets a failed comparison print the turns readably; without std::fixed a date such as 20261205
// would appear in rounded exponent form.
std::ostream& operator<<(std::ostream& out, const Turn& t)
{
    return out << "{bar " << t.bar << ", " << t.direction << ", " << t.value << ", " << std::fixed << t.dateTime << "}";
}

TEST(SpecialBlockToolsTexts, TheZigZagTurnsWhereTheReversalIsMet)
{
    struct Case {
        const char* name;
        ENPriceKindType kind;
        std::vector<double> closes;
        double reversal;
        int x0, x1;
        int result;
        std::vector<Turn> turns; // day d of the series dated 2026120d, or price bar d dated d
    };
    // 10 percent: 121 falls to 108 (below 108.9) and turns at 121; 96 rises to 106 (above
    // 105.6) and turns at 96; the last point is the extreme reached, 118.
    const std::vector<double> swing = {100, 110, 121, 108, 96, 106, 118};
    const std::vector<Turn> swingTurns = {
        {0, 0, 100, 20261201}, {2, 1, 121, 20261203}, {4, -1, 96, 20261205}, {6, 1, 118, 20261207}};
    // The reversal may be given as 10 or as 0.1 with the same result. With 25 percent the fall
    // from 121 would have to reach 90.75, but the lowest close is 96. With bar 3 missing, the turn
    // at 121 is confirmed by 96 at bar 4 instead of 108, so the turns stay the same.
    const Case cases[] = {
        {"a reversal in percent", special_series::kRenko, swing, 10, 0, 6, 1, swingTurns},
        {"a reversal as a fraction", special_series::kRenko, swing, 0.1, 0, 6, 1, swingTurns},
        {"drawn from right to left", special_series::kRenko, swing, 10, 6, 0, 1, swingTurns},
        // 25 percent is never met after the rise: the last point keeps the extreme, 121 at bar 2.
        {"a larger reversal turns less", special_series::kRenko, swing, 25, 0, 6, 1,
         {{0, 0, 100, 20261201}, {2, 1, 121, 20261207}}},
        {"a bar without a value turns nothing", special_series::kRenko, {100, 110, 121, DBL_MAX, 96, 106, 118}, 10, 0,
         6, 1, {{0, 0, 100, 20261201}, {2, 1, 121, 20261203}, {4, -1, 96, 20261205}, {6, 1, 118, 20261207}}},
        {"a scatter chart is dated by its price bars", special_series::kScatter, swing, 10, 0, 6, 1,
         {{0, 0, 100, 1}, {2, 1, 121, 3}, {4, -1, 96, 5}, {6, 1, 118, 7}}},
        {"a span of two bars builds none", special_series::kRenko, swing, 10, 2, 4, 0, {{9, 9, 9, 9}}},
    };
    for (const Case& c : cases) {
        SpecialToolPane f(c.kind);
        f.Closes(c.closes);
        // The qualified name picks the base class's Closes, separate from the call above. The
        // scatter case takes its dates from the price bars and so expects 1, 3, 5 and 7 for bars
        // 0, 2, 4 and 6.
        f.SpecialSeriesPane::Closes({1, 2, 3, 4, 5, 6, 7});
        f.block->m_dYMax = 130.0;
        CANALDraw* tool = f.AddTool(ANAL_TOOL_TURN_LINE);
        tool->m_dValueInterval = c.reversal;
        tool->SetDataXIndex(0, c.x0);
        tool->SetDataXIndex(1, c.x1);
        CAnalysisElement* element = tool->GetANALElement();
        element->AddTurnElement(9, 9, 9, 9, 9, 9, 0); // what a span too short keeps

        EXPECT_EQ(f.block->CalcANALTurnPoints(0), c.result) << c.name;
        std::vector<Turn> turns;
        for (int i = 0; i < element->GetTurnElementCount(); ++i) {
            const CANALTurnElement* t = element->GetTurnElement(i);
            turns.push_back({t->m_nPointNumber, t->m_nFlag, t->m_dYValue, t->m_dXValue});
            // The leftover point of a span too short was not placed by the call, so its position
            // is not checked.
            if (c.result == 0)
                continue;
            // Each point at its bar's centre and its value's height; the last at the span's end
            // and the height of the last value read.
            const bool last = i + 1 == element->GetTurnElementCount();
            // The last point's number and value can belong to an earlier bar than its place on the
            // screen. With 25 percent it keeps bar 2 and 121, but is drawn at bar 6 at the height
            // of 118.
            const int bar = last ? std::max(c.x0, c.x1) : t->m_nPointNumber;
            EXPECT_EQ(t->m_nX, f.block->CalcXCenter(bar)) << c.name << " turn " << i;
            EXPECT_EQ(t->m_nY, f.block->CalcYPos(last ? c.closes.at(bar) : t->m_dYValue)) << c.name << " turn " << i;
        }
        EXPECT_EQ(turns, c.turns) << c.name;
        EXPECT_EQ(f.block->CalcANALTurnPoints(1), 0) << "no second tool";
    }
}

TEST(SpecialBlockToolsTexts, TheMarketMapTipNamesTheItemUnderTheMouseAndItsParents)
{
    struct Case {
        const char* name;
        CPoint at;
        int ellipse;
        const char* text;
    };
    // Figures an item lacks read N/A, while the rate is shown with two decimals even when it is
    // zero. Parent lines appear only for levels that exist. A miss yields an empty text, which
    // replaces the earlier tip.
    const Case cases[] = {
        {"a member with its group and sub-group", {10, 10}, 1,
         "삼성전자$\n현재가:71,500\n거래량:1,234,567\n대비:-500\n대비율:-0.69%\nParent:반도체\nGrandParent:전기전자\n"},
        {"a sub-group with its group", {150, 10}, 0,
         "반도체$\n현재가:N/A\n거래량:N/A\n대비:N/A\n대비율:1.25%\nParent:전기전자\n"},
        {"a top group", {10, 60}, 1, "전기전자$\n현재가:N/A\n거래량:N/A\n대비:N/A\n대비율:0.00%\n"},
        {"a tile of an item no longer listed", {150, 60}, 0, ""},
        {"no tile", {300, 150}, 0, ""},
    };
    for (const Case& c : cases) {
        SpecialToolPane f(special_series::kMarketMap);
        // The key spells out the hierarchy with @, so G@S@005930 has parent G@S and grandparent G.
        // The order matters too, since the tiles below refer to items by their position in this
        // list.
        const struct {
            const char* key;
            const char* name;
            double rate;
        } items[] = {{"G", "전기전자", 0.0}, {"G@S", "반도체", 1.25}, {"G@S@005930", "삼성전자", -0.69}, {"H", "금융", 0}};
        for (const auto& i : items) {
            tagMarketMapInfo item;
            item.strKey = QString::fromUtf8(i.key);
            item.strText2 = QString::fromUtf8(i.name);
            item.dPairs[1] = i.rate;
            f.pane.AddMarketMapInfo(item);
        }
        // The item is changed as a local copy and has to be written back. Its three values are
        // price, volume and change, in that order; the other items get none.
        tagMarketMapInfo member = f.pane.GetMarketMapInfo(2);
        member.dValues = {71500, 1234567, -500};
        f.pane.SetMarketMapInfo(2, member);
        // The tiles the renderer registered: tile k and the item it shows.
        CObjectElement* tiles = f.price->GetObjElement(0);
        // Item 7 lies past the four listed items, so its tile is hit but has nothing to name.
        const struct {
            CRect rect;
            int item;
        } drawn[] = {{{0, 0, 100, 50}, 2}, {{100, 0, 200, 50}, 1}, {{0, 50, 100, 100}, 0}, {{100, 50, 200, 100}, 7}};
        for (int k = 0; k < 4; ++k) {
            tiles->SetSignal(k, drawn[k].rect);
            tiles->SetPatternLine(k, {drawn[k].item});
        }
        f.block->m_MMConfig.nEllipse = c.ellipse;
        f.pane.SetToolTipExText(QStringLiteral("before"));

        f.block->CheckMarketMapPos(c.at.x, c.at.y);
        const QString text = f.pane.GetToolTipExText();
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
        EXPECT_EQ(tiles->GetSubInfo1(), c.ellipse) << c.name;
        // The tip is as wide as its widest line (6 pixels a character).
        qsizetype widest = 0;
        // For the first case the widest line is the grandparent's with 16 characters, so the tip
        // reaches from x = 10 to 106. An empty text gives width 0, and the height is 0 in each
        // case.
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, line.size());
        EXPECT_EQ(f.pane.GetToolTipExRect(), CRect(c.at.x, c.at.y, c.at.x + 6 * int(widest), c.at.y)) << c.name;
    }

    // Without the price object's element there are no tiles to look in: the tip stays.
    SpecialToolPane f(special_series::kMarketMap);
    f.price->DeleteObjectIndex();
    f.pane.SetToolTipExText(QStringLiteral("before"));
    f.block->CheckMarketMapPos(10, 10);
    EXPECT_EQ(f.pane.GetToolTipExText(), QStringLiteral("before"));
}

} // namespace
