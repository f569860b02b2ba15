#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The order control library's pair of exports (see RuntimeInterfaces/ControlLibrary.h).
// The first call makes the process's order-notice manager (and makes its window again
// while it has none). The type ids are "LiveOrders.Update.1" and "LiveOrders.Insert.1",
// compared exactly.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
