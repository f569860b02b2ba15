// Drawing-tool records and per-kind defaults: what a new record holds, how a record's
// point takes its price, and the defaults a kind starts with.
#include "ChartPaint/ToolSettings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace {

// Marks a line without a level. It is the same DBL_MAX a new record's points hold, and it stays
// distinct from 0, which the tables below use as a real level.
constexpr double None = DBL_MAX;

// One expected table row. The market is part of the key, because some kinds start differently in
// another market, and ratios has one entry for each of the lineCount lines.
struct KindRow {
    int kind;
    int market;
    // LE, RE, FE, FR, FS, L, R, FM, angle
    int options[9];
    int lineCount;
    std::vector<double> ratios;
};

// Gathers the nine option slots into one vector so that a single comparison covers them and a
// failure prints the whole row. The order has to match that of KindRow::options; moving an entry
// in one place only would compare unrelated options.
std::vector<int> SlotsOf(const CANALToolSettings& s)
{
    return {s.m_nLeftExtend, s.m_nRightExtend, s.m_nFullRegExtend, s.m_nFillRegion, s.m_nFillStyle,
            s.m_nLeftRatio,  s.m_nRightValue,  s.m_nFullMoving,    s.m_nDrawAngleType};
}

class FixedSnapSource : public ANALSnapSource {
public:
    double BarPrice(int snapType, int xIndex) const override { return xIndex == 7 ? 100.0 + snapType : CHART_EMPTY_VALUE; }
    // 900 and 10 lie well away from the bar prices, so an axis limit cannot be mistaken for a bar
    // or for the other limit.
    double AxisMaximum() const override { return 900.0; }
    double AxisMinimum() const override { return 10.0; }
};

} // namespace

TEST(ToolRecords, NewRecordsHoldTheirDefaults)
{
    const tagANALDataPoints points;
    for (int i = 0; i < 4; ++i) {
        // -1 means not snapped: the point takes the price in its record, as the next test shows.
        EXPECT_EQ(points.nSnapType[i], -1);
        // This is the largest int. An unset index must not be 0, which would name a real bar.
        EXPECT_EQ(points.nXIndex[i], 2147483647);
        EXPECT_EQ(points.dXValue[i], DBL_MAX);
        EXPECT_EQ(points.dYValue[i], DBL_MAX);
    }
    const tagANALNExPointInfo measuring;
    EXPECT_EQ(measuring.font.strFontName, QStringLiteral("굴림"));
    EXPECT_EQ(measuring.font.nFontSize, 9);
    EXPECT_EQ(measuring.font.nFontWeight, 400);
    EXPECT_EQ(tagANALValueInfo().strItemName, QStringLiteral("기준종목"));
    // In a COLORREF red is the low byte, so 255 is pure red, and the 16711680 further down,
    // 0xFF0000, is pure blue.
    EXPECT_EQ(tagANALArrowInfo().crTextColor, 255u);
    EXPECT_EQ(tagANALSignalInfo().strLabel, QStringLiteral("Buy"));

    // A default order record makes a trading signal mark; assignment copies every field,
    // the password included, and answers the record by value.
    tagANALOrderInfo order;
    EXPECT_EQ(order.nKind, 56);
    EXPECT_EQ(order.penSide2.crColor, 16711680u);
    // These values differ from those of a new record, so a field the assignment skipped would be
    // seen in the copy.
    order.nKind = 69;
    order.strPassword = QStringLiteral("secret");
    order.dPrice = 51200.0;
    tagANALOrderInfo copy;
    // The inner assignment runs first and its result then initialises answered, so one statement
    // tests both the copied fields and the value the operator returns.
    const tagANALOrderInfo answered = (copy = order);
    EXPECT_EQ(copy.nKind, 69);
    EXPECT_EQ(copy.strPassword, order.strPassword);
    EXPECT_EQ(answered.dPrice, 51200.0);

    // Indexes 0 to 59 are valid. Both ends are checked, and one step beyond either end, 60 and -1,
    // gives an empty text rather than a read outside the table.
    EXPECT_EQ(GetANALSymbolText(0), QStringLiteral("←"));
    EXPECT_EQ(GetANALSymbolText(19), QStringLiteral("⑩"));
    EXPECT_EQ(GetANALSymbolText(59), QStringLiteral("℃"));
    EXPECT_TRUE(GetANALSymbolText(60).isEmpty());
    EXPECT_TRUE(GetANALSymbolText(-1).isEmpty());
}

TEST(ToolRecords, AppliedPointsTakeTheirPriceFromBarAxisOrRecord)
{
    const FixedSnapSource source;
    tagANALDataPoints points;
    // -1 takes the record's 55.5, 1 and 4 ask the bar (101 and 104), 5 and 6 take the axis maximum
    // and minimum. 7 is no known snap and falls back to the record.
    const struct {
        int snap;
        double expected;
    } rows[] = {{-1, 55.5}, {1, 101.0}, {4, 104.0}, {5, 900.0}, {6, 10.0}, {7, 55.5}};
    for (const auto& row : rows) {
        // Slot 1 is used rather than 0, so a function that ignored its point index would read an
        // unset point and fail.
        points.nSnapType[1] = row.snap;
        points.nXIndex[1] = 7;
        points.dYValue[1] = 55.5;
        EXPECT_EQ(ResolveANALPointValue(points, 1, source), row.expected) << "snap " << row.snap;
    }
    // A snapped point off the bars has no price, whatever the record says.
    points.nSnapType[1] = 4;
    points.nXIndex[1] = 8;
    EXPECT_EQ(ResolveANALPointValue(points, 1, source), CHART_EMPTY_VALUE);
    // A record has four points, 0 to 3. Index 4 must give the empty value and not read past the
    // arrays.
    EXPECT_EQ(ResolveANALPointValue(points, 4, source), CHART_EMPTY_VALUE);
}

TEST(ToolDefaults, KindsStartFromTheirRowOfTheTable)
{
    // Kind 53 appears twice: in market 1193 its second option is -1 instead of 1. Kinds 32 and 33
    // use the rounded 0.3333 and 0.6667 while kind 49 uses exact thirds, and the comparison below
    // is fine enough to tell these apart.
    const std::vector<KindRow> rows = {
        {0, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 1, {None}},
        {4, 0, {0, 0, 0, -1, -1, 0, 0, -1, -1}, 1, {None}},
        {8, 0, {-1, -1, 0, -1, -1, 1, 1, -1, -1}, 2, {None, None}},
        {64, 0, {-1, -1, 0, -1, -1, 1, 1, -1, -1}, 1, {None}},
        {11, 0, {-1, -1, -1, -1, -1, 1, -1, -1, 0}, 1, {None}},
        {22, 0, {0, 0, -1, -1, -1, 1, 1, -1, -1}, 10, {0, 0.236, 0.382, 0.5, 0.618, 1.0, 1.618, 2.618, 4.236, 6.854}},
        {24, 0, {0, -1, 0, -1, -1, -1, -1, -1, -1}, 9, {0.236, 0.382, 0.5, 0.618, 1.0, 1.618, 2.618, 4.236, 6.854}},
        {25, 0, {-1, 0, -1, -1, -1, 0, 0, -1, -1}, 10, {None, 0, 0.5, 0.618, 1.0, 1.238, 1.382, 1.5, 1.618, 2.0}},
        {32, 0, {-1, -1, 0, -1, -1, 1, 1, -1, -1}, 2, {0.3333, 0.6667}},
        {33, 0, {-1, -1, -1, -1, -1, 1, 1, -1, -1}, 2, {0.3333, 0.6667}},
        {37, 0, {-1, -1, -1, 1, -1, -1, -1, 1, -1}, 2, {None, None}},
        {49, 0, {0, 0, -1, -1, -1, 1, 1, -1, -1}, 4, {0, 1.0 / 3, 2.0 / 3, 1.0}},
        {51, 0, {-1, -1, -1, 1, -1, 1, 0, -1, -1}, 2, {None, None}},
        {53, 0, {0, 1, 0, 1, -1, 1, 0, 1, -1}, 1, {None}},
        {53, 1193, {0, -1, 0, 1, -1, 1, 0, 1, -1}, 1, {None}},
        {54, 0, {0, 0, 0, 1, -1, 1, 1, 1, -1}, 1, {None}},
        {55, 1193, {-1, -1, 0, 0, -1, 1, 1, -1, -1}, 1, {None}},
        {56, 0, {0, 0, 0, 0, 0, -1, 0, 1, -1}, 1, {None}},
        {57, 0, {-1, 0, 0, -1, -1, 0, 0, -1, -1}, 3, {None, None, None}},
        {59, 0, {-1, -1, -1, -1, -1, 0, 0, -1, -1}, 6, {None, 0.25, 0.4, 0.5, 0.6, 0.75}},
        {66, 0, {-1, -1, -1, -1, -1, 0, -1, -1, -1}, 1, {None}},
        {69, 0, {0, 3, 0, 1, -1, 0, 0, 1, -1}, 1, {None}},
        {70, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 6, {None, 1.618, 1.0 / 3, 0.382, 1.0 / 6, 0.382}},
    };
    for (const KindRow& row : rows) {
        // A fresh object for each row, so no slot can keep a value from the kind before.
        CANALToolSettings s;
        ANALToolEnvironment environment;
        environment.baseMarket = row.market;
        // No other entry in the table is 3, so the 3 in the second option of kind 69 shows that
        // this setting reaches the order line.
        environment.oneTickBSImpType = 3;
        s.InitANALTool(ENANALToolType(row.kind), environment);
        EXPECT_EQ(SlotsOf(s), std::vector<int>(row.options, row.options + 9)) << "kind " << row.kind;
        EXPECT_EQ(s.m_nElementCount, row.lineCount) << "kind " << row.kind;
        // EXPECT_DOUBLE_EQ allows only a few units in the last place: enough for a third computed
        // another way, far too little for 0.3333. The marker for no level compares equal to
        // itself.
        for (size_t i = 0; i < row.ratios.size(); ++i)
            EXPECT_DOUBLE_EQ(s.m_elements[i].dRatio, row.ratios[i]) << "kind " << row.kind << " line " << i;
    }
}

TEST(ToolDefaults, LinesColoursAndBoxesOfANewTool)
{
    const ANALToolEnvironment environment;
    CANALToolSettings trend;
    trend.InitANALTool(ANAL_TOOL_TREND_LINE, environment);
    // Goes over all the element slots, although this kind starts with one line, so slots beyond
    // the count must hold usable defaults too.
    for (const tagANALElementProperty& line : trend.m_elements) {
        EXPECT_EQ(line.nShow, 1);
        // 33023 is 0x0080FF, which with red in the low byte is red 255, green 128, blue 0: an
        // orange.
        EXPECT_EQ(line.crColor, 33023u);
        EXPECT_EQ(line.nWidth, 2);
        EXPECT_EQ(line.dRatio, None);
    }
    CANALToolSettings ellipse;
    ellipse.InitANALTool(ENANALToolType(35), environment);
    EXPECT_EQ(ellipse.m_elements[0].crColor, 33023u);
    // A shape uses its second element for the fill, so that element has a colour of its own:
    // 9240510 is 0x8CFFBE, a light green.
    EXPECT_EQ(ellipse.m_elements[1].crColor, 9240510u) << "a shape's fill";
    CANALToolSettings candle;
    candle.InitANALTool(ANAL_TOOL_CANDLE_DRAW, environment);
    // A candle also gives its first two elements separate colours, red and blue.
    EXPECT_EQ(candle.m_elements[0].crColor, 255u);
    EXPECT_EQ(candle.m_elements[1].crColor, 16711680u);
    CANALToolSettings position;
    position.InitANALTool(ANAL_TOOL_POSITION_INFO, environment);
    EXPECT_EQ(position.m_nTextMemo, 1);
    EXPECT_EQ(position.m_strItemName, QStringLiteral("기준종목"));
    CANALToolSettings signal;
    signal.InitANALTool(ANAL_TOOL_SIGNAL, environment);
    EXPECT_EQ(signal.m_dValueInterval, 1.0);
    CANALToolSettings autoTrend;
    autoTrend.InitANALTool(ANAL_TOOL_AUTO_TREND, environment);
    // The same slot that holds 1.0 for a signal holds the swing ratio here, so its default depends
    // on the kind.
    EXPECT_EQ(autoTrend.m_dValueInterval, 0.05);
    CANALToolSettings arrow;
    arrow.InitANALTool(ENANALToolType(68), environment);
    EXPECT_EQ(arrow.m_crTextColor, 255u);
    CANALToolSettings order;
    order.InitANALTool(ANAL_TOOL_ORDER_LINE, environment);
    EXPECT_EQ(order.m_nBorderShow, 1);
}

TEST(ToolDefaults, KindNamesSectionsAndPointClasses)
{
    EXPECT_EQ(GetANALToolName(4), QStringLiteral("직선추세선"));
    EXPECT_EQ(GetANALToolName(68), QStringLiteral("화살표(→)"));
    EXPECT_EQ(GetANALToolName(69), QStringLiteral("주문선"));
    // A number without a tool gives an empty name.
    EXPECT_TRUE(GetANALToolName(71).isEmpty());
    const struct {
        int kind;
        const char* section;
    } sections[] = {{56, "SIGNAL_BS"}, {53, "INFO_VALUE"}, {54, "INFO_REGION"}, {55, "INFO_POINTS"},
                    {39, "SYMBOL"},    {38, "TEXT"},       {10, "FREE"},        {69, "ORDER"},
                    {25, "피보나치-목표치"}};
    for (const auto& row : sections)
        EXPECT_EQ(GetANALToolSection(row.kind), QString::fromUtf8(row.section)) << row.kind;
    EXPECT_TRUE(GetANALToolSection(70).isEmpty());
    // Qt tells a null QString from an empty one, and isEmpty is true for both. This second check
    // is what fixes the difference.
    EXPECT_FALSE(GetANALToolSection(70).isNull()) << "an empty section name, not a missing one";

    // -1 and 100 lie just outside the range and have no class, while 99 is still inside and counts
    // as a two-point tool. 55 shows that a kind saved under a section of its own, INFO_POINTS, can
    // share the free class with kind 10.
    const struct {
        int kind;
        ENANALNPointType type;
    } classes[] = {{-1, ANAL_NPOINT_NONE}, {100, ANAL_NPOINT_NONE}, {4, ANAL_NPOINT_TWO},  {5, ANAL_NPOINT_ONE},
                   {70, ANAL_NPOINT_ONE},  {25, ANAL_NPOINT_THREE}, {63, ANAL_NPOINT_THREE}, {10, ANAL_NPOINT_FREE},
                   {55, ANAL_NPOINT_FREE}, {99, ANAL_NPOINT_TWO}};
    for (const auto& row : classes)
        EXPECT_EQ(GetANALPointClass(row.kind), row.type) << row.kind;
}
