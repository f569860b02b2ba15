/*
 * Passes the board's Qt strings and byte arrays to COpenDataWnd as raw pointers.
 */
#include "DerivDataLink.h"

IDerivDataLink::~IDerivDataLink() = default;

int CDerivDataWnd::DoRequest(HWND owner, int channel, const QString& trCode, const QByteArray& body)
{
    // The Latin-1 temporary lives only until this call returns. The body's size goes along with
    // its pointer, unlike the type and code of the register calls.
    return COpenDataWnd::DoRequest(owner, channel, trCode.toLatin1().constData(), body.constData(),
                                   int(body.size()), nullptr, nullptr);
}

void CDerivDataWnd::DoRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag)
{
    COpenDataWnd::DoRegister(owner, realType.constData(), code.constData(), flag);
}

void CDerivDataWnd::DoUnRegister(HWND owner, const QByteArray& realType, const QByteArray& code, int flag)
{
    COpenDataWnd::DoUnRegister(owner, realType.constData(), code.constData(), flag);
}
