/*
 * Divides a chart pane's rectangle among its blocks and keeps their pixel rectangles, their start
 * and end ratios and the range of visible bars in step. A full layout enters through
 * ResizeBasicBlock, which stores the pane rectangle and hands over to the horizontal, vertical or
 * tile routine; these cut off the X axis strip first and then place the blocks in the rest. Ratios
 * are fractions of the height above the axis, and DBL_MAX marks one that is not set. The ResizeEx
 * routines rework block rectangles inside the regions an earlier layout left, so they depend on
 * one having run. The Equi methods turn the width of m_BasicBlockRegion into bar widths and bar
 * counts, so they too need its left and right edges up to date.
 */
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "BandPlacing.h"
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneLog.h"

#include "axes/XLayer.h"

#include "platform/Window.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Sent to the parent window by ResizeEquiViewSize when a resize changes the number of visible
// bars. The value lies in the WM_USER range, so it has a meaning only between windows that agree
// on it.
constexpr UINT WM_CHART_ZOOM_CHANGE = 0x7EB;

bool IsSet(const CDrawBlock& block)
{
    // Both ratios must be given. One alone counts as unset, because a share worked out from
    // DBL_MAX would be meaningless.
    return block.m_dStartRatio != DBL_MAX && block.m_dEndRatio != DBL_MAX;
}

double Share(const CDrawBlock& block)
{
    return block.m_dEndRatio - block.m_dStartRatio;
}

// A pane whose first block has the automatic left axis needs it once a block draws more
// than one value scale.
bool NeedsAutoLeftAxis(const QList<CDrawBlock*>& blocks)
{
    if (blocks.isEmpty() || blocks.first()->m_nYLayerExist != 3)
        return false;
    return std::any_of(blocks.begin(), blocks.end(), [](const CDrawBlock* block) { return block->GetYScaleCount() > 1; });
}

// The shares the blocks keep after blocks came (2), went (3), one was left unset (4) or
// the bands are stacked again (100).
QList<double> RebalancedShares(const QList<CDrawBlock*>& blocks, int mode)
{
    const int n = int(blocks.size());
    QList<double> shares;
    if (mode == 2) {
        // The caller guarantees at least one block, so the division is defined. p is the end of
        // the last block kept as it is, which is where the next kept block has to start.
        const double u = 1.0 / n;
        double p = 0.0;
        int given = 0;
        for (int i = 0; i < n; ++i) {
            CDrawBlock& block = *blocks.at(i);
            double share = -1.0;
            if (i == 0) {
                // The comparisons with 0.0 and p are exact, so they rely on neighbouring blocks
                // holding the very same value for their common edge.
                if (block.m_dStartRatio != 0.0)
                    share = u;
            } else if (block.m_dStartRatio == DBL_MAX
                       || (block.m_dStartRatio == p && i == n - 1 && block.m_dEndRatio != 1.0)) {
                share = u;
            } else if (block.m_dStartRatio != p) {
                // A block that does not start where the last kept one ended gets a small share:
                // with n = 3 it is 1/3 - 1/4 = 1/12.
                share = u - 1.0 / (n + 1);
            }
            if (share < 0.0) {
                p = block.m_dEndRatio;
            } else {
                // The share is written as a band from 0 so that Share() returns it below. p stays
                // put, so a new block in the middle does not make the block after it look
                // displaced.
                block.m_dStartRatio = 0.0;
                block.m_dEndRatio = share;
                ++given;
            }
        }
        // Scales the old shares down to make room. Two blocks of 0.5 plus one unset block give u =
        // 1/3, given = 1 and s = 1/3; dividing by 4/3 yields 0.375, 0.375 and 0.25, which add up
        // to 1.
        const double s = given > 1 ? double(given) / n : 1.0 / n;
        for (const CDrawBlock* block : blocks)
            shares.append(Share(*block) / (s + 1.0));
        return shares;
    }
    double setSum = 0.0;
    for (const CDrawBlock* block : blocks)
        if (mode == 3 || IsSet(*block))
            setSum += Share(*block);
    // In mode 4 one block takes all the room that is left, and with several unset blocks it is the
    // last of them; the others get a share of 0.
    int lastUnset = -1;
    for (int i = 0; i < n; ++i)
        if (!IsSet(*blocks.at(i)))
            lastUnset = i;
    for (int i = 0; i < n; ++i) {
        const CDrawBlock& block = *blocks.at(i);
        // Survivors grow in proportion: bands 0 to 0.5 and 0.75 to 1 have shares 0.5 and 0.25,
        // setSum is 0.75, and they become 2/3 and 1/3. In mode 4, a set share of 0.6 leaves 0.4
        // for the unset block.
        if (mode == 3)
            shares.append(Share(block) / setSum);
        else if (mode == 4)
            shares.append(i == lastUnset ? 1.0 - setSum : IsSet(block) ? Share(block) : 0.0);
        else
            shares.append(IsSet(block) ? Share(block) / setSum : 1.0 / (n + 1));
    }
    return shares;
}

} // namespace

void CBasicBlock::ResizeBasicBlock(const CRect& rect, int mode)
{
    // An empty rectangle means "lay out again in the present one", which is how SwapBlock and
    // ResizeRealNewsBlock call this. The stored regions then stay as they are.
    if (!rect.IsRectEmpty()) {
        m_BlockRegion = rect;
        m_NowBasicBlock = rect;
        m_BasicBlockRegion = rect;
        m_BlockRegion.DeflateRect(m_FrameMargin, m_FrameMargin);
    }
    // Default for the horizontal arrangement; the vertical and tile routines write their own count
    // afterwards, so this has to come first.
    m_TileColumnCount = 1;
    m_BlockArrangeImp = m_BlockArrange;
    if (IsBlockArrangeHorz())
        ResizeBlockHorzDisplay(mode);
    else if (m_BlockArrange == 1)
        ResizeBlockVertDisplay(mode);
    else if (m_BlockArrange == 2)
        ResizeBlockTileDisplay(mode);
    // The market map lays its items out again in the special-chart block's new rectangle.
    if (IsAnalysisChart() && m_PriceKind == 42 && m_CalcBlocks[0])
        m_CalcBlocks[0]->CalcMarketMapLayout();
}

// Gives the X axis a strip at the bottom of rect and returns what remains above it. With a bottom
// of 400 and an axis height of 20, the axis gets 380 to 400 and the blocks end at 380. Without an
// axis object the height is 0 and rect comes back unchanged.
CRect CBasicBlock::ResizeXLayerBlock(CRect rect)
{
    const int height = m_pXLayer ? m_pXLayer->CalcVerticalHeight(m_XAxisDataFormat) : 0;
    // A damaged setting may give a height or a place near the ends of int: the axis's top
    // stays within its range.
    const int top = static_cast<int>(std::clamp<long long>(static_cast<long long>(rect.bottom) - height, INT_MIN, INT_MAX));
    if (m_pXLayer)
        m_pXLayer->m_rcLayer = CRect(rect.left, top, rect.right, rect.bottom);
    rect.bottom = top;
    return rect;
}

// Stacks the special-chart blocks from top to bottom; all three arrangements use it. The first
// block gets two parts of the height and the following ones get one each.
void CBasicBlock::ResizeSpecialHorzDisplay(const CRect& area)
{
    // The count and the container's size are kept separately, so the smaller one bounds the loop.
    const int m = std::min(m_CalcBlockCount, int(m_CalcBlocks.size()));
    double c = 2.0;
    double r = 0.0;
    int top = m_BlockRegion.top;
    bool first = true;
    for (int i = 0; i < m; ++i) {
        CCalcBlock* block = m_CalcBlocks[i];
        if (!block)
            continue;
        // With two blocks, c runs 2, 3 over a divisor of 3, so the bands end at 2/3 and 1.
        const double e = c / (m + 1);
        StoreBandRatio(*block, r, e);
        r = e;
        c += 1.0;
        PlaceBand(*block, CRect(m_BlockRegion.left, top, m_BlockRegion.right, BandEdge(area.top, area.Height(), e)));
        // Read back from the placed block rather than computed again, so the next band starts
        // exactly where this one ended.
        top = block->m_rcBlock.bottom;
        if (first) {
            m_BasicBlockRegion.left = block->m_rcBlock.left;
            m_BasicBlockRegion.right = block->m_rcBlock.right;
            first = false;
        }
    }
    const CCalcBlock* head = m_CalcBlocks[0];
    if (head && head->m_nYLayerMode == 3 && m_PriceKind == 17)
        m_YLayerLeft_Auto = 1;
}

// Stacks the blocks from top to bottom. Mode 0 keeps the ratios unless they are unusable, mode 1
// splits the height afresh, and modes 2, 3, 4 and 100 rescale the existing shares before placing.
void CBasicBlock::ResizeBlockHorzDisplay(int mode)
{
    // Cleared first, because the code below only ever sets it to 1; otherwise an automatic axis
    // would outlast the block that needed it.
    m_YLayerLeft_Auto = 0;
    const bool noXAxis = m_PriceKind == 24 || m_PriceKind == 25 || m_PriceKind == 39 || m_PriceKind == 42;
    const CRect area = m_ShowXLayer && !noXAxis ? ResizeXLayerBlock(m_BlockRegion) : m_BlockRegion;
    m_BasicBlockRegion = area;
    if (m_AnalysisChart) {
        ResizeSpecialHorzDisplay(area);
        return;
    }
    const int n = int(m_DrawBlocks.size());
    const bool overlap = m_BlockOverlap != 0;
    if (mode == 0) {
        for (int i = n - 1; i >= 0; --i) {
            const CDrawBlock& block = *m_DrawBlocks.at(i);
            // A set block with equal ratios would have no height, so one such block makes the
            // whole pane split afresh. A block at 0.0 is excepted when m_ChartFrameType is
            // non-zero.
            if (block.m_dStartRatio == block.m_dEndRatio && block.m_dStartRatio != DBL_MAX
                && !(m_ChartFrameType != 0 && block.m_dStartRatio == 0.0))
                mode = 1;
        }
        // A first block covering 0 to 1 leaves no room for the others, as when a second block
        // joins a pane that had one.
        if (n > 1 && m_DrawBlocks.first()->m_dStartRatio == 0.0 && m_DrawBlocks.first()->m_dEndRatio == 1.0)
            mode = 1;
    } else if (mode == 2 || mode == 3 || mode == 4 || mode == 100) {
        // Overlapping blocks need not add up to the full height, so rescaling shares does not
        // apply to them and they are split afresh.
        if (overlap) {
            mode = 1;
        } else if (n >= 1 && !(n == 1 && mode == 2)) {
            const QList<double> shares = RebalancedShares(m_DrawBlocks, mode);
            double c = 0.0;
            for (int i = 0; i < n; ++i) {
                CDrawBlock& block = *m_DrawBlocks.at(i);
                // Turns shares into adjoining bands: each start is the same sum as the end before
                // it. The last end is set to exactly 1.0 so that rounding in the sum cannot leave
                // a gap at the bottom.
                block.m_dStartRatio = i == 0 ? 0.0 : c;
                c += shares.at(i);
                block.m_dEndRatio = i == n - 1 ? 1.0 : c;
            }
        }
    }
    if (NeedsAutoLeftAxis(m_DrawBlocks))
        m_YLayerLeft_Auto = 1;

    const int height = area.Height();
    const bool mode1 = mode == 1;
    double c = 2.0;
    double r = 0.0;
    int top = m_BlockRegion.top;
    int bottom = m_BlockRegion.top;
    for (int i = 0; i < n; ++i) {
        CDrawBlock& block = *m_DrawBlocks.at(i);
        if ((i > 0 && !overlap) || mode1)
            top = bottom;
        // An expanded block runs down to the bottom of the area and the others shrink to no
        // height. This branch stores no ratios.
        if (m_ExpandExButton) {
            if (block.m_bExpanded == 1)
                bottom = area.bottom;
            else
                top = bottom;
        } else {
            // Overlapping blocks in mode 1 start counting at 0, because each adds its own weight
            // before its end is worked out: 2 with a price object, 1 without.
            if (overlap && mode1 && i == 0)
                c = 0.0;
            // A block with only one of its two ratios (a record that named only its bottom)
            // is placed as one without ratios.
            double e = block.m_dEndRatio;
            if (!IsSet(block) || n == 1 || mode1) {
                if (overlap && mode1)
                    c += block.GetPriceObjIndex() >= 0 ? 2.0 : 1.0;
                // Without overlap, three blocks in mode 1 end at 2/4, 3/4 and 4/4, so the first is
                // twice as high as the others. A lone block gets 2/2, the full height, whatever
                // end it has stored.
                e = c / (n + 1);
            }
            if (!IsSet(block) || mode1) {
                StoreBandRatio(block, r, e);
                r = e;
                if (!(overlap && mode1))
                    c += 1.0;
            } else {
                // A block with ratios uses its own start in place of the previous bottom, which is
                // what lets overlapping blocks lie over each other.
                top = BandEdge(area.top, height, block.m_dStartRatio);
                r = block.m_dStartRatio;
            }
            bottom = BandEdge(area.top, height, e);
        }
        PlaceBand(block, CRect(m_BlockRegion.left, top, m_BlockRegion.right, bottom));
        if (i == 0) {
            m_BasicBlockRegion.left = block.m_rcBlock.left;
            m_BasicBlockRegion.right = block.m_rcBlock.right;
        }
    }
}

// Sets the blocks side by side in equal widths over the full height above the axis. Height ratios
// are neither read nor written here, so the mode makes no difference.
int CBasicBlock::ResizeBlockVertDisplay(int mode)
{
    Q_UNUSED(mode);
    const CRect area = m_ShowXLayer ? ResizeXLayerBlock(m_BlockRegion) : m_BlockRegion;
    m_BasicBlockRegion = area;
    // Special charts are stacked as in the horizontal arrangement.
    if (m_AnalysisChart) {
        ResizeSpecialHorzDisplay(area);
        return 1;
    }
    const int n = int(m_DrawBlocks.size());
    m_YLayerLeft_Auto = NeedsAutoLeftAxis(m_DrawBlocks) ? 1 : 0;
    m_TileColumnCount = n;
    const int width = m_BlockRegion.Width();
    double c = 1.0;
    int left = m_BlockRegion.left;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        // Each edge is measured from the pane's left side, not added to the previous width, so
        // rounding does not build up. Four blocks end at 1/4, 2/4, 3/4 and 4/4.
        int right = BandEdge(m_BlockRegion.left, width, c / n);
        c += 1.0;
        // While a block is expanded, the others get right equal to left and so no width.
        if (m_ExpandExButton)
            right = block->m_bExpanded == 1 ? m_BlockRegion.right : left;
        PlaceBand(*block, CRect(left, area.top, right, area.bottom));
        left = right;
    }
    if (n > 0) {
        m_BasicBlockRegion.left = m_DrawBlocks.first()->m_rcBlock.left;
        m_BasicBlockRegion.right = m_DrawBlocks.last()->m_rcBlock.right;
    }
    return 1;
}

// Arranges the blocks in columns, each filled from top to bottom. Larger sets are stacked by their
// own shares; mode 1 and small sets go through the plain grid further down.
int CBasicBlock::ResizeBlockTileDisplay(int mode)
{
    const CRect area = m_ShowXLayer ? ResizeXLayerBlock(m_BlockRegion) : m_BlockRegion;
    m_BasicBlockRegion = area;
    if (m_AnalysisChart) {
        ResizeSpecialHorzDisplay(area);
        return 1;
    }
    const int n = int(m_DrawBlocks.size());
    const int columns = TileColumns(n);
    const int rows = columns > 0 ? n / columns : 0;
    int extra = n < 4 ? 0 : n - rows * columns;
    const int width = m_BlockRegion.Width();
    const int height = area.Height();
    if (!m_ExpandExButton)
        m_TileColumnCount = columns;

    const bool byRatio = mode != 1 && (mode == 2 ? n > 3 : n > 2);
    // The height is a divisor when the ratios are written back, so a pane without height must not
    // enter here.
    if (byRatio && height > 0) {
        // The column count is the whole part of the square root, and the last r columns take one
        // block more. Five blocks give k = 2, q = 2 and r = 1: a column of two, then one of three.
        const int k = int(std::sqrt(double(n)));
        const int q = n / k;
        const int r = n % k;
        double lastSetShare = -1.0;
        int next = 0;
        for (int j = 0; j < k; ++j) {
            const int count = j >= k - r ? q + 1 : q;
            QList<double> shares;
            for (int b = next; b < next + count; ++b) {
                const CDrawBlock& block = *m_DrawBlocks.at(b);
                if (IsSet(block))
                    lastSetShare = Share(block);
                // A block without ratios borrows the share of the last set block, even one from an
                // earlier column, and falls back to 1 / (columns + 1) when none has come yet.
                shares.append(IsSet(block) ? Share(block) : lastSetShare >= 0.0 ? lastSetShare : 1.0 / (columns + 1));
            }
            double total = 0.0;
            for (double share : shares)
                total += share;
            const int left = BandEdge(area.left, width * j, 1.0 / k);
            const int right = left + width / k;
            int top = area.top;
            for (int b = 0; b < count; ++b) {
                CDrawBlock& block = *m_DrawBlocks.at(next + b);
                // Shares are scaled within their own column, so 0.5 and 0.25 become 2/3 and 1/3 of
                // the height. The last block goes to the bottom edge and takes up the pixels lost
                // in truncation.
                const int bottom = b == count - 1 ? area.bottom : top + int(height * shares.at(b) / total);
                PlaceBand(block, CRect(left, top, right, bottom));
                // The ratios are taken from the final pixel edges, so they match what is placed.
                // They restart at 0 in each column.
                block.m_dStartRatio = double(top - area.top) / height;
                block.m_dEndRatio = b == count - 1 ? 1.0 : double(bottom - area.top) / height;
                top = bottom;
            }
            next += count;
        }
        // With a block expanded, the ratios just stored are kept, but the rectangles are replaced
        // by the expanded ones below.
        if (!m_ExpandExButton)
            return 1;
    }

    m_TileColumnCount = n;
    if (m_ExpandExButton) {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            PlaceBand(*block, block->m_bExpanded == 1 ? area : CRect());
    } else {
        double column = 1.0;
        double row = 1.0;
        double previousEnd = 0.0;
        int left = m_BlockRegion.left;
        int top = m_BlockRegion.top;
        for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
            // Here the first columns take the extra blocks. If five blocks stand in two columns,
            // rows is 2 and extra is 1, so the first column holds three and the second two.
            const int inColumn = extra > 0 ? rows + 1 : rows;
            const int right = BandEdge(area.left, width, column / columns);
            if (mode == 1) {
                // Mode 1 divides a column evenly: three blocks end at 1/3, 2/3 and 1. It has to be
                // stored before the bottom edge is worked out, which reads m_dEndRatio; other
                // modes use the end already there.
                const double end = row / inColumn;
                StoreBandRatio(*block, previousEnd, end);
                previousEnd = end;
            }
            const int bottom = BandEdge(area.top, height, block->m_dEndRatio);
            PlaceBand(*block, CRect(left, top, right, bottom));
            row += 1.0;
            if (row > inColumn) {
                top = area.top;
                --extra;
                previousEnd = 0.0;
                column += 1.0;
                left = right;
                row = 1.0;
            } else {
                top = bottom;
            }
        }
    }
    if (n > 0) {
        m_BasicBlockRegion.left = m_DrawBlocks.first()->m_rcBlock.left;
        // The last block need not be the one furthest right, since an expanded block can come
        // earlier in the list, so the largest right edge is searched for.
        int right = m_DrawBlocks.first()->m_rcBlock.right;
        for (const CDrawBlock* block : std::as_const(m_DrawBlocks))
            right = std::max(right, block->m_rcBlock.right);
        m_BasicBlockRegion.right = right;
    }
    return 1;
}

// Moves block edges within the stored regions, without placing the X axis again or changing
// m_BasicBlockRegion. ResizeBasicBlock is the one to call when the pane's own rectangle changes.
void CBasicBlock::ResizeExBasicBlock()
{
    if (IsBlockArrangeHorz())
        ResizeExHorzBlock();
    else if (m_BlockArrange == 1)
        ResizeExVertBlock();
    else if (m_BlockArrange == 2)
        ResizeExTileBlock();
}

void CBasicBlock::ResizeExHorzBlock()
{
    const CRect area = m_BasicBlockRegion;
    const int n = int(m_DrawBlocks.size());
    const bool overlap = m_BlockOverlap != 0;
    double c = 2.0;
    double r = 0.0;
    int top = area.top;
    int bottom = area.top;
    for (int i = 0; i < n; ++i) {
        CDrawBlock& block = *m_DrawBlocks.at(i);
        if (i > 0 && !overlap)
            top = bottom;
        if (m_ExpandExButton) {
            bottom = block.m_bExpanded == 1 ? area.bottom : area.top;
        } else {
            const double e = IsSet(block) ? block.m_dEndRatio : c / (n + 1);
            if (!overlap) {
                bottom = BandEdge(area.top, area.Height(), e);
                // Without overlap, a start is replaced by the previous end, which closes gaps:
                // bands 0 to 0.5 and 0.6 to 1 become 0 to 0.5 and 0.5 to 1.
                StoreBandRatio(block, r, e);
                r = e;
                c += 1.0;
            } else {
                top = IsSet(block) ? BandEdge(area.top, area.Height(), block.m_dStartRatio) : area.top;
                bottom = BandEdge(area.top, area.Height(), e);
            }
        }
        // Starts from the present rectangle, so the left and right edges survive and only the
        // height changes. ResizeExVertBlock does the same with top and bottom.
        CRect band = block.m_rcBlock;
        band.top = top;
        band.bottom = bottom;
        PlaceBand(block, band);
    }
}

void CBasicBlock::ResizeExVertBlock()
{
    const int n = int(m_DrawBlocks.size());
    double c = 1.0;
    int left = m_BlockRegion.left;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        int right = left;
        if (m_ExpandExButton) {
            right = block->m_bExpanded == 1 ? m_BlockRegion.right : m_BlockRegion.left;
        } else {
            right = BandEdge(m_BlockRegion.left, m_BlockRegion.Width(), c / n);
            c += 1.0;
        }
        CRect band = block->m_rcBlock;
        band.left = left;
        band.right = right;
        PlaceBand(*block, band);
        left = right;
    }
}

void CBasicBlock::ResizeExTileBlock()
{
    const CRect area = m_BasicBlockRegion;
    const int n = int(m_DrawBlocks.size());
    const int columns = TileColumns(n);
    const int rows = columns > 0 ? n / columns : 0;
    int extra = n < 4 ? 0 : n - rows * columns;
    double column = 1.0;
    double row = 1.0;
    int left = m_BlockRegion.left;
    int top = m_BlockRegion.top;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        const int inColumn = extra > 0 ? rows + 1 : rows;
        int right = 0;
        int bottom = 0;
        if (m_ExpandExButton) {
            right = block->m_bExpanded == 1 ? m_BlockRegion.right : m_BlockRegion.left;
            bottom = block->m_bExpanded == 1 ? area.bottom : m_BlockRegion.top;
        } else {
            // The stored end is used if there is one; otherwise the column is divided evenly for
            // this placing, and the result is not stored.
            const double end = block->m_dEndRatio != DBL_MAX ? block->m_dEndRatio : row / inColumn;
            bottom = BandEdge(area.top, area.Height(), end);
            right = BandEdge(area.left, m_BlockRegion.Width(), column / columns);
        }
        row += 1.0;
        PlaceBand(*block, CRect(left, top, right, bottom));
        if (row > inColumn) {
            --extra;
            column += 1.0;
            row = 1.0;
            left = right;
            top = area.top;
        } else {
            top = bottom;
        }
    }
}

// Takes the news block out of the pane (show 0) or puts it back (show 1). Outside the list the
// block is owned by m_ParkedBlocks[0], so its settings survive while it is hidden. Other values of
// show, or a pane already in the wanted state, leave the list alone.
void CBasicBlock::ResizeRealNewsBlock(int show, int resize)
{
    if (m_AnalysisChart || !m_ExistNews)
        return;
    const int news = GetNewsBlockIndex();
    CDrawBlock*& parked = m_ParkedBlocks[0];
    if (show == 0 && news >= 0) {
        delete parked; // a block parked earlier and never restored
        parked = m_DrawBlocks.takeAt(news);
    } else if (show == 1 && news < 0 && parked) {
        // The list may have become shorter since the block was parked, so its old index is limited
        // to the present size, where insert appends.
        m_DrawBlocks.insert(std::min(int(parked->m_byBlockIndex), int(m_DrawBlocks.size())), parked);
        parked = nullptr;
    }
    // m_DrawBlockCount is a separate copy of the list's size and must be renewed after every
    // insertion or removal.
    m_DrawBlockCount = int(m_DrawBlocks.size());
    if (resize == 1)
        ResizeBasicBlock(CRect(), 1);
    ResetBlockRatio();
}

// Works the ratios out from the placed rectangles, the reverse of a layout. In an area 400 high
// starting at 0, a block from 100 to 300 gets 0.25 and 0.75.
void CBasicBlock::ResetBlockRatio()
{
    if (m_AnalysisChart)
        return;
    const CRect area = m_BasicBlockRegion;
    // A pane not laid out yet has no height to take ratios from.
    if (area.Height() <= 0)
        return;
    const float height = float(area.Height());
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        // Neighbours that share a pixel edge go through the same arithmetic and get identical
        // values, as the exact comparisons in RebalancedShares require.
        block->m_dStartRatio = double(float(block->m_rcBlock.top - area.top) / height);
        block->m_dEndRatio = double(float(block->m_rcBlock.bottom - area.top) / height);
    }
}

// Creates a block next to position and moves the selected object of block source into it. Returns
// 1 when a block was added and 0 when nothing changed. No layout runs here, so the caller has to
// start one.
int CBasicBlock::InsertBlock(int source, float position)
{
    if (float(source) == position || source < 0)
        return 0;
    if (!CheckBlockIndex(source, "InsertBlock"))
        return 0;
    if (m_DrawBlocks.size() >= MAX_DRAW_BLOCK_COUNT) {
        qCWarning(lcChartPane) << "a pane holds" << MAX_DRAW_BLOCK_COUNT << "chart-object blocks at most";
        return 0;
    }
    CDrawBlock* from = m_DrawBlocks.at(source);
    auto* block = new CDrawBlock(this, m_pMemDC, m_DrawBlockCount);
    block->m_pParentWnd = m_ParentWnd;
    // The selected object moves: it has one owner, the new block.
    if (CObjectIndex* selected = from->GetSelectedObject()) {
        if (from->m_arrObject.removeOne(selected)) {
            // The object has left the list, so the old selection index would point at a different
            // object or past the end.
            from->m_nSelObject = -1;
            block->AddObjectIndex(selected, 0);
        }
    }
    block->CreateYLayer(from->m_nYLayerExist);
    CopyYLayerInfo(block, from);
    CopyBlockInfo(block, from);
    const int p = int(position);
    // The new block goes after the block that position falls on: 1.5 gives index 2. Zero or less
    // puts it in front, and a position on the last block or beyond appends it.
    if (position <= 0.0f)
        m_DrawBlocks.insert(0, block);
    else if (p < MAX_DRAW_BLOCK_COUNT && p != m_DrawBlockCount - 1 && p + 1 <= m_DrawBlocks.size())
        m_DrawBlocks.insert(p + 1, block);
    else
        m_DrawBlocks.append(block);
    m_DrawBlockCount = int(m_DrawBlocks.size());
    return 1;
}

int CBasicBlock::SwapBlock(int source, float position)
{
    if (float(source) == position || source < 0)
        return 0;
    const int target = int(position);
    if (!CheckBlockIndex(source, "SwapBlock") || !CheckBlockIndex(target, "SwapBlock"))
        return 0;
    m_DrawBlocks.swapItemsAt(source, target);
    // The ratios travel with their blocks and no longer adjoin, so mode 100 stacks them again. In
    // a horizontal pane, 0 to 0.7 and 0.7 to 1 become 0 to 0.3 and 0.3 to 1 after the swap.
    ResizeBasicBlock(CRect(), 100);
    return 1;
}

// Returns how many bar widths to keep free beside the visible data. For space type 1 it also sets
// m_RightSpacePixelSize, so callers must run it before they subtract that field from the width.
int CBasicBlock::EquiReservedCount(bool special)
{
    if (m_RightSpaceType == 0)
        return m_WeightDataSize + m_ShiftXSize + m_ForceSpaceSize + m_SpaceViewSize;
    if (m_RightSpaceType == 1 && !special) {
        m_RightSpacePixelSize = m_SpacePixelSize;
        return m_WeightDataSize + m_ShiftXSize + m_ForceSpaceSize;
    }
    return 0;
}

// Finds the bar width from the bar count; RecalcEquiViewSize goes the other way. With 600 usable
// pixels, 95 visible bars and 5 reserved, a bar is 6 pixels wide.
void CBasicBlock::RecalcEquiXWidthSize()
{
    if (m_EquiWidthType != 1 && m_EquiWidthType != 2)
        return;
    const int reserved = EquiReservedCount(m_AnalysisChart != 0);
    const int d = m_BasicBlockRegion.right - m_RightSpacePixelSize - m_BasicBlockRegion.left;
    const float bars = float(m_PacketViewSize + reserved);
    if (bars != 0.0f)
        m_EquiXWidthSize = double(float(d) / bars);
}

void CBasicBlock::RecalcEquiViewSize()
{
    if ((m_EquiWidthType != 1 && m_EquiWidthType != 2) || m_EquiXWidthSize < 1.0)
        return;
    // Called for its effect on m_RightSpacePixelSize, which the next line reads; the count itself
    // is not needed here.
    EquiReservedCount(false);
    const double d = m_BasicBlockRegion.right - m_RightSpacePixelSize - m_BasicBlockRegion.left;
    const int v = int(d / m_EquiXWidthSize);
    if (v == m_PacketViewSize + m_ExtrDataSize || !m_pBlockChain)
        return;
    // The scroll bar keeps the current first bar and takes the count the width holds.
    const int view = std::min(v, m_PacketTotSize);
    m_pBlockChain->RePosHScrollBar(3, view, std::abs(v - view), -1);
}

// Fits the range of visible bars to the pane's width while the bar width stays fixed. A non-zero
// resize follows a change of width and tells the parent; zero works the range out anew and also
// saves it.
void CBasicBlock::ResizeEquiViewSize(int resize)
{
    if ((m_EquiWidthType != 1 && m_EquiWidthType != 2) || m_PacketTotSize == 0 || m_EquiXWidthSize <= 0.0)
        return;
    const int reserved = EquiReservedCount(false);
    const CRect area = m_BasicBlockRegion;
    const double d = area.right - m_RightSpacePixelSize - area.left;
    const int v = int(std::ceil(d / m_EquiXWidthSize));
    const int spare = std::abs(v) - reserved;
    const int w = area.right - area.left;
    const int last = m_PacketTotSize - 1;
    int s = m_StartIndex;
    int e = m_EndIndex;
    if (resize) {
        if (m_EquiLastWidth == w)
            return;
        // The pane became narrower, but the visible and reserved bars still fit, so the range can
        // stay. These early returns leave m_EquiLastWidth alone, so the next call still compares
        // with the width last applied.
        if (m_EquiLastWidth > w && d > (m_PacketViewSize + reserved) * m_EquiXWidthSize)
            return;
        if (s < 0 && m_EquiLastWidth <= w)
            return;
        if (s >= e && m_EquiLastWidth > w)
            return;
        // With the newest bar in view, the right end stays and the start moves. For last = 199, v
        // = 50 and 5 reserved, t is 149 and s becomes 155: 45 bars plus the 5 reserved fill the 50
        // places.
        if (e == last) {
            const int t = e - v;
            if (t < 0) {
                s = 0;
                e = std::min(v - 1, last);
            } else {
                s = std::max(t + 1 + reserved, 0);
            }
        } else if (s == 0) {
            e = std::min(spare, last);
        } else if (m_EquiLastWidth <= w) {
            s = std::max(std::abs(e - v) - 2 + reserved, 0);
        } else {
            s = std::max(s + 1, 0);
        }
        m_EquiLastWidth = w;
        m_StartIndex = s;
        m_EndIndex = e;
        const int count = std::max(std::abs(e - s) + 1, 2);
        if (count == m_PacketTotSize) {
            m_FullSizeStatus = 1;
            if (m_pBlockChain)
                m_pBlockChain->SetShowAllStatus(1);
        }
        if (count != m_PacketViewSize) {
            m_PacketViewSize = count;
            UpdateHScrollRange();
            // SendMessage returns only after the parent has handled it, so the new range and
            // scroll bar must be in place before this call.
            if (m_ParentCtrl)
                SendMessage(m_ParentWnd, WM_CHART_ZOOM_CHANGE, 4, 0);
        }
        return;
    }
    if (int(m_EquiXWidthSize) == 0)
        return;
    const int oldStart = s;
    if (v > 0) {
        if (e == last) {
            e = std::min(std::abs(s - v) + e, last);
            s = e - v + 1;
        } else if (s == 0) {
            e = std::min(std::abs(v) - reserved - 1, last);
        } else {
            s = e - v;
            if (s <= 0) {
                s = 0;
                e = std::min(std::abs(v) - reserved - 1, last);
            }
        }
    } else if (s - v < e) {
        s -= v;
    } else {
        s += v;
        if (s < 0) {
            e = std::min(std::abs(s) + e, last);
            s = 0;
        }
    }
    // A range that began at the first bar goes on beginning there; it is shifted with its length
    // kept. For example, 150 to 199 becomes 0 to 49.
    if (oldStart == 0 && s != 0) {
        m_EndIndex = e - s;
        m_StartIndex = 0;
    } else {
        m_EndIndex = e;
        m_StartIndex = std::max(s, 0);
    }
    m_PacketViewSize = std::min(std::abs(e - s + 1), m_PacketTotSize);
    UpdateHScrollRange();
    m_EquiSavedStart = m_StartIndex;
    m_EquiSavedEnd = m_EndIndex;
    m_EquiLastWidth = w;
}

// Moves the left (0) or right (1) edge of the blocks' margins to fit the present width of the Y
// axis; other sides are ignored. The first block's edge also becomes the pane's, which changes the
// width the Equi methods work with.
void CBasicBlock::ResizeYLayerWidth(ENYLayerPosType side, int)
{
    if (side != 0 && side != 1)
        return;
    const int width = GetYLayerWidth(side);
    if (m_AnalysisChart) {
        for (int i = 0; i < m_CalcBlockCount && i < int(m_CalcBlocks.size()); ++i) {
            CCalcBlock* special = m_CalcBlocks[size_t(i)];
            if (!special)
                continue;
            const CRect chart = special->GetChartRect();
            // The axis takes its width from inside the chart rectangle, so the left edge moves
            // right and the right edge moves left.
            const int edge = side == 0 ? chart.left + width : chart.right - width;
            if (side == 0)
                special->SetBlockMargins(0, -1, -1, edge, -1);
            else
                special->SetBlockMargins(1, edge, -1, -1, -1);
            if (i == 0)
                (side == 0 ? m_BasicBlockRegion.left : m_BasicBlockRegion.right) = edge;
        }
        return;
    }
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        CRect chart;
        block->GetChartRect(chart);
        const int edge = side == 0 ? chart.left + width : chart.right - width;
        if (side == 0)
            block->SetBlockMargins(0, -1, -1, edge, -1);
        else
            block->SetBlockMargins(1, edge, -1, -1, -1);
        if (i == 0) {
            if (side == 0)
                m_BasicBlockRegion.left = edge;
            else
                m_BasicBlockRegion.right = edge;
        }
    }
}
