// The pane's full draw: the order of its steps, the right margin and view extension, the
// time axis in columns, the frames, and the background painters, read from the steps the
// pane reports and from the pixels of its memory DC.
#include "PaneFixture.h"

#include "axes/XLayer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QRgb DrawnRgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// An initialised pane (price and volume blocks, the time axis) with blocks added up to n,
// ten bars in view and the steps of its full draw recorded.
struct DrawingPane : PaneFixture {
    explicit DrawingPane(int blocks = 2)
    {
        memDC.ResizeBitCount(32);
        pane.InitBasicBlock(0);
        while (pane.GetBlockCount() < blocks)
            pane.CreateDrawBlock(pane.GetBlockCount(), 0);
        Bars({20261201, 20261202, 20261203, 20261204, 20261207, 20261208, 20261209, 20261210, 20261211, 20261214});
        pane.SetPaneDrawTrace([this](const QString& step) { steps.append(step); });
    }

    QStringList Draw(const CRect& rect = CRect(0, 0, 600, 400))
    {
        if (!rect.IsRectEmpty())
            pane.ResizeBasicBlock(rect, 1);
        steps.clear();
        pane.DrawBasicBlock(DPT_WHOLE);
        return steps;
    }

    // The steps that start with one of the words.
    QStringList Only(const QStringList& words) const
    {
        QStringList kept;
        for (const QString& step : steps)
            if (words.contains(step.section(u' ', 0, 0)))
                kept.append(step);
        return kept;
    }

    QRgb Pixel(int x, int y) const { return memDC.GetMemDCHBitmap()->pixel(x, y); }

    QStringList steps;
};

} // namespace

TEST(PaneDrawing, StepsRunInOrderRegionsFirstFramesAfterEveryBlock)
{
    DrawingPane f(3);
    f.pane.SetBlockOverlap(0);
    f.Draw();
    EXPECT_EQ(f.Only({"Background", "RegionObjects", "XLayer", "YLayerFrames", "Block", "Frame", "Tools"}),
              (QStringList{"Background 0", "RegionObjects 0", "RegionObjects 1", "RegionObjects 2", "XLayer", "Block 0",
                           "Block 1", "Block 2", "Frame 0", "Frame 1", "Frame 2", "Tools 0", "Tools 1", "Tools 2"}))
        << "the tools lie over every block's objects and frame";

    f.pane.SetBlockOverlap(1);
    f.Draw();
    EXPECT_EQ(f.Only({"YLayerFrames", "Block"}).mid(0, 4),
              (QStringList{"YLayerFrames 0", "YLayerFrames 1", "YLayerFrames 2", "Block 0"}))
        << "overlapping blocks draw every block's axis frames before the first pass";
}

TEST(PaneDrawing, AnEmptyPlottingAreaGetsItsBackgroundAndNothingElse)
{
    DrawingPane f;
    f.pane.SetBlockBGColor(0x204060);
    f.pane.SetRightSpaceType(0);
    f.pane.SetExtrDataSize(77);
    f.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect());
    EXPECT_EQ(f.Draw(CRect()), QStringList{"Background 0"});
    EXPECT_EQ(f.pane.GetExtrDataSize(), 77) << "the view extension is not recomputed";
    EXPECT_EQ(f.Pixel(300, 200), DrawnRgb(0x204060));
}

TEST(PaneDrawing, RightMarginAndViewExtension)
{
    struct Case {
        const char* name;
        int spaceType, equalWidth, fullSize;
        bool lastBarShown;
        int pixels, extension;
    };
    // ShiftXSize 0, ForceSpaceSize 2, SpaceViewSize 5, WeightSize 3, SpacePixelSize 10.
    const Case cases[] = {
        {"slots with the weight at the last bar", 0, 1, 0, true, 0, 2 + 5 + 3},
        {"slots away from the last bar", 0, 1, 0, false, 0, 2 + 5},
        {"pixels, equal width off", 1, 0, 0, true, 0, 2 + 3},
        {"pixels, equal width 1 not at full size", 1, 1, 0, true, 0, 2 + 3},
        {"pixels, equal width 1 at full size", 1, 1, 1, true, 10, 2 + 3},
        {"pixels, equal width 2", 1, 2, 0, false, 10, 2},
        {"another type keeps the extension", 4, 1, 0, true, 0, 99},
    };
    for (const Case& c : cases) {
        DrawingPane f;
        f.pane.SetRightSpaceType(c.spaceType);
        f.pane.SetEquiWidthType(c.equalWidth);
        f.pane.SetFullSizeStatus(c.fullSize);
        f.pane.SetForceSpaceSize(2);
        f.pane.SetSpaceViewSize(5);
        f.pane.SetWeightSize(3);
        f.pane.SetSpacePixelSize(10);
        f.pane.SetRightSpacePixelSize(55);
        f.pane.SetExtrDataSize(99);
        if (!c.lastBarShown)
            f.pane.SetEndIndex(8);
        f.Draw();
        EXPECT_EQ(f.pane.GetRightSpacePixelSize(), c.pixels) << c.name;
        EXPECT_EQ(f.pane.GetExtrDataSize(), c.extension) << c.name;
    }
}

// Every full draw takes the price kind in force from the blocks: a kind the price block took
// from a record, not through the pane, rules the pane's coordinates and labels after the draw.
TEST(PaneDrawing, TheDrawTakesThePriceKindTheBlocksShow)
{
    DrawingPane f;
    ASSERT_EQ(f.pane.GetPriceKind(), 0);
    f.pane.GetPriceChtBlock(0)->m_nPriceKind = 2;
    f.Draw();
    EXPECT_EQ(f.pane.GetPriceKind(), 2);

    DrawingPane special;
    special.pane.SetAnalysisChart(1);
    special.pane.GetCalcBlock(0)->m_nPriceKind = 13;
    special.Draw();
    EXPECT_EQ(special.pane.GetPriceKind(), 13) << "a special chart's kind is its first block's";
}

TEST(PaneDrawing, TimeAxisColumnsByArrangement)
{
    struct Case {
        const char* name;
        int blocks, arrange;
        QStringList columns;
    };
    const Case cases[] = {
        {"stacked: the axis' own strip once", 2, 0, {"XLayer"}},
        {"three tiles: one column", 3, 2, {"XLayer 0,600"}},
        {"ten tiles: three columns", 10, 2, {"XLayer 0,200", "XLayer 200,400", "XLayer 400,600"}},
    };
    for (const Case& c : cases) {
        DrawingPane f(c.blocks);
        f.pane.SetBlockArrange(c.arrange);
        f.Draw();
        EXPECT_EQ(f.Only({"XLayer"}), c.columns) << c.name;
    }
    // Side by side, each column spans its block's chart.
    DrawingPane f(2);
    f.pane.SetBlockArrange(1);
    f.Draw();
    QStringList spans;
    for (int i = 0; i < 2; ++i) {
        CRect chart;
        f.Block(i).GetChartRect(chart);
        spans << QStringLiteral("XLayer %1,%2").arg(chart.left).arg(chart.right);
    }
    EXPECT_EQ(f.Only({"XLayer"}), spans);
}

TEST(PaneDrawing, FrameOnlyKindsAndTheFocusFrame)
{
    // A special-chart pane of a kind drawn without time axis: its block draws its chart, the
    // focused chart of a screen of two gets the red frame moved in at its top left over it,
    // and the draw ends there.
    DrawingPane f;
    f.pane.SetAnalysisChart(1);
    f.pane.GetCalcBlock(0)->m_nPriceKind = 24;
    f.pane.SetFrameChartCount(2);
    f.pane.SetShowTitleBar(0);
    f.pane.SetFocusChart(1);
    f.Draw();
    EXPECT_EQ(f.steps, (QStringList{"Background 0", "SpecialBlock 0", "ChartFrame focus"}));
    const CRect r = f.pane.GetBlockRegion();
    EXPECT_EQ(f.Pixel(r.left + 1, 200), DrawnRgb(0x0000FF));
    EXPECT_EQ(f.Pixel(300, r.top + 1), DrawnRgb(0x0000FF));
    EXPECT_EQ(f.Pixel(r.left + 2, 200), DrawnRgb(0xFFFFFF)) << "two pixels wide";

    // A chart-object pane of a screen of one chart draws no frame or separator.
    DrawingPane single;
    single.pane.SetShowTitleBar(0);
    single.pane.SetFocusChart(1);
    single.Draw();
    EXPECT_TRUE(single.Only({"ChartFrame", "ChartSeparator"}).isEmpty());
    single.pane.SetFrameChartCount(2);
    single.Draw();
    EXPECT_EQ(single.Only({"ChartFrame"}), QStringList{"ChartFrame focus"});
    EXPECT_EQ(single.Pixel(1, 100), DrawnRgb(0x0000FF));
}

TEST(PaneDrawing, GridTilesInPercentAndASpacingOfNoPixelSkipsItsDirection)
{
    DrawingPane f;
    f.pane.SetBackGroundType(11);
    f.pane.SetTileGridColor(0x00FF00);
    f.pane.SetGridTileUnitWidth(1);
    f.pane.SetGridTileIntervalWidth(25);
    f.pane.SetGridTileIntervalHeight(1000);
    f.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(100, 50, 500, 350));
    f.pane.DrawGridTileScreen();
    const QRgb green = DrawnRgb(0x00FF00);
    for (int x : {200, 300, 400, 500})
        EXPECT_EQ(f.Pixel(x, 200), green) << "a line every 100 pixels, the last on the right edge: " << x;
    EXPECT_NE(f.Pixel(100, 200), green) << "the first line is one spacing in";
    EXPECT_NE(f.Pixel(250, 200), green);

    // One percent of 60 pixels is no pixel: that direction is left out, the other drawn.
    DrawingPane narrow;
    narrow.pane.SetTileGridColor(0x00FF00);
    narrow.pane.SetGridTileUnitHeight(1);
    narrow.pane.SetGridTileIntervalHeight(1);
    narrow.pane.SetGridTileIntervalWidth(50);
    narrow.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(0, 0, 200, 60));
    narrow.pane.DrawGridTileScreen();
    EXPECT_EQ(narrow.steps, QStringList{"GridTile 50,0"});
    EXPECT_EQ(narrow.Pixel(50, 30), green);
    EXPECT_NE(narrow.Pixel(25, 30), green) << "no horizontal line drawn";
}

TEST(PaneDrawing, WallpaperAndLogo)
{
    QTemporaryDir dir;
    // A 20 x 10 picture in one colour, named in upper case.
    const QString wallpaper = dir.filePath(QStringLiteral("PAPER.BMP"));
    QImage paper(20, 10, QImage::Format_RGB32);
    paper.fill(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(paper.save(wallpaper, "BMP"));

    DrawingPane f;
    f.pane.SetWallPaperPath(wallpaper);
    f.pane.SetBackGroundType(4);
    f.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(100, 100, 300, 200));
    f.pane.DrawWallPaperScreen();
    EXPECT_EQ(f.Pixel(200, 150), qRgb(0x12, 0x34, 0x56)) << "centred on the plotting area";
    EXPECT_EQ(f.Pixel(190, 145), qRgb(0x12, 0x34, 0x56));
    EXPECT_NE(f.Pixel(189, 150), qRgb(0x12, 0x34, 0x56));

    // The logo blends a quarter of the width and an eighth of the height into the middle of
    // the plotting area, but not into one of 150 x 90.
    DrawingPane logo;
    logo.pane.SetLogoWallPaper(1);
    logo.pane.SetLogoPathWallPaper(wallpaper);
    logo.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(0, 0, 150, 90));
    logo.pane.DrawAlphaBlendScreen();
    EXPECT_TRUE(logo.steps.isEmpty());
    logo.pane.SetBlockRegion(CRect(0, 0, 600, 400), CRect(0, 0, 400, 200));
    logo.pane.DrawAlphaBlendScreen();
    EXPECT_EQ(logo.steps, QStringList{"AlphaBlend 150,88,250,113"});
}
