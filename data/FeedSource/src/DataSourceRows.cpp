// Work on the rows of the records: emptying, sorting and checking input values.
#include "FeedSource/DataSourceImpl.h"

#include "RuntimeInterfaces/IField.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The number a whole text stands for ("-12", "1,234.5"), or nothing.
std::optional<double> numberOf(const QString& text)
{
    // Surrounding blanks and commas at any position are dropped before the conversion, so
    // "1,234.5" is read as 1234.5. Text that is empty or holds anything else than one number gives
    // nothing.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Two numeric texts compare by value, so "9" comes before "100". As soon as one side is not a
// number, both are compared as case-sensitive text, where "100" comes before "9".
bool keyLess(const QString& a, const QString& b)
{
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    if (x && y)
        return *x < *y;
    return QString::compare(a, b) < 0;
}

} // namespace

void CDataSourceImpl::ClearRecords(const QList<CRecordInfo*>& records)
{
    for (const CRecordInfo* record : records) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (field)
                field->RemoveAll();
        }
    }
}

void CDataSourceImpl::ClearOutputRecord(int clear)
{
    if (clear && m_pParseInfo)
        ClearRecords(m_pParseInfo->m_arrOutput);
}

void CDataSourceImpl::ClearInputRecord(int clear)
{
    if (clear && m_pParseInfo)
        ClearRecords(m_pParseInfo->m_arrInput);
}

// Sorts an index list by the key field and then rewrites the fields row by row in that order. A
// key that does not belong to the record changes nothing.
void CDataSourceImpl::SortRecord(CRecordInfo* record, IField* key, int ascending)
{
    if (!record || !key || !record->m_arrFields.contains(key))
        return;
    const int rows = int(key->GetCount());
    // The keys are copied first because the key field is itself rewritten below.
    QStringList keys;
    for (int row = 0; row < rows; ++row)
        keys.append(key->GetAtStr(row));
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    // With the keys 30, 9, 100, 9 ascending, order becomes 1, 3, 0, 2: each entry is the old row
    // that moves to this place. The stable sort leaves rows with equal keys in their former order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending swaps the arguments instead of negating the result; a negated comparison
        // would call equal keys less than each other, which std::stable_sort does not allow.
        return ascending ? keyLess(keys.at(a), keys.at(b)) : keyLess(keys.at(b), keys.at(a));
    });
    // A field with another number of rows than the key has no row to match: it stays.
    for (IField* field : std::as_const(record->m_arrFields)) {
        if (!field || field->GetCount() != rows)
            continue;
        // Copied before the first write, since SetAt would overwrite values that later rows still
        // have to take.
        QStringList values;
        for (int row = 0; row < rows; ++row)
            values.append(field->GetAtStr(row));
        for (int row = 0; row < rows; ++row)
            field->SetAt(row, values.at(order[size_t(row)]));
    }
}

void CDataSourceImpl::SortRecord(const QString& record, const QString& field, int ascending)
{
    CRecordInfo* target = FindRecord(record);
    if (!target)
        return;
    for (IField* candidate : std::as_const(target->m_arrFields)) {
        if (candidate && candidate->GetFieldName() == field) {
            SortRecord(target, candidate, ascending);
            return;
        }
    }
}

// Stops at the first input value its field refuses, stores that as the error and returns 1.
// Without a definition, or when each value passes, it returns 0 and leaves the stored error as it
// was.
int CDataSourceImpl::ValidError()
{
    if (!m_pParseInfo)
        return 0;
    for (const CRecordInfo* record : std::as_const(m_pParseInfo->m_arrInput)) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (!field)
                continue;
            for (int row = 0; row < field->GetCount(); ++row) {
                const QString value = field->GetAtStr(row);
                if (!field->IsValidData(value)) {
                    SetError('E', -9997,
                             QStringLiteral("Not Valid Value : %1 [%2]").arg(value, field->GetFieldFullName()));
                    return 1;
                }
            }
        }
    }
    return 0;
}
