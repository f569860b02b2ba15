#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

// What the board asks of its data window: requests, registrations and, while a response or
// record is delivered, its TR code or real type. The wrapper's data hub answers in the
// terminal; tests record the calls.
class IBoardDataLink {
public:
    virtual ~IBoardDataLink() = default;
    // The window that requests and registrations name: the board's.
    virtual void SetOwnerWindow(HWND owner) = 0;
    // next: the continuation key of a continued page, else empty.
    virtual int DoRequest(const QString& trCode, const QByteArray& body, const QString& next) = 0;
    virtual void DoRegister(const QString& realType, const QString& code, int flush) = 0;
    virtual void DoUnRegisterAll() = 0;
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;
};
