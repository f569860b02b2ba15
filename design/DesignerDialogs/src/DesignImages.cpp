/*
 * Paints the icons for the design lists in code, so no image files are needed. Callers pick an
 * icon by its position in the list, so the order in DesignListImages must stay as it is.
 */
#include "DesignImages.h"

#include <QPainter>
#include <QPolygon>

namespace {

QPixmap Folder(bool open)
{
    // Each image starts fully transparent, because a new QPixmap has undefined contents.
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 214, 90));
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    if (open) {
        p.setBrush(QColor(255, 236, 150));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
    }
    return image;
}

QPixmap Page()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    p.setPen(QColor(0, 90, 180));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(5, y, 11, y);
    return image;
}

QPixmap Key()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(120, 90, 0));
    p.setBrush(QColor(230, 190, 40));
    p.drawEllipse(1, 4, 7, 7);
    p.drawLine(8, 7, 14, 7);
    p.drawLine(12, 7, 12, 10);
    return image;
}

QPixmap Blank()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

const QList<QPixmap>& DesignListImages()
{
    // Built on the first call rather than at program start, since a QPixmap needs the application
    // object to exist.
    static const QList<QPixmap> images = {Folder(false), Folder(true), Page(), Key(), Blank()};
    return images;
}
