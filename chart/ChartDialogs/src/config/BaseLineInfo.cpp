/*
 * Supplies the default colours and names of the base lines and the construction and copying of
 * their settings. The lookups accept any index and answer black or an empty name outside their
 * tables.
 */
#include "ChartDialogs/BaseLineInfo.h"

namespace {

constexpr COLORREF kGroupPalette[10] = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000,
                                        0x5E0000, 0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9};

const char* const kBaseLineNames[BASE_LINE_KIND_COUNT] = {
    "전일 시가",     "전일 고가",     "전일 저가",     "전일 종가",      "시가",            "고가",
    "저가",          "종가",          "(시+고+저)/3",  "(고+저)/2",      "상한가",          "하한가",
    "Pivot 기준선",  "Pivot 1차저항", "Pivot 2차저항", "Pivot 1차지지",  "Pivot 2차지지",   "Demark 기준선",
    "Demark 목표고가", "Demark 목표저가", "User1",     "User2",          "User3",           "User4",
};

} // namespace

COLORREF GroupPaletteColor(int i)
{
    return i >= 0 && i < 10 ? kGroupPalette[i] : 0;
}

COLORREF BaseLinePaletteColor(int i)
{
    if (i >= 0 && i < 10)
        return kGroupPalette[i];
    // Two further colours follow the ten of the group palette.
    return i == 10 ? 0x3F85CD : i == 11 ? 0x8B8B00 : 0;
}

QString BaseLineKindName(int kind)
{
    return kind >= 0 && kind < BASE_LINE_KIND_COUNT ? QString::fromUtf8(kBaseLineNames[kind]) : QString();
}

tagBaseLineInfo::tagBaseLineInfo()
{
    // Twelve colours serve all kinds in turn: kind 13 gets colour 1 again.
    for (int k = 0; k < BASE_LINE_KIND_COUNT; ++k)
        lines[k].crColor = BaseLinePaletteColor(k % 12);
}

tagBaseLineInfo tagBaseLineInfo::operator=(const tagBaseLineInfo& other)
{
    // Copied field by field, so a field added to the struct must be added here too.
    strName = other.strName;
    nFirst = other.nFirst;
    nShow = other.nShow;
    nLabelPos = other.nLabelPos;
    nCrossNotice = other.nCrossNotice;
    lines = other.lines;
    return *this;
}
