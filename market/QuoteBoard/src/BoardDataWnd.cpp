/*
 * Forwards the board's requests and registrations to COpenDataWnd in ANSI bytes, each naming
 * m_owner as the window.
 */
#include "BoardDataWnd.h"

#include "platform/CodePage.h"

int CBoardDataWnd::DoRequest(const QString& trCode, const QByteArray& body, const QString& next)
{
    // Held in a local so that its bytes outlive the call; an empty key is passed as null.
    const QByteArray key = ToAnsi(next);
    return COpenDataWnd::DoRequest(m_owner, 1, ToAnsi(trCode).constData(), body.constData(), int(body.size()),
                                   next.isEmpty() ? nullptr : key.constData(), nullptr);
}

void CBoardDataWnd::DoRegister(const QString& realType, const QString& code, int flush)
{
    COpenDataWnd::DoRegister(m_owner, ToAnsi(realType).constData(), ToAnsi(code).constData(), flush);
}

void CBoardDataWnd::DoUnRegisterAll()
{
    COpenDataWnd::DoUnRegisterAllORVANE(m_owner);
}
