#pragma once

#include "platform/GdiFont.h"

// The hover controls' font: a zeroed description with only the height, weight and face.
inline LOGFONT HotFontDescription(long height, long weight, const wchar_t* face)
{
    LOGFONT description{};
    description.lfHeight = LONG(height);
    description.lfWeight = LONG(weight);
    SetLogFontFaceName(description, face ? QString::fromWCharArray(face) : QString());
    return description;
}
