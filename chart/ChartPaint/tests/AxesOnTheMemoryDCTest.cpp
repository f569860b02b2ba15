// Both axes drawn the way a pane draws them: into the memory DC's picture, in the screens'
// font, the pens and fonts selected through the memory DC.
#include "AxisFakes.h"
#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

} // namespace

TEST(ValueAxis, AxesDrawVisibleLabelsOnTheMemoryDC)
{
    FakeBlock block;
    block.rect = CRect(0, 0, 400, 300);
    block.SetRange(12345, 11000);
    block.comma = 1;
    FakePane pane;
    pane.block = &block;
    pane.region = CRect(0, 0, 400, 300);
    pane.period = 4;
    QList<double> dates;
    for (int day = 2; day <= 29; ++day)
        dates << 20240100 + day;
    for (int day = 1; day <= 29; ++day)
        dates << 20240200 + day;
    pane.SetBars(dates, 7.0);

    CGlobalMemDC memDC(nullptr, CRect(0, 0, 460, 320));
    memDC.GetDibCDC()->fillRect(QRect(0, 0, 460, 320), Qt::white);
    CYLayer y;
    y.SetMemDC(&memDC);
    y.m_pPane = &pane;
    y.SetLayerRect(400, 0, 460, 300);
    y.DrawYLayer(0, 0);
    CXLayer x;
    x.SetMemDC(&memDC);
    x.m_pPane = &pane;
    x.m_rcLayer = CRect(0, 300, 400, 320);
    x.DrawXLayer(x.m_rcLayer);

    const QImage& picture = *memDC.GetMemDCHBitmap();
    if (qEnvironmentVariableIsSet("KAVRA_AXES_PICTURE"))
        picture.save(qEnvironmentVariable("KAVRA_AXES_PICTURE"));
    EXPECT_GT(DarkPixels(picture, QRect(404, 0, 56, 300)), 100) << "value labels";
    EXPECT_GT(DarkPixels(picture, QRect(0, 302, 400, 18)), 50) << "date labels";
    // The grid line of a value label is dotted grey across the pane.
    int grey = 0;
    for (int px = 0; px < 400; ++px)
        for (int py = 0; py < 300; ++py)
            grey += RefFromColor(picture.pixelColor(px, py)) == 0xD3D3D3;
    EXPECT_GT(grey, 400);
}
