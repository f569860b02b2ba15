#include "candles/CandleParts.h"

#include <QPainter>
#include <QPixmap>

QCursor PartCursor(int resourceId)
{
    const char* name = nullptr;
    switch (resourceId) {
    case IDC_CANDLE_HIGH: name = "high"; break;
    case IDC_CANDLE_OPEN: name = "open"; break;
    case IDC_CANDLE_CLOSE: name = "close"; break;
    case IDC_CANDLE_LOW: name = "low"; break;
    case IDC_CANDLE_DRAG: name = "drag"; break;
    default: return QCursor(Qt::ArrowCursor);
    }
    const QPixmap image(QStringLiteral(":/ChartKernel/cursors/%1.png").arg(QLatin1String(name)));
    // The hot spot is the arrow's tip.
    return image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(image, 1, 1);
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
