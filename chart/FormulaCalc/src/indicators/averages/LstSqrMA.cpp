// The least-squares average: the value at each bar of the line fitted to its window.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"
#include "indicators/helpers/LeastSquaresWindows.h"

using namespace formula::indicators;

namespace {

// regress(from, to, slope, intercept) fits the line over bars from .. to.
template <typename Regress> void ComputeLstSqr(CPacket* out, int bars, int period, int s, Regress regress)
{
    for (long long i = static_cast<long long>(s) + period - 1; i < bars; ++i) {
        double slope = 0.0;
        double intercept = 0.0;
        regress(Bar(i - period + 1), Bar(i), &slope, &intercept);
        Put(out, i, period * slope + intercept);
    }
}

} // namespace

int CCalculator::Basic_LstSqrMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start, [&](const SeriesSource& x, int s) {
        if (LeastSquaresWindowsDirect(*x.series, output, period, s, m_nDataCount))
            return;
        CPacket* source = const_cast<CPacket*>(x.series);
        ComputeLstSqr(output, m_nDataCount, period, s, [&](int from, int to, double* slope, double* intercept) {
            Base_Regression(source, slope, intercept, from, to);
        });
    });
}

int CCalculator::Basic_LstSqrMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start, [&](const ColumnSource&, int s) {
        ComputeLstSqr(output, m_nDataCount, period, s, [&](int from, int to, double* slope, double* intercept) {
            Base_Regression(column, slope, intercept, from, to);
        });
    });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_LstSqrMA, CPacket*, CPacket*, int, int);
