// The cells, properties and colours of the current-price layout.
#include "LadderOrder/GridManCurPrice.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"


namespace {

constexpr int kCurPriceRows = 50;

// The keys this layout reads, in order, with their defaults.
struct SCurPriceKey {
    const char* key;
    const char* fallback;
};

constexpr SCurPriceKey kCurPriceKeys[] = {
    {"_CURPRICEMODE_FIX_", "1"},  {"_CURPRICEMODE_DISPLAY_", "0"}, {"_CELL_HLINE_", "15"},
    {"_SERIES_", ""},             {"_SHOW_BOTTOMLINE_", "0"},      {"_JAN_EVENT_USE_", "0"},
    {"_5JAN_EVENT_USE_", "0"},    {"_JANLINE_", "0"},              {"_COLOR_HIGHLOW_", "65535"},
    {"_COLOR_HIGHLOW_USE_", "1"}, {"_COLOR_CUR_", "16744448"},     {"_COLOR_CUR_USE_", "1"},
    {"_FONT_INDEX_", "3"},        {"_FONT_BOLD_", "1"},            {"_MAESUDOCLR_", "0"},
    {"_HOGACLR_", "1"},           {"_SHOWCOL_JAN_", "1"},          {"_SHOWCOL_GEON_", "0"},
    {"_SHOWCOL_RATE_", "0"},      {"_SHOWCOL_CHA_", "1"},          {"_ONECLICK_", "0"},
    {"_FIXHOGA_", "0"},           {"_CONFIRM_ORDER_", "1"},        {"_CONFIRM_STOPLIMIT_", "1"},
    {"_CONFRIM_OCO_", "1"},       {"_CONFIRM_MIT_", "1"},          {"_CONFIRM_JANSTOP_", "1"},
    {"_USEICON_", "1"},
};

// A decimal integer; anything else counts as 0.
int curPriceNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

CGridManCurPrice::CGridManCurPrice(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManBase(control, showerMan, hogaMan)
{
    LoadLevelColors();
    SetOption(30, 1);
    m_pBodyCellClass = CDNCell_CurPrice::Class();
}

void CGridManCurPrice::LoadLevelColors()
{
    for (int i = 0; i < SItemInfo::LEVELS; ++i) {
        m_sellLevelColors[i].FromID(157 + i);
        m_buyLevelColors[i].FromID(176 - i);
    }
}

COLORREF CGridManCurPrice::SellLevelColor(int level) const
{
    return level >= 0 && level < SItemInfo::LEVELS ? m_sellLevelColors[level].GetColor() : 0;
}

COLORREF CGridManCurPrice::BuyLevelColor(int level) const
{
    return level >= 0 && level < SItemInfo::LEVELS ? m_buyLevelColors[level].GetColor() : 0;
}

CInHogaManCurPrice* CGridManCurPrice::CurPriceInput() const
{
    return dynamic_cast<CInHogaManCurPrice*>(GetHogaMan());
}

void CGridManCurPrice::InitGrid(int reapply)
{
    CGridManBase::InitGrid(reapply);
    InitTitleRow();
    if (CGridPanelBase* prices = GetPanel(2)) {
        prices->BuildGrid(CDNCell_CurPrice::Class(), kCurPriceRows, GetColCount());
        prices->CreateScrollBar(1);
        prices->HideScrollBar(1);
    }
    InitTotalsRows();
}

void CGridManCurPrice::InitTitleRow()
{
    CGridPanelBase* panel = GetPanel(0);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_HogaTitle::Class(), 1, GetColCount());
    const struct { int kind; const char* text; } titles[] = {{9, "Orders"}, {10, "Orders"}, {11, "+/-"},
                                                             {12, "+/-"},   {15, "Offer"},  {16, "Bid"},
                                                             {20, "Rate"}};
    for (const auto& t : titles)
        if (CDNCell_Base* cell = GetCellAt(0, 0, GetColIndex(t.kind)))
            cell->SetText(ladderlayout::Tr(t.text), 0);
    // The corner mark tells that a click swaps the counts and the changes.
    for (const int kind : {9, 10, 11, 12})
        if (auto* title = dynamic_cast<CDNCell_HogaTitle*>(GetCellAt(0, 0, GetColIndex(kind))))
            title->SetCornerMark(1, kind == 9 || kind == 10 ? 1 : 0);
    if (panel->GetColCount() > 0)
        panel->SetRowBackColor(0, 0, panel->GetColCount() - 1, GetColor(21));
}

void CGridManCurPrice::InitTotalsRows()
{
    CGridPanelBase* panel = GetPanel(4);
    if (!panel)
        return;
    panel->BuildGrid(CDNCell_Base::Class(), 3, GetColCount());
    const int last = panel->GetColCount() - 1;
    if (last >= 0) {
        panel->SetRowBackColor(1, 0, last, GetColor(20));
        panel->SetRowBackColor(2, 0, last, GetColor(20));
    }
    const int price = GetColIndex(PRICE_KIND);
    if (CDNCell_Base* cell = GetCellAt(4, 2, price))
        cell->SetText(ladderlayout::Tr("Orders"), 0);
    if (CDNCell_Base* cell = GetCellAt(4, 1, price))
        cell->SetText(ladderlayout::Tr("Volume"), 0);
    if (CDNCell_Base* cell = GetCellAt(4, 0, price))
        cell->SetAttr(8, 1);
    for (const int row : {1, 2})
        for (const int kind : {15, 16})
            if (CDNCell_Base* cell = GetCellAt(4, row, GetColIndex(kind)))
                cell->SetAttr(5, 1);
    for (int column = 0; column <= last; ++column) {
        CDNCell_Base* cell = panel->CellOf(0, column);
        if (!cell)
            continue;
        cell->SetAttr(5, 1);
        if (column != price)
            cell->SetAttr(2, ladderlayout::kFormat38);
    }
}

void CGridManCurPrice::ShowVolumeRow(int on)
{
    SetOption(33, on ? 1 : 0);
    if (CGridPanelBase* totals = GetPanel(4); totals && totals->GetRowCount() > 1)
        totals->SetRowHeight(1, on ? 17 : 0);
}

void CGridManCurPrice::ApplyProperties(CParseProperty* bag)
{
    CParseProperty defaults;
    CParseProperty& source = bag ? *bag : defaults;
    QHash<QString, int> values;
    for (const SCurPriceKey& k : kCurPriceKeys)
        values.insert(QLatin1String(k.key),
                      curPriceNumber(source.GetValue(QLatin1String(k.key), QLatin1String(k.fallback))));
    const auto number = [&values](const char* key) { return values.value(QLatin1String(key)); };

    CGridPanelBase* prices = GetPanel(2);
    if (prices) {
        prices->SetColumnAttr(15, 0, number("_JANLINE_"));
        prices->SetColumnAttr(16, 0, number("_JANLINE_"));
        for (int row = 0; row < prices->GetRowCount(); ++row)
            for (const int kind : {15, 16, 9, 10, 11, 12, 19, 20})
                if (CDNCell_Base* cell = prices->CellOf(row, GetColIndex(kind)))
                    cell->SetBorderSides(number("_CELL_HLINE_"));
    }
    SetOption(0, number("_COLOR_HIGHLOW_"));
    SetOption(1, number("_COLOR_HIGHLOW_USE_"));
    SetOption(2, number("_COLOR_CUR_"));
    SetOption(3, number("_COLOR_CUR_USE_"));
    SetOption(4, number("_FONT_INDEX_"));
    if (prices) {
        for (int kind = 0; kind <= 22; ++kind)
            prices->SetColumnAttr(kind, 3, GetOption(4));
    }
    if (CGridPanelBase* totals = GetPanel(4))
        for (const int kind : {15, 16})
            if (CDNCell_Base* cell = totals->CellOf(0, GetColIndex(kind)))
                cell->SetAttr(3, GetOption(4));
    SetOption(5, number("_FONT_BOLD_"));
    if (prices)
        prices->SetColumnAttr(PRICE_KIND, 4, GetOption(5));
    SetOption(6, number("_MAESUDOCLR_"));
    if (GetHogaMan())
        GetHogaMan()->SetUseLevelColours(GetOption(6));
    const struct { int option; const char* key; } switches[] = {
        {7, "_HOGACLR_"},     {34, "_JAN_EVENT_USE_"}, {35, "_5JAN_EVENT_USE_"}, {8, "_SHOWCOL_JAN_"},
        {9, "_SHOWCOL_CHA_"}, {10, "_SHOWCOL_GEON_"},  {15, "_SHOWCOL_RATE_"}};
    for (const auto& s : switches)
        SetOption(s.option, number(s.key));

    // The price column shares its room with the rate; the changes take part of the
    // quantities' room when shown.
    SetColWeight(PRICE_KIND, GetOption(15) ? 25 : 40);
    SetColWeight(RATE_KIND, 0);
    for (const int kind : {15, 16})
        SetColWeight(kind, GetOption(9) ? 17 : 30);
    for (const int kind : {11, 12})
        SetColWeight(kind, GetOption(9) ? 13 : 0);
    for (const int kind : {9, 10})
        SetColWeight(kind, 0);
    ShowColumns(15, 16, GetOption(8));
    ShowColumns(9, 10, GetOption(10));
    ShowColumns(20, -1, GetOption(15));
    ShowColumns(11, 12, GetOption(9));
    CGridPanelBase* upper = GetPanel(1);
    CGridPanelBase* lower = GetPanel(3);
    if (upper && lower) {
        upper->SetPanelVisible(GetOption(16));
        lower->SetPanelVisible(GetOption(16));
    }

    const struct { int option; const char* key; } more[] = {
        {21, "_ONECLICK_"},        {22, "_FIXHOGA_"},    {25, "_CONFIRM_ORDER_"},   {26, "_CONFIRM_STOPLIMIT_"},
        {27, "_CONFRIM_OCO_"},     {28, "_CONFIRM_MIT_"}, {29, "_CONFIRM_JANSTOP_"}, {36, "_USEICON_"}};
    for (const auto& s : more)
        SetOption(s.option, number(s.key));
    ShowVolumeRow(1);
    SetOption(32, 0);
    ColorPriceCells();
    SetOptionV(30, number("_CURPRICEMODE_FIX_"));
    SetOptionV(31, number("_CURPRICEMODE_DISPLAY_"));
    UpdateDepth(0);
    if (GetHogaMan())
        GetHogaMan()->PutMark(0, PRICE_KIND, 4, GetItemInfo()->m_dCurPrice,
                              GetOption(3) ? COLORREF(GetOption(2)) : CDrawer::PASS, CDrawer::PASS);
    DistributeColumnWidths();
    ApplyColumns();
    InvalidatePanel(2);
    if (GetControl())
        GetControl()->PlaceCellControls();
    ApplyGridColors();
}

void CGridManCurPrice::ApplyColors(int panelIndex, int lastOnly)
{
    if (panelIndex == 5) {
        ApplyColors(2, 0);
        return;
    }
    CGridPanelBase* panel = GetPanel(panelIndex);
    if (!panel)
        return;
    const auto col = [this](int kind) { return GetColIndex(kind); };
    const int rows = panel->GetRowCount();
    for (int row = lastOnly ? qMax(0, rows - 1) : 0; row < rows; ++row) {
        const auto cell = [&](int kind) { return panel->CellOf(row, col(kind)); };
        if (cell(15) && cell(16) && cell(9) && cell(10) && cell(20) && cell(12)) {
            for (const int kind : {15, 16, 9, 10, 20})
                cell(kind)->SetAttr(2, ladderlayout::kFormat38);
            for (const int kind : {15, 16, 9, 10, 11, 12})
                if (cell(kind))
                    cell(kind)->SetAttr(5, 1);
        }
        if (col(PRICE_KIND) < 0)
            continue;
        CDNCell_Base* price = panel->ReplaceCell(row, col(PRICE_KIND), CDNCell_Hoga::Class());
        if (!price)
            continue;
        price->SetLayer(0, GetColor(22), GetColor(3));
        if (const SHogaRowEntry* entry = panelIndex == 2 ? GetMapHogaRow()->FindByRow(row) : nullptr) {
            price->SetText(entry->m_strDisplay, 0);
            if (CDNCell_Base* rate = cell(RATE_KIND))
                rate->SetText(entry->m_strRate, 0);
        }
        InitOrderCell(price);
    }
    SetOptionV(30, GetOption(30));
}

void CGridManCurPrice::ReloadBoardColors()
{
    LoadLevelColors();
    LoadColors(0);
    if (CHOGridBase* grid = GetGrid())
        grid->SetFrameColors(GetColor(4), GetColor(5), GetColor(6), GetColor(7), GetColor(8));
    if (CGridPanelBase* title = GetPanel(0); title && title->GetColCount() > 0) {
        title->SetRowTextColor(0, 0, title->GetColCount() - 1, GetColor(1));
        title->SetRowBackColor(0, 0, title->GetColCount() - 1, GetColor(0));
        title->InvalidatePanel(0);
    }
}

void CGridManCurPrice::ColorQuantityCells(std::initializer_list<int> kinds, int rows)
{
    CGridPanelBase* prices = GetPanel(2);
    if (!prices)
        return;
    for (int row = 0; row < qMin(rows, prices->GetRowCount()); ++row) {
        for (const int kind : kinds) {
            if (CDNCell_Base* cell = prices->CellOf(row, GetColIndex(kind))) {
                cell->SetBackColor(GetColor(2));
                cell->SetTextColor(GetColor(3));
            }
        }
    }
}

void CGridManCurPrice::ApplyGridColors()
{
    ReloadBoardColors();
    if (CGridPanelBase* prices = GetPanel(2))
        ColorQuantityCells({15, 16, 9, 10}, prices->GetRowCount());
    PutLevels();
}

void CGridManCurPrice::ApplyColumns()
{
    const CHOGridBase::ColumnWidthBatch batch(GetGrid());
    for (int kind = 0; kind < KINDS; ++kind)
        ShowColumn(kind, IsColVisible(kind));
    CGridPanelBase* body = GetPanel(2);
    const int price = GetColIndex(PRICE_KIND);
    if (!body || body->GetRowCount() == 0 || price < 0 || price >= body->GetColCount() || !GetGrid())
        return;
    const CDNCell_Base* cell = body->CellOf(0, price);
    const int current = cell ? cell->Width() : 0;
    const CRect& rect = body->GetRect();
    GetGrid()->SetGridColumnWidth(price, rect.right - rect.left - body->GetTotalWidth() - body->GetScrollBarWidth()
                                             + current);
}
