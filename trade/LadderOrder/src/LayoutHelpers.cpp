/*
 * Turns clicks on a ladder's titles and buttons into calls on its grid, and keeps no state of its
 * own. A title click goes through the column's edge marker to a scroll of the price panel. The
 * order buttons first place or cancel, then finish with one SubmitOrders whose result they return.
 * Settings are written into the property bag first and read again from it afterwards.
 */
#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/ShortKeyMan.h"
#include "Memory/MemoryImpl.h"

namespace ladderlayout {

QString Tr(const char* text)
{
    return CMemoryImpl::I18NScreen(QString::fromUtf8(text));
}

int CancelAndSubmit(CGridManBase* grid, std::initializer_list<CancelTarget> targets)
{
    for (const CancelTarget& t : targets)
        grid->CancelOrdersInColumn(t.type, t.side, t.kind);
    return grid->SubmitOrders();
}

void ScrollRowToMiddle(CGridManBase* grid, int row)
{
    CGridPanelBase* prices = grid->GetPanel(2);
    if (!prices || row < 0)
        return;
    // Half the visible span goes above the row: row 40 with 20 rows visible scrolls to row 30.
    prices->ScrollToRow(row - prices->GetVisibleRowSpan() / 2);
    prices->InvalidatePanel(0);
}

void ScrollToColumnEdge(CGridManBase* grid, int kind)
{
    if (kind != 3 && kind != 4 && kind != 5 && kind != 6)
        return;
    CInShowerMan* markers = grid->GetShowerMan();
    if (!markers)
        return;
    // Edge 0 is asked for the sell kinds 3 and 5, edge 1 for 4 and 6. A negative row is ignored by
    // ScrollRowToMiddle.
    ScrollRowToMiddle(grid, markers->EdgeRow(kind == 5 || kind == 3 ? 0 : 1, kind));
}

void ToggleFixedQuotes(CGridManBase* grid, CDNCell_Base* button)
{
    if (!button)
        return;
    const int marked = button->IsMarked() ? 0 : 1;
    button->SetMarked(marked);
    ILadderControl* control = grid->GetControl();
    // Without a control or a bag the button still changes its mark, but no setting follows.
    if (CParseProperty* bag = control ? control->GetPropertyBag() : nullptr) {
        // The control's "SetProperty": the bag keeps the value and the layout reads it again.
        bag->SetValue(QStringLiteral("_FIXHOGA_"), QString::number(marked));
        grid->ApplyProperties(bag);
    }
    button->SetText(Tr("Alignment"), 1);
    grid->InvalidatePanel(4);
}

int MarketButtonAction(CGridManBase* grid, CCellXY* pressed, int dragState, int single)
{
    if (single == 0 && dragState == 0)
        return 0;
    if (dragState == 0)
        grid->PlaceOrder(pressed, single, 1);
    else if (dragState == 1)
        grid->CancelOrdersInCell(pressed);
    else
        return 0;
    return grid->SubmitOrders();
}

void TitleClick(CGridManBase* grid, int button, int kind)
{
    if (kind != CGridManBase::PRICE_KIND) {
        ScrollToColumnEdge(grid, kind);
        return;
    }
    if (button == 0) {
        grid->CenterOnPrice(6);
        grid->RaiseEvent(500, QStringLiteral("QTY"));
    }
}

void MarkSettings(CGridManBase* grid, CParseProperty* bag, std::initializer_list<std::pair<const char*, const char*>> marks)
{
    if (!bag)
        return;
    for (const auto& [key, value] : marks)
        bag->SetValue(QLatin1String(key), QLatin1String(value));
    // Has to come after the loop, or the short keys would keep the settings from before.
    grid->GetShortKeyMan()->LoadShortKeys(bag);
}

void ShowRowPrice(CGridManBase* grid, CDNCell_Base* price, const SHogaRowEntry& entry)
{
    price->SetText(entry.m_strPlain, 0);
    // Both sides are compared as the item's prices are written.
    const SItemInfo* item = grid->GetItemInfo();
    // A reference of 271.3499 is rounded to 271.35, so a row at 271.35 is black; unrounded, it
    // would count as higher and turn blue.
    const double reference = CGridManBase::RoundPrice(item->Value(9), item->Decimals());
    const double rowPrice = entry.m_strPlain.toDouble();
    price->SetLayer(1, grid->GetColor(22), rowPrice > reference ? kBlue : rowPrice < reference ? kRed : kBlack);
}

} // namespace ladderlayout
