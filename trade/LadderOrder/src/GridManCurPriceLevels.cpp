// The fixed block of book levels of the current-price layout: row sizing, layout modes,
// the levels and marks written into the rows.
#include "LadderOrder/GridManCurPrice.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/LadderControl.h"

#include <cmath>

// Sizes the current-price book to the grid height and fills it with levels, price marks and
// colours. In layout modes 0 and 1 the price panel is a fixed block: sell levels in the upper
// rows, buy levels below, the best of both meeting in the middle. A change of option 30 or 31
// clears that block first and then refills it through UpdateDepth, because the clearing would wipe
// freshly written levels. Depth updates run levels first, then marks, then totals. Rows and prices
// are matched through the shared row map.
void CGridManCurPrice::OnGridHeightChanged(int)
{
    CHOGridBase* grid = GetGrid();
    if (!grid)
        return;
    const int volume = GetOption(33) ? 1 : 0;
    // The divisor counts one title row, a sell and a buy row per level, two totals rows, and a
    // volume row if option 33 is on. With depth 10 and no volume row, n is 23; a client height of
    // 700 gives h = 30 and a remainder of 10.
    const int n = 2 * GetDepth() + 3 + volume;
    const int client = grid->height();
    const int h = client / n;
    SetPanelHeight(0, h);
    SetPanelHeight(2, 2 * h);
    const int remainder = client - n * h;
    SetPanelHeight(4, (volume + 2) * h + remainder);
    if (CGridPanelBase* title = GetPanel(0); title && title->GetRowCount() > 0)
        title->SetRowHeight(0, h);
    if (CGridPanelBase* prices = GetPanel(2))
        prices->SetRowHeights(0, h);
    if (CGridPanelBase* totals = GetPanel(4); totals && totals->GetRowCount() >= 3) {
        // A hidden volume row has height 0 and is passed over below. With h = 30 and a remainder
        // of 10, the heights go from {30, 0, 30} to {35, 0, 35}, which adds up to the 70 pixels
        // given to panel 4.
        int heights[3] = {h, volume * h, h};
        // The pixels the rows leave go one each to the shown totals rows, from the last
        // upwards, until the remainder is used up.
        for (int given = 0; given < remainder && h > 0;) {
            for (int row = 2; row >= 0 && given < remainder; --row) {
                if (heights[row] > 0) {
                    ++heights[row];
                    ++given;
                }
            }
        }
        for (int row = 0; row < 3; ++row)
            totals->SetRowHeight(row, heights[row]);
    }
    m_nRowHeight = h;
    if (LayoutMode() == 2) {
        CenterOnPrice(6);
    } else if (CGridPanelBase* prices = GetPanel(2)) {
        prices->ScrollToRow(0);
    }
    InvalidatePanel(2);
}

// Stores the option, then rebuilds only for ids 30 and 31, the latter just in the fixed modes. Any
// other id leaves through the early return, with no input reset and no repaint of the prices.
void CGridManCurPrice::SetOptionV(int id, int value)
{
    SetOption(id, value);
    CInHogaManCurPrice* input = CurPriceInput();
    const bool fixed = LayoutMode() == 0 || LayoutMode() == 1;
    if (id == 30) {
        if (input)
            input->SetLayoutMode(value);
        if (fixed) {
            if (CGridPanelBase* prices = GetPanel(2))
                prices->HideScrollBar(1);
            // Sizes come first, then the cleared rows, then the new levels. Clearing after
            // UpdateDepth would remove the quotes it has just written.
            RecalcPanels();
            OnGridHeightChanged(0);
            ResetLevelRows();
            UpdateDepth(0);
        } else if (CGridPanelBase* prices = GetPanel(2)) {
            // The price ladder scrolls.
            prices->HideScrollBar(0);
        }
    } else if (id == 31 && fixed) {
        ResetLevelRows();
        ResetSellQuoteRows();
        if (input)
            input->SetDirection(GetOption(31));
        UpdateDepth(0);
    } else {
        return;
    }
    if (input)
        input->Reset();
    InvalidatePanel(2);
}

int CGridManCurPrice::GetOptionV(int id)
{
    return GetOption(id);
}

// Brings the rows of the level block back to their empty look. In the price and rate columns the
// base layer is set again; the other columns just lose their quote.
void CGridManCurPrice::ResetLevelRows()
{
    CGridPanelBase* prices = GetPanel(2);
    if (!prices)
        return;
    const int depth = GetDepth();
    const bool fixed = LayoutMode() == 0 || LayoutMode() == 1;
    for (int a = 0; a < depth; ++a) {
        // Handles a sell row and a buy row per pass. With depth 10 and a = 3 these are rows 3 and
        // 13: row 3 takes the colour of sell level 6 (10 - 1 - 3), row 13 that of buy level 3.
        // Level 0 of both sides therefore sits at rows 9 and 10.
        for (const int row : {a, a + depth}) {
            for (int column = 0; column < prices->GetColCount(); ++column) {
                CDNCell_Base* cell = prices->CellOf(row, column);
                if (!cell)
                    continue;
                const int kind = GetColKindAt(column);
                if (kind != PRICE_KIND && kind != RATE_KIND) {
                    cell->ClearQuote();
                    continue;
                }
                if (!fixed) {
                    cell->ClearQuote();
                    cell->SetLayer(0, GetColor(22), GetColor(3));
                    continue;
                }
                cell->ResetLayers();
                cell->ClearQuote();
                if (GetOption(7))
                    cell->SetLayer(0, row == a ? SellLevelColor(depth - 1 - a) : BuyLevelColor(a),
                                   ladderlayout::kBlack);
                else
                    cell->SetLayer(0, GetColor(22), GetColor(3));
            }
        }
    }
}

// Clears the rows on which the item's sell prices stand, found by price and not by position. It
// runs after ResetLevelRows, so where both touch a price cell the plain colour 22 replaces the
// level colour until the levels are put again.
void CGridManCurPrice::ResetSellQuoteRows()
{
    const SItemInfo* item = GetItemInfo();
    for (int level = 0; level < SItemInfo::LEVELS; ++level) {
        const SHogaRowEntry* entry = RowOf(item->m_dSellPrice[level]);
        CGridPanelBase* prices = GetPanel(2);
        // A level whose price has no row in the ladder is skipped.
        if (!entry || !prices)
            continue;
        for (int column = 0; column < prices->GetColCount(); ++column) {
            CDNCell_Base* cell = prices->CellOf(entry->m_nRow, column);
            if (!cell)
                continue;
            const int kind = GetColKindAt(column);
            if (kind == PRICE_KIND) {
                cell->ResetLayers();
                cell->SetLayer(0, GetColor(22), GetColor(3));
            } else if (kind == RATE_KIND) {
                cell->SetBackColor(GetColor(22));
            } else {
                cell->ClearQuote();
            }
        }
    }
}

// Looks a price up among the quoted levels of one side; side 2 means sell, any other value buy.
// The first level within the epsilon wins, and without a match all three results stay 0.
void CGridManCurPrice::LevelValuesAtPrice(int side, double price, double& quantity, double& count,
                                          double& change) const
{
    quantity = count = change = 0.0;
    const SItemInfo* item = GetItemInfo();
    const bool sell = side == 2;
    for (int k = 0; k < SItemInfo::LEVELS; ++k) {
        const double level = sell ? item->m_dSellPrice[k] : item->m_dBuyPrice[k];
        if (std::fabs(level - price) > ladderlayout::kPriceEpsilon)
            continue;
        // The value ids run in blocks by level: a match at buy level k = 2 reads 43, 63 and 83,
        // the same sell level 33, 53 and 73.
        quantity = item->Value((sell ? 31 : 41) + k);
        count = item->Value((sell ? 51 : 61) + k);
        change = item->Value((sell ? 71 : 81) + k);
        return;
    }
}

// Finds level i by counting ladder rows away from the best price, so prices nobody quotes also get
// a place, with zero values. Both prices stay 0 if the base price has no row; one stays 0 if its
// row lies outside the map.
void CGridManCurPrice::ConsecutiveLevel(int i, double& sellPrice, double& buyPrice, double sellValues[3],
                                        double buyValues[3]) const
{
    const SItemInfo* item = GetItemInfo();
    const double bestBuy = item->Value(21);
    // Without a buy quote the block stands below the best sell price.
    const SHogaRowEntry* base = RowOf(bestBuy == 0.0 ? item->Value(11) : bestBuy);
    sellPrice = buyPrice = 0.0;
    if (base) {
        // The base row belongs to the buy side if there is a best buy, else to the sell side. With
        // the base at row 20 and i = 2, a best buy gives sell row 17 and buy row 22; a best sell
        // gives 18 and 23. Both offsets must use the same test as the base, or the sides would
        // overlap or leave a gap.
        const int sellRow = bestBuy == 0.0 ? base->m_nRow - i : base->m_nRow - i - 1;
        const int buyRow = bestBuy == 0.0 ? base->m_nRow + i + 1 : base->m_nRow + i;
        if (const SHogaRowEntry* entry = GetMapHogaRow()->FindByRow(sellRow))
            sellPrice = entry->m_dPrice;
        if (const SHogaRowEntry* entry = GetMapHogaRow()->FindByRow(buyRow))
            buyPrice = entry->m_dPrice;
    }
    LevelValuesAtPrice(2, sellPrice, sellValues[0], sellValues[1], sellValues[2]);
    LevelValuesAtPrice(1, buyPrice, buyValues[0], buyValues[1], buyValues[2]);
}

// Hands the input six values per level: quantity, order count and change for both sides.
// GetDepth() must stay within the item's level arrays, which are indexed directly.
void CGridManCurPrice::PutLevels()
{
    CInHogaManCurPrice* input = CurPriceInput();
    if (!input)
        return;
    const SItemInfo* item = GetItemInfo();
    const int mode = LayoutMode();
    for (int i = 0; i < GetDepth(); ++i) {
        double sellPrice = item->m_dSellPrice[i];
        double buyPrice = item->m_dBuyPrice[i];
        double sell[3] = {item->m_dSellQty[i], item->m_dSellCount[i], item->Value(71 + i)};
        double buy[3] = {item->m_dBuyQty[i], item->m_dBuyCount[i], item->Value(81 + i)};
        // Mode 0 replaces the quoted prices and all six values with those of consecutive ladder
        // rows; the other modes keep the levels as the item lists them.
        if (mode == 0)
            ConsecutiveLevel(i, sellPrice, buyPrice, sell, buy);
        const bool levelColours = GetOption(7) != 0;
        const COLORREF plain = mode == 0 ? GetColor(22) : CDrawer::PASS;
        const COLORREF sellColour = levelColours ? SellLevelColor(i) : plain;
        const COLORREF buyColour = levelColours ? BuyLevelColor(i) : plain;
        // The column kinds go in sell and buy pairs: 15 and 16 take the quantity, 9 and 10 the
        // order count, 11 and 12 the change.
        const struct { int kind; double price; double value; COLORREF colour; } puts[] = {
            {15, sellPrice, sell[0], sellColour}, {16, buyPrice, buy[0], buyColour},
            {9, sellPrice, sell[1], sellColour},  {10, buyPrice, buy[1], buyColour},
            {11, sellPrice, sell[2], sellColour}, {12, buyPrice, buy[2], buyColour}};
        for (const auto& p : puts)
            input->PutLevel(0, i, p.kind, 0, p.price, p.value, p.colour, GetColor(2), GetColor(3), nullptr);
    }
}

void CGridManCurPrice::PutPriceMarks()
{
    CInHogaMan* input = GetHogaMan();
    if (!input)
        return;
    const SItemInfo* item = GetItemInfo();
    const COLORREF pass = CDrawer::PASS;
    input->PutMark(0, PRICE_KIND, 5, item->Value(3), pass, pass);
    input->PutMark(0, PRICE_KIND, 7, item->Value(2), pass, pass);
    input->PutMark(0, PRICE_KIND, 8, item->Value(10), pass, pass);
    // Mark 4 alone can have a colour of its own: the value of option 2 if option 3 is on,
    // otherwise PASS like the other marks.
    input->PutMark(0, PRICE_KIND, 4, item->Value(6), GetOption(3) ? COLORREF(GetOption(2)) : pass, pass);
}

// With 0 it writes levels, projected price, marks and totals; with 1 just marks and totals. Any
// other value goes straight to the centring, which option 22 switches on for every call.
void CGridManCurPrice::UpdateDepth(int which)
{
    const SItemInfo* item = GetItemInfo();
    if (which == 0) {
        PutLevels();
        // The opening auction's projected price goes to the screen; -1 says there is none.
        // The session mark comes in the first string or, from the quote records, in the
        // marker text (the first string holds the item's name there).
        const auto auction = [](const QString& text) {
            const QString session = text.trimmed();
            return session == QLatin1String("P") || session == QLatin1String("A");
        };
        // Both conditions must hold: a positive value 105 and a session mark in one of the two
        // strings. A leftover price outside the auction is thus posted as -1.
        const bool projected = item->Value(105) > ladderlayout::kPriceEpsilon &&
                               (auction(item->m_strText0) || auction(item->m_strText4));
        if (GetControl())
            GetControl()->PostProjectedPrice(projected ? item->Value(105) : -1.0);
        if (CInHogaMan* input = GetHogaMan())
            input->PutMark(0, PRICE_KIND, 6, item->Value(9), CDrawer::PASS, CDrawer::PASS);
    }
    if (which == 0 || which == 1) {
        PutPriceMarks();
        InvalidatePanel(2);
        UpdateTotals();
    }
    if (GetOption(22))
        CenterOnPrice(21);
}

void CGridManCurPrice::ClearData()
{
    if (CGridPanelBase* prices = GetPanel(2)) {
        for (int row = 0; row < prices->GetRowCount(); ++row) {
            for (int column = 0; column < prices->GetColCount(); ++column) {
                if (CDNCell_Base* cell = prices->CellOf(row, column)) {
                    cell->SetText(QString(), 1);
                    cell->ClearQuote();
                }
            }
        }
    }
    // The loop above empties texts and quotes of the whole panel; this call then restores the
    // layers and colours of the level rows.
    ResetLevelRows();
    Invalidate();
}

int CGridManCurPrice::BuildPriceRows(SItemInfo* info)
{
    // The class has to be in place before the base call, which builds the rows.
    m_pBodyCellClass = CDNCell_CurPrice::Class();
    return CGridManBase::BuildPriceRows(info);
}

void CGridManCurPrice::InitOrderCell(CDNCell_Base* cell)
{
    if (!cell)
        return;
    if (CGridPanelBase* prices = GetPanel(2)) {
        // Whichever cell is passed in, the price cells of the first 20 rows, or fewer if the panel
        // is shorter, get their attributes again. Attribute 6 is 0 in market mode 1 and 2
        // otherwise.
        for (int row = 0; row < qMin(20, prices->GetRowCount()); ++row) {
            if (CDNCell_Base* price = prices->CellOf(row, GetColIndex(PRICE_KIND))) {
                price->SetAttr(5, 1);
                price->SetAttr(6, GetMarketMode() == 1 ? 0 : 2);
            }
        }
    }
    CGridManBase::InitOrderCell(cell);
}
