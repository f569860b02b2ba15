// The borders of blocks that overlap (the overlapping layout): which border a point is on,
// with the side of the pair of blocks it belongs to, and the drag that moves it. One block
// may reach over its neighbour, so the upper block's bottom and the lower block's top move
// apart from each other.
#include "ChartPaint/BasicBlock.h"

#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include <cfloat>
#include <cstdlib>

namespace {

constexpr int OVERLAP_BORDER_TOLERANCE = 3;
// Bottoms of a pair this close count as one line: the band then reaches 4 pixels off it.
constexpr int SHARED_LINE_REACH = 4;

bool OnOverlapBorder(int a, int b)
{
    return std::abs(a - b) <= OVERLAP_BORDER_TOLERANCE;
}

} // namespace

int CBasicBlock::OverlapBoundaryIndex(CPoint point, int* side) const
{
    *side = 0;
    if (m_AnalysisChart || m_BlockArrangeImp == 1 || m_ExpandExButton || m_DrawBlocks.isEmpty()
        || point.x <= m_BlockRegion.left || point.x >= m_BlockRegion.right)
        return -1;
    const int y = point.y;
    for (int pair = 0; pair + 1 < m_DrawBlocks.size(); ++pair) {
        const int first = m_DrawBlocks.at(pair)->m_rcBlock.bottom;
        const int second = m_DrawBlocks.at(pair + 1)->m_rcBlock.bottom;
        if (std::abs(first - second) > OVERLAP_BORDER_TOLERANCE) {
            if (OnOverlapBorder(first, y)) {
                *side = -1;
                return pair;
            }
            if (OnOverlapBorder(second, y)) {
                *side = 1;
                return pair;
            }
        } else if (y >= second - SHARED_LINE_REACH && y <= second) {
            *side = 1;
            return pair;
        } else if (y >= first && y <= first + SHARED_LINE_REACH) {
            *side = -1;
            return pair;
        }
    }
    return -1;
}

bool CBasicBlock::DragOverlapBorder(CPoint point)
{
    // The border is named by the block below it: a bottom edge belongs to that block and the
    // next one, a top edge to the block before it and that block.
    const int border = m_BoundaryIndex;
    const int count = int(m_DrawBlocks.size());
    int upperIndex = -1;
    if (m_BoundarySide == 1 && border + 1 < count)
        upperIndex = border;
    else if (m_BoundarySide == -1 && border >= 1 && border < count)
        upperIndex = border - 1;
    if (upperIndex < 0)
        return true;
    CDrawBlock* upper = m_DrawBlocks.at(upperIndex);
    CDrawBlock* lower = m_DrawBlocks.at(upperIndex + 1);
    const int y = point.y;
    const double height = double(m_BasicBlockRegion.bottom);
    const double ratio = height > 0 ? double(y) / height : DBL_MAX;
    const auto setUpperBottom = [&] {
        upper->m_rcBlock.bottom = y;
        upper->SetBlockRatio(DBL_MAX, ratio);
    };
    const auto setLowerTop = [&] {
        lower->m_rcBlock.top = y;
        lower->SetBlockRatio(ratio, DBL_MAX);
    };
    const int upperBottom = upper->m_rcBlock.bottom;
    const int lowerTop = lower->m_rcBlock.top;
    const int dy = m_PressPoint.y - y;
    bool moved = false;
    if (std::abs(upperBottom - lowerTop) <= OVERLAP_BORDER_TOLERANCE) {
        // Blocks that meet: a bottom edge only goes down over the lower block, a top edge
        // only up over the upper one.
        if (m_BoundarySide == 1 && dy < 0) {
            setUpperBottom();
            moved = true;
        } else if (m_BoundarySide == -1 && dy > 0) {
            setLowerTop();
            moved = true;
        }
    } else if (m_BoundarySide == -1 && y < upperBottom && upperBottom > lowerTop
               && y > upper->m_rcBlock.top + PaneMouse::BORDER_MIN_HEIGHT) {
        setLowerTop();
        moved = true;
    } else if (m_BoundarySide == 1 && y > lowerTop && upperBottom > lowerTop
               && y < lower->m_rcBlock.bottom - PaneMouse::BORDER_MIN_HEIGHT) {
        setUpperBottom();
        moved = true;
    } else if (upperBottom < lowerTop) {
        // Blocks with a gap between them: the upper block's bottom ratio closes the gap, its
        // pixel edge follows the mouse.
        upper->m_rcBlock.bottom = y;
        upper->SetBlockRatio(DBL_MAX, height > 0 ? double(lowerTop) / height : DBL_MAX);
        moved = true;
    }
    if (moved) {
        m_MouseStartTracing = 0;
        m_EventRedrawn = 1;
        RedrawBlockChain();
    }
    return true;
}
