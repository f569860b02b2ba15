#pragma once

#include <QString>
#include <QStringList>

// What the updater's command words ask for. The Launcher passes " -main -run",
// " -formde -run" or "-main -run -" and its restart word.
struct PatchAgentWords {
    bool run = false;     // false: the program ends with `refusal` shown
    QString refusal;
    bool designer = false;
    QString restartWord;  // passed on to the terminal
    QString thirdParty;   // the program started instead of the terminal
};

// The words after the program name.
PatchAgentWords ReadPatchAgentWords(const QStringList& words);
