/*
 * Converts bar indexes and values of a drawing block to pixels and back. Across, the width less
 * the pane's right margin is split into even slots for the visible and extra bars, or shared out
 * by the volume-candle table. Down, a value becomes a ratio of the scale range, placed below the
 * title strip with the share m_dFillRatio leaves free as margin. Drawing and reading methods
 * repeat the same slot, margin and inversion arithmetic, so they must change together, or the
 * mouse reads another bar or value than the one drawn. Where there is no answer, pixels and
 * indexes are -1, values and widths DBL_MAX.
 */
#include "DrawBlock.h"

#include "LinearRows.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kLn10 = 2.302585092994;
// About -13.8; dividing a logarithm by it maps sizes from 1 down to 1e-6 onto 0 to 1.
const double kLnMicro = std::log(1e-6);

// The volume-candle table's share at a bar (close) and its left edge (volume); no entry is
// the largest double.
double CandleValue(const CBasicBlock& pane, ENPacketDataType column, int rel)
{
    const CPacketMemory* table = pane.GetPacket(5);
    return table ? table->GetValue(column, rel) : DBL_MAX;
}

} // namespace

// A logarithm that also takes zero and negative values, mirrored around zero. Sizes above 1 give
// ln|v| + ln 10, sizes from 1e-6 to 1 run evenly from 0 to ln 10, and anything smaller is 0, so
// the pieces meet without a jump: 1 gives 2.303, 0.001 gives half of that, -1 gives -2.303.
double CDrawBlock::CalcLogValue(double v)
{
    if (v > 1.0)
        return std::log(v) + kLn10;
    if (v >= -1e-6 && v <= 1e-6)
        return 0.0;
    if (v > 1e-6)
        return (1.0 - std::fabs(std::log(v) / kLnMicro)) * kLn10;
    if (v >= -1.0)
        return (std::fabs(std::log(-v) / kLnMicro) - 1.0) * kLn10;
    return -std::log(-v) - kLn10;
}

// Undoes CalcLogValue piece by piece, so the limits at 0 and ±ln 10 must match its limits at 1e-6
// and 1. Half of ln 10 gives exp(-13.8 / 2) = 0.001 again; sizes that were flattened to 0 come
// back as 0.
double CDrawBlock::CalcExpValue(double t)
{
    if (t > kLn10)
        return std::exp(t - kLn10);
    if (t > 0.0)
        return std::exp(kLnMicro * (kLn10 - t) / kLn10);
    if (t == 0.0)
        return 0.0;
    if (t >= -kLn10)
        return -std::exp(kLnMicro * (t + kLn10) / kLn10);
    return -std::exp(-t - kLn10);
}

// Distance of v from the top of the range: 0 at max, 1 at min, swapped by invert. With 200 to 100,
// v = 175 gives 0.25, or 0.75 inverted. A range without extent counts as 0 before the inversion,
// which avoids dividing by zero.
double CDrawBlock::ScaleRatio(double v, double max, double min, int log, int invert, LogTransform scale)
{
    double p = 0.0;
    if (!log) {
        p = max == min ? 0.0 : (max - v) / (max - min);
    } else if (scale(max) != scale(min)) {
        // A minimum below 1 has the range and the value raised tenfold before the transform.
        // ScaleValueAt does the same and divides by 10 at the end, so both must keep the same
        // limit.
        if (min < 1.0)
            p = (scale(10 * max) - scale(10 * v)) / (scale(10 * max) - scale(10 * min));
        else
            p = (scale(max) - scale(v)) / (scale(max) - scale(min));
    }
    return invert ? 1.0 - p : p;
}

// The way back from ScaleRatio: the value offset pixels below max when the range covers u pixels.
// For 200 to 100 over 400 pixels, offset 100 gives 200 - 100 / 400 * 100 = 175.
double CDrawBlock::ScaleValueAt(double max, double min, int u, int offset, int log, LogTransform scale,
                                LogTransform inverse)
{
    if (!log)
        return u == 0 ? max : max - (max - min) / u * offset;
    const bool small = min < 1.0;
    const double a = scale(small ? 10 * min : min);
    const double b = scale(small ? 10 * max : max);
    const double t = u == 0 ? scale(max) : b - (b - a) * offset / u;
    const double v = inverse(t);
    return small ? v / 10 : v;
}

double CDrawBlock::CalcXWidth(int rel) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    if (n == 0)
        return DBL_MAX;
    int width = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    double w = double(width) / n;
    double extent = width;
    if (m_bVolumeCandle) {
        const double share = CandleValue(pane, PDT_CLOSE, rel);
        const int view = pane.GetPacketViewSize();
        // The pixels of the extra bars are kept out of what the volume shares divide: width 1000
        // with 100 visible and 10 extra bars leaves 900. CalcXPos and CalcXCenterPos repeat this
        // sum.
        extent = view > 0 ? width - double(width) / view * pane.GetExtrDataSize() : 0.0;
        w = (share == DBL_MAX ? 0.0 : share) * extent;
    }
    if (pane.GetEquiWidthType() == 1) {
        if (w > 1.0 && pane.GetEquiXWidthSize() > 0 && !pane.IsFullSizeStatus())
            return pane.GetEquiXWidthSize() - 1.0;
    } else if (pane.GetEquiWidthType() == 0) {
        // Leaves a one-pixel gap between bars when the widths plus gaps would not fit. For even
        // slots that holds whenever a bar is wider than a pixel: 1000 pixels for 100 bars give 9,
        // not 10.
        if (w > 1.0 && (w + 1.0) * n > extent)
            w -= 1.0;
    }
    return w;
}

// Left edge of a bar counted from the first visible one. A nonzero noVolume asks for the even
// slots even in a volume-candle block; callers use that as a second try after -1.
int CDrawBlock::CalcXPos(int rel, int noVolume) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int width = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    if (m_bVolumeCandle && noVolume == 0) {
        const double left = CandleValue(pane, PDT_VOLUME, rel);
        const int view = pane.GetPacketViewSize();
        if (left == DBL_MAX || view <= 0)
            return -1;
        const double extent = width - double(width) / view * pane.GetExtrDataSize();
        return int(extent * left) + m_rcBlock.left;
    }
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    if (n == 0)
        return -1;
    // Multiplies the unrounded slot and cuts afterwards, so rounding does not add up from bar to
    // bar: with 1000 pixels for 300 slots, bar 4 starts at 13, not at 4 * 3 = 12.
    return int(double(width) / n * rel) + m_rcBlock.left;
}

// Works out the slot width and left edge once for a run of bars. They are not refreshed here, so
// build a new one after the block's rectangle or the pane's view size changes.
CDrawBlock::BarLefts::BarLefts(const CDrawBlock& block) : m_block(block), m_volumeCandle(block.m_bVolumeCandle != 0)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const int width = block.m_rcBlock.right - pane.GetRightSpacePixelSize() - block.m_rcBlock.left;
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    m_noSlots = n == 0;
    if (!m_noSlots)
        m_slot = double(width) / n;
    m_left = block.m_rcBlock.left;
}

CDrawBlock::ColumnReader::ColumnReader(const CPacketMemory& store, ENPacketDataType column)
{
    data = store.ColumnValues(column, &readable);
}

int CDrawBlock::CalcXCenterPos(int rel, int noVolume) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    if (n == 0)
        return -1;
    const int width = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    if (m_bVolumeCandle && noVolume == 0) {
        const double left = CandleValue(pane, PDT_VOLUME, rel);
        const double share = CandleValue(pane, PDT_CLOSE, rel);
        const int view = pane.GetPacketViewSize();
        if (left == DBL_MAX || share == DBL_MAX || view <= 0)
            return -1;
        const double extent = width - double(width) / view * pane.GetExtrDataSize();
        // The frame margin comes off here but not in CalcXPos, so a volume candle's centre is not
        // simply its left edge plus half its width.
        const int x = int(left * extent) - pane.GetFrameMargin() + m_rcBlock.left;
        return x + int(share * extent / 2);
    }
    return CenteredSlots::Centre(rel, CenteredSlots::Width(width, n), m_rcBlock.left);
}

int CDrawBlock::CalcXCenter(int dataIndex) const
{
    const int rel = dataIndex - m_pBasicBlock->GetStartIndex();
    if (m_bVolumeCandle) {
        const int x = CalcXCenterPos(rel, 0);
        return x >= 0 ? x : CalcXCenterPos(rel, 1);
    }
    if (m_bWideBar) {
        // Wide bars sit on a whole-pixel pitch of width + 1. With a width of 9 and the first bar
        // at 0, bar 3 starts at 30 and has its centre at 4 + 30 = 34. CalcXDataPos and
        // CalcXDataIdx depend on the same pitch.
        const int iw = int(CalcXWidth(0));
        return iw / 2 + rel * (iw + 1) + CalcXPos(0, 0);
    }
    const int x = CalcXCenterPos(rel, 0);
    return x >= 0 ? x : CalcXCenterPos(rel, 1);
}

int CDrawBlock::CalcXDataPos(int dataIndex) const
{
    const int rel = dataIndex - m_pBasicBlock->GetStartIndex();
    if (m_bWideBar && !m_bVolumeCandle)
        return CalcXPos(0, 0) + rel * (int(CalcXWidth(0)) + 1);
    const int x = CalcXPos(rel, 0);
    return x >= 0 ? x : CalcXPos(rel, 1);
}

int CDrawBlock::CalcXIdx(int x) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int span = m_rcBlock.right - m_rcBlock.left;
    const bool valueAxis = pane.GetXAxisDataFormat() == 200;
    double extent = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    int probe = x;
    if (valueAxis) {
        extent = span * m_dFillRatio;
        // A value axis is drawn inside a margin on both sides, so x is moved back by the left one:
        // span 1000 filled to 0.8 makes x = 300 probe 200 of 800 pixels.
        probe = x - (span - int(span * m_dFillRatio)) / 2;
    }
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    if (n == 0)
        return -1;
    int rel = -1;
    if (m_bVolumeCandle)
        rel = pane.LookupVolumeCandle(CPoint(probe, -1), 1);
    if (rel < 0) {
        // A block of no width (or one narrower than its right margin) has no bar under any
        // x, and a quotient past the int's range names none either.
        const double at = (probe - m_rcBlock.left) / (extent / n);
        if (std::isfinite(at) && at > double(INT_MIN) && at < double(INT_MAX))
            rel = int(at);
    }
    // Not limited upwards: an x right of the last slot gives an index past the bars, and outside a
    // value axis a negative one may come back. CalcXDataIdx adds the start index to either as it
    // is.
    return valueAxis && rel < 0 ? 0 : rel;
}

int CDrawBlock::CalcXDataIdx(int x) const
{
    if (m_bWideBar && !m_bVolumeCandle)
        return m_pBasicBlock->GetStartIndex() + (x - CalcXPos(0, 0)) / (int(CalcXWidth(0)) + 1);
    return m_pBasicBlock->GetStartIndex() + CalcXIdx(x);
}

int CDrawBlock::CalcValueXPos(double value, double max, double min) const
{
    const int span = m_rcBlock.right - m_rcBlock.left;
    const double p = ScalePosition(value, max, min);
    // Half of the unfilled width lies left of the range: span 1000, fill 0.8 and p = 0.25 give 100
    // + 200 = 300 pixels from the left edge.
    return PixelWithin(span * (1.0 - m_dFillRatio) * 0.5 + span * p * m_dFillRatio, m_rcBlock.left, m_rcBlock.left,
                       m_rcBlock.right);
}

double CDrawBlock::CalcXVal(int x) const
{
    if (m_arrObject.isEmpty())
        return DBL_MAX;
    const int span = m_rcBlock.right - m_rcBlock.left;
    int q = x - m_rcBlock.left;
    if (m_bInvertScale)
        q = span - q;
    const int u = int(span * m_dFillRatio);
    const int m = (span - u) / 2;
    const double max = m_dPriceVolMax;
    const double min = m_dPriceVolMin;
    // Measured from the left the value grows: the same as u - (q - m) pixels below the top.
    return ValueAtOffset(max, min, u, u - (q - m));
}

// Also refuses a reversed or nearly flat range with -1; CalcYPos catches equal limits earlier and
// answers with the block's middle.
int CDrawBlock::CalcYPosInRange(double value, double max, double min, int bottom) const
{
    if (value == DBL_MAX || max - min < 1e-6)
        return -1;
    return MakeLinearRows(max, min, bottom).Row(ScalePosition(value, max, min));
}

LinearRows CDrawBlock::MakeLinearRows(double max, double min, int bottom) const
{
    LinearRows rows;
    rows.max = max;
    rows.min = min;
    rows.invert = m_bInvertScale != 0;
    rows.empty = max - min < 1e-6;
    // An inverted scale gives up bottom alignment and splits the free space evenly. With height
    // 500 and fill 0.8 the margin is 50 then, against 100 for a bottom-aligned block.
    if (m_bInvertScale)
        bottom = 0;
    rows.height = m_rcBlock.bottom - m_rcBlock.top - m_nTitleHeight;
    rows.fill = m_dFillRatio;
    rows.margin = (1.0 - m_dFillRatio) * rows.height;
    if (bottom != 1)
        rows.margin /= 2;
    rows.top = m_rcBlock.top + m_nTitleHeight;
    rows.low = m_rcBlock.top;
    rows.high = m_rcBlock.bottom;
    return rows;
}

int CDrawBlock::CalcYPos(double value, const CObjectIndex* object) const
{
    if (m_arrObject.isEmpty() || value == DBL_MAX)
        return -1;
    if (!object)
        object = m_arrObject.first();
    double max = DBL_MAX;
    double min = DBL_MAX;
    GetObjYScaleMaxMin(object, max, min);
    if (max == DBL_MAX || min == DBL_MAX || max == min)
        return (m_rcBlock.bottom + m_rcBlock.top) / 2;
    const int bottom = IsBottomAlign();
    // Has to come before the position is worked out, and CalcYVal must apply the same floor. For
    // 400 to 1000 the value 700 lies halfway down; with the floor at 0 it lies 0.3 down.
    if (StartsAtZero(object, bottom, min))
        min = 0;
    return CalcYPosInRange(value, max, min, bottom);
}

// Trading-value bars of a bottom-aligned block start at zero, unless the scale mode (2, 3)
// keeps its own range; the name is compared last, as this runs for every point drawn.
bool CDrawBlock::StartsAtZero(const CObjectIndex* object, int bottom, double min) const
{
    return bottom && m_nYScaleMode != 2 && m_nYScaleMode != 3 && min >= 0 && object->GetObjDataKindType() == 0
           && object->GetObjLogicName() == QStringLiteral("거래대금");
}

double CDrawBlock::CalcYVal(int y, int flag) const
{
    if (m_arrObject.isEmpty())
        return DBL_MAX;
    const CObjectIndex* object = m_arrObject.first();
    double max = DBL_MAX;
    double min = DBL_MAX;
    GetObjYScaleMaxMin(object, max, min);
    if (max == DBL_MAX || min == DBL_MAX || max == CHART_UNSET_MAXIMUM)
        return DBL_MAX;
    if (max == min)
        return min;
    const int h = m_rcBlock.bottom - m_rcBlock.top - m_nTitleHeight;
    int d = y - m_nTitleHeight;
    if (m_bInvertScale)
        d = h - d;
    const int u = int(h * m_dFillRatio);
    int m = (h - u) / 2;
    // With flag 0 in a block that has a price, both the zero floor and the bottom alignment are
    // passed over and the margins stay equal.
    if (!(flag == 0 && m_bHasPrice == 1)) {
        const int bottom = IsBottomAlign();
        if (StartsAtZero(object, bottom, min))
            min = 0;
        if (m_nFirstYScale != 0 && (bottom || m_nFirstYScale == YSCALE_NEWS_NOTICE)) {
            m = h - u;
            if (m_bInvertScale)
                m /= 2;
        }
    }
    return ValueAtOffset(max, min, u, d - m);
}
