// The pane's user lines across the price block and their name and value labels.
#include "MarkRenderIssuesFixture.h"
#include "PaintSupport.h"

#include "platform/GdiPen.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kLineGreen = 0x00A000;

TEST(MarkRenderIssuesUserLines, LabelsLeftRightOrCentredJustAboveTheLine)
{
    // A line at 100 lies on row 110; its label of 12 pixels from row 97 to 109. The block
    // runs from x = 10 to 330 (middle 170); a character is 6 pixels wide.
    struct Case {
        const char* name;
        QString lineName;
        int position;
        QString label;
        int left;
    };
    const Case cases[] = {
        {"left", QStringLiteral("Res"), 0, QStringLiteral("Res100"), 11},
        {"right", QStringLiteral("Res"), 1, QStringLiteral("Res100"), 330 - 36 - 1},
        {"centre", QStringLiteral("Res"), 2, QStringLiteral("Res100"), 170 - 18 - 1},
        {"no name: the value alone", QString(), 0, QStringLiteral("100"), 11},
    };
    for (const Case& c : cases) {
        MarkRenderIssuesBlock f;
        f.pane.AddUserSubLine(7, c.lineName, 100, kLineGreen, PS_DASH, 1, c.position);
        f.Record();
        f.block().DrawUserLines();
        f.Records();
        const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
        ASSERT_EQ(lines.size(), 1) << c.name << ": " << IssueRecordsText(f.Describe());
        EXPECT_EQ(lines[0].Describe(), QStringLiteral("line (10,110)-(330,110)")) << c.name;
        EXPECT_EQ(lines[0].pen.style(), Qt::DashLine) << c.name;
        const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 1) << c.name << ": " << IssueRecordsText(f.Describe());
        EXPECT_EQ(texts[0].text, c.label) << c.name;
        EXPECT_EQ(texts[0].rect.left(), c.left) << c.name << ": " << IssueRecordsText(f.Describe());
        EXPECT_EQ(texts[0].rect.top(), 97) << c.name;
        EXPECT_EQ(texts[0].pen.color(), QColor(0, 0xA0, 0)) << c.name << ": the text in the line's colour";
    }

    // Without a label position only the line.
    MarkRenderIssuesBlock bare;
    bare.pane.AddUserSubLine(7, QStringLiteral("Res"), 100, kLineGreen, PS_SOLID, 3, -1);
    bare.Record();
    bare.block().DrawUserLines();
    bare.Records();
    ASSERT_EQ(bare.device.Of(PaintRecord::Line).size(), 1);
    EXPECT_EQ(bare.device.Of(PaintRecord::Line)[0].pen.width(), 3) << "the line's own width";
    EXPECT_TRUE(bare.device.Texts().isEmpty());
}

TEST(MarkRenderIssuesUserLines, LinesOffTheBlockOrUnsetDrawNothing)
{
    MarkRenderIssuesBlock f;
    f.pane.AddUserSubLine(1, QStringLiteral("top edge"), 200, kLineGreen, PS_SOLID, 1, 0);
    f.pane.AddUserSubLine(2, QStringLiteral("bottom edge"), 0, kLineGreen, PS_SOLID, 1, 0);
    f.pane.AddUserSubLine(3, QStringLiteral("above"), 250, kLineGreen, PS_SOLID, 1, 0);
    f.pane.AddUserSubLine(4, QStringLiteral("unset"), DBL_MAX, kLineGreen, PS_SOLID, 1, 0);
    f.pane.AddUserSubLine(-1, QStringLiteral("no index"), 100, kLineGreen, PS_SOLID, 1, 0);
    f.pane.AddUserSubLine(5, QStringLiteral("in"), 150, kLineGreen, PS_SOLID, 1, 0);
    f.Record();
    f.block().DrawUserLines();
    f.Records();
    EXPECT_EQ(f.device.Describe(PaintRecord::Line), QStringList{QStringLiteral("line (10,60)-(330,60)")})
        << IssueRecordsText(f.Describe());
    EXPECT_EQ(f.device.Texts(), QStringList{QStringLiteral("in150")});

    // A flat range has no rows at all.
    MarkRenderIssuesBlock flat;
    flat.block().m_dPriceYMin = 200;
    flat.pane.AddUserSubLine(5, QStringLiteral("in"), 200, kLineGreen, PS_SOLID, 1, 0);
    flat.Record();
    flat.block().DrawUserLines();
    EXPECT_TRUE(flat.Records().isEmpty());
}

TEST(MarkRenderIssuesUserLines, DepressedLabelsAndPercentPlacement)
{
    // Unit 3: the label shows the value in thousands, the line stays at the stored value.
    MarkRenderIssuesBlock f;
    f.block().m_nDepressUnit = 3;
    f.block().m_nForcedDecimals = 2;
    f.pane.AddUserSubLine(1, QStringLiteral("K"), 150, kLineGreen, PS_SOLID, 1, 0);
    f.Record();
    f.block().DrawUserLines();
    f.Records();
    EXPECT_EQ(f.device.Texts(), QStringList{QStringLiteral("K0.15")});
    EXPECT_EQ(f.device.Describe(PaintRecord::Line), QStringList{QStringLiteral("line (10,60)-(330,60)")});

    // On the percent scale 0..10 % of a compare base of 10,000, 10,500 lies at 5 %, the
    // block's middle; the label keeps the price.
    MarkRenderIssuesBlock percent;
    CDrawBlock& block = percent.block();
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_dCompareBaseValue = 10000;
    block.m_dLeftYMax = 10;
    block.m_dLeftYMin = 0;
    percent.pane.AddUserSubLine(1, QString(), 10500, kLineGreen, PS_SOLID, 1, 0);
    percent.Record();
    block.DrawUserLines();
    percent.Records();
    EXPECT_EQ(percent.device.Describe(PaintRecord::Line), QStringList{QStringLiteral("line (10,110)-(330,110)")})
        << IssueRecordsText(percent.Describe());
    EXPECT_EQ(percent.device.Texts(), QStringList{QStringLiteral("10,500")});
}

TEST(MarkRenderIssuesUserLines, LongNamesAreCutToTheirField)
{
    // The name field holds 14 characters: a longer name is cut however the line is set,
    // and its label is those 14 characters followed by the value.
    const QString name = QStringLiteral("Resistance line of March");
    MarkRenderIssuesBlock f;
    ASSERT_EQ(f.pane.AddUserSubLine(1, QStringLiteral("R"), 90, kLineGreen, PS_SOLID, 1, 0), 1);
    f.pane.SetUserLineInfo(1, name, 100, kLineGreen, PS_SOLID, 1, 0);
    ASSERT_EQ(f.pane.AddUserSubLine(2, name, 150, kLineGreen, PS_SOLID, 1, 1), 1);
    EXPECT_EQ(f.pane.GetUserLineInfo(1).strName.Text(), name.left(14));
    EXPECT_EQ(f.pane.GetUserLineInfo(2).strName.Text(), name.left(14));
    f.Record();
    f.block().DrawUserLines();
    f.Records();
    EXPECT_EQ(f.device.Texts(), (QStringList{QStringLiteral("Resistance lin100"), QStringLiteral("Resistance lin150")}));
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1].rect.right(), 330 - 1 - 1) << "the right label ends inside the block";
}

} // namespace
