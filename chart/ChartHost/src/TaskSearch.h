#pragma once

// The task bar's search: which definitions of the bar's folders a typed text finds (system
// and user lists, the FX order chart's and the screens' filters), and the number and user
// flag the chart needs to add a found name. Pure reads of the definition lists; the bar's
// list and edit are elsewhere.

#include "ChartDataStore/ObjectTypes.h"

#include "platform/Export.h"

#include <QList>
#include <QString>

struct TaskSearchScope {
    QString sysPath, userPath;
    int trNumber = 0;
    int fxOrder = -1;    // -1 a normal chart, 0 or 1 an FX order chart
    int industry = 0;    // the industry category is shown
    int derive = 0;      // the derivative category is shown
    QList<int> folders;  // the bar's folder ids in order
};

struct TaskSearchRow {
    QString name;            // as spelled in the file ("<category>_<name>" for market data)
    ENObjectKindType kind;   // 2, 4, 8, 9, 10, 11 or 12
    bool operator==(const TaskSearchRow&) const = default;
};

// The matches of text (lower-case substring) folder by folder in the list's order; a folder
// listed twice gives its matches twice. An empty text matches everything.
KAVRA_EXPORT QList<TaskSearchRow> SearchTaskItems(const TaskSearchScope& scope, const QString& text);

// The number the chart needs for a name of a kind (-1 none) and whether it is the user's:
// market data is 6; a "System" entry (its file name, its stored type for indicators and
// fills) wins over a built-in comparison indicator, which wins over a "User" entry.
KAVRA_EXPORT int ResolveTaskItem(const TaskSearchScope& scope, ENObjectKindType kind, const QString& name, int* user);

// The folder position that holds a kind (user items: the "사용자분석" folder) and its name;
// -1 when the bar has none.
KAVRA_EXPORT int FindKindFolder(const QList<int>& folders, ENObjectKindType kind, int user, QString* name);
