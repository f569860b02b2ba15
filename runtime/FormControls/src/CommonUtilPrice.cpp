// Price arithmetic on the exchange's tick grid.
#include "FormControls/CommonUtil.h"

#include "LogService/Log.h"

#include <cctype>
#include <cstdlib>

namespace {

// A tick size that is not positive would never move a price: the caller named a market
// without a table.
bool usableTick(int tick, int price, char market)
{
    if (tick > 0)
        return true;
    CLog::SetInfo(__LINE__, "CommonUtil", CLog::LOG_WARNING);
    CLog::Log("No tick size for market '%c' at the price %d; the price stays as it is",
             std::isprint(static_cast<unsigned char>(market)) ? market : '?', price);
    return false;
}

} // namespace

int CCommonUtil::GetTickSize(int price, char market) const
{
    if (market != '1' && market != '2')
        return -1;
    if (price < 1000)
        return 1;
    if (price < 5000)
        return 5;
    if (price < 10000)
        return 10;
    if (price < 50000)
        return 50;
    if (price < 100000)
        return 100;
    if (market == '2')
        return 100;
    return price < 500000 ? 500 : 1000;
}

int CCommonUtil::MoveTicks(int price, char direction, int count, char market) const
{
    int current = price;
    for (int i = 0; i < count; ++i) {
        const int tick = GetTickSize(current, market);
        if (!usableTick(tick, current, market))
            return price;
        current = direction == 's' ? current + tick : current - tick;
    }
    return current;
}

int CCommonUtil::PriceByRate(int price, float rate, char market) const
{
    const bool up = rate > 0;
    // Wide integers: a target beyond the int range must not overflow on the way.
    const long long offset = std::llabs(static_cast<long long>(price * rate + 0.5));
    const long long target = up ? price + offset : price - offset;
    long long current = price;
    for (;;) {
        const int tick = GetTickSize(int(current), market);
        if (!usableTick(tick, int(current), market))
            return price;
        const long long next = up ? current + tick : current - tick;
        if (next == target)
            return int(next);
        if (up ? next > target : next <= target)
            return int(current);
        current = next;
    }
}
