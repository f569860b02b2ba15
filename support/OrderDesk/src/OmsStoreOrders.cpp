// Open orders kept from acceptance and execution notices and from open-order lists.
#include "OrderDesk/OmsStore.h"

#include "OmsStorePrivate.h"
#include "OrderDesk/OmsDataCtrl.h"
#include "LogService/Log.h"

std::unique_ptr<COmsData> SOmsOpenOrder::ToData(OMSUPDATE_TYPE update) const
{
    auto data = std::make_unique<COmsData>(OMSDATA_ORDER, orderNo);
    data->SetUpdateType(update);
    data->SetStr(QStringLiteral("acct_no"), account);
    data->SetStr(QStringLiteral("acct_nm"), QString());
    data->SetStr(QStringLiteral("series"), series);
    data->SetStr(QStringLiteral("ord_no"), orderNo);
    data->SetStr(QStringLiteral("orig_ord_no"), origOrderNo);
    data->SetStr(QStringLiteral("ord_q"), QString::number(Unfilled()));
    data->SetStr(QStringLiteral("ord_p"), price);
    data->SetStr(QStringLiteral("prce_tp"), priceType);
    data->SetStr(QStringLiteral("bysl_tp"), side);
    data->SetStr(QStringLiteral("ord_tm"), time);
    return data;
}

namespace {

SOmsOpenOrder OrderOf(const SOmsAcceptNotice& notice)
{
    SOmsOpenOrder order;
    order.account = notice.account;
    order.series = notice.series;
    order.side = notice.side;
    order.priceType = notice.priceType;
    order.price = notice.price;
    order.orderNo = notice.orderNo;
    order.origOrderNo = notice.origOrderNo;
    order.time = notice.time;
    order.orderQty = notice.qty;
    return order;
}

void DeliverOrder(COmsStore::Private& d, const SOmsOpenOrder& order, OMSUPDATE_TYPE update)
{
    const std::unique_ptr<COmsData> data = order.ToData(update);
    d.Deliver(*data);
}

} // namespace

void COmsStore::ApplyAccept(const SOmsAcceptNotice& notice)
{
    const char kind = notice.Kind();
    // An order of no quantity leaves nothing working.
    const auto keeps = [&] { return !notice.orderNo.isEmpty() && notice.qty > 0 && d->FindOrder(notice.orderNo) < 0; };
    if (kind == 'A') {
        if (!keeps())
            return;
        d->orders.append(OrderOf(notice));
        DeliverOrder(*d, d->orders.last(), OMSUPDATE_ADD);
        return;
    }
    const int index = d->FindOrder(notice.origOrderNo);
    if (index < 0)
        return;
    const SOmsOpenOrder old = d->orders.takeAt(index);
    if (kind == 'N') {
        // The amended order replaces the old one under its own number.
        DeliverOrder(*d, old, OMSUPDATE_DELETE);
        if (!keeps())
            return;
        d->orders.append(OrderOf(notice));
        DeliverOrder(*d, d->orders.last(), OMSUPDATE_ADD);
        return;
    }
    // A cancellation of part of the unfilled quantity leaves the rest working.
    if (kind == 'C' && notice.qty > 0 && notice.qty < old.Unfilled()) {
        SOmsOpenOrder rest = old;
        rest.orderQty -= notice.qty;
        d->orders.insert(index, rest);
        DeliverOrder(*d, rest, OMSUPDATE_CHANGE);
        return;
    }
    DeliverOrder(*d, old, OMSUPDATE_DELETE);
}

void COmsStore::ApplyFill(const SOmsFillNotice& notice)
{
    const int index = d->FindOrder(notice.orderNo);
    if (index < 0)
        return;
    SOmsOpenOrder& order = d->orders[index];
    const int filled = qMin(notice.executed, order.orderQty) - order.executed;
    // A repeated or out-of-date notice moves nothing.
    if (filled <= 0)
        return;
    order.executed += filled;
    const SOmsOpenOrder now = order;
    if (now.Unfilled() > 0) {
        DeliverOrder(*d, now, OMSUPDATE_CHANGE);
    } else {
        d->orders.removeAt(index);
        DeliverOrder(*d, now, OMSUPDATE_DELETE);
    }

    int at = d->FindPosition(now.account, now.series);
    if (at < 0) {
        SOmsPosition position;
        position.account = now.account;
        position.series = now.series;
        d->positions.append(position);
        at = int(d->positions.size()) - 1;
    }
    const OMSUPDATE_TYPE update = d->positions[at].AddFill(now.side, filled, now.price);
    const std::unique_ptr<COmsData> data = d->positions[at].ToData(update);
    if (update == OMSUPDATE_DELETE)
        d->positions.removeAt(at);
    d->Deliver(*data);

    // The position moved at a price of its own: the position controls of the account are
    // asked to inquire their positions again (mode 1).
    const QString key = OmsAccountKey(now.account);
    const QList<COmsDataCtrl*> targets = d->controls;
    for (COmsDataCtrl* ctrl : targets) {
        if (d->controls.contains(ctrl) && ctrl->GetDataType() == OMSDATA_POSITION && ctrl->FollowsAccount(key))
            ctrl->OnRcvList(1);
    }
}

SOmsListPage COmsStore::OnOpenOrderList(const QString& account, const char* data, int length, bool firstPage)
{
    const QString key = OmsAccountKey(account);
    SOmsListPage page = ReadOpenOrderPage(data, length);
    if (page.dropped > 0) {
        CLog::SetInfo(__LINE__, "OmsStore", CLog::LOG_WARNING);
        CLog::Log("Open-order list of %d bytes holds %d rows fewer than it announces; they are dropped.", length,
                  page.dropped);
    }
    if (firstPage)
        d->listing[key].clear();
    QSet<QString>& named = d->listing[key];
    for (const SOmsListRow& row : std::as_const(page.rows)) {
        if (row.orderNo.isEmpty() || row.unfilledQty <= 0)
            continue;
        SOmsOpenOrder order;
        order.account = row.account.isEmpty() ? account : row.account;
        order.series = row.series;
        order.side = row.side;
        order.priceType = row.priceTypeCode;
        order.price = row.price;
        order.orderNo = row.orderNo;
        order.orderQty = qMax(row.orderQty, row.unfilledQty);
        order.executed = order.orderQty - row.unfilledQty;
        named.insert(order.orderNo);
        const int index = d->FindOrder(order.orderNo);
        if (index >= 0)
            d->orders[index] = order;
        else
            d->orders.append(order);
    }
    if (page.more)
        return page;

    // Orders of the account that the list no longer names are gone.
    const QSet<QString> listed = d->listing.take(key);
    for (int i = int(d->orders.size()) - 1; i >= 0; --i) {
        if (OmsAccountKey(d->orders[i].account) == key && !listed.contains(d->orders[i].orderNo)) {
            const SOmsOpenOrder gone = d->orders.takeAt(i);
            DeliverOrder(*d, gone, OMSUPDATE_DELETE);
        }
    }
    const QList<COmsDataCtrl*> targets = d->controls;
    for (COmsDataCtrl* ctrl : targets) {
        if (d->controls.contains(ctrl) && ctrl->GetDataType() == OMSDATA_ORDER && ctrl->FollowsAccount(key))
            ctrl->OnRcvList(0);
    }
    return page;
}
