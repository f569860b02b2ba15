// The daily price-limit tests: did a bar close at the highest (lowest) price reachable in
// whole ticks within 15 % of the close n bars earlier?
#include "families/FamilyMessages.h"
#include "families/base/BaseComputations.h"

#include <cmath>

namespace formula::base {

namespace {

// The limit price reached from base by whole ticks, each tick taken at the price before the
// step, without passing 115 % (85 % downward) of base. Runs of steps of one tick size are
// taken at once; a tick that is not positive or no longer moves the price ends the walk, so
// no price table can make it loop. Not-a-number when base is no price.
double LimitPrice(const CCalculator& calc, double base, Direction direction)
{
    if (!std::isfinite(base) || IsEmptyValue(base) || base <= 0.0)
        return std::nan("");
    const bool up = direction == Direction::Up;
    const double bound = base * (up ? 1.15 : 0.85);
    const auto tickAt = [&](double price) {
        return CCalculator::GetMarketTickSize(calc.m_eMarketCategory, price, calc.m_nMarketSubCode);
    };
    const auto within = [&](double price) { return up ? price <= bound : price >= bound; };
    const auto step = [&](double price, double tick, double count) {
        return up ? price + count * tick : price - count * tick;
    };

    double price = base;
    // Every pass moves into another tick band or ends; the bands are few.
    for (int pass = 0; pass < 1000; ++pass) {
        const double tick = tickAt(price);
        if (!(tick > 0.0) || !std::isfinite(tick) || !within(step(price, tick, 1)))
            break;
        // The steps that stay within the bound ...
        // (the quotient can be off by one either way through rounding)
        double steps = std::clamp(std::floor(std::fabs(bound - price) / tick), 1.0, 9007199254740992.0);
        for (int fix = 0; fix < 2 && within(step(price, tick, steps + 1)); ++fix)
            ++steps;
        for (int fix = 0; fix < 2 && steps > 1 && !within(step(price, tick, steps)); ++fix)
            --steps;
        if (!within(step(price, tick, steps)))
            steps = 1;
        // ... and that start from a price of the same tick: the tick grows with the price,
        // so the last such start bounds the run.
        double low = 1;
        double high = steps;
        while (low < high) {
            const double middle = std::floor((low + high + 1) / 2);
            if (tickAt(step(price, tick, middle - 1)) == tick)
                low = middle;
            else
                high = middle - 1;
        }
        const double next = step(price, tick, low);
        if (next == price)
            break;
        price = next;
    }
    return price;
}

} // namespace

CPacket LimitCandle(FamilyCall& call, Direction direction)
{
    const CPacket count = call.Read();
    if (!HasValues(count))
        return CPacket();
    if (call.calc.m_ePacketPeriod != PPT_DAY) {
        call.Fail(direction == Direction::Up ? message::kUpLimitDailyOnly : message::kDownLimitDailyOnly);
        return CPacket();
    }
    const int bars = call.Bars();
    CPacket result = EmptySeries(bars);
    if (bars <= 1) {
        result.SetStartIndex(CCalculator::kNoValidStart);
        return result;
    }
    const CPacketMemory* store = call.Store();
    if (!store)
        return CPacket();
    const int n = WholeNumber(count);
    const ENPacketDataType close = call.calc.m_ePacketType[PDT_CLOSE];
    const int first = ClampIndex(static_cast<long long>(store->GetStartIndex()) + n, 0, CCalculator::kNoValidStart);
    double* out = result.GetPacket();
    for (int i = first; i < bars; ++i) {
        const long long source = static_cast<long long>(i) - n;
        const double base = source >= 0 && source < bars ? store->GetValue(close, static_cast<int>(source))
                                                          : CHART_EMPTY_VALUE;
        out[i] = store->GetValue(close, i) == LimitPrice(call.calc, base, direction) ? 1.0 : 0.0;
    }
    result.SetStartIndex(first);
    return result;
}

} // namespace formula::base
