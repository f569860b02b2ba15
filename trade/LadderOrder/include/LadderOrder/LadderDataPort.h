#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

class COpenDataWnd;

// The ladder's road to the data hub: requests, real-time and notice registrations, and the
// codes of what is being delivered. The default forwards to the hub's data window (nothing
// and empty answers without one); tests put a recorder in its place.
class KAVRA_EXPORT CLadderDataPort {
public:
    explicit CLadderDataPort(COpenDataWnd* dataWnd = nullptr) : m_pDataWnd(dataWnd) {}
    virtual ~CLadderDataPort();

    virtual bool IsBound() const { return m_pDataWnd != nullptr; }
    virtual int DoRequest(HWND owner, int server, const char* trCode, const char* data, int length,
                          const char* extra, const char* clientArea);
    virtual void DoRegister(HWND wnd, const char* type, const char* key, int flush);
    virtual void DoUnRegister(HWND wnd, const char* type, const char* key, int flush);
    virtual void DoRegisterOrder(HWND wnd, const char* type, const char* key, int flush);
    virtual void DoUnRegisterOrder(HWND wnd, const char* type, const char* key, int flush);
    // The TR code of the response being delivered, the real type of the record being delivered.
    virtual QString GetReceiveRQTrCode();
    virtual QString GetReceiveRTTrCode();

protected:
    COpenDataWnd* m_pDataWnd;
};
