// The cells, texts and colours of the unfilled-orders layout (and of the group layout,
// which differs in the subtype branches of the price column).
#include "LadderOrder/GridManMiche.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/LadderControl.h"


namespace {

// Row count of the price panel alone. The order panels get their rows one at a time from
// CopyOrdersToPanel.
constexpr int kMichePriceRows = 50;

} // namespace

CGridManMiche::CGridManMiche(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManBase(control, showerMan, hogaMan)
{
}

// Without a control the layout behaves as subtype 0.
int CGridManMiche::SubType() const
{
    return GetControl() ? GetControl()->GetSubType() : 0;
}

// The base sets up the grid first, and the panels of this layout are then built on top of it.
// GetPanel may return null, so each panel is tested before use.
void CGridManMiche::InitGrid(int reapply)
{
    CGridManBase::InitGrid(reapply);
    InitTitlePanel();
    if (CGridPanelBase* prices = GetPanel(2))
        prices->BuildGrid(CDNCell_Base::Class(), kMichePriceRows, GetColCount());
    for (const int index : {2, 3})
        if (CGridPanelBase* panel = GetPanel(index))
            panel->SetBorders(CGridPanelBase::BorderTop);
    InitTotalsPanel();
    for (const int index : {1, 2, 3})
        if (CGridPanelBase* panel = GetPanel(index))
            panel->CreateScrollBar(1);
}

// Builds row 0 with the column titles and row 1 with the inputs and market buttons. BuildGrid
// fills the panel with plain cells, and some are then exchanged for buttons, combos or order
// cells. Text and colours belong after the exchange, so that they land on the cell that stays.
void CGridManMiche::InitTitlePanel()
{
    CGridPanelBase* panel = GetPanel(0);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_Base::Class(), 2, GetColCount());
    const auto col = [this](int kind) { return GetColIndex(kind); };
    const auto replace = [&](int row, int kind, const CDNCellClass* cls) -> CDNCell_Base* {
        // A column index below 0 means that the layout does not have that kind. The result is null
        // then, which is why callers test it before setting anything.
        return col(kind) >= 0 ? panel->ReplaceCell(row, col(kind), cls) : nullptr;
    };
    for (const int kind : {5, 6})
        replace(1, kind, CDNCell_Order::Class());
    for (const int kind : {5, 6, 3, 4})
        replace(0, kind, CDNCell_Button::Class());
    const int last = panel->GetColCount() - 1;
    if (last >= 0 && col(PRICE_KIND) >= 0) {
        panel->SetRowBackColor(0, 0, last, GetColor(21));
        panel->SetRowTextColor(0, 0, col(PRICE_KIND), ladderlayout::kBlue);
        // Titles up to the price column are blue, and those from the rate column to the right edge
        // are red. Without a rate column the red part is left out.
        if (col(RATE_KIND) >= 0)
            panel->SetRowTextColor(0, col(RATE_KIND), last, ladderlayout::kRed);
    }
    // The flag is false for "X", which is shown as it stands and not passed to Tr.
    const struct { int kind; const char* text; bool translate; } titles[] = {
        {3, "STOP", true},    {4, "STOP", true},    {5, "Sell", true},   {6, "Buy", true},
        {13, "X", false},     {14, "X", false},     {15, "Volume", true}, {16, "Volume", true},
        {9, "Count", true},   {10, "Count", true},  {20, "Rate", true}};
    for (const auto& t : titles)
        if (CDNCell_Base* cell = GetCellAt(0, 0, col(t.kind)))
            cell->SetText(t.translate ? ladderlayout::Tr(t.text) : QString::fromLatin1(t.text), 0);
    for (const int kind : {3, 4}) {
        if (CDNCell_Base* input = replace(1, kind, CDNCell_Combo::Class())) {
            input->SetColorAt(3, ladderlayout::kInputBack);
            // The stop inputs start at "0", while the combos of kinds 1 and 2 below get a list and
            // can be typed into.
            input->SetText(QStringLiteral("0"), 0);
        }
    }
    for (const int kind : {1, 2}) {
        if (auto* input = dynamic_cast<CDNCell_Combo*>(replace(1, kind, CDNCell_Combo::Class()))) {
            input->SetEditable(1);
            input->SetColorAt(3, ladderlayout::kInputBack);
            // Adds ten entries, from 100 down to 10 in steps of 10.
            for (int percent = 100; percent >= 10; percent -= 10)
                input->AddItem(QString::number(percent));
        }
    }
    for (const int kind : {9, 10}) {
        if (CDNCell_Base* market = replace(1, kind, CDNCell_Button::Class())) {
            market->SetText(ladderlayout::Tr("Market"), 0);
            market->SetTextColor(ladderlayout::kWhite);
            // Blue for kind 9 and red for kind 10 match the sell and buy texts that OnMarketButton
            // shows for them.
            market->SetBackColor(kind == 9 ? ladderlayout::kBlue : ladderlayout::kRed);
        }
    }
    // Subtype 3 makes one tall button out of both title rows: the two cells are exchanged first
    // and merged last, with the text on the upper one. The other subtypes get a button in row 0
    // only and keep row 1 free for the text that UpdateTotals may write there.
    if (SubType() == 3) {
        for (const int row : {0, 1})
            if (CDNCell_Base* cell = replace(row, PRICE_KIND, CDNCell_Button::Class()))
                cell->SetBackColor(ladderlayout::kWhite);
        if (CDNCell_Base* align = GetCellAt(0, 0, col(PRICE_KIND)))
            align->SetText(ladderlayout::Tr("Alignment"), 0);
        if (col(PRICE_KIND) >= 0)
            panel->MergeColumnCells(col(PRICE_KIND), 0, 1, 1);
    } else if (CDNCell_Base* align = replace(0, PRICE_KIND, CDNCell_Button::Class())) {
        align->SetBackColor(ladderlayout::kWhite);
        align->SetText(ladderlayout::Tr("Alignment"), 0);
    }
    SetRowMark(1, 1);
    SetRowMark(0, 0);
}

// Builds row 0 for the sums and row 1 for the cancel buttons. Only the price column differs by
// subtype, and its cells must agree with what OnTotalsAction does for the same subtype and row.
void CGridManMiche::InitTotalsPanel()
{
    CGridPanelBase* panel = GetPanel(4);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_Base::Class(), 2, GetColCount());
    const auto col = [this](int kind) { return GetColIndex(kind); };
    // Turns the whole stretch of row 1 between two kinds into buttons, whichever of them stands
    // further left. If kind 2 is in column 9 and kind 4 in column 7, cells 7 to 9 are exchanged.
    // Nothing happens if one of the columns is absent.
    const auto span = [&](int from, int to) {
        if (col(from) >= 0 && col(to) >= 0)
            panel->ReplaceRowCells(1, qMin(col(from), col(to)), qMax(col(from), col(to)), CDNCell_Button::Class());
    };
    span(1, 3);
    span(2, 4);
    for (const int kind : {5, 6})
        if (col(kind) >= 0)
            panel->ReplaceCell(1, col(kind), CDNCell_Button::Class());
    const int price = col(PRICE_KIND);
    // Gives null when there is no price column, so the callers below test the result.
    const auto button = [&](int row) { return price >= 0 ? panel->ReplaceCell(row, price, CDNCell_Button::Class()) : nullptr; };
    switch (SubType()) {
    case 0:
        if (CDNCell_Base* cell = panel->CellOf(0, price))
            cell->SetText(QString(), 0);
        if (CDNCell_Base* all = button(1))
            all->SetText(ladderlayout::Tr("All Cancel"), 0);
        break;
    case 1:
    case 2:
        // In subtypes 1 and 2 this cell is the button that the group layout answers with
        // ToggleFixedQuotes.
        if (CDNCell_Base* align = button(0)) {
            align->SetText(ladderlayout::Tr("Alignment"), 0);
            align->SetBackColor(ladderlayout::kWhite);
        }
        if (CDNCell_Base* all = button(1))
            all->SetText(ladderlayout::Tr("All Cancel"), 0);
        break;
    case 3:
        // Both rows become buttons before they are merged, and the upper one carries the text.
        // OnTotalsAction therefore cancels everything from row 0 as well as from row 1.
        button(1);
        if (CDNCell_Base* all = button(0)) {
            all->SetBackColor(ladderlayout::kButtonGrey);
            all->SetText(ladderlayout::Tr("All Cancel"), 0);
        }
        if (price >= 0)
            panel->MergeColumnCells(price, 0, 1, 1);
        break;
    default:
        break;
    }
    // Runs after the exchanges above, so the text goes to the final button cells.
    for (const int kind : {3, 4, 1, 2, 5, 6})
        if (CDNCell_Base* cell = panel->CellOf(1, col(kind)))
            cell->SetText(ladderlayout::Tr("Cancel"), 0);
    const int last = panel->GetColCount() - 1;
    if (last >= 0) {
        panel->SetRowTextColor(1, 0, last, ladderlayout::kWhite);
        panel->SetRowBackColor(0, 0, last, ladderlayout::kTotalsGrey);
    }
    if (CDNCell_Base* cell = panel->CellOf(0, price))
        cell->SetTextColor(ladderlayout::kWhite);
    const struct { int kind; COLORREF back; } backs[] = {{5, ladderlayout::kCancelSell}, {6, ladderlayout::kCancelBuy},
                                                         {1, ladderlayout::kButtonGrey}, {2, ladderlayout::kButtonGrey}, {3, ladderlayout::kButtonGrey},
                                                         {4, ladderlayout::kButtonGrey}};
    for (const auto& b : backs)
        if (CDNCell_Base* cell = panel->CellOf(1, col(b.kind)))
            cell->SetBackColor(b.back);
    // The price cells of subtype 0 get their colours here because the grey laid over the full
    // width of row 0 above would replace an earlier one.
    if (SubType() == 0) {
        if (CDNCell_Base* cell = panel->CellOf(0, price))
            cell->SetBackColor(ladderlayout::kClosedBack);
        if (CDNCell_Base* cell = panel->CellOf(1, price))
            cell->SetBackColor(ladderlayout::kButtonGrey);
        for (const int kind : {9, 15, 16, 5, 6})
            if (CDNCell_Base* cell = panel->CellOf(0, col(kind)))
                cell->SetAttr(5, 1);
    }
}

// Index 5 stands for the whole grid: it recolours panels 1 to 3 and then the title and totals
// panels. Another index handles that one panel. With lastOnly set, just the last row is handled,
// which CopyOrdersToPanel needs after adding a row: ColorOrderRow exchanges cells, so a full pass
// would also exchange those of rows that already hold orders.
void CGridManMiche::ApplyColors(int panelIndex, int lastOnly)
{
    if (panelIndex == 5) {
        for (const int index : {1, 2, 3})
            ApplyColors(index, 0);
        ApplyFixedPanelColors();
        return;
    }
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    const int rows = panel->GetRowCount();
    // With 4 rows and lastOnly set the loop starts at row 3. In an empty panel qMax gives 0 and
    // the loop does not run.
    for (int row = lastOnly ? qMax(0, rows - 1) : 0; row < rows; ++row)
        ColorOrderRow(panelIndex, row);
    // Kinds 5, 3 and 1 belong to one side and share colour 16, and kinds 6, 4 and 2 share colour
    // 17 for the other side. ColorOrderRow uses the same split for its cells.
    for (const int kind : {5, 3, 1})
        SetKindBackColor(kind, GetColor(16));
    for (const int kind : {6, 4, 2})
        SetKindBackColor(kind, GetColor(17));
    for (const int kind : {13, 14, 9, 10, 15, 16})
        SetKindBackColor(kind, GetColor(22));
    for (const int kind : {5, 3, 1, 6, 4, 2, 13, 14, 9, 10, 15, 16})
        SetKindTextColor(kind, GetColor(3));
}

// Does more than colour: it exchanges the cells of the row for their working types, writes the
// price and rate, and links the order cells to their "X" cells. The panel must exist, which
// ApplyColors has checked before calling.
void CGridManMiche::ColorOrderRow(int panelIndex, int row)
{
    CGridPanelBase* panel = GetPanel(panelIndex);
    const auto col = [this](int kind) { return GetColIndex(kind); };
    const auto cell = [&](int kind) { return panel->CellOf(row, col(kind)); };
    // The format is set only if all four count and volume columns are there.
    if (cell(15) && cell(16) && cell(9) && cell(10)) {
        for (const int kind : {15, 16, 9, 10})
            cell(kind)->SetAttr(2, ladderlayout::kFormat38);
        cell(15)->SetAttr(5, 1);
        cell(16)->SetAttr(5, 1);
    }
    const auto replace = [&](int kind, const CDNCellClass* cls) {
        if (col(kind) >= 0)
            panel->ReplaceCell(row, col(kind), cls);
    };
    // The exchange comes before the colours and links below, which would otherwise be set on cells
    // that are about to be replaced.
    for (const int kind : {5, 6, 3, 4, 1, 2})
        replace(kind, CDNCell_Order::Class());
    for (const int kind : {13, 14})
        replace(kind, CDNCell_X::Class());
    for (const int kind : {19, 20})
        replace(kind, CDNCell_HogaMiche::Class());
    CDNCell_Base* price = cell(PRICE_KIND);
    if (panelIndex == 2) {
        // Only the rows of the price panel are looked up by row number. In panels 1 and 3
        // CopyOrdersToPanel writes the price, since row 0 there can stand for any price outside
        // the view.
        if (const SHogaRowEntry* entry = GetMapHogaRow()->FindByRow(row)) {
            if (price)
                price->SetText(entry->m_strPlain, 0);
            if (CDNCell_Base* rate = cell(RATE_KIND))
                rate->SetText(entry->m_strRate, 0);
            InitOrderCell(price);
        }
    }
    if (price)
        price->SetBackColor(RGB(120, 120, 120));
    for (const int kind : {1, 3, 5})
        if (cell(kind))
            cell(kind)->SetBackColor(GetColor(16));
    for (const int kind : {6, 4, 2})
        if (cell(kind))
            cell(kind)->SetBackColor(GetColor(17));
    for (const int kind : {13, 14})
        if (cell(kind))
            cell(kind)->SetBackColor(ladderlayout::kWhite);
    // Each "X" cell counts and cancels the markers of its side's order cell.
    const struct { int order; int x; } links[] = {{5, 13}, {6, 14}};
    // OnCellAction reads this link from the "X" cell to find the orders to cancel, so a row
    // without it could not be cancelled that way.
    for (const auto& l : links)
        if (cell(l.order) && cell(l.x))
            cell(l.order)->LinkTo(cell(l.x)->GetAddress());
}

void CGridManMiche::ApplyFixedPanelColors()
{
    const auto col = [this](int kind) { return GetColIndex(kind); };
    // The numbers for back and text are indexes for GetColor, not colours. A text of -1 keeps the
    // present text colour, so the market buttons stay white as InitTitlePanel set them.
    const auto paint = [this](int panel, int row, int kind, int back, int text) {
        if (CDNCell_Base* cell = GetCellAt(panel, row, GetColIndex(kind))) {
            cell->SetBackColor(GetColor(back));
            if (text >= 0)
                cell->SetTextColor(GetColor(text));
        }
    };
    if (CGridPanelBase* title = GetPanel(0)) {
        const int last = title->GetColCount() - 1;
        if (last >= 0 && col(PRICE_KIND) >= 0) {
            title->SetRowBackColor(0, 0, last, GetColor(21));
            title->SetRowTextColor(0, 0, col(PRICE_KIND), ladderlayout::kBlue);
            title->SetRowTextColor(0, col(PRICE_KIND), last, ladderlayout::kRed);
        }
        for (const int kind : {19, 20}) {
            paint(0, 0, kind, 21, 1);
            paint(0, 1, kind, 22, 3);
        }
        paint(0, 1, 9, 14, -1);
        paint(0, 1, 15, 22, -1);
        paint(0, 1, 10, 15, -1);
        paint(0, 1, 16, 22, -1);
        for (const int kind : {5, 6})
            paint(0, 1, kind, 22, 3);
        for (const int kind : {13, 14, 3, 4, 1, 2})
            paint(0, 1, kind, 22, -1);
    }
    if (CGridPanelBase* totals = GetPanel(4)) {
        // Like the span in InitTotalsPanel, this works whichever column stands further left and
        // does nothing if one is absent.
        const auto range = [&](int from, int to) {
            if (col(from) >= 0 && col(to) >= 0) {
                totals->SetRowBackColor(0, qMin(col(from), col(to)), qMax(col(from), col(to)), GetColor(0));
                totals->SetRowTextColor(0, qMin(col(from), col(to)), qMax(col(from), col(to)), GetColor(1));
            }
        };
        range(2, 16);
        range(1, 15);
        for (const int kind : {9, 10, 15, 16, 13, 14, 20})
            paint(4, 1, kind, 22, 3);
        paint(4, 0, 20, 0, 1);
        const int sub = SubType();
        // Subtype 3 gives both rows the same colours because they form one merged button. Subtype
        // 0 is not touched, since InitTotalsPanel has set its price cells, and the remaining
        // subtypes take row 0 from the colour table.
        if (sub == 3) {
            for (const int row : {0, 1}) {
                if (CDNCell_Base* cell = GetCellAt(4, row, col(PRICE_KIND))) {
                    cell->SetBackColor(ladderlayout::kButtonGrey);
                    cell->SetTextColor(ladderlayout::kWhite);
                }
            }
        } else if (sub != 0) {
            paint(4, 0, PRICE_KIND, 22, 3);
        }
    }
}

void CGridManMiche::ApplyProperties(CParseProperty* bag)
{
    // The marks are set after the base has taken its properties. The group layout does not come
    // through here and keeps a longer list of its own.
    CGridManBase::ApplyProperties(bag);
    ladderlayout::MarkSettings(this, bag, {{"_DISABLE_SHOWPANEL_MICHE_", "0"}, {"_DISABLE_SHOWCOL_JANGO_", "1"}});
}
