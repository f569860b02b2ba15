#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The library's pair of exports (see RuntimeInterfaces/ControlLibrary.h): it makes the
// network data source, type id "DataSource.QuorixNet.1"; any other id is logged and
// refused.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
