/*
 * Decides which of a block's two value axes show, gives them their rectangles and calls their
 * drawing in the order the axis mode needs. Nothing is remembered between calls: the mode and the
 * pane are passed in each time, and the results live in the axes and the returned or changed
 * rectangles. CreateAxes comes first, and PlaceAxes sets the rectangles before the frames are
 * drawn.
 */
#include "BlockAxisSides.h"

#include "axes/YLayer.h"

#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <climits>

namespace BlockAxisSides {

bool IsLeftShown(const CBasicBlock& pane, int mode)
{
    return mode == 0 || mode == 1 || (mode == 3 && pane.IsYLayerLeft_Auto() == 1);
}

// Both pointers are overwritten without a look at their old values, so the caller deletes earlier
// axes first and owns the new ones.
void CreateAxes(AxisPane* link, CGlobalMemDC* memDC, int blockIndex, CYLayer*& left, CYLayer*& right)
{
    CYLayer* axes[2] = {new CYLayer(), new CYLayer()};
    for (int side = 0; side < 2; ++side) {
        axes[side]->m_nSide = side;
        axes[side]->m_pPane = link;
        axes[side]->SetMemDC(memDC);
        // BYTE keeps the low eight bits only: index 256 would be stored as 0.
        axes[side]->m_nBlockIndex = BYTE(blockIndex);
    }
    left = axes[0];
    right = axes[1];
}

bool IsRightShown(int mode)
{
    return mode == 0 || mode == 2 || mode == 3;
}

// An edge moved by a width, within int: a damaged record's band may lie at the end of the range.
static LONG AxisSideEdge(LONG edge, long long by)
{
    // The sum is formed in 64 bits and then cut: edge 2147483640 moved by 20 gives 2147483647
    // instead of wrapping to a negative number.
    return LONG(std::clamp<long long>(edge + by, INT_MIN, INT_MAX));
}

// With mode 0, a band from 0 to 500 and widths 50 and 60, the left axis takes 0 to 50, the right
// one 440 to 500, and 50 to 440 is returned.
CRect PlaceAxes(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, const CRect& band)
{
    CRect area = band;
    const bool margin = pane.GetFrameMargin() != 0;
    if (IsLeftShown(pane, mode)) {
        area.left = AxisSideEdge(band.left, pane.GetYLayerWidth(0));
        if (left)
            left->m_rcLayer = CRect(band.left, band.top, area.left, band.bottom);
    } else if (margin && left) {
        // Zero width at the band's edge; without the frame margin a hidden axis keeps the
        // rectangle it had.
        left->m_rcLayer = CRect(band.left, band.top, band.left, band.bottom);
    }
    if (IsRightShown(mode)) {
        // Widened before the sign changes, since negating the smallest int would overflow.
        area.right = AxisSideEdge(band.right, -static_cast<long long>(pane.GetYLayerWidth(1)));
        if (right)
            right->m_rcLayer = CRect(area.right, band.top, band.right, band.bottom);
    } else if (margin && right) {
        right->m_rcLayer = CRect(band.right, band.top, band.right, band.bottom);
    }
    return area;
}

void MoveMargins(CRect& block, CYLayer* left, CYLayer* right, bool leftShown, bool rightShown, int mode, int a,
                 int b, int c, int d)
{
    auto keep = [](int value, LONG& side) {
        if (value >= 0)
            side = value;
    };
    // The axes receive a to d unfiltered, negative values included; only the block's own edges go
    // through keep.
    const bool moveLeft = (mode == 0 || mode == 2) && leftShown && left;
    const bool moveRight = (mode == 1 || mode == 2) && rightShown && right;
    if (moveLeft)
        left->SetLayerRect(a, b, c, d);
    if (moveRight)
        right->SetLayerRect(a, b, c, d);
    if (mode == 0) {
        // The block begins where the left axis ends, hence c, the right edge; in mode 1 it ends
        // where the right axis begins, hence a.
        keep(c, block.left);
    } else if (mode == 1) {
        keep(a, block.right);
    } else if (mode == 2) {
        keep(a, block.left);
        keep(b, block.top);
        keep(c, block.right);
        keep(d, block.bottom);
    }
}

void SetValueSides(CYLayer* left, CYLayer* right, int side)
{
    if (side < -1 || side > 2)
        return;
    if (left)
        left->m_bShowLabels = side == 0 || side == 1 ? 1 : 0;
    if (right)
        right->m_bShowLabels = side == 0 || side == 2 ? 1 : 0;
}

void DrawFrames(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, QPainter* dc)
{
    const bool margin = pane.GetFrameMargin() != 0;
    if (left && (IsLeftShown(pane, mode) || margin))
        left->DrawLayerFrame(dc);
    if (right && (IsRightShown(mode) || margin))
        right->DrawLayerFrame(dc);
}

void DrawInOrder(const CBasicBlock& pane, int mode, CYLayer* left, CYLayer* right, const AxisPainter& painter)
{
    // Mode 3 is turned into 0 or 2 here, so the switch below needs no case for it.
    if (mode == 3)
        mode = pane.IsYLayerLeft_Auto() == 1 ? 0 : 2;
    const bool margin = pane.GetFrameMargin() != 0;
    // A callback is called without a test for being set, so the painter must fill every one its
    // mode can reach.
    const auto axis = [&](CYLayer* layer, const char* side, int flag) {
        if (layer)
            painter.axis(layer, side, flag);
    };
    const auto frame = [&](CYLayer* layer, const char* side) {
        if (layer && margin)
            painter.frame(layer, side);
    };
    switch (mode) {
    case -1:
        axis(right, "right", 1);
        painter.frames();
        break;
    case 0:
        axis(left, "left", 0);
        axis(right, "right", 0);
        break;
    case 1:
        axis(right, "right", 1);
        axis(left, "left", 0);
        frame(right, "right");
        break;
    case 2:
        frame(left, "left");
        axis(right, "right", 0);
        break;
    default:
        break;
    }
}

} // namespace BlockAxisSides
