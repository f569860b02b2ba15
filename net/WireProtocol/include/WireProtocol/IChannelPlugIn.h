#pragma once

#include "platform/WinTypes.h"

#include <QString>

// A channel plug-in as the LinkManager sees it. A plug-in module exports
//   extern "C" IChannelPlugIn* CreatePlugIn(LPCWSTR typeId);   // null: type not made here
//   extern "C" void DestroyPlugIn(IChannelPlugIn* plugIn);
// and an object is always destroyed by the DestroyPlugIn of the module that made it.
// Every call comes from the LinkManager's user-interface thread.
class IChannelPlugIn {
public:
    // Creates the channel's window under the host window parent (WindowOwner(parent) is
    // the host's QWidget, for a child widget) and remembers the channel number. The host
    // window receives the channel's status texts (WM_SETTEXT) and connection states.
    virtual BOOL Create(HWND parent, int channel) = 0;
    // The window that receives WM_CHANNEL_REQUEST and WM_LM_SET_REAL_STOP.
    virtual HWND GetWnd() = 0;
    virtual QString GetTypeName() = 0;
    // Windows that receive market real-time records and order notices.
    virtual int SetRealHandle(HWND window) = 0;
    virtual int SetOrderRealHandle(HWND window) = 0;
    virtual void SetRealDump(BOOL on) = 0;
    virtual void SetSimulationMode(BOOL on) = 0;
    virtual void InjectRealData(int reserved, int length, const void* data) = 0;

    virtual ~IChannelPlugIn() = default;
};

using CreatePlugInFunction = IChannelPlugIn* (*)(LPCWSTR typeId);
using DestroyPlugInFunction = void (*)(IChannelPlugIn* plugIn);
