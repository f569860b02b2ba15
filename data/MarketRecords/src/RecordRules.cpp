#include "MarketRecords/RecordRules.h"

#include <cstring>

float ConvertFloat(int32_t bits)
{
    float value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

char16_t SignCode(char16_t value)
{
    // The leading hexadecimal digit, found by shifting (every sign byte of a record takes
    // this; a number text made for it cost more than the rest of its reading).
    unsigned leading = value;
    while (leading >= 16)
        leading >>= 4;
    return char16_t(u"0123456789ABCDEF"[leading]);
}

char16_t SideCode(char16_t character)
{
    if (character == u'S')
        return u'2';
    if (character == u'B')
        return u'5';
    return u'3';
}
