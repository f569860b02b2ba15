/*
 * Keeps the indices of the base values that a list shows, one per row, in step with the base
 * values themselves. Fill picks the rows of one type or of all, and Add and Delete change the
 * values and the rows in one go, so the caller must pass the same values each time.
 */
#include "ChartDialogs/IndicatorCore.h"

#include <cfloat>

namespace indicator_core {

QString BaseValueText(double value)
{
    return value == DBL_MAX ? QString() : QString::asprintf("%.3f", value);
}

void CBaseValueRows::Fill(const QList<Basis>& bases, int type)
{
    // Types 0, 1, 0 filled for type 0 give the rows {0, 2}.
    m_indices.clear();
    for (qsizetype j = 0; j < bases.size(); ++j) {
        if (type == kAllTypes || bases[j].m_type == type)
            m_indices.append(int(j));
    }
}

int CBaseValueRows::IndexOfRow(int row) const
{
    return row >= 0 && row < m_indices.size() ? m_indices[row] : -1;
}

int CBaseValueRows::RowOfIndex(int index) const
{
    return int(m_indices.indexOf(index));
}

CBaseValueRows::AddResult CBaseValueRows::Add(QList<Basis>& bases, Basis entry, int shownType, FullRule rule)
{
    entry.m_type = shownType;
    const bool full = rule != FullRule::Unlimited && bases.size() >= kMostBaseValues;
    // RefuseEveryAdd stops here, while RefuseNewOnly still lets an equal value be updated in a
    // full list.
    if (full && rule == FullRule::RefuseEveryAdd)
        return {};
    for (qsizetype j = 0; j < bases.size(); ++j) {
        if (bases[j].m_type == shownType && bases[j].m_value == entry.m_value) {
            bases[j] = entry;
            return {Added::Updated, int(j), RowOfIndex(int(j))};
        }
    }
    if (full)
        return {};
    bases.append(entry);
    m_indices.append(int(bases.size() - 1));
    return {Added::Appended, int(bases.size() - 1), int(m_indices.size() - 1)};
}

CBaseValueRows::DeleteResult CBaseValueRows::Delete(QList<Basis>& bases, int index, NextRow next)
{
    DeleteResult result;
    if (index < 0 || index >= bases.size())
        return result;
    bases.removeAt(index);
    result.removedRow = RowOfIndex(index);
    if (result.removedRow >= 0)
        m_indices.removeAt(result.removedRow);
    // Every row keeps showing its base value, which moved down by one past the removed one.
    for (int& shown : m_indices) {
        if (shown > index)
            --shown;
    }
    // Of rows 0 to 2, removing row 1 moves on to the new row 1 with Following and to row 0
    // otherwise; removing row 2 gives row 1 both ways.
    if (next == NextRow::Following && result.removedRow >= 0 && result.removedRow < m_indices.size())
        result.nextRow = result.removedRow;
    else if (result.removedRow > 0)
        result.nextRow = result.removedRow - 1;
    else if (result.removedRow == 0 && !m_indices.isEmpty())
        result.nextRow = 0;
    return result;
}

void CBaseValueRows::DeleteAll(QList<Basis>& bases)
{
    bases.clear();
    m_indices.clear();
}

} // namespace indicator_core
