#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// One statement of the code combo with its "?" parameters and their values: codes, group
// names and product codes are always bound, never written into the text.
struct CCodeSql {
    QString sql;
    QVariantList values;
};

// The product codes of an application product list such as "('0001', '0004')".
QStringList ProductCodesOfList(const QString& list);

// The code's master row (StockCode, ProductCode, SubType, Name, NameEng) within the
// products; product 9999 never counts as a code.
CCodeSql CodeLookupSql(const QStringList& products, const QString& code);
// One column of the code's master row (ProductCode other than 9999).
CCodeSql CodeColumnSql(const QString& column, const QString& code);
CCodeSql TickSizeSql(const QString& code);

// The code history, newest first.
CCodeSql HistoryInsertSql(const QString& productCode, const QString& code, const QString& name,
                          const QString& nameEng);
// Codes of the products, newest first; `nonEmpty` leaves out empty codes, `top` keeps one.
CCodeSql HistorySelectSql(const QStringList& products, bool nonEmpty, bool top);
QString HistoryDeleteSql();
QString HistoryProbeSql();

// Favourite groups: the names of the groups, the codes and the number of one group and a
// new item of a group.
QString FavoriteGroupNamesSql();
CCodeSql FavoriteGroupCodesSql(const QString& group);
CCodeSql FavoriteGroupNoSql(const QString& group);
CCodeSql FavoriteInsertSql(const QString& groupNo, const QString& group, int itemNo, const QString& code);

// The WM_USER+107 lParams that clearing the history posts for a code-dialog type.
QList<int> HistoryClearedNotices(int codeDlgType);
