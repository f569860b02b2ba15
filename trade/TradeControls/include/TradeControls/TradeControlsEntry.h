#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The trade control library's pair of exports (see RuntimeInterfaces/ControlLibrary.h).
// Both compare the type id exactly with the library's seven ids in one fixed order. An
// unknown id makes nothing and is logged; any of the seven ids takes back any control of
// this library, since the id only gates the deletion.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
