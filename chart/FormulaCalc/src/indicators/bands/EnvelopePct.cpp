// The envelope of a base series by a multiple of a second series.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// The first bar of the lines (the latest of start and both start indexes), or nothing when
// the bar count or start leave no bar; this check sets no error state.
std::optional<int> EnvelopeStart(const CCalculator& calc, const CPacket* base, const CPacket* width, int start)
{
    if (!base || !width || calc.m_nDataCount < 1 || start >= calc.m_nDataCount)
        return std::nullopt;
    return FirstBar(start, {base, width});
}

// Writes base ± factor × width from bar g on (side 0: the empty value). A bar where either
// series has no value has none either: summed, two empty values would be infinite.
void WriteEnvelope(CPacket* output, int bars, const CPacket* base, const CPacket* width, double factor, double side, int g)
{
    SizeOutput(output, bars);
    for (long long i = g; i < bars; ++i) {
        const double b = At(base, i);
        const double w = At(width, i);
        Put(output, i, side == 0.0 || IsEmptyValue(b) || IsEmptyValue(w) ? kEmpty : b + side * factor * w);
    }
    output->SetStartIndex(g);
}

} // namespace

int CCalculator::Basic_EnvelopePct(CPacket* base, CPacket* width, CPacket* output, double factor, ENFormularType line,
                                   int start)
{
    const std::optional<int> g = EnvelopeStart(*this, base, width, start);
    if (!g)
        return -1;
    const StableInput b(base, output);
    const StableInput w(width, output);
    const double side = line == FT_EnvelopePct_Hi ? 1.0 : line == FT_EnvelopePct_Lo ? -1.0 : 0.0;
    WriteEnvelope(output, m_nDataCount, b.get(), w.get(), factor, side, *g);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_EnvelopePct, CPacket*, CPacket*, CPacket*, double, ENFormularType, int);

int CCalculator::Basic_EnvelopePct(CPacket* base, CPacket* width, CPacket* upper, CPacket* lower, double factor,
                                   int start)
{
    const std::optional<int> g = EnvelopeStart(*this, base, width, start);
    if (!g)
        return -1;
    const CPacket b(*base);
    const CPacket w(*width);
    WriteEnvelope(upper, m_nDataCount, &b, &w, factor, 1.0, *g);
    WriteEnvelope(lower, m_nDataCount, &b, &w, factor, -1.0, *g);
    return 0;
}
