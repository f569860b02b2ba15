#pragma once

#include "platform/Export.h"

#include <QString>

// Texts and colours of the board's cells.

// The number formats of a row: stocks "%.2f" with prices in 1/1000 and volumes in tens,
// futures "%.1f" with prices in 1/100 and volumes as they are.
struct BoardRowFormat {
    const char* format;
    double priceDivisor;
    int volumeDivisor;
};
inline constexpr BoardRowFormat kStockRowFormat{"%.2f", 1000, 10};
inline constexpr BoardRowFormat kFuturesRowFormat{"%.1f", 100, 1};

// A price divided by the divisor in the format; empty when it reads as 0.
KAVRA_EXPORT QString BoardPriceText(double value, const BoardRowFormat& format);
// A whole number divided by the divisor, digits grouped by ","; empty for 0.
KAVRA_EXPORT QString BoardVolumeText(qint64 value, int divisor = 1);
// A number in the format, kept when it is 0 (the change column).
KAVRA_EXPORT QString BoardFixedText(double value, const char* format);

// The colour resource of a sign ("1" 440, "2" 442, "3" 444, "4" 441, "5" 443); 0 for any
// other sign, which is drawn white.
KAVRA_EXPORT int BoardSignColorId(char16_t sign);
// "CE", "▲", "■", "FL", "▼"; empty for another sign.
KAVRA_EXPORT QString BoardSignText(char16_t sign);

// "ATO" in the opening call ('P'), "ATC" in the closing call ('A'), else empty.
KAVRA_EXPORT QString BoardCallLabel(char sessionCode);
// What the best price cell shows: the call label when the price is 0 with a volume during a
// call session, else the price (so a label and a price compare as different texts).
KAVRA_EXPORT QString BoardBestPriceText(char sessionCode, int price, int volume);
