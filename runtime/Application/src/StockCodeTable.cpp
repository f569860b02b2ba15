// The code tables the application serves from its master data. Kind "stock": the codes of
// the stock market in the stock master (futures, indexes and market 8 left out), each
// padded with blanks to the longest code so that keys of one width compare in code order,
// with the name of the configured language.
#include "AppImpl.h"

#include "Memory/MemoryImpl.h"

#include <algorithm>

namespace {

const QString kStockCodeKind = QStringLiteral("stock");

} // namespace

bool CAppImpl::LoadCodeTableRows(const QString& kind, QList<CCodeTableCache::Row>& rows)
{
    if (kind != kStockCodeKind)
        return false;
    const bool vietnamese = CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                                   QStringLiteral("en"))
        == u"vi";
    const MASTER_RESULT found =
        LookupRows(QStringLiteral("SELECT StockCode, IFNULL(%1, '') FROM RaziZadiro "
                                  "WHERE IFNULL(MarketType, '') <> '8' AND IFNULL(ProductCode, '') NOT IN ('0005', '0009') "
                                  "AND TRIM(IFNULL(StockCode, '')) <> ''")
                       .arg(vietnamese ? QStringLiteral("Name") : QStringLiteral("NameEng")),
                   {});
    if (found.isEmpty())
        return false;
    qsizetype width = 0;
    for (const QStringList& row : found)
        width = std::max(width, row.value(0).size());
    for (const QStringList& row : found) {
        QString name = row.value(1);
        while (!name.isEmpty() && name.back().isSpace())
            name.chop(1);
        rows.append({row.value(0).leftJustified(width, QLatin1Char(' ')), name, {}});
    }
    return true;
}
