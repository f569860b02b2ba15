#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdlib>

// Compares a picture with a golden PNG: empty when both have the same size and no pixel's
// red, green or blue differs by more than the tolerance, else what differs. With the
// environment variable KAVRA_WRITE_GOLDEN set the picture is written to the path instead,
// to be looked at and committed.
inline QString GoldenMismatch(const QImage& picture, const QString& path, int tolerance)
{
    if (qEnvironmentVariableIsSet("KAVRA_WRITE_GOLDEN"))
        return picture.save(path, "PNG") ? QString() : QStringLiteral("could not write ") + path;
    const QImage golden(path);
    if (golden.isNull())
        return QStringLiteral("no golden picture at ") + path;
    if (golden.size() != picture.size())
        return QStringLiteral("size %1x%2, the golden's %3x%4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(golden.width())
            .arg(golden.height());
    int differing = 0;
    QString first;
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x) {
            const QColor a = picture.pixelColor(x, y);
            const QColor b = golden.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
                && std::abs(a.blue() - b.blue()) <= tolerance)
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1,%2) is %3, the golden's %4").arg(x).arg(y).arg(a.name(), b.name());
        }
    return differing == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first);
}
