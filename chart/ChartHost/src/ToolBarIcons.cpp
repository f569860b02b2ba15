/*
 * Paints a tool's picture in code and hands it out as a pixmap or an icon. ToolIcon calls
 * ToolPicture once for each pixel ratio, ToolPicture prepares the transparent image and the
 * pressed face, and Draw picks the drawing routine by the number's range. The ranges in
 * HasToolPicture and Draw have to agree, or a number could pass the check and still give an empty
 * picture.
 */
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

// The bar's own buttons: a column of tool squares beside what the strip holds.
bool DrawBarFace(icon::IconPen& g, int face)
{
    if (face < kTrendStripFace || face > kWizardFace)
        return false;
    g.Color(icon::kGray);
    for (int y : {1, 6, 11})
        g.Rect(0, y, 4, 4);
    switch (face) {
    case kTrendStripFace:
        g.Color(icon::kInk);
        g.Line(6, 13, 14, 3);
        g.Color(icon::kBlue);
        g.Dot(7, 12);
        g.Dot(13, 4);
        break;
    case kFuncStripFace:
        g.Color(icon::kInk);
        g.Gear(10, 8, 5);
        break;
    case kUserStripFace:
        g.Color(icon::kBlue);
        g.Ellipse(8, 2, 5, 5);
        g.Arc(6, 8, 9, 11, 0, 180);
        break;
    default:
        g.Color(icon::kInk);
        g.Polyline({{9, 15}, {6, 15}, {6, 12}, {12, 6}, {15, 9}, {9, 15}});
        g.Color(icon::kBlue);
        g.Ellipse(9, 0, 5, 5);
        break;
    }
    return true;
}

bool Draw(QPainter& painter, int tool)
{
    icon::IconPen g(painter);
    if (tool >= 0 && tool < kAnalCount)
        return icon::DrawAnalTool(g, tool);
    if (tool >= kFuncFirst && tool <= kFuncLast)
        return icon::DrawFuncTool(g, tool);
    // DrawArrow returns false for an id that is not its own, and only then does DrawBarFace try
    // it.
    return DrawArrow(g, tool) || DrawBarFace(g, tool);
}

} // namespace

bool HasToolPicture(int tool)
{
    return (tool >= 0 && tool < kAnalCount) || (tool >= kFuncFirst && tool <= kFuncLast) || tool == kNextArrowId
        || tool == kPrevArrowId || (tool >= kTrendStripFace && tool <= kWizardFace);
}

QPixmap ToolPicture(int tool, bool pressed, qreal devicePixelRatio)
{
    if (!HasToolPicture(tool) || devicePixelRatio <= 0)
        return {};
    const int side = qRound(kIconSize * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before painting starts, the drawing code keeps to 16 logical units; ratio
    // 2 gives 32 x 32 real pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels, so it has to be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (pressed) {
        // The pressed face: a tinted square with a one-pixel edge under the same drawing.
        painter.fillRect(QRectF(0, 0, kIconSize, kIconSize), kPressedFace);
        painter.setPen(QPen(kPressedEdge, 1.0));
        // The half-pixel offset centres the one-unit pen on rows and columns 0 and 15, which keeps
        // the edge inside the picture.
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
