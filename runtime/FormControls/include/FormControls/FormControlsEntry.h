#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The control library's pair of exports (see RuntimeInterfaces/ControlLibrary.h). The
// standard type ids are "Standard.<Name>.1"; an id whose control is not made by this
// library yet is refused like an unknown one.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
