// Account and code lookups on the master tables. Every value a caller gives is bound to
// its statement; product-code lists are fixed texts whose codes are bound one by one.
#include "AppImpl.h"

#include "AppLog.h"
#include "Memory/MemoryImpl.h"

#include <QRegularExpression>

namespace {

// The product-code lists of the code dialog types; any other type gives every code.
constexpr const char* kProductCodeLists[] = {
    "('0001', '0002', '0003', '0004', '0005', '0006', '0007',  '0009')",
    "('0001', '0003', '0004', '0002')",
    "('0001', '0003', '0004', '0007', '0005')",
    "('0009')",
    "('0005')",
    "('0001', '0004')",
    "('0003')",
    "('0004')",
    "('0007')",
    "('0002')",
    "('0001', '0003', '0004', '0007')",
    "('0001', '0002', '0003', '0004', '0007')",
};
constexpr const char* kAllProductCodes = "('0001', '0002', '0003', '0004', '0005', '0006', '0007', '0008', '0009')";

// The product code of each flag letter.
constexpr struct {
    char16_t flag;
    const char* code;
} kProductFlags[] = {
    {u'S', "0001"}, {u'B', "0002"}, {u'U', "0003"}, {u'E', "0004"}, {u'F', "0005"}, {u'C', "0007"}, {u'I', "0009"},
};

const QString kFuturesProduct = QStringLiteral("0005");

// The first number of a text as C's atoi reads it: blanks, a sign, digits.
qlonglong leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).left(19).toLongLong() : 0;
}

QString firstValue(const MASTER_RESULT& rows)
{
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

} // namespace

MASTER_RESULT CAppImpl::LookupRows(const QString& sql, const QVariantList& values)
{
    MASTER_RESULT rows;
    QString error;
    if (!ExecSqlBound(sql, values, &error, &rows)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "%s", error);
        rows.clear();
    }
    return rows;
}

QString CAppImpl::GetAccountName(const QString& account)
{
    const MASTER_RESULT rows = LookupRows(
        QStringLiteral("SELECT IFNULL(acct_nm, ''), IFNULL(nick_nm, '') FROM AcntTbl WHERE acct_no = ?"), {account});
    if (rows.isEmpty() || rows.first().size() < 2)
        return {};
    const QStringList& row = rows.first();
    return row.at(1).isEmpty() ? row.at(0) : row.at(1);
}

BOOL CAppImpl::IsHegAccount(const QString& account)
{
    const MASTER_RESULT rows = LookupRows(QStringLiteral("SELECT acnt_heg_sect FROM AcntTbl WHERE acct_no = ? "
                                                         "AND TRIM(IFNULL(group_nm, '')) = ''"),
                                          {account});
    return firstValue(rows) == u"1" ? TRUE : FALSE;
}

QString CAppImpl::GetCodeName(const QString& code, int option)
{
    const QString stockCode = code.trimmed();
    if (stockCode.isEmpty())
        return {};
    QString column = QStringLiteral("NameEng");
    if (option == 1
        || (option != 2
            && CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                      QStringLiteral("en"))
                == u"vi"))
        column = QStringLiteral("Name");
    const MASTER_RESULT rows = LookupRows(
        QStringLiteral("SELECT IFNULL(%1, '') FROM RaziZadiro WHERE StockCode = ? AND IFNULL(MarketType, '') <> '8'")
            .arg(column),
        {stockCode});
    QString name = firstValue(rows);
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name;
}

QString CAppImpl::GetInputCode(const QString& code)
{
    const QString stockCode = code.trimmed();
    if (stockCode.isEmpty())
        return {};
    const MASTER_RESULT rows = LookupRows(QStringLiteral("SELECT MarketType, ProductCode FROM RaziZadiro "
                                                         "WHERE StockCode = ? AND ProductCode <> '9999'"),
                                          {stockCode});
    if (rows.isEmpty() || rows.first().size() < 2)
        return {};
    // Both numbers written one after the other and read back as one ("1", "0001": 11).
    const QString joined =
        QString::number(leadingNumber(rows.first().at(0))) + QString::number(leadingNumber(rows.first().at(1)));
    return QString::number(leadingNumber(joined));
}

QString CAppImpl::GetMarketCode(const QString& code)
{
    // The same number the code input reads from the master table.
    return GetInputCode(code);
}

BOOL CAppImpl::IsFuturesCode(const QString& code)
{
    const MASTER_RESULT rows = LookupRows(
        QStringLiteral("SELECT ProductCode FROM RaziZadiro WHERE StockCode = ? AND ProductCode <> '9999'"),
        {code.trimmed()});
    return firstValue(rows) == kFuturesProduct ? TRUE : FALSE;
}

BOOL CAppImpl::IsValidCode(const QString& code, int type, const QString& item)
{
    const QString stockCode = code.trimmed();
    if (stockCode.isEmpty())
        return FALSE;
    const QString list = item.isEmpty() ? GetQueryProductCode(type, 0) : GetQueryProductCodeFlag(item);
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    QVariantList values;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(list))
        values << match.captured(1);
    if (values.isEmpty()) {
        AppLog(__LINE__, CLog::LOG_ERROR, "No product codes for the code type %d and item '%s'", type, item);
        return FALSE;
    }
    const QStringList marks(values.size(), QStringLiteral("?"));
    values << stockCode;
    const MASTER_RESULT rows =
        LookupRows(QStringLiteral("SELECT StockCode, ProductCode, SubType, Name, NameEng FROM RaziZadiro "
                                  "WHERE ProductCode IN (%1) AND StockCode = ? LIMIT 1")
                       .arg(marks.join(QStringLiteral(", "))),
                   values);
    return rows.isEmpty() ? FALSE : TRUE;
}

QString CAppImpl::GetQueryProductCode(int type, int option)
{
    if (option != 0)
        return {};
    if (type >= 0 && type < int(std::size(kProductCodeLists)))
        return QString::fromLatin1(kProductCodeLists[type]);
    return QString::fromLatin1(kAllProductCodes);
}

QString CAppImpl::GetQueryProductCodeFlag(const QString& flags)
{
    QString list = QStringLiteral("(");
    for (QChar flag : flags) {
        for (const auto& known : kProductFlags) {
            if (flag == known.flag)
                list += QStringLiteral("('%1'),").arg(QLatin1String(known.code));
        }
    }
    list.chop(1);
    list += u')';
    return list.size() <= 3 ? QString() : list;
}
