#include "MenuImages.h"

#include "platform/WinTypes.h"

#include <QCoreApplication>
#include <QHash>

namespace chart_host {

QString MenuImagesResource()
{
    return QStringLiteral(":/ChartHost/bitmaps/%1.bmp").arg(kMenuImagesId);
}

QList<QPixmap> SplitMaskedImages(const QImage& strip, QSize cell, COLORREF mask)
{
    QList<QPixmap> images;
    if (strip.isNull() || cell.width() <= 0 || cell.height() <= 0)
        return images;
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    for (int x = 0; x + cell.width() <= argb.width(); x += cell.width()) {
        QImage image = argb.copy(x, 0, cell.width(), cell.height());
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int i = 0; i < image.width(); ++i)
                if ((line[i] & 0xFFFFFF) == (key & 0xFFFFFF))
                    line[i] = 0;
        }
        images.append(QPixmap::fromImage(image));
    }
    return images;
}

QList<QPixmap> ResourceMaskedImages(const QString& resource, QSize cell, COLORREF mask)
{
    // The library's resources do not change while it runs: a strip is decoded and cut once
    // for the process (every chart window takes three, and a workspace load makes a window
    // for each of its frames). The images go with the application, as pixmaps must.
    static QHash<QString, QList<QPixmap>>* cut = nullptr;
    if (!cut) {
        cut = new QHash<QString, QList<QPixmap>>;
        qAddPostRoutine([] {
            delete cut;
            cut = nullptr;
        });
    }
    const QString key = QStringLiteral("%1 %2x%3 %4").arg(resource).arg(cell.width()).arg(cell.height()).arg(mask);
    auto found = cut->constFind(key);
    if (found == cut->constEnd())
        found = cut->insert(key, SplitMaskedImages(QImage(resource), cell, mask));
    return *found;
}

} // namespace chart_host
