// The setting a chart frame starts from: a control's first frames take the built-in
// defaults (price, a volume layer and the two moving averages), an added frame the screen's
// last status, a workspace's frame waits for the workspace's setting.
#include "StatusHost.h"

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
        if (c.mode < 0)
            EXPECT_EQ(window.IsChartWorkspacePropMode(), 0);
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

} // namespace startup_tests
