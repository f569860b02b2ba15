// Applying a tool dialog's record to a tool: the settings each record carries, the points
// with their snapped prices, the line entries the tool has, the middle of the double
// tools and the kinds the order records give.
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/ToolRecordApply.h"
#include "ToolPaneFake.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// Bars whose open is 1000 + index, high 2000 + index ...; the axis from 50 to 500; bars
// 10 pixels apart, 40 of them, 25 in the middle of the view.
class BarRecordSource : public ANALRecordSource {
public:
    double BarPrice(int snapType, int xIndex) const override { return snapType * 1000.0 + xIndex; }
    double AxisMaximum() const override { return 500; }
    double AxisMinimum() const override { return 50; }
    int GetXIndexAtX(int x) const override { return x >= 0 && x < 400 ? x / 10 : -1; }
    int GetMiddleVisibleIndex() const override { return 25; }
    int GetLastIndex() const override { return 39; }
};

std::unique_ptr<CANALDraw> RecordTool(FakeToolPane& pane, int kind)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    return tool;
}

// Point i on bar 4 + i, worth 100 + i, unsnapped.
tagANALDataPoints RecordPoints()
{
    tagANALDataPoints points;
    for (int i = 0; i < 4; ++i) {
        points.nXIndex[i] = 4 + i;
        points.dXValue[i] = 20261201.0 + i;
        points.dYValue[i] = 100.0 + i;
    }
    return points;
}

} // namespace

TEST(ToolRecordApply, MultiLineRecordLinesPointsAndMiddle)
{
    FakeToolPane pane;
    const BarRecordSource source;
    tagANALNPointInfo record;
    record.nLineCount = 10;
    for (int k = 0; k < 10; ++k) {
        record.nShow[k] = 1;
        record.dRatio[k] = 0.1 * k;
        record.crColor[k] = COLORREF(k + 1);
        record.nWidth[k] = 3;
    }
    record.nLeftRatio = 1;
    record.nFillStyle = 2;
    record.nIndexInterval = 9;
    record.dValueInterval = 7.5;
    record.alert.nOrderType = 2;
    record.alert.bOrderPos = 1;
    record.alert.nOrderValue = 30;
    record.alert.bOrderEvent = 2;
    record.alert.strComment = QStringLiteral("stop");
    record.points = RecordPoints();
    record.points.nSnapType[0] = ANAL_SNAP_CLOSE;    // 4000 + bar 4
    record.points.nSnapType[1] = ANAL_SNAP_AXIS_MAX; // 500
    record.points.nSnapType[2] = ANAL_SNAP_AXIS_MIN; // 50

    // The double trend line: two lines of its own, three points, the middle of the first two.
    const auto twin = RecordTool(pane, ANAL_TOOL_DOUBLE_TREND);
    twin->m_nElementCount = 2;
    const tagANALElementProperty untouched = twin->GetANALElmProperty(2);
    ApplyANALRecord(*twin, record, source);
    EXPECT_EQ(twin->GetANALElmProperty(1).crColor, COLORREF(2));
    EXPECT_DOUBLE_EQ(twin->GetANALElmProperty(1).dRatio, 0.1);
    EXPECT_EQ(twin->GetANALElmProperty(2).crColor, untouched.crColor) << "a line it does not have";
    EXPECT_EQ(twin->GetANALElmProperty(2).nWidth, untouched.nWidth);
    EXPECT_EQ(twin->m_nLeftRatio, 1);
    EXPECT_EQ(twin->m_nFillStyle, 2);
    EXPECT_EQ(twin->GetDataYValue(0), 4004.0) << "the bar's close";
    EXPECT_EQ(twin->GetDataYValue(1), 500.0) << "the axis maximum";
    EXPECT_EQ(twin->GetDataYValue(2), 50.0) << "the third point";
    EXPECT_EQ(twin->GetDataSnapType(0), ANAL_SNAP_CLOSE);
    EXPECT_EQ(twin->GetDataXIndex(2), 6);
    EXPECT_EQ(twin->GetDataXValue(1), 20261202.0);
    EXPECT_EQ(twin->m_nIndexInterval, 4) << "bars 4 and 5";
    EXPECT_DOUBLE_EQ(twin->m_dValueInterval, (4004.0 + 500.0) / 2);
    EXPECT_EQ(twin->m_nDrawAngleType, -1) << "the alert is the trend line's only";

    // A point without a bar leaves the middle unset instead of a mean of the marks.
    tagANALNPointInfo unplaced = record;
    unplaced.points.nXIndex[1] = ANAL_NO_X_INDEX;
    unplaced.points.nSnapType[1] = ANAL_SNAP_NONE;
    unplaced.points.dYValue[1] = CHART_EMPTY_VALUE;
    const auto band = RecordTool(pane, ANAL_TOOL_DOUBLE_BAND);
    ApplyANALRecord(*band, unplaced, source);
    EXPECT_EQ(band->m_nIndexInterval, ANAL_NO_X_INDEX);
    EXPECT_EQ(band->m_dValueInterval, CHART_EMPTY_VALUE);

    // Which kinds take the intervals, the alert and a third point.
    const struct {
        int kind;
        int indexInterval;
        double valueInterval;
        int drawAngleType;
        bool thirdPoint;
    } kinds[] = {
        {ANAL_TOOL_TREND_LINE, 2, 30.0, 1, false},
        {ANAL_TOOL_AUTO_TREND, 0, 7.5, -1, false},
        {43, 0, 0.0, -1, true},
        {22, 0, 0.0, -1, false},
        {ANAL_TOOL_FIBO_TARGET, 0, 0.0, -1, true},
    };
    for (const auto& row : kinds) {
        const auto tool = RecordTool(pane, row.kind);
        tool->m_nIndexInterval = 0;
        tool->m_dValueInterval = 0.0;
        tool->m_nDrawAngleType = -1;
        ApplyANALRecord(*tool, record, source);
        EXPECT_EQ(tool->m_nIndexInterval, row.indexInterval) << row.kind;
        EXPECT_EQ(tool->m_dValueInterval, row.valueInterval) << row.kind;
        EXPECT_EQ(tool->m_nDrawAngleType, row.drawAngleType) << row.kind;
        EXPECT_EQ(tool->GetDataXIndex(2) == 6, row.thirdPoint) << row.kind;
    }
    const auto trend = RecordTool(pane, ANAL_TOOL_TREND_LINE);
    ApplyANALRecord(*trend, record, source);
    EXPECT_EQ(trend->m_nFullMoving, 2);
    EXPECT_EQ(trend->m_strUserComment, QStringLiteral("stop"));
}

TEST(ToolRecordApply, OrderAndSignalRecordsGiveTheirKinds)
{
    FakeToolPane pane;
    const BarRecordSource source;

    // A default order record makes a trading signal mark.
    const auto signal = RecordTool(pane, ANAL_TOOL_ORDER_LINE);
    ApplyANALRecord(*signal, tagANALOrderInfo(), source);
    EXPECT_EQ(signal->m_eANALToolType, ANAL_TOOL_SIGNAL);

    const struct {
        const char* name;
        int side;
        int lineX;
        COLORREF line0;
        int thirdIndex;
    } orders[] = {
        {"buy side, a bar under the line", 1, 123, 255, 12},
        {"sell side, no bar there: the middle of the view", 2, 900, 16711680, 25},
        {"no side: line 0 as it was", 0, 50, 0x123456, 5},
    };
    for (const auto& row : orders) {
        tagANALOrderInfo record;
        record.nKind = ANAL_TOOL_ORDER_LINE;
        record.bSide = BYTE(row.side);
        record.nLineX = row.lineX;
        record.dPrice = 71000;
        record.dLinePrice = 70900;
        record.strAccount = QStringLiteral("12-34");
        record.strPassword = QStringLiteral("secret");
        record.nFillState = 1;
        const auto tool = RecordTool(pane, ANAL_TOOL_ORDER_LINE);
        tool->SetANALElmProperty(0, 1, CHART_EMPTY_VALUE, 0x123456, 0, 1);
        ApplyANALRecord(*tool, record, source);
        EXPECT_EQ(tool->m_eANALToolType, ANAL_TOOL_ORDER_LINE) << row.name;
        EXPECT_EQ(tool->m_nRightExtend, row.side) << row.name;
        EXPECT_EQ(tool->GetANALElmProperty(0).crColor, row.line0) << row.name;
        EXPECT_EQ(tool->GetDataXIndex(2), row.thirdIndex) << row.name;
        EXPECT_EQ(tool->GetDataYValue(0), 71000.0) << row.name;
        EXPECT_EQ(tool->GetDataYValue(2), 70900.0) << row.name;
        EXPECT_EQ(tool->m_strOrderPassword, QStringLiteral("secret")) << row.name;
        EXPECT_EQ(tool->m_nOrderChegyulKind, 1) << row.name;
        EXPECT_EQ(tool->m_nFillRegion, 1) << row.name;
    }

    tagANALSignalInfo mark;
    mark.strLabel = QStringLiteral("Sell");
    mark.nSignalWidth = 3;
    mark.crSignalColor = 0xFF0000;
    mark.points = RecordPoints();
    const auto tool = RecordTool(pane, ANAL_TOOL_SIGNAL);
    tool->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
    ApplyANALRecord(*tool, mark, source);
    EXPECT_EQ(tool->m_strUserComment, QStringLiteral("Sell"));
    EXPECT_EQ(tool->m_dValueInterval, 3.0);
    EXPECT_EQ(tool->m_crBackColor, COLORREF(0xFF0000));
    EXPECT_EQ(tool->GetDataYValue(0), 100.0);
    EXPECT_EQ(tool->m_rcText_Sym_Rect, CRect()) << "measured again when drawn";
}

TEST(ToolRecordApply, TurningPointsAndBoxRecords)
{
    FakeToolPane pane;
    const BarRecordSource source;

    // The free line and the connected lines take one turning point per entry.
    tagANALDataPoints entries[3] = {RecordPoints(), RecordPoints(), RecordPoints()};
    entries[1].nXIndex[0] = 9;
    entries[2].nSnapType[0] = ANAL_SNAP_HIGH;
    entries[2].nXIndex[0] = 11;
    tagANALFreePointInfo free;
    free.nPointCount = 3;
    free.pPoints = entries;
    free.crColor = 0xFF;
    const auto pencil = RecordTool(pane, ANAL_TOOL_FREE_LINE);
    pencil->GetANALElement()->AddTurnElement(1, 1, 0, 1, 1, 1, 0);
    ApplyANALRecord(*pencil, free, source);
    const CAnalysisElement& turns = *pencil->GetANALElement();
    ASSERT_EQ(turns.GetTurnElementCount(), 3);
    EXPECT_EQ(turns.GetTurnElement(1)->m_nPointNumber, 9);
    EXPECT_EQ(turns.GetTurnElement(0)->m_dYValue, 100.0);
    EXPECT_EQ(turns.GetTurnElement(2)->m_dYValue, 2011.0) << "the high of bar 11";
    EXPECT_EQ(pencil->GetANALElmProperty(0).crColor, COLORREF(0xFF));
    free.pPoints = nullptr;
    ApplyANALRecord(*pencil, free, source);
    EXPECT_EQ(turns.GetTurnElementCount(), 0) << "no array, no points";

    tagANALPointsInfo polyline;
    polyline.nPointCount = 2;
    polyline.pPoints = entries;
    polyline.bVolume = 1;
    const auto points = RecordTool(pane, ANAL_TOOL_POINTS_INFO);
    ApplyANALRecord(*points, polyline, source);
    EXPECT_EQ(points->GetANALElement()->GetTurnElementCount(), 2);
    EXPECT_EQ(points->m_nLeftExtend, 1);
    EXPECT_EQ(points->m_nFullRegExtend, 1);

    // The text box's second entry is its anchor (point 2).
    tagANALTextInfo text;
    text.strText = QStringLiteral("memo");
    text.nTextMemo = 1;
    text.points = RecordPoints();
    const auto box = RecordTool(pane, ANAL_TOOL_TEXT);
    ApplyANALRecord(*box, text, source);
    EXPECT_EQ(box->m_strTextString, QStringLiteral("memo"));
    EXPECT_EQ(box->GetDataYValue(2), 101.0);
    EXPECT_EQ(box->m_nTextMemo, 1);

    // Symbols by index; one outside the table keeps the tool's.
    tagANALSymbolInfo symbol;
    symbol.nSymbolIndex = 49;
    const auto mark = RecordTool(pane, ANAL_TOOL_SYMBOL);
    ApplyANALRecord(*mark, symbol, source);
    EXPECT_EQ(mark->m_strTextString, QStringLiteral("▣"));
    symbol.nSymbolIndex = 60;
    ApplyANALRecord(*mark, symbol, source);
    EXPECT_EQ(mark->m_strTextString, QStringLiteral("▣"));

    // Position boxes: the second entry is point 2, held on the last bar with "LastFix";
    // a region box's is point 1.
    const struct {
        int kind;
        BYTE lastFix;
        int order;
        int index;
    } values[] = {{53, 0, 2, 5}, {53, 1, 2, 39}, {54, 1, 1, 5}};
    for (const auto& row : values) {
        tagANALValueInfo info;
        info.nKind = row.kind;
        info.bItem[3] = row.lastFix;
        info.points = RecordPoints();
        info.nFixPosition = 1;
        info.nFixX = 120;
        info.nFixY = 80;
        const auto tool = RecordTool(pane, row.kind);
        ApplyANALRecord(*tool, info, source);
        EXPECT_EQ(tool->GetDataXIndex(row.order), row.index) << row.kind << " " << int(row.lastFix);
        EXPECT_EQ(tool->GetDataPoint(0), CPoint(120, 80)) << "the fixed place";
        EXPECT_EQ(tool->m_strItemName, QStringLiteral("기준종목"));
    }
}
