/*
 * Passes requests and real-time registrations on to COpenDataWnd in the name of m_owner, turning
 * Qt strings into ANSI text first.
 */
#include "ConditionDataWnd.h"

#include "platform/CodePage.h"

int CConditionDataWnd::DoRequest(const QString& trCode, const QByteArray& body)
{
    // The converted code is a temporary that dies with this statement, so its pointer is good for
    // the duration of the call.
    return COpenDataWnd::DoRequest(m_owner, 1, ToAnsi(trCode).constData(), body.constData(), int(body.size()),
                                   nullptr, nullptr);
}

void CConditionDataWnd::DoRegister(const QString& realType, const QString& code)
{
    COpenDataWnd::DoRegister(m_owner, ToAnsi(realType).constData(), ToAnsi(code).constData(), 1);
}

void CConditionDataWnd::DoUnRegister(const QString& realType, const QString& code)
{
    COpenDataWnd::DoUnRegister(m_owner, ToAnsi(realType).constData(), ToAnsi(code).constData(), 1);
}

void CConditionDataWnd::DoUnRegisterAll()
{
    COpenDataWnd::DoUnRegisterAllORVANE(m_owner);
}
