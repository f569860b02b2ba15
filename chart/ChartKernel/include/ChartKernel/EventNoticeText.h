#pragma once

#include "platform/Export.h"

#include <QString>

// A chart-event notice as the panes send it: fields separated by "@" — the time, the text
// and, optionally, a whole number that is never shown.
struct EventNoticeColumns {
    QString when;
    QString what;
};

// One "@": the parts before and after it; two: the parts before the first and between the
// two (what follows the second is dropped); any other count: both empty.
KAVRA_EXPORT EventNoticeColumns SplitEventNoticeText(const QString& text);

// The notice as a one-line message: cut before its last "@" (when it has one), every other
// "@" a blank.
KAVRA_EXPORT QString EventNoticeMessageText(const QString& text);
