#pragma once

#include <QList>
#include <QString>

class CRecordInfo;
class IParser;

// A control subscribed with the real-time manager, as the manager sees it: it receives
// the records dispatched under its keys and the refresh ticks, and it carries the
// real-time parser through which the manager sends registrations.
class IRealSubscriber {
public:
    // A parsed push: records are the type record's output records, body the pushed body
    // (from the wire header area on) and length its size. Non-zero when handled.
    virtual int ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                                  QList<CRecordInfo*>* records, const char* body, int length) = 0;
    // The manager's refresh, every m_nRefreshRate + 1 timer ticks.
    virtual void OnRealTimerTick() = 0;
    // The real-time parser of the data source that serves the control; null when none.
    virtual IParser* GetRealParser() = 0;

protected:
    ~IRealSubscriber() = default;
};
