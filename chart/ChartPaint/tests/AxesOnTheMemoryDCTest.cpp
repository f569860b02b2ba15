// Both axes drawn the way a pane draws them: into the memory DC's picture, in the screens'
// font, the pens and fonts selected through the memory DC.
#include "AxisFakes.h"
#include "axes/XLayer.h"
#include "axes/YLayer.h"
#include "drawing/DcState.h"

#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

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

namespace {

// A value axis of its own pane on a memory DC: the left one beside the block or the right one.
struct AxisOnMemoryDC {
    FakeBlock block;
    FakePane pane;
    CGlobalMemDC memDC{nullptr, CRect(0, 0, 520, 320)};
    CYLayer axis;

    explicit AxisOnMemoryDC(int side)
    {
        block.rect = CRect(60, 0, 460, 300);
        block.SetRange(12345, 11000);
        block.comma = 1;
        pane.block = &block;
        pane.region = block.rect;
        memDC.GetDibCDC()->fillRect(QRect(0, 0, 520, 320), Qt::white);
        axis.SetMemDC(&memDC);
        axis.m_pPane = &pane;
        axis.m_nSide = side;
        if (side == 0)
            axis.SetLayerRect(0, 0, 60, 300);
        else
            axis.SetLayerRect(460, 0, 520, 300);
    }
    QPainter* Dc() { return memDC.GetDibCDC(); }
};

} // namespace

// What an axis draws within a partial redraw's part is what its full drawing gives there, and
// outside it nothing changes (its pixels drawn again over what lay under them); the painter is left with the pen and the position the full
// drawing leaves (a line drawn on from there shows both), also where nothing of the axis lies
// in the part and it draws nothing at all.
TEST(ValueAxis, AnAxisUnderAPartGivesItsFullDrawingsPixelsPenAndPosition)
{
    struct Case {
        const char* name;
        int side;
        bool frameOnly;
        QRect part;
    };
    const Case cases[] = {
        {"left axis, part beside it", 0, false, QRect(200, 40, 60, 200)},
        {"left axis, part over labels", 0, false, QRect(0, 100, 60, 40)},
        {"left axis, part over its ticks", 0, false, QRect(50, 0, 20, 300)},
        {"left frame, part beside it", 0, true, QRect(200, 40, 60, 200)},
        {"left frame, part over it", 0, true, QRect(0, 100, 60, 40)},
        {"right axis, part beside it", 1, false, QRect(200, 40, 60, 200)},
        {"right axis, part over labels", 1, false, QRect(460, 120, 60, 30)},
        {"right frame, part beside it", 1, true, QRect(200, 40, 60, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](AxisOnMemoryDC& chart) {
            if (c.frameOnly)
                chart.axis.DrawLayerFrame(nullptr);
            else
                chart.axis.DrawYLayer(0, 0);
        };
        // The pen and position the drawing starts from, and a line from the position it
        // left in the pen it left.
        const auto start = [](AxisOnMemoryDC& chart) {
            chart.memDC.SetMemDCPen(PS_SOLID, 1, 0x00FF00);
            CDrawing().LineToMove(chart.Dc(), 5, 315);
        };
        const auto lineOn = [](AxisOnMemoryDC& chart) { CDrawing().LineToLine(chart.Dc(), 300, 310); };
        AxisOnMemoryDC full(c.side);
        start(full);
        draw(full);
        lineOn(full);

        // The part's pixels as they were before the axis drew them.
        AxisOnMemoryDC partial(c.side);
        draw(partial);
        partial.Dc()->fillRect(c.part, Qt::white);
        start(partial);
        SetPartClip(partial.Dc(), QRegion(c.part));
        draw(partial);
        SetPartClip(partial.Dc(), QRegion());
        lineOn(partial);

        const QImage& expected = *full.memDC.GetMemDCHBitmap();
        const QImage& got = *partial.memDC.GetMemDCHBitmap();
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                differing += expected.pixel(x, y) != got.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
