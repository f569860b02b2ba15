/*
 * Checks the state behind a cell rather than its pixels: the text it shows, its blink counter, its
 * anchors and lines, its class registry, merging, the combo editor and the quote dot. Texts go in
 * raw and are formatted from numbered attributes when they are read, so the tests tell GetRawText
 * from GetText. Cells that need neighbours or a panel live in a fake grid, while the others stand
 * alone. Several tests run as a sequence on one cell, where each expectation depends on the calls
 * before it.
 */
#include "LadderFixture.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <iterator>

TEST(Cell, DisplayTexts)
{
    // Format 1 groups thousands and fixes the decimals, while format 0 shows the raw text. The
    // zero attribute decides whether a zero or empty value appears as "0" or as nothing, and
    // 0.000000001 counts as zero. 0.125 must give 0.13, where rounding half to even would give
    // 0.12. ATO and ATC pass through unchanged, but "abc" reads as zero.
    struct Case {
        const char* text;
        int format; // attribute 5
        int digits; // attribute 6
        int zero;   // attribute 8
        const char* shown;
    } cases[] = {
        {"1234567.5", 1, 2, 0, "1,234,567.50"},
        {"1234567.5", 0, 2, 0, "1234567.5"},
        {"1234567.5", 1, 1, 0, "1,234,567.5"},
        {"1234567", 1, 0, 0, "1,234,567"},
        {"999", 1, 0, 0, "999"},
        {"1000", 1, 0, 0, "1,000"},
        {"-1234.5", 1, 1, 0, "-1,234.5"},
        {"0.125", 1, 2, 0, "0.13"},
        {".5", 1, 1, 0, "0.5"},
        {"0", 1, 2, 0, ""},
        {"0", 1, 2, 1, "0"},
        {"", 1, 0, 1, "0"},
        {"", 1, 0, 0, ""},
        {"0.000000001", 1, 2, 0, ""},
        {"ATO", 1, 0, 1, "ATO"},
        {"ATC", 1, 0, 0, "ATC"},
        {"12abc", 1, 0, 0, "12abc"}, // not a number: the formatter fails, the raw text shows
        {"abc", 1, 0, 1, "0"},
    };
    // Another locale's separators must not reach the ladder.
    const QLocale old;
    // German swaps the two separators, so a formatter that used the default locale would show
    // 1.234.567,50 in the first case. The old default is put back afterwards because it applies to
    // the whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        CDNCell_Base cell;
        cell.SetText(QString::fromUtf8(c.text), 0);
        // The attributes are set after the text, so the shown text cannot be settled when SetText
        // runs.
        cell.SetAttr(5, c.format);
        cell.SetAttr(6, c.digits);
        cell.SetAttr(8, c.zero);
        EXPECT_EQ(cell.GetText(), QString::fromUtf8(c.shown)) << c.text << " " << c.format << c.digits << c.zero;
    }
    // One cell taking the cases in turn, forwards and back (its text formatted once for each
    // and kept while nothing changes), shows what a new cell shows.
    CDNCell_Base kept;
    // The first three cases share one text and differ in attributes alone, so a kept result must
    // also be dropped when an attribute changes. Going backwards gives the cases other
    // predecessors, and the second read in each round gets the kept result.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[pass == 0 ? k : std::size(cases) - 1 - k];
            kept.SetText(QString::fromUtf8(c.text), 0);
            kept.SetAttr(5, c.format);
            kept.SetAttr(6, c.digits);
            kept.SetAttr(8, c.zero);
            for (int again = 0; again < 2; ++again)
                EXPECT_EQ(kept.GetText(), QString::fromUtf8(c.shown)) << c.text << " " << c.format << c.digits << c.zero;
        }
    QLocale::setDefault(old);

    CDNCell_Base value;
    value.SetAttr(5, 1);
    value.SetText(QStringLiteral("1234567.9"), 0);
    // The value is rounded, not cut off: 1234567.9 gives 1234568.
    EXPECT_EQ(value.GetValue(), 1234568);
}

TEST(Cell, NumbersWrittenAsTexts)
{
    // SetIntText cuts towards zero, but after a tiny nudge, so 2.9999999999 gives 3 while 2.7
    // gives 2. SetWholeText rounds to the nearest whole number.
    struct Case {
        double value;
        const char* intText;
        const char* wholeText;
    } cases[] = {
        {2.9999999999, "3", "3"},
        {2.7, "2", "3"},
        {-2.9999999999, "-3", "-3"},
        {1234.5, "1234", "1235"}, // printf rounds the nudged half up
    };
    for (const Case& c : cases) {
        CDNCell_Base cell;
        cell.SetIntText(c.value);
        EXPECT_EQ(cell.GetRawText(), QString::fromUtf8(c.intText)) << c.value;
        cell.SetWholeText(c.value);
        EXPECT_EQ(cell.GetRawText(), QString::fromUtf8(c.wholeText)) << c.value;
    }
}

TEST(Cell, BlinkRules)
{
    FakeCellGridMan grid({19}, {CDNCell_Base::Class()}, 1);
    CDNCell_Base* cell = grid.Cell(0, 19);
    FakeCellPanel& panel = *grid.m_panel;

    // A changed text that asks for a blink adds three ticks and reports one start to the panel.
    cell->SetText(QStringLiteral("10"), 1);
    EXPECT_EQ(cell->GetBlink(), 3);
    cell->SetText(QStringLiteral("10"), 1); // unchanged: no new highlight
    EXPECT_EQ(panel.m_blinkStarts.size(), 1);
    cell->SetText(QStringLiteral("11"), 0); // no blink asked
    EXPECT_EQ(panel.m_blinkStarts.size(), 1);
    cell->SetText(QStringLiteral("12"), 1); // a second change adds three ticks
    EXPECT_EQ(cell->GetBlink(), 6);
    cell->SetText(QStringLiteral("0"), 1); // zero stops the highlight and starts none
    EXPECT_EQ(cell->GetBlink(), 0);
    EXPECT_EQ(panel.m_blinkStarts.size(), 2);
    // The count is raised first so that the empty text has a highlight to stop.
    cell->SetText(QStringLiteral("5"), 1);
    cell->SetText(QString(), 1);
    EXPECT_EQ(cell->GetBlink(), 0);

    cell->ReplaceText(QStringLiteral("ATO"), 1); // no zero rule: a text always starts one
    EXPECT_EQ(cell->GetBlink(), 3);
    cell->ReplaceText(QStringLiteral("0"), 1);
    EXPECT_EQ(cell->GetBlink(), 6);
    EXPECT_EQ(cell->DecrementBlink(), 5);
    cell->SetBlink(1);
    // The counter stops at zero and does not go negative.
    EXPECT_EQ(cell->DecrementBlink(), 0);
    EXPECT_EQ(cell->DecrementBlink(), 0);
}

TEST(Cell, AnchorsAndNeighbours)
{
    const CRect rect(10, 20, 51, 37);
    struct Case {
        // The flags are 1 left, 2 right, 4 top, 8 bottom and 16 centre. The middle is halved in
        // whole numbers: (10 + 51) / 2 = 30 and (20 + 37) / 2 = 28. Combined flags such as 5 or 3,
        // and also 0, fall back to the centre.
        int flags;
        int x, y;
    } cases[] = {{1, 10, 28}, {2, 51, 28}, {4, 30, 20}, {8, 30, 37}, {16, 30, 28}, {5, 30, 28}, {3, 30, 28}, {0, 30, 28}};
    for (const Case& c : cases) {
        const CPoint p = CDNCell_Base::AnchorOf(rect, c.flags);
        EXPECT_EQ(p.x, c.x) << c.flags;
        EXPECT_EQ(p.y, c.y) << c.flags;
    }
    CDNCell_Base loose;
    loose.SetRect(rect);
    EXPECT_EQ(loose.AnchorPoint(16).x, 0); // no grid manager: no anchors

    FakeCellGridMan grid({3, 19, 5}, {CDNCell_Base::Class(), CDNCell_Base::Class(), CDNCell_Base::Class()}, 5);
    CDNCell_Base* centre = grid.Cell(2, 19);
    // The flags give the directions, the next argument the column steps and the last the row
    // steps. From row 2, one column right and two rows down is row 4 of column 5.
    EXPECT_EQ(centre->NeighbourRect(2 | 8, 1, 2), grid.Cell(4, 5)->GetRect());
    EXPECT_EQ(centre->NeighbourRect(1 | 4, 1, 1), grid.Cell(1, 3)->GetRect());
    // Two columns to the right of the middle one lies outside the grid, which yields an empty
    // rectangle.
    EXPECT_TRUE(centre->NeighbourRect(2, 2, 0).IsRectEmpty());
    // Columns up to and including the price column count as side 1, those after it as side 2.
    EXPECT_EQ(grid.Cell(0, 3)->SideCode(), 1);
    EXPECT_EQ(grid.Cell(0, 19)->SideCode(), 1);
    EXPECT_EQ(grid.Cell(0, 5)->SideCode(), 2);
    EXPECT_EQ(grid.Cell(0, 5)->OppositeSideCode(), 1);
    CDNCell_Base* fixed = grid.Cell(0, 3);
    // Attribute 7 makes the stored side override the column: side 1 becomes code 2 in a column
    // that otherwise gives 1.
    fixed->SetAttr(7, 1);
    fixed->SetSide(1);
    EXPECT_EQ(fixed->SideCode(), 2);
}

TEST(Cell, LinesTakeAnchorsFromTheirType)
{
    FakeCellGridMan grid({3, 19, 5}, {CDNCell_Base::Class(), CDNCell_Base::Class(), CDNCell_Base::Class()}, 5);
    struct Case {
        const char* name;
        int kind, row, type, targetRow;
        // Anchors and arrows use the same flags as AnchorOf. Type 2 runs from centre to centre,
        // with the arrow down or up depending on the target row. Type 1 crosses the cell towards
        // the outer edge: in the left column from the right edge (2) to the left edge (1), with
        // the arrow pointing left.
        int from, to, arrow;
    } cases[] = {
        {"to another row below", 3, 1, 2, 3, 16, 16, 8},
        {"to another row above", 3, 3, 2, 1, 16, 16, 4},
        {"out of the grid, left side", 3, 2, 1, 2, 2, 1, 1},
        {"out of the grid, right side", 5, 2, 1, 2, 1, 2, 2},
    };
    for (const Case& c : cases) {
        CDNCell_Base* cell = grid.Cell(c.row, c.kind);
        cell->SetLine(c.type, c.targetRow, 0);
        EXPECT_EQ(cell->GetLineFromAnchor(), c.from) << c.name;
        EXPECT_EQ(cell->GetLineToAnchor(), c.to) << c.name;
        EXPECT_EQ(cell->GetArrowDir(), c.arrow) << c.name;
    }
}

TEST(Cell, KindsAreMadeByClassName)
{
    // These are the ten registered names, so a new cell class needs an entry here and a higher
    // count below.
    const char* names[] = {"CDNCell_Base",      "CDNCell_Button",    "CDNCell_X",     "CDNCell_Combo",
                           "CDNCell_CurPrice",  "CDNCell_Hoga",      "CDNCell_HogaMiche", "CDNCell_HogaTitle",
                           "CDNCell_Order",     "CDNCell_Jango"};
    for (const char* name : names) {
        // Create hands over a new object, which the smart pointer deletes.
        std::unique_ptr<CDNCell_Base> cell(CDNCellClass::Create(QString::fromLatin1(name)));
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_STREQ(cell->GetClass()->GetName(), name);
        EXPECT_EQ(CDNCellClass::FromName(QString::fromLatin1(name)), cell->GetClass());
    }
    EXPECT_EQ(CDNCellClass::Create(QStringLiteral("CDNCell_Nothing")), nullptr);
    EXPECT_EQ(CDNCellClass::Names().size(), 10);

    std::unique_ptr<CDNCell_Base> hoga(CDNCell_HogaMiche::Class()->CreateObject());
    // The HogaMiche kind must also be usable as a CDNCell_Hoga, because it derives from it.
    EXPECT_NE(dynamic_cast<CDNCell_Hoga*>(hoga.get()), nullptr);
    EXPECT_NE(hoga->GetDrawer(), nullptr);
    std::unique_ptr<CDNCell_Base> button(CDNCellClass::Create(QStringLiteral("CDNCell_X")));
    EXPECT_EQ(button->GetBackColor(), RGB(200, 200, 200));
    EXPECT_EQ(button->GetColorAt(5), 0u);
    // These are the defaults of a new base cell; colour 4 is the orange that the painting test
    // expects for a blink.
    CDNCell_Base base;
    EXPECT_EQ(base.GetAttr(2), 37);
    EXPECT_EQ(base.GetAttr(3), 3);
    EXPECT_EQ(base.GetColorAt(4), RGB(255, 128, 0));
}

TEST(Cell, MergedCellsShowTheirFirstChild)
{
    FakeCellGridMan grid({3, 4, 19}, {CDNCell_Base::Class(), CDNCell_Base::Class(), CDNCell_Base::Class()}, 1);
    CDNCell_Base* a = grid.Cell(0, 3);
    CDNCell_Base* b = grid.Cell(0, 4);
    a->SetText(QStringLiteral("first"), 0);
    a->SetBackColor(RGB(1, 2, 3));
    b->SetText(QStringLiteral("second"), 0);
    // Both cells get the same list, a then b, so each is also in its own list. Reading through the
    // first child must therefore stop when that child is the cell itself.
    for (CDNCell_Base* cell : {a, b})
        for (CDNCell_Base* child : {a, b})
            cell->AddChild(child);
    EXPECT_EQ(b->GetText(), QStringLiteral("first"));
    EXPECT_EQ(b->GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(a->GetText(), QStringLiteral("first")); // its own first child is itself
    // The painted area is the union of both 40 × 16 children.
    EXPECT_EQ(b->PaintRect(), CRect(0, 0, 80, 16));
    // A press goes to the first child as well, not just the text and colour.
    b->Press();
    EXPECT_TRUE(a->IsPressed());
    b->ClearChildren();
    EXPECT_EQ(b->GetText(), QStringLiteral("second"));
}

TEST(Cell, ComboKeepsItsTextForThePlaceholderQuantity)
{
    FakeCellGridMan grid({7}, {CDNCell_Base::Class()}, 1);
    QWidget window;
    grid.m_panel->m_window = &window;
    auto* combo = static_cast<CDNCell_Combo*>(grid.m_panel->Replace(0, 0, CDNCell_Combo::Class()));
    ASSERT_NE(combo->GetComboBox(), nullptr);
    // isVisibleTo tells whether the box would show along with its window, so the window itself
    // need not be shown.
    EXPECT_FALSE(combo->GetComboBox()->isVisibleTo(&window));
    EXPECT_EQ(combo->GetComboBox()->property("controlId").toInt(), 1000);
    combo->AddItem(QStringLiteral("10"));
    combo->AddItem(QStringLiteral("20"));
    // New items go to the front, so the one added last has index 0.
    EXPECT_EQ(combo->GetComboBox()->itemText(0), QStringLiteral("20"));
    combo->SelectItem(QStringLiteral("10"));
    EXPECT_EQ(combo->GetRawText(), QStringLiteral("10"));

    combo->SetEditable(1);
    // A press and release on an editable combo opens its editor.
    combo->Press();
    combo->Unpress();
    EXPECT_TRUE(combo->GetComboBox()->isVisibleTo(&window));
    // The selection is cleared so that the typed text alone is what gets committed.
    combo->GetComboBox()->setCurrentIndex(-1);
    combo->GetComboBox()->setEditText(QStringLiteral("99989"));
    // 99989 is the placeholder quantity: committing it closes the editor but keeps the old text,
    // whereas the 35 below is taken over.
    combo->CommitEdit();
    EXPECT_EQ(combo->GetRawText(), QStringLiteral("10"));
    EXPECT_FALSE(combo->GetComboBox()->isVisibleTo(&window));

    combo->GetComboBox()->setEditText(QStringLiteral("35"));
    combo->CommitEdit();
    EXPECT_EQ(combo->GetRawText(), QStringLiteral("35"));
    EXPECT_EQ(combo->GetValue(), 35);
}

TEST(Cell, QuoteDotOnlyLeavesWithItsOwnSide)
{
    CDNCell_Hoga cell;
    // The steps run in order on one cell. A removal for the other side changes the stored side and
    // keeps the dot, so the same removal repeated does take effect.
    struct Step {
        int side, on;
        int dot, storedSide;
    } steps[] = {
        {0, 1, 1, 0}, // shown on side 0
        {1, 0, 1, 1}, // the other side's removal leaves it, storing side 1
        {1, 0, 0, 1}, // now side 1 removes it
        {1, 1, 1, 1},
        {1, 0, 0, 1},
    };
    for (const Step& s : steps) {
        cell.SetDot(s.side, s.on);
        EXPECT_EQ(cell.GetDot(), s.dot);
        EXPECT_EQ(cell.GetDotSide(), s.storedSide);
    }
}
