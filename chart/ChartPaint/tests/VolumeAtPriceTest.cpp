// The volume-at-price bands over the candles: their rectangles and hit marks, the band of
// the last close, the scaling to the largest band, the labels, and the exclusive-or drawing
// that a second pass takes away again.
#include "StackStylesFixture.h"

#include "PaintSupport.h"
#include "axes/YLayer.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBandOutline = 0x303030;
constexpr COLORREF kBandBody = 0xC08040;

// Five bars with closes 10, 12, 19, 16 and 14 (the last visible close) and volumes 100, 200,
// 1, 400 and 300 on a block from (10, 10) 100 pixels square against the prices 10..20, so a
// price p lies on row 210 - 10 p. Three equal bands and a fourth above: 10-13, 13-16, 16-19
// and 19-22, holding 300, 700 (the last close's), 401 (16 on the shared bound and 19) and 1 of
// the 1001 traded.
struct BandBlock : PaneFixture {
    BandBlock() : PaneFixture(1)
    {
        Bars({1, 2, 3, 4, 5}, {10, 12, 19, 16, 14}, {100, 200, 1, 400, 300});
        StoreCloseExtremes(pane);
        pane.CreatePacketType(4, PST_OHLCV_EXTRA);
        pane.SetRightSpacePixelSize(0);
        pane.SetExtrDataSize(0);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        element = price->AddObjEmptyElement();
        element->SetOffOutSideColor(kBandOutline);
        element->SetOffInSideColor(kBandBody);
        element->SetOffInSideFill(1);
        price->SetAutoVolBand(0);
        price->SetVolBandSize(3);
        CDrawBlock& b = Block(0);
        b.m_nPriceKind = 4;
        b.m_rcBlock = CRect(10, 10, 110, 110);
        b.m_dFillRatio = 1.0;
        b.m_dPriceYMax = 20;
        b.m_dPriceYMin = 10;
        b.m_bHasPrice = 1;
        b.m_pDC = &canvas.painter;
    }
    CDrawBlock& block() { return Block(0); }
    // The bands drawn onto the recording device.
    void DrawRecorded()
    {
        QPainter painter(&device);
        block().m_pDC = &painter;
        block().DrawVolBand(price, 0);
        painter.end();
        block().m_pDC = &canvas.painter;
    }
    static int Row(double price) { return 210 - int(price * 10); }
    QStringList Marks() const
    {
        QStringList marks;
        for (int i = 0; i < element->GetSignalSize(); ++i) {
            const CRect r = element->GetSignal(i);
            marks << QStringLiteral("%1,%2-%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
        }
        return marks;
    }

    PixelCanvas canvas{130, 130};
    RecordingPaintDevice device{QSize(130, 130)};
    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};

TEST(VolumeAtPriceBands, RectanglesByShareAndAnEmptyMarkUnderATenthOfAPercent)
{
    struct Case {
        const char* name;
        int drawMax;
        QStringList marks;
    };
    const Case cases[] = {
        {"lengths are shares of the block's width",
         0,
         {QStringLiteral("12,%1-39,%2").arg(BandBlock::Row(13) + 1).arg(BandBlock::Row(10) - 1),
          QStringLiteral("12,%1-79,%2").arg(BandBlock::Row(16) + 1).arg(BandBlock::Row(13) - 1),
          QStringLiteral("12,%1-50,%2").arg(BandBlock::Row(19) + 1).arg(BandBlock::Row(16) - 1),
          QStringLiteral("0,0-0,0")}},
        {"the largest band spans the width less 5",
         1,
         {QStringLiteral("12,%1-50,%2").arg(BandBlock::Row(13) + 1).arg(BandBlock::Row(10) - 1),
          QStringLiteral("12,%1-105,%2").arg(BandBlock::Row(16) + 1).arg(BandBlock::Row(13) - 1),
          QStringLiteral("12,%1-64,%2").arg(BandBlock::Row(19) + 1).arg(BandBlock::Row(16) - 1),
          QStringLiteral("0,0-0,0")}},
    };
    for (const Case& c : cases) {
        BandBlock f;
        f.price->SetVolBandDrawMax(c.drawMax);
        f.block().m_bDrewBackRegion = 1;
        f.DrawRecorded();
        EXPECT_EQ(f.Marks(), c.marks) << c.name;
        EXPECT_EQ(f.device.Of(PaintRecord::Rect).size(), 3) << c.name << ": the empty band draws nothing";
        // Drawing again empties the band store first: the same four bands.
        f.block().DrawVolBand(f.price, 0);
        EXPECT_EQ(f.pane.GetPacket(4)->GetPacketSize(), 4) << c.name;
        EXPECT_EQ(f.Marks(), c.marks) << c.name;
    }
}

TEST(VolumeAtPriceBands, TheClosesRangeEvenWhenTheStoreKeepsNone)
{
    // The range pass of the candles keeps the highs' and lows' extremes, not the closes':
    // the bands are cut at the highest close all the same.
    BandBlock kept;
    kept.block().m_bDrewBackRegion = 1;
    kept.block().DrawVolBand(kept.price, 0);
    BandBlock f;
    f.pane.GetPacket(0)->ClearPacket();
    f.Bars({1, 2, 3, 4, 5}, {10, 12, 19, 16, 14}, {100, 200, 1, 400, 300});
    f.block().m_bDrewBackRegion = 1;
    double max = 0;
    double min = 0;
    f.pane.GetPacket(0)->GetMaxMinValue(PDT_CLOSE, max, min, 0);
    ASSERT_EQ(max, CHART_NO_MAXIMUM) << "no extremes kept";
    f.block().DrawVolBand(f.price, 0);
    EXPECT_EQ(f.Marks(), kept.Marks());
    EXPECT_EQ(f.element->GetSignal(2).top, BandBlock::Row(19) + 1);
}

TEST(VolumeAtPriceBands, TheLastCloseBandInTheSecondColourAndLabelsThatFit)
{
    // Copy mode (a background region lies beneath): every body in the body colour.
    {
        BandBlock f;
        f.block().m_bDrewBackRegion = 1;
        f.block().DrawVolBand(f.price, 0);
        EXPECT_EQ(f.canvas.At(30, BandBlock::Row(11.5)), kBandBody);
        EXPECT_EQ(f.canvas.At(30, BandBlock::Row(14.5)), kBandBody);
    }
    // Exclusive-or mode on white: the bodies show their colour, the last close's band 40
    // darker per component.
    {
        BandBlock f;
        f.block().DrawVolBand(f.price, 0);
        EXPECT_EQ(f.canvas.At(30, BandBlock::Row(11.5)), kBandBody);
        EXPECT_EQ(f.canvas.At(30, BandBlock::Row(14.5)), RGB(0x40 - 40, 0x80 - 40, 0xC0 - 40));
    }
    // Labels "volume(share%) " on bands taller than the text.
    BandBlock f;
    f.price->SetObjectKagiDraw(1);
    f.block().m_bDrewBackRegion = 1;
    f.DrawRecorded();
    EXPECT_EQ(f.device.Texts(), (QStringList{QStringLiteral("300(29.97%) "), QStringLiteral("700(69.93%) "),
                                           QStringLiteral("401(40.06%) ")}));
}

TEST(VolumeAtPriceBands, AutomaticBandsFollowTheAxisGridWithAWiderMargin)
{
    // The grid 10, 14, 18: bands 10.01-14 and 14-18, two pixels off each edge.
    BandBlock f;
    f.price->SetAutoVolBand(1);
    f.block().m_bDrewBackRegion = 1;
    f.block().CreateYLayer(0);
    CYLayer* axis = f.block().m_pRightYLayer;
    ASSERT_NE(axis, nullptr);
    axis->m_nLabelCount = 3;
    axis->m_dLabelValues[0] = 10;
    axis->m_dLabelValues[1] = 14;
    axis->m_dLabelValues[2] = 18;
    f.block().DrawVolBand(f.price, 0);
    ASSERT_EQ(f.element->GetSignalSize(), 2);
    EXPECT_EQ(f.element->GetSignal(0).top, BandBlock::Row(14) + 2);
    EXPECT_EQ(f.element->GetSignal(1).top, BandBlock::Row(18) + 2);
    EXPECT_EQ(f.element->GetSignal(1).bottom, BandBlock::Row(14) - 2);

    // Without a grid no band can be made: nothing at all.
    BandBlock none;
    none.price->SetAutoVolBand(1);
    none.block().DrawVolBand(none.price, 0);
    EXPECT_EQ(none.canvas.Count(kWhite), 130 * 130);
}

TEST(VolumeAtPriceBands, DrawnTwiceInExclusiveOrTheCandlesComeBack)
{
    BandBlock f;
    CObjectElement* e = f.element;
    e->SetUpOutSideColor(0x0000FF);
    e->SetUpInSideColor(0x0000FF);
    e->SetDnOutSideColor(0xFF0000);
    e->SetDnInSideColor(0xFF0000);
    f.block().DrawCandleChart(f.price, 0);
    const QImage candles = f.canvas.Done().copy();
    f.canvas.painter.begin(&f.canvas.image);
    f.block().DrawVolBand(f.price, 0);
    const QImage banded = f.canvas.Done().copy();
    EXPECT_NE(banded, candles);
    f.canvas.painter.begin(&f.canvas.image);
    f.block().DrawVolBand(f.price, 0);
    EXPECT_EQ(GetROP2(&f.canvas.painter), R2_COPYPEN) << "the exclusive-or mode ends with the bands";
    EXPECT_EQ(f.canvas.Done(), candles);
}

} // namespace
