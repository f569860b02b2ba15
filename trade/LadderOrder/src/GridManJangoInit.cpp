// The cells, texts and colours of the balance layout.
#include "LadderOrder/GridManJango.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"


namespace {

// Builds the balance layout's title, price and totals panels and colours them. InitGrid creates
// the cells with their texts and default colours; ApplyColors later goes over the price rows, and
// over the title and totals when called with panel 5. Columns are addressed by kind, a negative
// index meaning that the layout lacks the column, so nearly every step tests for it. Cells are
// replaced by their special classes before attributes, sides or colours are set, since these
// belong to the cell object. The price column divides each row into a sell half on the left and a
// buy half on the right.
constexpr int kJangoTitleRowHeight = 21;
constexpr int kJangoTotalsRowHeight = 17;
// This is the row count at initialisation; the colouring code asks the panel for its current count
// instead.
constexpr int kJangoPriceRows = 50;

} // namespace

CGridManJango::CGridManJango(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManBase(control, showerMan, hogaMan)
{
}

// The base class is initialised first, then the three panels are rebuilt on top of it.
void CGridManJango::InitGrid(int reapply)
{
    CGridManBase::InitGrid(reapply);
    InitTitlePanel();
    if (CGridPanelBase* prices = GetPanel(2)) {
        prices->BuildGrid(CDNCell_Base::Class(), kJangoPriceRows, GetColCount());
        // Just row 0 gets its order and balance cells here. ColorPriceRow puts the same classes
        // into the rows it goes over.
        for (const int kind : {5, 6})
            if (GetColIndex(kind) >= 0)
                prices->ReplaceCell(0, GetColIndex(kind), CDNCell_Order::Class());
        for (const int kind : {17, 18})
            if (GetColIndex(kind) >= 0)
                prices->ReplaceCell(0, GetColIndex(kind), CDNCell_Jango::Class());
        prices->CreateScrollBar(1);
    }
    InitTotalsPanel();
}

// Lays out three rows: the bands with the item name between them, the column titles, and the row
// with the MP buttons and inputs. OnCellAction relies on these row numbers.
void CGridManJango::InitTitlePanel()
{
    CGridPanelBase* panel = GetPanel(0);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_Base::Class(), 3, GetColCount());
    for (int row = 0; row < 3; ++row)
        panel->SetRowHeight(row, kJangoTitleRowHeight);
    const auto col = [this](int kind) { return GetColIndex(kind); };
    // Returns null if the column is absent, so callers can test the result instead of the index.
    const auto replace = [&](int row, int kind, const CDNCellClass* cls) -> CDNCell_Base* {
        return col(kind) >= 0 ? panel->ReplaceCell(row, col(kind), cls) : nullptr;
    };
    // The two kinds may stand in either order on screen. With kind 9 at column 4 and kind 17 at
    // column 0, apply still gets 0 and 4; if either column is missing, the range is left out as a
    // whole.
    const auto range = [&](int row, int from, int to, auto&& apply) {
        if (col(from) >= 0 && col(to) >= 0)
            apply(row, qMin(col(from), col(to)), qMax(col(from), col(to)));
    };
    // Row 1 gets its button cells before any text or colour is set, so that the settings below
    // land on the cells that stay.
    for (const int kind : {19, 17, 18, 5, 6, 3, 4})
        replace(1, kind, CDNCell_Button::Class());
    range(2, 9, 15, [&](int r, int a, int b) { panel->ReplaceRowCells(r, a, b, CDNCell_Button::Class()); });
    range(2, 10, 16, [&](int r, int a, int b) { panel->ReplaceRowCells(r, a, b, CDNCell_Button::Class()); });
    for (const int kind : {5, 6})
        replace(2, kind, CDNCell_Order::Class());
    if (CDNCell_Base* band = GetCellAt(0, 0, col(19)))
        band->SetBackColor(GetColor(21));
    if (CDNCell_Base* align = GetCellAt(0, 1, col(19))) {
        align->SetBackColor(ladderlayout::kWhite);
        align->SetText(ladderlayout::Tr("Alignment"), 0);
    }
    const struct { int kind; const char* text; } titles[] = {{17, "Position"}, {18, "Position"}, {5, "Order"},
                                                             {6, "Order"},     {3, "OMS"},       {4, "OMS"},
                                                             {15, "Volume"},   {16, "Volume"},   {9, "Orders"},
                                                             {10, "Orders"}};
    for (const auto& t : titles)
        if (CDNCell_Base* cell = GetCellAt(0, 1, col(t.kind)))
            cell->SetText(ladderlayout::Tr(t.text), 0);
    // One colour serves a half twice: as the background of the band in row 0 and as the text
    // colour of the titles in row 1. All columns between the two kinds are included.
    const struct { int from; int to; COLORREF color; } halves[] = {{9, 17, ladderlayout::kRed}, {10, 18, ladderlayout::kBlue}};
    for (const auto& h : halves) {
        range(0, h.from, h.to, [&](int r, int a, int b) { panel->SetRowBackColor(r, a, b, h.color); });
        range(1, h.from, h.to, [&](int r, int a, int b) {
            panel->SetRowTextColor(r, a, b, h.color);
            panel->SetRowBackColor(r, a, b, GetColor(21));
        });
    }
    const struct { int kind; int to; const char* text; } bands[] = {{10, 18, "Buy"}, {9, 17, "Sell"}};
    for (const auto& b : bands) {
        if (CDNCell_Base* cell = GetCellAt(0, 0, col(b.kind))) {
            cell->SetTextColor(ladderlayout::kWhite);
            cell->SetText(ladderlayout::Tr(b.text), 0);
        }
        // The titled cell leads its merged band, so the band shows its text.
        if (col(b.kind) >= 0 && col(b.to) >= 0)
            panel->SpanCols(0, col(b.kind), col(b.to), 1);
    }
    // The MP button of a side covers its order count and volume columns, which is why a click on
    // any of the kinds 9, 15, 10 or 16 in row 2 counts as a press.
    const struct { int kind; int to; COLORREF back; } market[] = {{9, 15, ladderlayout::kRed}, {10, 16, ladderlayout::kBlue}};
    for (const auto& m : market) {
        if (CDNCell_Base* mp = GetCellAt(0, 2, col(m.kind))) {
            mp->SetBackColor(m.back);
            mp->SetTextColor(ladderlayout::kWhite);
            mp->SetText(ladderlayout::Tr("MP"), 0);
        }
        if (col(m.kind) >= 0 && col(m.to) >= 0)
            panel->SpanCols(2, col(m.kind), col(m.to), 1);
    }
    for (const int kind : {3, 4}) {
        // The input cells are swapped in late, but still ahead of their own colour and text and of
        // the side setting below.
        if (CDNCell_Base* input = replace(2, kind, CDNCell_Combo::Class())) {
            input->SetColorAt(3, ladderlayout::kInputBack);
            input->SetText(QStringLiteral("0"), 0);
        }
    }
    // Sides come last because replacing a cell afterwards would lose them.
    for (int row = 0; row < 3; ++row)
        FixRowSides(0, row);
    // The first number is the mark, the second the row: mark 1 points to the input row 2, mark 0
    // to the title row 1.
    SetRowMark(1, 2);
    SetRowMark(0, 1);
}

// Row 0 takes the sums and row 1 the buttons, whose kinds must match the cases in OnTotalsButton.
void CGridManJango::InitTotalsPanel()
{
    CGridPanelBase* panel = GetPanel(4);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_Base::Class(), 2, GetColCount());
    panel->SetRowHeight(0, kJangoTotalsRowHeight);
    panel->SetRowHeight(1, kJangoTotalsRowHeight);
    const auto col = [this](int kind) { return GetColIndex(kind); };
    // The grey strip runs from one order count column to the other, across the price column if
    // that lies between them.
    if (col(9) >= 0 && col(10) >= 0)
        panel->SetRowBackColor(0, qMin(col(9), col(10)), qMax(col(9), col(10)), ladderlayout::kTotalsGrey);
    for (const int kind : {3, 5, 17, 6, 18, 4, 19})
        if (col(kind) >= 0)
            panel->ReplaceCell(1, col(kind), CDNCell_Button::Class());
    if (CDNCell_Base* align = GetCellAt(4, 1, col(19))) {
        align->SetText(ladderlayout::Tr("Alignment"), 0);
        align->SetBackColor(ladderlayout::kWhite);
    }
    for (const int kind : {3, 4, 5, 6}) {
        if (CDNCell_Base* cancel = GetCellAt(4, 1, col(kind))) {
            cancel->SetBackColor(ladderlayout::kButtonGrey);
            cancel->SetTextColor(ladderlayout::kWhite);
            cancel->SetText(ladderlayout::Tr("Cancel"), 0);
        }
    }
    // Column 17 closes the sell balances and column 18 the buy balances, each with its own
    // background.
    const struct { int kind; COLORREF back; } closers[] = {{17, RGB(10, 109, 103)}, {18, ladderlayout::kClosedBack}};
    for (const auto& c : closers) {
        if (CDNCell_Base* closed = GetCellAt(4, 1, col(c.kind))) {
            closed->SetBackColor(c.back);
            closed->SetTextColor(ladderlayout::kWhite);
            closed->SetText(ladderlayout::Tr("Closed"), 0);
        }
    }
    for (const int kind : {9, 10, 15, 16, 5, 6, 3, 4})
        if (CDNCell_Base* cell = GetCellAt(4, 0, col(kind)))
            cell->SetAttr(5, 1);
    for (const int kind : {5, 6, 3, 4})
        if (CDNCell_Base* cell = GetCellAt(4, 0, col(kind)))
            cell->SetAttr(8, 0);
    for (int row = 0; row < 2; ++row)
        FixRowSides(4, row);
    // UpdateOrderTotals asks for mark 2 to find the row for the balance sums, so the mark has to
    // follow if the sums ever move.
    SetRowMark(2, 0);
}

// Gives every cell of a row its side by its position relative to the price column. With the price
// at column 5 of 11, columns 0 to 4 become sell and 6 to 10 buy. Without a price column there is
// no dividing line and nothing is changed.
void CGridManJango::FixRowSides(int panelIndex, int row)
{
    CGridPanelBase* panel = GetPanel(panelIndex);
    const int price = GetColIndex(PRICE_KIND);
    if (!panel || price < 0)
        return;
    for (int column = 0; column < panel->GetColCount(); ++column) {
        CDNCell_Base* cell = panel->CellOf(row, column);
        if (!cell || column == price)
            continue;
        // Fixed sides: the left half sells (its bars grow from the price side), the right
        // half buys.
        const bool sell = column < price;
        cell->SetAttr(7, sell ? 1 : 2);
        // The side is coded here as 1 for sell and 0 for buy, unlike the exit calls, where the
        // sell column passes 2.
        cell->SetSide(sell ? 1 : 0);
    }
}

// Panel 5 stands for the whole grid: the price panel is done in full through one nested call, then
// the title and totals.
void CGridManJango::ApplyColors(int panelIndex, int lastOnly)
{
    if (panelIndex == 5) {
        ApplyColors(2, 0);
        ApplyFixedPanelColors();
        return;
    }
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    panel->SetColumnAttr(15, 0, 1);
    panel->SetColumnAttr(16, 0, 1);
    const int rows = panel->GetRowCount();
    // With lastOnly set, a panel of 51 rows has just row 50 coloured, which suits a row that was
    // added at the end. For an empty panel the start would be -1, hence the test inside the loop.
    for (int row = lastOnly ? rows - 1 : 0; row < rows; ++row)
        if (row >= 0)
            ColorPriceRow(panelIndex, row);
    // The colours by kind must follow the row loop, because ColorPriceRow puts new cells into
    // these columns and they would otherwise miss the colours.
    for (const int kind : {5, 17, 3})
        SetKindBackColor(kind, GetColor(16));
    for (const int kind : {6, 18, 4})
        SetKindBackColor(kind, GetColor(17));
    for (const int kind : {5, 17, 3, 6, 18, 4, 15, 16, 9, 10})
        SetKindTextColor(kind, GetColor(3));
}

// Prepares one row from scratch: quantity formats, order and balance cells, sides, and finally the
// price cell. The panel must exist, which ApplyColors has checked before it calls.
void CGridManJango::ColorPriceRow(int panelIndex, int row)
{
    CGridPanelBase* panel = GetPanel(panelIndex);
    const auto col = [this](int kind) { return GetColIndex(kind); };
    CDNCell_Base* quantity[4] = {GetCellAt(panelIndex, row, col(15)), GetCellAt(panelIndex, row, col(16)),
                                 GetCellAt(panelIndex, row, col(9)), GetCellAt(panelIndex, row, col(10))};
    // The four quantity columns are treated as a set; if one is missing, none gets the format or
    // the background.
    if (quantity[0] && quantity[1] && quantity[2] && quantity[3]) {
        for (CDNCell_Base* cell : quantity) {
            cell->SetAttr(2, ladderlayout::kFormat38);
            cell->SetBackColor(GetColor(22));
        }
    }
    for (const int kind : {5, 6, 3, 4})
        if (col(kind) >= 0)
            panel->ReplaceCell(row, col(kind), CDNCell_Order::Class());
    for (const int kind : {17, 18})
        if (col(kind) >= 0)
            panel->ReplaceCell(row, col(kind), CDNCell_Jango::Class());
    // The cells just replaced start without a side, so it is assigned again here.
    FixRowSides(panelIndex, row);
    if (col(PRICE_KIND) < 0)
        return;
    CDNCell_Base* price = panel->ReplaceCell(row, col(PRICE_KIND), CDNCell_Hoga::Class());
    if (!price)
        return;
    price->SetLayer(0, GetColor(22), ladderlayout::kBlack);
    // Row numbers match the price map in panel 2 alone. Rows without an entry keep an empty price
    // cell with its base layer and skip the order setup.
    const SHogaRowEntry* entry = panelIndex == 2 ? GetMapHogaRow()->FindByRow(row) : nullptr;
    if (!entry)
        return;
    ladderlayout::ShowRowPrice(this, price, *entry);
    InitOrderCell(price);
}

// Puts the configured colours over the fixed red and blue from InitTitlePanel: colour 12 for the
// sell half and 13 for the buy half. The MP buttons below use the same pair.
void CGridManJango::ApplyFixedPanelColors()
{
    const auto col = [this](int kind) { return GetColIndex(kind); };
    const auto back = [this](int panel, int row, int kind, COLORREF color) {
        if (CDNCell_Base* cell = GetCellAt(panel, row, GetColIndex(kind)))
            cell->SetBackColor(color);
    };
    const auto text = [this](int panel, int row, int kind, COLORREF color) {
        if (CDNCell_Base* cell = GetCellAt(panel, row, GetColIndex(kind)))
            cell->SetTextColor(color);
    };
    if (CGridPanelBase* title = GetPanel(0)) {
        back(0, 0, 19, GetColor(21));
        back(0, 1, 19, ladderlayout::kWhite);
        const struct { int from; int to; int color; } halves[] = {{9, 17, 12}, {10, 18, 13}};
        for (const auto& h : halves) {
            if (col(h.from) < 0 || col(h.to) < 0)
                continue;
            const int a = qMin(col(h.from), col(h.to));
            const int b = qMax(col(h.from), col(h.to));
            title->SetRowBackColor(0, a, b, GetColor(h.color));
            title->SetRowTextColor(1, a, b, GetColor(h.color));
            title->SetRowBackColor(1, a, b, GetColor(21));
        }
        for (const int kind : {10, 18, 9, 17})
            text(0, 0, kind, ladderlayout::kWhite);
        back(0, 2, 9, GetColor(12));
        back(0, 2, 15, GetColor(12));
        back(0, 2, 10, GetColor(13));
        back(0, 2, 16, GetColor(13));
        for (const int kind : {17, 18, 5, 6}) {
            back(0, 2, kind, GetColor(22));
            text(0, 2, kind, GetColor(3));
        }
        // The inputs take their background through colour slot 1, whereas InitTitlePanel filled
        // slot 3.
        for (const int kind : {3, 4})
            if (CDNCell_Base* input = GetCellAt(0, 2, col(kind)))
                input->SetColorAt(1, GetColor(22));
        back(0, 1, 19, GetColor(22));
        text(0, 1, 19, GetColor(3));
        back(0, 2, 19, GetColor(22));
    }
    if (CGridPanelBase* totals = GetPanel(4)) {
        back(4, 1, 19, GetColor(22));
        text(4, 1, 19, GetColor(3));
        if (col(9) >= 0 && col(10) >= 0)
            totals->SetRowBackColor(0, qMin(col(9), col(10)), qMax(col(9), col(10)), ladderlayout::kTotalsGrey);
    }
}

// The balance columns get red and blue text after the base colours. ApplyColors sets the same two
// kinds to colour 3, so whichever of the two runs last decides what is shown.
void CGridManJango::ApplyGridColors()
{
    CGridManBase::ApplyGridColors();
    SetKindTextColor(17, ladderlayout::kRed);
    SetKindTextColor(18, ladderlayout::kBlue);
}

void CGridManJango::ApplyProperties(CParseProperty* bag)
{
    // The base class handles the bag first, so the four settings below are marked last.
    CGridManBase::ApplyProperties(bag);
    // The balance columns are offered here.
    ladderlayout::MarkSettings(this, bag,
                               {{"_DISABLE_SHOWPANEL_MICHE_", "1"}, {"_DISALBE_SHOWCOL_STOPJAN_", "1"},
                                {"_DISABLE_SHOWCOL_X_", "1"}, {"_DISABLE_SHOWCOL_JANGO_", "0"}});
}
