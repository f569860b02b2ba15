#pragma once

#include "WatchListCtrl/WatchDataLink.h"
#include "LiveDataHub/OpenDataWnd.h"

// The watch list's data-hub window: requests and registrations name the control's window,
// to which the hub delivers responses (1028) and records (1029).
class CWatchDataWnd : public COpenDataWnd, public IWatchDataLink {
public:
    explicit CWatchDataWnd(HWND owner) : m_owner(owner) {}

    int DoRequest(const QString& trCode, const QByteArray& body) override;
    void DoRegister(const QString& realType, const QString& code) override;
    void DoUnRegister(const QString& realType, const QString& code) override;
    void DoUnRegisterAll() override;
    QString GetReceiveRQTrCode() override { return COpenDataWnd::GetReceiveRQTrCode(); }
    QString GetReceiveRTTrCode() override { return COpenDataWnd::GetReceiveRTTrCode(); }

private:
    HWND m_owner;
};
