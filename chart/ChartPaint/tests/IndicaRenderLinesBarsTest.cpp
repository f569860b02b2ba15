// Indicator bars: the colour each bar takes by the element's bar-base rule, and the shapes
// from the base line up, on the recording device.
#include "IndicaPaintFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRising = 0x0000FF;
constexpr COLORREF kFalling = 0xFF0000;
constexpr COLORREF kOneColour = 0x00A000;

// U rising, D falling, L the one colour: the pen of each bar drawn, in order.
QString IndicaBarPens(const IndicaBlock& f)
{
    QString colours;
    for (const PaintRecord& r : f.device.records) {
        const QColor c = r.pen.color();
        if (c == QColor(255, 0, 0))
            colours += u'U';
        else if (c == QColor(0, 0, 255))
            colours += u'D';
        else
            colours += c == QColor(0, 160, 0) ? u'L' : u'?';
    }
    return colours;
}

CObjectElement* BarElement(IndicaBlock& f, const std::vector<double>& values, int rule)
{
    CObjectElement* elm = f.Element(values, 1);
    elm->SetElmBARBaseType(ENObjectBARBaseType(rule));
    elm->SetSubInfo4(int(kRising));
    elm->SetSubInfo5(int(kFalling));
    elm->SetLineColor(kOneColour);
    elm->SetSubInfo1(1);
    return elm;
}

} // namespace

TEST(IndicaRenderLinesBars, EachRuleComparesItsOwnValues)
{
    const std::vector<double> none;
    const struct {
        const char* name;
        int rule;
        std::vector<double> values, opens, highs, lows, closes;
        const char* colours;
    } cases[] = {
        {"one colour", 0, {30, 50, 50, 40}, none, none, none, none, "LLLL"},
        {"own value: equal counts as rising", 1, {30, 50, 50, 40}, none, none, none, none, "UUUD"},
        {"close against the close before", 2, {30, 30, 30, 30}, none, none, none, {50, 40, 40, 60}, "UDUU"},
        {"high against the high before", 3, {30, 30, 30, 30}, none, {50, 60, 55, 55}, none, none, "UUDU"},
        {"close against the open: a doji rises", 4, {30, 30, 30, 30}, {50, 40, 60, 50}, none, none,
         {50, 50, 50, 50}, "UUDU"},
        {"close against the middle of the bar before", 5, {30, 30, 30, 30}, none, {60, 60, 60, 60},
         {40, 40, 40, 40}, {50, 49, 51, 50}, "UDUU"},
    };
    for (const auto& c : cases) {
        IndicaBlock f(4);
        CPacketMemory* main = f.pane.GetPacket(0);
        const auto set = [&](ENPacketDataType column, const std::vector<double>& values) {
            for (size_t i = 0; i < values.size(); ++i)
                main->SetValue(column, int(i), values[i]);
        };
        set(PDT_OPEN, c.opens);
        set(PDT_HIGH, c.highs);
        set(PDT_LOW, c.lows);
        set(PDT_CLOSE, c.closes);
        f.block().DrawIndicaBar(f.object, BarElement(f, c.values, c.rule), 0);
        EXPECT_EQ(IndicaBarPens(f), QString::fromLatin1(c.colours)) << c.name;
    }

    // The first bar in view compares with the bar before it; percent values compare plain.
    IndicaBlock later(4);
    later.pane.SetStartIndex(1);
    later.pane.SetPacketViewSize(3);
    later.block().DrawIndicaBar(later.object, BarElement(later, {60, 50, 50, 55}, 1), 0);
    EXPECT_EQ(IndicaBarPens(later), QStringLiteral("DUU"));
}

TEST(IndicaRenderLinesBars, ShapesFromTheBaseLine)
{
    // Rectangles from the value down to the base (the range minimum); a bar one pixel above
    // the base is two lines, one on it a single line.
    IndicaBlock f(3);
    f.pane.SetEquiWidthType(2);
    f.block().DrawIndicaBar(f.object, BarElement(f, {50, 1, 0}, 0), 0);
    // (A rectangle from (0,60) to (10,110) covers the pixels 0-9 and 60-109.)
    EXPECT_EQ(f.device.Describe(PaintRecord::Rect), QStringList({QStringLiteral("rect (0,60 9x49)")}));
    EXPECT_EQ(f.Lines(), QStringList({QStringLiteral("line (11,109)-(20,109)"),
                                      QStringLiteral("line (11,110)-(20,110)"),
                                      QStringLiteral("line (21,110)-(30,110)")}));

    // Under two pixels a bar is one vertical line at its right edge.
    IndicaBlock narrow(40, 1.5);
    narrow.pane.SetEquiWidthType(2);
    narrow.block().DrawIndicaBar(narrow.object, BarElement(narrow, std::vector<double>(40, 20), 0), 0);
    const QList<PaintRecord> lines = narrow.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 40);
    EXPECT_TRUE(narrow.device.Of(PaintRecord::Rect).isEmpty());
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ(lines[k].Describe(), QStringLiteral("line (%1,90)-(%1,110)").arg(int(1.5 * k) + 1)) << k;
}

// With a bar margin of 3 wide bars stand 2 pixels right of their left edge, 3 where a bar
// touches the one before; the first bar starts on its edge.
TEST(IndicaRenderLinesBars, TheBarMarginSetsWideBarsApart)
{
    const struct {
        int equalWidth;
        int secondLeft;
    } cases[] = {{0, 12}, {2, 13}};
    for (const auto& c : cases) {
        IndicaBlock f(3);
        f.pane.SetEquiWidthType(c.equalWidth);
        f.pane.SetBongMargin(3);
        f.block().DrawIndicaBar(f.object, BarElement(f, {50, 50, 50}, 0), 0);
        const QList<PaintRecord> rects = f.device.Of(PaintRecord::Rect);
        ASSERT_EQ(rects.size(), 3) << c.equalWidth;
        EXPECT_EQ(rects[0].rect.left(), 0) << c.equalWidth;
        EXPECT_EQ(rects[1].rect.left(), c.secondLeft) << c.equalWidth;
    }
}

TEST(IndicaRenderLinesBars, NewsCountsFromZeroAndTradingValueFromTheBottom)
{
    // News counts leave zero bars out and stand on 0, filled by the period-signal switch.
    IndicaBlock news(4);
    news.pane.SetEquiWidthType(2);
    news.object->SetObjYScaleType(YSCALE_NEWS_NOTICE);
    news.object->SetObjMinValue(10);
    news.object->SetN_MAPeriodSignal(1);
    CObjectElement* counts = BarElement(news, {0, 20, 0, 30}, 0);
    counts->SetSubInfo1(0);
    news.block().DrawIndicaBar(news.object, counts, 0);
    // From 0 (row 110), not from the range minimum 10; one pixel in where a bar's slot
    // touches the one before.
    EXPECT_EQ(news.device.Describe(PaintRecord::Rect),
              QStringList({QStringLiteral("rect (11,90 8x19)"), QStringLiteral("rect (31,80 8x29)")}));
    EXPECT_EQ(news.device.Of(PaintRecord::Rect).first().brush.style(), Qt::SolidPattern);

    // The trading value reads the pane's store 1 and rises from zero at the block's bottom.
    IndicaBlock trading(2);
    trading.pane.SetEquiWidthType(2);
    trading.object->SetObjYScaleType(YSCALE_COMPARE);
    trading.object->SetObjLogicName(QStringLiteral("거래대금"));
    trading.object->SetObjMinValue(20);
    CPacketMemory* store = trading.pane.CreatePacketType(1, PST_CLOSE);
    store->Add(PDT_CLOSE, 50, 1);
    store->Add(PDT_CLOSE, 100, 1);
    trading.block().DrawIndicaBar(trading.object, BarElement(trading, {kNoValue, kNoValue}, 0), 0);
    EXPECT_EQ(trading.device.Describe(PaintRecord::Rect),
              QStringList({QStringLiteral("rect (0,60 9x49)"), QStringLiteral("rect (11,10 8x99)")}));
}
