/*
 * Compares two images pixel by pixel and gives a text that is empty when they match, so a test can
 * expect an empty string.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Where two pictures differ: the count of pixels and the box around them (empty: nowhere).
inline QString Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    // QRect's right and bottom are the last pixels inside, so one differing pixel at (3,4) gives
    // "1 pixels in (3,4)-(3,4)".
    return count == 0 ? QString()
                      : QStringLiteral("%1 pixels in (%2,%3)-(%4,%5)")
                            .arg(count)
                            .arg(box.left())
                            .arg(box.top())
                            .arg(box.right())
                            .arg(box.bottom());
}
