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
    return QString::number(unsigned(value), 16).toUpper().at(0).unicode();
}

char16_t SideCode(const QString& text)
{
    if (text == QLatin1String("S"))
        return u'2';
    if (text == QLatin1String("B"))
        return u'5';
    return u'3';
}
