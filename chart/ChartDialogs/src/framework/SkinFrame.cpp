#include "framework/SkinFrame.h"

#include "ChartDialogs/KDialog.h"

#include "platform/GdiColor.h"

#include <QPainter>

namespace chart_dialogs {

namespace {

// One-pixel strokes of the frame: a colour and the columns and rows it covers (inclusive,
// counted from the window's top-left; negative numbers from the right or bottom edge).
struct FrameStroke {
    COLORREF color;
    int left, top, right, bottom;
};

// The lines around the title band and around the client area, drawn in this order.
constexpr FrameStroke kFrameStrokes[] = {
    {0x333333, 0, 0, -1, 0},
    {0x3B3B3B, 0, 0, 0, 22},   {0x3B3B3B, -1, 0, -1, 22},
    {0x585858, 0, 23, 0, -1},  {0x585858, -1, 23, -1, -1}, {0x585858, 0, -1, -1, -1},
    {0xB2B2B2, 1, 1, -2, 1},   {0xB2B2B2, 1, 1, 1, 22},
    {0xA8A8A8, 1, 23, 1, -2},  {0xA8A8A8, 1, -2, -2, -2},
    {0xA7A7A7, -2, 23, -2, -2},
    {0x656565, -2, 1, -2, 22},
    {0xDCDCDC, 2, 23, 2, -3},
    {0xD0D0D0, 2, -3, -3, -3}, {0xD0D0D0, -3, 23, -3, -3},
};

int edge(int value, int size)
{
    return value < 0 ? size + value : value;
}

} // namespace

void PaintSkinFrameLines(QPainter& painter, int w, int h, int bandBottom)
{
    for (const FrameStroke& stroke : kFrameStrokes) {
        const QRect line(QPoint(edge(stroke.left, w), edge(stroke.top, h)),
                         QPoint(edge(stroke.right, w), edge(stroke.bottom, h)));
        painter.fillRect(line, ColorFromRef(stroke.color));
    }
    painter.fillRect(QRect(QPoint(2, 2), QPoint(w - 3, bandBottom)), ColorFromRef(CKDialog::kTitleBand));
}

void OutlineRect(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.topLeft(), QPoint(r.right(), r.top())), colour);
    painter.fillRect(QRect(QPoint(r.left(), r.bottom()), r.bottomRight()), colour);
    painter.fillRect(QRect(r.topLeft(), QPoint(r.left(), r.bottom())), colour);
    painter.fillRect(QRect(QPoint(r.right(), r.top()), r.bottomRight()), colour);
}

} // namespace chart_dialogs
