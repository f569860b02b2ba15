/*
 * Turns the flat rows of a local table into groups of items and puts them on a chart's watch-list
 * page. ReadWatchGroups runs the query and hands its rows to WatchGroupsOf, and FillWatchList
 * walks the resulting list. The ORDER BY in the query matters, because grouping compares a row
 * with the last group alone.
 */
#include "ChartWatchList.h"

#include "ChartBoxLog.h"
#include "LogService/Log.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "RuntimeInterfaces/IApplication.h"

namespace chartbox {

namespace {

const QString kNull = QStringLiteral("NULL");

// A column the row lacks reads as empty, because QStringList::value gives a default text past the
// end.
QString Column(const QStringList& row, int index)
{
    const QString text = row.value(index).trimmed();
    return text == kNull ? QString() : text;
}

} // namespace

QList<WatchGroup> WatchGroupsOf(const MASTER_RESULT& rows)
{
    QList<WatchGroup> groups;
    for (const QStringList& row : rows) {
        const QString number = Column(row, 0);
        if (number.isEmpty())
            continue;
        // Numbers 1, 1, 2 give two groups, while 1, 2, 1 would give three: earlier groups are not
        // searched.
        if (groups.isEmpty() || groups.last().number != number)
            groups.append({number, Column(row, 1), {}});
        WatchGroup& group = groups.last();
        // A group opened without a name takes the first one a later row of it brings.
        if (group.name.isEmpty())
            group.name = Column(row, 1);
        const QString code = Column(row, 2);
        if (!code.isEmpty())
            group.items.append({code, Column(row, 3).isEmpty() ? code : Column(row, 3)});
    }
    return groups;
}

QList<WatchGroup> ReadWatchGroups(IApplication* app)
{
    if (!app)
        return {};
    MASTER_RESULT rows;
    QString error;
    if (!app->ExecSqlBound(QStringLiteral("SELECT grp_no, grp_nm, item_code, item_name FROM InterestCategories "
                                          "ORDER BY grp_no, item_no"),
                           {}, &error, &rows)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("the interest groups could not be read: %s", qUtf8Printable(error));
        return {};
    }
    return WatchGroupsOf(rows);
}

WatchListFill FillWatchList(IChartCtrl& chart, const QList<WatchGroup>& groups)
{
    WatchListFill added;
    for (const WatchGroup& group : groups) {
        const int handle = chart.AddConcernGroup(group.name, group.number.toInt());
        // A negative handle ends the whole fill; the counts then cover what went in before it.
        if (handle < 0)
            return added;
        ++added.groups;
        for (const WatchGroup::Item& item : group.items)
            if (chart.AddConcernSubItem(handle, item.code, item.name) > 0)
                ++added.items;
    }
    return added;
}

} // namespace chartbox
