#pragma once

#include "RuntimeInterfaces/MasterResult.h"

#include <QList>
#include <QString>

class IApplication;
class IChartCtrl;

namespace chartbox {

// One of the user's interest groups as the chart's watch-list folder shows it.
struct WatchGroup {
    QString number;
    QString name;
    struct Item {
        QString code;
        QString name;
    };
    QList<Item> items;
};

// The groups of the rows "grp_no, grp_nm, item_code, item_name" of the local table
// InterestCategories, in the rows' order: a group row has no code ("NULL"); an item row of
// a group without its own row opens the group; items without a code are left out.
QList<WatchGroup> WatchGroupsOf(const MASTER_RESULT& rows);

// The user's interest groups read from the local database (none when the query fails).
QList<WatchGroup> ReadWatchGroups(IApplication* app);

// What a fill put on the page.
struct WatchListFill {
    int groups = 0;
    int items = 0;
};

// Fills the task bar's watch-list page: each group with its items, under the group's number
// as its data.
WatchListFill FillWatchList(IChartCtrl& chart, const QList<WatchGroup>& groups);

} // namespace chartbox
