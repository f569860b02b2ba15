#include "PriceTexts.h"

#include <QtGlobal>

#include <cmath>
#include <iterator>

namespace {

constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

double PowerOfTen(int digits)
{
    return kPowersOfTen[qBound(0, digits, 15)];
}

// Below 1e9 units the product's error is under 1e-7 of a unit, so a fraction more than
// 1e-6 away from a half rounds the same as the exact value.
bool PriceUnits(double price, int decimals, long long* units)
{
    const double scaled = std::fabs(price) * kPowersOfTen[decimals];
    if (!(scaled < 1e9))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= 1e-6)
        return false;
    const long long magnitude = (long long)whole + (fraction > 0.5 ? 1 : 0);
    *units = price < 0 ? -magnitude : magnitude;
    return true;
}

QString PriceText(double price, int decimals, char16_t after)
{
    const int digits = qBound(0, decimals, 15);
    long long units = 0;
    if (PriceUnits(price, digits, &units)) {
        // The digits from the last one up, with at least one before the point: one text
        // made at once.
        char16_t buffer[40];
        char16_t* const end = buffer + std::size(buffer);
        char16_t* at = end;
        if (after)
            *--at = after;
        long long rest = units < 0 ? -units : units;
        for (int written = 0; rest > 0 || written <= digits; ++written) {
            if (written == digits && digits > 0)
                *--at = u'.';
            *--at = char16_t(u'0' + rest % 10);
            rest /= 10;
        }
        if (units < 0)
            *--at = u'-';
        return QString(reinterpret_cast<const QChar*>(at), qsizetype(end - at));
    }
    QString text = QString::asprintf("%0.*f", digits, price);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // "-0.00" loses its sign; only a text with one is read back to see whether it is zero.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(QLatin1Char('-'));
    if (after)
        text += QChar(after);
    return text;
}
