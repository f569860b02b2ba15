#pragma once

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"

#include <QString>

// A script property of a control set or read as a script sets and reads it: as text.
inline void SetProp(ITypeImpl& object, const char* name, const QString& value)
{
    object.GetTypeInfo(QString::fromLatin1(name))->setPropAsString(&object, value);
}

inline QString PropOf(ITypeImpl& object, const char* name)
{
    return object.GetTypeInfo(QString::fromLatin1(name))->getPropAsString(&object);
}
