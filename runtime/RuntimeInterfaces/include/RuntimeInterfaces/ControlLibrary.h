#pragma once

#include "platform/Export.h"

class ITypeImpl;

// Every control and data-source library exports, by name, the same pair:
//
//   KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
//   KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);
//
// CreateFormControl makes a new object for an exact, case-sensitive type id, or answers
// null for an id the library does not make. The caller owns the object and hands it back
// to DestroyFormControl of the same library with the same type id; null is ignored. An
// object is never deleted by another library. Ids are zero-terminated UTF-16 texts.
using PFN_CreateFormControl = ITypeImpl* (*)(const char16_t* typeId);
using PFN_DestroyFormControl = void (*)(const char16_t* typeId, ITypeImpl* control);
