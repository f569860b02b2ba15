/*
 * Looks up a kind's logic files and resolves settings files; the indicator lookup is the general
 * one given the indicator folder function.
 */
#include "LogicFilePaths.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/PathChecks.h"


bool FilesOfLogicKind(ENObjectKindType kind, LogicKindFiles& out)
{
    const ItemKindFiles* files = FindItemKindFiles(kind);
    // out stays untouched here, so a caller must test the result before reading it.
    if (!files)
        return false;
    out = *files;
    return true;
}

bool LogicFileExists(const QString& path)
{
    return ResolvedPathIsFile(path);
}

QString IndicatorSettingsFile(const QString& sysFolder, const QString& userFolder, const QString& name)
{
    return SettingsFileIn(&GetPath_Logic_Indica, sysFolder, userFolder, name);
}

QString SettingsFileIn(QString (*folder)(const QString&), const QString& sysFolder, const QString& userFolder,
                       const QString& name)
{
    if (!IsLogicFileName(name))
        return {};
    // Folder and name are joined as they stand, so folder must return a path ending in its
    // separator.
    const QString user = folder(userFolder) + QStringLiteral("New_") + name + QStringLiteral(".ind");
    if (LogicFileExists(user))
        return user;
    return folder(sysFolder) + name + QStringLiteral(".ind");
}
