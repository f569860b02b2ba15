// The chart's settings record applied to a live chart area and read back: which parts a
// change applies, what the apply asks the chart to redo, the messages to the chart window
// and its manager, the Y layers rebuilt with their ranges and objects.
#include "ChartAreaHost.h"
#include "RecordingWindow.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "axes/YLayer.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/StackedDialog.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <algorithm>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

namespace {

constexpr UINT kManagerBar = 0x7E8;
constexpr UINT kWindowSwitch = 0x7ED;

// A chart area on a shown host with a manager window that records its messages.
struct SyncHost {
    SyncHost()
    {
        host.resize(600, 400);
        host.show();
        QApplication::processEvents();
        chain.SetParentMger(manager.hwnd);
    }
    int Apply(CProperty_BASE& record, int toolFlag, int rebuildFlag, ENPropertyChgType change)
    {
        host.Window().messages.clear();
        manager.messages.clear();
        return int(chain.ChangeChtGlobalProperty(&record, toolFlag, rebuildFlag, change));
    }
    int WindowCount(UINT message) { return host.Window().Count(message); }
    QList<ChartAreaWindow::Message> WindowMessages(UINT message)
    {
        QList<ChartAreaWindow::Message> found;
        for (const ChartAreaWindow::Message& m : host.Window().messages)
            if (m.message == message)
                found.append(m);
        return found;
    }

    RecordingWindow manager;
    ChartAreaHost host;
    CBlockChain& chain = host.Chain();
    CBasicBlock& pane = host.Pane();
};

// A Y layer after the price layer.
CProperty_YLAYER& AddLayer(CProperty_BASE& record, int kind)
{
    CProperty_YLAYER& layer = record.m_yLayers.append();
    layer.m_layerId = int(record.m_yLayers.size());
    layer.m_paneKind = kind;
    return layer;
}

CProperty_INDICA& AddCompared(CProperty_YLAYER& layer, int kind, const QString& code, int position)
{
    CProperty_INDICA& item = layer.m_indicators.append();
    item.m_objectKind = kind;
    item.m_compareCode = code;
    item.m_logicName = code;
    item.m_listPosition = position;
    return item;
}

void AddVolume(CProperty_YLAYER& layer, int position)
{
    layer.m_hasVolume = 1;
    layer.m_volume.make().m_volumeOption13 = position;
}

QList<int> ObjectKinds(const CBasicBlock& pane, int block)
{
    QList<int> kinds;
    if (const CDrawBlock* b = pane.GetDrawBlock(block))
        for (const CObjectIndex* object : b->m_arrObject)
            kinds.append(object->GetObjectKindType());
    return kinds;
}

// The message boxes shown while it lives.
struct MessageBoxSpy {
    MessageBoxSpy()
    {
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts.append(text);
            return IDOK;
        });
    }
    ~MessageBoxSpy() { SetMessageBoxHook(previous); }
    MessageBoxHook previous;
    QStringList texts;
};

} // namespace

// Each change value applies its own parts, each part marked by one setting of it.
TEST(PropertySyncApply, ChangeTypeSelectsTheParts)
{
    struct Case {
        ENPropertyChgType change;
        bool frame, draw, event, mouse, yLayers, xAxis;
    };
    const Case cases[] = {
        {-1, true, true, true, true, true, true},     {0, true, false, false, false, false, false},
        {1, false, true, false, false, false, false}, {2, false, false, true, true, false, false},
        {3, false, false, false, false, false, false}, {4, false, false, false, false, true, false},
        {5, false, false, false, false, false, true}, {6, false, false, false, false, true, false},
        {7, false, false, false, false, true, false}, {8, false, false, false, false, false, false},
        {9, false, true, false, false, false, false}, {10, true, true, true, true, true, true},
        {11, false, false, true, true, true, false},  {12, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SyncHost sync;
        CProperty_BASE record;
        record.m_frame.m_frameMargin = 7;
        record.m_draw.m_lineEffectColor = 0x123456;
        record.m_event.m_importFormat = 3;
        record.m_event.m_tooltipKind = 0;
        record.m_price.m_fontSize = 13;
        record.m_xLayer.m_fontSize = 15;
        sync.Apply(record, 1, 0, c.change);
        EXPECT_EQ(sync.pane.GetFrameMargin() == 7, c.frame);
        EXPECT_EQ(sync.pane.GetLineEffectColor() == 0x123456u, c.draw);
        EXPECT_EQ(sync.pane.GetImportEventType() == 3, c.event);
        EXPECT_EQ(sync.WindowCount(kWindowSwitch) == 1, c.event);
        EXPECT_EQ(sync.pane.GetToolTipEx() == 0, c.mouse);
        EXPECT_EQ(sync.pane.GetYLayerFontSize(0) == 13, c.yLayers);
        EXPECT_EQ(sync.pane.GetXLayerFontSize() == 15, c.xAxis);
    }
}

// What the apply asks for when the chart goes into or out of a special chart, and when a
// rebuilt layer brings data of its own.
TEST(PropertySyncApply, ResultAndResizeFollowTheSpecialChartRules)
{
    struct Case {
        const char* name;
        int specialBefore;
        int kind;
        ENPropertyChgType change;
        int rebuild;
        int result;
        bool resized;
        int specialAfter;
    };
    const Case cases[] = {
        {"point and figure back to candles", 1, 0, -1, 1, 2, true, 0},
        {"to point and figure", 0, 11, -1, 1, 0, true, 1},
        {"to scatter", 0, 15, -1, 1, 0, true, 1},
        {"to cycle", 0, 17, -1, 1, 0, true, 1},
        {"to market profile", 0, 18, -1, 1, 0, true, 1},
        {"to renko", 0, 13, -1, 1, 2, true, 1},
        {"kind 21", 0, 21, -1, 1, 2, true, 1},
        {"change 8 stays special", 1, 13, 8, 0, 2, true, 1},
        {"change 8 on candles", 0, 0, 8, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncHost sync;
        sync.pane.SetAnalysisChart(c.specialBefore);
        CProperty_BASE record;
        record.m_price.m_priceOption1 = c.kind;
        EXPECT_EQ(sync.Apply(record, 1, c.rebuild, c.change), c.result);
        EXPECT_EQ(sync.pane.IsAnalysisChart(), c.specialAfter);
        // The data windows are told of the new layout with (1, 1); the event part's window
        // settings go with lParam 0x10000.
        for (UINT message : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE}) {
            int layout = 0;
            for (const ChartAreaWindow::Message& m : sync.WindowMessages(message))
                layout += m.wParam == 1 && m.lParam == 1;
            EXPECT_EQ(layout, c.resized ? 1 : 0) << message;
        }
    }

    // A negative kind is candles, in the record too.
    SyncHost sync;
    CProperty_BASE record;
    record.m_price.m_priceOption1 = -3;
    sync.Apply(record, 1, 1, -1);
    EXPECT_EQ(record.m_price.m_priceOption1, 0);
}

TEST(PropertySyncApply, RebuiltMarketDataAsksForANewRequest)
{
    SyncHost sync;
    CProperty_BASE record;
    AddCompared(record.m_price, 4, QStringLiteral("KOSPI"), 1);
    EXPECT_EQ(sync.Apply(record, 1, 1, -1), 5);
    EXPECT_EQ(ObjectKinds(sync.pane, 0), (QList<int>{0, 4}));
}

TEST(PropertySyncApply, FrameTellsTheManagerAndEventsTheChartWindow)
{
    SyncHost sync;
    CProperty_BASE record;
    record.m_frame.m_scrollBarShown = 0;
    record.m_frame.m_titleBarShown = 1;
    record.m_event.m_dataTraceWindow = 1;
    record.m_event.m_dataGridWindow = 0;
    record.m_event.m_dataWatchWindow = 1;
    record.m_event.m_windowSwitch = 0;
    record.m_event.m_chainValue = 0;
    record.m_event.m_disabledEvents = {3, -1, 7, -1, 2};
    sync.Apply(record, 1, 0, 0);
    ASSERT_EQ(sync.manager.Count(kManagerBar), 2);
    EXPECT_EQ(sync.manager.messages.at(0).wParam, 3u);
    EXPECT_EQ(sync.manager.messages.at(0).lParam, 0);
    EXPECT_EQ(sync.manager.messages.at(1).wParam, 6u);
    EXPECT_EQ(sync.manager.messages.at(1).lParam, 1);

    sync.Apply(record, 1, 0, 2);
    struct Sent {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Sent expected[] = {{WM_CHART_DATATRACE_UPDATE, 1, 0x10000},
                             {WM_CHART_DATAGRID_UPDATE, 0, 0x10000},
                             {WM_CHART_DATAWATCH_UPDATE, 1, 0x10000},
                             {kWindowSwitch, 0, 0}};
    const auto& sent = sync.host.Window().messages;
    ASSERT_EQ(sent.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent.at(i).message, expected[i].message) << i;
        EXPECT_EQ(sent.at(i).wParam, expected[i].wParam) << i;
        EXPECT_EQ(sent.at(i).lParam, expected[i].lParam) << i;
    }
    EXPECT_EQ(sync.chain.IsRealExcelTopDown(), 0);
    ASSERT_EQ(sync.pane.GetDisableChartEventSize(), 3);
    EXPECT_EQ(sync.pane.GetDisableChartEvent(0), 3);
    EXPECT_EQ(sync.pane.GetDisableChartEvent(1), 7);
    EXPECT_EQ(sync.pane.GetDisableChartEvent(2), 2);

    // Without a parent control the manager hears nothing.
    sync.chain.SetParentCtrl(0);
    sync.Apply(record, 1, 0, 0);
    EXPECT_EQ(sync.manager.Count(kManagerBar), 0);
}

// The bar width of a new equal-width type is worked out in single precision.
TEST(PropertySyncApply, EqualWidthQuotientIsSinglePrecision)
{
    SyncHost sync;
    CBasicBlock& pane = sync.pane;
    pane.SetEquiWidthType(2);
    pane.SetEquiXWidthSize(-1.0);
    pane.SetPacketViewSize(7);
    CProperty_BASE record;
    record.m_draw.m_barSizingMode = 1;
    record.m_draw.m_rightMarginKind = 1;
    record.m_draw.m_rightMarginPixels = pane.GetSpacePixelSize();
    record.m_draw.m_rightMarginRecords = pane.GetSpaceViewSize();
    record.m_draw.m_forcedMargin = 0;
    const int width = pane.GetBasicBlockRegion().Width() - pane.GetSpacePixelSize();
    const int barSlots = pane.GetShiftXSize() + pane.GetWeightDataSize() + 7;
    ASSERT_GT(width, 0);
    sync.Apply(record, 1, 0, 1);
    EXPECT_EQ(pane.GetEquiWidthType(), 1);
    EXPECT_EQ(pane.GetEquiXWidthSize(), double(float(width) / float(barSlots)));
}

// A pane of no room (a region whose width is the least int, as a damaged workspace left one)
// gets no bar width: the room left of the right margin is worked out without overflowing.
TEST(PropertySyncApply, APaneOfNoRoomGetsNoEqualBarWidth)
{
    SyncHost sync;
    CBasicBlock& pane = sync.pane;
    pane.SetEquiWidthType(2);
    pane.SetEquiXWidthSize(-1.0);
    pane.SetPacketViewSize(7);
    pane.SetBlockRegion(CRect(0, 0, INT_MIN, 200), CRect(0, 0, INT_MIN, 180));
    ASSERT_EQ(pane.GetBasicBlockRegion().Width(), INT_MIN);
    CProperty_BASE record;
    record.m_draw.m_barSizingMode = 1;
    record.m_draw.m_rightMarginKind = 1;
    record.m_draw.m_rightMarginPixels = 10;
    record.m_draw.m_rightMarginRecords = pane.GetSpaceViewSize();
    record.m_draw.m_forcedMargin = 0;
    sync.Apply(record, 1, 0, 1);
    EXPECT_EQ(pane.GetEquiWidthType(), 1);
    EXPECT_EQ(pane.GetEquiXWidthSize(), -1.0);
}

// The bars that repeat the last one to the right stay within the settings dialog's 0 to 10,
// whatever a file says.
TEST(PropertySyncApply, WeightBarsStayWithinTheDialogsRange)
{
    const struct {
        qint32 stored;
        int applied;
    } cases[] = {{4, 4}, {16776959, 10}, {11, 10}, {-3, 0}, {INT_MIN, 0}};
    for (const auto& c : cases) {
        SyncHost sync;
        CProperty_BASE record;
        record.m_draw.m_weightSize = c.stored;
        sync.Apply(record, 1, 0, 1);
        EXPECT_EQ(sync.pane.GetWeightSize(), c.applied) << c.stored;
    }
}

// The value axes' widths, the time axis' height and the border around the panes stay within
// the settings dialog's 0 to 500, 0 to 100 and 0 to 20 pixels, whatever a file says, and the
// chart's record then holds what the pane took.
TEST(PropertySyncApply, FrameSizesStayWithinTheDialogsRanges)
{
    const struct {
        qint32 stored;
        int width;
        int height;
        int margin;
    } cases[] = {{7, 7, 7, 7},          {20, 20, 20, 20},   {21, 21, 21, 20},       {101, 101, 100, 20},
                 {500, 500, 100, 20},   {501, 500, 100, 20}, {1448498776, 500, 100, 20}, {-1, 0, 0, 0},
                 {-1448476673, 0, 0, 0}, {INT_MIN, 0, 0, 0}};
    for (const auto& [stored, width, height, margin] : cases) {
        SyncHost sync;
        CProperty_BASE record;
        record.m_frame.m_leftYAxisWidth = record.m_frame.m_rightYAxisWidth = stored;
        record.m_frame.m_xAxisHeight = stored;
        record.m_frame.m_frameMargin = stored;
        sync.Apply(record, 1, 0, 0);
        sync.chain.ResizeBlockChain(0);
        CProperty_BASE back;
        sync.chain.GetChtGlobalProperty(&back, -1, 0);
        // The pane's two axes, and what the chart's record holds of them.
        for (const int taken : {sync.pane.GetYLayerWidth(0), sync.pane.GetYLayerWidth(1),
                                int(back.m_frame.m_leftYAxisWidth), int(back.m_frame.m_rightYAxisWidth)})
            EXPECT_EQ(taken, width) << stored;
        EXPECT_EQ(sync.pane.GetXLayerSize(), height) << stored;
        EXPECT_EQ(back.m_frame.m_xAxisHeight, height) << stored;
        EXPECT_EQ(sync.pane.GetFrameMargin(), margin) << stored;
        EXPECT_EQ(back.m_frame.m_frameMargin, margin) << stored;
    }
}

// The view of longer periods' candles a record names is taken when it is none (-1) or one of
// the switch's views (0 to 11); any other value of a damaged file is none, so that the
// switch's step, which a later change of the high-low flag takes, stays within its views.
TEST(PropertySyncApply, MultiPeriodViewsOutsideTheSwitchAreNone)
{
    const struct {
        qint32 stored;
        int taken;
    } cases[] = {{-1, -1}, {0, 0}, {6, 6}, {11, 11}, {12, -1}, {-2, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
    for (const auto& [stored, taken] : cases) {
        for (const BOOL highLow : {0, 1}) {
            SyncHost sync;
            CProperty_BASE record;
            record.m_price.m_priceOption12 = 1; // a price section the chart wrote: applied
            record.m_price.m_priceOption33 = stored;
            record.m_event.m_multiPeriodHighLow = highLow;
            sync.Apply(record, 1, 0, -1);
            EXPECT_EQ(sync.pane.GetNowMultiPeriodInfo(), taken) << stored << " " << highLow;
            CProperty_BASE back;
            sync.chain.GetChtGlobalProperty(&back, -1, 0);
            EXPECT_EQ(back.m_price.m_priceOption33, taken) << stored << " " << highLow;

            // The flag changed steps the view taken, within the switch's views.
            record.m_event.m_multiPeriodHighLow = 1 - highLow;
            sync.Apply(record, 1, 0, 2);
            EXPECT_GE(sync.pane.GetNowMultiPeriodInfo(), -1) << stored << " " << highLow;
            EXPECT_LE(sync.pane.GetNowMultiPeriodInfo(), 11) << stored << " " << highLow;
        }
    }
}

TEST(PropertySyncApply, NoticeLinesFillTheirBaseLineSlots)
{
    SyncHost sync;
    CProperty_BASE record;
    auto line = [&](int slot, int shown, const QString& name, double level) {
        CProperty_DRAW::CProperty_NOTICE_LINE l;
        l.m_lineKind = slot;
        l.m_shown = shown;
        l.m_color = 0x00FF00;
        l.m_lineStyle = 2;
        for (int i = 0; i < name.size(); ++i)
            l.m_label[size_t(i)] = name.at(i).unicode();
        l.m_level = level;
        l.m_ratio = 1;
        l.m_lineValue = 4;
        record.m_draw.m_noticeLines.append(l);
    };
    line(3, 1, QStringLiteral("전일고가"), 101.5);
    line(23, 1, QStringLiteral("123456789"), 7.0); // the longest name a slot holds
    line(5, 0, QStringLiteral("off"), 1.0);
    line(-1, 1, QStringLiteral("none"), 1.0);
    line(24, 1, QStringLiteral("past"), 1.0);
    line(9, 1, QStringLiteral("0123456789"), 1.0); // one character more than a slot holds
    record.m_draw.m_alarmLinesShown = 0;
    record.m_draw.m_alarmLineValue = 2;
    record.m_draw.m_alarmMessage = 0;
    sync.Apply(record, 1, 0, 1);

    const tagBaseLineInfo info = sync.pane.GetBaseLineInfo();
    EXPECT_EQ(info.nShow, 0);
    EXPECT_EQ(info.nLabelPos, 2);
    EXPECT_EQ(info.nCrossNotice, 0);
    EXPECT_EQ(sync.pane.GetBaseLineCount(), 6);
    const tagBaseLineEntry& kept = info.lines[3];
    EXPECT_EQ(kept.nKind, 3);
    EXPECT_EQ(kept.nOn, 1);
    EXPECT_EQ(kept.crColor, 0x00FF00u);
    EXPECT_EQ(kept.nWidth, 2);
    EXPECT_EQ(kept.strText.Text(), QStringLiteral("전일고가"));
    EXPECT_EQ(kept.dValue, 101.5);
    EXPECT_EQ(kept.nPercent, 1);
    EXPECT_EQ(kept.nLabel, 4);
    EXPECT_EQ(info.lines[23].strText.Text(), QStringLiteral("123456789"));
    for (int slot : {5, 9})
        EXPECT_EQ(info.lines[size_t(slot)].nOn, 0) << slot;
    for (int slot = 0; slot < BASE_LINE_KIND_COUNT; ++slot)
        if (slot != 3 && slot != 23)
            EXPECT_EQ(info.lines[size_t(slot)].nKind, -1) << slot;
}

// A record applied in full and read back gives the same frame, drawing, events and time
// axis (the settings the read does not take back left at their defaults).
TEST(PropertySyncRead, AppliedRecordReadsBackEqual)
{
    SyncHost sync;
    CProperty_BASE source;
    CProperty_FRAME& f = source.m_frame;
    f.m_paneButtons = 0;
    f.m_paneSeparator = 0;
    f.m_yAxisPresence = 2;
    f.m_leftYAxisWidth = 61;
    f.m_rightYAxisWidth = 70;
    f.m_xAxisShown = 0;
    f.m_xAxisHeight = 24;
    f.m_verticalXAxisText = 1;
    f.m_paneArrangement = 1;
    f.m_frameMargin = 3;
    f.m_titleBarShown = 0;
    CProperty_DRAW& d = source.m_draw;
    d.m_fontName = QStringLiteral("돋움");
    d.m_fontSize = 10;
    d.m_fontWeight = 700;
    d.m_italic = 1;
    d.m_textColor = 0x112233;
    d.m_backgroundColor = 0xEEEEEE;
    d.m_backgroundType = 11;
    d.m_verticalGridInterval = 12;
    d.m_horizontalGridInterval = 14;
    d.m_gridUnitHeight = 0;
    d.m_gridUnitWidth = 1;
    d.m_gridColor = 0x445566;
    d.m_barSizingMode = 3;
    d.m_rightMarginKind = 0;
    d.m_rightMarginPixels = 30;
    d.m_rightMarginRecords = 8;
    d.m_forcedMargin = 2;
    d.m_titleValueUpdate = 1;
    d.m_titleDisplay = 3;
    d.m_titleDirection = 0;
    d.m_titleItemName = 0;
    d.m_titlePeriod = 1;
    d.m_priceTitleLines = 2;
    d.m_paneTitleLines = 3;
    d.m_previousCloseLine = 1;
    d.m_lineEffect = 2;
    d.m_lineEffectColor = 0x0000AA;
    d.m_dateTimeLine = 1;
    d.m_alarmLinesShown = 0;
    d.m_alarmLineValue = 1;
    d.m_alarmMessage = 0;
    for (int slot = 0; slot < BASE_LINE_KIND_COUNT; ++slot) {
        CProperty_DRAW::CProperty_NOTICE_LINE line;
        line.m_lineKind = slot;
        // A slot no line fills keeps its palette colour.
        line.m_color = tagBaseLineInfo().lines[size_t(slot)].crColor;
        line.m_level = DBL_MAX;
        line.m_lineValue = 1;
        if (slot == 12 || slot == 17) {
            line.m_shown = 1;
            line.m_color = 0x0000FF + slot;
            line.m_lineStyle = 3;
            line.m_label = {u'L', u'0' + char16_t(slot % 10)};
            line.m_level = 10.0 * slot;
            line.m_ratio = 1;
            line.m_lineValue = 0;
        }
        d.m_noticeLines.append(line);
    }
    d.m_priceOnTop = 0;
    d.m_priceLedScale = 0;
    d.m_baseLinesInScale = 0;
    d.m_barGap = 3;
    d.m_weightSize = 4;
    d.m_lastPriceGradation = 1;
    d.m_valueAtScrollPosition = 1;
    d.m_compareEventType = 2;
    CProperty_EVENT& e = source.m_event;
    e.m_tooltipKind = 1;
    e.m_dragZoom = 0;
    e.m_resetViewOnClick = 0;
    e.m_blockMoving = 1;
    e.m_crossHair = 0;
    e.m_crossHairKind = 1;
    e.m_toolsFollowPeriod = 0;
    e.m_importFormat = 4;
    e.m_importWizard = 0;
    e.m_chainValue = 0;
    e.m_maBoxHighLow = 0;
    e.m_multiPeriodHighLow = 0;
    e.m_disabledEvents = {5, 6, -1, -1, -1};
    CProperty_XLAYER& x = source.m_xLayer;
    x.m_dayDivision = 5;
    x.m_fontName = QStringLiteral("바탕");
    x.m_fontSize = 11;
    x.m_fontWeight = 700;
    x.m_italic = 1;
    x.m_textColor = 0x010203;
    x.m_backgroundColor = 0xF0F0F0;
    x.m_weeklyMarks = 0;
    x.m_gridShown = 0;
    x.m_categoryLinesShown = 0;
    x.m_gridStyle = 1;
    x.m_gridWeight = 2;
    x.m_gridColor = 0x0A0B0C;
    x.m_categoryColor = 0x00FF00;
    sync.pane.SetANALPeriodChange(0);
    sync.pane.SetMouseStartTracing(1);

    sync.Apply(source, 1, 0, -1);
    CProperty_BASE read;
    EXPECT_EQ(sync.chain.GetChtGlobalProperty(&read, -1, 1), 1);
    EXPECT_EQ(read.m_frame.CompareProperty(&source.m_frame), 0);
    // The pane's swing-point and issue settings are its own until a record switches them on.
    read.m_draw.m_swing = source.m_draw.m_swing;
    read.m_draw.m_issue = source.m_draw.m_issue;
    read.m_draw.m_swingPointsOn = source.m_draw.m_swingPointsOn;
    read.m_draw.m_issueMarksOn = source.m_draw.m_issueMarksOn;
    EXPECT_EQ(read.m_draw.CompareProperty(&source.m_draw), 0);
    EXPECT_EQ(read.m_event.CompareProperty(&source.m_event), 0);
    // Without the mouse-over trace the pane stops tracing.
    EXPECT_EQ(sync.pane.IsMouseStartTracing(), 0);
    EXPECT_EQ(read.m_xLayer.CompareProperty(&source.m_xLayer), 0);
}

// A changed multi-period high-low steps the pane's multi-period view of the current period
// and the record takes the new value; a period without a view keeps the record's.
TEST(PropertySyncApply, MultiPeriodSwitchStepsTheViewAndWritesItBack)
{
    SyncHost sync;
    CBasicBlock& pane = sync.pane;
    const int period = pane.GetPacketPeriodType();
    pane.SetMultiPeriodHighLow(1);
    pane.SetMultiPeriodInfo(period, 3);
    CProperty_BASE record;
    record.m_event.m_multiPeriodHighLow = 0;
    record.m_price.m_priceOption2 = -7;
    sync.Apply(record, 1, 0, 2);
    EXPECT_EQ(pane.IsMultiPeriodHighLow(), 0);
    EXPECT_EQ(pane.GetMultiPeriodInfo(period), 4);
    EXPECT_EQ(record.m_price.m_priceOption2, 4);

    pane.SetMultiPeriodInfo(period, -1);
    record.m_event.m_multiPeriodHighLow = 1;
    record.m_price.m_priceOption2 = -7;
    sync.Apply(record, 1, 0, 2);
    EXPECT_EQ(pane.IsMultiPeriodHighLow(), 1);
    EXPECT_EQ(pane.GetMultiPeriodInfo(period), -1);
    EXPECT_EQ(record.m_price.m_priceOption2, -7);
}

TEST(PropertySyncRead, ViewOfAllDataReadsAsMinusOne)
{
    SyncHost sync;
    sync.pane.SetPacketViewSize(40);
    sync.pane.SetStartIndex(12);
    CProperty_BASE read;
    sync.chain.GetChtGlobalProperty(&read, 0, 0);
    EXPECT_EQ(read.m_data.m_viewCount, 40);
    EXPECT_EQ(read.m_data.m_dataValue4, 12);
    sync.chain.SetShowAllStatus(1);
    sync.chain.GetChtGlobalProperty(&read, 0, 0);
    EXPECT_EQ(read.m_data.m_viewCount, -1);
    EXPECT_EQ(read.m_data.m_dataValue4, -1);
}

TEST(PropertySyncRead, PaneWithoutVolumeChartGivesTheVolumeDefaults)
{
    SyncHost sync;
    sync.pane.DeleteBasicChartObj(OBJECT_KIND_VOLUME);
    ASSERT_EQ(sync.pane.IsExistVolumeChart(), 0);
    CProperty_BASE read;
    CProperty_VOLUME& v = read.m_volume;
    v.m_volumeOption2 = v.m_volumeOption3 = v.m_volumeOption4 = 77;
    sync.chain.GetChartProperty_Volume(&read, 0);
    const qint64 values[] = {v.m_volumeOption2, v.m_volumeOption3, v.m_barGroup1OutlineColor, v.m_barGroup1InsideColor,
                             v.m_barGroup1Fill, v.m_barGroup2OutlineColor, v.m_barGroup2InsideColor, v.m_barGroup2Fill,
                             v.m_barGroup3OutlineColor, v.m_barGroup3InsideColor, v.m_barGroup3Fill, v.m_volumeOption4,
                             v.m_volumeOption5, v.m_volumeOption6, v.m_volumeOption11, v.m_volumeOption7,
                             v.m_volumeOption9, v.m_volumeOption12};
    const qint64 expected[] = {0,   1, 255, 255, 1, 0xFF0000, 0xFF0000, 1, 0x6400, 0x6400, 1,
                               255, 0, 1,   0,   1, 1,        1};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
}

// A renko rebuild keeps one special-chart block made from the price layer.
TEST(PropertySyncRebuild, SpecialChartRebuildMakesOneSpecialBlockFromThePriceLayer)
{
    SyncHost sync;
    CProperty_BASE record;
    record.m_price.m_priceOption1 = 13;
    record.m_price.m_fontSize = 12;
    // The first layer is an indicator layer; the price layer comes second.
    record.m_price.m_layerId = 1;
    CProperty_YLAYER& first = record.m_yLayers.append();
    first.m_layerId = 0;
    first.m_paneKind = 2;
    first.m_fontSize = 8;
    sync.Apply(record, 1, 1, -1);
    EXPECT_EQ(sync.pane.IsAnalysisChart(), 1);
    EXPECT_NE(sync.pane.GetCalcBlock(0), nullptr);
    EXPECT_EQ(sync.pane.GetCalcBlock(1), nullptr);
    EXPECT_EQ(sync.pane.GetBlockCount(), 1);
    const CCalcBlock* block = sync.pane.GetCalcBlock(0);
    ASSERT_NE(block, nullptr);
    const CYLayer* axis = block->m_pRightYLayer ? block->m_pRightYLayer : block->m_pLeftYLayer;
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->m_nFontSize, 12);
    // The rebuilt block shows the record's kind, not the new special block's first one.
    EXPECT_EQ(sync.pane.GetObjPriceType(), 13);
    EXPECT_EQ(block->m_nPriceKind, 13);

    // Likewise an ordinary kind: a line chart rebuilt stays a line chart.
    SyncHost line;
    CProperty_BASE lineRecord;
    lineRecord.m_price.m_priceOption1 = 1;
    line.Apply(lineRecord, 1, 1, -1);
    EXPECT_EQ(line.pane.IsAnalysisChart(), 0);
    EXPECT_EQ(line.pane.GetObjPriceType(), 1);
}

// Stacked blocks start where the block above ends, in the pane and in the record; an
// overlapped pane and arrangement 2 keep each layer's own start.
TEST(PropertySyncRebuild, BlockStartsChainFromTheBlockAbove)
{
    struct Case {
        const char* name;
        int overlap;
        int arrangement;
        double second, third;
    };
    const Case cases[] = {
        {"stacked", 0, 0, 0.3, 0.6},
        {"overlapped", 1, 0, 0.0, 0.0},
        {"arrangement 2", 0, 2, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncHost sync;
        CProperty_BASE record;
        record.m_frame.m_paneOverlap = c.overlap;
        record.m_frame.m_paneArrangement = c.arrangement;
        record.m_price.m_scaleValue2 = 0.3;
        CProperty_YLAYER& second = AddLayer(record, 2);
        second.m_scaleValue1 = 0.0;
        second.m_scaleValue2 = 0.6;
        CProperty_YLAYER& third = AddLayer(record, 2);
        third.m_scaleValue1 = 0.0;
        third.m_scaleValue2 = 1.0;
        AddCompared(second, 3, QStringLiteral("005930"), 0);
        AddCompared(third, 3, QStringLiteral("000660"), 0);
        // The apply's frame step comes after the layers: the pane's overlap decides.
        sync.pane.SetBlockOverlap(c.overlap);
        sync.Apply(record, 1, 1, 4);
        ASSERT_EQ(sync.pane.GetBlockCount(), 3);
        EXPECT_EQ(sync.pane.GetDrawBlock(1)->m_dStartRatio, c.second);
        EXPECT_EQ(sync.pane.GetDrawBlock(2)->m_dStartRatio, c.third);
        EXPECT_EQ(second.m_scaleValue1, c.second);
        EXPECT_EQ(third.m_scaleValue1, c.third);
    }
}

// Objects take their places by their order positions after the price object, whatever
// list they stand in; a negative position is placed when the scan reaches it.
TEST(PropertySyncRebuild, ObjectsArePlacedByTheirOrderPositions)
{
    SyncHost sync;
    CProperty_BASE record;
    AddVolume(record.m_price, 2);
    AddCompared(record.m_price, 4, QStringLiteral("KOSPI"), 3);
    AddCompared(record.m_price, 3, QStringLiteral("005930"), 1);
    CProperty_YLAYER& layer = AddLayer(record, 2);
    AddCompared(layer, 3, QStringLiteral("000660"), -1);
    AddCompared(layer, 4, QStringLiteral("KOSDAQ"), 0);
    MessageBoxSpy boxes;
    EXPECT_EQ(sync.Apply(record, 1, 1, -1), 5);
    EXPECT_EQ(ObjectKinds(sync.pane, 0), (QList<int>{0, 3, 1, 4}));
    EXPECT_EQ(ObjectKinds(sync.pane, 1), (QList<int>{3, 4}));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(PropertySyncRebuild, PositionsThatNeverMatchEndAfterAThousandPasses)
{
    SyncHost sync;
    CProperty_BASE record;
    AddVolume(record.m_price, 1);
    AddCompared(record.m_price, 3, QStringLiteral("005930"), 2);
    AddCompared(record.m_price, 3, QStringLiteral("000660"), 2);
    MessageBoxSpy boxes;
    sync.Apply(record, 1, 1, -1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("개체순서 무한루프")});
    // The objects placed before the loop gave up stay.
    EXPECT_EQ(ObjectKinds(sync.pane, 0), (QList<int>{0, 1, 3}));
}

// A layer that ends up without an object loses its block; without a rebuild the step
// always reports a resize.
TEST(PropertySyncRebuild, EmptyLayersLoseTheirBlocksAndChangesInPlaceResize)
{
    SyncHost sync;
    CProperty_BASE record;
    AddLayer(record, 2);
    AddVolume(AddLayer(record, 2), 0);
    sync.Apply(record, 1, 1, 4);
    EXPECT_EQ(sync.pane.GetBlockCount(), 2);
    EXPECT_EQ(ObjectKinds(sync.pane, 1), (QList<int>{1}));

    // Nothing of the block changes: its range as it is.
    CProperty_BASE same;
    same.m_price.m_scaleValue1 = sync.pane.GetDrawBlock(0)->m_dStartRatio;
    same.m_price.m_scaleValue2 = sync.pane.GetDrawBlock(0)->m_dEndRatio;
    sync.Apply(same, 1, 0, 4);
    EXPECT_EQ(sync.WindowCount(WM_CHART_DATAGRID_UPDATE), 1);
}

// A chart record whose price layer is numbered past its layers (a damaged workspace) builds
// the price pane, and the record read back from it builds the same pane: a workspace saved,
// loaded and saved again keeps its drawing settings (they used to come back as a blank
// record's, then as the price pane's).
TEST(PropertySyncRebuild, APriceLayerNumberedPastTheLayersBuildsThePricePane)
{
    SyncHost sync;
    CProperty_BASE record;
    record.m_price.m_layerId = 687996927;
    record.m_price.m_fontSize = 12;
    sync.Apply(record, 1, 1, ENPropertyChgType(-1));
    ASSERT_EQ(sync.pane.GetBlockCount(), 1);
    EXPECT_EQ(sync.pane.GetDrawBlock(0)->GetFirstObjKindType(), OBJECT_KIND_PRICE);
    CProperty_BASE stored;
    sync.chain.GetChtGlobalProperty(&stored, ENPropertyChgType(-1), 0);
    EXPECT_EQ(stored.m_price.m_layerId, 0);
    EXPECT_EQ(stored.m_price.m_fontSize, 12);
    // The swing-point settings of a price pane whose swing points are off, not a blank record's.
    EXPECT_NE(stored.m_draw.m_swing.SwingValue, DBL_MAX);

    SyncHost again;
    again.Apply(stored, 1, 1, ENPropertyChgType(-1));
    ASSERT_EQ(again.pane.GetBlockCount(), 1);
    CProperty_BASE storedAgain;
    again.chain.GetChtGlobalProperty(&storedAgain, ENPropertyChgType(-1), 0);
    EXPECT_EQ(storedAgain.m_price.m_layerId, 0);
    EXPECT_EQ(storedAgain.m_draw.CompareProperty(&stored.m_draw), 0);
    EXPECT_EQ(storedAgain.m_draw.m_swing.SwingValue, stored.m_draw.m_swing.SwingValue);
}

// A layer besides the price layer that names the price kind (a damaged workspace held one)
// builds a price pane of its own; the record read back numbers the price layer and that pane
// in block order, so it builds the same panes and reads back the same again (the second pane
// used to overwrite the price record, numbered past the layers written).
TEST(PropertySyncRebuild, ASecondPriceLayerReadsBackAsItsOwnLayer)
{
    SyncHost sync;
    CProperty_BASE record;
    record.m_price.m_layerId = -1;
    CProperty_YLAYER& extra = record.m_yLayers.append();
    extra.m_layerId = 0;
    extra.m_paneKind = OBJECT_KIND_PRICE;
    sync.Apply(record, 1, 1, ENPropertyChgType(-1));
    const int blocks = sync.pane.GetBlockCount();
    CProperty_BASE stored;
    sync.chain.GetChtGlobalProperty(&stored, ENPropertyChgType(-1), 0);
    EXPECT_EQ(stored.m_price.m_layerId, 0);
    EXPECT_EQ(int(stored.m_yLayers.size()), blocks - 1);

    SyncHost again;
    again.Apply(stored, 1, 1, ENPropertyChgType(-1));
    EXPECT_EQ(again.pane.GetBlockCount(), blocks);
    CProperty_BASE storedAgain;
    again.chain.GetChtGlobalProperty(&storedAgain, ENPropertyChgType(-1), 0);
    EXPECT_EQ(storedAgain.m_price.m_layerId, stored.m_price.m_layerId);
    ASSERT_EQ(storedAgain.m_yLayers.size(), stored.m_yLayers.size());
    for (qsizetype i = 0; i < stored.m_yLayers.size(); ++i) {
        EXPECT_EQ(storedAgain.m_yLayers[i].m_layerId, stored.m_yLayers[i].m_layerId);
        EXPECT_EQ(storedAgain.m_yLayers[i].m_paneKind, stored.m_yLayers[i].m_paneKind);
    }
}

// Layers that share a number (a damaged workspace: its price layer and
// another both numbered 1, none numbered 0) each build their pane once, one of them the price
// pane, and the record read back numbers them soundly (the first number missing used to end
// the rebuild: a chart without panes, saved so).
TEST(PropertySyncRebuild, LayersSharingANumberBuildEveryPane)
{
    struct Case {
        const char* name;
        int price;
        QList<int> others;
    };
    const Case cases[] = {
        {"price and another both 1", 1, {1}},
        {"two layers share 1 after the price layer", 0, {1, 1}},
        {"price 1 and another numbered past the layers", 1, {5}},
        {"price 1 and another numbered below 0", 1, {-3}},
        {"sound", 0, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncHost sync;
        CProperty_BASE record;
        record.m_price.m_layerId = c.price;
        for (qsizetype i = 0; i < c.others.size(); ++i) {
            CProperty_YLAYER& layer = AddLayer(record, 2);
            layer.m_layerId = c.others[i];
            AddCompared(layer, 3, QStringLiteral("00593%1").arg(i), 0);
        }
        const int layers = record.GetYLayerSize();
        sync.Apply(record, 1, 1, ENPropertyChgType(-1));
        ASSERT_EQ(sync.pane.GetBlockCount(), layers);
        int priceBlocks = 0;
        for (int b = 0; b < layers; ++b)
            priceBlocks += sync.pane.GetDrawBlock(b)->GetFirstObjKindType() == OBJECT_KIND_PRICE;
        EXPECT_EQ(priceBlocks, 1);

        CProperty_BASE stored;
        sync.chain.GetChtGlobalProperty(&stored, ENPropertyChgType(-1), 0);
        ASSERT_EQ(stored.GetYLayerSize(), layers);
        QList<int> numbers{stored.m_price.m_layerId};
        for (qsizetype i = 0; i < stored.m_yLayers.size(); ++i)
            numbers.append(stored.m_yLayers[i].m_layerId);
        std::sort(numbers.begin(), numbers.end());
        for (int n = 0; n < layers; ++n)
            EXPECT_EQ(numbers[n], n);
    }
}

// A price layer naming another pane kind (a damaged workspace's 256) still builds the price
// pane: the record read back has its price layer, and reads back the same again (it used to
// build a pane without prices, read back as one more layer at every save).
TEST(PropertySyncRebuild, APriceLayerOfAnotherKindStillBuildsThePricePane)
{
    SyncHost sync;
    CProperty_BASE record;
    record.m_price.m_layerId = 0;
    record.m_price.m_paneKind = ENObjectKindType(256);
    sync.Apply(record, 1, 1, ENPropertyChgType(-1));
    ASSERT_GE(sync.pane.GetBlockCount(), 1);
    EXPECT_EQ(sync.pane.GetDrawBlock(0)->GetFirstObjKindType(), OBJECT_KIND_PRICE);
    CProperty_BASE stored;
    sync.chain.GetChtGlobalProperty(&stored, ENPropertyChgType(-1), 0);
    EXPECT_EQ(stored.m_price.m_layerId, 0);
    EXPECT_EQ(stored.m_price.m_paneKind, OBJECT_KIND_PRICE);

    SyncHost again;
    again.Apply(stored, 1, 1, ENPropertyChgType(-1));
    EXPECT_EQ(again.pane.GetBlockCount(), sync.pane.GetBlockCount());
    CProperty_BASE storedAgain;
    again.chain.GetChtGlobalProperty(&storedAgain, ENPropertyChgType(-1), 0);
    EXPECT_EQ(storedAgain.m_price.m_layerId, 0);
    EXPECT_EQ(storedAgain.m_yLayers.size(), stored.m_yLayers.size());
}

TEST(PropertySyncRebuild, StoredToolsComeBackWithTheirLayers)
{
    // A chart with a trend line and a horizontal line is read into a record; a second chart
    // rebuilt from it with its tools has the same tools in the same block.
    SyncHost source;
    source.chain.DrawBlockChain(ENDataParsingType(0));
    for (int kind : {int(ANAL_TOOL_TREND_LINE), int(ANAL_TOOL_HORZ_LINE)}) {
        tagANALNPointInfo tool;
        tool.nBlock = 0;
        tool.nKind = kind;
        source.pane.AddANALToolNPointInfo(tool, 1);
    }
    ASSERT_EQ(source.pane.GetANALToolCount(0, 0), 2);
    CProperty_BASE record;
    source.chain.GetChtGlobalProperty(&record, ENPropertyChgType(-1), 0);

    SyncHost rebuilt;
    ASSERT_EQ(rebuilt.pane.GetANALToolCount(0, 0), 0);
    rebuilt.Apply(record, 0, 1, ENPropertyChgType(-1));
    ASSERT_EQ(rebuilt.pane.GetANALToolCount(0, 0), 2);
    EXPECT_EQ(rebuilt.pane.GetANALToolType(0, 0), int(ANAL_TOOL_TREND_LINE));
    EXPECT_EQ(rebuilt.pane.GetANALToolType(0, 1), int(ANAL_TOOL_HORZ_LINE));
    // Without the tools (toolFlag 1) the rebuilt chart has none.
    SyncHost plain;
    plain.Apply(record, 1, 1, ENPropertyChgType(-1));
    EXPECT_EQ(plain.pane.GetANALToolCount(0, 0), 0);
}
