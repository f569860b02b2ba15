// Data indexes and values of a special-chart block turned into pixels and back. Widths and
// indexes divide in single precision, as the chart has always laid its columns out; every
// pixel is truncated toward zero, never rounded.

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

constexpr double kLogDeadBand = 1e-6;

// The bars in view and the extra bars drawn past the end.
int VisibleCount(const CBasicBlock& pane)
{
    return pane.GetPacketViewSize() + pane.GetExtrDataSize();
}

// One slot of the block less its right space, in single precision.
float SlotWidth(const CCalcBlock& block, int n)
{
    const CRect& r = block.m_rcBlock;
    return float(r.right - r.left - block.m_pBasicBlock->GetRightSpacePixelSize()) / float(n);
}

// The measured column width when it asks for whole-pixel columns (2 pixels or more); 0 when
// it does not or is not measured yet.
int WholeColumn(const CCalcBlock& block)
{
    const double c = block.m_dColumnWidth;
    return c != DBL_MAX && c >= 2.0 ? int(c) : 0;
}

bool ColumnLayout(const CCalcBlock& block)
{
    return WholeColumn(block) > 0 && (block.m_bFixedColumnWidth == 1 || block.m_nPriceKind == 11);
}

// The value range a block's vertical scale reads for its first object's scale type, and
// whether it is bottom-aligned (the left axis).
struct ScaleRange {
    double max = CHART_UNSET_MAXIMUM;
    double min = DBL_MAX;
    int bottom = 0;
};

ScaleRange BlockRange(const CCalcBlock& block)
{
    const int scale = block.GetFirstObjYScaleType();
    const bool cycle = block.m_nPriceKind == 17 && block.m_nCompareBaseType == 0;
    if (scale == 0)
        return cycle ? ScaleRange{block.m_dIndMax, block.m_dIndMin, 0} : ScaleRange{block.m_dYMax, block.m_dYMin, 0};
    if (scale == 1)
        return {block.m_dLeftYMax, block.m_dLeftYMin, 1};
    return {};
}

// A Y offset from a block's top read against its scale: the height below the top margin,
// the offset below that margin (from the bottom on an upside-down scale) and the height the
// data is drawn in.
struct ReadBack {
    int height;
    int offset;
    int drawn;
};

ReadBack ReadBackOffset(const CCalcBlock& block, int y)
{
    const int h = block.m_rcBlock.bottom - block.m_rcBlock.top - block.m_nTopMargin;
    const int offset = y - block.m_nTopMargin;
    return {h, block.m_bInvertScale ? h - offset : offset, int(h * block.m_dDrawRatio)};
}

// The share of a value's way from max to min on the block's scale, and the value at an
// offset of u pixels: logarithmic scales go through the block's own transform pair.
double Ratio(const CCalcBlock& block, double value, double max, double min)
{
    return CDrawBlock::ScaleRatio(value, max, min, block.m_bLogScale, block.m_bInvertScale, &CCalcBlock::CalcLogScale);
}

double ValueAt(const CCalcBlock& block, double max, double min, int u, int offset)
{
    return CDrawBlock::ScaleValueAt(max, min, u, offset, block.m_bLogScale, &CCalcBlock::CalcLogScale,
                                    &CCalcBlock::CalcLogScaleInverse);
}

} // namespace

double CCalcBlock::CalcLogScale(double value)
{
    return CDrawBlock::CalcLogValue(value);
}

double CCalcBlock::CalcLogScaleInverse(double position)
{
    return position >= -kLogDeadBand && position <= kLogDeadBand ? 0.0 : CDrawBlock::CalcExpValue(position);
}

double CCalcBlock::CalcXWidth(int) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int n = VisibleCount(pane);
    if (n < 1)
        return DBL_MAX;
    double w = SlotWidth(*this, n);
    const bool pnf = m_nPriceKind == 11;
    const int type = pane.GetEquiWidthType();
    const double fixed = pane.GetEquiXWidthSize();
    if (type == 1 && fixed != -1.0) {
        if (fixed > 1.0)
            w = fixed - 1.0;
        if (!pnf)
            return w;
    } else if (type != 0 && type != 1 && !pnf) {
        return w;
    }
    // Room for a one-pixel gap between bars when they would overflow the block with it.
    return w > 1.0 && (w + 1.0) * n > m_rcBlock.right - m_rcBlock.left ? w - 1.0 : w;
}

int CCalcBlock::CalcXPos(int rel, int mode) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int n = VisibleCount(pane);
    if (n < 1)
        return -1;
    double width = m_rcBlock.right - pane.GetRightSpacePixelSize() - m_rcBlock.left;
    if (mode == 1)
        width -= (1.0 - m_dDrawRatio) * width * 0.5;
    return m_rcBlock.left + int(width / n * rel);
}

int CCalcBlock::CalcXCenterPos(int rel) const
{
    const int n = VisibleCount(*m_pBasicBlock);
    if (n < 1)
        return -1;
    const double w = SlotWidth(*this, n);
    return m_rcBlock.left + int(rel * w + w * 0.5);
}

int CCalcBlock::CalcXCenter(int dataIndex) const
{
    const int rel = dataIndex - m_pBasicBlock->GetStartIndex();
    const int column = WholeColumn(*this);
    if (column > 0 && m_pBasicBlock->IsPNFAngleSquare() == 1 && m_nPriceKind == 11 && m_nPNFBoxPixels >= 2)
        return CalcXPos(0, 0) + rel * (m_nPNFBoxPixels + 1) + m_nPNFBoxPixels / 2;
    if (ColumnLayout(*this))
        return CalcXPos(0, 0) + rel * (column + 1) + int(column * 0.5);
    return CalcXCenterPos(rel);
}

int CCalcBlock::CalcXDataPos(int dataIndex) const
{
    const int rel = dataIndex - m_pBasicBlock->GetStartIndex();
    if (m_pBasicBlock->IsVolumeCandle() != 1 && ColumnLayout(*this))
        return CalcXPos(0, 0) + rel * (WholeColumn(*this) + 1);
    return CalcXPos(rel, 0);
}

int CCalcBlock::CalcXIdx(int x) const
{
    const int n = VisibleCount(*m_pBasicBlock);
    if (n < 1)
        return -1;
    // A block of no width, or one a damaged setting placed past the range of int, has no bar
    // under any x.
    const float index = float(static_cast<long long>(x) - m_rcBlock.left) / SlotWidth(*this, n);
    if (!(index > -2147483648.0f && index < 2147483648.0f))
        return -1;
    return int(index);
}

int CCalcBlock::CalcXDataIdx(int x) const
{
    const int start = m_pBasicBlock->GetStartIndex();
    if (ColumnLayout(*this))
        return (x - CalcXPos(0, 0)) / (WholeColumn(*this) + 1) + start;
    return CalcXIdx(x) + start;
}

int CCalcBlock::CalcXPosOfValue(double value, double left, double right) const
{
    if (value == DBL_MAX)
        return -1;
    const double r = Ratio(*this, value, left, right);
    const int span = m_rcBlock.right - m_rcBlock.left;
    return m_rcBlock.left + int(span * (1.0 - m_dDrawRatio) * 0.5 + span * r * m_dDrawRatio);
}

double CCalcBlock::CalcXValOfPos(int x) const
{
    const double max = m_dVolMax;
    const double min = m_dVolMin;
    if (m_arrObject.isEmpty() || max == CHART_UNSET_MAXIMUM || min == DBL_MAX)
        return DBL_MAX;
    const int span = m_rcBlock.right - m_rcBlock.left;
    int offset = x - m_rcBlock.left;
    if (m_bInvertScale)
        offset = span - offset;
    const int drawn = int(span * m_dDrawRatio);
    const int margin = (span - drawn) / 2;
    // The value grows from the minimum at the left margin: as many pixels below the maximum
    // as the drawn span has left to its right.
    return ValueAt(*this, max, min, drawn, drawn - (offset - margin));
}

double CCalcBlock::CalcPNFBoxTime(int dataIndex, double value) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(7);
    if (!series)
        return DBL_MAX;
    const double dateTime = series->GetValue(PDT_DATETIME, dataIndex);
    const double open = series->GetValue(PDT_OPEN, dataIndex);
    const double close = series->GetValue(PDT_CLOSE, dataIndex);
    if (pane.GetPacketPeriodType() >= 4 || series->GetValue(PDT_LOW, dataIndex) == 0.0 || open == DBL_MAX || close == DBL_MAX)
        return dateTime;
    if (value < std::min(open, close) / 100 || value > std::max(open, close) / 100)
        return dateTime;
    const tagPNFPacketDateTime boxes = pane.GetPNFPacketDTValue(dataIndex);
    const bool falling = close <= open;
    double previous = DBL_MAX;
    for (qsizetype i = 0; i < boxes.arrSecond.size(); ++i) {
        const double raw = boxes.arrSecond.at(i);
        const double box = raw == DBL_MAX ? DBL_MAX : raw / 100;
        if (box != DBL_MAX && (falling ? box <= value : box >= value)
            && (previous == DBL_MAX || (falling ? previous > value : previous < value)))
            return boxes.arrFirst.value(i, dateTime);
        previous = box;
    }
    return dateTime;
}

int CCalcBlock::CalcYPosInRange(double value, double max, double min, int bottom) const
{
    if (value == DBL_MAX || max == min)
        return -1;
    const int top = m_rcBlock.top + m_nTopMargin;
    const int h = m_rcBlock.bottom - top;
    const double r = Ratio(*this, value, max, min);
    // The spare share of the height lies below the data on the left axis, else around it.
    const double k = bottom == 1 && !m_bInvertScale ? 1.0 : 0.5;
    return top + int(h * r * m_dDrawRatio + h * (1.0 - m_dDrawRatio) * k);
}

int CCalcBlock::CalcYPos(double value) const
{
    if (value == DBL_MAX)
        return -1;
    const ScaleRange range = BlockRange(*this);
    return CalcYPosInRange(value, range.max, range.min, range.bottom);
}

int CCalcBlock::CalcYPosOfObj(double value, const CObjectIndex* object) const
{
    if (m_arrObject.isEmpty() || value == DBL_MAX)
        return -1;
    if (!object)
        object = m_arrObject.first();
    const int first = GetFirstObjYScaleType();
    const int own = object->GetObjYScaleType();
    ScaleRange range;
    if (first == 0 && own == 0) {
        range = {m_dYMax, m_dYMin, 0};
    } else if (first == 1 && own == 1) {
        range = {m_dLeftYMax, m_dLeftYMin, 1};
    } else {
        range = {object->GetObjMaxValue(), object->GetObjMinValue(), 0};
        if (m_arrObject.size() >= 2)
            GetMergyObjMaxMin(object, range.max, range.min, 4);
    }
    if (range.max == range.min)
        return (m_rcBlock.top + m_rcBlock.bottom) / 2;
    return CalcYPosInRange(value, range.max, range.min, range.bottom);
}

double CCalcBlock::CalcYVal(int y) const
{
    if (m_arrObject.isEmpty())
        return DBL_MAX;
    const ReadBack at = ReadBackOffset(*this, y);
    // A cycle chart reads its indicator range whatever its first object's scale.
    const bool cycle = m_nPriceKind == 17 && m_nCompareBaseType == 0;
    const ScaleRange range = cycle ? ScaleRange{m_dIndMax, m_dIndMin, 0} : BlockRange(*this);
    if (range.max == CHART_UNSET_MAXIMUM || range.min == DBL_MAX)
        return DBL_MAX;
    // The left axis keeps its spare share on top; upside down CalcYPosInRange splits it
    // around the data, and so does the read-back, or an inverted left axis would read a
    // value half the spare share away from the one drawn there.
    const int spare = at.height - at.drawn;
    const int margin = range.bottom == 1 && !m_bInvertScale ? spare : spare / 2;
    if (at.drawn == 0)
        return range.max;
    return ValueAt(*this, range.max, range.min, at.drawn, at.offset - margin);
}

double CCalcBlock::CalcLeftYVal(int y) const
{
    const int n = int(m_arrObject.size());
    if (m_nPriceKind != 17 && n <= 1)
        return n == 0 ? DBL_MAX : CalcYVal(y);
    if (m_nPriceKind == 17 && n > 1 && m_nCompareBaseType == 0
        && std::any_of(m_arrObject.cbegin(), m_arrObject.cend(),
                       [](const CObjectIndex* object) { return object->GetObjPriceType() == 17; }))
        return CalcYVal(y);
    const double max = m_dLeftViewMax;
    const double min = m_dLeftViewMin;
    if (max == CHART_UNSET_MAXIMUM || min == DBL_MAX)
        return DBL_MAX;
    const ReadBack at = ReadBackOffset(*this, y);
    return ValueAt(*this, max, min, at.drawn, at.offset - (at.height - at.drawn) / 2);
}
