/*
 * A child widget of the host that ShowAt places on top and that paints itself by inversion, while
 * mouse and focus pass it by.
 */
#include "ChartKernel/TrackerOverlay.h"

#include "platform/GdiRaster.h"

#include <QPainter>

CTrackerOverlay::CTrackerOverlay(QWidget* host) : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CTrackerOverlay::ShowAt(const QRect& rect)
{
    setGeometry(rect);
    raise();
    show();
    update();
}

void CTrackerOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    InvertRect(&painter, CRect(rect()));
}
