#include "DataKeeper/CodeTableCache.h"

#include <algorithm>

int CCodeTableCache::LoadCodeTable(const QString& kind)
{
    QList<Row> rows;
    if (!m_loader || !m_loader(kind, rows))
        return -1;
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.code < b.code; });
    m_tables.insert(kind, rows);
    return int(rows.size());
}

int CCodeTableCache::GetCodeTable(const QString& kind, QStringList* codes, QStringList* names, QStringList* third)
{
    if (!m_tables.contains(kind) && LoadCodeTable(kind) < 0)
        return -1;
    const QList<Row>& rows = m_tables[kind];
    for (const Row& row : rows) {
        if (codes)
            *codes << row.code;
        if (names)
            *names << row.name;
        if (third)
            *third << row.third;
    }
    return int(rows.size());
}
