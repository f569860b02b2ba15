/*
 * Places order markers on a price ladder, paints it off screen and judges the labels, arrows and
 * lines by counting coloured pixels. Markers are created through the ladder's registry, and the
 * cell a marker reports gives the rectangle to search. Antialiased text is looked for with
 * CountTinted, drawn lines and arrow heads with CountNear or an exact pixel. An image does not
 * follow later changes, so a test that alters a marker has to paint again.
 */
#include "LadderFixture.h"

#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"

#include <gtest/gtest.h>

namespace {

// Ink and green stay apart in CountTinted: a full green pixel measured against the ink gives alpha
// 105 / 255 = 0.41, which predicts red 232, but the pixel has red 0.
const COLORREF kInk = RGB(200, 0, 200); // the order cells' text colour in these tests
const COLORREF kGreen = RGB(0, 150, 0);

struct PaintedLadder : MarkerLadder {
    PaintedLadder()
    {
        // Colours the cells of every order column, so a label is found in the same ink whichever
        // side its marker is on.
        for (int row = 0; row < m_panel->Rows(); ++row)
            for (int kind : {3, 4, 5, 6})
                Cell(row, kind)->SetTextColor(kInk);
    }
    CRect LeftHalf(const CDNCell_Base* cell) const
    {
        // The right edge is exclusive in the pixel counters, so the halves share no pixel: a cell
        // from 80 to 120 splits into 80 to 99 and 100 to 119.
        const CRect r = cell->GetRect();
        return CRect(r.left, r.top, (r.left + r.right) / 2, r.bottom);
    }
    CRect RightHalf(const CDNCell_Base* cell) const
    {
        const CRect r = cell->GetRect();
        return CRect((r.left + r.right) / 2, r.top, r.right, r.bottom);
    }
};

} // namespace

TEST(Shower, LossLabelTurnsGreenWithItsTicks)
{
    PaintedLadder ladder;
    CSet_Order record(1, 0);
    record.m_nOmsKind = 3;
    // Quantity 0 keeps the order count out of the cell: only the marker's label paints.
    CShowerBase* marker = ladder.m_showerMan->CreateMarker(&record, 2, 1, QStringLiteral("1"), QString(), 3, 0, 11000);
    const CDNCell_Base* cell = marker->GetCell();
    QImage image = ladder.Paint();
    EXPECT_GT(CountTinted(image, ladder.LeftHalf(cell), kInk), 0);
    EXPECT_EQ(CountTinted(image, cell->GetRect(), kGreen), 0);

    // The same marker is changed in place. Each state is checked for its own colour and for the
    // absence of the other, so a label painted in both colours would fail.
    marker->SetCounter(6, 4);
    image = ladder.Paint();
    EXPECT_GT(CountTinted(image, ladder.LeftHalf(cell), kGreen), 0);
    EXPECT_EQ(CountTinted(image, cell->GetRect(), kInk), 0);
}

TEST(Shower, LabelsByMarkerKind)
{
    struct Case {
        const char* name;
        // Chooses the factory call below: 2 creates a stop, 3 a MIT marker, and the other values
        // go to CreateMarker as they are.
        int type;
        int kind;        // 3 left side, 5 right side
        int condKind;
        int stopKind;    // stops only
        int mitMode;     // MIT only
        // False demands no ink at all in that half. A centred label crosses the middle of the
        // cell, so it expects ink in both.
        bool leftInk;
        bool rightInk;
    } cases[] = {
        {"plain order: no label", 1, 3, 0, 0, 0, false, false},
        {"profit-taking order, left side", 1, 3, 2, 0, 0, true, false},
        {"profit-taking order, right side", 1, 5, 2, 0, 0, false, true},
        {"stop of the default kind shows S", 2, 5, 0, 6, 0, true, false},
        {"stop of kind 4 shows nothing", 2, 5, 0, 4, 0, false, false},
        {"balance paints nothing", 4, 3, 0, 0, 0, false, false},
        {"MIT in mode 2: M and a right-aligned label", 3, 3, 0, 0, 2, true, true},
        {"time order centred", 7, 3, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        // A new ladder for each case, since the cases reuse the key "k" and the price 11000 and
        // would otherwise meet the marker of the case before.
        PaintedLadder ladder;
        CSet_Order record(1, 0);
        record.m_nOmsKind = c.condKind;
        record.m_nEqualComp = c.mitMode;
        CShowerBase* marker = nullptr;
        if (c.type == 2)
            marker = ladder.m_showerMan->CreateStopMarker(&record, 2, 2, QStringLiteral("k"), QString(), c.kind, 0, 11000,
                                                          11200, c.stopKind);
        else if (c.type == 3)
            marker = ladder.m_showerMan->CreateMitMarker(&record, 2, 3, QStringLiteral("k"), QString(), c.kind, 0, 11000,
                                                         10800);
        else
            marker = ladder.m_showerMan->CreateMarker(&record, 2, c.type, QStringLiteral("k"), QString(), c.kind, 0, 11000);
        ASSERT_NE(marker, nullptr) << c.name;
        const QImage image = ladder.Paint();
        const CDNCell_Base* cell = marker->GetCell();
        EXPECT_EQ(CountTinted(image, ladder.LeftHalf(cell), kInk) > 0, c.leftInk) << c.name;
        EXPECT_EQ(CountTinted(image, ladder.RightHalf(cell), kInk) > 0, c.rightInk) << c.name;
        // The MIT case uses kind 3, the left side, whose arrow would be blue. The whole image is
        // searched, so an arrow drawn to a wrong row would be noticed too.
        if (c.type == 3) { // no arrow in mode 2
            EXPECT_EQ(CountNear(image, CRect(0, 0, image.width(), image.height()), kBuyBlue, 10), 0) << c.name;
        }
    }
}

TEST(Shower, MitArrowsPointAtTheTriggerRow)
{
    PaintedLadder ladder;
    CSet_Order record(1, 0);
    // Mode 1 draws the arrow; mode 2, used in the label test, shows text instead.
    record.m_nEqualComp = 1;
    // A right-side MIT order at 11000 triggering at 10700: three rows down.
    CShowerBase* marker = ladder.m_showerMan->CreateMitMarker(&record, 2, 3, QStringLiteral("m"), QString(), 5, 0, 11000,
                                                              10700);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(static_cast<CShowerMIT*>(marker)->GetRowDistance(), 3);
    const CCellXY at = marker->GetCell()->GetAddress();
    // Kind 5 is physical column 5, so two further right is column 7, the balance column (17). The
    // arrow has to cross the kind 6 column to get there.
    const CDNCell_Base* target = ladder.GetPanelCell(2, at.m_nRow + 3, at.m_nCol + 2);
    ASSERT_NE(target, nullptr);
    const QImage image = ladder.Paint();
    const CRect t = target->GetRect();
    // Cells are 16 pixels high, so this is 8 below the top. The head is searched in a box 5 wide
    // and 7 high that ends just left of the target.
    const int middle = (t.top + t.bottom) / 2;
    // The arrow head sits on the target's left edge at its mid-height, pointing right.
    EXPECT_GT(CountNear(image, CRect(t.left - 5, middle - 3, t.left, middle + 4), kSellRed, 10), 4);
    // Starts one pixel inside, because the tip may touch the edge column itself.
    EXPECT_EQ(CountNear(image, CRect(t.left + 1, t.top, t.right, t.bottom), kSellRed, 10), 0);
    EXPECT_EQ(CountNear(image, CRect(0, 0, image.width(), image.height()), kBuyBlue, 10), 0);
}

TEST(Shower, BracketsAndLegLines)
{
    PaintedLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    CShowerBase* parent = registry.CreateMarker(nullptr, 2, 1, QStringLiteral("p"), QString(), 5, 0, 11000);
    auto* child = static_cast<CShowerOrder*>(registry.CreateMarker(nullptr, 2, 1, QStringLiteral("c"), QString(), 5, 0, 11300));
    ASSERT_TRUE(parent && child);
    // The child names its parent by key. At 11300 it stands three rows above the parent at 11000,
    // which leaves two full rows between them for the bracket to cross.
    child->SetParent(QStringLiteral("p"), 1, 1);
    QImage image = ladder.Paint();
    // Right side: the bracket runs 5 pixels inside the left edges between the two rows.
    const CRect a = child->GetCell()->GetRect();
    const CRect b = parent->GetCell()->GetRect();
    // Halfway between the two cells, 32 pixels below the child's top, so neither cell's own label
    // can supply the colour.
    EXPECT_EQ(PixelRef(image, a.left + 5, (a.bottom + b.top) / 2), kSellRed);

    // A profit leg of a conditional order: label in the leg's cell and a dotted line to it.
    CShowerBase* order = registry.CreateMarker(nullptr, 2, 1, QStringLiteral("o"), QString(), 3, 0, 10500);
    CShowerBase* leg = registry.CreateMarker(nullptr, 2, 8, QStringLiteral("o"), QString(), 5, 0, 10500);
    ASSERT_TRUE(order && leg);
    // Order and leg share the key "o" and differ only in type, 1 and 8, so each link gives the
    // other's type along with the key.
    leg->SetLink(1, QStringLiteral("o"));
    order->SetLink(8, QStringLiteral("o"));
    image = ladder.Paint();
    EXPECT_GT(CountTinted(image, leg->GetCell()->GetRect(), kBuyBlue), 0);
    // Both markers stand at 10500, so one height serves for the whole line. The strip searched is
    // one pixel high and the line is dotted, hence a minimum count of grey pixels instead of an
    // unbroken run.
    const int middle = (leg->GetCell()->GetRect().top + leg->GetCell()->GetRect().bottom) / 2;
    // Both cells are on the left side: from the leg cell's right edge to the order cell's left edge.
    EXPECT_GT(CountNear(image, CRect(order->GetCell()->GetRect().left, middle, leg->GetCell()->GetRect().right,
                                     middle + 1), RGB(120, 120, 120), 10), 3);
}
