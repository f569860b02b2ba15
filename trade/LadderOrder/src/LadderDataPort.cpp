// The ladder's default road to the data hub: the host's data window, when there is one.
#include "LadderOrder/LadderDataPort.h"

#include "LiveDataHub/OpenDataWnd.h"

CLadderDataPort::~CLadderDataPort() = default;

int CLadderDataPort::DoRequest(HWND owner, int server, const char* trCode, const char* data, int length,
                               const char* extra, const char* clientArea)
{
    return m_pDataWnd ? m_pDataWnd->DoRequest(owner, server, trCode, data, length, extra, clientArea) : -1;
}

void CLadderDataPort::DoRegister(HWND wnd, const char* type, const char* key, int flush)
{
    if (m_pDataWnd)
        m_pDataWnd->DoRegister(wnd, type, key, flush);
}

void CLadderDataPort::DoUnRegister(HWND wnd, const char* type, const char* key, int flush)
{
    if (m_pDataWnd)
        m_pDataWnd->DoUnRegister(wnd, type, key, flush);
}

void CLadderDataPort::DoRegisterOrder(HWND wnd, const char* type, const char* key, int flush)
{
    if (m_pDataWnd)
        m_pDataWnd->DoRegisterOrder(wnd, type, key, flush);
}

void CLadderDataPort::DoUnRegisterOrder(HWND wnd, const char* type, const char* key, int flush)
{
    if (m_pDataWnd)
        m_pDataWnd->DoUnRegisterOrder(wnd, type, key, flush);
}

QString CLadderDataPort::GetReceiveRQTrCode()
{
    return m_pDataWnd ? m_pDataWnd->GetReceiveRQTrCode() : QString();
}

QString CLadderDataPort::GetReceiveRTTrCode()
{
    return m_pDataWnd ? m_pDataWnd->GetReceiveRTTrCode() : QString();
}
