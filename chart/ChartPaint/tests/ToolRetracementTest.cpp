// The retracement tools: level positions and labels per kind, the label-overlap memories,
// the log scale, the extensions, the vertical retracement and the degenerate anchors.
#include "LevelToolSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(ToolRetracement, LevelTablesPerKind)
{
    const struct {
        const char* name;
        int kind;
        LevelAnchor p1, p2;
        QStringList rows;
    } cases[] = {
        {"Fibonacci from a low P1 to a high P2: 0% at P2, 100% at P1, extensions beyond P1",
         kLevelFiboRetrace,
         {{100, 250}, 50.0},
         {{200, 50}, 250.0},
         {"50 0.00% 250.00", "97 23.60% 202.80", "126 38.20% 173.60", "150 50.00% 150.00", "173 61.80% 126.40",
          "250 100.00% 50.00", "373 161.80% -73.60", "573 261.80% -273.60", "897 423.60% -597.20",
          "1420 685.40% -1,120.80"}},
        {"quarters from a high P1 to a low P2",
         kLevelQuarters,
         {{100, 50}, 300.0},
         {{200, 250}, 100.0},
         {"250 0.00% 100.00", "200 25.00% 150.00", "150 50.00% 200.00", "100 75.00% 250.00", "50 100.00% 300.00"}},
        {"thirds",
         kLevelThirds,
         {{100, 250}, 10.0},
         {{200, 100}, 40.0},
         {"100 0.00% 40.00", "150 33.33% 30.00", "200 66.67% 20.00", "250 100.00% 10.00"}},
        {"Gann eighths, values measured from P2",
         kLevelGannRetrace,
         {{100, 60}, 180.0},
         {{200, 260}, 20.0},
         {"260 0.00% 20.00", "235 12.50% 40.00", "210 25.00% 60.00", "185 37.50% 80.00", "160 50.00% 100.00",
          "135 62.50% 120.00", "110 75.00% 140.00", "85 87.50% 160.00", "60 100.00% 180.00"}},
    };
    for (const auto& c : cases) {
        LevelToolPane pane;
        auto tool = MakeLevelTool(pane, c.kind, {c.p1, c.p2});
        const QList<PaintRecord> records = RecordLevelTool(*tool);
        EXPECT_EQ(LevelRows(records), c.rows) << c.name;
        // Each level is hit along its own segment between the anchors' columns.
        ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), c.rows.size()) << c.name;
        const int y = c.rows[1].section(QLatin1Char(' '), 0, 0).toInt();
        EXPECT_EQ(tool->CheckSelectANALPos(CPoint(150, y + 1), 0), ANAL_SELECT_BODY) << c.name;
    }

    // The labels sit left of the leftmost and right of the rightmost anchor, centred on the
    // line: 12 pixels high, 6 a character.
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelThirds, {{{200, 250}, 10.0}, {{100, 100}, 40.0}});
    EXPECT_EQ(LevelPlacedTexts(RecordLevelTool(*tool)).mid(0, 2), (QStringList{"0.00% (69,94)", "40.00 (201,94)"}));
}

TEST(ToolRetracement, LabelOverlapMemories)
{
    // Levels 200, 211, 219, 225, 230, 250, ...: a label 12 high closer than that to the last
    // one drawn loses its place; its line stays.
    const QStringList levels = {"200 0.00% 50.00", "211",  "219 38.20% 30.90", "225", "230",
                                "250 100.00% 0.00", "280 161.80% -30.90", "330 261.80% -80.90",
                                "411 423.60% -161.80", "542 685.40% -292.70"};
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelFiboRetrace, {{{100, 250}, 0.0}, {{200, 200}, 50.0}});
    EXPECT_EQ(LevelRows(RecordLevelTool(*tool)), levels);

    // Without ratio labels the value labels keep their own memory.
    tool->m_nLeftRatio = 0;
    QStringList values;
    for (const QString& row : levels)
        values << row.section(QLatin1Char(' '), 0, 0) + (row.count(QLatin1Char(' ')) ? " " + row.section(QLatin1Char(' '), 2) : "");
    EXPECT_EQ(LevelRows(RecordLevelTool(*tool)), values);

    // A hidden entry draws nothing and moves no memory: 23.60% is now the first label.
    tool->m_nLeftRatio = 1;
    tool->SetANALElmProperty(0, 0, 0.0, ANAL_TOOL_DEFAULT_COLOR, 0, 1);
    EXPECT_EQ(LevelRows(RecordLevelTool(*tool)).mid(0, 5),
              (QStringList{"211 23.60% 38.20", "219", "225 50.00% 25.00", "230", "250 100.00% 0.00"}));

    // Levels running up the screen are guarded from the other side.
    auto up = MakeLevelTool(pane, kLevelFiboRetrace, {{{100, 200}, 50.0}, {{200, 250}, 0.0}});
    EXPECT_EQ(LevelRows(RecordLevelTool(*up)).mid(0, 6),
              (QStringList{"250 0.00% 0.00", "239", "231 38.20% 19.10", "225", "220", "200 100.00% 50.00"}));
}

TEST(ToolRetracement, LogScaleExtensionsAndTheTrendLine)
{
    // On a log scale the Fibonacci levels sit at their values' pixels (10 at 150, 1000 at
    // 50); values at or below zero have no place. The Gann retracement keeps equal spacing.
    LevelToolPane pane;
    pane.logScale = true;
    pane.pixelsPerValue = 50; // a power of ten every 50 pixels
    auto fibo = MakeLevelTool(pane, kLevelFiboRetrace, {{{100, 150}, 10.0}, {{200, 50}, 1000.0}});
    fibo->m_nRightValue = 0;
    EXPECT_EQ(LevelRows(RecordLevelTool(*fibo)),
              (QStringList{"50 0.00%", "55", "60", "64 50.00%", "70", "150 100.00%"}));
    auto gann = MakeLevelTool(pane, kLevelGannRetrace, {{{100, 150}, 10.0}, {{200, 50}, 1000.0}});
    gann->m_nLeftRatio = 0;
    gann->m_nRightValue = 0;
    EXPECT_EQ(LevelRows(RecordLevelTool(*gann)),
              (QStringList{"50", "62", "75", "87", "100", "112", "125", "137", "150"}));

    // The extension table: the hit segment and the drawn line follow it; extended to the
    // left, the ratio labels rise above their lines while the value labels stay centred.
    pane.logScale = false;
    pane.pixelsPerValue = 1;
    const struct {
        int left, right;
        const char* segment;
        const char* firstRecord;
    } extensions[] = {
        {0, 0, "(200,250)-(100,250) 0 0", "line (200,250)-(100,250)"},
        {1, 1, "(-9800,250)-(10100,250) 0 3", "line (10200,250)-(-9900,250)"},
        {1, 0, "(-9900,250)-(200,250) 0 1", "line (-9900,250)-(200,250)"},
        {0, 1, "(10200,250)-(100,250) 0 1", "line (10200,250)-(100,250)"},
        {-1, 0, "", "text '0.00%' at (69,254)"},
    };
    for (const auto& e : extensions) {
        auto tool = MakeLevelTool(pane, kLevelQuarters, {{{200, 50}, 300.0}, {{100, 250}, 100.0}});
        tool->m_nLeftExtend = e.left;
        tool->m_nRightExtend = e.right;
        const QList<PaintRecord> records = RecordLevelTool(*tool);
        const QStringList segments = LevelSegments(*tool);
        EXPECT_EQ(segments.value(0), e.segment) << e.left << e.right;
        EXPECT_EQ(records.value(0).Describe(), e.firstRecord) << e.left << e.right;
        const QStringList texts = LevelPlacedTexts(records);
        EXPECT_EQ(texts.value(0), e.left == 1 ? "0.00% (69,237)" : "0.00% (69,244)") << e.left << e.right;
        EXPECT_EQ(texts.value(1), e.right == 1 ? "100.00 (201,237)" : "100.00 (201,244)") << e.left << e.right;
    }

    // The trend line P1-P2 shows, and is hit, only while selected or moved.
    auto trend = MakeLevelTool(pane, kLevelFiboRetrace, {{{100, 250}, 50.0}, {{200, 50}, 250.0}});
    RecordLevelTool(*trend);
    EXPECT_EQ(trend->GetANALElement()->GetToolElementCount(), 10);
    EXPECT_EQ(trend->CheckSelectANALPos(CPoint(150, 151), 0), ANAL_SELECT_BODY) << "the 50% level";
    EXPECT_EQ(trend->CheckSelectANALPos(CPoint(125, 200), 0), ANAL_SELECT_NONE);
    trend->m_bANALSelected = 1;
    EXPECT_EQ(RecordLevelTool(*trend).value(0).Describe(), "line (100,250)-(200,50)");
    EXPECT_EQ(trend->CheckSelectANALPos(CPoint(125, 200), 0), ANAL_SELECT_BODY);
    trend->m_bANALSelected = 0;
    RecordLevelTool(*trend, ANAL_DRAW_NOT_XOR);
    EXPECT_EQ(LevelSegments(*trend).value(0), "(100,250)-(200,50) 0 0");
}

TEST(ToolRetracement, VerticalRetracement)
{
    // Ratio 0 at P1, ratio 1 at P2; the labels at the pane's bottom, centred on their
    // lines; a label touching the last one drawn is left out.
    LevelToolPane pane;
    auto tool = MakeLevelTool(pane, kLevelFiboVRetrace, {{{100, 100}, 1.0}, {{300, 200}, 2.0}});
    QList<PaintRecord> records = RecordLevelTool(*tool);
    EXPECT_EQ(LevelRows(records, true), (QStringList{"100 0.00%", "147 23.60%", "176", "200 50.00%", "223",
                                                     "300 100.00%", "423 161.80%", "623 261.80%", "947 423.60%",
                                                     "1470 685.40%"}));
    EXPECT_EQ(LevelPlacedTexts(records).value(0), "0.00% (84,287)");
    EXPECT_EQ(LevelSegments(*tool).value(1), "(147,10100)-(147,-9800) 0 3");

    // Drawn right to left, the lines and the memory run leftwards.
    auto back = MakeLevelTool(pane, kLevelFiboVRetrace, {{{300, 100}, 1.0}, {{100, 200}, 2.0}});
    EXPECT_EQ(LevelRows(RecordLevelTool(*back), true).mid(0, 6),
              (QStringList{"300 0.00%", "253 23.60%", "224", "200 50.00%", "177", "100 100.00%"}));

    // Both anchors on one row: labels only.
    auto flat = MakeLevelTool(pane, kLevelFiboVRetrace, {{{100, 150}, 1.0}, {{300, 150}, 2.0}});
    records = RecordLevelTool(*flat);
    EXPECT_TRUE(LevelRecords(records, PaintRecord::Line).isEmpty());
    EXPECT_EQ(LevelPlacedTexts(records).value(1), "23.60% (128,287)");
    EXPECT_EQ(flat->GetANALElement()->GetToolElementCount(), 0);
}

TEST(ToolRetracement, DegenerateAnchors)
{
    // One pixel high or wide: what is drawn per kind.
    const struct {
        int kind;
        CPoint p2; // P1 is (100, 100)
        int lines;
        int texts;
    } cases[] = {
        {kLevelFiboRetrace, {200, 101}, 0, 0}, {kLevelQuarters, {200, 101}, 0, 0},  {kLevelThirds, {200, 101}, 0, 0},
        {kLevelGannRetrace, {200, 101}, 0, 0}, {kLevelFiboVRetrace, {200, 101}, 10, 7},
        {kLevelFiboRetrace, {101, 200}, 0, 0}, {kLevelQuarters, {101, 200}, 0, 0},  {kLevelThirds, {101, 200}, 0, 0},
        {kLevelFiboVRetrace, {101, 200}, 0, 0}, {kLevelGannRetrace, {101, 200}, 9, 18},
    };
    for (const auto& c : cases) {
        LevelToolPane pane;
        auto tool = MakeLevelTool(pane, c.kind, {{{100, 100}, 10.0}, {c.p2, 20.0}});
        const QList<PaintRecord> records = RecordLevelTool(*tool);
        EXPECT_EQ(LevelRecords(records, PaintRecord::Line).size(), c.lines) << c.kind << " to " << c.p2.x;
        EXPECT_EQ(LevelRecords(records, PaintRecord::Text).size(), c.texts) << c.kind << " to " << c.p2.x;
        EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), c.lines) << c.kind << " to " << c.p2.x;
    }
}
