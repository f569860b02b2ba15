// The setting a chart frame starts from: a control's first frames take the built-in
// defaults (price, a volume layer and the two moving averages), an added frame the screen's
// last status, a workspace's frame waits for the workspace's setting.
#include "StatusHost.h"

#include "ChartDialogs/RecordFields.h"

namespace startup_tests {

using StartupProperty = StatusHost;

const QString kPriceAverage = QStringLiteral("가격이동평균");
const QString kVolumeAverage = QStringLiteral("거래량이동평균");

TEST_F(StartupProperty, EachStartTakesItsSettingFromWhereItsModeSays)
{
    enum Status { None, WithoutAverages, WithAverages };
    struct Case {
        const char* name;
        int mode;
        int initAverages;     // the control's choice for a reset to the defaults
        Status lastStatus;    // the screen's "LastChartStatus.lcs"
        bool volumeBlock;     // a volume block beside the price block
        bool averages;        // both moving averages, each on its own block
    };
    const Case cases[] = {
        {"a control's first frame: the defaults", -1, 1, None, true, true},
        {"the defaults ignore a last status", -1, 1, WithoutAverages, true, true},
        {"the control left the averages out", -1, 0, None, true, false},
        {"an added frame copies the last status", 0, 1, WithoutAverages, true, false},
        {"an added frame copies the last status's averages", 0, 0, WithAverages, true, true},
        {"an added frame without a last status: the plain setting", 0, 1, None, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(StatusPath("LastChartStatus.lcs"));
        if (c.lastStatus != None) {
            // The frame selected when the control added one saved its status.
            auto selected = Start(-1, [&](CChartWnd& w) { w.SetInitMAIndExist(c.lastStatus == WithAverages); });
            selected->GetChartWindow()->SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
            ASSERT_TRUE(Exists(StatusPath("LastChartStatus.lcs")));
        }
        auto frame = Start(c.mode, [&](CChartWnd& w) { w.SetInitMAIndExist(c.initAverages); });
        CChartWnd& window = *frame->GetChartWindow();
        ASSERT_NE(window.GetChartProperty(), nullptr);
        CBasicBlock& pane = *window.GetBasicBlock();
        EXPECT_EQ(pane.GetChartKindObjCount(OBJECT_KIND_PRICE, 0), 1);
        EXPECT_EQ(pane.GetPriceBlockIndex(), 0);
        EXPECT_EQ(pane.GetBlockCount(), c.volumeBlock ? 2 : 1);
        EXPECT_EQ(pane.GetChartKindObjCount(OBJECT_KIND_VOLUME, 0), c.volumeBlock ? 1 : 0);
        EXPECT_EQ(BlockOf(pane, kPriceAverage), c.averages ? 0 : -1);
        EXPECT_EQ(BlockOf(pane, kVolumeAverage), c.averages ? pane.GetVolumeBlockIndex() : -1);
        if (c.mode < 0) {
            EXPECT_EQ(window.IsChartWorkspacePropMode(), 0);
        }
    }
}

TEST_F(StartupProperty, AWorkspacesFrameReadsNoStatusAndAppliesNothingUntilItsSettingComes)
{
    // A last status that would take the averages away from the pane's own blocks.
    auto selected = Start(-1, [](CChartWnd& w) { w.SetInitMAIndExist(0); });
    CProperty_BASE status;
    status.CopyProperty(selected->GetChartWindow()->GetChartProperty());
    status.m_data.m_itemCode = QStringLiteral("005930");
    WriteStatus("LastChartStatus.lcs", status);

    auto frame = Start(1);
    CChartWnd& window = *frame->GetChartWindow();
    EXPECT_EQ(window.IsChartWorkspacePropMode(), 1);
    // The record exists for the workspace to fill; the window took nothing from the file.
    ASSERT_NE(window.GetChartProperty(), nullptr);
    EXPECT_TRUE(window.GetChartProperty()->m_data.m_itemCode.isEmpty());
    // A later status load in this mode applies the setting held, not the file.
    window.LoadChartStatus(1, 0, 1, 0);
    EXPECT_TRUE(window.GetChartProperty()->m_data.m_itemCode.isEmpty());
}

TEST_F(StartupProperty, AWorkspacesEventRulesReachTheMainPaneOfAChartControlsFrameOnly)
{
    for (ChartFrameOwner owner : {ChartFrameOwner::Chart, ChartFrameOwner::Graph}) {
        const bool chart = owner == ChartFrameOwner::Chart;
        SCOPED_TRACE(chart ? "chart" : "graph");
        auto frame = Start(1, [](CChartWnd&) {}, owner);
        frame->SetFrameIndex(3);
        CChartWnd& window = *frame->GetChartWindow();
        CBasicBlock& pane = *window.GetBasicBlock();
        // The item the window showed before the workspace's setting came.
        tagCommRequest item;
        item.strCode = QStringLiteral("000660");
        item.strName = QStringLiteral("OLD");
        item.nMarket = 1001;
        item.nPeriodType = 2;
        window.SetCommRequest(item, 0);
        // A rule the pane watched before the workspace's setting came.
        tagEventHistoryInfo old;
        old.nEventKind = 70;
        pane.AddEventHistoryData(old);

        // The workspace's setting: its item, watched from 09:30 to 15:00, notices as alarms.
        CProperty_BASE& setting = *window.GetChartProperty();
        setting.m_data.m_itemCode = QStringLiteral("005930");
        setting.m_data.m_itemName = QStringLiteral("VIC");
        chart_record::MarketCode(setting) = QStringLiteral("1001");
        setting.m_data.m_periodType = 2;
        setting.m_eventHistoryOrder = 2;
        CProperty_BASE::CProperty_EVENT_ELEMENT start;
        start.m_value1 = 3;
        start.m_value2 = 70;
        start.m_text1 = QStringLiteral("start");
        start.m_number2 = 9;
        start.m_number3 = 30;
        CProperty_BASE::CProperty_EVENT_ELEMENT end = start;
        end.m_value2 = 71;
        end.m_number2 = 15;
        end.m_number3 = 0;
        setting.m_eventHistory = {start, end};
        window.LoadChartStatus(0, 0, 1, 0);

        ASSERT_EQ(pane.GetEventHistorySize(), chart ? 2 : 0);
        // The setting is applied in this mode too: the request follows the item it gives.
        EXPECT_EQ(window.CommRequest().strCode, QStringLiteral("005930"));
        EXPECT_EQ(window.CommRequest().strName, QStringLiteral("VIC"));
        if (!chart)
            continue;
        const tagEventHistoryInfo rule = pane.GetEventHistoryData(0);
        EXPECT_EQ(rule.nChartIndex, 3);
        EXPECT_EQ(rule.nOrderCheck, 3);
        EXPECT_EQ(rule.nExtra, 0);
        EXPECT_TRUE(rule.strExtra.isEmpty());
        EXPECT_EQ(rule.nEventKind, 70);
        EXPECT_EQ(rule.strObjectName, QStringLiteral("start"));
        EXPECT_EQ(pane.GetEventHistoryData(1).nEventKind, 71);
        EXPECT_EQ(pane.GetEventHistoryOrder(), 2);
        EXPECT_EQ(pane.GetEventHistoryTimeS(), 930);
        EXPECT_EQ(pane.GetEventHistoryTimeE(), 1500);
        // The title names the item with its market and the period watched.
        EXPECT_EQ(frame->GetTitleBar()->GetCode(), QStringLiteral("005930"));
        EXPECT_TRUE(frame->GetTitleBar()->GetName().startsWith(QStringLiteral("VIC")));
        EXPECT_EQ(frame->GetTitleBar()->GetPeriod(), QStringLiteral("1분"));
    }
}

TEST_F(StartupProperty, AResetToTheDefaultsDropsTheChartsObjectsAndSettingsButKeepsItsItem)
{
    auto frame = Start(-1);
    CChartWnd& window = *frame->GetChartWindow();
    CBasicBlock& pane = *window.GetBasicBlock();
    // The user changed the chart: the averages gone, options and the view changed.
    pane.DelFMChartObj(OBJECT_KIND_INDICATOR, ENObjectYScaleType(0), kPriceAverage, 0);
    CProperty_BASE& setting = *window.GetChartProperty();
    setting.m_data.m_gapCorrection = 1;
    setting.m_frame.m_xAxisHeight = 31;
    pane.SetXLayerSize(31);

    window.InitChartProperty(0, QString(), QString(), 0);
    EXPECT_EQ(BlockOf(pane, kPriceAverage), 0);
    EXPECT_EQ(BlockOf(pane, kVolumeAverage), pane.GetVolumeBlockIndex());
    // One of each: the reset deleted what was there before adding them again.
    EXPECT_EQ(pane.GetChartKindObjCount(OBJECT_KIND_INDICATOR, 0), 2);
    EXPECT_EQ(window.GetChartProperty()->m_data.m_gapCorrection, 0);
    EXPECT_EQ(window.GetChartProperty()->m_frame.m_xAxisHeight, CProperty_FRAME().m_xAxisHeight);
    EXPECT_EQ(pane.GetXLayerSize(), CProperty_FRAME().m_xAxisHeight);
    // The view is the period's default.
    EXPECT_EQ(window.GetLastViewSize(), window.GetDefViewCount(window.GetPeriodType()));
}

// The pixels of that colour in the rows from top to bottom (fractions of the height).
int PixelsOf(const QImage& image, QRgb colour, double top, double bottom)
{
    int count = 0;
    for (int y = int(image.height() * top); y < int(image.height() * bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

TEST_F(StartupProperty, ANewChartShowsCandlesVolumeBarsAndBothMovingAveragesOverTheirData)
{
    for (int averages : {1, 0}) {
        SCOPED_TRACE(averages);
        auto frame = Start(-1, [&](CChartWnd& w) { w.SetInitMAIndExist(averages); });
        frame->resize(400, 300);
        CChartWnd& window = *frame->GetChartWindow();
        CBasicBlock& pane = *window.GetBasicBlock();
        FeedBars(window);
        if (averages) {
            // Each average holds its lines' values: the five-day average of the last closes
            // and of the last volumes.
            const CPacketMemory& bars = *pane.GetPacket(0);
            double closes = 0, volumes = 0;
            for (int i = 55; i < 60; ++i) {
                closes += bars.GetBasic(i).dClose;
                volumes += bars.GetBasic(i).dVolume;
            }
            int block = -1, object = -1;
            ASSERT_EQ(pane.FindFmChartObj(kPriceAverage, block, object), OBJECT_KIND_INDICATOR);
            EXPECT_DOUBLE_EQ(pane.GetObjectIndex(block, object)->GetObjLogicData(0, 59), closes / 5);
            ASSERT_EQ(pane.FindFmChartObj(kVolumeAverage, block, object), OBJECT_KIND_INDICATOR);
            EXPECT_DOUBLE_EQ(pane.GetObjectIndex(block, object)->GetObjLogicData(0, 59), volumes / 5);
        }
        const QImage shot = window.grab().toImage();
        // Rising candles red, falling ones blue, in the price block; the volume bars below.
        EXPECT_GT(PixelsOf(shot, qRgb(255, 0, 0), 0.2, 0.55), 100);
        EXPECT_GT(PixelsOf(shot, qRgb(0, 0, 255), 0.2, 0.55), 100);
        EXPECT_GT(PixelsOf(shot, qRgb(255, 0, 0), 0.7, 0.95) + PixelsOf(shot, qRgb(0, 0, 255), 0.7, 0.95), 100);
        // The averages' lines in their colours (the definitions' green 5-day and purple
        // 20-day lines) over the price bars and over the volume bars.
        for (QRgb line : {qRgb(0, 160, 0), qRgb(192, 0, 192)}) {
            EXPECT_EQ(PixelsOf(shot, line, 0.2, 0.55) > 20, averages == 1);
            EXPECT_EQ(PixelsOf(shot, line, 0.7, 0.95) > 20, averages == 1);
        }
    }
}

} // namespace startup_tests
