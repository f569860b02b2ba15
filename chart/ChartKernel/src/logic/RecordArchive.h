#pragma once

#include "platform/Archive.h"

#include <QList>

#include <array>

// The parts every record class has alike: its run-time class, the constructor with the
// current version, Serialize and CopyDataBase.
#define CHART_IMPLEMENT_LOGIC_RECORD(ClassName)                                         \
    KAVRA_IMPLEMENT_SERIAL(ClassName, CObject, VERSIONABLE_SCHEMA | 0)                  \
    ClassName::ClassName() : CDBSubRecord(kCurrentVersion) {}                           \
    ClassName::~ClassName() = default;                                                  \
    void ClassName::Serialize(CArchive& ar) { SerializeRecord(*this, ar); }             \
    void ClassName::CopyDataBase(const ClassName* other)                                \
    {                                                                                   \
        if (other && other != this)                                                     \
            *this = *other;                                                             \
    }

// Stored arrays of the logic records: an int32 count, then the elements in order.
namespace chart_records {

// The fewest bytes an element can take in a file, for checking counts against what is
// left: a text takes at least one byte (an empty 8-bit text).
constexpr qsizetype kMinimumText = 1;
constexpr qsizetype kMinimumVariable = kMinimumText + 4 + 8;

template <typename Element> void StoreArray(CArchive& ar, const QList<Element>& elements)
{
    ar << qint32(elements.size());
    for (const Element& element : elements)
        element.Store(ar);
}

// Reads a counted array; on failure the archive says why and the list holds what was read.
template <typename Element>
void LoadArray(CArchive& ar, QList<Element>& elements, qsizetype minimumBytesEach, qint32 fileVersion)
{
    elements.clear();
    qint32 count = 0;
    ar >> count;
    if (!ar.CheckCount(count, minimumBytesEach))
        return;
    elements.reserve(count);
    for (qint32 i = 0; i < count && ar.IsOk(); ++i) {
        Element element;
        element.Load(ar, fileVersion);
        if (ar.IsOk())
            elements.append(element);
    }
}

template <typename Value, std::size_t N> void StoreValues(CArchive& ar, const std::array<Value, N>& values)
{
    for (const Value value : values)
        ar << value;
}

template <typename Value, std::size_t N> void LoadValues(CArchive& ar, std::array<Value, N>& values)
{
    for (Value& value : values)
        ar >> value;
}

} // namespace chart_records
