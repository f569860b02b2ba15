// The candle rules the cycle chart and its cycle items share.
#include "CalcBlockCycleCandles.h"

#include "CalcBlock.h"
#include "RendererObjects.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kGradientFrom = 0xFFFFFF;
constexpr COLORREF kGradientTo = 0xA9A9A9;

// None holds only until the first direction is chosen, so the first rising or falling bar cannot
// match it and always selects its objects.
enum class CandlePen { None, Rising, Falling, Same };

// The columns a cycle candle takes along the block: fixed columns W + 1 apart, otherwise each
// bar at its slot with a one-pixel shift where it would touch the bar before. Unlike the
// boxes' walk (CalcBarWalk) it steps over bars without values, which in fixed columns leave
// one column free however many they were.
class CandleWalk {
public:
    CandleWalk(const CCalcBlock& block, int first, int W) : m_block(block), m_first(first), m_W(W)
    {
        m_fixed = block.m_bFixedColumnWidth == 1;
    }
    // Places the bar at index i; skipped bars before it leave one column free with fixed
    // columns, however many they were.
    void Place(int i)
    {
        if (m_fixed) {
            // The first placed bar counts every slot since m_first, leading gaps included: with
            // m_first 10, i 12 and W 6 it starts 14 pixels past column 0. Later bars follow
            // m_nextFree and ignore their index.
            if (m_last < 0)
                m_x = m_block.CalcXPos(0, 0) + (i - m_first) * (m_W + 1);
            else
                m_x = m_nextFree + (m_skipped ? m_W + 1 : 0);
        } else {
            const int x = m_block.CalcXPos(i - m_first, 0);
            // m_x still holds the bar before here, so this test must come before m_x is
            // overwritten. With W 5, a bar at 20 and the next at 25 give a shift of 1.
            m_shift = m_last >= 0 && m_x + m_W == x ? 1 : 0;
            m_x = x;
        }
        m_skipped = false;
        m_last = i;
    }
    // Gaps before the first placed bar are not recorded, because Place already counts them through
    // the index.
    void Skip() { m_skipped = m_last >= 0; }
    // Must follow the Place of the same bar. With W 6 a bar at 14 sets 21 as the next column, and
    // skipped bars in between move that to 28.
    void Advance() { m_nextFree = m_x + m_W + 1; }
    int X() const { return m_x; }
    int Shift() const { return m_shift; }

private:
    const CCalcBlock& m_block;
    int m_first;
    int m_W;
    bool m_fixed = false;
    int m_x = 0;
    int m_shift = 0;
    int m_nextFree = 0;
    int m_last = -1;
    bool m_skipped = false;
};

} // namespace

void DrawCycleCandleBars(CCalcBlock& block, const CycleCandleFaces& faces, const CycleCandleSource& source,
                         int first, int from, int last)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    QPainter* painter = block.m_pDC;
    const double w = block.m_dColumnWidth;
    // An unset width has to leave before the conversion to int below, which cannot hold DBL_MAX.
    if (!painter || w == DBL_MAX || first < 0 || from > last)
        return;
    const int W = int(w);
    const auto& value = source.value;
    const auto& Y = source.y;
    const bool flat = source.flat;

    COLORREF same = faces.same;
    // A same-price line in the background's own colour would vanish, so it is inverted where the
    // background type is 0.
    if (same == pane.GetBlockBGColor() && pane.GetBackGroundType() == 0)
        same = InvertColor(same);
    const int sameType = pane.GetPrcSameColorType();
    const bool blackBackground = pane.GetBlockBGColor() == 0;
    COLORREF gradient[2] = {kGradientFrom, kGradientTo};

    RendererObjects dc(block, block.m_pMemDC, painter);
    CPen* const upPen = dc.MakePen(PS_SOLID, 1, faces.upLine);
    CPen* const downPen = dc.MakePen(PS_SOLID, 1, faces.downLine);
    CPen* const samePen = dc.MakePen(PS_SOLID, 1, same);
    CBrush* const upBrush = dc.MakeBrush(faces.upInside);
    CBrush* const downBrush = dc.MakeBrush(faces.downInside);
    CandlePen pen = CandlePen::None;
    int fill = 0;
    // Pen, brush, fill and gradient stay in force from bar to bar; a run of bars in one direction
    // selects them once.
    const auto select = [&](CandlePen wanted, CPen* line, CBrush* brush, COLORREF inside, int filled) {
        if (pen == wanted)
            return;
        pen = wanted;
        dc.Select(line);
        if (W > 1) {
            gradient[0] = inside;
            gradient[1] = blackBackground ? LightenColor(inside, 0.7) : DarkenColor(inside, 0.6);
        }
        if (filled == 1)
            dc.Select(brush);
        else
            dc.HollowBrush();
        fill = filled;
    };

    CandleWalk walk(block, first, W);
    double previous = DBL_MAX;
    // Columns are counted from first, so an earlier from is raised to it.
    for (int i = std::max(from, first); i <= last; ++i) {
        const double O = value(PDT_OPEN, i);
        double H = value(PDT_HIGH, i);
        double L = value(PDT_LOW, i);
        const double Z = value(PDT_CLOSE, i);
        // Open and close are required, while a missing high or low is filled in below. A skipped
        // bar leaves previous alone, so a later doji compares with the last drawn close.
        if (O == DBL_MAX || (H == DBL_MAX && L == DBL_MAX && Z == DBL_MAX) || Z == DBL_MAX) {
            walk.Skip();
            continue;
        }
        walk.Place(i);
        const int x = walk.X();
        // A missing end of the range is the body's.
        if (H == DBL_MAX)
            H = std::max(O, Z);
        if (L == DBL_MAX)
            L = std::min(O, Z);

        int doji = 0;
        // After a close of 105 a bar with open and close 100 counts as falling; after 100, or as
        // the first drawn bar, it counts as rising.
        if (sameType == 1 && O == Z)
            doji = previous != DBL_MAX && previous > Z ? -1 : 1;
        if (Z > O || doji == 1)
            select(CandlePen::Rising, upPen, upBrush, faces.upInside, faces.upFill);
        else if (O > Z || doji == -1)
            select(CandlePen::Falling, downPen, downBrush, faces.downInside, faces.downFill);
        else if (sameType == 2 && pen != CandlePen::Same) {
            // Only the pen and the first gradient colour change; brush and fill remain those of
            // the last direction. Recording Same makes the next rising or falling bar select its
            // own set again.
            pen = CandlePen::Same;
            dc.Select(samePen);
            gradient[0] = same;
        }

        if (w < 2.0) {
            block.Line(painter, x, Y(H), x, Y(L));
        } else {
            const int xm = x + int(w / 2);
            if (fill == 1) {
                // One line runs through from high to low and the filled body drawn afterwards
                // covers its middle. It is left out where the body already spans the whole range.
                if (std::fabs(O - Z) != std::fabs(H - L) && Y(H) != Y(L))
                    block.Line(painter, xm, Y(H), xm, Y(L));
            } else if (!flat) {
                // A hollow body would let a through line show, so each wick stops at the body's
                // edge.
                if (Y(H) != Y(std::max(O, Z)))
                    block.Line(painter, xm, Y(H), xm, Y(std::max(O, Z)));
                if (Y(L) != Y(std::min(O, Z)))
                    block.Line(painter, xm, Y(L), xm, Y(std::min(O, Z)));
            }
            const int left = x + walk.Shift();
            const int yO = Y(O);
            const int yZ = Y(Z);
            if (O == Z) {
                block.Line(painter, CPoint(left, yO), CPoint(x + W, yO));
            } else if (std::abs(yO - yZ) <= 1) {
                // Rows at most one apart leave no room for an outline, so the body becomes one or
                // two plain lines.
                block.Line(painter, CPoint(left, yZ), CPoint(x + W, yZ));
                if (std::abs(yO - yZ) == 1)
                    block.Line(painter, CPoint(left, yO), CPoint(x + W, yO));
            } else {
                // The bottom edge of a RECT is exclusive, hence the extra row: prices at rows 40
                // and 50 give a body from 40 to 51.
                RECT body{left, std::min(yO, yZ), x + W, std::max(yO, yZ) + 1};
                if (faces.gradient == 1 && w >= 3.0 && fill == 1)
                    block.FillGradientRect(painter, 1, &body, gradient);
                else
                    block.Rectangle(painter, body.left, body.top, body.right, body.bottom);
            }
        }
        previous = Z;
        walk.Advance();
    }
}
