#pragma once

#include "platform/Export.h"

#include <QString>

#include <cstdint>

// The conversions the record decoders apply to single wire items.

// The 32 bits taken as an IEEE single (not the number they make as an integer).
KAVRA_EXPORT float ConvertFloat(int32_t bits);
// A sign byte's character: the first character of "%X" of its value, so 0-15 give '0'-'9'
// and 'A'-'F' and larger values keep only their first hexadecimal digit.
KAVRA_EXPORT char16_t SignCode(char16_t value);
// A side byte's character (0 for a zero byte): 'S' (sell) gives '2', 'B' (buy) gives '5',
// anything else '3'.
KAVRA_EXPORT char16_t SideCode(char16_t character);
