#pragma once

// The desktop's save dialog for the chart dialogs' exports: opened on the proposed path's
// folder and name, with the filter in the "name|pattern|...||" form the dialogs keep; the
// default extension is added to a name without one. The chosen path, empty for a cancel.

#include <QString>

namespace chart_dialogs {

QString AskDesktopSavePath(const QString& proposed, const QString& filter, const QString& extension);

} // namespace chart_dialogs
