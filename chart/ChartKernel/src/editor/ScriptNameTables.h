#pragma once

#include <QSet>
#include <QString>

// The formula language's name classes as the editor colours them, each a set of lower-cased
// names.
namespace script_names {

const QSet<QString>& Keywords();
const QSet<QString>& MathFunctions();
const QSet<QString>& DataVariables();
const QSet<QString>& BaseFunctions();
const QSet<QString>& CoreFunctions();
// The names charts without volume (data kinds 0 and 1) do not know.
const QSet<QString>& VolumeDataVariables();
const QSet<QString>& VolumeCoreFunctions();

} // namespace script_names
