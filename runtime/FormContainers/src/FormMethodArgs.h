#pragma once

#include "ContainerLog.h"

#include "CommonKit/TypeImpl.h"

#include <QString>
#include <QVariantList>

// The arguments of the form's script methods.
namespace formcontainers {

// Unpacks a script call's arguments by the format into `values`; the optional arguments
// the call left out take their defaults (`defaults` holds one value per letter of the
// format, the required ones included, or may be shorter when the last ones default to
// nothing). A failed unpack logs "Argument Parsing Error" under the form's log source at
// the level (no line at level 0) and answers false.
inline bool UnpackArgs(CTypeImpl& object, void* args, const QString& format, int level, QVariantList& values,
                       const QVariantList& defaults = {})
{
    if (!object.ParseArgs(args, format, values, kFormLogSource, level))
        return false;
    while (values.size() < defaults.size())
        values.append(defaults.at(values.size()));
    return true;
}

} // namespace formcontainers
