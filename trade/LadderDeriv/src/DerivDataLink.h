#pragma once

#include "LiveDataHub/OpenDataWnd.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QString>

// What a board asks of its data window: requests, real-time registrations and, while a
// response or record is delivered, its TR code or real-time type. The running board uses
// the data hub (CDerivDataWnd); tests give it a recording link.
class KAVRA_EXPORT IDerivDataLink {
public:
    virtual ~IDerivDataLink();
    // channel 0 for the domestic TRs, 1 for the overseas ones.
    virtual int DoRequest(HWND owner, int channel, const QString& trCode, const QByteArray& body) = 0;
    virtual void DoRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) = 0;
    virtual void DoUnRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) = 0;
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;
};

// The board's data-hub window.
class KAVRA_EXPORT CDerivDataWnd : public COpenDataWnd, public IDerivDataLink {
public:
    int DoRequest(HWND owner, int channel, const QString& trCode, const QByteArray& body) override;
    void DoRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) override;
    void DoUnRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag) override;
    QString GetReceiveRQTrCode() override { return COpenDataWnd::GetReceiveRQTrCode(); }
    QString GetReceiveRTTrCode() override { return COpenDataWnd::GetReceiveRTTrCode(); }
};
