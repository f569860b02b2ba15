#pragma once

#include "ChartWndFixture.h"

#include "ChartDataStore/ObjectIndex.h"

// The chart window fixture at a size the chart area draws in, with daily bars and a user
// series at hand.
class ChartDataFixture : public ChartWndFixture {
protected:
    void SetUp() override
    {
        host.resize(640, 400);
        control.resize(640, 400);
        ChartWndFixture::SetUp();
        frame->resize(640, 400);
    }
    // count daily bars from 2025-01-01 in packet kind 0 (or another kind).
    void AddDailyBars(int count, int kind = 0)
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
};
