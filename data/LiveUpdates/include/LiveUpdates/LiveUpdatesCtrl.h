#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "platform/Export.h"

// The update control ("LiveUpdates.Update.1"): rows shown on a screen (a watch list,
// a quote) whose key column is the control's key field are overwritten in place by
// every record whose key matches theirs. A control without key field (the data hub's)
// passes every record on to its sink.
class KAVRA_EXPORT CLiveUpdatesCtrl : public CLiveUpdatesImpl {
public:
    CLiveUpdatesCtrl();
    ~CLiveUpdatesCtrl() override;

    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;
};
