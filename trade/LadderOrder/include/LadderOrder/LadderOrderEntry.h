#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The ladder library's pair of exports (see RuntimeInterfaces/ControlLibrary.h). The one
// id it makes is "Extend.LadderOrder.1", compared exactly; any other id makes nothing and
// is logged, and destroy ignores it.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
