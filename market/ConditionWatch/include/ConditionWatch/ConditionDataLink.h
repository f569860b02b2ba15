#pragma once

#include <QByteArray>
#include <QString>

// What the condition watch manager asks of its data window: snapshot requests, real-time
// registration and, while a response or record is being delivered, its TR code or real
// type. The manager's data-hub window answers it; tests hand the manager their own.
class IConditionDataLink {
public:
    virtual ~IConditionDataLink() = default;
    virtual int DoRequest(const QString& trCode, const QByteArray& body) = 0;
    virtual void DoRegister(const QString& realType, const QString& code) = 0;
    virtual void DoUnRegister(const QString& realType, const QString& code) = 0;
    virtual void DoUnRegisterAll() = 0;
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;
};
