#pragma once

#include <QStringList>

class CGalleryWindow;

// Runs the command line's actions against the shown gallery as a user's input would
// arrive (mouse events to the bar), printing what the gallery reports; false when one
// failed.
bool RunGalleryActions(CGalleryWindow& gallery, const QStringList& actions);
