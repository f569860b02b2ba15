#pragma once

#include <QByteArray>
#include <QString>

// What a watch manager asks of its data window: requests, real-time registration and,
// while a response or record is being delivered, its TR code or real type. The manager's
// data-hub window answers it; tests hand a manager their own.
class IWatchDataLink {
public:
    // One TR request; the hub's sequence number, or -1.
    virtual int DoRequest(int server, const QString& trCode, const QByteArray& record) = 0;
    virtual void DoRegister(const QString& type, const QString& key) = 0;
    virtual void DoUnRegister(const QString& type, const QString& key) = 0;
    virtual void SetRealProcType(const QString& type, int mode) = 0;
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;

protected:
    ~IWatchDataLink() = default;
};
