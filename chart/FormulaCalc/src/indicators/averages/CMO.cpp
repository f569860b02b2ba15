// The Chande momentum oscillator: (rises - falls) / (rises + falls) × 100 over the changes of
// a window, kept as two running sums.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// A running sum of the rises or the falls of a window. It counts its non-zero terms, so a
// window without any is exactly 0 however the running sum has rounded.
class MoveSum {
public:
    void add(double move)
    {
        if (move > 0.0) {
            m_sum += move;
            ++m_terms;
        }
    }
    void remove(double move)
    {
        if (move > 0.0) {
            m_sum -= move;
            --m_terms;
        }
    }
    double value() const { return m_terms > 0 ? m_sum : 0.0; }

private:
    double m_sum = 0.0;
    long long m_terms = 0;
};

template <typename Source> void ComputeCMO(const Source& x, CPacket* out, int bars, int period, int s)
{
    MoveSum up;
    MoveSum down;
    const auto change = [&](long long j) { return x(j) - x(j - 1); };
    const long long first = static_cast<long long>(s) + period;
    for (long long j = s + 1LL; j <= first && j < bars; ++j) {
        up.add(change(j));
        down.add(-change(j));
    }
    const auto oscillator = [&] { return Ratio0(up.value() - down.value(), up.value() + down.value()) * 100.0; };
    Put(out, first, oscillator());
    for (long long i = first + 1; i < bars; ++i) {
        up.add(change(i));
        down.add(-change(i));
        up.remove(change(i - period));
        down.remove(-change(i - period));
        Put(out, i, oscillator());
    }
    out->SetStartIndex(Bar(first));
}

} // namespace

int CCalculator::Basic_CMO(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    ComputeCMO(SeriesSource{source.get()}, output, m_nDataCount, period, *s);
    return 0;
}

int CCalculator::Basic_CMO(ENPacketDataType column, CPacket* output, int period, int start)
{
    const std::optional<int> s = ColumnChecks(*this, start, period);
    if (!s)
        return -1;
    SizeOutput(output, m_nDataCount);
    ComputeCMO(ColumnSource{m_pPacketMemory, column}, output, m_nDataCount, period, *s);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_CMO, CPacket*, CPacket*, int, int);
