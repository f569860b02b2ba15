#pragma once

#include "BuildPaths.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

// A picture against the PNG of that name in the tests' golden folder: the same size, and at
// most strayPixels pixels with a channel more than tolerance away. KAVRA_UPDATE_GOLDEN=1 in
// the environment writes the picture as the new golden file (into the source tree) instead.
inline ::testing::AssertionResult MatchesGolden(const QImage& picture, const QString& name, int tolerance = 8,
                                                int strayPixels = 0)
{
    const QString path = SourceFile(QStringLiteral("golden/") + name);
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("KAVRA_UPDATE_GOLDEN") == 1) {
        if (!image.save(path))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull())
        return ::testing::AssertionFailure() << "no golden picture " << path.toStdString();
    if (golden.size() != image.size())
        return ::testing::AssertionFailure() << name.toStdString() << ": size " << image.width() << "x"
                                             << image.height() << ", golden " << golden.width() << "x"
                                             << golden.height();
    int stray = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d > tolerance && stray++ == 0)
                first = QStringLiteral("(%1,%2) is %3, golden %4")
                            .arg(x)
                            .arg(y)
                            .arg(a & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(b & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    if (stray > strayPixels)
        return ::testing::AssertionFailure() << name.toStdString() << ": " << stray << " pixels differ, first "
                                             << first.toStdString();
    return ::testing::AssertionSuccess();
}
