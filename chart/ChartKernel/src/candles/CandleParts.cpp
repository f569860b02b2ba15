#include "candles/CandleParts.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A 32-pixel arrow with its hot spot at the tip, and room at the lower right for a mark.
QPixmap arrowImage()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10, 19);
    arrow.lineTo(7, 12);
    arrow.lineTo(12, 12);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    return image;
}

QCursor drawCursor(int resourceId)
{
    QPixmap image = arrowImage();
    QPainter painter(&image);
    const QRect mark(14, 14, 14, 14);
    if (resourceId == IDC_CANDLE_DRAG) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(mark.adjusted(2, 2, -3, -3));
        painter.drawLine(mark.center().x(), mark.top() + 4, mark.center().x(), mark.bottom() - 4);
        painter.drawLine(mark.left() + 4, mark.center().y(), mark.right() - 4, mark.center().y());
    } else {
        const char* initials = "HOCL";
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(mark, Qt::AlignCenter, QString(QChar(initials[resourceId - IDC_CANDLE_HIGH])));
    }
    painter.end();
    return QCursor(image, 1, 1);
}

} // namespace

QCursor PartCursor(int resourceId)
{
    if (resourceId != IDC_CANDLE_DRAG && (resourceId < IDC_CANDLE_HIGH || resourceId > IDC_CANDLE_LOW))
        return QCursor(Qt::ArrowCursor);
    static QHash<int, QCursor> cursors;
    auto found = cursors.find(resourceId);
    if (found == cursors.end())
        found = cursors.insert(resourceId, drawCursor(resourceId));
    return *found;
}

QCursor MoveCursor()
{
    return QCursor(Qt::SizeAllCursor);
}

void FrameRectangle(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRect(rect.left(), rect.top(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.bottom(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.top(), 1, rect.height());
    painter->drawRect(rect.right(), rect.top(), 1, rect.height());
    painter->restore();
}
