// Order notices of the account: acceptances ("A": accepted, amended, cancelled or
// rejected) and executions ("M") keep the open-order map and the grid's own orders current.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/SetOrder.h"
#include "LadderRecordText.h"

using namespace LadderRecordText;

namespace {

// The records are shorter than this only when cut: such notices are dropped.
constexpr int kAcceptLength = 311;
constexpr int kExecLength = 100;

QString at(const char* record, int position, int width)
{
    return FixedText(record + position, width);
}

// Fields 1-10 and 13-17 of an open order from an acceptance notice; 11, 12, 18 and 19 empty.
void fillFromAccept(ST_ORDERDATA& r, const char* a)
{
    r.m_strOrderTime = at(a, 302, 8);
    r.m_strCode = at(a, 32, 20);
    r.m_strSideRaw = at(a, 286, 1);
    r.m_strSide = r.m_strSideRaw == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("2");
    r.m_nQty = r.m_nQty2 = at(a, 253, 15).toInt();
    r.m_strPrice = at(a, 268, 15);
    r.m_strExecQty = QStringLiteral("0");
    r.m_strUnmatchQty = QString::number(r.m_nQty);
    r.m_strText10 = at(a, 152, 1);
    r.m_strText11.clear();
    r.m_strText12.clear();
    r.m_strOrderNo = at(a, 12, 10);
    r.m_strRefOrderNo = at(a, 22, 10);
    r.m_strText15 = at(a, 287, 15);
    r.m_strText16 = at(a, 310, 1);
    r.m_strPriceType = at(a, 284, 2);
    r.m_strText18.clear();
    r.m_strText19.clear();
}

} // namespace

void CLadderOrderBase::OnOrderReal(const QString& realType, const char* data, int length)
{
    if (!m_pGridMan)
        return;
    if (realType == QLatin1String("A")) {
        if (length < kAcceptLength)
            return LogDropped("an acceptance notice", length, "shorter than 311 bytes");
        ApplyOrderNotice(realType, data, nullptr);
        PushOpenOrders();
    } else if (realType == QLatin1String("M")) {
        if (length < kExecLength)
            return LogDropped("an execution notice", length, "shorter than 100 bytes");
        ApplyOrderNotice(realType, nullptr, data);
        OnOrderNoticeExtra(realType, nullptr, data);
    }
}

void CLadderOrderBase::ApplyOrderNotice(const QString& realType, const char* accept, const char* exec)
{
    if (realType == QLatin1String("M") && exec)
        ApplyExecNotice(exec);
    else if (realType == QLatin1String("A") && accept)
        ApplyAcceptNotice(accept);
}

void CLadderOrderBase::ApplyExecNotice(const char* exec)
{
    const auto it = m_mapOpenOrder.find(at(exec, 0, 10));
    if (it == m_mapOpenOrder.end())
        return;
    ST_ORDERDATA& record = *it->second;
    const int remaining = record.m_nQty - at(exec, 90, 10).toInt();
    std::unique_ptr<CSet_Order> order = MakeGridOrder(record);
    // Field 3 holds the side code whether the order came from the list or a notice; the
    // colour mark is the list's spelling of a buy.
    order->SetSideFromCode(1, record.m_strSide.contains(QLatin1String("{{0000FF00}}")) ? QStringLiteral("1")
                                                                                         : record.m_strSide);
    if (remaining > 0) {
        order->m_strAccount = record.m_strAccount;
        order->m_nQty = remaining;
        record.m_strUnmatchQty = QString::number(remaining);
        ApplyOrderAction(2, order.get());
        return;
    }
    order->m_nQty = record.m_nQty;
    ApplyOrderAction(3, order.get());
    m_mapOpenOrder.erase(it);
}

void CLadderOrderBase::ApplyAcceptNotice(const char* accept)
{
    const QString processing = at(accept, 283, 1);
    const QString status = at(accept, 152, 1);
    char kind = 'A';
    if (processing == QLatin1String("1") || processing == QLatin1String("2"))
        kind = 'N';
    else if (processing == QLatin1String("3") || processing == QLatin1String("4"))
        kind = 'C';
    else if (processing == QLatin1String("0") && status == QLatin1String("X"))
        kind = 'R';

    if (kind == 'A') {
        auto record = std::make_unique<ST_ORDERDATA>();
        record->m_strAccount = at(accept, 0, 12);
        fillFromAccept(*record, accept);
        StoreOpenOrder(std::move(record));
        return;
    }
    const auto it = m_mapOpenOrder.find(at(accept, 22, 10));
    if (it == m_mapOpenOrder.end())
        return;
    std::unique_ptr<ST_ORDERDATA> record = std::move(it->second);
    m_mapOpenOrder.erase(it);
    if (kind == 'N') {
        fillFromAccept(*record, accept);
        std::unique_ptr<CSet_Order> order = MakeGridOrder(*record);
        order->m_strOrderNo = record->m_strRefOrderNo;
        order->m_strRefOrderNo = record->m_strOrderNo;
        order->m_nQty = record->m_strUnmatchQty.toInt();
        order->m_nUnmatchQty = record->m_nQty;
        ApplyOrderAction(3, order.get());
        order->m_strOrderNo = record->m_strOrderNo;
        order->m_strRefOrderNo = record->m_strRefOrderNo;
        ApplyOrderAction(1, order.get());
        StoreOpenOrder(std::move(record));
        return;
    }
    std::unique_ptr<CSet_Order> order = MakeGridOrder(*record);
    order->m_strAccount = record->m_strAccount;
    order->m_nQty = record->m_nQty;
    ApplyOrderAction(3, order.get());
}
