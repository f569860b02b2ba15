#pragma once

#include <QStringList>

#include <functional>

class CGalleryWindow;

// The command-line actions of the second widgets page. Runs the action at actions[index]
// when it is one of them and tells how many arguments it took (*taken); answers 1 when it
// succeeded, 0 when it failed and -1 when the action is not one of these.
int RunControlsAction(CGalleryWindow& gallery, const QStringList& actions, qsizetype index, qsizetype* taken,
                      const std::function<void(const QString&)>& say);
