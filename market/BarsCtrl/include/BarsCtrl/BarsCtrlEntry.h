#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The candle box library's pair of exports (see RuntimeInterfaces/ControlLibrary.h). Its
// type id is "Extend.BarsCtrl.1", but the library makes a candle box for any id and takes
// one back under any id: screens of older versions name it differently.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
