/*
 * Changes the value list of a field by row and builds its full name; writes past the end first
 * grow the list with empty texts through SetCount.
 */
#include "FakeField.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"

QString FakeField::GetFieldFullName()
{
    // A missing data source or record leaves its part empty but keeps the dots, so a lone field
    // named price gives "..price".
    return QStringLiteral("%1.%2.%3")
        .arg(dataSource ? dataSource->GetDataSourceName() : QString(), record ? record->GetName() : QString(), name);
}

void FakeField::SetCount(LONG count)
{
    if (count < 0)
        return;
    while (values.size() > count)
        values.removeLast();
    while (values.size() < count)
        values.append(QString());
}

int FakeField::SetAtValid(int row, const QString& value)
{
    if (row < 0)
        return 0;
    if (row >= values.size())
        SetCount(row + 1);
    values[row] = value;
    modified = 1;
    return 1;
}

int FakeField::InsertAtValid(int row, const QString& value)
{
    InsertAt(row, value);
    return row >= 0;
}

void FakeField::InsertAt(int row, const QString& value)
{
    if (row < 0)
        return;
    // Padding stops at row, as the insert adds the row itself: with 2 values, row 4 pads to 4 and
    // the list ends with 5.
    if (row > values.size())
        SetCount(row);
    values.insert(row, value);
    modified = 1;
}

void FakeField::RemoveAt(int row, int count)
{
    if (row < 0 || count < 0 || row + count > values.size())
        return;
    values.remove(row, count);
    modified = 1;
}

void FakeField::Swap(int a, int b)
{
    if (a >= 0 && b >= 0 && a < values.size() && b < values.size())
        values.swapItemsAt(a, b);
}
