#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QStringList>

class CPacketData;
class IDataSource;

// The record codec of a network data source: it turns a data source's record definitions
// and input values into a request buffer, fills its output records from the bytes of a
// response, and sends real-time registrations. Real-time data sources reach the shared
// codec of the network data source through IDataSource::GetRealtimeParser and use it to
// register keys and to decode pushed records. The order of the operations is shared by
// every implementation and caller; a codec is destroyed by the library that made it.
class KAVRA_EXPORT IParser {
public:
    // Builds and sends one registration (flag not 0) or release (flag 0) of the keys of
    // one real type to the LinkManager, answers to go to window. types holds one entry per
    // key, the first giving the real type as decimal text; servers is not read. 1.
    virtual int SendRegRealPacket(HWND window, const QStringList& types, const QStringList& keys,
                                  const QStringList& servers, int flag) = 0;
    // The request buffer for the data source (its input records when withInput is 1), or
    // null when the data source has no record definition. The buffer belongs to the codec
    // and stays valid until the next build.
    virtual CPacketData* MakeRequest(IDataSource* source, int withInput) = 0;
    // Fills the data source's output records from length bytes at data (length 0: the
    // bytes received since the last request). FALSE when the bytes do not match the
    // definition or there is none.
    virtual BOOL ParseRecords(IDataSource* source, const char* data, int force, int length) = 0;
    virtual ~IParser() = default;
};
