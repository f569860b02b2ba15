#include "ToolBarIcons.h"

#include "ToolBarIconPen.h"
#include "ToolStripTables.h"

#include <QImage>
#include <QPainter>

namespace tool_strip {

namespace {

const QColor kPressedFace(0xCF, 0xE3, 0xFF);
const QColor kPressedEdge(0x3A, 0x78, 0xC8);

bool DrawArrow(icon::IconPen& g, int id)
{
    if (id != kNextArrowId && id != kPrevArrowId)
        return false;
    g.Color(icon::kInk);
    if (id == kNextArrowId)
        g.Solid({{3, 5}, {13, 5}, {8, 11}});
    else
        g.Solid({{3, 11}, {13, 11}, {8, 5}});
    return true;
}

bool Draw(QPainter& painter, int tool)
{
    icon::IconPen g(painter);
    if (tool >= 0 && tool < kAnalCount)
        return icon::DrawAnalTool(g, tool);
    if (tool >= kFuncFirst && tool <= kFuncLast)
        return icon::DrawFuncTool(g, tool);
    return DrawArrow(g, tool);
}

} // namespace

bool HasToolPicture(int tool)
{
    return (tool >= 0 && tool < kAnalCount) || (tool >= kFuncFirst && tool <= kFuncLast) || tool == kNextArrowId
        || tool == kPrevArrowId;
}

QPixmap ToolPicture(int tool, bool pressed, qreal devicePixelRatio)
{
    if (!HasToolPicture(tool) || devicePixelRatio <= 0)
        return {};
    const int side = qRound(kIconSize * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (pressed) {
        // The pressed face: a tinted square with a one-pixel edge under the same drawing.
        painter.fillRect(QRectF(0, 0, kIconSize, kIconSize), kPressedFace);
        painter.setPen(QPen(kPressedEdge, 1.0));
        painter.drawRect(QRectF(0.5, 0.5, kIconSize - 1, kIconSize - 1));
    }
    Draw(painter, tool);
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon ToolIcon(int tool, bool pressed)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = ToolPicture(tool, pressed, ratio);
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

} // namespace tool_strip
