// The data-grid highlight: one cross-hatched rectangle over the pane's height for every run
// of consecutive bars whose dates the user edited.
#include "BlockPaintFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintRecorder.h"
#include "PaintSupport.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

namespace {

// Ten bars dated 1 to 10, 10 pixels each from x = 50, in a pane whose region runs from row 5
// to row 235.
struct GridBlock : BlockOnCanvas {
    GridBlock()
    {
        // The two rectangles differ in top and bottom, so an expected 5-235 shows that the
        // hatching follows the inner one and not the full 0 to 240.
        pane.SetBlockRegion(CRect(0, 0, 200, 240), CRect(0, 5, 200, 235));
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"));
        element = price->AddObjEmptyElement();
    }
    // Events go in as listed, unsorted, which lets a case put a date that no bar has ahead of
    // valid ones.
    void Mark(std::initializer_list<double> dates)
    {
        for (double date : dates)
            pane.AddDataGridEvent(date, 1);
    }
    // Draws the highlight into a recorder instead of the canvas and returns each rectangle as
    // "left-right top-bottom", in drawing order. Right and bottom are exclusive: x 70 with a
    // recorded width of 29 gives 70-100.
    QStringList Runs(bool fixedWidth = false)
    {
        RecordingPaintDevice device(QSize(200, 240));
        QPainter painter(&device);
        Block(0).m_pDC = &painter;
        Block(0).m_bWideBar = fixedWidth ? 1 : 0;
        Block(0).DrawDataGridEvents(price);
        painter.end();
        // The block must get the canvas painter back, since the local one dies on return and a
        // later draw would use a dangling pointer.
        Block(0).m_pDC = &canvas.painter;
        QStringList runs;
        for (const PaintRecord& r : device.Of(PaintRecord::Rect))
            runs << QStringLiteral("%1-%2 %3-%4")
                        .arg(r.rect.x())
                        .arg(r.rect.x() + r.rect.width() + 1)
                        .arg(r.rect.y())
                        .arg(r.rect.y() + r.rect.height() + 1);
        return runs;
    }

    CObjectIndex* price = nullptr;
    CObjectElement* element = nullptr;
};

TEST(GridHighlightRuns, OneHatchedRectanglePerRunOverThePaneHeight)
{
    struct Case {
        const char* name;
        std::initializer_list<double> dates;
        bool fixedWidth;
        QStringList runs; // latest first
    };
    // Bar n starts at 50 + 10 * (n - 1), so dates 3 to 5 cover 70 to 100. With fixed width the
    // pitch is 11: date 2 starts at 61 and two bars end at 83.
    const Case cases[] = {
        {"three consecutive bars", {3, 4, 5}, false, {QStringLiteral("70-100 5-235")}},
        {"two runs apart by one bar", {3, 4, 6}, false, {QStringLiteral("100-110 5-235"), QStringLiteral("70-90 5-235")}},
        {"a run from the first visible bar", {1, 2}, false, {QStringLiteral("50-70 5-235")}},
        {"a date outside the bars does not stop the walk", {42, 2, 9}, false,
         {QStringLiteral("130-140 5-235"), QStringLiteral("60-70 5-235")}},
        {"fixed width: a whole-pixel pitch plus one", {2, 3}, true, {QStringLiteral("61-83 5-235")}},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the marks of one case out of the next.
        GridBlock f;
        f.Mark(c.dates);
        EXPECT_EQ(f.Runs(c.fixedWidth), c.runs) << c.name;
    }
}

TEST(GridHighlightRuns, BlackHatchingStaysBlackRedTurnsLight)
{
    // A COLORREF holds red in its low byte, so 0x0000FF is pure red.
    for (COLORREF colour : {COLORREF(0x000000), COLORREF(0x0000FF)}) {
        GridBlock f;
        f.element->SetLineColor(colour);
        f.Mark({3, 4});
        f.Block(0).DrawDataGridEvents(f.price);
        const COLORREF expected = colour == 0 ? 0x000000 : LightenColor(colour, 0.6);
        EXPECT_GT(f.canvas.Count(expected), 20) << colour;
        // For black the drawn colour equals the line colour, so a count of zero can only be asked
        // of red.
        if (colour != 0) {
            EXPECT_EQ(f.canvas.Count(colour), 0) << "no pure red";
        }
    }
}

TEST(GridHighlightGolden, TheCrossHatchOfOneRun)
{
    GridBlock f;
    f.element->SetLineColor(0x0000FF);
    f.Mark({3, 4, 5});
    f.Block(0).DrawDataGridEvents(f.price);
    // The run covers x 70 to 100 from row 5, so this crop keeps 10 blank pixels on either side and
    // the top edge.
    const QImage picture = f.canvas.Done().copy(60, 0, 50, 40);
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/GridHighlight.png")), 0), QString());
}

} // namespace
