#pragma once

#include "CalcBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ToolRecordApply.h"

// Where a special-chart block's tool points take their snapped values: a bar column (snap
// 1-4) of one of the pane's stores, the block range's maximum (5) and minimum (6).
class SpecialToolSource : public ANALRecordSource {
public:
    static constexpr ENPacketMemoryType kSeriesStore = 7; // the special chart's own bars
    static constexpr ENPacketMemoryType kPriceStore = 0;

    explicit SpecialToolSource(const CCalcBlock& block, ENPacketMemoryType store = kSeriesStore)
        : m_block(block), m_store(store)
    {
    }

    const CPacketMemory* Packet() const
    {
        return m_block.m_pBasicBlock ? m_block.m_pBasicBlock->GetPacket(m_store) : nullptr;
    }
    double BarPrice(int snapType, int xIndex) const override
    {
        const CPacketMemory* packet = Packet();
        if (!packet || xIndex < 0 || xIndex >= packet->GetPacketSize())
            return CHART_EMPTY_VALUE;
        return packet->GetValue(ENPacketDataType(snapType), xIndex);
    }
    double AxisMaximum() const override { return m_block.m_dBlockMax; }
    double AxisMinimum() const override { return m_block.m_dBlockMin; }
    // The value a snap type gives at a bar; the largest double for a free point.
    double SnapValue(int snapType, int xIndex) const
    {
        if (snapType >= 1 && snapType <= 4)
            return BarPrice(snapType, xIndex);
        if (snapType == 5)
            return AxisMaximum();
        if (snapType == 6)
            return AxisMinimum();
        return CHART_EMPTY_VALUE;
    }
    // The close of the bar at an index; the largest double without one.
    double CloseAt(int xIndex) const { return BarPrice(PDT_CLOSE, xIndex); }

private:
    const CCalcBlock& m_block;
    ENPacketMemoryType m_store;
};
