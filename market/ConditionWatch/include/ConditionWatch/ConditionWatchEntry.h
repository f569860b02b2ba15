#pragma once

#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Export.h"

class IApplication;
class ITypeImpl;
class QString;
class QWidget;

// The control library's pair of exports (see RuntimeInterfaces/ControlLibrary.h) for the
// one type id "Extend.ConditionWatch.1", compared exactly; another id is logged as
// "Unknown Control %s" and answered with null.
KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId);
KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control);

// What the main frame uses of the manager, found by name so that the shell does not link
// the plug-in. The manager made by ConditionWatchCreateManager (window under parent,
// condition file read) is destroyed by ConditionWatchDestroyManager, which saves the file.
KAVRA_EXTERN_C void* ConditionWatchCreateManager(QWidget* parent, IApplication* app);
KAVRA_EXTERN_C void ConditionWatchDestroyManager(void* manager);
// The popup texts of an item by its ID: "MovingScreen", "TargetIndex__Disp", the target
// value text, "Code" and the contents, in this order into fields[0..4]. 0 when no item has
// the ID.
KAVRA_EXTERN_C int ConditionWatchDescribeItem(void* manager, const char16_t* id, QString* fields);
