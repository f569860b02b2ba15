#pragma once

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/ItemFileNames.h"

#include <QString>

// Where the logic objects' definition files and lists lie, and the ".ind" settings files of
// indicators (INI files whose sections are named by value scale, GetYScaleSectionName).

// A kind's logic folder below a chart folder, its list file and definition extension.
using LogicKindFiles = ItemKindFiles;
// False for a kind without logic files (those of indicators, strategies, signals, patterns,
// regions and fills).
bool FilesOfLogicKind(ENObjectKindType kind, LogicKindFiles& out);

// The settings file of an indicator: the user's "New_<name>.ind" when it exists, else the
// system's "<name>.ind" (which may not exist). Empty when the name is no file name, so that
// a name from a record or the host never reads outside the logic folders.
QString IndicatorSettingsFile(const QString& sysFolder, const QString& userFolder, const QString& name);
// The same in the logic folder that folder gives (the market definitions' among them).
QString SettingsFileIn(QString (*folder)(const QString&), const QString& sysFolder, const QString& userFolder,
                       const QString& name);

// Whether a Windows-form path names an existing file (names matched without regard to case).
bool LogicFileExists(const QString& path);
