#pragma once

#include "ChartKernel/DBSubRecord.h"
#include "platform/Export.h"

#include <QString>

// The item files of the objects page: where an item's file lies, and loading and saving a
// saved logic record (".ind", ".opt" ...) so that a failure changes nothing. A name that
// would leave its folder ("\", "/", "..", a drive) names no file.

enum class ItemFileStatus {
    Ok,
    Missing,   // no such file (or a refused name)
    OpenError, // the file cannot be read, or is short or damaged
    SaveError, // the file cannot be written; an earlier one stays as it was
};

// The page's message for a failure ("해당 파일이 존재하지 않습니다", "파일 열기 오류",
// "파일 저장 오류"); empty for Ok.
KAVRA_EXPORT QString ItemFileMessage(ItemFileStatus status);

// The item file of a name ("%s%s<extension>") in the kind's folder of the system chart
// folder, else of the user chart folder; empty when neither holds one.
KAVRA_EXPORT QString FindItemFile(QString (*folder)(const QString&), const QString& sysFolder,
                                  const QString& userFolder, const QString& name, const QString& extension);
// The user default copy of an item ("%sNew_%s<extension>") in the kind's folder of a chart
// folder; empty for a refused name.
KAVRA_EXPORT QString DefaultCopyFile(QString (*folder)(const QString&), const QString& root, const QString& name,
                                     const QString& extension);

// Reads a saved logic record (CDBSubINDICA ...) from its file: the record is read into a
// temporary one and copied over record only when the whole record was read.
KAVRA_EXPORT ItemFileStatus LoadItemRecord(const QString& path, CDBSubRecord& record);
// Writes a record through a temporary file that replaces path only when complete.
KAVRA_EXPORT ItemFileStatus SaveItemRecord(const QString& path, CDBSubRecord& record);
