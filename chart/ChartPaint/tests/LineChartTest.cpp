// The line renderer the close-line style uses on a value X axis, the compare style and the
// volume line: its effect passes, gaps, level run-on, dense bars, the compare base lines and
// the value-X placement, read from the recording paint backend.
#include "LinePaintFixture.h"

#include "ChartKernel/PacketMemory.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kEffectColour = 0x00C0C0;

// The passes beneath the price line, each a whole copy of the line: effect 0 a grey halo of
// width + 6 then the effect colour at width + 2; 1 a shadow moved by (h, h + max(h, 1));
// other types an outline at width + 2; nothing for pens under 4 pixels.
TEST(CloseLine, LineRendererEffectPassesBeneathTheLine)
{
    struct Pass {
        int width;
        COLORREF colour;
        QPoint offset;
    };
    const struct {
        const char* name;
        int type, weight, selected;
        std::vector<Pass> passes; // the effect passes, then the line's own
    } cases[] = {
        {"halo on a 4-pixel pen",
         0,
         4,
         0,
         {{10, RGB(127, 127, 127), {}}, {6, kEffectColour, {}}, {4, kLineColour, {}}}},
        {"shadow of a selected weight 3", 1, 3, 1, {{4, kEffectColour, {2, 4}}, {4, kLineColour, {}}}},
        {"outline", 5, 4, 0, {{6, kEffectColour, {}}, {4, kLineColour, {}}}},
        {"weight 2 unselected: none", 0, 2, 0, {{2, kLineColour, {}}}},
        {"weight 3 unselected: none", 1, 3, 0, {{3, kLineColour, {}}}},
    };
    for (const auto& c : cases) {
        LineBlock f({100, 110, 120});
        f.element->SetLineWeight(c.weight);
        f.pane.SetLineEffectType(c.type);
        f.pane.SetLineEffectColor(kEffectColour);
        Recording run(f.block());
        f.block().DrawLineChart(f.price, c.selected, 0);
        const QList<PaintRecord> lines = run.SolidLines();
        ASSERT_EQ(lines.size(), 2 * int(c.passes.size())) << c.name;
        const QPoint origin = lines[lines.size() - 2].points[0];
        for (size_t p = 0; p < c.passes.size(); ++p) {
            const PaintRecord& first = lines[int(2 * p)];
            EXPECT_EQ(first.pen.width(), c.passes[p].width) << c.name << " pass " << p;
            EXPECT_EQ(PenColour(first), c.passes[p].colour) << c.name << " pass " << p;
            EXPECT_EQ(first.points[0] - origin, c.passes[p].offset) << c.name << " pass " << p;
        }
    }
    // Bars of 0.1 pixel or a value X axis draw no effect.
    for (bool valueAxis : {false, true}) {
        LineBlock f({100, 110, 120});
        f.element->SetLineWeight(4);
        f.pane.SetLineEffectType(0);
        if (valueAxis) {
            f.pane.SetXAxisDataFormat(200);
            f.block().m_dPriceVolMax = 200;
            f.block().m_dPriceVolMin = 0;
        } else {
            f.block().m_dBarWidth = 0.1;
        }
        Recording run(f.block());
        f.block().DrawLineChart(f.price, 0, 0);
        for (const PaintRecord& r : run.SolidLines())
            EXPECT_EQ(r.pen.width(), 4) << valueAxis;
    }
}

TEST(CloseLine, LineRendererGapsRunOnAndDenseBars)
{
    // The element index past the last element: nothing.
    LineBlock none({100, 110});
    Recording noneRun(none.block());
    none.block().DrawLineChart(none.price, 0, 1);
    none.block().DrawLineChart(none.price, 0, -1);
    EXPECT_TRUE(noneRun.Lines().isEmpty());

    // An empty close in the middle: both segments beside it are missing and the line resumes
    // at its own bars, in the proportional and in the whole-pixel layout.
    for (int wide : {0, 1}) {
        LineBlock f({100, 110, 120, 130, 140}, 12.5);
        f.block().m_bWideBar = wide;
        f.Empty(1, PDT_CLOSE);
        Recording run(f.block());
        f.block().DrawLineChart(f.price, 0, 0);
        const QList<PaintRecord> lines = run.SolidLines();
        ASSERT_EQ(lines.size(), 2) << wide;
        EXPECT_EQ(lines[0].points[0], QPoint(f.Centre(2), LineBlock::Row(120))) << wide;
        EXPECT_EQ(lines[0].points[1], QPoint(f.Centre(3), LineBlock::Row(130))) << wide;
        const int step = wide ? f.Centre(3) + int(f.block().CalcXWidth(0)) + 1 : f.Centre(4);
        EXPECT_EQ(lines[1].points[1], QPoint(step, LineBlock::Row(140))) << wide;
    }

    // Three weight positions at the end: three level segments, the cache holding one Y twice.
    LineBlock f({100, 110, 120});
    f.pane.SetWeightDataSize(3);
    Recording run(f.block());
    f.block().DrawLineChart(f.price, 0, 0);
    const QList<PaintRecord> lines = run.SolidLines();
    ASSERT_EQ(lines.size(), 5);
    for (int k = 2; k < 5; ++k)
        EXPECT_EQ(lines[k].points[0].y(), LineBlock::Row(120)) << k;
    EXPECT_EQ(lines[4].points[1].y(), LineBlock::Row(120));
    EXPECT_EQ(f.block().m_nMarkFirst1, LineBlock::Row(120));
    EXPECT_EQ(f.block().m_nMarkCount1, LineBlock::Row(120));
    EXPECT_EQ(f.block().m_nMarkFirst2, -1) << "element 0 leaves the second pair";

    // The low side (element 1) fills the second pair.
    LineBlock low({100, 110});
    low.price->AddObjElement(QStringLiteral("Sell"), PST_OHLCV_EXTRA);
    low.block().DrawLineChart(low.price, 0, 1);
    EXPECT_EQ(low.block().m_nMarkFirst2, LineBlock::Row(100));
    EXPECT_EQ(low.block().m_nMarkCount2, LineBlock::Row(110));
    EXPECT_EQ(low.block().m_nMarkCount1, 10000);

    // At 0.05 pixel a bar two closes in one column join only when two pixels apart.
    for (auto [second, drawn] : {std::pair{101.0, false}, {102.0, true}}) {
        LineBlock dense({100, second}, 0.05);
        dense.block().m_dBarWidth = 0.05;
        ASSERT_EQ(dense.Centre(0), dense.Centre(1));
        Recording denseRun(dense.block());
        dense.block().DrawLineChart(dense.price, 0, 0);
        EXPECT_EQ(denseRun.SolidLines().size(), drawn ? 1 : 0) << second;
    }
}

// A compare chart's base lines: the 0 line across the block and a dotted vertical line at the
// base bar, which is left out when the base bar is out of view or the position type is 2.
TEST(CloseLine, LineRendererCompareBaseLinesVolumeAndValueAxis)
{
    const struct {
        const char* name;
        int baseIndex, positionType;
        bool vertical;
    } cases[] = {
        {"base bar in view", 1, 0, true},
        {"base bar scrolled out", 5, 0, false},
        {"position type 2", 1, 2, false},
    };
    for (const auto& c : cases) {
        LineBlock f({100, 110, 120});
        CDrawBlock& b = f.block();
        b.m_nPriceKind = 3;
        b.m_dPriceYMin = -50;
        b.m_nCompareBaseIndex = c.baseIndex;
        b.m_CompareBase[1] = c.positionType;
        b.m_CompareBase[COMPARE_ZERO_LINE] = 1;
        b.m_CompareBase[COMPARE_LINE_COLOUR] = int(kWhite);
        Recording run(b);
        b.DrawLineChart(f.price, 0, 0);
        const int y0 = b.CalcYPosInRange(0.0, 150, -50, 0);
        QStringList base;
        for (const PaintRecord& r : run.Lines())
            if (PenColour(r) == 0x000000)
                base << r.Describe();
        QStringList expected{QStringLiteral("line (10,%1)-(70,%1)").arg(y0)};
        if (c.vertical)
            expected << QStringLiteral("line (%1,10)-(%1,110)").arg(f.Centre(1));
        EXPECT_EQ(base.size(), expected.size()) << c.name << ": " << base.join(QStringLiteral("; ")).toStdString();
        for (const PaintRecord& r : run.Lines()) {
            if (PenColour(r) == 0x000000 && r.points[0].x() == r.points[1].x()) {
                EXPECT_EQ(r.pen.style(), Qt::DotLine) << c.name;
                EXPECT_EQ(r.points[0].x(), f.Centre(1)) << c.name;
            }
        }
    }

    // The volume as a line: its own scale from the bottom, no effect, no cache.
    LineBlock v({100, 110, 120});
    CObjectIndex* volume = v.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("Volume"));
    CObjectElement* bars = volume->AddObjElement(QStringLiteral("Volume"), PST_OHLCV_EXTRA);
    bars->SetLineColor(0x808000);
    bars->SetLineWeight(4);
    v.pane.SetLineEffectType(0);
    v.block().m_dVolYMax = 200;
    v.block().m_dVolYMin = 0;
    v.block().m_dFillRatio = 0.9;
    Recording volumeRun(v.block());
    v.block().DrawLineChart(volume, 0, 0);
    const QList<PaintRecord> volumeLines = volumeRun.SolidLines();
    ASSERT_EQ(volumeLines.size(), 2);
    EXPECT_EQ(volumeLines[0].pen.width(), 4);
    EXPECT_EQ(volumeLines[0].points[0].y(), v.block().CalcYPosInRange(100, 200, 0, 1));
    EXPECT_NE(v.block().CalcYPosInRange(100, 200, 0, 1), v.block().CalcYPosInRange(100, 200, 0, 0));
    EXPECT_EQ(v.block().m_nMarkCount1, 10000);

    // A value X axis places each point at its bar's volume; selected, it shows neither the
    // wider pen nor the marks.
    LineBlock x({100, 110, 120});
    x.pane.SetXAxisDataFormat(200);
    x.pane.GetPacket(0)->SetValue(PDT_VOLUME, 1, 50);
    x.block().m_dPriceVolMax = 200;
    x.block().m_dPriceVolMin = 0;
    Recording xRun(x.block());
    x.block().DrawLineChart(x.price, 1, 0);
    const QList<PaintRecord> xLines = xRun.SolidLines();
    ASSERT_EQ(xLines.size(), 2);
    const CRect& r = x.block().m_rcBlock;
    EXPECT_EQ(xLines[0].points[0].x(), r.left + r.right - x.block().CalcValueRatio(100, 200, 0));
    EXPECT_EQ(xLines[0].points[1].x(), r.left + r.right - x.block().CalcValueRatio(50, 200, 0));
    EXPECT_LE(xLines[0].pen.width(), 1) << "a one-pixel pen, not widened";
    EXPECT_TRUE(xRun.device.Of(PaintRecord::Rect).isEmpty()) << "no selection marks";
    // Without a value range on that axis: nothing.
    LineBlock unset({100, 110});
    unset.pane.SetXAxisDataFormat(200);
    Recording unsetRun(unset.block());
    unset.block().DrawLineChart(unset.price, 0, 0);
    EXPECT_TRUE(unsetRun.Lines().isEmpty());
}

} // namespace
