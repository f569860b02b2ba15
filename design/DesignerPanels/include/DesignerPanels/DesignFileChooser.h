#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>

// The save-as question of the design commands (templates, guide lines). It answers a file
// name (its folder is dropped: files land in the given folder) or an empty text for a
// cancel. A host without a user, or a test, sets its own chooser; null restores the file
// dialog.
using DesignFileChooser = std::function<QString(const QString& folder)>;
KAVRA_EXPORT void SetDesignFileChooser(DesignFileChooser chooser);
// The chosen file joined to the folder, or an empty text when the question was cancelled.
KAVRA_EXPORT QString AskDesignSaveFile(const QString& folder);
