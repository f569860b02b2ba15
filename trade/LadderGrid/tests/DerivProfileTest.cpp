/*
 * Checks a board built on CGridManDerivBase: the colour it gives a signed value text, which
 * framework calls reach its overridable hooks, and how a base cell swaps its text for an alternate
 * one. RecordingBoard writes each hook call into a string list, so a test can compare what arrived
 * and in which order. In both board tests the ladder is declared before the board that points to
 * it, and so is destroyed after it.
 */
#include "LadderControlFake.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManDeriv.h"
#include "LadderGrid/GridPanelBase.h"

#include <gtest/gtest.h>

namespace {

// A board on the profile that records which of its hooks the framework reached.
class RecordingBoard : public CGridManDerivBase {
public:
    using CGridManDerivBase::CGridManDerivBase;
    void ApplyPanelColors(int panel, int arg) override { calls << u"ApplyPanelColors %1 %2"_qs.arg(panel).arg(arg); }
    void ApplyColumnWidths() override { calls << u"ApplyColumnWidths"_qs; }
    void OnCellClick(const CCellXY& c) override
    {
        calls << u"OnCellClick %1 %2 %3"_qs.arg(c.m_nRow).arg(c.m_nCol).arg(c.m_nPanel);
    }
    void SetNameTextMode(int mode) override { calls << u"SetNameTextMode %1"_qs.arg(mode); }
    void LoadProperties(CParseProperty*) override { calls << u"LoadProperties"_qs; }
    QStringList calls;
};

} // namespace

TEST(DerivProfile, SignColoursOfValueTexts)
{
    // A COLORREF holds blue, green, red from high byte to low: 0x3C37E6 is red 230, green 55, blue
    // 60, and 0xE66423 is a blue. The values 0.00000001 and 0.000000001 bracket the limit below
    // which a number counts as zero; an empty or unreadable text counts as zero too.
    struct Case {
        const char* value;
        COLORREF color; // 0 stands for the normal text colour
    } cases[] = {
        {"1.25", 0x3C37E6}, {"0.00000001", 0x3C37E6}, {"-3", 0xE66423}, {"-0.00000001", 0xE66423},
        {"0.000000001", 0}, {"0", 0},                 {"", 0},          {"abc", 0},
        {" +2", 0x3C37E6},
    };
    RecordingLadder ladder;
    RecordingBoard board(&ladder, nullptr, nullptr);
    for (const Case& c : cases) {
        const COLORREF expected = c.color ? c.color : board.GetColor(CGridManDerivBase::CLR_NORMAL_TEXT);
        EXPECT_EQ(board.GetSignColor(QLatin1String(c.value)), expected) << c.value;
    }
}

TEST(DerivProfile, TheFrameworkStepsReachTheBoardsHooksOnly)
{
    RecordingLadder ladder;
    RecordingBoard board(&ladder, nullptr, nullptr);
    // Cell 3,0 of panel 2 is used below, so the panel and one column are set up first.
    board.CreatePanel(2, CGridPanelBase::Class(), 0);
    board.AddColumn(19, 10);
    // The layout step only loads the colours: nothing is re-applied, no property is read.
    board.BuildLayout(1);
    board.InitGrid(1);
    EXPECT_TRUE(board.calls.isEmpty());

    board.ApplyColors(2, 7);
    board.ApplyColumns();
    board.ApplyProperties(&ladder.bag);
    board.SetCodeMode(-1);
    CCellXY cell{3, 0, 2};
    EXPECT_EQ(board.OnCellAction(0, &cell, 1, 1, 0, 1), 0); // a left release is a click
    EXPECT_EQ(board.OnCellAction(0, &cell, 1, 1, 0, 0), 0); // a double click is not
    EXPECT_EQ(board.OnCellAction(1, &cell, 1, 1, 0, 1), 0);
    // The whole list is compared, so it also proves the order and that three cell actions gave a
    // single click.
    EXPECT_EQ(board.calls, QStringList({u"ApplyPanelColors 2 7"_qs, u"ApplyColumnWidths"_qs, u"LoadProperties"_qs,
                                        u"SetNameTextMode -1"_qs, u"OnCellClick 3 0 2"_qs}));
    // Clicks never queue or send orders.
    EXPECT_TRUE(ladder.sent.isEmpty());
    EXPECT_TRUE(board.GetQueue().isEmpty());

    // The count is still 5, so a theme reload reaches none of the recorded hooks.
    board.ReloadTheme();
    EXPECT_EQ(board.calls.size(), 5);
    EXPECT_TRUE(board.m_strAtmKey.isEmpty());
    EXPECT_TRUE(board.IsDomestic());
    board.SetMarketKind(2);
    EXPECT_FALSE(board.IsDomestic());
}

TEST(DerivProfile, AlternateTextsReplaceTheCellTextWhileChosen)
{
    CDNCell_Base cell;
    cell.SetText(u"10100000"_qs, 0);
    cell.SetAltText(0, u"KRFUT1"_qs);
    EXPECT_EQ(cell.GetText(), u"10100000"_qs);
    cell.SetAltTextIndex(0);
    EXPECT_EQ(cell.GetText(), u"KRFUT1"_qs);
    cell.SetAltTextIndex(3); // an index without a text shows nothing
    EXPECT_EQ(cell.GetText(), QString());
    // Index -1 brings back the cell's own text, which SetAltText did not overwrite.
    cell.SetAltTextIndex(-1);
    EXPECT_EQ(cell.GetText(), u"10100000"_qs);
    // Font index 12 is split into its last digit 2 (attribute 3) and a bold flag 1 (attribute 4),
    // as the bold fonts start at index 10.
    cell.SetFontIndex(12);
    EXPECT_EQ(cell.GetAttr(3), 2);
    EXPECT_EQ(cell.GetAttr(4), 1);
}
