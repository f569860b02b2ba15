#pragma once

#include <QList>

#include <array>
#include <cstddef>
#include <type_traits>

#include <QtGlobal>

// The pieces a record's field table is made of. A table is a static template
// DescribeFields(visitor, records...) that calls the visitor once a field, in archive
// order, with the field's description and that field of each record given:
//
//     visitor(Field("font size"), records.m_fontSize...);
//
// A visitor stores, loads or compares (FieldVisitors.h); the tests walk the same tables.
namespace chart_properties {

struct FieldInfo {
    const char* name;
    qint32 since = 0;       // the record version that added the field; older images lack it
    bool compared = true;   // CompareProperty looks at it
    bool archived = true;   // Serialize stores and loads it
    bool onRequest = false; // compared only when the caller asks (the data bindings)
};

constexpr FieldInfo Field(const char* name)
{
    return {name};
}

constexpr FieldInfo Since(qint32 version, const char* name)
{
    return {name, version};
}

constexpr FieldInfo NotCompared(const char* name, qint32 since = 0)
{
    return {name, since, false};
}

constexpr FieldInfo NotArchived(const char* name)
{
    return {name, 0, true, false};
}

constexpr FieldInfo ComparedOnRequest(const char* name, qint32 since = 0)
{
    return {name, since, true, true, true};
}

// What kinds of member a table holds besides numbers and strings.

template <class T> struct ListTraits : std::false_type {};
template <class E> struct ListTraits<QList<E>> : std::true_type {
    using Element = E;
};
template <class T> constexpr bool IsList = ListTraits<std::remove_cv_t<T>>::value;

template <class T> struct ArrayTraits : std::false_type {};
template <class E, std::size_t N> struct ArrayTraits<std::array<E, N>> : std::true_type {
    using Element = E;
};
template <class T> constexpr bool IsArray = ArrayTraits<std::remove_cv_t<T>>::value;

// A fixed text buffer of UTF-16 units (a notice line's label): stored as its units,
// compared as text up to its first zero.
template <class T> struct FixedTextTraits : std::false_type {};
template <std::size_t N> struct FixedTextTraits<std::array<char16_t, N>> : std::true_type {};
template <class T> constexpr bool IsFixedText = FixedTextTraits<std::remove_cv_t<T>>::value;

// A visitor that does nothing, for telling whether a type has a field table.
struct DescribeProbe {
    template <class... Members> void operator()(const FieldInfo&, Members&...) {}
};

// A struct with its own field table: an element of a list or a group of fields.
template <class T>
concept Described = requires(std::remove_cv_t<T>& value, DescribeProbe& probe) {
    std::remove_cv_t<T>::DescribeFields(probe, value);
};

} // namespace chart_properties
