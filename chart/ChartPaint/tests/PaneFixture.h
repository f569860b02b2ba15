#pragma once

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"

#include <QList>

#include <initializer_list>
#include <vector>

// A pane on a memory DC with chart-object blocks laid out side by side in height, objects
// added by kind, and a main series of bars.
struct PaneFixture {
    explicit PaneFixture(int blocks = 0)
    {
        for (int i = 0; i < blocks; ++i)
            pane.CreateDrawBlock(i, 0);
    }

    CDrawBlock& Block(int i) { return *pane.GetDrawBlock(i); }

    CObjectIndex* Add(int block, ENObjectKindType kind, int yScale, const QString& name)
    {
        auto* object = new CObjectIndex(kind, yScale, name);
        Block(block).AddChartObject(object);
        return object;
    }

    // Bars with these date-times and closes (volume 100 each unless given).
    void Bars(std::initializer_list<double> dateTimes, std::initializer_list<double> closes = {},
              std::initializer_list<double> volumes = {})
    {
        QList<tagPacketCoreData> bars;
        auto close = closes.begin();
        auto volume = volumes.begin();
        for (double dateTime : dateTimes) {
            tagPacketCoreData bar;
            bar.dDateTime = dateTime;
            bar.dClose = close != closes.end() ? *close++ : 100.0;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose;
            bar.dVolume = volume != volumes.end() ? *volume++ : 100.0;
            bars.append(bar);
        }
        Store(bars);
    }

    // Bars of open, high, low and close, dated 1, 2, ... with volume 100.
    struct Ohlc {
        double open, high, low, close;
    };
    void Candles(const std::vector<Ohlc>& candles)
    {
        QList<tagPacketCoreData> bars;
        for (const Ohlc& c : candles) {
            tagPacketCoreData bar;
            bar.dDateTime = bars.size() + 1.0;
            bar.dOpen = c.open;
            bar.dHigh = c.high;
            bar.dLow = c.low;
            bar.dClose = c.close;
            bar.dVolume = 100.0;
            bars.append(bar);
        }
        Store(bars);
    }

    // The main series, every bar in view.
    void Store(const QList<tagPacketCoreData>& bars)
    {
        CPacketMemory* main = pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        for (const tagPacketCoreData& bar : bars)
            main->AddBasic(bar);
        pane.SetPacketFullSize(main->GetPacketSize());
        pane.SetStartIndex(0);
        pane.SetEndIndex(main->GetPacketSize() - 1);
        pane.SetPacketViewSize(main->GetPacketSize());
    }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
};
