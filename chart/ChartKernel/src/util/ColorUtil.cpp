/*
 * Derives colours from other colours and applies them to bitmaps and windows. The colour functions
 * work on each 8-bit channel separately, truncating fractions. The faded and shadow bitmaps share
 * one pass that recolours every pixel differing from the 3-D face colour, which counts as
 * background.
 */
#include "ChartKernel/ColorUtil.h"

#include "platform/GdiColor.h"
#include "platform/GdiGradient.h"
#include "platform/Window.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

template <typename Channel>
COLORREF MapChannels(COLORREF color, Channel channel)
{
    return RGB(channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)));
}

bool FactorApplies(double factor)
{
    return factor > 0 && factor <= 1;
}

// The colour a bitmap of this format shows for the 3-D face colour.
COLORREF FaceColourIn(const QImage& bitmap)
{
    // The probe has the bitmap's own format because a format with fewer bits rounds the face
    // colour, and the background comparison is exact.
    QImage probe(3, 3, bitmap.format() == QImage::Format_Invalid ? QImage::Format_RGB32 : bitmap.format());
    // QPainter can't draw on an indexed image, so palette and monochrome formats are probed as
    // RGB32.
    if (probe.format() == QImage::Format_Indexed8 || probe.format() == QImage::Format_Mono
        || probe.format() == QImage::Format_MonoLSB)
        probe = QImage(3, 3, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.fillRect(QRect(0, 0, 3, 3), ColorFromRef(GetSysColor(COLOR_3DFACE)));
    painter.end();
    return RefFromColor(probe.pixelColor(1, 1));
}

template <typename Recolour>
void RecolourForeground(QImage& bitmap, Recolour recolour)
{
    if (bitmap.isNull())
        return;
    // Taken before the conversion below: the converted pixels keep the rounding of the old format,
    // which a probe in the new one would not show.
    const COLORREF background = FaceColourIn(bitmap);
    if (bitmap.depth() < 32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const COLORREF pixel = RefFromColor(bitmap.pixelColor(x, y));
            if (pixel != background)
                bitmap.setPixelColor(x, y, ColorFromRef(recolour(pixel)));
        }
    }
}

} // namespace

COLORREF InvertColor(COLORREF color)
{
    // The mask keeps the unused top byte zero: 0x000000FF (red) becomes 0x00FFFF00 (cyan).
    return ~color & 0x00FFFFFF;
}

COLORREF ChangeXORColor(COLORREF a, COLORREF b)
{
    return a ^ b;
}

// A factor of 0.5 takes a channel from 200 to 100 and 1 gives black; a factor of 0 or outside the
// range leaves the colour as it is.
COLORREF DarkenColor(COLORREF color, double factor)
{
    if (!FactorApplies(factor))
        return color;
    return MapChannels(color, [factor](int ch) { return int(std::trunc(ch - ch * factor)); });
}

// Moves each channel toward 255 by the given share: 100 with 0.3 becomes 146.
COLORREF LightenColor(COLORREF color, double factor)
{
    if (!FactorApplies(factor))
        return color;
    return MapChannels(color, [factor](int ch) { return int(std::trunc((255 - ch) * factor + ch)); });
}

// Shifts each channel by n * 10 modulo 256. With n = 3, 250 wraps to 24, while 255 goes down to
// 225. When n is a multiple of 128 the step is 0 and the colour stays unchanged.
COLORREF MakeUniqueColor(COLORREF color, int n)
{
    if (n < 1)
        return color;
    const int step = int((long long)n * 10 % 256);
    return MapChannels(color, [step](int ch) { return ch < 255 ? (ch + step) % 256 : 255 - step; });
}

void DrawGradientRect(QPainter* dc, const CRect& rect, COLORREF from, COLORREF to, ULONG mode)
{
    // Gradient vertices take 16-bit channels, with the 8-bit value in the high byte.
    const auto channel = [](int value) { return COLOR16(value << 8); };
    TRIVERTEX vertices[2] = {
        {rect.left, rect.top, channel(GetRValue(from)), channel(GetGValue(from)), channel(GetBValue(from)), 0},
        {rect.right, rect.bottom, channel(GetRValue(to)), channel(GetGValue(to)), channel(GetBValue(to)), 0},
    };
    GRADIENT_RECT mesh = {0, 1};
    GradientFill(dc, vertices, 2, &mesh, 1, mode);
}

void GetFadedBitmap(QImage& bitmap)
{
    RecolourForeground(bitmap, [](COLORREF pixel) { return LightenColor(pixel, 0.3); });
}

void GetShadowBitmap(QImage& bitmap)
{
    const COLORREF shadow = LightenColor(GetSysColor(COLOR_3DSHADOW), 0.5);
    RecolourForeground(bitmap, [shadow](COLORREF) { return shadow; });
}

int GetImageFromList(QWidget* window, const QList<QPixmap>& list, int index, QImage* out)
{
    Q_UNUSED(window);
    if (!out || index < 0 || index >= list.size())
        return 0;
    const QPixmap& image = list[index];
    *out = QImage(image.size(), QImage::Format_RGB32);
    // RGB32 has no alpha, so transparent parts of the pixmap show this black.
    out->fill(Qt::black);
    QPainter painter(out);
    painter.drawPixmap(0, 0, image);
    return 1;
}

void SetTransparentWnd(HWND window, int percent)
{
    auto* widget = qobject_cast<QWidget*>(WindowOwner(window));
    if (!widget)
        return;
    // percent is opacity, not transparency: 100 is opaque and 0 invisible. It is applied to the
    // widget's top-level window.
    const int alpha = std::clamp(percent * 255 / 100, 0, 255);
    widget->window()->setWindowOpacity(alpha / 255.0);
}
