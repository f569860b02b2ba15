/*
 * Paints a horizontal slider from the style's groove and handle and, when DrawsFineTicks() holds,
 * adds its own row of short ticks along the bottom edge.
 */
#include "ChartWidgets/SliderCtrlEx.h"

#include "platform/GdiShapes.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QStylePainter>

CSliderCtrlEx::CSliderCtrlEx(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
}

void CSliderCtrlEx::paintEvent(QPaintEvent* event)
{
    if (!DrawsFineTicks()) {
        QSlider::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.tickPosition = QSlider::NoTicks;
    painter.drawComplexControl(QStyle::CC_Slider, option);
    painter.setPen(palette().color(QPalette::WindowText));
    const int bottom = height();
    // Ticks stand 3 pixels apart: i = 0 and 12 get length 4, i = 6 gets 3, i = 3 and 9 get 2.
    for (int i = 0; i <= width() - 10; i += 3) {
        const int length = i % 12 == 0 ? 4 : i % 6 == 0 ? 3 : 2;
        LineSegment(&painter, i + 5, bottom - 1, i + 5, bottom - 1 - length);
    }
}
