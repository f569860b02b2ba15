#include "BarsCtrl/BarsCtrlEntry.h"

#include "BarsCtrl/Bong.h"

#include <new>

ITypeImpl* CreateFormControl(const char16_t*)
{
    // Any id makes a candle box: the library holds one control only.
    CBong* bong = new (std::nothrow) CBong;
    return bong ? static_cast<CCtrlBindableBase*>(bong) : nullptr;
}

void DestroyFormControl(const char16_t*, ITypeImpl* control)
{
    if (!control)
        return;
    delete control;
}
