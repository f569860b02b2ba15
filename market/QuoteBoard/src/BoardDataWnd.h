#pragma once

#include "QuoteBoard/BoardDataLink.h"
#include "LiveDataHub/OpenDataWnd.h"

// The board's data hub: made on the wrapper's window, it sends for the board's window, to
// which responses (1028) and records (1029) are delivered.
class CBoardDataWnd : public COpenDataWnd, public IBoardDataLink {
public:
    void SetOwnerWindow(HWND owner) override { m_owner = owner; }

    int DoRequest(const QString& trCode, const QByteArray& body, const QString& next) override;
    void DoRegister(const QString& realType, const QString& code, int flush) override;
    void DoUnRegisterAll() override;
    QString GetReceiveRQTrCode() override { return COpenDataWnd::GetReceiveRQTrCode(); }
    QString GetReceiveRTTrCode() override { return COpenDataWnd::GetReceiveRTTrCode(); }

private:
    HWND m_owner = 0;
};
