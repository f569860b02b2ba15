#pragma once

class ITypeImpl;

// Makes the object the library hands to the screen runtime for "Extend.ConditionWatch.1"
// (the condition watch wrapper), as its type part; null when it cannot be made. The
// library's DestroyFormControl deletes it through that part's virtual destructor.
ITypeImpl* CreateConditionWatchWrapper();
