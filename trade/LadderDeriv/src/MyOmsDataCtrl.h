#pragma once

#include "OrderDesk/OmsDataCtrl.h"
#include "platform/Export.h"

class CGridManBase;
class CSet_Order;

// The boards' order-management data control: turns the store's open orders and
// positions into order records and hands them to the ladder's grid manager as added,
// changed or removed. Idle until SetNotifyTarget gives it a grid manager.
class KAVRA_EXPORT CMyOmsDataCtrl : public COmsDataCtrl {
public:
    CMyOmsDataCtrl();
    ~CMyOmsDataCtrl() override;

    // Mode 1: a position control has the ladder ask again for its series' quote. Any
    // other mode: the records of the ladder's accounts are delivered as added.
    void OnRcvList(int mode) override;
    void OnRcvData(COmsData* data, int index) override;
    // Nothing here; the boards' control builds and delivers the record.
    virtual void ProcessData(int dataType, COmsData* data, int index, int useUpdateType);

    // Also offers the grid's board to the order feed (OmsHubFeed.h).
    void SetNotifyTarget(CGridManBase* gridMan, int codeScheme);
    // change 1 added, 2 changed, 3 removed; other values deliver nothing.
    void DeliverRecord(int change, CSet_Order* record);

    CGridManBase* m_pGridMan = nullptr;
    int m_nCodeScheme = 1;
};

class KAVRA_EXPORT CMyJMOmsDataCtrl : public CMyOmsDataCtrl {
public:
    CMyJMOmsDataCtrl();
    // Data types 2 (open order), 6 (position) and 9 (series only); others are ignored.
    void ProcessData(int dataType, COmsData* data, int index, int useUpdateType) override;
};
