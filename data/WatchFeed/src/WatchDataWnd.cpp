#include "WatchFeed/WatchDataWnd.h"

#include "WatchFeed/WatchDataManager.h"
#include "platform/CodePage.h"

LRESULT CWatchDataWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HUB_RQ_DATA:
    case WM_HUB_REAL_DATA: {
        const auto* data = reinterpret_cast<const char*>(wParam);
        if (!m_pManager || !data)
            return 0;
        if (message == WM_HUB_RQ_DATA)
            m_pManager->OnReceiveTr(data, int(lParam));
        else
            m_pManager->OnReceiveReal(data, int(lParam));
        return 1;
    }
    case WM_HUB_REAL_END:
        if (!m_pManager)
            return 0;
        m_pManager->FlushUpdates();
        return 1;
    default:
        return COpenDataWnd::WindowProc(message, wParam, lParam);
    }
}

int CWatchDataWnd::DoRequest(int server, const QString& trCode, const QByteArray& record)
{
    return COpenDataWnd::DoRequest(m_hWnd, server, ToAnsi(trCode).constData(), record.constData(),
                                   int(record.size()), nullptr, nullptr);
}

void CWatchDataWnd::DoRegister(const QString& type, const QString& key)
{
    COpenDataWnd::DoRegister(m_hWnd, ToAnsi(type).constData(), ToAnsi(key).constData(), 1);
}

void CWatchDataWnd::DoUnRegister(const QString& type, const QString& key)
{
    COpenDataWnd::DoUnRegister(m_hWnd, ToAnsi(type).constData(), ToAnsi(key).constData(), 1);
}

void CWatchDataWnd::SetRealProcType(const QString& type, int mode)
{
    COpenDataWnd::SetRealProcType(type, mode);
}

QString CWatchDataWnd::GetReceiveRQTrCode()
{
    return COpenDataWnd::GetReceiveRQTrCode();
}

QString CWatchDataWnd::GetReceiveRTTrCode()
{
    return COpenDataWnd::GetReceiveRTTrCode();
}
