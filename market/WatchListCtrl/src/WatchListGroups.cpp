// The user's watch-list groups in their saved order.
#include "WatchListCtrl/WatchListCtrl.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QSet>

int CWatchListCtrl::getOrderedInterestGroupList(QString& out)
{
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!app)
        return ReturnStr(out, QString());
    // Skipping empty parts turns an empty saved text into an empty list, not a list holding one
    // empty number.
    const QStringList saved =
        CMemoryImpl::GetValue2(QStringLiteral("InterestGroup"), QStringLiteral("OrderedGroupList"))
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    MASTER_RESULT rows;
    QString error;
    const QString sql = QStringLiteral("SELECT grp_no, grp_nm FROM %1 WHERE item_code is NULL and item_no is NULL")
                            .arg(QStringLiteral("InterestCategories"));
    if (!app->ExecSql16(sql, &error, &rows)) {
        CLog::SetInfo(__LINE__, "CWatchListCtrl", CLog::LOG_ERROR);
        CLog::Log("%s", error);
        return ReturnStr(out, QString());
    }
    QStringList order;
    QMap<QString, QString> names;
    for (const QStringList& row : std::as_const(rows)) {
        const QString number = row.value(0);
        order.append(number);
        names.insert(number, row.value(1));
    }
    // The saved order counts only if it has as many numbers as the query has rows and each of them
    // names a row. Saved "2|1" with rows 1 and 2 gives 2, 1; once a row 3 exists the sizes differ
    // and the query's order is used.
    bool sameSet = saved.size() == order.size();
    for (const QString& number : saved)
        sameSet = sameSet && names.contains(number);
    QStringList parts;
    for (const QString& number : sameSet ? saved : order)
        parts.append(number + QLatin1Char('=') + names.value(number));
    return ReturnStr(out, parts.join(QLatin1Char('|')));
}

int CWatchListCtrl::setOrderedInterestGroupList(const QString& text)
{
    // The text is stored unchecked. The getter splits it at '|' and compares whole parts with
    // group numbers, so it must hold bare numbers, not the "number=name" pairs the getter returns.
    CMemoryImpl::SetValue(QStringLiteral("InterestGroup"), QStringLiteral("OrderedGroupList"), text);
    return 1;
}
