// The tick line of the price object and its one-segment real-time extension, read from the
// recording paint backend: colour modes, the clip at the previous close, the foreign-exchange
// sides and the segment cache the extension draws from.
#include "LinePaintFixture.h"

#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// A tick chart showing its previous close of 100.
struct TickBlock : LineBlock {
    explicit TickBlock(const std::vector<double>& closes, int period = 0) : LineBlock(closes)
    {
        pane.SetPacketPeriodType(period);
        pane.SetShowLastPrevLine(1);
        pane.SetPrevClose(100);
    }
};

QString Describe(const QList<PaintRecord>& lines)
{
    QStringList texts;
    for (const PaintRecord& r : lines) {
        const COLORREF c = PenColour(r);
        const char* colour = c == kRed ? "red" : c == kBlue ? "blue" : c == kLineColour ? "own" : "other";
        QString text = r.Describe() + QLatin1Char(' ') + QLatin1String(colour);
        if (r.clipped)
            text += QStringLiteral(" clip %1..%2").arg(r.clip.boundingRect().top()).arg(r.clip.boundingRect().bottom());
        texts << text;
    }
    return texts.join(QStringLiteral("; "));
}

TEST(TickLine, ColourModesAndTheSplitAtThePreviousClose)
{
    const int yPrev = LineBlock::Row(100);
    const QString above = QStringLiteral(" clip 10..%1").arg(yPrev - 1);
    const QString block = QStringLiteral(" clip 10..109");
    auto line = [](int x0, double v0, int x1, double v1) {
        return QStringLiteral("line (%1,%2)-(%3,%4)").arg(x0).arg(LineBlock::Row(v0)).arg(x1).arg(LineBlock::Row(v1));
    };
    const struct {
        const char* name;
        std::vector<double> closes;
        int period;
        QString expected;
    } cases[] = {
        {"not a tick chart: its own colour", {98, 101, 103}, 4,
         line(20, 98, 40, 101) + " own; " + line(40, 101, 60, 103) + " own"},
        {"all above: red, unclipped", {101, 105, 110}, 0,
         line(20, 101, 40, 105) + " red; " + line(40, 105, 60, 110) + " red"},
        {"all below: blue", {90, 95, 99}, 0, line(20, 90, 40, 95) + " blue; " + line(40, 95, 60, 99) + " blue"},
        {"crossing up from a blue pen: blue once, then red above the close", {98, 99, 101}, 0,
         line(20, 98, 40, 99) + " blue" + block + "; " + line(40, 99, 60, 101) + " blue" + block + "; " +
             line(40, 99, 60, 101) + " red" + above},
        {"falling onto the close keeps the red pen", {102, 101, 100}, 0,
         line(20, 102, 40, 101) + " red" + block + "; " + line(40, 101, 60, 100) + " red" + block},
    };
    for (const auto& c : cases) {
        TickBlock f(c.closes, c.period);
        Recording run(f.block());
        f.block().DrawTickLineChart(f.price, 0, 0);
        EXPECT_EQ(Describe(run.SolidLines()), c.expected) << c.name;
        // The dotted previous-close line in every period, across the block, unclipped.
        const QList<PaintRecord> all = run.Lines();
        ASSERT_FALSE(all.isEmpty()) << c.name;
        EXPECT_EQ(all.last().pen.style(), Qt::DotLine) << c.name;
        EXPECT_EQ(all.last().points[0], QPoint(10, LineBlock::Row(f.pane.GetPrevCloseValue(-1)))) << c.name;
        EXPECT_FALSE(all.last().clipped) << c.name;
    }

    // Selected: one pixel heavier, with the selection marks.
    TickBlock selected({101, 105, 110});
    selected.element->SetLineWeight(2);
    Recording run(selected.block());
    selected.block().DrawTickLineChart(selected.price, 0, 1);
    EXPECT_EQ(run.SolidLines().first().pen.width(), 3);
    EXPECT_FALSE(run.device.Of(PaintRecord::Rect).isEmpty());

    // Its own colour equal to the background is inverted whatever the background type.
    TickBlock white({98, 101, 103}, 4);
    white.element->SetLineColor(kWhite);
    white.pane.SetBackGroundType(1);
    Recording whiteRun(white.block());
    white.block().DrawTickLineChart(white.price, 0, 0);
    EXPECT_EQ(PenColour(whiteRun.SolidLines().first()), 0x000000);
}

TEST(TickLine, SidesSegmentCacheRunOnAndOneSlot)
{
    // Market 1193: side 1 follows the low column whatever the style and fills the second
    // pair; side 0 the first pair.
    for (int side : {0, 1}) {
        TickBlock f({100, 110, 120});
        f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
        f.price->AddObjElement(QStringLiteral("Sell"), PST_OHLCV_EXTRA);
        for (int i = 0; i < 3; ++i)
            f.pane.GetPacket(0)->SetValue(PDT_LOW, i, 90.0 + 5 * i);
        f.block().m_dLowValue = 90;
        Recording run(f.block());
        f.block().DrawTickLineChart(f.price, side, 0);
        const QList<PaintRecord> lines = run.SolidLines();
        ASSERT_EQ(lines.size(), 2) << side;
        const double last = side == 1 ? 100 : 120;
        EXPECT_EQ(lines[1].points[1].y(), LineBlock::Row(last)) << side;
        const int& start = side == 1 ? f.block().m_nMarkFirst2 : f.block().m_nMarkFirst1;
        const int& end = side == 1 ? f.block().m_nMarkCount2 : f.block().m_nMarkCount1;
        EXPECT_EQ(start, LineBlock::Row(side == 1 ? 95 : 110)) << side;
        EXPECT_EQ(end, LineBlock::Row(last)) << side;
        EXPECT_EQ(side == 1 ? f.block().m_nMarkCount1 : f.block().m_nMarkCount2, 10000) << side;
    }

    // One segment starts a run and leaves the cache as the dispatcher reset it.
    TickBlock two({100, 110});
    two.block().DrawTickLineChart(two.price, 0, 0);
    EXPECT_EQ(two.block().m_nMarkFirst1, -1);
    EXPECT_EQ(two.block().m_nMarkCount1, 10000);

    // Three empty slots right of the data: the line runs on level from the last value.
    TickBlock weighted({100, 110, 120});
    weighted.pane.SetWeightDataSize(3);
    Recording run(weighted.block());
    weighted.block().DrawTickLineChart(weighted.price, 0, 0);
    const QList<PaintRecord> lines = run.SolidLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[4].points[1], QPoint(weighted.Centre(5), LineBlock::Row(120)));
    EXPECT_EQ(weighted.block().m_nMarkFirst1, LineBlock::Row(120));

    // An empty value breaks the line; the next pair starts afresh at its own bars.
    TickBlock gap({100, 110, 120, 130});
    gap.Empty(1, PDT_CLOSE);
    Recording gapRun(gap.block());
    gap.block().DrawTickLineChart(gap.price, 0, 0);
    ASSERT_EQ(gapRun.SolidLines().size(), 1);
    EXPECT_EQ(gapRun.SolidLines()[0].points[0], QPoint(gap.Centre(2), LineBlock::Row(120)));

    // One slot: a level dash at the block's middle, kept in the cache.
    TickBlock one({120});
    Recording oneRun(one.block());
    one.block().DrawTickLineChart(one.price, 0, 0);
    const int middle = (10 + 110) / 2;
    ASSERT_FALSE(oneRun.SolidLines().isEmpty());
    EXPECT_EQ(oneRun.SolidLines()[0].points[0], QPoint(10, middle));
    EXPECT_EQ(one.block().m_nMarkFirst1, middle);
    EXPECT_EQ(one.block().m_nMarkCount1, middle);

    // A side past the elements, or a hidden element: nothing.
    TickBlock hidden({100, 110, 120});
    Recording hiddenRun(hidden.block());
    hidden.block().DrawTickLineChart(hidden.price, 1, 0);
    hidden.element->SetLineStyle(5);
    hidden.block().DrawTickLineChart(hidden.price, 0, 0);
    EXPECT_TRUE(hiddenRun.Lines().isEmpty());
}

// After a tick, the extension draws exactly one vertical segment at the last bar from the
// cached end, in the pen the line gives its last bar; before a first draw nothing.
TEST(TickLine, UpdateDrawsOneVerticalSegmentFromTheCachedEnd)
{
    TickBlock f({100, 110, 120});
    f.block().DrawTickLineChart(f.price, 0, 0);
    ASSERT_EQ(f.block().m_nMarkCount1, LineBlock::Row(120));
    // The tick brings the last close down to 105, more than a pixel below the cached start.
    f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 2, 105);
    const int x = f.block().CalcXPos(2, 0);
    const int yNew = LineBlock::Row(105);
    ASSERT_GT(yNew - f.block().m_nMarkFirst1, 1);
    RecordingPaintDevice window(QSize(200, 120));
    QPainter dc(&window);
    f.block().DrawTickLineUpdate(&dc, x, yNew, f.block().m_nMarkCount1, 0);
    dc.end();
    const QList<PaintRecord> lines = window.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].Describe(), QStringLiteral("line (%1,%2)-(%1,%3)").arg(x).arg(LineBlock::Row(120)).arg(yNew));
    EXPECT_EQ(PenColour(lines[0]), kRed) << "105 after 110, above the close of 100";
    EXPECT_EQ(window.records.size(), 1);

    // Falling below the close: blue. Not a tick chart: the line's own colour, not inverted.
    for (auto [period, close, colour] : {std::tuple{0, 95.0, kBlue}, {4, 95.0, kWhite}}) {
        TickBlock g({100, 110, 120}, period);
        g.element->SetLineColor(kWhite);
        g.block().DrawTickLineChart(g.price, 0, 0);
        g.pane.GetPacket(0)->SetValue(PDT_CLOSE, 2, close);
        RecordingPaintDevice surface(QSize(200, 120));
        QPainter painter(&surface);
        g.block().DrawTickLineUpdate(&painter, 50, LineBlock::Row(close), g.block().m_nMarkCount1, 0);
        painter.end();
        ASSERT_EQ(surface.Of(PaintRecord::Line).size(), 1) << period;
        EXPECT_EQ(PenColour(surface.Of(PaintRecord::Line)[0]), colour) << period;
    }

    // Nothing drawn yet: the cached end of "no segment" draws nothing.
    TickBlock fresh({100, 110, 120});
    RecordingPaintDevice empty(QSize(200, 120));
    QPainter painter(&empty);
    fresh.block().DrawTickLineUpdate(&painter, 50, LineBlock::Row(105), fresh.block().m_nMarkCount1, 0);
    fresh.block().DrawTickLineUpdate(&painter, 50, LineBlock::Row(105), fresh.block().m_nMarkFirst1, 0);
    fresh.block().DrawTickLineUpdate(nullptr, 50, LineBlock::Row(105), 40, 0);
    painter.end();
    EXPECT_TRUE(empty.records.isEmpty());
}

} // namespace
