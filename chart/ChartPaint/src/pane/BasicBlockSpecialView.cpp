// How much of a special chart's own series its pane shows after a build: every element when
// the elements fit the block at the least width their renderers draw them with, else the
// newest that fit. The kinds drawn over the price bars keep the bars' view.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

// Pixels one element needs, with the empty column the bar walk keeps between elements: a box
// of three pixels (narrower boxes are drawn as lines), a point-and-figure column of marks,
// a swing line and its turn.
int LeastElementWidth(int kind)
{
    switch (kind) {
    case 10:
    case 13:
        return 4;
    case 11:
        return 6;
    case 14:
    case 16:
        return 3;
    default:
        return 0;
    }
}

} // namespace

int CBasicBlock::GetSpecialFitViewSize() const
{
    const int least = LeastElementWidth(m_PriceKind);
    const CPacketMemory* series = m_PacketMemory[7];
    const int n = series ? series->GetPacketSize() : 0;
    if (m_AnalysisChart != 1 || least == 0)
        return -1;
    const CCalcBlock* special = m_CalcBlocks[0];
    // A block not laid out yet is as wide as the pane's chart area.
    const int width = special && !special->m_rcBlock.IsRectEmpty() ? special->m_rcBlock.Width()
                                                                    : m_BasicBlockRegion.Width();
    if (width <= 0)
        return n;
    return std::min(n, std::max(1, width / least));
}

int CBasicBlock::IsElementSeriesView() const
{
    const int kind = m_PriceKind;
    return m_AnalysisChart == 1 && (kind == 10 || kind == 11 || kind == 13 || kind == 14 || kind == 16) ? 1 : 0;
}
