// The up/down line (its base, the split at the base line, fills and gaps) and the stacked and
// horizontal mountains.
#include "AreaStyleFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

using Ohlc = PaneFixture::Ohlc;
constexpr COLORREF kAreaLineUp = 0x0000FF;
constexpr COLORREF kAreaLineDown = 0xFF0000;
constexpr COLORREF kAreaBaseGrey = RGB(127, 127, 127);

struct AreaUpDownBlock : AreaBlock {
    AreaUpDownBlock(const std::vector<double>& closes, double max, double min) : AreaBlock(Closes(closes))
    {
        block().m_dPriceYMax = max;
        block().m_dPriceYMin = min;
        element->SetUpOutSideColor(kAreaLineUp);
        element->SetDnOutSideColor(kAreaLineDown);
        element->SetUpInSideColor(kAreaLineUp);
        element->SetDnInSideColor(kAreaLineDown);
        element->SetUpInSideFill(0);
        element->SetDnInSideFill(0);
    }
};

// The base: the range's lower end for positive data, its upper end for negative data, zero
// across it, the middle in frame type 3, else the pane's base line (zero when it has no
// value, its grey line still drawn). Each side's lines are clipped at the base's row.
TEST(AreaStylesUpDown, TheBaseAndTheClipAtItsRow)
{
    const struct {
        const char* name;
        double max, min;
        int frame, baseType;
        double prevClose;
        int yBase;
    } cases[] = {
        {"positive: the minimum", 100, 20, 0, -1, kAreaNoValue, 110},
        {"across zero: zero", 30, -20, 0, -1, kAreaNoValue, 70},
        {"negative: the maximum", -10, -30, 0, -1, kAreaNoValue, 10},
        {"frame type 3: the middle", 100, 20, 3, -1, kAreaNoValue, 60},
        {"the previous close as base", 100, 0, 0, 3, 40, 70},
        {"a base line without a value: zero", 30, -20, 0, 3, kAreaNoValue, 70},
    };
    for (const auto& c : cases) {
        AreaUpDownBlock f({c.max, c.min, c.max}, c.max, c.min);
        f.pane.SetChartFrameType(c.frame);
        f.pane.SetRiseFallBaseType(c.baseType);
        f.pane.SetPrevClose(c.prevClose);
        const auto records = f.Record([&] { f.block().DrawUpDownLineChart(f.price, 0); });
        int lines = 0;
        int greys = 0;
        for (const PaintRecord& r : records) {
            const COLORREF colour = RefFromColor(r.pen.color());
            if (colour == kAreaBaseGrey) {
                ++greys;
                EXPECT_EQ(r.points[0].y(), c.yBase) << c.name;
                EXPECT_FALSE(r.clipped) << c.name << ": the base line is not clipped";
                continue;
            }
            ++lines;
            ASSERT_TRUE(r.clipped) << c.name;
            const QRect side = r.clip.boundingRect();
            // A side of no height (the base on the block's edge) clips everything away.
            const int row = colour == kAreaLineUp ? (side.isEmpty() ? 10 : side.bottom() + 1) : (side.isEmpty() ? 110 : side.top());
            EXPECT_EQ(row, c.yBase) << c.name;
        }
        EXPECT_GT(lines, 0) << c.name;
        EXPECT_EQ(greys, c.baseType == -1 ? 0 : 1) << c.name;
    }
}

// A step from -5 to 5 is up above the base line and down below it; upside down, the screen's
// upper side holds the values below the base, in the up colour.
TEST(AreaStylesUpDown, ColoursSwitchExactlyAtTheBaseLine)
{
    const struct {
        const char* name;
        std::vector<double> closes;
        int reversed;
        bool upAbove, downAbove, upBelow, downBelow;
    } cases[] = {
        {"crossing", {-5, 5}, 0, true, false, false, true},
        {"below the base", {-5, -8}, 0, false, false, false, true},
        {"below the base, upside down", {-5, -8}, 1, true, false, false, false},
    };
    for (const auto& c : cases) {
        AreaUpDownBlock f(c.closes, 10, -10);
        f.block().m_bInvertScale = c.reversed;
        f.block().DrawUpDownLineChart(f.price, 0);
        bool upAbove = false, downAbove = false, upBelow = false, downBelow = false;
        for (int y = 10; y < 110; ++y)
            for (int x = 10; x < 30; ++x) {
                const COLORREF p = f.canvas.At(x, y);
                (y < 60 ? upAbove : upBelow) |= p == kAreaLineUp;
                (y < 60 ? downAbove : downBelow) |= p == kAreaLineDown;
            }
        EXPECT_EQ(upAbove, c.upAbove) << c.name;
        EXPECT_EQ(downAbove, c.downAbove) << c.name;
        EXPECT_EQ(upBelow, c.upBelow) << c.name;
        EXPECT_EQ(downBelow, c.downBelow) << c.name;
    }
}

TEST(AreaStylesUpDown, FillsReachOnePixelBeyondTheLineAndGapsAreBridged)
{
    AreaUpDownBlock filled({5, -5}, 10, -10);
    filled.element->SetUpInSideFill(1);
    filled.element->SetDnInSideFill(1);
    auto records = filled.Record([&] { filled.block().DrawUpDownLineChart(filled.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,34) (25,84) (25,61) (15,61)", "polygon (15,36) (25,86) (25,59) (15,59)"}));
    EXPECT_TRUE(AreaBlock::Describe(records, PaintRecord::Line).isEmpty()) << "no line with both fills";

    // An empty value inside a stretch: the line runs on from the last point before the gap.
    AreaUpDownBlock gap({10, 20, kAreaNoValue, 40, 50}, 100, 0);
    records = gap.Record([&] { gap.block().DrawUpDownLineChart(gap.price, 0); });
    QStringList segments;
    for (const PaintRecord& r : records)
        if (RefFromColor(r.pen.color()) == kAreaLineUp)
            segments << QStringLiteral("%1,%2>%3,%4").arg(r.points[0].x()).arg(r.points[0].y()).arg(r.points[1].x()).arg(r.points[1].y());
    ASSERT_EQ(segments.size(), 2);
    EXPECT_TRUE(segments[0].startsWith(QStringLiteral("15,100>"))) << segments[0].toStdString();
    EXPECT_TRUE(segments[1].startsWith(QStringLiteral("25,90>"))) << segments[1].toStdString();
}

struct AreaStackBlock : AreaBlock {
    explicit AreaStackBlock(const std::vector<Ohlc>& bars, double pitch = 10.0) : AreaBlock(bars, pitch)
    {
        pane.SetChartFrameType(6);
        block().m_nPriceKind = 30;
        pane.SetGroupDataCount(2);
        pane.SetGroupDataInfo(0, 0x000080, 1, 0x8080FF);
        pane.SetGroupDataInfo(1, 0x008000, 0, 0x80FF80);
    }
};

// Series 0 and 1 are the store's columns 1 and 2 (open and high here): (10, 20) then
// (10, 30) stack as a band 0-10 at both ends (a flat top spread by a pixel) and one 10-30 at
// the first bar, 10-40 at the second.
TEST(AreaStylesStacked, BandsStackFromTheBottom)
{
    AreaStackBlock f({{10, 20, 0, 0}, {10, 30, 0, 0}});
    auto records = f.Record([&] { f.block().DrawStackMountainChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (15,99) (25,101) (25,110) (15,110)", "polygon (15,80) (25,70) (25,101) (15,99)"}));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RefFromColor(records[0].pen.color()), COLORREF(0x000080));
    EXPECT_EQ(RefFromColor(records[0].brush.color()), COLORREF(0x8080FF));
    EXPECT_EQ(RefFromColor(records[1].pen.color()), COLORREF(0x008000));
    EXPECT_EQ(records[1].brush.style(), Qt::NoBrush);

    // A right margin of two positions: the stack runs on flat at the last values.
    f.pane.SetWeightDataSize(2);
    records = f.Record([&] { f.block().DrawStackMountainChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon).mid(2),
              QStringList({"polygon (25,99) (35,101) (35,110) (25,110)", "polygon (25,69) (35,71) (35,101) (25,99)",
                           "polygon (35,99) (45,101) (45,110) (35,110)", "polygon (35,69) (45,71) (45,101) (35,99)"}));
}

// The store holds series in eight columns: a larger count draws those eight, and series past
// them change nothing, not the colour the total is written in either.
TEST(AreaStylesStacked, SeriesCountsAboveTheStoreAreBounded)
{
    const auto draw = [](int count) {
        AreaStackBlock f({{10, 20, 5, 15}, {12, 22, 6, 16}, {14, 24, 7, 17}}, 60.0);
        f.pane.SetGroupDataCount(count);
        f.pane.SetShowLabelText(1);
        f.pane.SetBlockTextColor(0x000000);
        for (int k = 0; k < 10; ++k)
            f.pane.SetGroupDataInfo(k, 0x404040, 1, k < 8 ? 0xC0C0C0 : 0x000000);
        QStringList out;
        for (const PaintRecord& r : f.Record([&] { f.block().DrawStackMountainChart(f.price, 0); }))
            out << r.Describe() + QStringLiteral(" #%1").arg(RefFromColor(r.pen.color()), 6, 16, QLatin1Char('0'));
        return out;
    };
    const QStringList eight = draw(8);
    EXPECT_FALSE(eight.isEmpty());
    EXPECT_EQ(draw(10), eight);
    EXPECT_EQ(draw(12), eight);
    // No series: no bands, and the total of 0 stands above the picture.
    for (const QString& r : draw(-1))
        EXPECT_TRUE(r.startsWith(QStringLiteral("text '0' at (")) && r.contains(QStringLiteral(",-"))) << r.toStdString();
}

TEST(AreaStylesStacked, LabelsNeedRoomAndStandByTheirBars)
{
    // Five-pixel bars leave no room for a two-digit value.
    AreaStackBlock narrow({{10, 20, 0, 0}, {10, 30, 0, 0}}, 5.0);
    narrow.pane.SetShowLabelText(1);
    narrow.pane.SetShowSubLabelText(1);
    auto records = narrow.Record([&] { narrow.block().DrawStackMountainChart(narrow.price, 0); });
    EXPECT_TRUE(AreaBlock::Describe(records, PaintRecord::Text).isEmpty());

    // Wide bars: the first bar's band labels end at its centre, the last pair's stand right
    // of the last centre; the totals over the stack.
    AreaStackBlock wide({{40, 30, 0, 0}, {40, 30, 0, 0}}, 50.0);
    wide.pane.SetShowLabelText(1);
    wide.pane.SetShowSubLabelText(1);
    records = wide.Record([&] { wide.block().DrawStackMountainChart(wide.price, 0); });
    const int x0 = wide.block().CalcXCenterPos(0, 0);
    const int x1 = wide.block().CalcXCenterPos(1, 0);
    QStringList texts;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Text)
            continue;
        texts << r.text;
        if (r.text == QStringLiteral("70"))
            EXPECT_LT(r.rect.bottom(), 40) << "a total over the stack";
        else if (r.rect.left() < x0)
            EXPECT_LE(r.rect.right(), x0);
        else
            EXPECT_GT(r.rect.left(), x1);
    }
    EXPECT_EQ(texts, QStringList({"40", "40", "30", "30", "70", "70"}));
}

struct AreaHorzBlock : AreaBlock {
    explicit AreaHorzBlock(const std::vector<Ohlc>& bars) : AreaBlock(bars)
    {
        pane.SetXAxisDataFormat(200);
        block().m_nPriceKind = 31;
        element->SetOffInSideFill(1);
        element->SetUpInSideFill(0);
    }
};

TEST(AreaStylesHorz, RecordsJoinedFromTheLeftEdge)
{
    // One record: no pair, nothing at all.
    AreaHorzBlock one({{40, 40, 40, 40}});
    one.block().m_dPriceVolMax = 300;
    one.block().m_dPriceVolMin = 100;
    one.pane.SetLineDotDraw(1);
    one.pane.SetShowLabelText(1);
    EXPECT_TRUE(one.Record([&] { one.block().DrawHorzMountainChart(one.price, 0); }).isEmpty());

    // Volumes at the ends of the value scale: a wedge from the left edge at the first
    // record's row (close 40 - 0.5) to the far end at the second's (60 - 0.5).
    AreaHorzBlock f({{40, 40, 40, 40}, {60, 60, 60, 60}});
    f.pane.GetPacket(0)->SetValue(PDT_VOLUME, 0, 100);
    f.pane.GetPacket(0)->SetValue(PDT_VOLUME, 1, 300);
    f.block().m_dPriceVolMax = 300;
    f.block().m_dPriceVolMin = 100;
    f.pane.SetLineDotDraw(1);
    f.pane.SetShowLabelText(1);
    const auto records = f.Record([&] { f.block().DrawHorzMountainChart(f.price, 0); });
    EXPECT_EQ(AreaBlock::Describe(records, PaintRecord::Polygon),
              QStringList({"polygon (10,112) (10,112) (30,12) (10,12)"}));
    QStringList texts;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text)
            texts << r.text;
    EXPECT_EQ(texts, QStringList({"100", "300"}));
    // Unfilled dots take the area's brush.
    int dots = 0;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Ellipse) {
            ++dots;
            EXPECT_EQ(RefFromColor(r.pen.color()), kMarkOutline);
            EXPECT_EQ(RefFromColor(r.brush.color()), kAreaInside);
        }
    EXPECT_EQ(dots, 2);

    // The value scale unset in format 200: nothing.
    f.block().m_dPriceVolMax = CHART_UNSET_MAXIMUM;
    EXPECT_TRUE(f.Record([&] { f.block().DrawHorzMountainChart(f.price, 0); }).isEmpty());
}

} // namespace
