// The cells, texts and colours of the common layout.
#include "LadderOrder/GridManCommon.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"
#include "Memory/MemoryImpl.h"

namespace {

constexpr COLORREF kSellText = RGB(230, 55, 60);
constexpr COLORREF kBuyText = RGB(35, 100, 230);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTitleRowHeight = 21;
constexpr int kPriceRows = 50;
constexpr int kFormat38 = 38;

QString tr(const char* text)
{
    return CMemoryImpl::I18NScreen(QString::fromUtf8(text));
}

} // namespace

void CGridManCommon::InitGrid(int reapply)
{
    CGridManBase::InitGrid(reapply);
    InitTitlePanel();
    if (CGridPanelBase* prices = GetPanel(2)) {
        prices->SetRowsOnDemand(1);
        // The order columns' cells a row takes from its colouring (ColorPriceRow), made so.
        for (const int kind : {5, 6, 3, 4})
            prices->SetMadeCellClass(GetColIndex(kind), CDNCell_Order::Class());
        prices->BuildGrid(CDNCell_Base::Class(), kPriceRows, GetColCount());
        const struct { int kind; int color; } backs[] = {{3, 18}, {5, 19}, {6, 18}, {4, 19}};
        for (const auto& b : backs)
            if (GetColIndex(b.kind) >= 0)
                prices->SetColumnBackColor(GetColIndex(b.kind), GetColor(b.color));
        prices->CreateScrollBar(1);
    }
    InitTotalsPanel();
}

CGridPanelBase* CGridManCommon::BuildTwoRows(int index)
{
    CGridPanelBase* panel = GetPanel(index);
    if (!panel)
        return nullptr;
    panel->BuildGrid(CDNCell_Base::Class(), 2, GetColCount());
    panel->SetRowHeight(0, kTitleRowHeight);
    panel->SetRowHeight(1, kTitleRowHeight);
    return panel;
}

void CGridManCommon::InitTitlePanel()
{
    CGridPanelBase* panel = BuildTwoRows(0);
    if (!panel)
        return;
    const auto col = [this](int kind) { return GetColIndex(kind); };
    const auto replace = [&](int row, int kind, const CDNCellClass* cls) -> CDNCell_Base* {
        return col(kind) >= 0 ? panel->ReplaceCell(row, col(kind), cls) : nullptr;
    };
    if (CDNCell_Base* align = replace(0, PRICE_KIND, CDNCell_Button::Class()))
        align->SetText(tr("Alignment"), 0);
    for (const int row : {0, 1})
        if (CDNCell_Base* cell = GetCellAt(0, row, col(PRICE_KIND)))
            cell->SetBackColor(kWhite);
    for (const int kind : {5, 6})
        replace(1, kind, CDNCell_Order::Class());
    for (const int kind : {5, 6, 3, 4})
        replace(0, kind, CDNCell_Button::Class());
    const struct { int kind; const char* text; } titles[] = {
        {3, "STOP"}, {4, "STOP"}, {5, "Sell"}, {6, "Buy"}, {15, "Volume"}, {16, "Volume"}, {9, "Orders"}, {10, "Orders"}};
    for (const auto& t : titles)
        if (CDNCell_Base* cell = GetCellAt(0, 0, col(t.kind)))
            cell->SetText(tr(t.text), 0);
    if (col(3) >= 0 && col(15) >= 0) {
        panel->SetRowTextColor(0, col(3), col(15), kSellText);
        panel->SetRowBackColor(0, col(3), col(15), GetColor(21));
    }
    if (col(4) >= 0 && col(16) >= 0) {
        panel->SetRowTextColor(0, col(4), col(16), kBuyText);
        panel->SetRowBackColor(0, col(4), col(16), GetColor(21));
    }
    for (const int kind : {9, 10}) {
        if (CDNCell_Base* mp = replace(1, kind, CDNCell_Button::Class())) {
            mp->SetBackColor(kind == 9 ? kSellText : kBuyText);
            mp->SetTextColor(kWhite);
            mp->SetText(tr("MP"), 0);
        }
    }
    for (const int kind : {3, 4}) {
        if (CDNCell_Base* input = replace(1, kind, CDNCell_Combo::Class())) {
            input->SetColorAt(3, RGB(200, 200, 230));
            input->SetText(QStringLiteral("0"), 0);
        }
    }
    SetRowMark(1, 1);
    SetRowMark(0, 0);
}

void CGridManCommon::InitTotalsPanel()
{
    CGridPanelBase* panel = BuildTwoRows(4);
    if (!panel)
        return;
    const auto col = [this](int kind) { return GetColIndex(kind); };
    if (col(5) >= 0 && col(3) >= 0)
        panel->ReplaceRowCells(1, qMin(col(5), col(3)), qMax(col(5), col(3)), CDNCell_Button::Class());
    if (col(6) >= 0 && col(4) >= 0)
        panel->ReplaceRowCells(1, qMin(col(6), col(4)), qMax(col(6), col(4)), CDNCell_Button::Class());
    const struct { int kind; COLORREF back; } cancels[] = {
        {5, RGB(82, 105, 149)}, {6, RGB(167, 82, 84)}, {3, RGB(82, 105, 149)}, {4, RGB(167, 82, 84)}};
    for (const auto& c : cancels) {
        if (CDNCell_Base* cell = GetCellAt(4, 1, col(c.kind))) {
            cell->SetBackColor(c.back);
            cell->SetTextColor(kWhite);
            cell->SetText(tr("Cancel"), 0);
        }
    }
    if (col(PRICE_KIND) >= 0) {
        CDNCell_Base* all = panel->ReplaceCell(1, col(PRICE_KIND), CDNCell_Button::Class());
        all->SetBackColor(RGB(92, 92, 92));
        all->SetTextColor(kWhite);
        all->SetText(tr("Cancel all"), 0);
    }
    for (const int kind : {15, 16, 9, 10})
        if (CDNCell_Base* cell = GetCellAt(4, 0, col(kind)))
            cell->SetAttr(2, kFormat38);
    for (const int kind : {9, 10, 15, 16, 17, 18, 11, 12})
        if (CDNCell_Base* cell = GetCellAt(4, 0, col(kind)))
            cell->SetAttr(5, 1);
    if (col(3) >= 0 && col(4) >= 0)
        panel->SetRowBackColor(0, qMin(col(3), col(4)), qMax(col(3), col(4)), RGB(210, 210, 210));
}

void CGridManCommon::ApplyColors(int panelIndex, int lastOnly)
{
    if (panelIndex == 5) {
        ApplyColors(2, 0);
        ApplyFixedPanelColors();
        return;
    }
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    if (lastOnly)
        ColorPriceRow(panelIndex, panel->GetRowCount() - 1);
    else
        panel->ForEachRow(CGridPanelBase::RowChangeKey(CGridPanelBase::RowLayoutColors), [this, panelIndex](int row) { ColorPriceRow(panelIndex, row); });
    for (const int kind : {5, 3})
        SetKindBackColor(kind, GetColor(16));
    for (const int kind : {6, 4})
        SetKindBackColor(kind, GetColor(17));
    for (const int kind : {5, 3, 6, 4, 15, 16, 9, 10})
        SetKindTextColor(kind, GetColor(3));
}

void CGridManCommon::ColorPriceRow(int panelIndex, int row)
{
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    const auto col = [this](int kind) { return GetColIndex(kind); };
    // Each row made takes this: the background looked up once.
    const COLORREF back = GetColor(22);
    CDNCell_Base* quantity[4] = {panel->CellOf(row, col(15)), panel->CellOf(row, col(16)), panel->CellOf(row, col(9)),
                                 panel->CellOf(row, col(10))};
    if (quantity[0] && quantity[1] && quantity[2] && quantity[3]) {
        for (CDNCell_Base* cell : quantity) {
            cell->SetAttr(2, kFormat38);
            cell->SetBackColor(back);
        }
    }
    for (const int kind : {5, 6, 3, 4})
        if (col(kind) >= 0)
            panel->ReplaceCell(row, col(kind), CDNCell_Order::Class());
    if (col(PRICE_KIND) < 0)
        return;
    CDNCell_Base* price = panel->ReplaceCell(row, col(PRICE_KIND), CDNCell_Hoga::Class());
    if (!price)
        return;
    price->SetLayer(0, back, kBlack);
    const SHogaRowEntry* entry = panelIndex == 2 ? GetMapHogaRow()->FindByRow(row) : nullptr;
    if (entry)
        ladderlayout::ShowRowPrice(this, price, *entry);
    InitOrderCell(price);
}

void CGridManCommon::ApplyFixedPanelColors()
{
    const auto col = [this](int kind) { return GetColIndex(kind); };
    if (CGridPanelBase* title = GetPanel(0)) {
        for (const int row : {0, 1}) {
            if (CDNCell_Base* cell = GetCellAt(0, row, col(PRICE_KIND))) {
                cell->SetBackColor(GetColor(22));
                cell->SetTextColor(GetColor(3));
            }
        }
        if (col(3) >= 0 && col(15) >= 0) {
            title->SetRowTextColor(0, col(3), col(15), GetColor(12));
            title->SetRowBackColor(0, col(3), col(15), GetColor(0));
        }
        if (col(4) >= 0 && col(16) >= 0) {
            title->SetRowTextColor(0, col(4), col(16), GetColor(13));
            title->SetRowBackColor(0, col(4), col(16), GetColor(0));
        }
        for (const int kind : {3, 4, 5, 6}) {
            if (CDNCell_Base* cell = GetCellAt(0, 1, col(kind))) {
                cell->SetBackColor(GetColor(22));
                cell->SetTextColor(GetColor(3));
            }
        }
        const struct { int kind; int color; } backs[] = {{15, 22}, {9, 14}, {16, 22}, {10, 15}};
        for (const auto& b : backs)
            if (CDNCell_Base* cell = GetCellAt(0, 1, col(b.kind)))
                cell->SetBackColor(GetColor(b.color));
        for (const int kind : {9, 10})
            if (CDNCell_Base* cell = GetCellAt(0, 1, col(kind)))
                cell->SetTextColor(kWhite);
    }
    if (CGridPanelBase* totals = GetPanel(4)) {
        if (totals->GetColCount() > 0) {
            totals->SetRowBackColor(0, 0, totals->GetColCount() - 1, GetColor(0));
            totals->SetRowTextColor(0, 0, totals->GetColCount() - 1, GetColor(1));
        }
        if (CDNCell_Base* all = GetCellAt(4, 1, col(PRICE_KIND))) {
            all->SetBackColor(RGB(92, 92, 92));
            all->SetTextColor(kWhite);
        }
        for (const int kind : {9, 10, 15, 16}) {
            if (CDNCell_Base* cell = GetCellAt(4, 1, col(kind))) {
                cell->SetBackColor(GetColor(22));
                cell->SetTextColor(GetColor(3));
            }
        }
    }
}
