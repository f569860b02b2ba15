#pragma once

#include "ChartOverlay/PreviewWnd.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "BuildPaths.h"

#include "platform/WinStyles.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// One bar of the price data.
inline tagPacketCoreData Bar(double dateTime, double open, double high, double low, double close, double volume)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    bar.dOpen = open;
    bar.dHigh = high;
    bar.dLow = low;
    bar.dClose = close;
    bar.dVolume = volume;
    return bar;
}

// What the owners set between CreateBlockChain and SetChartGlobalProperty.
struct PreviewSetup {
    int period = 4;
    int rows = 40; // sample rows loaded, none for 0
    int market = -1;
    int fxBuySell = 0;
    int graphBinding = 0;
    bool init = true; // InitPreviewWnd at the end
};

// A preview on a shown dialog-sized parent, set up in the owners' order: the window, the
// chart area, the settings, the sample data and the pane's initialisation. The system
// folder is the sample installation's chart folder, whose moving average the starting
// objects use.
class PreviewFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        parent.resize(kWidth + 20, kHeight + 20);
        parent.show();
        ASSERT_TRUE(preview.Create(WS_CHILD | WS_VISIBLE, QRect(10, 10, kWidth, kHeight), &parent, 1000));
        ASSERT_EQ(preview.CreateBlockChain(0), 1);
    }

    // The owners' set-up of a preview after CreateBlockChain.
    static void SetUpPreview(CPreviewWnd& p, const PreviewSetup& s)
    {
        p.SetPacketPeriodType(s.period);
        p.SetPathChtSys(RootFile(QStringLiteral("sample/Data/Chart")));
        p.SetMarketCateType(s.market);
        p.SetFXBuySell(s.fxBuySell);
        p.SetGraphBindingType(s.graphBinding);
        if (s.rows > 0) {
            EXPECT_EQ(p.LoadTempData(s.rows), 1);
        }
        if (s.init)
            p.InitPreviewWnd();
    }

    void Start(const PreviewSetup& s) { SetUpPreview(preview, s); }

    // One more preview on the parent, made and set up as the fixture's.
    std::unique_ptr<CPreviewWnd> MakePreview(const PreviewSetup& s)
    {
        auto made = std::make_unique<CPreviewWnd>();
        EXPECT_TRUE(made->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 300, 200), &parent, 1000));
        EXPECT_EQ(made->CreateBlockChain(0), 1);
        SetUpPreview(*made, s);
        return made;
    }

    // Start, then the starting objects and a default record applied, as the pages do.
    void StartChart(const PreviewSetup& s = {})
    {
        Start(s);
        preview.InitFMChartProperty(0);
        preview.SetChartGlobalProperty(&record, 0, 1);
    }

    CBasicBlock& Pane() { return *preview.GetBasicBlock(); }
    CBlockChain& Chain() { return *preview.GetBlockChain(); }
    int StoreSize(int store) { return Pane().GetPacket(store) ? Pane().GetPacket(store)->GetPacketSize() : -1; }
    // The objects of a sub-block as "kind name", in order.
    QStringList Objects(int block)
    {
        QStringList objects;
        const int count = Pane().GetBlockObjectCount(block, -1);
        for (int i = 0; i < count; ++i) {
            QString name;
            ENObjectKindType kind = -1;
            int yScale = -1;
            int system = 0;
            Pane().GetBlockObjectInfo(block, i, name, kind, yScale, system);
            objects << QStringLiteral("%1 %2").arg(kind).arg(name);
        }
        return objects;
    }

    // The full draws of the pane from now on.
    int* CountDraws()
    {
        auto counter = std::make_shared<int>(0);
        draws = counter;
        Pane().SetPaneDrawTrace([counter](const QString& step) {
            if (step.startsWith(QLatin1String("Background")))
                ++*counter;
        });
        return counter.get();
    }

    QWidget parent;
    CPreviewWnd preview;
    CProperty_BASE record;
    std::shared_ptr<int> draws;
};
