#include "ChartKernel/TextCopy.h"

#include "platform/CodePage.h"

void memcpy_MToW(WCHAR* wide, const char* narrow, int count)
{
    if (!wide || !narrow || count < 1)
        return;
    // Every byte or byte pair gives one unit, so the result always fits.
    MultiByteToWideChar(CP_KOREAN, 0, narrow, count, wide, count);
}

void memcpy_WToM(char* narrow, const WCHAR* wide, int count)
{
    if (!narrow || !wide || count < 1)
        return;
    if (WideCharToMultiByte(CP_KOREAN, 0, wide, count, narrow, count) > 0)
        return;
    // Too long for the destination: as many whole characters as fit, a surrogate pair
    // counting as one character.
    int written = 0;
    for (int unit = 0; unit < count;) {
        const bool pair = unit + 1 < count && QChar::isHighSurrogate(wide[unit]) && QChar::isLowSurrogate(wide[unit + 1]);
        const int units = pair ? 2 : 1;
        char bytes[4];
        const int size = WideCharToMultiByte(CP_KOREAN, 0, wide + unit, units, bytes, sizeof bytes);
        if (size < 1 || written + size > count)
            return;
        for (int b = 0; b < size; ++b)
            narrow[written++] = bytes[b];
        unit += units;
    }
}
