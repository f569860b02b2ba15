#pragma once

#include "platform/Export.h"

// The real-time framework (the control base, the manager, the type table and the record
// source) is one source compiled into each real-time library. The market library hands its
// copy to its users (the data hub, its tests); a library that keeps its own copy private
// (the order library) compiles it with KAVRA_REAL_FRAMEWORK_PRIVATE, so that nothing of it
// leaves that library and the same-named classes of the two libraries never meet.
#ifdef KAVRA_REAL_FRAMEWORK_PRIVATE
#define KAVRA_REAL_EXPORT
#else
#define KAVRA_REAL_EXPORT KAVRA_EXPORT
#endif
