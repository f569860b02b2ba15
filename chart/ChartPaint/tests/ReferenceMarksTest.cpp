// Reference values and lines the chart window hands the pane, and the search and trade
// marks placed on the bars of their date-times.
#include "PaneFixture.h"

#include "ChartAreaHost.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The reference values of a pane by name, in a fixed order.
QList<std::pair<QString, double>> ReferenceValues(const CBasicBlock& pane)
{
    // The list spans the separate fields, the numbered slots and four entries of the base line
    // record, so that Holding shows a value that went to a wrong place as well as one that went
    // nowhere.
    QList<std::pair<QString, double>> values = {
        {"PrevOpen", pane.GetPrevOpen()},         {"PrevHigh", pane.GetPrevHigh()},
        {"PrevLow", pane.GetPrevLow()},           {"PrevClose", pane.GetPrevClose()},
        {"PrevOpen_Sell", pane.GetPrevOpen_Sell()}, {"PrevHigh_Sell", pane.GetPrevHigh_Sell()},
        {"PrevLow_Sell", pane.GetPrevLow_Sell()}, {"PrevClose_Sell", pane.GetPrevClose_Sell()},
        {"TodayOpen", pane.GetTodayOpen()},       {"TodayHigh", pane.GetTodayHigh()},
        {"TodayLow", pane.GetTodayLow()},         {"TodayOpen_Sell", pane.GetTodayOpen_Sell()},
        {"TodayHigh_Sell", pane.GetTodayHigh_Sell()}, {"TodayLow_Sell", pane.GetTodayLow_Sell()},
        {"TodayHighest", pane.GetTodayHighest()}, {"TodayLowest", pane.GetTodayLowest()},
    };
    for (int slot = 1; slot <= 8; ++slot)
        values.append({QStringLiteral("slot%1").arg(slot), pane.GetPivotDemark(slot)});
    for (int entry = 20; entry < 24; ++entry)
        values.append({QStringLiteral("entry%1").arg(entry), pane.GetBaseLineInfo().lines[entry].dValue});
    return values;
}

// The names of the reference values that hold v.
QStringList Holding(const CBasicBlock& pane, double v)
{
    QStringList names;
    for (const auto& [name, value] : ReferenceValues(pane))
        if (value == v)
            names.append(name);
    return names;
}

TEST(ReferenceMarks, BaseLineValuesGoWhereTheirTypeReadsThem)
{
    struct Case {
        int type, side;
        QStringList stored;
    };
    // Side 1 selects the _Sell value where the type has one; in the cases with 0, 2 or -1 the
    // plain value is written. Type 10 has no such twin, so side 1 still goes to TodayHighest. The
    // slots do not follow the types in order: 12 goes to slot 1, 13 to slot 5, 16 to slot 3. An
    // empty list means that none of the listed places took the value.
    const Case cases[] = {
        {0, 0, {"PrevOpen"}},
        {3, 1, {"PrevClose_Sell"}},
        {3, 2, {"PrevClose"}},
        {2, -1, {"PrevLow"}},
        {4, 1, {"TodayOpen_Sell"}},
        {6, 0, {"TodayLow"}},
        {5, 1, {"TodayHigh_Sell"}},
        {10, 1, {"TodayHighest"}},
        {11, 0, {"TodayLowest"}},
        {12, 0, {"slot1"}},
        {13, 1, {"slot5"}},
        {16, 0, {"slot3"}},
        {19, 0, {"slot7"}},
        {21, 0, {"entry21"}},
        {7, 0, {}},
        {8, 0, {}},
        {9, 1, {}},
        {24, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        // A new pane for each case, or a value left by an earlier case would be found again.
        PaneFixture f;
        f.pane.SetBaseLineValue(c.type, 7.25, c.side);
        EXPECT_EQ(Holding(f.pane, 7.25), c.stored) << c.type << "/" << c.side;
    }
    // What the lines read back: the pivot kinds from their slots.
    PaneFixture f;
    f.pane.SetBaseLineValue(14, 111, 0);
    f.pane.SetBaseLineValue(1, 99, 0);
    EXPECT_EQ(f.pane.GetBaseLineValue(14, 0), 111.0);
    EXPECT_EQ(f.pane.GetBaseLineValue(1, 0), 99.0);
}

TEST(ReferenceMarks, BaseSubLinesAndFreeLines)
{
    PaneFixture f;
    // Hiding the record first makes a change visible: the call for type 24 asks for a shown line
    // with label position 1, and neither reaches the record.
    tagBaseLineInfo hidden;
    hidden.nShow = 0;
    f.pane.SetBaseLineInfo(hidden, 0);
    f.pane.SetBaseSubLine(24, 0x123456, 2, 1, 1);
    EXPECT_EQ(f.pane.GetBaseLineInfo().nShow, 0) << "type 24 changes nothing";
    EXPECT_EQ(f.pane.GetBaseLineInfo().nLabelPos, -1);
    // Width, shown flag and label position follow the colour. The label position is kept once for
    // the whole record, while colour, width and flag belong to entry 5.
    f.pane.SetBaseSubLine(5, 0x123456, 2, 0, 1);
    tagBaseLineInfo info = f.pane.GetBaseLineInfo();
    EXPECT_EQ(info.nShow, 0) << "a hidden line leaves the record hidden";
    EXPECT_EQ(info.nLabelPos, 1);
    EXPECT_EQ(info.lines[5].nKind, 5);
    EXPECT_EQ(info.lines[5].nOn, 0);
    EXPECT_EQ(info.lines[5].crColor, COLORREF(0x123456));
    EXPECT_EQ(info.lines[5].nWidth, 2);
    f.pane.SetBaseSubLine(6, 0x00FF00, 0, 1, 2);
    f.pane.SetBaseSubLine(7, 0x00FF00, 0, 0, 0);
    info = f.pane.GetBaseLineInfo();
    EXPECT_EQ(info.nShow, 1) << "a shown line shows the record, a hidden one does not clear it";
    EXPECT_EQ(info.lines[6].nOn, 1);

    // Free lines: negative settings keep the field, a colour below 12 is a palette entry.
    struct Case {
        const char* name;
        long colour, style, weight;
        COLORREF expectedColour;
        int expectedStyle, expectedWeight;
    };
    // Where a setting is -1 the expected value is what a new pane holds: colour 0, style 2, weight
    // 1. Colours are COLORREF, with red in the low byte, so palette entry 4 is blue. The cases 11
    // and 12 are the two sides of the limit: 11 is looked up, 12 is taken as the colour itself.
    const Case cases[] = {
        {"palette entry 4", 4, -1, 2, 0xFF0000, 2, 2},
        {"palette entry 11", 11, 0, -1, 0x8B8B00, 0, 1},
        {"12 is a colour", 12, 3, 4, 12, 3, 4},
        {"a colour", 0x3F85CD, -1, -1, 0x3F85CD, 2, 1},
        {"all kept", -1, -1, -1, 0x000000, 2, 1},
    };
    for (const Case& c : cases) {
        PaneFixture p;
        p.pane.SetHorzBaseLine(150.5, c.colour, c.style, c.weight);
        EXPECT_EQ(p.pane.GetHorzBaseYValue(), 150.5) << c.name;
        EXPECT_EQ(p.pane.GetHorzBaseColor(), c.expectedColour) << c.name;
        EXPECT_EQ(p.pane.GetHorzBaseLineStyle(), c.expectedStyle) << c.name;
        EXPECT_EQ(p.pane.GetHorzBaseLineWeight(), c.expectedWeight) << c.name;
        // The vertical line takes one argument more, the expand flag, with the same rule: -1 keeps
        // the pane's 0 and 1 sets it.
        p.pane.SetVertBaseLine(20240105, c.colour, c.style, c.weight, short(c.weight < 0 ? -1 : 1));
        EXPECT_EQ(p.pane.GetVertBaseXValue(), 20240105.0) << c.name;
        EXPECT_EQ(p.pane.GetVertBaseColor(), c.expectedColour) << c.name;
        EXPECT_EQ(p.pane.GetVertBaseLineStyle(), c.expectedStyle) << c.name;
        EXPECT_EQ(p.pane.GetVertBaseLineWeight(), c.expectedWeight) << c.name;
        EXPECT_EQ(p.pane.IsVertBaseLineExpand(), c.weight < 0 ? 0 : 1) << c.name;
    }
}

TEST(ReferenceMarks, UserLinesChangeOnlyWhenTheyExist)
{
    PaneFixture f;
    // An unknown id does not create a line; AddUserSubLine has to come first.
    f.pane.SetUserLineInfo(3, QStringLiteral("nowhere"), 10, 0xFF, 0, 1, 1);
    EXPECT_EQ(f.pane.GetUserLineInfoCount(), 0) << "no line of that id: nothing";
    ASSERT_EQ(f.pane.AddUserSubLine(3, QStringLiteral("a"), 10, 0xFF, 0, 1, 1), 1);
    ASSERT_EQ(f.pane.AddUserSubLine(4, QStringLiteral("b"), 20, 0xFF, 0, 1, 1), 1);
    // A text past the record's 14 characters is cut to them.
    f.pane.SetUserLineInfo(4, QStringLiteral("지지선 저항선 추세선 (3월)"), 25.5, 0x00FF00, 2, 3, 0);
    EXPECT_EQ(f.pane.GetUserLineInfoCount(), 2);
    // The text given has 16 characters, with Hangul, spaces and signs counted alike, and loses the
    // last two.
    const tagUserLineInfo line = f.pane.GetUserLineInfo(4);
    EXPECT_EQ(line.strName.Text(), QStringLiteral("지지선 저항선 추세선 (3"));
    EXPECT_EQ(line.dValue, 25.5);
    EXPECT_EQ(line.crColor, COLORREF(0x00FF00));
    EXPECT_EQ(line.nStyle, 2);
    EXPECT_EQ(line.nWeight, 3);
    EXPECT_EQ(line.nFlag, 0);
    EXPECT_EQ(f.pane.GetUserLineInfo(3).strName.Text(), QStringLiteral("a"));
}

// A pane of n bars a minute apart from 2024-01-01 00:00 (bar i at 00:0i:00 in the digits),
// column 5 holding 1000 + i.
struct MarkPane : PaneFixture {
    explicit MarkPane(int n = 100) : PaneFixture(1)
    {
        QList<tagPacketCoreData> bars;
        for (int i = 0; i < n; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = DateTimeOf(i);
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
            bar.dVolume = 1000 + i;
            bars.append(bar);
        }
        Store(bars);
    }
    // One minute is 100 in the digits, so adding 30 to a result means half a minute later. From
    // bar 60 on the digits are no clock time any more, but the values still rise from bar to bar.
    static double DateTimeOf(int i) { return 20240101000000.0 + i * 100.0; }
};

TEST(ReferenceMarks, SearchMarksFindTheirBars)
{
    MarkPane f;
    f.pane.SetSI_DataPosition(-1, 0x0000FF, 1, 2);
    EXPECT_EQ(f.pane.GetSI_PositionIndex(), 99);
    EXPECT_EQ(f.pane.GetSI_LineColor(), COLORREF(0x0000FF));
    EXPECT_EQ(f.pane.GetSI_LineStyle(), 1);
    EXPECT_EQ(f.pane.GetSI_LineWeight(), 2);
    struct Position {
        const char* name;
        double dateTime;
        int bar;
    };
    // A bare date is widened by six zeros: 20240101 becomes 20240101000000, the date-time of bar
    // 0. A time without a bar of its own takes the next later one, so 30 seconds after bar 5 gives
    // 6. A date before the first bar gives -1 rather than bar 0.
    for (const Position p : {Position{"a date alone is its midnight", 20240101, 0},
                             Position{"a bar's date-time", MarkPane::DateTimeOf(5), 5},
                             Position{"between two bars: the later", MarkPane::DateTimeOf(5) + 30, 6},
                             Position{"before the first bar", 20231231, -1}})
    {
        f.pane.SetSI_DataPosition(p.dateTime, 0x00FF00, 0, 1);
        EXPECT_EQ(f.pane.GetSI_PositionIndex(), p.bar) << p.name;
    }
    EXPECT_EQ(f.pane.GetSI_LineColor(), COLORREF(0x00FF00));

    // By bar counts.
    f.pane.SetSI_DataRegion(0, -1, 0xABCDEF, 100);
    EXPECT_EQ(std::pair(f.pane.GetSI_StartIndex(), f.pane.GetSI_EndIndex()), std::pair(99, 99));
    EXPECT_EQ(f.pane.GetSI_RegionColor(), COLORREF(0xABCDEF));
    EXPECT_EQ(f.pane.GetSI_RegionStyle(), 100);
    // The start is counted back from the last bar: 99 - 10 = 89. The end 50 comes out as bar 50,
    // and the two are not put in order although the start is the larger.
    f.pane.SetSI_DataRegion(10, 50, 0xABCDEF, 100);
    EXPECT_EQ(std::pair(f.pane.GetSI_StartIndex(), f.pane.GetSI_EndIndex()), std::pair(89, 50));

    // By dates or axis values, by the time axis's format; a bound without a bar is kept.
    struct Region {
        const char* name;
        int format;
        double start, end;
        int first, last;
        double startKept, endKept;
        bool stored;
    };
    // startKept and endKept are DBL_MAX unless a bound found no bar. A date is then kept in its
    // widened form, 20231231000000, while the column value 5 is kept as given. On format 100 the
    // call changes nothing: both indexes stay -1 and the colour is the pane's default.
    const Region regions[] = {
        {"dates", 0, MarkPane::DateTimeOf(3), MarkPane::DateTimeOf(7), 3, 7, DBL_MAX, DBL_MAX, true},
        {"a start before the first bar", 0, 20231231, MarkPane::DateTimeOf(7), -1, 7, 20231231000000.0, DBL_MAX,
         true},
        {"an end after the last bar", 0, 20240101, 20240102, 0, -1, DBL_MAX, 20240102000000.0, true},
        {"column 5 values", 200, 1010, 1020, 10, 20, DBL_MAX, DBL_MAX, true},
        {"a value no bar has", 200, 5, 1020, -1, 20, 5, DBL_MAX, true},
        {"user labels take texts", 100, 1010, 1020, -1, -1, DBL_MAX, DBL_MAX, false},
    };
    for (const Region& r : regions) {
        MarkPane m;
        m.pane.SetXAxisDataFormat(r.format);
        m.pane.SetSI_DataRegion(r.start, r.end, 0x112233, 2);
        EXPECT_EQ(std::pair(m.pane.GetSI_StartIndex(), m.pane.GetSI_EndIndex()), std::pair(r.first, r.last)) << r.name;
        EXPECT_EQ(m.pane.GetSI_StartValue(), r.startKept) << r.name;
        EXPECT_EQ(m.pane.GetSI_EndValue(), r.endKept) << r.name;
        EXPECT_EQ(m.pane.GetSI_RegionColor(), r.stored ? COLORREF(0x112233) : COLORREF(0xD8D8D8)) << r.name;
    }

    // By user axis labels, only on the formats that show them.
    for (int format : {110, 0}) {
        MarkPane m(3);
        for (const char* label : {"1Q", "2Q", "3Q"})
            m.pane.AddUserXDTString(QString::fromLatin1(label));
        m.pane.SetXAxisDataFormat(format);
        m.pane.SetSI_DataRegionString(QStringLiteral("2Q"), QStringLiteral("3Q"), 0x445566, 1);
        EXPECT_EQ(std::pair(m.pane.GetSI_StartIndex(), m.pane.GetSI_EndIndex()),
                  format == 110 ? std::pair(1, 2) : std::pair(-1, -1))
            << format;
        EXPECT_EQ(m.pane.GetSI_RegionColor(), format == 110 ? COLORREF(0x445566) : COLORREF(0xD8D8D8)) << format;
        // 4Q is no label, so its text is kept for the start, while 1Q is found as bar 0 and leaves
        // no text behind. On format 0 both calls change nothing.
        m.pane.SetSI_DataRegionString(QStringLiteral("4Q"), QStringLiteral("1Q"), 0x445566, 1);
        EXPECT_EQ(m.pane.GetSI_StartText(), format == 110 ? QStringLiteral("4Q") : QString()) << format;
        EXPECT_EQ(m.pane.GetSI_EndText(), QString()) << format;
        EXPECT_EQ(m.pane.GetSI_EndIndex(), format == 110 ? 0 : -1) << format;
    }
}

// An index of -1 means the trade has no bar. A test that passes another one, such as 42 on a pane
// of ten bars, can tell an index that was left alone from one the search found.
CTradeItem Trade(double dateTime, int index = -1)
{
    CTradeItem item;
    item.dDateTime = dateTime;
    item.nIndex = index;
    return item;
}

QList<int> TradeBars(const CBasicBlock& pane, int list)
{
    QList<CTradeItem> items;
    pane.GetTradeArray(list, items);
    QList<int> bars;
    for (const CTradeItem& item : items)
        bars.append(item.nIndex);
    return bars;
}

TEST(ReferenceMarks, TradeListsArePlacedOnTheirBars)
{
    // Ten bars, 00:00 to 00:09.
    const auto at = MarkPane::DateTimeOf;
    MarkPane f(10);
    // The search for a trade begins at the bar of the trade before it, so a list has to be in date
    // order to be placed whole: after bar 5 the trade of bar 1 gets -1. That does not end the
    // placing, as the next trade still reaches bar 9.
    f.pane.SetTradeArray({Trade(at(3)), Trade(at(4) + 30), Trade(at(1)), Trade(at(9) + 1), Trade(20231231)},
                         {Trade(20240101), Trade(at(2)), Trade(at(1))});
    EXPECT_EQ(TradeBars(f.pane, 0), (QList<int>{3, 5, -1, 9, -1}))
        << "a bar, between two bars the later, one before the search start (the previous trade's bar), after the "
           "last bar, before the first";
    EXPECT_EQ(TradeBars(f.pane, 1), (QList<int>{0, 2, -1})) << "a date alone is its midnight; each list searches on its own";

    // A one-tick chart keeps the lists but places nothing.
    MarkPane tick(10);
    // Period type 0 with a frequency of 1 makes the one-tick chart. The trade would match bar 3
    // exactly, so the -1 comes from the chart type and not from the search.
    tick.pane.SetPacketPeriodType(0);
    tick.pane.SetPacketFreqValues(0, 1);
    tick.pane.SetTradeArray({Trade(at(3))}, {});
    EXPECT_EQ(TradeBars(tick.pane, 0), QList<int>{-1});
    // This overload takes the trades, the date-time to start from, the mode and the list number.
    tick.pane.SetTradeArray({Trade(at(4)), Trade(at(5))}, 0, 1, 1);
    EXPECT_EQ(TradeBars(tick.pane, 1), (QList<int>{-1, -1})) << "replaced, not placed";

    // One list refreshed: mode 1 replaces it and places the trades from "from" on.
    struct Case {
        const char* name;
        QList<CTradeItem> given;
        double from;
        int mode;
        QList<int> expected;
    };
    // In mode 1 a trade later than the last bar gets -1, unlike in the call that sets both lists,
    // and the trade at bar 8 after it stays unplaced too. In mode -1 the trade marked 42 lies
    // before the last bar and keeps its index, while the two from bar 9 on are both put on 9.
    const Case cases[] = {
        {"mode 1 from the start", {Trade(at(2)), Trade(at(6))}, 0, 1, {2, 6}},
        {"mode 1: trades before from keep their bar", {Trade(at(2), 42), Trade(at(6))}, at(5), 1, {42, 6}},
        {"mode 1: a trade without a bar ends the placing",
         {Trade(at(2)), Trade(at(9) + 50), Trade(at(8))},
         0,
         1,
         {2, -1, -1}},
        {"mode -1: placed from the last bar on, a late trade on it", {Trade(at(2), 42), Trade(at(9)), Trade(at(9) + 50)},
         0,
         -1,
         {42, 9, 9}},
    };
    for (const Case& c : cases) {
        MarkPane m(10);
        // Mode -1 works on the list the pane already has, so the same trades have to be in it
        // first; mode 1 brings its own.
        if (c.mode != 1) // the pane's list as it stands, bars and all
            for (const CTradeItem& item : c.given)
                m.pane.AddTradeItem(1, item);
        m.pane.SetTradeArray(c.given, c.from, c.mode, 1);
        EXPECT_EQ(TradeBars(m.pane, 1), c.expected) << c.name;
    }

    // A list shorter than the given one, another list number, an empty given list: nothing.
    MarkPane m(10);
    m.pane.SetTradeArray({Trade(at(1))}, {Trade(at(1))});
    m.pane.SetTradeArray({Trade(at(2)), Trade(at(3))}, 0, 0, 1);
    EXPECT_EQ(TradeBars(m.pane, 1), QList<int>{1});
    m.pane.SetTradeArray({Trade(at(2))}, 0, 1, 2);
    m.pane.SetTradeArray({}, 0, 0, 0);
    EXPECT_EQ(TradeBars(m.pane, 0), QList<int>{1});
    m.pane.SetTradeArray({}, 0, 1, 0);
    EXPECT_EQ(TradeBars(m.pane, 0), QList<int>{}) << "mode 1 empties the list first";
}

TEST(ReferenceMarks, ReplacedTradeListsRedrawTheChart)
{
    // Both lists replaced: the chart area draws again (announcing the data trace); one list
    // refreshed draws nothing.
    ChartAreaHost host;
    host.resize(600, 400);
    host.show();
    QApplication::processEvents();
    CBasicBlock& pane = host.Pane();
    for (int i = 0; i < 20; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20240101.0 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
        bar.dVolume = 1000.0;
        pane.AddTimerPacket(0, bar, 0);
    }
    pane.SetPacketFullSize(20);
    pane.SetPacketViewSize(20);
    pane.SetStartIndex(0);
    pane.SetEndIndex(19);
    ChartAreaWindow& window = host.Window();
    // Showing the window and adding bars may have sent messages already; clearing them lets the
    // count of 1 belong to the next call alone.
    window.messages.clear();
    pane.SetTradeArray({Trade(20240105)}, {});
    EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), 1);
    EXPECT_EQ(TradeBars(pane, 0), QList<int>{4});
    // The refresh moves the trade from bar 4 to bar 6, yet the count stays at 1: a caller that
    // wants the new mark on the screen at once has to have the chart drawn itself.
    pane.SetTradeArray({Trade(20240107)}, 0, 1, 0);
    EXPECT_EQ(window.Count(WM_CHART_DATATRACE_SHOW), 1);
    EXPECT_EQ(TradeBars(pane, 0), QList<int>{6});
}

} // namespace
