/*
 * Builds boards from lists of column kind and design width, then checks the text, colours,
 * attributes and widths that the layout leaves on their cells. Cells are looked up by kind, so a
 * check does not depend on where a column stands. The Board fixture has already run layout,
 * colours and width fitting in its constructor, which is why the checks can start at once. A test
 * that changes column weights later has to run the layout and the width pass again. The last test
 * goes through the property bag and looks at the options and cell texts that follow from it.
 */
#include "DerivGridFixture.h"
#include "LadderDeriv/DNCellJM.h"
#include "LadderDeriv/GridManFutures.h"
#include "LadderDeriv/GridManOptions.h"
#include "LadderGrid/DNCellButton.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

TEST(BoardLayout, FuturesHeaderTextsSpansAndTheCodeColumnTakesTheSpareWidth)
{
    Board<CGridManJMFut> board(kRowColumns);
    // Kinds 61 and 63 occur in both rows: in row 0 each is the title of a pair, and in row 1 it is
    // the B half of that pair, with 62 and 64 as the S halves.
    struct Title {
        int row, kind;
        const char* text;
    } titles[] = {{0, 57, "종목"}, {0, 59, "대비"}, {0, 61, "미체결"}, {0, 63, "잔고"},
                  {1, 61, "B"},    {1, 62, "S"},    {1, 63, "B"},      {1, 64, "S"}};
    for (const Title& t : titles)
        EXPECT_EQ(board.Header(t.row, t.kind)->GetText(), QString::fromUtf8(t.text)) << t.row << " " << t.kind;
    EXPECT_TRUE(board.Header(0, 61)->IsMerged());
    EXPECT_EQ(board.Header(0, 57)->PaintRect().Height(), 40); // spans both header rows
    EXPECT_NE(dynamic_cast<CDNCell_JM*>(board.Body(0, 62)), nullptr);
    EXPECT_EQ(board.Body(0, 59)->GetAttr(2), 38);
    EXPECT_EQ(board.Body(0, 61)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_BUY_BACK));
    EXPECT_EQ(board.Body(0, 62)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_SELL_BACK));
    EXPECT_EQ(board.Header(1, 62)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_HEADER_BACK));
    EXPECT_EQ(board.Body(0, 59)->Height(), 20);

    // The body's columns fill its width less the scroll bar; the header's last column
    // reaches over the scroll bar.
    CGridPanelBase* body = board.grid->GetPanel(2);
    CGridPanelBase* header = board.grid->GetPanel(0);
    EXPECT_EQ(body->GetTotalWidth(), body->GetRect().Width() - body->GetScrollBarWidth());
    EXPECT_EQ(header->GetTotalWidth(), body->GetRect().Width());
    // The design widths add up to 210 in a control made 600 wide, so there is spare room to give
    // out. Only the order of the two widths is compared, which keeps the check independent of the
    // scroll bar's size.
    const int code = board.Body(0, 57)->Width();
    const int change = board.Body(0, 59)->Width();
    EXPECT_GT(code, change);
}

TEST(BoardLayout, OptionHeaderSidesAndAtmButton)
{
    // The two sides mirror each other around the strike column 19: 40, 60 and four times 25 on the
    // left, the reverse on the right. Kinds with width 0 exist but take no room.
    const QList<QPair<int, int>> columns{{23, 0},  {24, 0},  {29, 40}, {30, 60}, {25, 25}, {26, 25},
                                         {27, 25}, {28, 25}, {19, 50}, {42, 25}, {43, 25}, {44, 25},
                                         {45, 25}, {47, 60}, {46, 40}, {41, 0},  {40, 0}};
    Board<CGridManJMOpt> board(columns);
    EXPECT_NE(dynamic_cast<CDNCell_Button*>(board.Header(0, 19)), nullptr);
    EXPECT_EQ(board.Header(0, 19)->GetText(), u"ATM"_qs);
    EXPECT_EQ(board.Header(1, 19)->GetText(), u"행사가"_qs);
    EXPECT_EQ(board.Header(0, 30)->GetText(), u"콜옵션"_qs);
    EXPECT_EQ(board.Header(0, 47)->GetText(), u"풋옵션"_qs);
    EXPECT_EQ(board.Header(0, 43)->GetText(), u"미체결"_qs);
    EXPECT_EQ(board.Header(1, 43)->GetText(), u"S"_qs);
    // Row 0 keeps red over the calls and blue over the puts after the colours are applied.
    const auto painted = [&](int kind) {
        // Draws the header cell on a canvas filled with a colour no check expects, so an unpainted
        // pixel cannot pass. The canvas reaches to the cell's far corner because the cell draws at
        // its own grid position. PaintRect is used because it covers the whole span of a merged
        // title.
        CDNCell_Base* cell = board.Header(0, kind);
        const CRect rect = cell->PaintRect();
        PixelCanvas canvas(rect.right + 2, rect.bottom + 2, RGB(1, 2, 3));
        cell->Draw(&canvas.painter);
        return canvas.At(rect.left + 2, rect.top + 2);
    };
    EXPECT_EQ(painted(30), kRise);
    EXPECT_EQ(painted(26), kRise);
    EXPECT_EQ(painted(47), kFall);
    EXPECT_EQ(board.Header(1, 30)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_HEADER_BACK));
    EXPECT_EQ(board.Header(0, 19)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_HEADER_BACK));
    // The body colour agrees with the B or S title over the column; 43, for instance, is titled S
    // and takes the sell colour.
    EXPECT_EQ(board.Body(0, 25)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_BUY_BACK));
    EXPECT_EQ(board.Body(0, 43)->GetBackColor(), board.grid->GetColor(CGridManDerivBase::CLR_SELL_BACK));
    EXPECT_EQ(board.Body(0, 29)->GetAttr(2), 38);

    // Widths follow the design widths: hiding the order columns gives their room to the
    // others (the board's price mode).
    for (int kind : {25, 26, 27, 28, 42, 43, 44, 45})
        board.grid->SetColWeight(kind, 0);
    // New weights reach the cells through both calls, in the fixture's order: the layout first,
    // then the widths.
    board.grid->LayoutColumns();
    board.grid->ApplyColumnWidths();
    EXPECT_EQ(board.Body(0, 25)->Width(), 0);
    // With eight columns of 25 hidden, 250 of the 450 design units remain, and kind 30 holds 60 of
    // them against 40 for kind 29.
    EXPECT_GT(board.Body(0, 30)->Width(), board.Body(0, 29)->Width());
    // The body's columns end at its scroll bar, which the last put column is not under;
    // the header's last column reaches over the scroll bar to the grid's edge.
    CGridPanelBase* body = board.grid->GetPanel(2);
    CGridPanelBase* header = board.grid->GetPanel(0);
    // With a scroll bar of width 0 the body and header totals below would be equal, and the checks
    // could not tell the two rules apart.
    ASSERT_GT(body->GetScrollBarWidth(), 0);
    EXPECT_EQ(body->GetRect().Width(), board.grid->GetGrid()->width());
    EXPECT_EQ(body->GetTotalWidth(), body->GetRect().Width() - body->GetScrollBarWidth());
    EXPECT_EQ(header->GetTotalWidth(), body->GetRect().Width());
    EXPECT_GT(board.Body(0, 46)->Width(), 0);
}

TEST(BoardLayout, ValueBoardHeadersAreRedOverTheCallsAndBlueOverThePuts)
{
    // Ten call columns (30 to 39) and ten put columns (47 to 56) stand around the strike column,
    // so the same j addresses the matching column on either side.
    QList<QPair<int, int>> columns{{23, 0}, {24, 0}};
    for (int j = 0; j < 10; ++j)
        columns.append({30 + j, 50});
    columns.append({19, 60});
    for (int j = 0; j < 10; ++j)
        columns.append({47 + j, 50});
    Board<CGridManJMOpt_Power> board(columns);
    EXPECT_EQ(board.Header(0, 19)->GetText(), u"행사가"_qs);
    EXPECT_NE(dynamic_cast<CDNCell_Button*>(board.Header(0, 19)), nullptr);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(board.Header(0, 30 + j)->GetText(), u"콜"_qs);
        EXPECT_EQ(board.Header(0, 30 + j)->GetBackColor(), kRise) << j;
        EXPECT_EQ(board.Header(0, 47 + j)->GetBackColor(), kFall) << j;
        EXPECT_EQ(board.Header(0, 47 + j)->GetTextColor(), COLORREF(0xFFFFFF)) << j;
    }
    // Values are numbers with two decimals, the volume without; codes stay texts.
    EXPECT_EQ(board.Body(0, 32)->GetAttr(6), 2);
    EXPECT_EQ(board.Body(0, 31)->GetAttr(6), 0);
    // Attribute 5 is 1 on a number cell and 0 on a text cell, while attribute 6 holds the number
    // of decimals.
    EXPECT_EQ(board.Body(0, 31)->GetAttr(5), 1);
    EXPECT_EQ(board.Body(0, 23)->GetAttr(5), 0);
}

TEST(BoardLayout, TheCodeDisplayPropertyChoosesTheCodeCellsText)
{
    // Text that is empty or no number counts as option 0. Option 0 leaves the cell without an
    // alternative text (-1), and options 1 and 2 both select index 0.
    struct Case {
        const char* value;
        int option;
        int altIndex;
    } cases[] = {{"1", 1, 0}, {"0", 0, -1}, {"", 0, -1}, {"x", 0, -1}, {"2", 2, 0}};
    for (const Case& c : cases) {
        Board<CGridManJMFut> board(kRowColumns);
        board.grid->ResetSeriesRows(1);
        board.Place(0, u"10100000"_qs, u"K10100000"_qs);
        // Option 5 is switched on first, so that finding it at 0 afterwards shows that loading the
        // properties cleared it.
        board.grid->SetOption(5, 1);
        CParseProperty bag;
        bag.SetValue(u"_KOFEXCODE_"_qs, QLatin1String(c.value));
        bag.SetValue(u"_FONT_"_qs, u"12"_qs);
        board.grid->LoadProperties(&bag);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(board.grid->GetOption(36), c.option);
        EXPECT_EQ(board.grid->GetOption(5), 0);
        EXPECT_EQ(board.Body(0, 57)->GetAltTextIndex(), c.altIndex);
        // The cell's own text stays the code whichever alternative is chosen.
        EXPECT_EQ(board.BodyText(0, 57), u"10100000"_qs);
        // After loading, an empty value reads back as "0", while "x" stays in the bag as it was
        // although it counts as option 0.
        EXPECT_EQ(bag.GetValue(u"_KOFEXCODE_"_qs, QString()), QLatin1String(*c.value ? c.value : "0"));
    }
}
