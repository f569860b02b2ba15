// What a block paints around its objects: the tooltip's bar pointer, today's range bar, the
// same-time volume label, the background regions and the value-axis frames.
#include "BlockPaintFixture.h"
#include "PaintRecorder.h"
#include "PaintSupport.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

// A COLORREF holds red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// notation.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;

// The block x 50..150, y 20..220 on the range 100..110, the price object in it.
struct Extras : BlockOnCanvas {
    // The price gets one empty element because the pointer isn't drawn for a price without
    // elements. The fixed user range lets Y() work out the rows the drawing should use.
    Extras()
    {
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        price->AddObjEmptyElement();
        Block(0).m_dUserYMax = 110;
        Block(0).m_dUserYMin = 100;
    }
    // The last argument, 0, splits the margin above and below the range; 1 would put the whole
    // margin above it. It has to match the placement the drawing uses, or the expected rows shift.
    int Y(double v) { return Block(0).CalcYPosInRange(v, 110, 100, 0); }
    // The column's pixels of one colour from row a to row b, as '#' and '.'.
    QString Column(int x, int a, int b, COLORREF colour)
    {
        // Both end rows are included, so rows a to b give b - a + 1 characters. Callers read one
        // row beyond each end of a shape, which pins its length: a shape too long or too short
        // changes the string.
        QString text;
        for (int y = a; y <= b; ++y)
            text += canvas.At(x, y) == colour ? u'#' : u'.';
        return text;
    }

    CObjectIndex* price = nullptr;
};

// Six bars: 16.7 pixels wide, so the pointer's mark size is 10 (stem half-width 3, tip 1).
struct Pointer : Extras {
    Pointer()
    {
        // Bar 0 lies high at 108 to 109, bar 1 low at 101 to 104, and bar 2 reaches the range's
        // maximum of 110, leaving too little room above it for a 22-row arrow. Each of the three
        // leads to a different shape.
        Candles({{101, 109, 108, 108.5}, {103, 104, 101, 102}, {105, 110, 109, 109.5}, {103, 104, 101, 102},
                 {103, 104, 101, 102}, {103, 104, 101, 102}});
    }
    int X(int index) { return Block(0).CalcXCenterPos(index, 0); }
};

TEST(BlockExtrasToolTip, AnArrowAboveOrBelowTheBarOrABand)
{
    {
        // Bar 0 lies in the upper half: the arrow points down at its high from above.
        Pointer f;
        f.pane.SetCurrentToolTipIdx(0);
        f.Block(0).DrawToolTipPointer(f.price);
        const int x = f.X(0);
        // The tip stops 5 rows short of the high's row. The black rows run from tip - 21 to tip:
        // 10 of stem and 12 of head, 22 together.
        const int tip = f.Y(109) - 5;
        // The stem's 10 rows, then the head from 11 rows above the tip down to it.
        EXPECT_EQ(f.Column(x, tip - 22, tip + 1, kInkBlack), u'.' + QString(22, u'#') + u'.');
        // This row crosses the stem: the centre pixel and 3 on either side make 7.
        EXPECT_EQ(f.canvas.Row(tip - 15, kInkBlack).mid(x - 5, 11), QStringLiteral("..#######.."));
        EXPECT_EQ(f.canvas.Row(tip - 10, kInkBlack).mid(x - 11, 23).count(u'#'), 19) << "the head's wide end";
    }
    {
        // Bar 1 lies in the lower half: the arrow points up at its low from below.
        Pointer f;
        f.pane.SetCurrentToolTipIdx(1);
        f.Block(0).DrawToolTipPointer(f.price);
        const int x = f.X(1);
        // Mirrored, the head takes the 11 rows from tip to tip + 10 and the stem the 10 from tip +
        // 11 to tip + 20. That is 21 rows, one fewer than the arrow pointing down.
        const int tip = f.Y(101) + 5;
        // The head from the tip 10 rows down, then the stem's 10 rows.
        EXPECT_EQ(f.Column(x, tip - 1, tip + 21, kInkBlack), u'.' + QString(21, u'#') + u'.');
        EXPECT_EQ(f.canvas.Row(tip + 15, kInkBlack).mid(x - 5, 11), QStringLiteral("..#######.."));
    }
    {
        // Bar 2's arrow would stick out above the block: a band over its height instead.
        Pointer f;
        f.pane.SetCurrentToolTipIdx(2);
        f.Block(0).DrawToolTipPointer(f.price);
        const int x = f.X(2);
        // The band is hollow: on a row in the middle of the block only its sides at x - 3 and x +
        // 3 are black. Its left side fills rows 20 to 219, the block's full height with the bottom
        // edge excluded.
        EXPECT_EQ(f.canvas.Row(120, kInkBlack).mid(x - 5, 11), QStringLiteral("..#.....#.."));
        EXPECT_EQ(f.Column(x - 3, 19, 220, kInkBlack), QStringLiteral(".") + QString(200, u'#') + u'.');
    }
    {
        // A line style marks the close, above it when the close lies in the upper half.
        Pointer f;
        // The close of 108.5 lies lower on the screen than the high of 109, so an arrow still
        // placed at the high would miss the expected rows.
        f.Block(0).m_nPriceKind = 1;
        f.pane.SetCurrentToolTipIdx(0);
        f.Block(0).DrawToolTipPointer(f.price);
        const int tip = f.Y(108.5) - 5;
        EXPECT_EQ(f.Column(f.X(0), tip - 22, tip + 1, kInkBlack), u'.' + QString(22, u'#') + u'.');
    }
}

TEST(BlockExtrasToolTip, NothingOffTheViewOnOnePointOrAFlatRange)
{
    // Counts white over the whole canvas, so a stray pixel outside the block fails the test too.
    const auto blank = [](Extras& f) { return f.canvas.Count(kWhite) == f.canvas.image.width() * f.canvas.image.height(); };
    {
        Pointer f;
        // The view now holds bars 2 to 5. The tooltip's index counts from the start of the data,
        // not of the view, so 0 falls to the left of it.
        f.pane.SetStartIndex(2);
        f.pane.SetPacketViewSize(4);
        f.pane.SetCurrentToolTipIdx(0);
        f.Block(0).DrawToolTipPointer(f.price);
        EXPECT_TRUE(blank(f)) << "the bar lies left of the view";
    }
    {
        Pointer f;
        f.Candles({{101, 109, 108, 108.5}});
        f.pane.SetCurrentToolTipIdx(0);
        f.Block(0).DrawToolTipPointer(f.price);
        EXPECT_TRUE(blank(f)) << "one data point";
    }
    {
        Pointer f;
        f.pane.SetCurrentToolTipIdx(0);
        // Equal ends make the range flat for the first draw. The minimum goes back to 100 before
        // the second, so that one stays blank for the missing elements and not for the range. One
        // blank check covers both.
        f.Block(0).m_dUserYMin = 110;
        f.Block(0).DrawToolTipPointer(f.price);
        CObjectIndex bare(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        f.Block(0).m_dUserYMin = 100;
        f.Block(0).DrawToolTipPointer(&bare);
        EXPECT_TRUE(blank(f)) << "a flat range, a price without elements";
    }
}

TEST(BlockExtrasTodayRange, RedUpToTheHighBlueDownToTheLow)
{
    // A band is written as its upper and lower end, each a value, or "top" or "bottom" for the
    // block's edge; an empty text means no band. With a previous close of 105, a high of 108 and a
    // low of 102, red covers 108 to 105 and blue 105 to 102.
    struct Case {
        const char* name;
        double previous, high, low;
        int axis;
        const char* red;
        const char* blue;
    };
    // The view spans 101..109; rows are read at the bar's column from y(110) to y(100).
    const Case cases[] = {
        {"the previous close inside today's range: joined bands", 105, 108, 102, 2, "108-105", "105-102"},
        {"every price above the previous close: red alone", 99, 108, 102, 2, "108-bottom", ""},
        {"every price below the previous close: blue alone from the top", 111, 108, 102, 2, "", "top-102"},
        {"a high beyond the block stops at its top", 105, 115, 102, 2, "top-105", "105-102"},
        {"a left axis: the bar at the left edge", 105, 108, 102, 1, "108-105", "105-102"},
    };
    for (const Case& c : cases) {
        Extras f;
        CDrawBlock& block = f.Block(0);
        block.m_nYLayerExist = c.axis;
        block.m_dHighValue = 109;
        block.m_dLowValue = 101;
        f.pane.SetPrevClose(c.previous);
        f.pane.SetTodayHighest(c.high);
        f.pane.SetTodayLowest(c.low);
        block.DrawTodayRangeBar();
        const int x = c.axis == 1 ? 51 : 149;
        EXPECT_EQ(f.canvas.At(c.axis == 1 ? 149 : 51, f.Y(105)), kWhite) << c.name << ": only at the axis";
        const auto span = [&](const char* text) {
            const QStringList ends = QString::fromLatin1(text).split(u'-');
            // Splitting an empty text gives a single part. The span 0 to 0 then contains no row,
            // so an absent band needs no case of its own in the loop below.
            if (ends.size() < 2)
                return std::pair{0, 0};
            const auto row = [&](const QString& end) {
                return end == "top" ? 20 : end == "bottom" ? 220 : f.Y(end.toDouble());
            };
            return std::pair{row(ends[0]), row(ends[1])};
        };
        const auto [redTop, redBottom] = span(c.red);
        const auto [blueTop, blueBottom] = span(c.blue);
        for (int y = 20; y < 220; ++y) {
            // The bands exclude their lower row, so the row of the previous close, where the two
            // meet, belongs to blue.
            const COLORREF expected = y >= redTop && y < redBottom ? kRed : y >= blueTop && y < blueBottom ? kBlue : kWhite;
            ASSERT_EQ(f.canvas.At(x, y), expected) << c.name << " at row " << y;
        }
        // The kept area joins both bands. It starts at red's top, or blue's if there is no red,
        // and ends at blue's bottom, or red's if there is no blue: for 108-105 and 105-102 it runs
        // from the row of 108 to that of 102.
        const int top = redTop != redBottom ? redTop : blueTop;
        const int bottom = blueTop != blueBottom ? blueBottom : redBottom;
        EXPECT_EQ(block.m_rcTodayRange.top, top) << c.name;
        EXPECT_EQ(block.m_rcTodayRange.bottom, bottom) << c.name;
        EXPECT_EQ(block.m_rcTodayRange.left, c.axis == 1 ? 50 : 149) << c.name;
    }

    // No previous close, or a day wholly beside the range: nothing, and no area kept.
    for (auto [previous, high, low] : {std::tuple{DBL_MAX, 108.0, 102.0}, {105.0, 99.0, 98.0}, {105.0, 115.0, 111.0}}) {
        Extras f;
        // Starts from a non-empty area, so leaving early without clearing the old one would be
        // noticed.
        f.Block(0).m_rcTodayRange = CRect(1, 1, 5, 5);
        f.pane.SetPrevClose(previous);
        f.pane.SetTodayHighest(high);
        f.pane.SetTodayLowest(low);
        f.Block(0).DrawTodayRangeBar();
        EXPECT_TRUE(f.Block(0).m_rcTodayRange.IsRectEmpty()) << previous << " " << high;
        EXPECT_EQ(f.canvas.Count(kWhite), f.canvas.image.width() * f.canvas.image.height());
    }
}

TEST(BlockExtrasSameTimeVolume, TheRateBetweenTheBracketsInItsColour)
{
    // DBL_MAX stands for a value that isn't there. The rate compares the last bar's volume with
    // the same-time volume: 1500 against 1000 gives (1500 - 1000) / 1000 = 50 %. A same-time
    // volume of 0 can't be divided by, so the ready rate takes its place.
    struct Case {
        const char* name;
        double sameTime, ready, last;
        QStringList texts;
        QList<COLORREF> colours;
    };
    const QString head = QStringLiteral("전일동시간대비증감률(");
    const Case cases[] = {
        {"half as much again: red", 1000, DBL_MAX, 1500, {head, "50.00%", ")"}, {0x000000, kRed, 0x000000}},
        {"less: blue", 1000, DBL_MAX, 750, {head, "-25.00%", ")"}, {0x000000, kBlue, 0x000000}},
        {"no change: one piece in the text colour", 1000, DBL_MAX, 1000, {head + "0.00%)"}, {0x000000}},
        {"only the ready rate", DBL_MAX, 12.5, 1500, {head, "12.50%", ")"}, {0x000000, kRed, 0x000000}},
        {"no volume of the day before: the ready rate", 0, -3, 1500, {head, "-3.00%", ")"}, {0x000000, kBlue, 0x000000}},
        {"neither", DBL_MAX, DBL_MAX, 1500, {}, {}},
        {"a volume of 0 the day before and no ready rate", 0, DBL_MAX, 1500, {}, {}},
        {"no volume today", 1000, DBL_MAX, DBL_MAX, {}, {}},
    };
    for (const Case& c : cases) {
        Extras f;
        f.Bars({1, 2}, {100, 100}, {900, c.last});
        f.pane.SetSTVolume(c.sameTime);
        f.pane.SetSTVolumeRatio(c.ready);
        // The device records the text calls instead of painting them, so pieces, colours and
        // positions can be checked without comparing glyph pixels.
        RecordingPaintDevice device(QSize(200, 240));
        QPainter painter(&device);
        f.Block(0).m_pDC = &painter;
        // Where the title row leaves the line room.
        const std::vector<CRect> lines = f.Block(0).TitleLines(&painter);
        const int left = lines.empty() ? -1 : int(lines.back().left);
        f.Block(0).DrawSameTimeVolumeRate(f.Block(0).m_rcBlock.top + 1);
        painter.end();
        const QList<PaintRecord> texts = device.Of(PaintRecord::Text);
        EXPECT_EQ(device.Texts(), c.texts) << c.name;
        QList<COLORREF> colours;
        for (const PaintRecord& text : texts)
            colours << RefFromColor(text.pen.color());
        EXPECT_EQ(colours, c.colours) << c.name;
        // A coloured rate is drawn as three pieces, the first at the left end of the room and the
        // others further right in turn. An unchanged rate is one piece that starts a pixel further
        // in.
        if (texts.size() == 3) {
            EXPECT_EQ(texts[0].rect.left(), left) << c.name;
            EXPECT_GT(texts[1].rect.left(), texts[0].rect.left()) << c.name;
            EXPECT_GT(texts[2].rect.left(), texts[1].rect.left()) << c.name;
        } else if (texts.size() == 1) {
            EXPECT_EQ(texts[0].rect.left(), left + 1) << c.name;
        }
    }
}

TEST(BlockExtrasFrames, TheAxisFramesByTheirPositions)
{
    // Positions 0, 1 and 2 stand for both, left and right, 3 for automatic and -1 for none. A
    // frame margin adds the left frame to a right-only axis; in automatic the right frame is drawn
    // in both rows and the left one follows its switch.
    struct Case {
        const char* name;
        int position, margin, leftAuto;
        bool left, right;
    };
    const Case cases[] = {
        {"both axes", 0, 0, 0, true, true},
        {"left only", 1, 0, 0, true, false},
        {"right only, no frame margin", 2, 0, 0, false, true},
        {"right only with a frame margin: both", 2, 3, 0, true, true},
        {"automatic with the left axis on", 3, 0, 1, true, true},
        {"automatic with the left axis off", 3, 0, 0, false, true},
        {"no axis", -1, 0, 0, false, false},
    };
    constexpr COLORREF kAxisBack = 0x336699;
    for (const Case& c : cases) {
        Extras f;
        CDrawBlock& block = f.Block(0);
        block.m_nYLayerExist = c.position;
        f.pane.SetFrameMargin(c.margin);
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        // The layers are placed by hand on either side of the block, so x = 20 and x = 180 fall
        // inside one frame each. The back colour differs from the white canvas, which shows
        // whether a frame was painted.
        block.m_pLeftYLayer->m_rcLayer = CRect(0, 20, 48, 220);
        block.m_pRightYLayer->m_rcLayer = CRect(152, 20, 200, 220);
        block.m_pLeftYLayer->m_clrBack = block.m_pRightYLayer->m_clrBack = kAxisBack;
        block.DrawYLayerFrames(&f.canvas.painter);
        EXPECT_EQ(f.canvas.At(20, 100) == kAxisBack, c.left) << c.name;
        EXPECT_EQ(f.canvas.At(180, 100) == kAxisBack, c.right) << c.name;
    }
}

TEST(BlockExtrasBackground, OnlyTheSolidRegionsBeforeAnythingElse)
{
    Extras f;
    CDrawBlock& block = f.Block(0);
    // A region counts as solid here with sub-infos 0 and -1. After the price at position 0 the
    // regions take 1 to 5, and of these 1 and 4 are solid; the last has no element to read the
    // infos from.
    const auto region = [&](int sub1, int sub2) {
        CObjectIndex* object = f.Add(0, OBJECT_KIND_REGION, 0, QStringLiteral("region"));
        CObjectElement* element = object->AddObjEmptyElement();
        element->SetSubInfo1(sub1);
        element->SetSubInfo2(sub2);
    };
    region(0, -1);
    region(0, 2);
    region(1, -1);
    region(0, -1);
    f.Add(0, OBJECT_KIND_REGION, 0, QStringLiteral("no elements"));
    // Position 4 is a solid region, so its trace entry ends in 1 for selected where region 1's
    // ends in 0.
    block.m_nSelObject = 4;
    QStringList trace;
    block.m_fnDrawTrace = [&trace](const QString& step) { trace << step; };
    block.DrawBackgroundRegions(3);
    EXPECT_EQ(trace, (QStringList{"DrawFMRegion(#1,0) clip", "DrawFMRegion(#4,1) clip"}));
    EXPECT_EQ(block.m_bDrewBackRegion, 1);
    EXPECT_EQ(int(block.m_byBlockIndex), 3);
    EXPECT_EQ(block.m_pDC, f.memDC.GetDibCDC()) << "drawn into the memory DC";
    EXPECT_DOUBLE_EQ(block.m_dBarWidth, block.CalcXWidth(0));
    // The trace shows both regions drawn with a clip; it must be gone afterwards, or it would cut
    // off what is painted next into the same DC.
    EXPECT_FALSE(block.m_pDC->hasClipping());

    // Without data, or without a solid region, nothing is drawn and the flag is cleared.
    trace.clear();
    // An empty view stops the drawing, yet the call still stores its block index, 0 in place of
    // the earlier 3, and resets the flag left by the first call.
    f.pane.SetPacketViewSize(0);
    block.DrawBackgroundRegions(0);
    EXPECT_TRUE(trace.isEmpty());
    EXPECT_EQ(block.m_bDrewBackRegion, 0);
    EXPECT_EQ(int(block.m_byBlockIndex), 0);
}

} // namespace
