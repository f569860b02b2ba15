// The title line and caption buttons of a special-chart block: items one after another (or
// one a line) with their title rectangles, the bold selection, the stop at the block's
// bottom, and the button rectangles with their pressed looks.
#include "SpecialTitleFixture.h"

#include "PixelCanvas.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using special_series::kRenko;

// A Renko block titled with its price (P = 0: "KOSPI "), a volume object ("거래량") and a
// compare object (the marker alone), laid out from (12, 12).
struct TitleLine : SpecialTitleCanvas {
    TitleLine() : SpecialTitleCanvas(kRenko)
    {
        pane.SetTitleDspType(0);
        pane.SetTitleDirectType(0);
        volume = AddObject(OBJECT_KIND_VOLUME, QStringLiteral("거래량"));
        compare = AddObject(OBJECT_KIND_COMPARE, QStringLiteral("비교"));
    }
    void Draw()
    {
        device.Clear();
        block->DrawBlockTitle(&painter, 1);
    }
    QList<CRect> Rects() const
    {
        return {price->GetObjTitleRect(), volume->GetObjTitleRect(), compare->GetObjTitleRect()};
    }
    CObjectIndex* volume = nullptr;
    CObjectIndex* compare = nullptr;
};

TEST(SpecialTitle, TheTitleLineLaysOutItemsAndKeepsTheirRectangles)
{
    // In a row: the price item ends at 20 + 36 + 1 = 57, the volume item at 57 + 8 + 18 + 1
    // = 84, the compare item at 92; each rectangle ends a pixel before the next item.
    {
        TitleLine f;
        f.Draw();
        EXPECT_EQ(f.Rects(), (QList<CRect>{CRect(12, 12, 56, 24), CRect(57, 12, 83, 24), CRect(84, 12, 91, 24)}));
    }
    // One a line from the same x; a block of the pane's second slot starts a pixel lower, an
    // overlapping pane a pixel higher.
    {
        TitleLine f;
        f.pane.SetTitleDirectType(1);
        f.Draw();
        EXPECT_EQ(f.Rects(), (QList<CRect>{CRect(12, 12, 56, 24), CRect(12, 24, 38, 36), CRect(12, 36, 19, 48)}));
        f.block->m_nSlot = 1;
        f.pane.SetBlockOverlap(1);
        f.Draw();
        EXPECT_EQ(f.price->GetObjTitleRect(), CRect(12, 12, 56, 24));
    }
    // One a line, a price item that wraps onto further lines (the block narrower than its
    // text): the next item goes below the last of them, not over it.
    {
        TitleLine f;
        f.pane.SetTitleDirectType(1);
        f.pane.SetTitleDspType(4);
        f.UserAmount(5);
        f.block->m_rcBlock.right = 160;
        f.Draw();
        int bottom = 0;
        for (const PaintRecord& r : f.Texts())
            if (r.rect.top() < f.volume->GetObjTitleRect().top)
                bottom = std::max(bottom, r.rect.bottom() + 1);
        EXPECT_GT(bottom, 24) << "the price item wraps";
        EXPECT_EQ(f.volume->GetObjTitleRect().top, bottom) << "the next item on the line after the price item's last";
    }
    // An item that would reach the block's bottom stops the line: the later ones keep no
    // rectangle.
    {
        TitleLine f;
        f.pane.SetTitleDirectType(1);
        f.block->m_rcBlock.bottom = 36;
        f.Draw();
        EXPECT_EQ(f.Rects(), (QList<CRect>{CRect(12, 12, 56, 24), CRect(), CRect()}));
    }
    // The pane's title bar shows the price: no item for it, its rectangle emptied.
    {
        TitleLine f;
        f.price->SetObjTitleRect(CRect(1, 1, 5, 5));
        f.pane.SetTitleChgType(3);
        f.Draw();
        EXPECT_EQ(f.Rects(), (QList<CRect>{CRect(), CRect(12, 12, 38, 24), CRect(39, 12, 46, 24)}));
    }
    // A one-tick buy/sell chart of the 1193 market titles every object, hidden titles too,
    // and puts the imported side's item before the price's: "매도" (12 pixels + 2) from 20.
    {
        TitleLine f;
        f.pane.SetTitleDspType(4);
        f.pane.SetPacketPeriodType(0);
        f.pane.SetPacketFreqValues(0, 1);
        f.pane.SetFXBuySellType(EnFXBuySellType(0));
        f.pane.Set1TickBSImpType(EnFXBuySellType(2));
        f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
        f.volume->SetShowTitleName(0);
        f.Draw();
        ASSERT_GE(f.Texts().size(), 2);
        EXPECT_EQ(f.Texts().at(0).text, QStringLiteral("매도"));
        EXPECT_EQ(f.Texts().at(1).points.value(0).x(), 20 + 14 + 8) << "the price item after it";
        EXPECT_EQ(f.price->GetObjTitleRect().left, 34);
        EXPECT_EQ(f.volume->GetObjTitleRect(), CRect()) << "a hidden title gets no item";
    }
    // A pie chart titles its first object only.
    {
        TitleLine f;
        f.block->m_nPriceKind = 24;
        f.Draw();
        EXPECT_EQ(f.volume->GetObjTitleRect(), CRect());
    }
}

TEST(SpecialTitle, TheSelectedObjectIsWrittenBold)
{
    TitleLine f;
    f.pane.SetTitleDirectType(1);
    f.block->m_nSelObject = 1;
    f.volume->SetElmSelectedIndex(1000);
    f.Draw();
    QStringList weights;
    for (const PaintRecord& r : f.Texts())
        weights << r.text + QStringLiteral(" %1").arg(r.font.weight());
    EXPECT_EQ(weights, (QStringList{"KOSPI  400", "거래량 700"}));
    // The bold item's rectangle is a pixel taller, and the next line one pixel lower.
    EXPECT_EQ(f.volume->GetObjTitleRect(), CRect(12, 24, 38, 37));
    EXPECT_EQ(f.compare->GetObjTitleRect().top, 37);
}

TEST(SpecialTitle, ListAndElementReadsAreChecked)
{
    TitleLine f;
    auto* bare = new CObjectIndex(OBJECT_KIND_INDICATOR, 0, QStringLiteral("빈지표"));
    f.block->AddChartObject(bare); // no element
    for (int index : {-1, 3, 4, 99}) {
        int gap = 0;
        const CRect next = f.Item(index, 1, 300, &gap);
        EXPECT_EQ(next, CRect(20, 12, 300, 12)) << index;
        EXPECT_EQ(gap, 5) << index;
        EXPECT_TRUE(f.device.records.isEmpty()) << index;
    }
    // Bars outside the series: the texts of a missing value, nothing read past the end.
    f.pane.SetTitleDspType(4);
    f.Item(0, 7);
    EXPECT_FALSE(f.Texts().isEmpty());
    EXPECT_EQ(f.block->GetPriceKindTitle(f.price, 7), QStringLiteral(") 시:N/A 고:N/A 저:N/A 방식:Value 전환값:N/A "));
    EXPECT_EQ(f.block->GetPriceKindTitle(nullptr, 1), QString());
}

// Buttons on a pane of two blocks: the block from 50 to 250 with a right axis to 300.
struct ButtonBlock : SpecialTitleCanvas {
    explicit ButtonBlock(int mode) : SpecialTitleCanvas(kRenko)
    {
        block->m_rcBlock = CRect(50, 20, 250, 220);
        block->CreateYLayer(mode);
        if (block->m_pRightYLayer)
            block->m_pRightYLayer->m_rcLayer = CRect(250, 20, 300, 220);
        if (block->m_pLeftYLayer)
            block->m_pLeftYLayer->m_rcLayer = CRect(0, 20, 50, 220);
    }
    void Draw(QPainter* dc)
    {
        block->m_pDC = dc;
        block->DrawWindowButtons();
        block->DrawScaleButtons();
    }
};

TEST(SpecialTitle, CaptionButtonRectangles)
{
    struct Case {
        const char* name;
        int mode;
        bool price;
        std::array<CRect, 6> rects; // maximise, close, log, invert, "B", "S"
    };
    const int t = 21, b = 32;
    const Case cases[] = {
        {"right axis: the window buttons at the chart area's right, the scale ones left of the data's", 2, false,
         {CRect(275, t, 286, b), CRect(287, t, 298, b), CRect(201, t, 212, b), CRect(213, t, 224, b), CRect(), CRect()}},
        {"a price block: \"B\" and \"S\" instead of close", 2, true,
         {CRect(263, t, 274, b), CRect(), CRect(189, t, 200, b), CRect(201, t, 212, b), CRect(275, t, 286, b),
          CRect(287, t, 298, b)}},
        {"no axis: from the block's right, the scale buttons past the window ones", -1, false,
         {CRect(225, t, 236, b), CRect(237, t, 248, b), CRect(201, t, 212, b), CRect(213, t, 224, b), CRect(), CRect()}},
        {"left axis: mirrored from the chart area's left", 1, false,
         {CRect(13, t, 24, b), CRect(1, t, 12, b), CRect(84, t, 95, b), CRect(96, t, 107, b), CRect(), CRect()}},
    };
    for (const Case& c : cases) {
        ButtonBlock f(c.mode);
        if (!c.price)
            f.block->DeleteChartObj(0, 1);
        f.block->m_bTitleBtnSet2 = c.price ? 1 : 0;
        f.Draw(&f.painter);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(f.block->m_rcCaptionBtn[i], c.rects[i]) << c.name << ", rectangle " << i;
        EXPECT_EQ(f.device.Texts(), (c.price ? QStringList{"B", "S"} : QStringList())) << c.name;
    }

    // Only the scale buttons (one block): at the data area's right edge - 14.
    ButtonBlock alone(2);
    alone.block->m_bTitleBtnSet2 = 0;
    alone.block->DrawScaleButtons();
    EXPECT_EQ(alone.block->m_rcCaptionBtn[2], CRect(225, t, 236, b));
    EXPECT_EQ(alone.block->m_rcCaptionBtn[3], CRect(237, t, 248, b));
}

TEST(SpecialTitle, ScaleButtonsStayPressedWhileTheirModeIsOn)
{
    // The face of a button in its inner part: the pressed face colour, or the raised gradient.
    struct Case {
        const char* name;
        int log, invert, pressed;
        bool logDown, invertDown, maximiseDown;
    };
    const Case cases[] = {
        {"nothing on", 0, 0, -1, false, false, false},
        {"log scale on, no click", 1, 0, -1, true, false, false},
        {"inverted scale on", 0, 1, -1, false, true, false},
        {"log scale held", 0, 0, 2, true, false, false},
        {"maximise noted without the mouse down: raised", 0, 0, 1, false, false, false},
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Case& c : cases) {
        ButtonBlock f(2);
        f.block->m_bLogScale = c.log;
        f.block->m_bInvertScale = c.invert;
        f.block->m_nPressedBtn = c.pressed;
        PixelCanvas canvas(320, 240);
        f.Draw(&canvas.painter);
        const auto isDown = [&](size_t i) {
            const CRect& r = f.block->m_rcCaptionBtn[i];
            return !r.IsRectEmpty() && canvas.At(r.left + 2, r.bottom - 3) == face;
        };
        EXPECT_EQ(isDown(2), c.logDown) << c.name;
        EXPECT_EQ(isDown(3), c.invertDown) << c.name;
        EXPECT_EQ(isDown(0), c.maximiseDown) << c.name;
    }
}

} // namespace
