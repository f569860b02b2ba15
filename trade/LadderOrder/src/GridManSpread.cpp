#include "LadderOrder/GridManSpread.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/OrderEntryRules.h"


namespace {

constexpr int kSpreadRows = 50;

int legQuantity(const CDNCell_Base* cell)
{
    return cell->GetText().trimmed().remove(QLatin1Char(',')).toInt();
}

} // namespace

CGridManSpread::CGridManSpread(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManCurPrice(control, showerMan, hogaMan)
{
}

void CGridManSpread::InitGrid(int reapply)
{
    LoadColors(reapply);
    if (CGridPanelBase* title = GetPanel(0)) {
        title->BuildGrid(CDNCell_HogaTitle::Class(), 1, GetColCount());
        const struct { int kind; const char* text; } titles[] = {{15, "Sell"}, {16, "Buy"}, {21, "Code."}, {22, "Code."}};
        for (const auto& t : titles) {
            if (auto* cell = dynamic_cast<CDNCell_HogaTitle*>(GetCellAt(0, 0, GetColIndex(t.kind)))) {
                cell->SetText(ladderlayout::Tr(t.text), 0);
                cell->SetCornerMark(0, 0);
            }
        }
        if (title->GetColCount() > 0)
            title->SetRowBackColor(0, 0, title->GetColCount() - 1, GetColor(21));
    }
    if (CGridPanelBase* prices = GetPanel(2)) {
        prices->BuildGrid(CDNCell_CurPrice::Class(), kSpreadRows, GetColCount());
        prices->CreateScrollBar(1);
        prices->HideScrollBar(1);
    }
    if (CGridPanelBase* totals = GetPanel(4)) {
        totals->BuildGrid(CDNCell_Base::Class(), 2, GetColCount());
        const int last = totals->GetColCount() - 1;
        const int price = GetColIndex(PRICE_KIND);
        if (last >= 0)
            totals->SetRowBackColor(1, 0, last, GetColor(20));
        if (CDNCell_Base* cell = totals->CellOf(1, price))
            cell->SetText(QStringLiteral("직전"), 0);
        if (CDNCell_Base* cell = totals->CellOf(0, price))
            cell->SetAttr(8, 1);
        for (int column = 0; column <= last; ++column) {
            if (CDNCell_Base* cell = totals->CellOf(0, column)) {
                cell->SetAttr(5, 1);
                if (column != price)
                    cell->SetAttr(2, ladderlayout::kFormat38);
            }
        }
    }
}

void CGridManSpread::UpdateTotals()
{
    UpdateTitle();
    RaiseShareEvents();
}

void CGridManSpread::CombineLegs(CGridManBase* first, CGridManBase* second)
{
    CGridPanelBase* own = GetPanel(2);
    if (!first || !second || !own || !first->GetPanel(2) || !second->GetPanel(2))
        return;
    const int rows = 2 * GetDepth();
    const int decimals = qMax(int(first->GetItemInfo()->Value(4) + ladderlayout::kPriceEpsilon),
                              int(second->GetItemInfo()->Value(4) + ladderlayout::kPriceEpsilon));
    const auto legCell = [](CGridManBase* leg, int row, int kind) {
        return leg->GetCellAt(2, row, leg->GetColIndex(kind));
    };
    for (int r = 0; r < rows; ++r) {
        const int mirror = rows - 1 - r;
        const bool sellRow = r < GetDepth();
        CDNCell_Base* a = legCell(first, r, PRICE_KIND);
        CDNCell_Base* b = legCell(second, mirror, PRICE_KIND);
        CDNCell_Base* x = GetCellAt(2, r, GetColIndex(21));
        CDNCell_Base* y = GetCellAt(2, r, GetColIndex(22));
        if (a && b && x && y) {
            x->SetText(a->GetText(), 1);
            y->SetText(b->GetText(), 1);
        }
        if (CDNCell_Base* p = GetCellAt(2, r, GetColIndex(PRICE_KIND)); p && a && b) {
            const double pa = ReadPriceText(a->GetSubText(1).trimmed());
            const double pb = ReadPriceText(b->GetSubText(1).trimmed());
            p->SetLayer(1, p->GetBackColor(), sellRow ? ladderlayout::kRed : ladderlayout::kBlue);
            p->SetText(FormatPrice(pa - pb, decimals), 1);
        }
        CDNCell_Base* qa = legCell(first, r, sellRow ? 15 : 16);
        CDNCell_Base* qb = legCell(second, mirror, sellRow ? 16 : 15);
        CDNCell_Base* target = GetCellAt(2, r, GetColIndex(sellRow ? 15 : 16));
        if (qa && qb && target)
            target->SetText(QString::number(qMin(legQuantity(qa), legQuantity(qb))), 1);
    }
    InvalidatePanel(2);
}

int CGridManSpread::OnCellAction(int, CCellXY* pressed, int, int, int, int)
{
    if (!pressed || pressed->m_nPanel != 2 || GetColKindAt(pressed->m_nCol) != PRICE_KIND)
        return 0;
    const CDNCell_Base* first = GetCellAt(2, pressed->m_nRow, GetColIndex(21));
    const CDNCell_Base* second = GetCellAt(2, pressed->m_nRow, GetColIndex(22));
    if (!first || !second)
        return 0;
    RaiseBagEvent(106, {{QStringLiteral("_SPREAD_1_"), first->GetRawText()},
                        {QStringLiteral("_SPREAD_2_"), second->GetRawText()},
                        {QStringLiteral("_NAME_"), GetControl() ? GetControl()->GetName() : QString()},
                        {QStringLiteral("_JM_"), GetItemInfo()->m_strCode}});
    return 0;
}

void CGridManSpread::ApplyColors(int panelIndex, int lastOnly)
{
    if (panelIndex == 5) {
        ApplyColors(2, 0);
        return;
    }
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    const int rows = panel->GetRowCount();
    for (int row = lastOnly ? qMax(0, rows - 1) : 0; row < rows; ++row) {
        CDNCell_Base* sell = panel->CellOf(row, GetColIndex(15));
        CDNCell_Base* buy = panel->CellOf(row, GetColIndex(16));
        if (sell && buy) {
            for (CDNCell_Base* cell : {sell, buy}) {
                cell->SetAttr(2, ladderlayout::kFormat38);
                cell->SetAttr(5, 1);
            }
        }
        if (GetColIndex(PRICE_KIND) < 0)
            continue;
        if (CDNCell_Base* price = panel->ReplaceCell(row, GetColIndex(PRICE_KIND), CDNCell_Hoga::Class())) {
            price->SetLayer(0, GetColor(22), ladderlayout::kBlack);
            InitOrderCell(price);
        }
    }
    SetOptionV(30, GetOption(30));
}

void CGridManSpread::ApplyGridColors()
{
    ReloadBoardColors();
    if (CGridPanelBase* totals = GetPanel(4); totals && totals->GetColCount() > 0) {
        totals->SetRowTextColor(0, 0, totals->GetColCount() - 1, GetColor(1));
        totals->SetRowBackColor(0, 0, totals->GetColCount() - 1, GetColor(0));
        totals->InvalidatePanel(0);
    }
    ColorQuantityCells({21, 15, 16, 22}, 2 * GetDepth());
}
