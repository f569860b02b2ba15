// The title row drawn on a canvas: each legend's cursor, the element rectangles, the width
// twin that decides the wrap, and the row's stops.
#include "BlockPaintFixture.h"

#include "FixedMetricsFont.h"

#include "pane/TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Measures and draws titles with a real painter. The tests compare pixel positions, so the pane
// uses the fixed-metrics font, and its visible range of bars 0 to 9 matches the ten values
// Indicator stores.
class TitleWidth : public ::testing::Test {
protected:
    TitleWidth()
    {
        f.pane.SetBlockFontName(FixedMetricsFontFamily());
        f.pane.SetBlockFontSize(9);
        f.pane.SetEndIndex(9);
        f.pane.SetStartIndex(0);
    }
    CObjectIndex* Indicator(const QString& name, int lines, int params)
    {
        CObjectIndex* object = f.Add(0, OBJECT_KIND_INDICATOR, 2, name);
        object->SetObjFloatPoint(2);
        for (int i = 0; i < lines; ++i) {
            CObjectElement* element = object->AddObjElement(QStringLiteral("L%1").arg(i), PST_CLOSE);
            for (int bar = 0; bar < 10; ++bar)
                element->GetElementPacket()->Add(PDT_CLOSE, 10.0 * i + bar + 0.25, 1);
        }
        object->SetLogicVarCount(params);
        // Whole and decimal parameters alternate, so three of them read "14,2.25,14".
        for (int i = 0; i < params; ++i) {
            tagFuctionParam param;
            param.nType = i % 2;
            param.dValue = i % 2 ? 2.25 : 14;
            object->SetLogicFuncParam(i, param);
        }
        return object;
    }
    // Puts the painter back to the block's plain font. A legend with a selected line changes the
    // font, so the tests call this before measuring and before drawing to start both from the same
    // state.
    void BlockFont() { f.Block(0).SetChtDCFont(dc(), f.pane.GetBlockFontName(), 9, 400, 0, 0, 0, 0); }
    QPainter* dc() { return &f.canvas.painter; }
    BlockOnCanvas f;
};

TEST_F(TitleWidth, TheTwinMeasuresWhatTheLegendDraws)
{
    // Generated indicators over every pair of codes, lines, parameters and selections, on
    // a block wide enough that no piece wraps to a second line.
    f.Block(0).m_rcBlock.right = f.Block(0).m_rcBlock.left + 5000;
    f.pane.SetShowBlockExBtn(0);
    // The fixed seed repeats the same rounds on each run, so the round number in a failure message
    // leads back to its case.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // The title is addressed by its position in the list, so this round's object has to be the
        // only one, at position 0.
        f.Block(0).m_arrObject.clear();
        const int P = int(random() % 6);
        const int O = int(random() % 7);
        f.pane.SetTitleDspType(P);
        CObjectIndex* object = Indicator(QStringLiteral("IND%1").arg(round), 1 + int(random() % 3), int(random() % 4));
        object->SetTitleObjDspType(O);
        // Runs from -1 to 2 while there are one to three lines, so some rounds select no line or
        // one the object does not have.
        object->SetElmSelectedIndex(int(random() % 4) - 1);
        if (random() % 2)
            object->AddObjSigElement(0x00AA00)->SetSignalPeriod(9);
        const int index = int(random() % 10);
        BlockFont();
        const int width = f.Block(0).GetObjTitleWidth(dc(), 0, index);
        BlockFont();
        int next = 0;
        const CRect after = f.Block(0).DrawObjectTitle(dc(), 0, CRect(60, 30, 150, 50), index, &next, 0, 0);
        // The returned rectangle's left edge is where the next title would start. Drawing begins
        // at 60 and advances one pixel more than the measured width: a width of 80 leaves the edge
        // at 141.
        EXPECT_EQ(width + 1, after.left - 60) << "P " << P << " O " << O << " round " << round;
        delete object;
        f.Block(0).m_arrObject.clear();
    }
}

TEST_F(TitleWidth, NumbersAndTheNamelessCode)
{
    f.pane.SetTitleDspType(3);
    CObjectIndex* object = Indicator(QStringLiteral("X"), 2, 2);
    const TitlePieces pieces = f.Block(0).MakeObjectTitle(*object, 0, nullptr);
    EXPECT_EQ(pieces[0].text, QStringLiteral("X(14,2.25) "));
    // Code 4 measures no name: 7 and the value pieces.
    f.pane.SetTitleDspType(4);
    BlockFont();
    const int w0 = f.Block(0).GetTextWidth(dc(), QStringLiteral("0.25 "));
    const int w1 = f.Block(0).GetTextWidth(dc(), QStringLiteral("10.25 "));
    // At bar 0 the lines hold 0.25 and 10.25. Each value piece adds its text width and one pixel
    // to the starting 7.
    EXPECT_EQ(f.Block(0).GetObjTitleWidth(dc(), 0, 0), 7 + w0 + 1 + w1 + 1);
}

TEST_F(TitleWidth, PiecesSetTheirElementsRectanglesAndTheRowWraps)
{
    f.pane.SetTitleDspType(2);
    f.pane.SetTitleDirectType(0);
    CObjectIndex* first = Indicator(QStringLiteral("FIRST"), 2, 0);
    CObjectIndex* second = Indicator(QStringLiteral("SECOND"), 2, 0);
    // Room for the first title but not for the second beside it.
    f.pane.SetShowBlockExBtn(0);
    BlockFont();
    const int firstWidth = f.Block(0).GetObjTitleWidth(dc(), 0, 9);
    const int secondWidth = f.Block(0).GetObjTitleWidth(dc(), 1, 9);
    // The row starts 2 pixels inside the block. Adding the first title and half of the second
    // makes the second overrun the right edge, while the first still fits.
    f.Block(0).m_rcBlock.right = f.Block(0).m_rcBlock.left + 2 + firstWidth + secondWidth / 2;
    f.Block(0).DrawBlockTitle(dc(), -1); // the end index: bar 9
    const CRect a = first->GetObjElement(0)->GetElmTitleRect();
    const CRect b = first->GetObjElement(1)->GetElmTitleRect();
    // Neighbouring line pieces share an edge, so their rectangles leave no gap between them.
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(a.top, f.Block(0).m_rcBlock.top + 3);
    EXPECT_GT(first->GetObjTitleRect().Width(), 0);
    // The second title does not fit beside the first.
    const CRect wrapped = second->GetObjTitleRect();
    EXPECT_EQ(wrapped.left, f.Block(0).m_rcBlock.left + 2);
    EXPECT_GT(wrapped.top, first->GetObjTitleRect().top);

    // A block too low for a second row: the later titles keep no rectangle.
    second->SetObjTitleRect(CRect());
    // The first row begins 3 pixels below the top, which leaves no height for another in 20.
    f.Block(0).m_rcBlock.bottom = f.Block(0).m_rcBlock.top + 20;
    f.Block(0).DrawBlockTitle(dc(), -1);
    EXPECT_TRUE(second->GetObjTitleRect().IsRectEmpty());
}

TEST_F(TitleWidth, ThePriceTitleGivesWayToTheTitleBar)
{
    f.pane.SetTitleDspType(3);
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    CObjectIndex* price = f.Block(0).GetPriceObject();
    // A rectangle left from earlier, so the check shows that drawing clears it and does not merely
    // leave it unset.
    price->SetObjTitleRect(CRect(1, 1, 5, 5));
    f.pane.SetShowTitleBar(1);
    f.pane.SetTitleChgType(3);
    f.Block(0).DrawBlockTitle(dc(), 4);
    EXPECT_TRUE(price->GetObjTitleRect().IsRectEmpty());
    // The title bar stays on; only the change type differs, and with 2 the price title is drawn
    // again.
    f.pane.SetTitleChgType(2);
    f.Block(0).DrawBlockTitle(dc(), 4);
    EXPECT_FALSE(price->GetObjTitleRect().IsRectEmpty());
    // The block's own price title rectangle starts 8 pixels to the right of the object's.
    EXPECT_EQ(f.Block(0).m_rcPriceTitle.left, price->GetObjTitleRect().left + 8);
}

} // namespace
