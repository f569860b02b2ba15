#include "PatchAgentWords.h"

PatchAgentWords ReadPatchAgentWords(const QStringList& words)
{
    PatchAgentWords result;
    const QString first = words.value(0);
    if (words.isEmpty()) {
        result.refusal = QStringLiteral("1This program can not run directly. please use launcher program.");
    } else if (first == QLatin1String("-main")) {
        result.run = true;
        if (words.size() == 3 && words[2].contains(QLatin1String("-restart:")))
            result.restartWord = words[2];
    } else if (first == QLatin1String("-formde")) {
        result.run = true;
        result.designer = true;
    } else if (first == QLatin1String("-thirdparty")) {
        result.thirdParty = words.value(1);
        result.run = !result.thirdParty.isEmpty();
        if (!result.run)
            result.refusal = QStringLiteral("2 Need Execute ThirdParty Program Path&Name.");
    } else if (first == QLatin1String("-Delay")) {
        result.run = true;
    } else {
        result.refusal = QStringLiteral("2This program can not run directly. please use launcher program.");
    }
    return result;
}
