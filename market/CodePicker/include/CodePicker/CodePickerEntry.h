#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The stock-code picker library's pair of exports (see RuntimeInterfaces/ControlLibrary.h).
// The one type id is "StockCodeCombo.Stock.1", compared exactly; another id gets null
// without a log line.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
