#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QList>

class QImage;
class QPixmap;
class QWidget;

// Colours (0x00BBGGRR) as the chart draws its objects, tools and bars.

// The complement of the low 24 bits.
KAVRA_EXPORT COLORREF InvertColor(COLORREF color);
KAVRA_EXPORT COLORREF ChangeXORColor(COLORREF a, COLORREF b);
// Each channel becomes trunc(ch - ch * factor); the colour as it is unless 0 < factor <= 1.
KAVRA_EXPORT COLORREF DarkenColor(COLORREF color, double factor);
// Each channel becomes trunc((255 - ch) * factor + ch); unchanged unless 0 < factor <= 1.
KAVRA_EXPORT COLORREF LightenColor(COLORREF color, double factor);
// The n-th shade of a colour for the n-th of several like objects: each channel below 255
// steps by (n * 10) mod 256 (modulo 256), one of 255 steps down; n below 1 gives the colour.
KAVRA_EXPORT COLORREF MakeUniqueColor(COLORREF color, int n);

// A two-colour gradient over the rectangle through the platform's gradient fill: from at
// the top left, to at the bottom right; mode 0 horizontal, 1 vertical.
KAVRA_EXPORT void DrawGradientRect(QPainter* dc, const CRect& rect, COLORREF from, COLORREF to, ULONG mode);

// A bitmap's pixels that differ from the 3-D face colour become lighter (LightenColor 0.3)
// or all one light shadow colour; for tool-bar images.
KAVRA_EXPORT void GetFadedBitmap(QImage& bitmap);
KAVRA_EXPORT void GetShadowBitmap(QImage& bitmap);

// The image of that index of a list as a bitmap of its size, drawn at 0,0 (its
// transparent parts black). 0 for an index outside the list or no bitmap.
KAVRA_EXPORT int GetImageFromList(QWidget* window, const QList<QPixmap>& list, int index, QImage* out);

// The window's opacity in percent (100 opaque): percent * 255 / 100 of 255.
KAVRA_EXPORT void SetTransparentWnd(HWND window, int percent);
