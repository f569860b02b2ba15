#pragma once

#include <QByteArray>
#include <QString>

// What the watch list asks of its data window: snapshot requests, real-time registration
// and, while a response or record is delivered, its TR code or real type. The control's
// data-hub window answers it; tests give the control their own.
class IWatchDataLink {
public:
    virtual ~IWatchDataLink() = default;
    virtual int DoRequest(const QString& trCode, const QByteArray& body) = 0;
    virtual void DoRegister(const QString& realType, const QString& code) = 0;
    virtual void DoUnRegister(const QString& realType, const QString& code) = 0;
    virtual void DoUnRegisterAll() = 0;
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;
};
