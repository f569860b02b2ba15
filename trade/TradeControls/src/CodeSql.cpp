// The statements of the code combo over the master, the history and the favourite groups.
#include "CodeSql.h"

#include <QRegularExpression>

namespace {

QString codePlaceholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QVariantList codeValues(const QStringList& texts)
{
    QVariantList values;
    for (const QString& text : texts)
        values << text;
    return values;
}

} // namespace

QStringList ProductCodesOfList(const QString& list)
{
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    QStringList codes;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(list))
        codes << match.captured(1);
    return codes;
}

CCodeSql CodeLookupSql(const QStringList& products, const QString& code)
{
    CCodeSql q;
    q.sql = QStringLiteral("SELECT StockCode, ProductCode, SubType, Name, NameEng FROM RaziZadiro "
                           "WHERE ProductCode IN (%1) AND ProductCode <> '9999' AND StockCode = ?")
                .arg(codePlaceholders(products.size()));
    q.values = codeValues(products);
    q.values << code;
    return q;
}

CCodeSql CodeColumnSql(const QString& column, const QString& code)
{
    // The column is one of the combo's own names, never input.
    return {QStringLiteral("SELECT %1 FROM RaziZadiro WHERE StockCode = ? AND ProductCode <> '9999'").arg(column),
            {code}};
}

CCodeSql TickSizeSql(const QString& code)
{
    return {QStringLiteral("SELECT TickSize FROM TickSizeMst WHERE StockCode = ?"), {code}};
}

CCodeSql HistoryInsertSql(const QString& productCode, const QString& code, const QString& name,
                          const QString& nameEng)
{
    // The time is written here so that the newest row sorts first whatever default the
    // configured table gives.
    return {QStringLiteral("INSERT OR REPLACE INTO HistoryCode (ProductCode, StockCode, Name, NameEng, cur_time) "
                           "VALUES (?, ?, ?, ?, strftime('%Y-%m-%d %H:%M:%f', 'now'))"),
            {productCode, code, name, nameEng}};
}

CCodeSql HistorySelectSql(const QStringList& products, bool nonEmpty, bool top)
{
    CCodeSql q;
    q.sql = QStringLiteral("SELECT StockCode FROM HistoryCode WHERE %1ProductCode IN (%2) "
                           "ORDER BY cur_time DESC, rowid DESC%3")
                .arg(nonEmpty ? QStringLiteral("StockCode <> '' AND ") : QString(), codePlaceholders(products.size()),
                     top ? QStringLiteral(" LIMIT 1") : QString());
    q.values = codeValues(products);
    return q;
}

QString HistoryDeleteSql()
{
    return QStringLiteral("DELETE FROM HistoryCode");
}

QString HistoryProbeSql()
{
    return QStringLiteral("SELECT * FROM HistoryCode");
}

QString FavoriteGroupNamesSql()
{
    return QStringLiteral("SELECT grp_nm FROM InterestCategories WHERE item_code IS NULL AND item_no IS NULL");
}

CCodeSql FavoriteGroupCodesSql(const QString& group)
{
    return {QStringLiteral("SELECT item_code FROM InterestCategories WHERE item_code IS NOT NULL AND "
                           "TRIM(grp_nm) = TRIM(?)"),
            {group}};
}

CCodeSql FavoriteGroupNoSql(const QString& group)
{
    return {QStringLiteral("SELECT grp_no FROM InterestCategories WHERE item_code IS NULL AND item_no IS NULL AND "
                           "TRIM(grp_nm) = TRIM(?)"),
            {group}};
}

CCodeSql FavoriteInsertSql(const QString& groupNo, const QString& group, int itemNo, const QString& code)
{
    return {QStringLiteral("INSERT OR REPLACE INTO InterestCategories (grp_no, grp_nm, item_no, item_code, item_name) "
                           "VALUES (?, ?, ?, ?, '')"),
            {groupNo, group, QString::asprintf("%02d", itemNo), code}};
}

QList<int> HistoryClearedNotices(int codeDlgType)
{
    switch (codeDlgType) {
    case 0:
    case 2:
        return {0, 1};
    case 4:
        return {1};
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return {0};
    default:
        return {};
    }
}
