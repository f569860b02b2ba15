// The module's exports: the LinkManager makes and destroys the channel through them.
#include "QuorixNetChannelImpl.h"

#include "platform/Export.h"

#include <new>

KAVRA_EXTERN_C IChannelPlugIn* CreatePlugIn(LPCWSTR typeId)
{
    if (!typeId || QString::fromUtf16(typeId) != CQuorixNetChannelImpl::kTypeName)
        return nullptr;
    // Null as well when memory for the object runs out, instead of an exception.
    return new (std::nothrow) CQuorixNetChannelImpl;
}

KAVRA_EXTERN_C void DestroyPlugIn(IChannelPlugIn* plugIn)
{
    if (!plugIn)
        return;
    // Both are read before the window goes; an object of another type loses its window but is not
    // deleted.
    const QString typeName = plugIn->GetTypeName();
    const HWND window = plugIn->GetWnd();
    if (IsWindow(window))
        DestroyWindow(window);
    if (typeName == CQuorixNetChannelImpl::kTypeName)
        delete plugIn;
}
