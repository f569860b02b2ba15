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

    // The owners' set-up after CreateBlockChain; with rows > 0 that many sample rows.
    void Start(int period, int rows = 40, int market = -1)
    {
        preview.SetPacketPeriodType(period);
        preview.SetPathChtSys(RootFile(QStringLiteral("sample/Data/Chart")));
        preview.SetMarketCateType(market);
        if (rows > 0) {
            ASSERT_EQ(preview.LoadTempData(rows), 1);
        }
        preview.InitPreviewWnd();
    }

    // Start, then the starting objects and a default record applied, as the pages do.
    void StartChart(int period = 4, int market = -1)
    {
        Start(period, 40, market);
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
