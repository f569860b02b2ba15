/*
 * Measures a text in the given font and paints it into a pixmap just large enough for it.
 */
#include "objects/TextDragImage.h"

#include <QFontMetrics>
#include <QPainter>

namespace chart_dialogs {

QPixmap TextDragImage(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
    QPixmap picture(size);
    // A new QPixmap starts with undefined pixels, so the background is filled before drawing.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(2, 2), size - QSize(4, 4)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
    return picture;
}

} // namespace chart_dialogs
