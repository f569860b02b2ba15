#pragma once

#include "platform/GdiColor.h"

#include <QImage>
#include <QPainter>

// The colour a canvas starts with unless told otherwise.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// An image filled with one colour and a painter on it; pixels are read back as COLORREF
// once the drawing is finished.
class PixelCanvas {
public:
    explicit PixelCanvas(int w, int h, COLORREF fill = kWhite) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(ColorFromRef(fill));
        painter.begin(&image);
    }
    const QImage& Done()
    {
        if (painter.isActive())
            painter.end();
        return image;
    }
    COLORREF At(int x, int y) { return RefFromColor(Done().pixelColor(x, y)); }
    // The pixels of one colour in a row or column, as a text of '#' and '.'.
    QString Row(int y, COLORREF color)
    {
        QString row;
        for (int x = 0; x < Done().width(); ++x)
            row += At(x, y) == color ? QLatin1Char('#') : QLatin1Char('.');
        return row;
    }
    int Count(COLORREF color)
    {
        int n = 0;
        for (int y = 0; y < Done().height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += At(x, y) == color;
        return n;
    }

    QImage image;
    QPainter painter;
};
