// The selection squares over a selected price or volume series.
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

int CDrawBlock::SelectMarkStep(int visibleBars)
{
    if (visibleBars < 5)
        return 2;
    if (visibleBars < 10)
        return 4;
    if (visibleBars < 20)
        return 5;
    if (visibleBars < 50)
        return 6;
    if (visibleBars < 100)
        return 8;
    return visibleBars / 10;
}

int CDrawBlock::SelectMarkHalfSize(double barWidth)
{
    return 1 + std::clamp(int(barWidth), 4, 12) / 2;
}

void CDrawBlock::DrawBasicSelectMark(int column, double max, double min, double barWidth, int bPrice)
{
    const int start = m_pBasicBlock->GetStartIndex();
    const int end = m_pBasicBlock->GetEndIndex();
    const CPacketMemory* store = m_pBasicBlock->GetPacket(0);
    if (!m_pDC || !store || start < 0 || start > end)
        return;
    const int step = SelectMarkStep(m_pBasicBlock->GetPacketViewSize());
    const int half = SelectMarkHalfSize(barWidth);
    const int percent = bPrice == 1 ? IsRateScaleObject(nullptr) : 0;
    const auto source = ENPacketDataType(bPrice == 1 ? column : PDT_VOLUME);

    // White squares, outline and inside alike. They are filled without an outline one pixel
    // larger: an outline painted over its own fill would cancel out where the two meet in
    // exclusive-or mode, and the square would not be whole.
    RendererDC dc(*this);
    dc.NullPen();
    dc.Select(dc.MakeBrush(0xFFFFFF));
    dc.XOR();
    int x = CalcXCenterPos(0, 0);
    for (int i = start, k = 0; i <= end; ++i, ++k) {
        if (k % step != 0)
            continue;
        const double value = ToRendererValue(store->GetValue(source, i), percent);
        if (value != DBL_MAX) {
            const int y = RendererYPos(value, max, min, bPrice == 1 ? 0 : 1);
            Rectangle(m_pDC, x - half, y - half, x + half + 1, y + half + 1);
        }
        x = IsFixedBarStep() ? x + (int(barWidth) + 1) * step : CalcXCenterPos(k + step, 0);
    }
}
