// The cross, extended cross, angle and connected lines: what they leave on an offscreen
// picture (drawn twice in not-XOR mode, nothing), the labels they write, the geometry
// their hit tests follow.
#include "ChartPaint/ANALDraw.h"
#include "ToolPaneFake.h"

#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cfloat>
#include <initializer_list>
#include <memory>

namespace {

QImage CrossAngleCanvas(QColor colour = Qt::white)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A tool of the kind on a 300 x 200 pane in block 0: its first anchor at 105 on bar 4,
// its second at 100 on bar 7.
std::unique_ptr<CANALDraw> PlaceCrossAngleTool(FakeToolPane& pane, int kind, CPoint first, CPoint second)
{
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 300, 200);
    tool->m_nBlockIndex = 0;
    tool->SetDataPoint(0, first);
    tool->SetDataPoint(1, second);
    tool->SetDataYValue(0, 105);
    tool->SetDataYValue(1, 100);
    tool->SetDataXIndex(0, 4);
    tool->SetDataXIndex(1, 7);
    return tool;
}

// Turning points on bars a tenth of their X.
void AddCrossAngleTurns(CANALDraw& tool, std::initializer_list<CPoint> points)
{
    for (const CPoint& p : points)
        tool.GetANALElement()->AddTurnElement(p.x, p.y, 0, p.x / 10, 0, 0, 0);
}

QStringList TextsInCopyMode(CANALDraw& tool)
{
    RecordingPaintDevice device(QSize(300, 200));
    QPainter dc(&device);
    tool.DrawANALTool(ANAL_DRAW_COPY, &dc);
    dc.end();
    return device.Texts();
}

struct CrossAngleHit {
    CPoint at;
    ENANALSelectType part;
};

void ExpectCrossAngleHits(CANALDraw& tool, std::initializer_list<CrossAngleHit> hits)
{
    for (const CrossAngleHit& hit : hits)
        EXPECT_EQ(tool.CheckSelectANALPos(hit.at, 0), hit.part) << hit.at.x << "," << hit.at.y;
}

QImage DrawnOnce(CANALDraw& tool, int mode, QImage image = CrossAngleCanvas())
{
    QPainter dc(&image);
    tool.DrawANALTool(mode, &dc);
    return image;
}

} // namespace

TEST(ToolCrossAngleLines, TwiceInNotXorModeLeaveThePicture)
{
    const struct {
        const char* name;
        int kind;
        CPoint first, second;
        int leftRatio, rightValue, fullRegExtend;
        std::initializer_list<CPoint> turns;
    } rows[] = {
        {"cross with date, change and value", 7, {100, 60}, {100, 60}, 1, 1, 0, {}},
        {"cross near the right edge", 7, {295, 60}, {295, 60}, 1, 1, 0, {}},
        {"extended cross with its distance", 8, {80, 60}, {200, 140}, 1, 1, 0, {}},
        {"extended cross on one point", 8, {80, 60}, {80, 60}, 1, 1, 0, {}},
        {"extended cross on its second point's level", 8, {80, 60}, {200, 60}, 1, 1, 0, {}},
        {"angle line, one arc", 12, {100, 100}, {180, 40}, 1, 0, 0, {}},
        {"angle line, four arcs, down and left", 12, {150, 50}, {60, 170}, 1, 0, 1, {}},
        {"connected lines with boxes", 55, {0, 0}, {0, 0}, 1, 1, 1, {{20, 150}, {100, 40}, {100, 40}, {250, 120}}},
        {"connected lines, lines only", 55, {0, 0}, {0, 0}, 0, 0, 0, {{20, 150}, {100, 40}, {100, 40}, {250, 120}}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = PlaceCrossAngleTool(pane, row.kind, row.first, row.second);
        tool->m_nLeftRatio = row.leftRatio;
        tool->m_nRightValue = row.rightValue;
        tool->m_nFullRegExtend = row.fullRegExtend;
        tool->m_nLeftExtend = 0;
        AddCrossAngleTurns(*tool, row.turns);
        const QImage before = CrossAngleCanvas();
        const QImage once = DrawnOnce(*tool, ANAL_DRAW_NOT_XOR, before);
        EXPECT_NE(once, before) << row.name << ": drawn once, it shows";
        EXPECT_EQ(DrawnOnce(*tool, ANAL_DRAW_NOT_XOR, once), before) << row.name << ": drawn twice, it is gone";
    }
}

TEST(ToolCrossAngleLines, CrossLabelsAndHits)
{
    FakeToolPane pane;
    const auto cross = PlaceCrossAngleTool(pane, 7, {100, 60}, {100, 60});
    cross->m_nLeftRatio = 1;
    cross->m_nRightValue = 1;
    // The date of the second anchor's bar, the change of the first value over the second,
    // the first value.
    EXPECT_EQ(TextsInCopyMode(*cross),
              (QStringList{QStringLiteral("2026/12/8"), QStringLiteral("+5.00%"), QStringLiteral("105.00")}));
    ASSERT_EQ(cross->GetANALElement()->GetToolElementCount(), 2);
    ExpectCrossAngleHits(*cross, {
        {{101, 61}, ANAL_SELECT_START}, {{250, 63}, ANAL_SELECT_HORZ}, {{5, 57}, ANAL_SELECT_HORZ},
        {{103, 190}, ANAL_SELECT_VERT}, {{97, 2}, ANAL_SELECT_VERT},   {{200, 150}, ANAL_SELECT_NONE},
    });

    // Equal values change by "0.00%".
    cross->SetDataYValue(1, 105);
    EXPECT_EQ(TextsInCopyMode(*cross).value(1), QStringLiteral("0.00%"));

    // Over the whole height in another block: only the vertical line and the date.
    pane.blockBottom = 100;
    const auto other = PlaceCrossAngleTool(pane, 7, {100, 150}, {100, 150});
    other->m_nLeftRatio = 1;
    other->m_nRightValue = 1;
    other->m_nFullRegExtend = 1;
    EXPECT_EQ(TextsInCopyMode(*other), QStringList{QStringLiteral("2026/12/8")});
    ASSERT_EQ(other->GetANALElement()->GetToolElementCount(), 1);
    EXPECT_EQ(other->CheckSelectANALPos(CPoint(250, 150), 0), ANAL_SELECT_NONE);
    EXPECT_EQ(other->CheckSelectANALPos(CPoint(100, 10), 0), ANAL_SELECT_VERT);

    // Near the right edge the date goes left of the line.
    const auto edge = PlaceCrossAngleTool(pane, 7, {290, 60}, {290, 60});
    edge->m_nLeftRatio = 1;
    edge->m_nRightValue = 0;
    RecordingPaintDevice device(QSize(300, 200));
    {
        QPainter dc(&device);
        edge->DrawANALTool(ANAL_DRAW_COPY, &dc);
    }
    ASSERT_EQ(device.Of(PaintRecord::Text).size(), 1);
    EXPECT_LE(device.Of(PaintRecord::Text)[0].rect.right(), 290);

    // A selected cross XORs its labels also in a copy paint: twice, only the lines remain.
    cross->m_bANALSelected = 1;
    const QImage twice = DrawnOnce(*cross, ANAL_DRAW_COPY, DrawnOnce(*cross, ANAL_DRAW_COPY));
    cross->m_bANALSelected = 0;
    cross->m_nLeftRatio = 0;
    cross->m_nRightValue = 0;
    EXPECT_EQ(twice, DrawnOnce(*cross, ANAL_DRAW_COPY));
}

TEST(ToolCrossAngleLines, ExtendedCrossJoinsItsSecondPoint)
{
    FakeToolPane pane;
    const auto tool = PlaceCrossAngleTool(pane, 8, {80, 60}, {200, 140});
    tool->m_nLeftRatio = 1;
    tool->m_nRightValue = 1;
    tool->SetANALElmProperty(1, 1, DBL_MAX, 0xFF0000, 0, 1); // blue
    // The first value; then three bars, the distance in value and the second value.
    EXPECT_EQ(TextsInCopyMode(*tool), (QStringList{QStringLiteral("105.00"), QStringLiteral(" #3 / 5.00 / 100.00")}));

    const QImage image = DrawnOnce(*tool, ANAL_DRAW_COPY);
    EXPECT_EQ(image.pixel(215, 140), QColor(Qt::blue).rgb()) << "the small cross in line 1's pen";
    EXPECT_EQ(image.pixel(200, 125), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(225, 140), QColor(Qt::white).rgb()) << "20 pixels each side";
    EXPECT_EQ(image.pixel(250, 60), QColor(255, 128, 0).rgb()) << "the cross in line 0's pen";

    ExpectCrossAngleHits(*tool, {
        {{81, 61}, ANAL_SELECT_START},   {{199, 141}, ANAL_SELECT_END}, {{140, 101}, ANAL_SELECT_BODY},
        {{280, 62}, ANAL_SELECT_BODY},   {{80, 190}, ANAL_SELECT_BODY}, {{250, 100}, ANAL_SELECT_NONE},
    });

    // On one point: the cross and its value only.
    const auto single = PlaceCrossAngleTool(pane, 8, {80, 60}, {80, 60});
    single->m_nLeftRatio = 1;
    single->m_nRightValue = 1;
    EXPECT_EQ(TextsInCopyMode(*single), QStringList{QStringLiteral("105.00")});
    EXPECT_EQ(single->GetANALElement()->GetToolElementCount(), 2);
    EXPECT_EQ(DrawnOnce(*single, ANAL_DRAW_COPY).pixel(80, 45), QColor(255, 128, 0).rgb())
        << "no small cross over the vertical line";
}

TEST(ToolCrossAngleLines, AngleLineArcsAndAngles)
{
    FakeToolPane pane;
    const struct {
        CPoint second;
        const char* text;
    } angles[] = {
        {{200, 100}, "0.0˚"},   {{0, 100}, "180.0˚"},   {{100, 0}, "90.0˚"},    {{100, 200}, "270.0˚"},
        {{150, 50}, "45.0˚"},   {{50, 50}, "135.0˚"},   {{50, 150}, "225.0˚"},  {{150, 150}, "315.0˚"},
        {{180, 40}, "36.9˚"},
        // So short that the first arc ends on the centre: the line's own direction.
        {{102, 102}, "315.0˚"},
    };
    for (const auto& row : angles) {
        const auto tool = PlaceCrossAngleTool(pane, 12, {100, 100}, row.second);
        tool->m_nLeftRatio = 1;
        EXPECT_EQ(TextsInCopyMode(*tool), QStringList{QString::fromUtf8(row.text)}) << row.text;
    }

    // A line of a pixel draws nothing.
    const auto dot = PlaceCrossAngleTool(pane, 12, {100, 100}, {101, 100});
    dot->m_nLeftRatio = 1;
    EXPECT_EQ(DrawnOnce(*dot, ANAL_DRAW_COPY), CrossAngleCanvas());
    EXPECT_EQ(dot->GetANALElement()->GetToolElementCount(), 0);

    // Four arcs: the line, the base line of the same length (100), then each arc from the
    // centre to its end i quarters of the way along the line.
    const auto tool = PlaceCrossAngleTool(pane, 12, {100, 100}, {180, 40});
    tool->m_nFullRegExtend = 1;
    DrawnOnce(*tool, ANAL_DRAW_COPY);
    const CAnalysisElement& geometry = *tool->GetANALElement();
    ASSERT_EQ(geometry.GetToolElementCount(), 6);
    const struct {
        CPoint from, to;
        int shape;
    } elements[] = {{{100, 100}, {180, 40}, 0},  {{100, 100}, {200, 100}, 0}, {{100, 100}, {120, 85}, 7},
                    {{100, 100}, {140, 70}, 7},  {{100, 100}, {160, 55}, 7},  {{100, 100}, {180, 40}, 7}};
    for (int i = 0; i < 6; ++i) {
        const CANALToolElement* e = geometry.GetToolElement(i);
        EXPECT_EQ(CPoint(e->m_ptPoint[0]), elements[i].from) << i;
        EXPECT_EQ(CPoint(e->m_ptPoint[1]), elements[i].to) << i;
        EXPECT_EQ(e->m_nShape, elements[i].shape) << i;
    }
    ExpectCrossAngleHits(*tool, {
        {{101, 99}, ANAL_SELECT_START},  {{179, 41}, ANAL_SELECT_END},   {{150, 98}, ANAL_SELECT_BODY},
        {{147, 85}, ANAL_SELECT_BODY},   // on the arc of radius 50
        {{130, 92}, ANAL_SELECT_NONE},   // between the arcs
        {{90, 51}, ANAL_SELECT_NONE},    // on the arc's circle, beyond the angle
        {{147, 115}, ANAL_SELECT_NONE},  // below the base line
    });

    tool->m_nFullRegExtend = 0;
    DrawnOnce(*tool, ANAL_DRAW_COPY);
    EXPECT_EQ(geometry.GetToolElementCount(), 3) << "one arc";
}

TEST(ToolCrossAngleLines, ConnectedLinesBoxes)
{
    FakeToolPane pane;
    const auto place = [&](int date, int close, int compare, int volume) {
        auto tool = PlaceCrossAngleTool(pane, 55, {0, 0}, {0, 0});
        tool->m_nLeftRatio = date;
        tool->m_nRightValue = close;
        tool->m_nFullRegExtend = compare;
        tool->m_nLeftExtend = volume;
        tool->m_bContinueInfoPoints = 0;
        tool->m_nFillRegion = 0;
        tool->m_nBorderShow = 0;
        AddCrossAngleTurns(*tool, {{40, 150}, {100, 60}, {100, 60}, {200, 120}});
        return tool;
    };
    const auto record = [](CANALDraw& tool, RecordingPaintDevice& device) {
        QPainter dc(&device);
        tool.DrawANALTool(ANAL_DRAW_COPY, &dc);
    };

    // A box per point (the repeated one skipped), each knowing the previous boxed bar.
    const auto boxed = place(1, 1, 1, 0);
    RecordingPaintDevice device(QSize(300, 200));
    record(*boxed, device);
    EXPECT_EQ(device.Texts(), (QStringList{QStringLiteral("#4 from -1 (1110)"), QStringLiteral("#10 from 4 (1110)"),
                                           QStringLiteral("#20 from 10 (1110)")}));
    EXPECT_EQ(device.Of(PaintRecord::Line).size(), 2) << "two segments: the repeated point adds none";

    // The point still being placed has no box; a point left of the pane has none either.
    boxed->m_bContinueInfoPoints = 1;
    boxed->m_rcANALRegion.left = 50;
    device.Clear();
    record(*boxed, device);
    EXPECT_EQ(device.Texts(), QStringList{QStringLiteral("#10 from -1 (1110)")});

    // No item asked: the lines only.
    const auto plain = place(0, 0, 0, 0);
    device.Clear();
    record(*plain, device);
    EXPECT_TRUE(device.Texts().isEmpty());
    EXPECT_EQ(device.Of(PaintRecord::Line).size(), 2);

    // A first point before the data: nothing.
    const auto early = place(1, 0, 0, 0);
    early->GetANALElement()->GetTurnElement(0)->m_nPointNumber = -1;
    device.Clear();
    record(*early, device);
    EXPECT_TRUE(device.records.isEmpty());

    // Filled boxes in the back colour with a grey shadow; text in the pane's own colour
    // becomes its complement when the boxes are not filled.
    const auto filled = place(1, 0, 0, 0);
    filled->m_nFillRegion = 1;
    filled->m_crBackColor = 0x00FFFF; // yellow
    const QImage image = DrawnOnce(*filled, ANAL_DRAW_COPY);
    bool yellow = false;
    bool grey = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            yellow = yellow || image.pixel(x, y) == QColor(Qt::yellow).rgb();
            grey = grey || image.pixel(x, y) == QColor(0x7F, 0x7F, 0x7F).rgb();
        }
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(grey);
    const auto white = place(1, 0, 0, 0);
    white->m_crTextColor = 0xFFFFFF;
    DrawnOnce(*white, ANAL_DRAW_COPY);
    EXPECT_EQ(white->m_crTextColor, COLORREF(0));
}

TEST(ToolCrossAngleLines, ConnectedLinesBoxPlaces)
{
    const CRect region(0, 20, 300, 200);
    const CSize size(40, 30);
    const struct {
        const char* name;
        CPoint point;
        bool first;
        CPoint neighbour;
        CRect box;
    } rows[] = {
        {"first, the line leaves upward: below, a pixel up", {100, 100}, true, {150, 50}, {80, 99, 120, 129}},
        {"first, the line leaves downward: above, a pixel down", {100, 100}, true, {150, 150}, {80, 71, 120, 101}},
        {"rising into the point: above, a pixel up", {100, 100}, false, {50, 150}, {80, 69, 120, 99}},
        {"falling into the point: below, a pixel down", {100, 100}, false, {50, 50}, {80, 101, 120, 131}},
        {"first near the bottom: just above its point", {100, 190}, true, {150, 100}, {80, 159, 120, 189}},
        {"next near the bottom: up by its height", {100, 190}, false, {50, 100}, {80, 161, 120, 191}},
        {"near the top: its top a pixel inside, then a pixel up", {100, 30}, false, {50, 60}, {80, 20, 120, 50}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CANALDraw::PlacePointsInfoBox(row.point, size, row.first, row.neighbour, region), row.box)
            << row.name;
    }
}
