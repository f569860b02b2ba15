#pragma once

#include "OrderDesk/OmsRecords.h"
#include "platform/Export.h"

#include <QString>

#include <memory>

class COmsDataCtrl;
class COmsDataList;
class IOmsFeed;

// The process's one store of the user's open orders and positions.
//
// Open orders come from acceptance notices and from the open-order lists of the accounts
// the controls follow; fills lower their unfilled quantity ("ord_q") and a fill of the
// rest, a cancellation or a rejection removes them. Positions are netted per account and
// series from the fills since the program started; "avg_uv" is the average of the filled
// orders' prices, weighted by the filled quantities (the execution notice carries no
// price). Every change reaches the controls of its data type and account as OnRcvData;
// a list read as a whole ends with OnRcvList (0) to the open-order controls.
//
// Everything runs on the application object's thread; a notice handed over on another
// thread is queued there.
class KAVRA_EXPORT COmsStore {
public:
    static COmsStore& Instance();

    // The link that asks the server for lists; the store does not own it. Installing one
    // asks for the lists of every account the controls follow.
    void SetFeed(IOmsFeed* feed);
    IOmsFeed* GetFeed() const;

    // A notice body of real type "A" or "M"; other types are ignored, short notices
    // dropped with a log line.
    void OnNotice(const QString& realType, const char* data, int length);
    // One page of the account's open-order list; the first page starts the list again.
    // The returned page tells whether more follow (and the key to ask for them); after the
    // last page the open-order controls hear OnRcvList (0).
    SOmsListPage OnOpenOrderList(const QString& account, const char* data, int length, bool firstPage);

    void SetSetting(const QString& name, const QString& value);
    QString GetSetting(const QString& name) const;

    // Forgets records, settings and listed accounts; the controls stay attached.
    void Reset();

    // ---- for COmsDataCtrl
    void Attach(COmsDataCtrl* ctrl);
    void Detach(COmsDataCtrl* ctrl);
    void OnAccountsSet(COmsDataCtrl* ctrl);
    // False when the control's data type is not kept.
    bool FillList(const COmsDataCtrl* ctrl, COmsDataList& list) const;

    struct Private;

private:
    COmsStore();
    ~COmsStore();

    void HandleNotice(const QString& realType, const char* data, int length);
    void ApplyAccept(const SOmsAcceptNotice& notice);
    void ApplyFill(const SOmsFillNotice& notice);

    std::unique_ptr<Private> d;
};
