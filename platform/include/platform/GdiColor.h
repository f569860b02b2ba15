#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QColor>

// COLORREF (0x00BBGGRR, as stored in files and passed between libraries) and QColor.
// The high byte of a COLORREF is ignored; an invalid QColor becomes black.
KAVRA_EXPORT QColor ColorFromRef(COLORREF color);
KAVRA_EXPORT COLORREF RefFromColor(const QColor& color);

// System colours, by their Windows numbers.
enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_3DFACE = 15,
    COLOR_BTNFACE = 15,
    COLOR_3DSHADOW = 16,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_3DHILIGHT = 20,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
};

// The colour of a system colour number. The values are fixed, those of the standard
// Windows scheme the screens were designed against, so that a screen looks the same on
// every desktop; an unknown number gives black.
KAVRA_EXPORT COLORREF GetSysColor(int index);
