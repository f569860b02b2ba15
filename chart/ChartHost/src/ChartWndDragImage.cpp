// The picture under the cursor while an object is dragged out of its frame: the item's
// name (one line on an order chart) over the object's name, white on black, 2 pixels in
// from the left and 2 + (text height + 4) per line from the top.

#include "ChartWnd.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

int CChartWnd::CreateDragImage(const QString& objectText, const QString& itemText)
{
    FreeDragImage();
    if (objectText.isEmpty() && itemText.isEmpty())
        return 0;
    QStringList lines{itemText};
    if (m_nFXOrderChart != 1)
        lines.append(objectText);
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.height() + 4;
    QPixmap picture(width + 4, lineHeight * int(lines.size()));
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(2, 2 + i * lineHeight + metrics.ascent()), lines[i]);
    painter.end();
    // A window of its own, so that the picture can leave the frame; the mouse passes it.
    auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    image->setAttribute(Qt::WA_ShowWithoutActivating);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setPixmap(picture);
    image->resize(picture.size());
    m_pDragImage = image;
    return 1;
}

void CChartWnd::MoveDragImage(const QPoint& screen)
{
    // The hot spot is the picture's centre.
    if (m_pDragImage)
        m_pDragImage->move(screen - QPoint(m_pDragImage->width() / 2, m_pDragImage->height() / 2));
}

void CChartWnd::FreeDragImage()
{
    delete std::exchange(m_pDragImage, nullptr);
}
