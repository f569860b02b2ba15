#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The watch library's pair of exports (see RuntimeInterfaces/ControlLibrary.h): the type id
// "DataSource.Watch.1", compared exactly.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
