// The first picture of a chart: a pane fed with 60 daily bars of a seeded walk, laid out in
// a price and a volume band, drawn into an RGB32 memory DC, captured to a BMP and exported
// through the save dialog as "pane-price-volume.png" in the build's test-output folder.
#include "PaneFixture.h"

#include "BuildPaths.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartKernel/DibDC.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kBars = 60;

QRgb PictureRgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Daily bars from 2026-09-01 (weekdays only) of a walk seeded the same every run.
QList<tagPacketCoreData> SeededWalk()
{
    QRandomGenerator random(20261219);
    QList<tagPacketCoreData> bars;
    QDate day(2026, 9, 1);
    double close = 52000.0;
    while (bars.size() < kBars) {
        if (day.dayOfWeek() <= 5) {
            tagPacketCoreData bar;
            bar.dDateTime = day.year() * 10000.0 + day.month() * 100.0 + day.day();
            bar.dOpen = close;
            close = std::max(1000.0, close + (random.bounded(2001) - 1000) * 1.5);
            bar.dClose = close;
            bar.dHigh = std::max(bar.dOpen, bar.dClose) + random.bounded(600);
            bar.dLow = std::min(bar.dOpen, bar.dClose) - random.bounded(600);
            bar.dVolume = 100000.0 + random.bounded(900000);
            bars.append(bar);
        }
        day = day.addDays(1);
    }
    return bars;
}

// The build's folder of pictures the tests leave for people to look at.
QString TestOutputFolder()
{
    const QString folder = QDir::cleanPath(QDir(ProgramFile(QStringLiteral("."))).absoluteFilePath(QStringLiteral("../test-output")));
    QDir().mkpath(folder);
    return folder;
}

// The share of the rectangle's pixels in the colour.
double ShareOf(const QImage& image, const CRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += image.pixel(x, y) == colour;
    return double(count) / std::max(1, rect.Width() * rect.Height());
}

class PanePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        memDC.ResizeBitCount(32);
        pane.InitBasicBlock(0);
        pane.CreatePacketAllList();
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        for (const tagPacketCoreData& bar : bars)
            pane.AddTimerPacket(0, bar, 0);
        pane.SetPacketFullSize(kBars);
        pane.SetStartIndex(0);
        pane.SetEndIndex(kBars - 1);
        pane.SetPacketViewSize(kBars);
        pane.ResizeBasicBlock(CRect(0, 0, 640, 400), 1);
        pane.DrawBasicBlock(DPT_WHOLE);
        picture = memDC.GetMemDCHBitmap()->convertToFormat(QImage::Format_RGB32);
    }

    CDrawBlock& Block(int i) { return *pane.GetDrawBlock(i); }
    CRect Chart(int i)
    {
        CRect chart;
        Block(i).GetChartRect(chart);
        return chart;
    }

    const QList<tagPacketCoreData> bars = SeededWalk();
    CGlobalMemDC memDC{nullptr, CRect(0, 0, 640, 400)};
    CBasicBlock pane{nullptr, &memDC};
    QImage picture;
};

} // namespace

TEST_F(PanePicture, ExportedAsPngAsDrawn)
{
    const QTemporaryDir dir;
    const QString captured = dir.filePath(QStringLiteral("SaveImage.bmp"));
    ASSERT_EQ(memDC.GetDib()->Save(captured), 1);
    const QString target = TestOutputFolder() + QStringLiteral("/pane-price-volume.png");
    QFile::remove(target);
    QStringList shown;
    CBasicBlock::SetImageSaveDialog([&](const QString&, const QString&, const QString&) { return target; });
    CBasicBlock::SetImageViewer([&](const QString& path) { shown << path; });
    const int saved = pane.SaveChartToImageFile(captured);
    CBasicBlock::SetImageSaveDialog({});
    CBasicBlock::SetImageViewer({});
    ASSERT_EQ(saved, 1);
    EXPECT_EQ(shown, QStringList{target});
    const QImage exported = QImage(target).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(exported.size(), QSize(640, 400));
    EXPECT_EQ(exported, picture) << "the file holds the picture as drawn";
}

TEST_F(PanePicture, BandsAxesAndBackground)
{
    // The time axis takes its strip at the bottom; the price band two thirds of the rest.
    const int axisTop = pane.GetBasicBlockRegion().bottom;
    ASSERT_GT(axisTop, 360);
    ASSERT_LT(axisTop, 400);
    const int boundary = axisTop * 2 / 3;
    EXPECT_EQ(Block(0).m_rcBlock.bottom, boundary);
    EXPECT_EQ(Block(1).m_rcBlock.top, boundary);
    EXPECT_EQ(Block(1).m_rcBlock.bottom, axisTop);
    const CRect price = Block(0).m_rcBlock;
    for (int x : {price.left + 10, (price.left + price.right) / 2, price.right - 10}) {
        EXPECT_EQ(picture.pixel(x, boundary), PictureRgb(0x7F7F7F)) << "the divider at x " << x;
        EXPECT_EQ(picture.pixel(x, boundary + 1), PictureRgb(0xD3D3D3)) << "its light edge at x " << x;
    }

    // No axis is empty: labels in the value axes of both bands and in the time axis.
    const QRgb white = PictureRgb(0xFFFFFF);
    for (int i = 0; i < 2; ++i) {
        const CRect right(Chart(i).right, Block(i).m_rcBlock.top + 4, 640, Block(i).m_rcBlock.bottom - 4);
        EXPECT_GT(1.0 - ShareOf(picture, right, white), 0.03) << "labels on the value axis of block " << i;
    }
    const CRect time(0, axisTop + 1, 640, 400);
    EXPECT_GT(1.0 - ShareOf(picture, time, white), 0.03) << "labels on the time axis";

    // The background is the pane's colour, with no area left black.
    EXPECT_GT(ShareOf(picture, Block(0).m_rcBlock, white), 0.5);
    EXPECT_LT(ShareOf(picture, CRect(0, 0, 640, 400), qRgb(0, 0, 0)), 0.02);
}

TEST_F(PanePicture, RisingBodiesRedFallingBlueVolumesInTheirRatios)
{
    CDrawBlock& price = Block(0);
    const CObjectIndex* priceObject = price.GetPriceObject();
    int rising = 0, falling = 0;
    for (int i = 1; i < kBars; ++i) {
        const tagPacketCoreData& bar = bars.at(i);
        const int top = price.CalcYPos(std::max(bar.dOpen, bar.dClose), priceObject);
        const int bottom = price.CalcYPos(std::min(bar.dOpen, bar.dClose), priceObject);
        if (bottom - top < 4)
            continue; // a body too thin to probe its inside
        const QColor seen(picture.pixel(price.CalcXCenter(i), (top + bottom) / 2));
        if (bar.dClose > bar.dOpen) {
            ++rising;
            EXPECT_TRUE(seen.red() > 180 && seen.blue() < 100 && seen.green() < 100) << "bar " << i << " " << seen.name().toStdString();
        } else {
            ++falling;
            EXPECT_TRUE(seen.blue() > 180 && seen.red() < 100 && seen.green() < 100) << "bar " << i << " " << seen.name().toStdString();
        }
    }
    EXPECT_GT(rising, 10);
    EXPECT_GT(falling, 10);

    // Each volume bar rises from the band's bottom; the heights keep the volumes' ratios.
    CDrawBlock& volume = Block(1);
    const QRgb white = PictureRgb(0xFFFFFF);
    const int base = volume.m_rcBlock.bottom - 1;
    QList<int> heights;
    for (int i = 0; i < kBars; ++i) {
        const int x = volume.CalcXCenter(i);
        int y = base;
        while (y > volume.m_rcBlock.top && picture.pixel(x, y) != white)
            --y;
        heights.append(base - y);
    }
    const int tallest = *std::max_element(heights.begin(), heights.end());
    double most = 0.0;
    for (const tagPacketCoreData& bar : bars)
        most = std::max(most, bar.dVolume);
    ASSERT_GT(tallest, 50);
    for (int i = 0; i < kBars; ++i)
        EXPECT_NEAR(heights.at(i), tallest * bars.at(i).dVolume / most, 2.5) << "bar " << i;
}
