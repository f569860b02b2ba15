// The special-chart screen's bricks answer the mouse, end to end: screen 0502's Renko pane
// (built from the double's day bars of VIC) clicked with real mouse events on its chart
// window selects the price object whole, and the pane's redraw puts the selection squares
// (white, exclusive-or) on the bricks' closes.
#include "SpecialChartRenkoSupport.h"

#include "ChartKernel/GlobalMemDC.h"
#include "TestMain/QtTry.h"

#include <QImage>
#include <QTest>

namespace {

TEST(SpecialChart, SelectBricks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen renko;
    OpenRenkoScreen(terminal, renko);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = renko.pane;
    CCalcBlock* block = renko.block;
    int priceAt = -1;
    for (int i = 0; i < block->m_arrObject.size() && priceAt < 0; ++i)
        if (block->m_arrObject.at(i)->GetObjectKindType() == OBJECT_KIND_PRICE)
            priceAt = i;
    ASSERT_GE(priceAt, 0);
    CObjectIndex* price = block->m_arrObject.at(priceAt);
    pane->DrawBasicBlock(ENDataParsingType(0));
    ASSERT_NE(block->m_dYMax, CHART_UNSET_MAXIMUM) << "the pass measured the bricks";
    CGlobalMemDC* surface = pane->GetMemDC();
    ASSERT_TRUE(surface && surface->GetMemDCHBitmap());
    const QImage painted = surface->GetMemDCHBitmap()->copy();

    // A brick is a run of its rising red or falling blue inside the block; the click goes
    // to the middle of the middle column's run. Above it, below the title line, is space.
    const CRect& r = block->m_rcBlock;
    const auto brickPixel = [&](int x, int y) {
        const QColor c = painted.pixelColor(x, y);
        return c == QColor(255, 0, 0) || c == QColor(0, 0, 255);
    };
    // The column nearest the middle that holds a brick (the middle may fall on the pixel
    // between two columns).
    int x = (r.left + r.right) / 2;
    int top = -1;
    int bottom = -1;
    int columnBottom = -1;
    for (int step = 0; step < 40 && top < 0; ++step) {
        const int at = (r.left + r.right) / 2 + (step % 2 ? -(step + 1) / 2 : step / 2);
        // The first brick of the column (a narrow chart stacks several with gaps between)
        // and the column's last brick pixel.
        bool firstRun = true;
        for (int y = r.top; y < r.bottom; ++y) {
            if (brickPixel(at, y)) {
                if (top < 0)
                    top = y;
                if (firstRun)
                    bottom = y;
                columnBottom = y;
            } else if (top >= 0) {
                firstRun = false;
            }
        }
        if (top >= 0)
            x = at;
    }
    ASSERT_GE(top, 0) << "no brick near the middle column";
    const QPoint body(x, (top + bottom) / 2);
    ASSERT_TRUE(brickPixel(body.x(), body.y()));
    const QPoint empty(x, top - 8 > r.top + 30 ? top - 8 : columnBottom + 8);

    // A click there selects nothing; the picture it leaves (the title at that bar) is the
    // one the selection is compared with.
    QWidget* window = renko.widget;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_EQ(block->m_nSelObject, -1);
    const QImage before = surface->GetMemDCHBitmap()->copy();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, body);
    QTRY_COMPARE_WITH_TIMEOUT(block->m_nSelObject, priceAt, 5000);
    EXPECT_EQ(price->GetElmSelectedIndex(), 1000) << "the price object is selected whole";

    // The press redrew the pane with the squares: white exclusive-or'ed onto the bricks'
    // closes, so their pixels come out inverted, and nothing else changed.
    const auto inverted = [&](const QImage& now) {
        int n = 0;
        for (int yy = r.top; yy < r.bottom; ++yy)
            for (int xx = r.left; xx < r.right; ++xx) {
                const QColor a = before.pixelColor(xx, yy);
                const QColor b = now.pixelColor(xx, yy);
                n += a != b && b.red() == 255 - a.red() && b.green() == 255 - a.green() && b.blue() == 255 - a.blue();
            }
        return n;
    };
    const QImage selected = surface->GetMemDCHBitmap()->copy();
    EXPECT_GE(inverted(selected), 9) << "at least one 3 x 3 square";

    // A click into space again lets the selection go; the squares go with it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, empty);
    QTRY_COMPARE_WITH_TIMEOUT(block->m_nSelObject, -1, 5000);
    EXPECT_EQ(price->GetElmSelectedIndex(), -1);
    EXPECT_EQ(inverted(surface->GetMemDCHBitmap()->copy()), 0);
}

} // namespace
