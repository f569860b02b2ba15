#pragma once

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <memory>

// A real frame with its chart window inside a control stand-in, inside a host window that
// records what the frame tells it. The frame is shown (offscreen) and laid out, so that the
// chart area has a size.
class ChartWndRecalcFixture : public ::testing::Test {
protected:
    ChartWndRecalcFixture() : control(&host)
    {
        host.resize(640, 400);
        control.resize(640, 400);
        host.show();
        frame = std::make_unique<CChartManager>();
        EXPECT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &control, 101, ChartFrameOwner::Chart));
        frame->SetShowBars(1, 1);
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager({}, {}, QStringLiteral("0501"), -1);
        frame->resize(640, 400);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
    }

    // count daily bars from 2025-01-01 in packet kind 0 (or another kind).
    void AddBars(int count, int kind = 0)
    {
        CPacketMemory* packet = pane->GetPacket(ENPacketMemoryType(kind));
        for (int i = 0; i < count; ++i)
            packet->AddBasic(Bar(20250101.0 + i, 100.0 + i % 7));
    }
    static tagPacketCoreData Bar(double dateTime, double close)
    {
        tagPacketCoreData bar;
        bar.dDateTime = dateTime;
        bar.dOpen = close - 1.0;
        bar.dHigh = close + 2.0;
        bar.dLow = close - 2.0;
        bar.dClose = close;
        bar.dVolume = 1000.0;
        return bar;
    }
    // A block of a price object and a user series after the basic chart's blocks; the
    // series, null when it was not made.
    CObjectIndex* AddUserSeries()
    {
        pane->CreateChartFrame(QStringLiteral("[일시]<이동평균>,\r\n"), QStringLiteral(","));
        pane->ResizeBasicBlock(CRect(), 0);
        for (int b = 0; b < pane->GetBlockCount(); ++b)
            for (int o = 0; pane->GetObjectIndex(b, o); ++o)
                if (pane->GetObjectIndex(b, o)->GetObjectKindType() == OBJECT_KIND_INDICATOR)
                    return pane->GetObjectIndex(b, o);
        return nullptr;
    }

    RecordingWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
};
