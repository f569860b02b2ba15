// Every kind of the retracement, Fibonacci, speed, target and time-zone tools: drawn twice
// in not-XOR mode it leaves the picture, labels included; it leaves the DC as it found it;
// and a ratio that is no number (from an edited settings file or a saved tool) draws no
// level and reaches no integer conversion.
#include "LevelToolSupport.h"

#include "PixelCanvas.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

struct FamilyCase {
    const char* name;
    int kind;
    std::vector<LevelAnchor> anchors;
    int bar; // the anchor bar of a time zone
};

const FamilyCase kFamilyCases[] = {
    {"Fibonacci arc", kLevelFiboArc, {{{100, 250}, 0.0}, {{160, 170}, 0.0}}, -1},
    {"Fibonacci fan", kLevelFiboFan, {{{100, 250}, 0.0}, {{200, 150}, 0.0}}, -1},
    {"Fibonacci retracement", kLevelFiboRetrace, {{{100, 250}, 50.0}, {{200, 50}, 250.0}}, -1},
    {"vertical retracement", kLevelFiboVRetrace, {{{100, 100}, 1.0}, {{300, 200}, 2.0}}, -1},
    {"Fibonacci time zone", kLevelFiboTimeZone, {{{100, 150}, 0.0}}, 10},
    {"Fibonacci target", ANAL_TOOL_FIBO_TARGET, {{{100, 250}, 10.0}, {{150, 150}, 20.0}, {{200, 200}, 15.0}}, -1},
    {"Gann retracement", kLevelGannRetrace, {{{100, 60}, 180.0}, {{200, 260}, 20.0}}, -1},
    {"speed resistance arc", kLevelSpeedArc, {{{100, 100}, 40.0}, {{250, 250}, 10.0}}, -1},
    {"speed resistance fan", kLevelSpeedFan, {{{100, 250}, 10.0}, {{250, 100}, 40.0}}, -1},
    {"quarter lines", kLevelQuarters, {{{100, 50}, 300.0}, {{200, 250}, 100.0}}, -1},
    {"third lines", kLevelThirds, {{{100, 250}, 10.0}, {{200, 100}, 40.0}}, -1},
    {"Ilmok time zone", kLevelIlmokTimeZone, {{{200, 150}, 0.0}}, 20},
};

// The case's tool with every label it has switched on.
std::unique_ptr<CANALDraw> MakeCase(ANALToolPane& pane, const FamilyCase& c)
{
    auto tool = MakeLevelTool(pane, c.kind, c.anchors);
    if (c.bar >= 0)
        tool->SetDataXIndex(0, c.bar);
    tool->m_nLeftRatio = 1;
    tool->m_nRightValue = 1;
    tool->m_bANALSelected = 1;
    return tool;
}

} // namespace

TEST(ToolFibonacciFamilyDrawing, EveryKindDrawnTwiceInNotXorModeLeavesThePicture)
{
    for (const FamilyCase& c : kFamilyCases) {
        FakeToolPane pane; // a font with glyphs: the labels paint pixels
        auto tool = MakeCase(pane, c);
        PixelCanvas once(400, 300);
        tool->DrawANALTool(ANAL_DRAW_NOT_XOR, &once.painter);
        EXPECT_LT(once.Count(kWhite), 400 * 300) << c.name << ": drawn once, it shows";
        // The labels are part of what shows.
        auto unlabelled = MakeCase(pane, c);
        unlabelled->m_nLeftRatio = 0;
        unlabelled->m_nRightValue = 0;
        PixelCanvas bare(400, 300);
        unlabelled->DrawANALTool(ANAL_DRAW_NOT_XOR, &bare.painter);
        EXPECT_NE(bare.Done(), once.Done()) << c.name << ": its labels paint";
        PixelCanvas twice(400, 300);
        tool->DrawANALTool(ANAL_DRAW_NOT_XOR, &twice.painter);
        tool->DrawANALTool(ANAL_DRAW_NOT_XOR, &twice.painter);
        EXPECT_EQ(twice.Count(kWhite), 400 * 300) << c.name << ": drawn twice, it is gone";
    }
}

TEST(ToolFibonacciFamilyDrawing, EveryKindLeavesTheDcAsFound)
{
    for (const FamilyCase& c : kFamilyCases) {
        for (const int mode : {ANAL_DRAW_COPY, ANAL_DRAW_NOT_XOR}) {
            FakeToolPane pane;
            auto tool = MakeCase(pane, c);
            PixelCanvas canvas(400, 300);
            QPainter& dc = canvas.painter;
            const QPen pen(QColor(0, 200, 0), 3);
            const QBrush brush(QColor(200, 200, 0));
            dc.setPen(pen);
            dc.setBrush(brush);
            const QFont font = dc.font();
            tool->DrawANALTool(mode, &dc);
            EXPECT_EQ(dc.pen(), pen) << c.name << " in mode " << mode;
            EXPECT_EQ(dc.brush(), brush) << c.name << " in mode " << mode;
            EXPECT_EQ(dc.font(), font) << c.name << " in mode " << mode;
            EXPECT_EQ(GetROP2(&dc), R2_COPYPEN) << c.name << " in mode " << mode;
        }
    }
}

TEST(ToolFibonacciFamilyDrawing, RatiosThatAreNoNumberDrawNoLevel)
{
    const double bad[] = {DBL_MAX, std::numeric_limits<double>::quiet_NaN(), 1e300,
                          -std::numeric_limits<double>::infinity()};
    for (const FamilyCase& c : kFamilyCases) {
        if (c.bar >= 0)
            continue; // the time zones have no ratios
        LevelToolPane pane;
        auto tool = MakeCase(pane, c);
        auto hidden = MakeCase(pane, c);
        // The target's entry 0 is its pen; every other kind's is a level.
        const int first = c.kind == ANAL_TOOL_FIBO_TARGET ? 1 : 0;
        for (int j = 0; j < 4 && first + j < tool->m_nElementCount; ++j) {
            const tagANALElementProperty e = tool->GetANALElmProperty(first + j);
            tool->SetANALElmProperty(first + j, 1, bad[j], e.crColor, e.nStyle, e.nWidth);
            hidden->SetANALElmProperty(first + j, 0, e.dRatio, e.crColor, e.nStyle, e.nWidth);
        }
        const QList<PaintRecord> records = RecordLevelTool(*tool);
        const QList<PaintRecord> without = RecordLevelTool(*hidden);
        // The same lines and circles as with those entries hidden, and the same hit geometry.
        for (const PaintRecord::Kind kind : {PaintRecord::Line, PaintRecord::Path, PaintRecord::Rect})
            EXPECT_EQ(LevelRecords(records, kind), LevelRecords(without, kind)) << c.name;
        EXPECT_EQ(LevelSegments(*tool), LevelSegments(*hidden)) << c.name;
        // The first such entry is labelled "N/A%" where ratio 0 would be.
        bool labelled = false;
        for (const QString& text : LevelTexts(records))
            labelled = labelled || text.contains("N/A%");
        EXPECT_TRUE(labelled) << c.name << ": " << LevelTexts(records).join(' ').toStdString();
    }

    // The no-value marker reads "N/A%" on the Fibonacci retracement's first level, at P2.
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelFiboRetrace, {{{100, 250}, 50.0}, {{200, 50}, 250.0}});
    tool->SetANALElmProperty(0, 1, DBL_MAX, ANAL_TOOL_DEFAULT_COLOR, 0, 2);
    EXPECT_EQ(LevelPlacedTexts(RecordLevelTool(*tool)).value(0), "N/A% (75,44)");
}
