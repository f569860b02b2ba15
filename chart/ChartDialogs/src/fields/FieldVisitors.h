#pragma once

#include "fields/FieldTable.h"

#include "platform/Archive.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QtEndian>

#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

// The visitors that turn a field table into an archive image, read one back, tell the
// fewest bytes an element takes and compare two records.
namespace chart_properties {

// Writes every archived field, whatever version added it.
class ArchiveWriter {
public:
    explicit ArchiveWriter(CArchive& ar) : m_ar(ar) {}

    // Taken into the table's call, where the description is known: a field the archive holds
    // is a call to write it, with no look at the description made while writing.
    template <class T> Q_ALWAYS_INLINE void operator()(FieldInfo info, const T& value)
    {
        if (info.archived)
            write(value);
    }

private:
    template <class T> void write(const T& value)
    {
        if constexpr (Described<T>) {
            T::DescribeFields(*this, value);
        } else if constexpr (IsList<T>) {
            m_ar << qint32(value.size());
            for (const auto& element : value)
                write(element);
        } else if constexpr (IsFixedText<T>) {
            // The units in one piece, each little-endian as a number is stored: unit by unit
            // was most of writing a notice line.
            std::array<uchar, sizeof(char16_t) * std::tuple_size_v<T>> bytes;
            qToLittleEndian<quint16>(value.data(), qsizetype(value.size()), bytes.data());
            m_ar.Write(bytes.data(), qsizetype(bytes.size()));
        } else if constexpr (IsArray<T>) {
            for (const auto& element : value)
                write(element);
        } else if constexpr (std::is_same_v<T, CPoint>) {
            m_ar << qint32(value.x) << qint32(value.y);
        } else {
            m_ar << value;
        }
    }

    CArchive& m_ar;
};

// The fewest bytes the archived fields of a version take: a text at least its one length
// byte, a list its count.
class SizeCounter {
public:
    explicit SizeCounter(qint32 version) : m_version(version) {}

    qsizetype Bytes() const { return m_bytes; }

    template <class T> void operator()(const FieldInfo& info, const T& value)
    {
        if (info.archived && m_version >= info.since)
            count(value);
    }

private:
    template <class T> void count(const T& value)
    {
        if constexpr (Described<T>) {
            T::DescribeFields(*this, value);
        } else if constexpr (IsList<T>) {
            m_bytes += 4;
        } else if constexpr (IsFixedText<T>) {
            m_bytes += qsizetype(value.size()) * 2;
        } else if constexpr (IsArray<T>) {
            for (const auto& element : value)
                count(element);
        } else if constexpr (std::is_same_v<T, CPoint>) {
            m_bytes += 8;
        } else if constexpr (std::is_same_v<T, QString>) {
            m_bytes += 1;
        } else {
            m_bytes += qsizetype(sizeof(T));
        }
    }

    qint32 m_version;
    qsizetype m_bytes = 0;
};

template <class Element> qsizetype CountMinimumBytes(qint32 version)
{
    const Element element;
    SizeCounter counter(version);
    Element::DescribeFields(counter, element);
    return counter.Bytes();
}

// The same for every element of a class and version (the count goes by the fields' types,
// not their values): the first versions are counted once for the process. A load checks each
// list's count against it, and the element made to be counted (a chart record's parts hold
// lists and texts) was a part of every load.
template <class Element> qsizetype MinimumBytes(qint32 version)
{
    constexpr qint32 kVersionsKept = 8;
    if (version < 0 || version >= kVersionsKept)
        return CountMinimumBytes<Element>(version);
    static const std::array<qsizetype, kVersionsKept> kept = [] {
        std::array<qsizetype, kVersionsKept> bytes{};
        for (qint32 v = 0; v < kVersionsKept; ++v)
            bytes[size_t(v)] = CountMinimumBytes<Element>(v);
        return bytes;
    }();
    return kept[size_t(version)];
}

// Reads the fields a stored version holds; the others keep what they held. Stops at the
// archive's first failure. A list is emptied, its count checked against the bytes left,
// then filled.
class ArchiveReader {
public:
    ArchiveReader(CArchive& ar, qint32 storedVersion) : m_ar(ar), m_version(storedVersion) {}

    // Taken into the table's call, as the writer's: whether the field is stored is known
    // there; the version it came in and the archive's state are looked at while reading.
    template <class T> Q_ALWAYS_INLINE void operator()(FieldInfo info, T& value)
    {
        if (info.archived)
            readSince(info.since, value);
    }

private:
    template <class T> void readSince(qint32 since, T& value)
    {
        if (m_version >= since && m_ar.IsOk())
            read(value);
    }

    template <class T> void read(T& value)
    {
        if constexpr (Described<T>) {
            T::DescribeFields(*this, value);
        } else if constexpr (IsList<T>) {
            using Element = typename ListTraits<T>::Element;
            qint32 count = 0;
            m_ar >> count;
            value.clear();
            if (!m_ar.CheckCount(count, MinimumBytes<Element>(m_version)))
                return;
            value.reserve(count);
            for (qint32 i = 0; i < count && m_ar.IsOk(); ++i) {
                Element element;
                read(element);
                value.append(std::move(element));
            }
        } else if constexpr (IsFixedText<T>) {
            std::array<uchar, sizeof(char16_t) * std::tuple_size_v<T>> bytes;
            if (m_ar.IsLoading() && m_ar.BytesLeft() >= qsizetype(bytes.size())) {
                m_ar.Read(bytes.data(), qsizetype(bytes.size()));
                qFromLittleEndian<quint16>(bytes.data(), qsizetype(value.size()), value.data());
                return;
            }
            // Cut short: the units there are read, the rest are zero, as a unit at a time.
            for (char16_t& unit : value) {
                quint16 stored = 0;
                m_ar >> stored;
                unit = char16_t(stored);
            }
        } else if constexpr (IsArray<T>) {
            for (auto& element : value)
                read(element);
        } else if constexpr (std::is_same_v<T, CPoint>) {
            // One 8-byte block: read whole or not at all.
            uchar block[8];
            if (m_ar.Read(block, sizeof block))
                value = CPoint(qFromLittleEndian<qint32>(block), qFromLittleEndian<qint32>(block + 4));
        } else {
            m_ar >> value;
        }
    }

    CArchive& m_ar;
    qint32 m_version;
};

// Finds the first difference between two records among the compared fields: doubles
// exactly, texts case-sensitively, lists by count and then element by element.
class Comparer {
public:
    explicit Comparer(bool onRequestToo) : m_onRequestToo(onRequestToo) {}

    bool Differs() const { return m_differs; }

    template <class T> void operator()(const FieldInfo& info, const T& a, const T& b)
    {
        if (m_differs || !info.compared || (info.onRequest && !m_onRequestToo))
            return;
        m_differs = !same(a, b);
    }

private:
    template <class T> bool same(const T& a, const T& b) const
    {
        if constexpr (Described<T>) {
            Comparer inner(m_onRequestToo);
            T::DescribeFields(inner, a, b);
            return !inner.m_differs;
        } else if constexpr (IsList<T> || (IsArray<T> && !IsFixedText<T>)) {
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < qsizetype(a.size()); ++i) {
                if (!same(a[i], b[i]))
                    return false;
            }
            return true;
        } else if constexpr (IsFixedText<T>) {
            return textOf(a) == textOf(b);
        } else if constexpr (std::is_floating_point_v<T>) {
            // A value read as NaN (a file's bytes) is the same NaN when read again.
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    template <class T> static QString textOf(const T& units)
    {
        qsizetype length = 0;
        while (length < qsizetype(units.size()) && units[length] != 0)
            ++length;
        return QString(reinterpret_cast<const QChar*>(units.data()), length);
    }

    bool m_onRequestToo;
    bool m_differs = false;
};

} // namespace chart_properties
