/*
 * Forwards requests and registrations to COpenDataWnd in the name of the owner window; the ANSI
 * text handed over for codes and types is a temporary that lives only until the call returns.
 */
#include "WatchDataWnd.h"

#include "platform/CodePage.h"

int CWatchDataWnd::DoRequest(const QString& trCode, const QByteArray& body)
{
    return COpenDataWnd::DoRequest(m_owner, 1, ToAnsi(trCode).constData(), body.constData(), int(body.size()),
                                   nullptr, nullptr);
}

void CWatchDataWnd::DoRegister(const QString& realType, const QString& code)
{
    COpenDataWnd::DoRegister(m_owner, ToAnsi(realType).constData(), ToAnsi(code).constData(), 1);
}

void CWatchDataWnd::DoUnRegister(const QString& realType, const QString& code)
{
    COpenDataWnd::DoUnRegister(m_owner, ToAnsi(realType).constData(), ToAnsi(code).constData(), 1);
}

void CWatchDataWnd::DoUnRegisterAll()
{
    COpenDataWnd::DoUnRegisterAllORVANE(m_owner);
}
