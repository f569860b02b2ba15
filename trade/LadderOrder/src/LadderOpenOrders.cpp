// The account's open orders: the list requests and their pages, the map of open orders,
// and moving them into the grid.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/SetOrder.h"
#include "LadderRecordText.h"
#include "MarketRecords/RecordDecoders.h"
#include "RuntimeInterfaces/IApplication.h"

using namespace LadderRecordText;

namespace {

const char* const kStockListTr = "602041";
const char* const kDerivListTr = "660020";

// The fields both list layouts carry alike: texts, quantity and the two order numbers.
template <class Row>
std::unique_ptr<ST_ORDERDATA> fromListRow(const Row& row, int orderNo, int refOrderNo)
{
    auto r = std::make_unique<ST_ORDERDATA>();
    r->m_strAccount = FixedText(row.text1);
    r->m_strOrderTime = FixedText(row.text2);
    r->m_strCode = FixedText(row.text3);
    r->m_strSideRaw = FixedText(row.text5);
    r->m_nQty = r->m_nQty2 = row.value1;
    r->m_strText10 = FixedText(row.text6);
    r->m_strText11 = FixedText(row.text7);
    r->m_strText12 = FixedText(row.text8);
    r->m_strOrderNo = QString::number(orderNo);
    r->m_strRefOrderNo = QString::number(refOrderNo);
    r->m_strText15 = FixedText(row.text9);
    r->m_strText16 = FixedText(row.text10);
    r->m_strPriceType = FixedText(row.text11);
    r->m_strText18 = FixedText(row.text12);
    r->m_strText19 = FixedText(row.text13);
    return r;
}

std::unique_ptr<ST_ORDERDATA> fromStockRow(const dso_602041Row& row)
{
    auto r = fromListRow(row, row.value8, row.value9);
    r->m_strSide = FixedText(row.text4).contains(QLatin1String(kBuyMark)) ? QStringLiteral("1") : QStringLiteral("2");
    r->m_strPrice = QString::number(row.value3);
    r->m_strExecQty = QString::number(row.value4);
    r->m_strUnmatchQty = QString::number(row.value7);
    return r;
}

std::unique_ptr<ST_ORDERDATA> fromDerivRow(const dso_660020Row& row)
{
    auto r = fromListRow(row, row.value6, row.value7);
    r->m_strSide = FixedText(row.text4);
    r->m_strPrice = QString::asprintf("%.2f", double(row.value3));
    r->m_strExecQty = QString::asprintf("%.2f", double(row.value4));
    r->m_strUnmatchQty = QString::number(row.value5);
    return r;
}

// What follows the account and password in every list request: the stock list's date,
// item and "%" (the derivative list's " "), and the page size 40.
void addListFilter(CPacketData& body, bool stock, IApplication* app, const QString& code)
{
    if (stock) {
        AddTextField(body, app ? app->GetTodayDate(QStringLiteral("YYYYMMDD")) : QString());
        AddTextField(body, code);
        AddTextField(body, QStringLiteral("%"));
    } else {
        AddTextField(body, QStringLiteral(" "));
    }
    body.AddLong(40);
}

// A stock order's acceptance notice carries its type in the two-digit form the ladder sends
// ("01" limit, "02" market), the open-order list in one digit: the grid reads one digit.
QString stockPriceTypeCode(int market, const QString& code)
{
    if (market == 1 && code.size() == 2 && code.at(0) == QLatin1Char('0'))
        return code.mid(1);
    return code;
}

} // namespace

BOOL CLadderOrderBase::RequestOpenOrders()
{
    if (!m_pGridMan)
        return FALSE;
    for (const int index : {1, 3})
        if (CGridPanelBase* panel = m_pGridMan->GetPanel(index))
            panel->ClearRows();
    if (CInShowerMan* shower = m_pGridMan->GetShowerMan())
        shower->RemoveAll();
    ClearOpenOrders();
    if (!m_pDataPort->IsBound())
        return FALSE;

    const CAccountInfo* accounts = m_pGridMan->GetAccountInfo();
    const QString account = accounts->GetAccount(0);
    const QString password = accounts->GetPassword(account);
    // A screen asks for the list right after the item: the list and its account form
    // follow the item asked for, whose quote may not have arrived yet.
    const bool stock = (m_nQuoteKind ? m_nQuoteKind : m_pGridMan->GetMarketKind()) == 1;
    CPacketData body;
    if (stock) {
        // The account travels as its 10-character number and its 2-character sub-number.
        body.AddWord(10);
        body.AddString(account.left(10), 10, 0);
        body.AddWord(2);
        body.AddString(account.right(2), 2, 0);
    } else {
        AddTextField(body, account);
    }
    AddTextField(body, password);
    addListFilter(body, stock, GetApplication(), m_pGridMan->GetQuoteBlock()->m_strCode);
    m_pDataPort->DoRequest(GetSafeHwnd(), 1, stock ? kStockListTr : kDerivListTr, body.GetData(),
                           int(body.GetLength()), nullptr, nullptr);
    return TRUE;
}

void CLadderOrderBase::RequestNextOpenOrders(int kind, const char* key, int keyLength)
{
    const CAccountInfo* accounts = m_pGridMan->GetAccountInfo();
    const QString account = accounts->GetAccount(0);
    CPacketData body;
    AddTextField(body, account);
    AddTextField(body, accounts->GetPassword(account));
    addListFilter(body, kind == 1, GetApplication(), m_pGridMan->GetQuoteBlock()->m_strCode);
    body.AddBinary(key, keyLength);
    m_pDataPort->DoRequest(GetSafeHwnd(), 1, kind == 1 ? kStockListTr : kDerivListTr, body.GetData(),
                           int(body.GetLength()), "NEXT", nullptr);
}

void CLadderOrderBase::OnOpenOrderList(int kind, const char* data, int length)
{
    if (!m_pGridMan || (kind != 1 && kind != 2))
        return;
    m_nReconnectAsks = 0; // the list asked for after a reconnection came
    m_pGridMan->SetUpdating(1);
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    CPacketData next;
    int more = 0;
    bool whole = true;
    if (kind == 1) {
        auto out = std::make_unique<dso_602041Output>();
        Parse602041(out.get(), reader, &more, &next, &whole);
        if (whole)
            for (int i = 0; i < std::min<int>(out->count, 50); ++i)
                StoreOpenOrder(fromStockRow(out->row[i]));
    } else {
        auto out = std::make_unique<dso_660020Output>();
        Parse660020(out.get(), reader, &more, &next, &whole);
        if (whole)
            for (int i = 0; i < std::min<int>(out->count, 50); ++i)
                StoreOpenOrder(fromDerivRow(out->row[i]));
    }
    if (!whole) {
        // A page cut short is not trusted, nor is its continuation key.
        LogDropped(kind == 1 ? "a 602041 page" : "a 660020 page", length, "shorter than its layout");
        m_pGridMan->SetUpdating(0);
        return;
    }
    PushOpenOrders();
    if (more && m_pGridMan && m_pDataPort->IsBound())
        RequestNextOpenOrders(kind, next.GetData(), int(next.GetLength()));
    if (m_pGridMan)
        m_pGridMan->SetUpdating(0);
}

BOOL CLadderOrderBase::PushOpenOrders()
{
    if (!m_pGridMan)
        return FALSE;
    const CGridManBase::OrderTotalsBatch totals(m_pGridMan);
    for (const auto& [number, record] : m_mapOpenOrder) {
        std::unique_ptr<CSet_Order> order = MakeGridOrder(*record);
        order->m_nQty = record->m_strUnmatchQty.toInt();
        order->m_nUnmatchQty = record->m_nQty;
        order->m_nRecordKind = 1;
        ApplyOrderAction(1, order.get());
    }
    if (m_mapOpenOrder.empty())
        LadderRecordText::RefreshOrders(m_pGridMan);
    return TRUE;
}

void CLadderOrderBase::ApplyOrderAction(int action, CSet_Order* record)
{
    if (!m_pGridMan || !record)
        return;
    switch (action) {
    case 1:
        record->m_nAction = 1;
        m_pGridMan->OnOrderAdded(record);
        break;
    case 2:
        if (record->m_bIfd) {
            record->m_nAction = 3;
            m_pGridMan->OnOrderRemoved(record);
            record->m_nAction = 1;
            m_pGridMan->OnOrderAdded(record);
        } else {
            record->m_nAction = 2;
            m_pGridMan->OnOrderChanged(record);
        }
        break;
    case 3:
        record->m_nAction = 3;
        m_pGridMan->OnOrderRemoved(record);
        break;
    default:
        break;
    }
}

void CLadderOrderBase::OnDataReconnected()
{
    if (m_pGridMan && m_pGridMan->GetAccountInfo()->GetCount() > 0)
        RequestOpenOrders();
}

void CLadderOrderBase::ClearOpenOrders()
{
    m_mapOpenOrder.clear();
}

void CLadderOrderBase::StoreOpenOrder(std::unique_ptr<ST_ORDERDATA> record)
{
    const QString key = record->m_strOrderNo;
    m_mapOpenOrder[key] = std::move(record);
}

QString CLadderOrderBase::GridAccount(const QString& account) const
{
    return m_pGridMan && m_pGridMan->GetMarketKind() == 1 ? account : account.left(10);
}

std::unique_ptr<CSet_Order> CLadderOrderBase::MakeGridOrder(const ST_ORDERDATA& record) const
{
    auto order = std::make_unique<CSet_Order>(m_pGridMan ? m_pGridMan->GetMarketKind() : 1, 0);
    order->m_strCode = record.m_strCode;
    order->m_strOrderNo = record.m_strOrderNo;
    order->m_strRefOrderNo = record.m_strRefOrderNo;
    order->m_strPrice = record.m_strPrice;
    order->m_nPriceType = 1;
    order->m_strAccount = GridAccount(record.m_strAccount);
    order->SetSideFromCode(1, record.m_strSide);
    order->SetPriceTypeFromCode(1, stockPriceTypeCode(order->m_nMarket, record.m_strPriceType));
    order->m_nOmsKind = 0;
    order->m_bIfd = 0;
    return order;
}
