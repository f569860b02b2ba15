#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class ITypeImpl;

// The container library's pair of control exports (see RuntimeInterfaces/ControlLibrary.h):
// panels, tab controls, scroll panels, boxes and report containers by their type ids. The
// control library FormControls exports the same names; each library resolves its own
// (the libraries are linked -Bsymbolic and looked up by module), so a caller that links
// both reaches this pair through the module, never by the plain name.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
