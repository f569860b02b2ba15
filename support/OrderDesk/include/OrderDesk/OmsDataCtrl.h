#pragma once

#include "OrderDesk/OmsDataList.h"
#include "OrderDesk/OmsTypes.h"
#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class COmsData;

// A screen's window onto the process's order-management store. A control gets a data
// type and the accounts it follows; from then on the store calls OnRcvData for every
// record of that type and those accounts that is added, changed or removed,
// OnRcvList (0) when a list of records was read as a whole (GetDataList then holds the
// control's records), and OnRcvList (1) to the position controls of an account whose
// position a fill moved. Callbacks run on the thread of the application object.
//
// Controls are created and destroyed by their users; a control leaves the store when it
// is destroyed.
class KAVRA_EXPORT COmsDataCtrl {
public:
    COmsDataCtrl();
    COmsDataCtrl(const COmsDataCtrl&) = delete;
    COmsDataCtrl& operator=(const COmsDataCtrl&) = delete;
    virtual ~COmsDataCtrl();

    // ---- called by the store
    // Mode 0: the data list may be read as a whole; mode 1: positions should be valued
    // again. Empty here.
    virtual void OnRcvList(int mode);
    // One record that was added, changed or removed (its GetUpdateType); the pointer is
    // valid during the call. Empty here.
    virtual void OnRcvData(COmsData* data, int index);
    virtual void OnRcvQuote(COmsData* data, int index);
    virtual void OnRcvDelete();
    virtual void OnClearData();
    virtual void OnTimerProc();

    void SetCtrlType(OMSCTRL_TYPE type) { m_nCtrlType = type; }
    OMSCTRL_TYPE GetCtrlType() const { return m_nCtrlType; }
    void SetDataType(OMSDATA_TYPE type) { m_nDataType = type; }
    OMSDATA_TYPE GetDataType() const { return m_nDataType; }

    void ClearAccount();
    // Adds the accounts (written with or without "-"); the store asks the server for the
    // open orders of an account it has not listed yet.
    void SetAccount(const QStringList& accounts);
    // The accounts without "-".
    const QStringList& GetAccounts() const { return m_accounts; }
    bool FollowsAccount(const QString& account) const;

    // The control's records, read afresh from the store; null when the control's data
    // type is not one the store keeps. The list stays valid until the next call or the
    // control's end.
    COmsDataList* GetDataList();

    // A library setting, kept for the process (not for this control): "block_ordcnt" is
    // the number of orders of the block about to be sent. 1 when kept, 0 for an empty
    // name.
    int SetFunc(const QString& name, const QString& value);

private:
    OMSCTRL_TYPE m_nCtrlType = 0;
    OMSDATA_TYPE m_nDataType = OMSDATA_NONE;
    QStringList m_accounts;
    std::unique_ptr<COmsDataList> m_pList;
};
