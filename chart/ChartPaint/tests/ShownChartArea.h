/*
 * Builds a chart that is already on screen and painted, so a test can begin from a drawn state.
 * The constructor works in a fixed order: size and show the host, let Qt handle the pending
 * events, fill the pane, then size, zoom and draw through the chain.
 */
#pragma once

#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include <QApplication>

// A shown test host whose pane holds 80 daily bars and shows the last 40, drawn once.
struct ShownChartArea {
    ShownChartArea()
    {
        host.resize(640, 400);
        host.show();
        QApplication::processEvents();
        CBasicBlock& pane = host.Pane();
        for (int i = 0; i < 80; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250101.0 + i;
            // Opens run from 100 to 104 and closes from 101 to 103, so every bar stays inside its
            // fixed low of 98 and high of 106.
            bar.dOpen = 100.0 + i % 5;
            bar.dClose = 101.0 + i % 3;
            bar.dHigh = 106.0;
            bar.dLow = 98.0;
            bar.dVolume = 1000.0;
            pane.AddTimerPacket(0, bar, 0);
        }
        host.Chain().InitPacketSize(80, 0);
        host.Chain().OnZoomChange(2, 40, -1, 0, 0);
        host.Chain().DrawBlockChain(ENDataParsingType(0));
    }
    ChartAreaHost host;
};
