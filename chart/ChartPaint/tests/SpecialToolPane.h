#pragma once

#include "SpecialTitleFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"

#include <vector>

// The special-chart block of SpecialTitleCanvas (texts measured in the fixed-metrics font,
// 6 pixels a character) with drawing tools of its own and a value range, so that points land
// on pixels; the pane counts the special series' records as its bars.
struct SpecialToolPane : SpecialTitleCanvas {
    explicit SpecialToolPane(ENPriceKindType kind = special_series::kRenko) : SpecialTitleCanvas(kind)
    {
        block->m_dYMax = 120.0;
        block->m_dYMin = 90.0;
        pane.SetPacketFullSize(Series()->GetPacketSize());
    }

    CANALDraw* AddTool(ENANALToolType type)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, type, 1);
        block->m_arrTool.append(tool);
        return tool;
    }

    // The special series replaced by bars dated 20261201 on with these closes (open, high and
    // low equal to them, volume 100).
    void Closes(const std::vector<double>& closes)
    {
        Series()->ClearPacket();
        for (size_t i = 0; i < closes.size(); ++i) {
            tagPacketCoreData r;
            r.dDateTime = 20261201 + double(i);
            r.dOpen = r.dHigh = r.dLow = r.dClose = closes[i];
            r.dVolume = 100.0;
            Series()->AddBasic(r);
        }
        pane.SetPacketFullSize(int(closes.size()));
        pane.SetEndIndex(int(closes.size()) - 1);
        pane.SetPacketViewSize(int(closes.size()));
    }
};
