// The highest and the lowest value in view: labels joined to their bars, and lines across.
#include "MarkRenderTradesFixture.h"
#include "PaintSupport.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <gtest/gtest.h>

namespace {

QList<PaintRecord> LinesIn(const QList<PaintRecord>& records, const QColor& colour)
{
    QList<PaintRecord> lines;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Line && r.pen.color() == colour)
            lines << r;
    return lines;
}

bool HasLine(const QList<PaintRecord>& lines, QPoint a, QPoint b)
{
    for (const PaintRecord& r : lines)
        if ((r.points[0] == a && r.points[1] == b) || (r.points[0] == b && r.points[1] == a))
            return true;
    return false;
}

QString Expected(TradeMarksBlock& f, double v, int bar)
{
    const QString value = GetYPacketStringOfFormat(v, f.block().GetObjFloatPoint(f.price), 1);
    const double when = f.pane.GetPacket(0)->GetValue(PDT_DATETIME, bar);
    return QStringLiteral("%1(%2)").arg(value, GetXPacketStringOfFormat(when, 18, 0, 0));
}

TEST(MarkRenderTradesMaxMin, LabelsBesideTheBarsWithLeadersAndArrowheads)
{
    TradeMarksBlock f;
    // No title row over the block: nothing for the highest-value label to keep clear of.
    f.pane.SetTitleDspType(-1);
    f.block().m_dYZoomRatio = 0.5;
    f.block().DrawMaxMinData(100, 0, 80, 20, 2, 7, f.price);
    const QList<PaintRecord>& records = f.Records();

    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2) << f.Described();
    EXPECT_EQ(texts[0].text, Expected(f, 80, 2));
    EXPECT_EQ(texts[1].text, Expected(f, 20, 7));
    const int g = 10, h = 12;
    const int tw = 6 * int(texts[1].text.size());

    // The highest value (row 30) at bar 2, in the left half: the label right of the bar,
    // its box from 12 (max(30 - 12, 10 + 2)) to 24 high, a leader at its middle - 1, a stem
    // down to the value and an arrowhead of three rows over it.
    // A text that would run past the block's right edge (110) moves in to end there.
    const int xh = f.X(2);
    const int highLeft = std::min(xh + int(1.5 * g) + 2 * g, 110 - 6 * int(texts[0].text.size()));
    EXPECT_EQ(texts[0].rect.left(), highLeft);
    EXPECT_EQ(texts[0].rect.top(), 30 - h);
    const QList<PaintRecord> red = LinesIn(records, kTradeRed);
    const int midHigh = (30 - h + 30) / 2;
    EXPECT_TRUE(HasLine(red, {xh, midHigh - 1}, {highLeft, midHigh - 1})) << f.Described();
    EXPECT_TRUE(HasLine(red, {xh, midHigh}, {xh, 29}));
    EXPECT_TRUE(HasLine(red, {xh - 2, 26}, {xh + 3, 26}));
    EXPECT_TRUE(HasLine(red, {xh, 28}, {xh + 1, 28}));
    for (const PaintRecord& r : red)
        EXPECT_EQ(r.pen.style(), Qt::SolidLine);

    // The lowest value (row 90) at bar 7, in the right half: the label left of the bar, under
    // the value, the arrowhead under the value; a label that would start left of the block
    // starts at its left edge + 1.
    const int xl = f.X(7);
    const int left = std::max(xl + int(1.5 * g) - g - 4 * g - tw, 11);
    EXPECT_EQ(texts[1].rect.left(), left);
    EXPECT_EQ(texts[1].rect.top(), std::min(90 + h / 2, 110 - h));
    const QList<PaintRecord> blue = LinesIn(records, kTradeBlue);
    const int midLow = (2 * texts[1].rect.top() + h) / 2;
    EXPECT_TRUE(HasLine(blue, {xl, midLow}, {left + tw, midLow})) << f.Described();
    EXPECT_TRUE(HasLine(blue, {xl - 2, 94}, {xl + 3, 94}));
    EXPECT_EQ(texts[0].pen.color(), kTradeRed);
    EXPECT_EQ(texts[1].pen.color(), kTradeBlue);
}

TEST(MarkRenderTradesMaxMin, FullScaleNarrowBarsUpsideDownAndTheVolume)
{
    {
        // A fully expanded scale: a dotted line through the whole block, no arrowhead.
        TradeMarksBlock f;
        f.block().DrawMaxMinData(100, 0, 80, 20, 2, 7, f.price);
        const QList<PaintRecord> red = LinesIn(f.Records(), kTradeRed);
        EXPECT_TRUE(HasLine(red, {f.X(2), 10}, {f.X(2), 110})) << f.Described();
        EXPECT_FALSE(HasLine(red, {f.X(2) - 2, 26}, {f.X(2) + 3, 26}));
        for (const PaintRecord& r : red)
            EXPECT_EQ(r.pen.style(), Qt::DotLine);
        EXPECT_TRUE(HasLine(LinesIn(f.Records(), kTradeBlue), {f.X(7), 10}, {f.X(7), 110}));
    }
    {
        // Bars of at most 1.5 pixels in a block of at most 300: the value alone.
        TradeMarksBlock f(std::vector<BarBlock::Ohlc>(100, BarBlock::Ohlc{50, 60, 40, 50}), 1.0);
        ASSERT_LE(f.block().CalcXWidth(0), 1.5);
        f.block().DrawMaxMinData(100, 0, 80, 20, 20, 70, f.price);
        const QString value = GetYPacketStringOfFormat(80, f.block().GetObjFloatPoint(f.price), 1);
        ASSERT_FALSE(f.device.Texts().isEmpty()) << f.Described();
        EXPECT_EQ(f.device.Texts().first(), value);
    }
    {
        // Upside down the highest value's label goes under it with a leader at its height.
        TradeMarksBlock f;
        f.block().m_bInvertScale = 1;
        f.block().m_dYZoomRatio = 0.5;
        f.block().DrawMaxMinData(100, 0, 80, 20, 2, 7, f.price);
        const int y = f.block().CalcYPosInRange(80, 100, 0, 0);
        const QList<PaintRecord> texts = f.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0].rect.top(), std::min(y + 6, 110 - 12));
        const QList<PaintRecord> red = LinesIn(f.Records(), kTradeRed);
        EXPECT_TRUE(HasLine(red, {f.X(2), y}, {texts[0].rect.left(), y})) << f.Described();
        EXPECT_TRUE(HasLine(red, {f.X(2) + 3, y - 3}, {f.X(2) + 3, y + 3})) << "strokes toward the label";
    }
    {
        // The volume's lowest value: always a dotted full-height line, the label under it.
        TradeMarksBlock f;
        CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        volume->AddObjEmptyElement();
        f.block().m_dYZoomRatio = 0.5;
        f.block().DrawMaxMinData(100, 0, 80, 20, 2, 7, volume);
        const QList<PaintRecord> blue = LinesIn(f.Records(), kTradeBlue);
        EXPECT_TRUE(HasLine(blue, {f.X(7), 10}, {f.X(7), 110})) << f.Described();
        for (const PaintRecord& r : blue)
            EXPECT_EQ(r.pen.style(), Qt::DotLine);
        EXPECT_FALSE(LinesIn(f.Records(), kTradeRed).first().pen.style() == Qt::DotLine);
    }
}

TEST(MarkRenderTradesMaxMin, LinesAcrossTheBlockForEachSideInRange)
{
    struct Case {
        double high, low;
        int reds, blues;
    };
    // A highest value over the range's maximum draws no red line; the blue one still stands.
    const Case cases[] = {{80, 20, 1, 1}, {120, 20, 0, 1}, {80, -5, 1, 0}};
    for (const Case& c : cases) {
        TradeMarksBlock f;
        f.block().DrawMaxMinLine(100, 0, c.high, c.low, 0, 0, f.price);
        const QList<PaintRecord> red = LinesIn(f.Records(), kTradeRed);
        const QList<PaintRecord> blue = LinesIn(f.Records(), kTradeBlue);
        ASSERT_EQ(red.size(), c.reds) << c.high << ": " << f.Described();
        ASSERT_EQ(blue.size(), c.blues) << c.low;
        if (c.reds) {
            EXPECT_TRUE(HasLine(red, {10, 30}, {110, 30}));
        }
        if (c.blues) {
            EXPECT_TRUE(HasLine(blue, {10, 90}, {110, 90}));
        }
    }
}

} // namespace
