// Issue marks on a daily price chart: arrows at the bars, boxes with the notes' texts in the
// colours of their category, connectors to the bottom row, hit boxes and selection handles.
#include "MarkRenderIssuesFixture.h"
#include "PaintSupport.h"

#include <gtest/gtest.h>

namespace {

std::string Joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("; ")).toStdString();
}

// Bars 10 pixels wide give arrows of size s = 7, stems of half width t = 2 and 5s/2 = 17.
constexpr int kS = 7;

TEST(MarkRenderIssuesBoxes, ArrowsStemsAndBoxesInTheirThreePlaces)
{
    // Place 0 above the high (60, row 150), 1 below the low (40, row 170), 2 near the bottom
    // (y0 = 210 - 4s - 5 = 177), each with a text of 4 characters (24 pixels).
    struct Case {
        int place;
        QPoint tip;
        QPoint corner; // the arrow's left corner
        CRect box;
    };
    const int x = 45; // the centre of bar 3
    const Case cases[] = {
        // tip 148; stem 132..142; label 120..131; box 2 px taller, 3 px wider.
        {0, {x, 148}, {x - kS, 148 - kS}, CRect(x - 2 - 3, 120 - 2, x - 2 + 24 + 3, 131 + 2)},
        // tip 172; stem 180..190; label 191..202.
        {1, {x, 172}, {x - kS, 172 + kS}, CRect(x - 2 - 3, 191 - 2, x - 2 + 24 + 3, 202 + 2)},
        // tip 175; stem 183..193; label 194..205.
        {2, {x, 175}, {x - kS, 175 + kS}, CRect(x - 2 - 3, 194 - 2, x - 2 + 24 + 3, 205 + 2)},
    };
    for (const Case& c : cases) {
        MarkRenderIssuesBlock f;
        ASSERT_EQ(f.block().CalcXCenter(3), x);
        f.issues.Show = {0, 0, 0};
        f.issues.Show[1] = 1;
        f.issues.DrawYPos[1] = c.place;
        f.Notes({{1, 3, QStringLiteral("note")}});
        f.Record();
        f.block().DrawIssueInfo();
        f.Records();
        const QList<PaintRecord> arrows = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(arrows.size(), 1) << c.place << ": " << Joined(f.Describe());
        EXPECT_EQ(arrows[0].points.value(0), c.corner) << c.place;
        EXPECT_EQ(arrows[0].points.value(1), c.tip) << c.place;
        EXPECT_EQ(f.Kind(1)->GetSignalSize(), 1) << c.place;
        EXPECT_EQ(f.Kind(1)->GetSignal(0), c.box) << c.place;
        EXPECT_EQ(f.device.Texts(), QStringList{QStringLiteral("note")}) << c.place;
        // Only the bottom row has a dotted grey connector, from under the low down to the arrow.
        QStringList dotted;
        for (const PaintRecord& r : f.device.Of(PaintRecord::Line))
            if (r.pen.style() == Qt::DotLine && r.pen.color() == QColor(0x7F, 0x7F, 0x7F))
                dotted << r.Describe();
        if (c.place == 2)
            EXPECT_EQ(dotted, QStringList{QStringLiteral("line (45,171)-(45,174)")}) << Joined(f.Describe());
        else
            EXPECT_TRUE(dotted.isEmpty()) << c.place << ": " << Joined(dotted);
    }
}

} // namespace
