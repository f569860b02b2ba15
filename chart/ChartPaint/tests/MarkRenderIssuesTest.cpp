// Issue marks on a daily price chart: arrows at the bars, boxes with the notes' texts in the
// colours of their category, connectors to the bottom row, hit boxes and selection handles.
#include "MarkRenderIssuesFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

// Bars 10 pixels wide give arrows of size s = 7, stems of half width t = 2 and 5s/2 = 17.
constexpr int kS = 7;

TEST(MarkRenderIssuesBoxes, ArrowsStemsAndBoxesInTheirThreePlaces)
{
    // Place 0 above the high (60, row 150), 1 below the low (40, row 170), 2 near the bottom
    // (y0 = 210 - 4s - 5 = 177), each with a text of 4 characters (24 pixels).
    struct Case {
        int place;
        QPoint tip;
        QPoint corner; // the arrow's left corner
        CRect box;
    };
    const int x = 45; // the centre of bar 3
    const Case cases[] = {
        // tip 148; stem 132..142; label 120..131; box 2 px taller, 3 px wider.
        {0, {x, 148}, {x - kS, 148 - kS}, CRect(x - 2 - 3, 120 - 2, x - 2 + 24 + 3, 131 + 2)},
        // tip 172; stem 180..190; label 191..202.
        {1, {x, 172}, {x - kS, 172 + kS}, CRect(x - 2 - 3, 191 - 2, x - 2 + 24 + 3, 202 + 2)},
        // tip 175; stem 183..193; label 194..205.
        {2, {x, 175}, {x - kS, 175 + kS}, CRect(x - 2 - 3, 194 - 2, x - 2 + 24 + 3, 205 + 2)},
    };
    for (const Case& c : cases) {
        MarkRenderIssuesBlock f;
        ASSERT_EQ(f.block().CalcXCenter(3), x);
        f.issues.Show = {0, 0, 0};
        f.issues.Show[1] = 1;
        f.issues.DrawYPos[1] = c.place;
        f.Notes({{1, 3, QStringLiteral("note")}});
        f.Record();
        f.block().DrawIssueInfo();
        f.Records();
        const QList<PaintRecord> arrows = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(arrows.size(), 1) << c.place << ": " << IssueRecordsText(f.Describe());
        EXPECT_EQ(arrows[0].points.value(0), c.corner) << c.place;
        EXPECT_EQ(arrows[0].points.value(1), c.tip) << c.place;
        EXPECT_EQ(f.Kind(1)->GetSignalSize(), 1) << c.place;
        EXPECT_EQ(f.Kind(1)->GetSignal(0), c.box) << c.place;
        EXPECT_EQ(f.device.Texts(), QStringList{QStringLiteral("note")}) << c.place;
        // Only the bottom row has a dotted grey connector, from under the low down to the arrow.
        QStringList dotted;
        for (const PaintRecord& r : f.device.Of(PaintRecord::Line))
            if (r.pen.style() == Qt::DotLine && r.pen.color() == QColor(0x7F, 0x7F, 0x7F))
                dotted << r.Describe();
        if (c.place == 2)
            EXPECT_EQ(dotted, QStringList{QStringLiteral("line (45,171)-(45,174)")}) << IssueRecordsText(f.Describe());
        else
            EXPECT_TRUE(dotted.isEmpty()) << c.place << ": " << IssueRecordsText(dotted);
    }
}

TEST(MarkRenderIssuesBoxes, TextsShortenedDatedOrBlank)
{
    // The label of place 1 starts at the stem's left (43); the box is 3 px wider each side.
    struct Case {
        const char* name;
        int maxMin, stringSize, dateTime;
        QString text;
        QString shown;
        int labelWidth;
    };
    const Case cases[] = {
        {"whole", 1, 10, 0, QStringLiteral("twelve chars"), QStringLiteral("twelve chars"), 72},
        {"first five", 0, 5, 0, QStringLiteral("twelve chars"), QStringLiteral("twelv"), 30},
        {"short enough", 0, 5, 0, QStringLiteral("abc"), QStringLiteral("abc"), 18},
        {"blank: s + 1 wide", 0, 0, 0, QStringLiteral("twelve chars"), QStringLiteral(" "), kS + 1},
        {"dated", 1, 10, 1, QStringLiteral("ab"), QStringLiteral("4 ab"), 24},
        {"no date when shortened", 0, 5, 1, QStringLiteral("ab"), QStringLiteral("ab"), 12},
    };
    for (const Case& c : cases) {
        MarkRenderIssuesBlock f;
        f.issues.MaxMin = c.maxMin;
        f.issues.StringSize = c.stringSize;
        f.issues.DateTime = c.dateTime;
        f.issues.Show = {0, 1, 0};
        f.Notes({{1, 3, c.text}});
        f.Record();
        f.block().DrawIssueInfo();
        f.Records();
        EXPECT_EQ(f.device.Texts(), QStringList{c.shown}) << c.name;
        const CRect box = f.Kind(1)->GetSignal(0);
        EXPECT_EQ(box.left, 40) << c.name;
        EXPECT_EQ(box.Width(), c.labelWidth + 6) << c.name;
    }
}

TEST(MarkRenderIssuesBoxes, LabelsEndAtTheBlocksRightEdge)
{
    // Bar 31 of 32 has its centre at 325, the block ends at 330.
    MarkRenderIssuesBlock f;
    f.issues.Show = {1, 0, 0};
    f.Notes({{0, 31, QStringLiteral("a long note at the edge")}});
    f.Record();
    f.block().DrawIssueInfo();
    f.Records();
    const CRect box = f.Kind(0)->GetSignal(0);
    EXPECT_EQ(box.left, 325 - 2 - 3);
    EXPECT_EQ(box.right, 330);
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 1);
    // The text is clipped to its label, which ends at the edge.
    EXPECT_TRUE(texts[0].clipped) << IssueRecordsText(f.Describe());
    EXPECT_LE(texts[0].clip.boundingRect().right(), 330 - 1) << IssueRecordsText(f.Describe());
}

TEST(MarkRenderIssuesBoxes, OnlyShownNotesOfVisibleBarsOfShownKindsGetBoxes)
{
    MarkRenderIssuesBlock f;
    f.pane.SetStartIndex(2);
    f.pane.SetEndIndex(20);
    f.issues.Show = {1, 0, 1};
    f.Notes({{0, 1, QStringLiteral("before the view")},
             {0, 5, QStringLiteral("unchecked"), 0},
             {0, 5, QStringLiteral("five")},
             {0, 21, QStringLiteral("after the view")},
             {1, 5, QStringLiteral("hidden kind")},
             {2, 6, QStringLiteral("six")},
             {2, 7, QStringLiteral("seven")}});
    f.Record();
    f.block().DrawIssueInfo();
    f.Records();
    EXPECT_EQ(f.device.Texts(), (QStringList{QStringLiteral("five"), QStringLiteral("six"), QStringLiteral("seven")}));
    EXPECT_EQ(f.Kind(0)->GetSignalSize(), 1);
    EXPECT_EQ(f.Kind(1)->GetSignalSize(), 0);
    ASSERT_EQ(f.Kind(2)->GetSignalSize(), 2);
    EXPECT_LT(f.Kind(2)->GetSignal(0).left, f.Kind(2)->GetSignal(1).left);

    // With every kind hidden the boxes of the last drawing are dropped and nothing is drawn.
    f.issues.Show = {0, 0, 0};
    ASSERT_EQ(f.block().ShowIssueMarks(&f.issues), 1);
    f.block().ReloadIssueMarks();
    f.Kind(2)->SetSignal(0, CRect(1, 1, 5, 5));
    f.device.Clear();
    f.painter.begin(&f.device);
    f.block().DrawIssueInfo();
    EXPECT_TRUE(f.Records().isEmpty()) << IssueRecordsText(f.Describe());
    EXPECT_EQ(f.Kind(2)->GetSignalSize(), 0);

    // A flat range draws nothing and leaves the boxes as they were.
    f.block().m_dPriceYMin = 200;
    f.Kind(2)->SetSignal(0, CRect(1, 1, 5, 5));
    f.block().DrawIssueInfo();
    EXPECT_EQ(f.Kind(2)->GetSignalSize(), 1);
}

TEST(MarkRenderIssuesBoxes, UpsideDownTheArrowsChangeSides)
{
    // On the inverted scale the high (60) lies on row 70: the mark of place 0 points up at it.
    MarkRenderIssuesBlock f;
    f.block().m_bInvertScale = 1;
    f.issues.Show = {1, 0, 0};
    f.Notes({{0, 3, QStringLiteral("note")}});
    const int high = f.block().CalcYPosInRange(60, 200, 0, 0);
    f.Record();
    f.block().DrawIssueInfo();
    f.Records();
    const QList<PaintRecord> arrows = f.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_EQ(arrows[0].points.value(1), QPoint(45, high + 2));
    EXPECT_EQ(arrows[0].points.value(0), QPoint(45 - kS, high + 2 + kS));
    EXPECT_GT(f.Kind(0)->GetSignal(0).top, high);
}

TEST(MarkRenderIssuesBoxes, SelectedBoxesGetHandles)
{
    // A box wider than 9 pixels gets a handle on each end, a narrower one a single handle
    // around it; both centred on the box's middle row.
    MarkRenderIssuesBlock f;
    f.block().m_bIssueSelected = 1;
    f.pane.SetBlockTextColor(0x123456);
    f.issues.Show = {0, 1, 0};
    f.Notes({{1, 3, QStringLiteral("note")}, {1, 10, QString()}});
    f.Record();
    f.block().DrawIssueInfo();
    f.Records();
    const CRect wide = f.Kind(1)->GetSignal(0);
    const CRect narrow = f.Kind(1)->GetSignal(1);
    ASSERT_EQ(narrow.Width(), 6);
    QList<QRect> handles;
    for (const PaintRecord& r : f.device.Of(PaintRecord::Rect))
        if (r.pen.color() == QColor(0x56, 0x34, 0x12))
            handles << r.rect;
    ASSERT_EQ(handles.size(), 3) << IssueRecordsText(f.Describe());
    const int cy = (wide.top + wide.bottom) / 2;
    EXPECT_EQ(handles[0].left(), wide.left - 4);
    EXPECT_EQ(handles[0].top(), cy - 4);
    EXPECT_EQ(handles[1].left(), wide.right - 4);
    EXPECT_EQ(handles[2].left(), narrow.left - 1);
}

TEST(MarkRenderIssuesPixels, FilledBoxesMaskWhatLiesUnderThem)
{
    // Yellow boxes (0x00FFFF) in mask mode: over white the box is yellow, over red it stays
    // red (red AND yellow), where a copied box would paint it yellow. Unfilled boxes are
    // outlines only.
    MarkRenderIssuesBlock f;
    f.issues.Show = {0, 1, 0};
    f.issues.BACK_Color[1] = 0x00FFFF;
    f.Notes({{1, 3, QStringLiteral("note")}});
    f.canvas.painter.fillRect(QRect(40, 195, 40, 5), QColor(0xFF, 0, 0));
    f.block().DrawIssueInfo();
    const CRect box = f.Kind(1)->GetSignal(0);
    ASSERT_EQ(box.top, 189);
    EXPECT_EQ(f.canvas.At(50, 192), COLORREF(0x00FFFF));
    EXPECT_EQ(f.canvas.At(50, 197), COLORREF(0x0000FF));

    MarkRenderIssuesBlock hollow;
    hollow.issues.Show = {0, 1, 0};
    hollow.issues.Fill[1] = 0;
    hollow.issues.BACK_Color[1] = 0x00FFFF;
    hollow.Notes({{1, 3, QStringLiteral("note")}});
    hollow.block().DrawIssueInfo();
    EXPECT_EQ(hollow.canvas.At(50, 192), kWhite);
    EXPECT_EQ(hollow.canvas.At(50, 189), COLORREF(0x00FFFF)) << "the outline in the category's colour";
}

TEST(MarkRenderIssuesBoxes, DrawnWithThePriceOfDailyDataInBlocksWiderThan300Pixels)
{
    struct Case {
        const char* name;
        int bars;
        int period;
        int boxes;
    };
    // 32 bars of 10 pixels make a block 320 wide, 30 bars exactly 300.
    const Case cases[] = {{"daily, 320 wide", 32, 4, 1}, {"daily, 300 wide", 30, 4, 0}, {"minutes", 32, 2, 0}};
    for (const Case& c : cases) {
        MarkRenderIssuesBlock f(c.bars);
        f.pane.SetPacketPeriodType(c.period);
        f.issues.Show = {1, 0, 0};
        f.Notes({{0, 3, QStringLiteral("note")}});
        f.Record();
        f.block().DrawFMPrice(f.price, 0);
        f.Records();
        EXPECT_EQ(f.Kind(0)->GetSignalSize(), c.boxes) << c.name;
        EXPECT_EQ(f.device.Texts().count(QStringLiteral("note")), c.boxes) << c.name;
    }
}

} // namespace
