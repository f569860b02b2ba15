#pragma once

#include <QStringList>

class CDesignHostWindow;

// Runs the command line's actions against the open form as a user's input would arrive
// (events to the handle window), printing the state after each; false when one failed.
bool RunDesignHostActions(CDesignHostWindow& host, const QStringList& actions, const QString& formPath);
