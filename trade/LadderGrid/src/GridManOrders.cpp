// Order entry from the price rows: clicks, double-clicks and drags become order records
// in the queue, which SubmitOrders has confirmed and sent.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/OrderEntryRules.h"
#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <memory>

namespace {

bool isOrderColumn(int kind)
{
    return kind == 3 || kind == 4 || kind == 5 || kind == 6;
}

} // namespace

int CGridManBase::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    // While the screen confirms, the ladder takes no new action.
    if (m_bConfirming || !pressed || pressed->m_nPanel != 2 || !m_pShowerMan)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    if (!isOrderColumn(kind)) {
        if (kind == PRICE_KIND)
            if (const SHogaRowEntry* entry = m_mapRow.FindByRow(pressed->m_nRow))
                RaiseEvent(51, entry->m_strPlain);
        return 0;
    }
    CDNCell_Base* pressedCell = GetCell(pressed);
    if (dragState == 2) {
        if (SItemInfo::IsHsxMarket(m_itemInfo.m_strMarketType)) {
            MessageBox(static_cast<QWidget*>(m_pGrid), CMemoryImpl::I18NScreen(QStringLiteral("HSX order cannot be modified.")),
                       CMemoryImpl::I18NScreen(QStringLiteral("Order")), MB_OK);
            return 0;
        }
        CGridPanelBase* panel = GetPanel(pressed->m_nPanel);
        CDNCell_Base* target = panel ? panel->HitTest(x, y) : nullptr;
        if (target && pressedCell) {
            pressedCell->SetLine(0, 0, 0);
            CCellXY to = target->GetAddress();
            if (button == 0)
                ModifyOrdersInCell(pressed, &to);
            else
                ChooseOrders(pressed, x, y, 2, single);
        }
    } else if (dragState == 1) {
        if (button == 0)
            CancelOrdersInCell(pressed);
        else
            ChooseOrders(pressed, x, y, 1, single);
    } else if (dragState == 0 && button == 0) {
        if (kind == 3 || kind == 4) {
            if (m_nCondEntry)
                return 0;
            if (m_nOrderKind != 1 && m_nBalanceRow[kind == 3 ? 1 : 2] < 0) {
                RaiseEvent(400, QString());
                return 0;
            }
        }
        PlaceOrder(pressed, single, 0);
    }
    return SubmitOrders();
}

void CGridManBase::PlaceOrder(CCellXY* address, int click, int atMarket)
{
    if (m_bConfirming || !address)
        return;
    if (!OrderClickPasses(GetOption(21), click, atMarket))
        return;
    CDNCell_Base* cell = GetCell(address);
    const int kind = GetColKindAt(address->m_nCol);
    const SHogaRowEntry* entry = address->m_nPanel == 2 ? m_mapRow.FindByRow(address->m_nRow) : nullptr;
    const int nightMode = m_pCtrl ? m_pCtrl->GetNightMode() : 0;
    if (m_accountInfo.GetCount() == 0) {
        QueueOrder(new CSet_Order(m_nMarketMode, nightMode));
        return;
    }

    OrderClickContext context;
    context.columnKind = kind;
    context.hasRow = entry != nullptr;
    context.rowPrice = entry ? entry->m_strPlain : QString();
    context.orderKind = m_nOrderKind;
    context.conditionalEntry = m_nCondEntry;
    context.takeProfitTicks = m_nTicks[0];
    context.stopLossTicks = m_nTicks[1];
    context.trailingTicks = m_nTicks[2];
    context.mitRows = GetOption(kind == 3 ? 17 : 18);
    context.stopResidual = GetOption(kind == 1 ? 19 : 20);
    context.marketMode = m_nMarketMode;
    context.stopOrderOption = GetOption(24);
    context.currentPrice = m_itemInfo.m_dCurPrice;
    if (const SHogaRowEntry* current = RowOf(m_itemInfo.m_dCurPrice))
        context.currentRowPrice = current->m_strPlain;
    context.offset = [this](const QString& price, int rows, int side) { return PriceTextOffset(price, rows, side); };

    const int group = IsGroupOrder();
    for (int i = 0; i < m_accountInfo.GetCount(); ++i) {
        const QString account = m_accountInfo.GetAccount(i);
        auto record = std::make_unique<CSet_Order>(m_nMarketMode, nightMode);
        record->m_strAccount = account;
        record->m_strAcctName = m_accountInfo.GetName(account);
        record->m_strPassword = m_accountInfo.GetPassword(account);
        record->m_strBankCode = m_accountInfo.GetBankCode(account);
        record->m_strBankAccount = m_accountInfo.GetBankAccount(account);
        record->m_strCode = m_itemInfo.m_strCode;
        record->m_nProcess = 0;
        if (cell)
            record->m_nSide = cell->SideCode();
        FillClickOrder(*record, context, atMarket);
        record->m_bGroupOrder = group;
        if (group) {
            record->m_nQty = record->m_nRefQty = m_accountInfo.GetOwnQuantity(account);
            record->m_strAux3 = m_strGroupName;
        } else {
            record->m_nQty = record->m_nRefQty = m_nOrderQty;
        }
        QueueOrder(record.release());
    }
}

void CGridManBase::PlaceOrderAtPrice(double price, int side, int atMarket)
{
    const int kind = side == 2 ? 5 : 6;
    const int column = GetColIndex(kind);
    if (column < 0)
        return;
    CCellXY address;
    address.m_nCol = column;
    if (atMarket) {
        address.m_nPanel = 0;
        address.m_nRow = GetRowMark(1);
    } else {
        const SHogaRowEntry* entry = RowOf(price);
        if (!entry)
            return;
        address.m_nPanel = 2;
        address.m_nRow = entry->m_nRow;
    }
    if (!GetCell(&address))
        return;
    PlaceOrder(&address, GetOption(21), atMarket);
}

void CGridManBase::ChooseOrders(CCellXY* pressed, int x, int y, int action, int /*click*/)
{
    CDNCell_Base* pressedCell = GetCell(pressed);
    CGridPanelBase* panel = pressed ? GetPanel(pressed->m_nPanel) : nullptr;
    if (!pressedCell || !panel)
        return;
    CDNCell_Base* target = panel->HitTest(x, y);
    if ((action == 2 && !target) || (action == 1 && target))
        return;
    pressedCell->SetLine(0, 0, 0);
    auto* orderCell = dynamic_cast<CDNCell_Order*>(pressedCell);
    if (!orderCell || !m_pShowerMan)
        return;
    const QVector<SHWKEYANDTYPE> markers = orderCell->Markers();
    const SHogaRowEntry* entry = m_mapRow.FindByRow(pressed->m_nRow);
    CParseMulti set;
    for (const SHWKEYANDTYPE& marker : markers) {
        CShowerBase* shower = m_pShowerMan->FindMarker(marker.m_strKey, marker.m_nType);
        CParseProperty* record = set.AddItem();
        record->SetValue(QStringLiteral("_ORD_NO_"), marker.m_strKey);
        record->SetValue(QStringLiteral("_QUANTITY_"), QString::number(shower ? shower->GetCounter(0) : 0));
        record->SetValue(QStringLiteral("_MODI_CNCL_"), QString::number(action));
        record->SetValue(QStringLiteral("_XY_"), QStringLiteral("%1,%2").arg(m_ptDrag.x).arg(m_ptDrag.y));
        record->SetValue(QStringLiteral("_BUYSELL_"), QString::number(pressedCell->SideCode()));
        record->SetValue(QStringLiteral("_PRICE_"), entry ? entry->m_strPlain : QString());
    }
    const QString reply = RaiseEvent(20, set.GetJson());
    CParseMulti chosen;
    chosen.SetText(reply);
    CCellXY to = target ? target->GetAddress() : CCellXY();
    for (const SHWKEYANDTYPE& marker : markers) {
        CParseProperty* record = chosen.FindItem(QStringLiteral("_ORD_NO_"), marker.m_strKey);
        if (!record || record->GetValue(QStringLiteral("_ORD_SELECT_"), QString()) != QLatin1String("1"))
            continue;
        if (action == 2)
            ModifyOrder(marker.m_strKey, marker.m_nType, &to);
        else if (action == 1)
            CancelOrder(marker.m_strKey, marker.m_nType);
    }
}

void CGridManBase::OnInputCellChanged(CDNCell_Base* cell)
{
    if (!cell)
        return;
    const CCellXY address = cell->GetAddress();
    if (address.m_nPanel != 0 || address.m_nRow != GetRowMark(0) + 1)
        return;
    const int option = [kind = GetColKindAt(address.m_nCol)] {
        switch (kind) {
        case 3: return 17;
        case 4: return 18;
        case 1: return 19;
        case 2: return 20;
        default: return -1;
        }
    }();
    if (option < 0)
        return;
    SetOption(option, cell->GetText().trimmed().toInt());
    InvalidatePanel(0);
}

void CGridManBase::SetOrderKind(int kind)
{
    m_nOrderKind = kind;
    InvalidatePanel(2);
    const char* title = "";
    switch (kind) {
    case 1: title = "MIT"; break;
    case 2: title = "익절"; break;
    case 3: title = "손절"; break;
    case 4:
    case 6: title = "TS"; break;
    case 5: title = "OCO"; break;
    default: break;
    }
    for (const int column : {GetColIndex(3), GetColIndex(4)}) {
        if (column < 0)
            continue;
        if (CDNCell_Base* titleCell = GetCellAt(0, GetRowMark(0), column))
            titleCell->SetText(*title ? CMemoryImpl::I18NScreen(QString::fromUtf8(title)) : QString(), 0);
        if (auto* combo = dynamic_cast<CDNCell_Combo*>(GetCellAt(0, GetRowMark(0) + 1, column)))
            combo->SetEditable(kind == 1 ? 1 : 0);
    }
    InvalidatePanel(0);
}

void CGridManBase::SetTicks(int index, int value)
{
    if (index >= 0 && index < 3)
        m_nTicks[index] = value;
}
