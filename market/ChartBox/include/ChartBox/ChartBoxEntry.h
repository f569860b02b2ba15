#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The chart box library's pair of exports (see RuntimeInterfaces/ControlLibrary.h): it makes
// the chart control of a screen, "ChartBox.ShChart.1", and takes it back under that id; any
// other id makes nothing (logged).
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
