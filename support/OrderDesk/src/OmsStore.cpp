/*
 * Keeps the open orders and positions and passes changes between the server link and the attached
 * controls. A notice enters through OnNotice, is moved to the application thread if need be, read
 * by its type and applied. Controls get records in two ways: FillList builds a fresh set on
 * request, and Deliver pushes a single one to those whose data type and account match.
 * RequestLists uses the listed set to ask for an account's orders once.
 */
#include "OrderDesk/OmsStore.h"

#include "OmsStorePrivate.h"
#include "OrderDesk/OmsDataCtrl.h"
#include "OrderDesk/OmsFeed.h"
#include "LogService/Log.h"

#include <QCoreApplication>
#include <QThread>

// The common form for comparing accounts: " 123-45 " becomes "12345". Text of blanks and dashes
// alone gives an empty key, which SetAccount skips.
QString OmsAccountKey(const QString& account)
{
    QString key = account.trimmed();
    key.remove(QLatin1Char('-'));
    return key;
}

COmsStore::COmsStore()
    : d(std::make_unique<Private>())
{
}

COmsStore::~COmsStore() = default;

COmsStore& COmsStore::Instance()
{
    // Built on first use. A control's constructor calls this, so the store is finished before the
    // control is and, for static controls, outlives it.
    static COmsStore store;
    return store;
}

void COmsStore::SetFeed(IOmsFeed* feed)
{
    d->feed = feed;
    // RequestLists skips listed accounts, so without this a new feed would not be asked for them
    // again. It also drops accounts that several controls share, since the first request marks
    // them.
    d->listed.clear();
    QStringList accounts;
    for (const COmsDataCtrl* ctrl : std::as_const(d->controls))
        accounts += ctrl->GetAccounts();
    d->RequestLists(accounts);
}

IOmsFeed* COmsStore::GetFeed() const
{
    return d->feed;
}

void COmsStore::OnNotice(const QString& realType, const char* data, int length)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // The queued call runs after this function has returned, when the caller's buffer may be
        // gone, so it carries its own copy. Without an application object the notice is handled at
        // once on the calling thread.
        const QByteArray copy = data && length > 0 ? QByteArray(data, length) : QByteArray();
        QMetaObject::invokeMethod(app, [this, realType, copy] {
            HandleNotice(realType, copy.constData(), int(copy.size()));
        }, Qt::QueuedConnection);
        return;
    }
    HandleNotice(realType, data, length);
}

void COmsStore::HandleNotice(const QString& realType, const char* data, int length)
{
    if (realType == QLatin1String("A")) {
        SOmsAcceptNotice notice;
        if (ReadAcceptNotice(data, length, notice)) {
            ApplyAccept(notice);
            return;
        }
    } else if (realType == QLatin1String("M")) {
        SOmsFillNotice notice;
        if (ReadFillNotice(data, length, notice)) {
            ApplyFill(notice);
            return;
        }
    } else {
        return;
    }
    // Reached only when the reader for "A" or "M" refused the record.
    CLog::SetInfo(__LINE__, "OmsStore", CLog::LOG_WARNING);
    CLog::Log("Order notice %s of %d bytes is shorter than its layout; dropped.", realType, length);
}

void COmsStore::SetSetting(const QString& name, const QString& value)
{
    d->settings.insert(name, value);
}

QString COmsStore::GetSetting(const QString& name) const
{
    return d->settings.value(name);
}

void COmsStore::Reset()
{
    // The feed stays installed and no callback is made. With listed empty, the next SetAccount
    // asks for its lists again.
    d->settings.clear();
    d->listed.clear();
    d->orders.clear();
    d->positions.clear();
    d->listing.clear();
}

void COmsStore::Attach(COmsDataCtrl* ctrl)
{
    if (ctrl && !d->controls.contains(ctrl))
        d->controls.append(ctrl);
}

void COmsStore::Detach(COmsDataCtrl* ctrl)
{
    // Deliver checks this list before each call, so a control removed here during a delivery is
    // not called again.
    d->controls.removeAll(ctrl);
}

void COmsStore::OnAccountsSet(COmsDataCtrl* ctrl)
{
    if (ctrl)
        d->RequestLists(ctrl->GetAccounts());
}

bool COmsStore::FillList(const COmsDataCtrl* ctrl, COmsDataList& list) const
{
    // Emptied before the type is looked at. Types other than the two below, OMSDATA_ORDER_2
    // included, return false with an empty list.
    list.Clear();
    const int type = ctrl->GetDataType();
    if (type == OMSDATA_ORDER) {
        for (const SOmsOpenOrder& order : std::as_const(d->orders)) {
            // Each row is a new record owned by the list and marked as an addition, whatever last
            // happened to the order.
            if (ctrl->FollowsAccount(order.account))
                list.Append(order.ToData(OMSUPDATE_ADD));
        }
        return true;
    }
    if (type == OMSDATA_POSITION) {
        for (const SOmsPosition& position : std::as_const(d->positions)) {
            if (ctrl->FollowsAccount(position.account))
                list.Append(position.ToData(OMSUPDATE_ADD));
        }
        return true;
    }
    return false;
}

int COmsStore::Private::FindOrder(const QString& orderNo) const
{
    for (int i = 0; i < orders.size(); ++i) {
        // An exact comparison, so the number must already be in the form NormalizeOrderNo gives;
        // "00123" would not find "123".
        if (orders[i].orderNo == orderNo)
            return i;
    }
    return -1;
}

int COmsStore::Private::FindPosition(const QString& account, const QString& series) const
{
    const QString key = OmsAccountKey(account);
    for (int i = 0; i < positions.size(); ++i) {
        // Accounts match with or without dashes, while the series must be identical.
        if (OmsAccountKey(positions[i].account) == key && positions[i].series == series)
            return i;
    }
    return -1;
}

void COmsStore::Private::Deliver(COmsData& data)
{
    const QString account = data.Str(QStringLiteral("acct_no"));
    // A control may end or others start while one handles the record.
    const QList<COmsDataCtrl*> targets = controls;
    for (COmsDataCtrl* ctrl : targets) {
        // The copy may still hold a control destroyed by an earlier callback, so its pointer is
        // only compared until it is found among the live ones. Controls attached meanwhile do not
        // hear this record.
        if (!controls.contains(ctrl))
            continue;
        if (ctrl->GetDataType() == data.GetDataType() && ctrl->FollowsAccount(account))
            ctrl->OnRcvData(&data, -1);
    }
}

void COmsStore::Private::RequestLists(const QStringList& accounts)
{
    for (const QString& account : accounts) {
        // Without a feed nothing is marked as listed, which leaves the accounts for SetFeed to
        // request later.
        if (!feed || listed.contains(account))
            continue;
        // Marked before the request, so that a feed calling back into the store at once cannot
        // cause a second request for the account.
        listed.insert(account);
        feed->RequestOpenOrders(account);
    }
}
