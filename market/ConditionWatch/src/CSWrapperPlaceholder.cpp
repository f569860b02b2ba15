// Stands in for the wrapper's factory until the wrapper exists; its definition replaces
// this one.
#include "ConditionWatch/CSWrapperFactory.h"

__attribute__((weak)) ITypeImpl* CreateConditionWatchWrapper()
{
    return nullptr;
}
