/*
 * Ties a control to the one store: construction attaches it, destruction detaches it, and the
 * account, list and setting calls are forwarded there.
 */
#include "OrderDesk/OmsDataCtrl.h"

#include "OmsStorePrivate.h"
#include "OrderDesk/OmsFeed.h"
#include "OrderDesk/OmsStore.h"

IOmsFeed::~IOmsFeed() = default;

COmsDataCtrl::COmsDataCtrl()
{
    COmsStore::Instance().Attach(this);
}

COmsDataCtrl::~COmsDataCtrl()
{
    COmsStore::Instance().Detach(this);
}

void COmsDataCtrl::OnRcvList(int) {}
void COmsDataCtrl::OnRcvData(COmsData*, int) {}
void COmsDataCtrl::OnRcvQuote(COmsData*, int) {}
void COmsDataCtrl::OnRcvDelete() {}
void COmsDataCtrl::OnClearData() {}
void COmsDataCtrl::OnTimerProc() {}

void COmsDataCtrl::ClearAccount()
{
    m_accounts.clear();
}

void COmsDataCtrl::SetAccount(const QStringList& accounts)
{
    // Accounts add up over several calls. "123-45" and "12345" reduce to the same key, so the
    // second one is not added again.
    for (const QString& account : accounts) {
        const QString key = OmsAccountKey(account);
        if (!key.isEmpty() && !m_accounts.contains(key))
            m_accounts.append(key);
    }
    // Comes after the loop because the store reads the accounts back from the control.
    COmsStore::Instance().OnAccountsSet(this);
}

bool COmsDataCtrl::FollowsAccount(const QString& account) const
{
    return m_accounts.contains(OmsAccountKey(account));
}

COmsDataList* COmsDataCtrl::GetDataList()
{
    if (!m_pList)
        m_pList = std::make_unique<COmsDataList>();
    // FillList empties the list first, so records from an earlier call are gone even when this
    // returns null.
    return COmsStore::Instance().FillList(this, *m_pList) ? m_pList.get() : nullptr;
}

int COmsDataCtrl::SetFunc(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return 0;
    COmsStore::Instance().SetSetting(name, value);
    return 1;
}
