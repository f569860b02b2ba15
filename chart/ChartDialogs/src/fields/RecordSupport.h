#pragma once

#include "fields/FieldVisitors.h"

#include <utility>

// The parts every property record implements alike: its run-time class, constructor,
// destructor and CopyProperty (every member by value, arrays included).
#define CHART_IMPLEMENT_PROPERTY_BASICS(ClassName)                                        \
    KAVRA_IMPLEMENT_SERIAL(ClassName, CObject, 0)                                         \
    ClassName::ClassName() = default;                                                     \
    ClassName::~ClassName() = default;                                                    \
    void ClassName::CopyProperty(const ClassName* source)                                 \
    {                                                                                     \
        if (source && source != this)                                                     \
            *this = *source;                                                              \
    }

#define CHART_IMPLEMENT_PROPERTY_SERIALIZE(ClassName)                                     \
    void ClassName::Serialize(CArchive& ar) { chart_properties::SerializeRecord(*this, ar); }

// A record whose Serialize and CompareProperty are its field table's alone.
#define CHART_IMPLEMENT_PROPERTY_RECORD(ClassName)                                        \
    CHART_IMPLEMENT_PROPERTY_BASICS(ClassName)                                            \
    CHART_IMPLEMENT_PROPERTY_SERIALIZE(ClassName)                                         \
    int ClassName::CompareProperty(const ClassName* other) const                          \
    {                                                                                     \
        return chart_properties::CompareRecords(*this, other);                            \
    }

// The same for a record with data bindings, which it compares only when compareBindings
// is 1.
#define CHART_IMPLEMENT_BOUND_PROPERTY_RECORD(ClassName)                                  \
    CHART_IMPLEMENT_PROPERTY_BASICS(ClassName)                                            \
    CHART_IMPLEMENT_PROPERTY_SERIALIZE(ClassName)                                         \
    int ClassName::CompareProperty(const ClassName* other, int compareBindings) const     \
    {                                                                                     \
        return chart_properties::CompareRecords(*this, other, compareBindings == 1);      \
    }

namespace chart_properties {

struct NothingAfterLoad {
    template <class Record> void operator()(Record&) const {}
};

// Stores the version and every field, or loads an image into a fresh record that replaces
// this one only when the archive read it whole; the fresh record keeps the class's version
// and the defaults of the fields the stored version lacks.
template <class Record, class AfterLoad = NothingAfterLoad>
void SerializeRecord(Record& record, CArchive& ar, AfterLoad afterLoad = {})
{
    if (ar.IsStoring()) {
        ar << record.m_version;
        ArchiveWriter writer(ar);
        Record::DescribeFields(writer, std::as_const(record));
        return;
    }
    qint32 storedVersion = 0;
    ar >> storedVersion;
    Record loaded;
    ArchiveReader reader(ar, storedVersion);
    Record::DescribeFields(reader, loaded);
    if (!ar.IsOk())
        return;
    afterLoad(loaded);
    record.CopyProperty(&loaded);
}

// CompareProperty's answer: 1 at the first difference among the compared fields (those
// compared on request only when asked), else 0; a missing record differs.
template <class Record> int CompareRecords(const Record& record, const Record* other, bool onRequestToo = false)
{
    if (!other)
        return 1;
    Comparer comparer(onRequestToo);
    Record::DescribeFields(comparer, record, *other);
    return comparer.Differs() ? 1 : 0;
}

} // namespace chart_properties
