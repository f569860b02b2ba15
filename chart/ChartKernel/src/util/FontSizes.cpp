/*
 * Supplies the default chart font and converts between point sizes, pixel heights and bar widths.
 */
#include "ChartKernel/FontSizes.h"

#include <cmath>

LOGFONT SetDefaultLogFont()
{
    LOGFONT font{};
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFaceName(font, QStringLiteral("굴림"));
    return font;
}

int GetFontHeightFromPoint(int points)
{
    // Negative heights mean character height without internal leading in a LOGFONT: 9 points at 96
    // dpi give -12.
    return -MulDiv(points, GetDeviceCaps(nullptr, LOGPIXELSY), 72);
}

int GetFontPointFromHeight(int height)
{
    return -MulDiv(height, 72, GetDeviceCaps(nullptr, LOGPIXELSY));
}

int GetChartFontHeight(int points, QPainter* dc)
{
    int height = FontHeightFromPoints(points, dc);
    // At 120 dpi the height loses a quarter, so -20 becomes -15.
    if (GetDeviceCaps(dc, LOGPIXELSX) == 120)
        height -= int(std::trunc(height * 0.25));
    return height;
}

// Thresholds are tested from the widest down, so the first match decides.
int GetFontSizeOfItemWidth(double barWidth)
{
    if (barWidth >= 20)
        return 15;
    if (barWidth >= 13)
        return 13;
    if (barWidth >= 9)
        return 11;
    if (barWidth >= 6)
        return 9;
    return 8;
}

int GetSignalSizeOfItemWidth(double barWidth)
{
    if (barWidth >= 30)
        return 20;
    if (barWidth >= 20)
        return 15;
    if (barWidth >= 15)
        return 10;
    if (barWidth >= 9)
        return 7;
    if (barWidth >= 7)
        return 5;
    if (barWidth >= 5)
        return 4;
    return 3;
}
