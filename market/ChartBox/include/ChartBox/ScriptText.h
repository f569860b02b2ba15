#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

namespace chartbox {

// Each placeholder "__nArg<i>" of the text replaced by values[i], i from 0.
KAVRA_EXPORT QString FillArgumentPlaceholders(const QString& text, const QStringList& values);

// A user indicator's formula or a strategy's text as the editors check it and the graphs
// compute it: trimmed, CR LF made LF, "__nArg0" .. "__nArg<count-1>" replaced by the integer
// arguments in decimal.
KAVRA_EXPORT QString PrepareScriptText(const QString& text, const long* args, int count);

} // namespace chartbox
