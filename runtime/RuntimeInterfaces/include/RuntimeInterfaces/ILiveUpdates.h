#pragma once

#include "platform/Export.h"

#include <QString>

class IBindable;
class IDataSource;
class IField;

// The interface a market real-time control hands to the data source that serves its key
// field (IDataSource::SetLiveUpdates) and to a holder that made it for itself (the data
// hub). The order of the operations is shared by every implementation and caller.
class KAVRA_EXPORT ILiveUpdates {
public:
    // Subscribes (flag 1) or releases (flag 0) every non-empty value of the key field under
    // the control's real type, then sends the queued registrations. 0 without a key field,
    // else 1.
    virtual int Register(int flag) = 0;
    // Takes the source's real-time parser (entered with the manager under the source's
    // channel) and keeps sink, which then receives the raw records.
    virtual void SetRealSource(IDataSource* source, IBindable* sink) = 0;
    // The field "<record data source>.<name>" of the last record received; null before one.
    virtual IField* GetRecordField(const QString& name) = 0;
    // Leaves timer mode and removes the control from every subscription; 1.
    virtual int Release() = 0;

protected:
    ~ILiveUpdates() = default;
};
