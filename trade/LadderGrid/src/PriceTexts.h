#pragma once

#include <QString>

// The texts of the ladder's prices and rates, as "%.*f" writes them ("-0.00" without its
// sign), made from the price's units of the last decimal where that is exact.

// The price in units of the last decimal, rounded as "%.*f" rounds it, when that needs no
// text (decimals 0 to 15); false near a half, from 1e9 units and for what is not finite.
bool PriceUnits(double price, int decimals, long long* units);

// 10 to the power of 0 to 15.
double PowerOfTen(int digits);

// The price's text with decimals (bounded to 0..15) and a character after it (none for 0).
QString PriceText(double price, int decimals, char16_t after = 0);
