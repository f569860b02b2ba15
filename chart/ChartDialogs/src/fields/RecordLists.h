#pragma once

#include "ChartDialogs/PropertyList.h"
#include "fields/FieldVisitors.h"

#include "platform/Archive.h"

#include <QtEndian>

// Storing, loading and comparing the lists of records (a count, then each record's own
// image) and the 16-byte rectangle block of the chart and workspace records.
namespace chart_properties {

// The fewest bytes an image of a record with a field table takes: its version and its
// oldest version's fields.
template <class Record> qsizetype MinimumRecordBytes()
{
    return 4 + MinimumBytes<Record>(0);
}

template <class Record> void StoreRecords(CArchive& ar, CPropertyList<Record>& list)
{
    ar << qint32(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i].Serialize(ar);
}

// Reads count records into an emptied list. A count of 0 or less gives an empty list; a
// count the bytes left cannot hold fails the archive before any record is made.
// prepare(record) runs on each new record before it is loaded.
template <class Record, class Prepare>
bool LoadCountedRecords(CArchive& ar, CPropertyList<Record>& list, qint32 count, qsizetype minimumBytesEach,
                        Prepare prepare)
{
    list.clear();
    if (!ar.IsOk())
        return false;
    if (count <= 0)
        return true;
    if (!ar.CheckCount(count, minimumBytesEach))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        Record& record = list.append();
        prepare(record);
        record.Serialize(ar);
        if (!ar.IsOk())
            return false;
    }
    return true;
}

// The same with the count read first.
template <class Record, class Prepare>
bool LoadRecords(CArchive& ar, CPropertyList<Record>& list, qsizetype minimumBytesEach, Prepare prepare)
{
    qint32 count = 0;
    ar >> count;
    return LoadCountedRecords(ar, list, count, minimumBytesEach, prepare);
}

template <class Record> bool LoadRecords(CArchive& ar, CPropertyList<Record>& list)
{
    return LoadRecords(ar, list, MinimumRecordBytes<Record>(), [](Record&) {});
}

// True when the counts differ or a pair of records at one place differs by differs(a, b).
template <class Record, class Differs>
bool RecordsDiffer(const CPropertyList<Record>& a, const CPropertyList<Record>& b, Differs differs)
{
    if (a.size() != b.size())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (differs(a[i], b[i]))
            return true;
    }
    return false;
}

template <class Record> bool RecordsDiffer(const CPropertyList<Record>& a, const CPropertyList<Record>& b)
{
    return RecordsDiffer(a, b, [](const Record& x, const Record& y) { return x.CompareProperty(&y) != 0; });
}

inline void StoreRect(CArchive& ar, const RECT& rect)
{
    ar << qint32(rect.left) << qint32(rect.top) << qint32(rect.right) << qint32(rect.bottom);
}

// One 16-byte block, read whole or not at all.
inline void LoadRect(CArchive& ar, RECT& rect)
{
    uchar block[16];
    if (!ar.Read(block, sizeof block))
        return;
    rect.left = qFromLittleEndian<qint32>(block);
    rect.top = qFromLittleEndian<qint32>(block + 4);
    rect.right = qFromLittleEndian<qint32>(block + 8);
    rect.bottom = qFromLittleEndian<qint32>(block + 12);
}

} // namespace chart_properties
