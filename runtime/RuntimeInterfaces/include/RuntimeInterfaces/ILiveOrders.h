#pragma once

#include "platform/Export.h"

#include <QString>

class IBindable;
class IDataSource;
class IField;

// The interface an order-notice control hands to its holder (the data hub, or the data
// source that serves its key field through IDataSource::SetLiveOrders). The order of the
// operations is shared by every implementation and caller.
class KAVRA_EXPORT ILiveOrders {
public:
    // on: subscribes the control under its real type and its account key and remembers the
    // key; off: releases the remembered key, if any, and forgets it. 1.
    virtual int Register(int on) = 0;
    // Takes the source's real-time parser (entered with the manager under the source's
    // channel) and keeps target as the control's update target.
    virtual void SetRealSource(IDataSource* source, IBindable* target) = 0;
    // The field "<record data source>.<name>" of the last notice received; null before one.
    virtual IField* GetRecordField(const QString& name) = 0;
    // Leaves timer mode and removes the control from every subscription; 1.
    virtual int Release() = 0;

protected:
    ~ILiveOrders() = default;
};
