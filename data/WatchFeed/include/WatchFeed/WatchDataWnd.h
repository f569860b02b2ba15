#pragma once

#include "LiveDataHub/OpenDataWnd.h"
#include "WatchFeed/WatchDataLink.h"
#include "platform/Export.h"

class CWatchDataManager;

// A watch manager's own data-hub window: its requests and real-time registrations name
// this window, and the hub's responses, records and pass ends that reach it go to the
// manager.
class KAVRA_EXPORT CWatchDataWnd : public COpenDataWnd, public IWatchDataLink {
public:
    explicit CWatchDataWnd(CWatchDataManager* manager = nullptr)
        : m_pManager(manager)
    {
    }

    void SetManager(CWatchDataManager* manager) { m_pManager = manager; }
    CWatchDataManager* GetManager() const { return m_pManager; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- IWatchDataLink: the hub's calls on this window; texts go as ANSI
    int DoRequest(int server, const QString& trCode, const QByteArray& record) override;
    void DoRegister(const QString& type, const QString& key) override;
    void DoUnRegister(const QString& type, const QString& key) override;
    void SetRealProcType(const QString& type, int mode) override;
    QString GetReceiveRQTrCode() override;
    QString GetReceiveRTTrCode() override;

private:
    CWatchDataManager* m_pManager;
};
