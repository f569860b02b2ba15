#pragma once

#include "platform/Export.h"

#include <QString>

class IDataSource;
class ITypeImpl;

// The receiver of a data source's events and of its real-time controls' updates, given to
// a data source with IDataSource::SetEventReal and to a real-time control as its event
// sink. Every call comes on the user-interface thread; each takes the reporting object
// first. The order of the operations is shared by every implementation and caller.
class KAVRA_EXPORT IDataSourcelEvent {
public:
    // General notices of the data source.
    virtual void OnSourceNotify(IDataSource* source) = 0;
    virtual void OnSourceNotifyEx(IDataSource* source) = 0;
    // Values of the data source were changed locally (not by a response).
    virtual void OnSourceChanged(IDataSource* source) = 0;
    // A response has been parsed into the data source's fields.
    virtual void OnSourceReceived(IDataSource* source) = 0;
    // A result with an error code and its text (a server message, a refusal).
    virtual void OnSourceMessage(IDataSource* source, int code, QString text) = 0;
    // Around each real-time record a real-time control applies, with its type and key.
    virtual void OnBeforeRealtimeUpdate(ITypeImpl* control, QString type, QString key) = 0;
    virtual void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) = 0;
    virtual void OnBeforeRealtimeOrder(ITypeImpl* control, QString type, QString key) = 0;
    virtual void OnAfterRealtimeOrder(ITypeImpl* control, QString type, QString key) = 0;

protected:
    ~IDataSourcelEvent() = default;
};
