// Compare analyses: series computed from the pane's closes and a compared item's closes
// (their sum, difference, product or ratio, or a moving statistic of the two).
#include "DrawBlock.h"

#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSpreadScale = 9;
constexpr int kCorrelationScale = 10;
constexpr int kCovarianceScale = 11;
constexpr int kRSquaredScale = 12;
constexpr int kBetaScale = 13;
constexpr int kMidScale = 14;
constexpr int kCrossRateScale = 15;

bool IsCombination(int scale)
{
    return scale == kSpreadScale || scale == kMidScale || scale == kCrossRateScale;
}

bool IsStatistic(int scale)
{
    return scale >= kCorrelationScale && scale <= kBetaScale;
}

// An overflow or a division by zero is no value, never an infinity or NaN the renderers
// and ranges would take for a number.
double FiniteOrEmpty(double value)
{
    return std::isfinite(value) ? value : DBL_MAX;
}

// The change of v from base in percent; v as it is when either is unset or the base is 0.
double PercentFrom(double v, double base)
{
    if (v == DBL_MAX || base == DBL_MAX || base == 0.0)
        return v;
    return (v - base) / std::fabs(base) * 100.0;
}

// a is the pane's close, b the compared close, w1 the compared item's weight and w2 the
// pane's: 0 sum, 1 difference, 2 product, 3 ratio.
double CombineCloses(int op, double a, double b, double w1, double w2)
{
    if (a == DBL_MAX || b == DBL_MAX)
        return DBL_MAX;
    switch (op) {
    case 0:
        return FiniteOrEmpty(w2 * a + w1 * b);
    case 1:
        return FiniteOrEmpty(w1 * b - w2 * a);
    case 2:
        return FiniteOrEmpty(w1 * b * a * w2);
    case 3:
        return a == 0.0 ? DBL_MAX : FiniteOrEmpty((w1 * b / a) * w2);
    default:
        return DBL_MAX;
    }
}

std::vector<double> Closes(const CPacketMemory& data, int count)
{
    std::vector<double> values(size_t(count), DBL_MAX);
    for (int i = 0; i < count; ++i)
        values[size_t(i)] = data.GetValue(PDT_CLOSE, i);
    return values;
}

// The statistics' period: the first value of the first formula parameter, whole; 0 (no
// series) when it is unset or outside 1..bars.
int StatisticPeriod(const CObjectIndex& target, int bars)
{
    const double value = target.GetLogicFuncParam(0).dValue;
    if (!std::isfinite(value) || value < 1.0 || value > double(bars))
        return 0;
    return int(value);
}

// The moving statistic of the two close series over all bars; no value before the bar the
// calculator starts its result at.
std::vector<double> StatisticSeries(int scale, const CPacketMemory& base, const CPacketMemory& source, int bars,
                                    int period)
{
    std::vector<double> result(size_t(bars), DBL_MAX);
    const std::vector<double> baseCloses = Closes(base, bars);
    const std::vector<double> sourceCloses = Closes(source, bars);
    CPacket a;
    CPacket b;
    a.Copy(baseCloses.data(), bars);
    b.Copy(sourceCloses.data(), bars);
    const int firstA = a.GetFirstAvailIndex();
    const int firstB = b.GetFirstAvailIndex();
    if (period < 1 || firstA < 0 || firstB < 0)
        return result;
    const int first = std::max(firstA, firstB);
    CCalculator calculator;
    calculator.m_nDataCount = bars;
    CPacket out;
    int done = -1;
    switch (scale) {
    case kCorrelationScale:
        done = calculator.Basic_CorCoefMv(&a, &b, &out, 0, period, first);
        break;
    case kCovarianceScale:
        done = calculator.Basic_CovarianceMv(&a, &b, &out, period, first);
        break;
    case kRSquaredScale:
        done = calculator.Basic_RSquaredCoefMv(&a, &b, &out, 0, period, first);
        break;
    case kBetaScale:
        done = calculator.Basic_BetaCoefMv(&a, &b, &out, 0, period, first);
        break;
    default:
        break;
    }
    if (done != 0)
        return result;
    for (int i = std::max(0, out.GetStartIndex()); i < bars; ++i)
        result[size_t(i)] = FiniteOrEmpty(out.GetValue(i));
    return result;
}

// The element series a compare analysis reads or writes: element 0's; null when the object
// has no element or the element no series.
CPacketMemory* FirstSeries(const CObjectIndex* object)
{
    const CObjectElement* element = object ? object->GetObjElement(0) : nullptr;
    return element ? element->GetElementPacket() : nullptr;
}

// The inputs of one compare-analysis pass: what the target asks for and the two series.
struct CompareAnalysisPass {
    const CPacketMemory* base = nullptr;
    const CPacketMemory* source = nullptr;
    CPacketMemory* target = nullptr;
    int bars = 0;
    int scale = -1;
    int op = 0;
    double w1 = 0.0;
    double w2 = 0.0;
    bool percent = false;
    double baseA = DBL_MAX;
    double baseB = DBL_MAX;
    std::vector<double> statistic;

    double ValueAt(int i) const
    {
        if (!IsCombination(scale))
            return i >= 0 && i < int(statistic.size()) ? statistic[size_t(i)] : DBL_MAX;
        double a = base->GetValue(PDT_CLOSE, i);
        double b = source->GetValue(PDT_CLOSE, i);
        if (percent) {
            a = PercentFrom(a, baseA);
            b = PercentFrom(b, baseB);
        }
        return CombineCloses(op, a, b, w1, w2);
    }
};

// The bar the percent form measures from, by the block's compare base position type.
int CompareAnalysisBaseBar(const CDrawBlock& block)
{
    // Position types 0 and 1 start at the first bar every compared series shares, over all
    // data (0) or from the first visible bar (1); the first visible bar when none is found.
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const int positionType = block.m_CompareBase[1];
    if (positionType == 0 || positionType == 1) {
        const int from = positionType == 0 ? 0 : pane.GetStartIndex();
        const int first = block.GetCompareFirstIndex(from, pane.GetPacketTotSize() - 2, positionType);
        return first >= 0 ? first : pane.GetStartIndex();
    }
    return pane.GetCompareBaseIndex();
}

// false when an object, its element or the pane's data is missing.
bool PrepareCompareAnalysis(const CDrawBlock& block, CObjectIndex* source, CObjectIndex* target,
                            CompareAnalysisPass& pass)
{
    const CBasicBlock* pane = block.m_pBasicBlock;
    pass.base = pane->GetPacket(0);
    pass.source = FirstSeries(source);
    pass.target = FirstSeries(target);
    pass.bars = pane->GetPacketTotSize();
    if (!pass.base || !pass.source || !pass.target) {
        qCDebug(lcChartPane) << "compare analysis: an object without an element series is skipped";
        return false;
    }
    pass.scale = target->GetObjYScaleType();
    pass.op = target->GetCalcObjI_Info();
    pass.w1 = target->GetCalcObjD_Info();
    pass.w2 = target->GetCalcObj_Value();
    if (IsCombination(pass.scale)) {
        pass.percent = pass.scale == kSpreadScale && pane->GetCompareScaleType() == 0;
        const int baseBar = CompareAnalysisBaseBar(block);
        pass.baseA = pass.base->GetValue(PDT_CLOSE, baseBar);
        pass.baseB = pass.source->GetValue(PDT_CLOSE, baseBar);
    } else if (IsStatistic(pass.scale)) {
        pass.statistic = StatisticSeries(pass.scale, *pass.base, *pass.source, pass.bars,
                                         StatisticPeriod(*target, pass.bars));
    }
    return true;
}

} // namespace

int CDrawBlock::ReloadCompareANAL(CObjectIndex* source, CObjectIndex* target, int rebuild)
{
    CompareAnalysisPass pass;
    if (!PrepareCompareAnalysis(*this, source, target, pass) || pass.bars < 1 || pass.source->GetPacketSize() < 1)
        return 0;
    if (pass.target->GetPacketSize() != pass.bars)
        rebuild = 1;
    if (rebuild == 1)
        pass.target->ClearPacket();
    for (int i = 0; i < pass.bars; ++i) {
        const double value = pass.ValueAt(i);
        if (rebuild == 1)
            pass.target->Add(PDT_CLOSE, value, 1);
        else
            pass.target->SetValue(PDT_CLOSE, i, value);
    }
    return 1;
}

int CDrawBlock::ReloadCompareANAL_Real(CObjectIndex* source, CObjectIndex* target, int append, int count, int shift)
{
    CompareAnalysisPass pass;
    if (!PrepareCompareAnalysis(*this, source, target, pass))
        return 0;
    if (pass.bars < 1)
        return 1;
    if (append != 1) {
        pass.target->SetValue(PDT_CLOSE, pass.bars - 1, pass.ValueAt(pass.bars - 1));
        return 1;
    }
    const int added = std::clamp(count, 0, pass.bars);
    // The target must line up with the bars once the new ones are in (a shift keeps its
    // length); a target that would not is computed again in full.
    const int expected = shift ? pass.bars : pass.bars - added;
    if (pass.target->GetPacketSize() != expected)
        return ReloadCompareANAL(source, target, 1);
    // Oldest first, so that each value lands on its own bar.
    for (int i = pass.bars - added; i < pass.bars; ++i) {
        const double value = pass.ValueAt(i);
        if (shift)
            pass.target->AddShift(PDT_CLOSE, value, 1);
        else
            pass.target->Add(PDT_CLOSE, value, 1);
    }
    return 1;
}
