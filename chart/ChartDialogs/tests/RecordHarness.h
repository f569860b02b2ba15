#pragma once

#include "fields/FieldTable.h"

#include "platform/Archive.h"
#include "platform/WinGeometry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>

// What the property record tests share: the reference images of property_images.py, and
// the records' field tables walked field by field, so that one set of checks covers every
// record (PROPERTY_RECORD_CONTRACT) and a test states only what is particular to one.
namespace record_tests {

// Data records made from now on take the day the reference images were written (set for
// every test).
void UseReferenceDay();

// The image of a case, written by property_images.py (an empty one, with a failure, when
// the script or the case is missing).
QByteArray Image(const char* name);
// The cases of one record: "<prefix>_...".
QStringList ImageNames(const char* prefix);
// Whether a case is the current version in the wide form, so that storing it again gives
// its bytes: neither "<record>_v<N>" nor "<record>_narrow".
bool StoresBackUnchanged(const QString& name);

inline std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

template <class Record> QByteArray Stored(Record& record)
{
    CArchive ar;
    record.Serialize(ar);
    EXPECT_TRUE(ar.IsOk());
    return ar.Data();
}

// Loads bytes into a record; the archive's status, and the bytes it left unread.
struct Loaded {
    CArchive::Status status;
    qsizetype left;
};

template <class Record> Loaded Load(Record& record, const QByteArray& bytes)
{
    CArchive ar(bytes);
    record.Serialize(ar);
    return {ar.GetStatus(), ar.BytesLeft()};
}

// CompareProperty, with the data bindings or without where a record has them.
template <class Record> int Compare(const Record& a, const Record& b, int compareBindings = 1)
{
    if constexpr (requires { a.CompareProperty(&b, compareBindings); })
        return a.CompareProperty(&b, compareBindings);
    else
        return a.CompareProperty(&b);
}

template <class Record> constexpr bool HasBindings = requires(const Record& a) { a.CompareProperty(&a, 1); };

// One field of a record as the tests see it: its place in the table ("notice lines[0]/
// level", "period values[3]", "swing settings/Trend"; "<list> count" for a list's length)
// and a change that makes it differ from what it held.
struct Leaf {
    QString name;
    bool isCount = false;
    bool archived = true;
    std::function<void()> change;
};

class LeafCollector {
public:
    LeafCollector(QList<Leaf>& leaves, const QString& prefix, bool archived)
        : m_leaves(leaves), m_prefix(prefix), m_archived(archived)
    {
    }

    template <class T> void operator()(const chart_properties::FieldInfo& info, T& value)
    {
        add(m_prefix + QString::fromUtf8(info.name), m_archived && info.archived, value);
    }

private:
    template <class T> void add(const QString& name, bool archived, T& value)
    {
        using namespace chart_properties;
        if constexpr (Described<T>) {
            LeafCollector inner(m_leaves, name + QLatin1Char('/'), archived);
            T::DescribeFields(inner, value);
        } else if constexpr (IsList<T>) {
            m_leaves.append({name + QStringLiteral(" count"), true, archived, [&value] { value.append(typename ListTraits<T>::Element{}); }});
            for (qsizetype i = 0; i < value.size(); ++i)
                add(QStringLiteral("%1[%2]").arg(name).arg(i), archived, value[i]);
        } else if constexpr (IsFixedText<T>) {
            m_leaves.append({name, false, archived, [&value] { value[0] = value[0] == u'X' ? u'Y' : u'X'; }});
        } else if constexpr (IsArray<T>) {
            for (std::size_t i = 0; i < value.size(); ++i)
                add(QStringLiteral("%1[%2]").arg(name).arg(i), archived, value[i]);
        } else if constexpr (std::is_same_v<T, CPoint>) {
            m_leaves.append({name, false, archived, [&value] { value.x += 1; }});
        } else if constexpr (std::is_same_v<T, QString>) {
            m_leaves.append({name, false, archived, [&value] { value += QLatin1Char('x'); }});
        } else if constexpr (std::is_same_v<T, double>) {
            m_leaves.append({name, false, archived, [&value] { value = value == 1.5 ? 2.5 : 1.5; }});
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // A field that starts at its type's largest value (an unset size) steps down.
            m_leaves.append({name, false, archived, [&value] {
                if (value == std::numeric_limits<T>::max())
                    value -= 1;
                else
                    value += 1;
            }});
        } else {
            m_leaves.append({name, false, archived, [&value] { value += 1; }});
        }
    }

    QList<Leaf>& m_leaves;
    QString m_prefix;
    bool m_archived;
};

// The leaves of a record; a change is valid until the record's lists change length.
template <class Record> QList<Leaf> Leaves(Record& record)
{
    QList<Leaf> leaves;
    LeafCollector collector(leaves, QString(), true);
    Record::DescribeFields(collector, record);
    return leaves;
}

// Gives every list of the record one more element.
template <class Record> void GrowLists(Record& record)
{
    for (Leaf& leaf : Leaves(record)) {
        if (leaf.isCount)
            leaf.change();
    }
}

// Every list with one element, then every archived field changed once: a record that
// differs from the default everywhere.
template <class Record> void FillEveryField(Record& record)
{
    GrowLists(record);
    for (Leaf& leaf : Leaves(record)) {
        if (!leaf.isCount && leaf.archived)
            leaf.change();
    }
}

// Whether a leaf belongs to one of the named fields (the field itself, its elements, its
// count or its members).
bool LeafOf(const QString& leaf, const QString& field);

// The checks every record gets.

template <class Record> void CheckDefaultImage(const char* prefix)
{
    Record record;
    EXPECT_EQ(Hex(Stored(record)), Hex(Image((std::string(prefix) + "_default").c_str())));
    EXPECT_EQ(record.m_version, Record::kCurrentVersion);
}

template <class Record> void CheckRoundTrip()
{
    Record original;
    FillEveryField(original);
    Record copy;
    copy.CopyProperty(&original);
    EXPECT_EQ(Compare(copy, original), 0);
    const QByteArray bytes = Stored(original);
    EXPECT_EQ(Hex(Stored(copy)), Hex(bytes));

    Record loaded;
    const Loaded result = Load(loaded, bytes);
    EXPECT_EQ(result.status, CArchive::ok);
    EXPECT_EQ(result.left, 0);
    EXPECT_EQ(Compare(loaded, copy), 0);
    EXPECT_EQ(Hex(Stored(loaded)), Hex(bytes));

    // A copy of a default record over a filled one leaves nothing of the filled one.
    Record plain;
    copy.CopyProperty(&plain);
    EXPECT_EQ(Hex(Stored(copy)), Hex(Stored(plain)));
}

// A row per field of the table (and per element field, on records with one element in
// each list): changing it makes two records differ unless it is one of leftOut.
template <class Record> void CheckCompareTable(const QStringList& leftOut, int compareBindings = 1)
{
    Record seeded;
    GrowLists(seeded);
    const QList<Leaf> rows = Leaves(seeded);
    for (const QString& field : leftOut) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Leaf& row) { return LeafOf(row.name, field); }))
            << field.toStdString() << " is no field of the record";
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        Record changed;
        changed.CopyProperty(&seeded);
        Leaves(changed)[i].change();
        const bool left = std::any_of(leftOut.begin(), leftOut.end(),
                                      [&](const QString& field) { return LeafOf(rows[i].name, field); });
        EXPECT_EQ(Compare(seeded, changed, compareBindings), left ? 0 : 1);
        EXPECT_EQ(Compare(changed, seeded, compareBindings), left ? 0 : 1);
    }
    // The version is never compared.
    Record other;
    other.CopyProperty(&seeded);
    other.m_version += 1;
    EXPECT_EQ(Compare(seeded, other, compareBindings), 0);
}

// Every image of the record loads whole; loading it again, or into a record that held other
// values and elements, gives the same record; current wide images store back unchanged.
template <class Record> void CheckImagesLoad(const char* prefix)
{
    const QStringList names = ImageNames(prefix);
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray image = Image(name.toUtf8().constData());
        Record fresh;
        const Loaded result = Load(fresh, image);
        EXPECT_EQ(result.status, CArchive::ok);
        EXPECT_EQ(result.left, 0);
        EXPECT_EQ(fresh.m_version, Record::kCurrentVersion);
        const QByteArray stored = Stored(fresh);
        if (StoresBackUnchanged(name)) {
            EXPECT_EQ(Hex(stored), Hex(image));
        }

        Load(fresh, image);
        EXPECT_EQ(Hex(Stored(fresh)), Hex(stored));
        Record used;
        FillEveryField(used);
        GrowLists(used);
        Load(used, image);
        EXPECT_EQ(Hex(Stored(used)), Hex(stored));
    }
}

// Every prefix of every image of the record is refused with the archive's status, and the
// record that read it stays as it was.
template <class Record> void CheckShortImages(const char* prefix)
{
    Record target;
    FillEveryField(target);
    const QByteArray before = Stored(target);
    for (const QString& name : ImageNames(prefix)) {
        const QByteArray image = Image(name.toUtf8().constData());
        for (qsizetype n = 0; n < image.size(); ++n) {
            const Loaded result = Load(target, image.left(n));
            if (result.status == CArchive::ok || Stored(target) != before) {
                ADD_FAILURE() << name.toStdString() << " cut to " << n << " bytes was not refused unchanged";
                return;
            }
        }
    }
}

// Each list count of a default image replaced by one the bytes left cannot hold: the load
// fails as damaged (before reading any element) and the record stays as it was.
template <class Record> void CheckHostileCounts()
{
    Record plain;
    const QByteArray base = Stored(plain);
    Record probe;
    const QList<Leaf> leaves = Leaves(probe);
    int lists = 0;
    for (qsizetype i = 0; i < leaves.size(); ++i) {
        if (!leaves[i].isCount || !leaves[i].archived)
            continue;
        ++lists;
        SCOPED_TRACE(leaves[i].name.toStdString());
        Record one;
        Leaves(one)[i].change();
        const QByteArray withOne = Stored(one);
        qsizetype at = 0;
        while (at < base.size() && base[at] == withOne[at])
            ++at;
        ASSERT_LE(at + 4, base.size());
        const auto left = qint32(base.size() - at - 4);
        for (const qint32 count : {-1, left + 1, 0x10000000, 0x7FFFFFFF}) {
            QByteArray hostile = base;
            qToLittleEndian(count, hostile.data() + at);
            Record target;
            FillEveryField(target);
            const QByteArray before = Stored(target);
            EXPECT_EQ(Load(target, hostile).status, CArchive::badFormat) << count;
            EXPECT_EQ(Hex(Stored(target)), Hex(before));
        }
    }
    EXPECT_GT(lists, 0);
}

} // namespace record_tests

// The tests every record gets, in the record's suite: the default image, store and load
// against a copy, the comparison table (leftOut: the fields a comparison skips), the
// images of the record, and every short image.
#define PROPERTY_RECORD_CONTRACT(Suite, Record, prefix, ...)                                           \
    TEST(Suite, StoresTheDefaultImage) { record_tests::CheckDefaultImage<Record>(prefix); }            \
    TEST(Suite, LoadsWhatItStoresEqualToACopy) { record_tests::CheckRoundTrip<Record>(); }             \
    TEST(Suite, ComparesEveryFieldButTheLeftOut)                                                       \
    {                                                                                                  \
        const QStringList leftOut = {__VA_ARGS__};                                                     \
        record_tests::CheckCompareTable<Record>(leftOut);                                              \
        if constexpr (record_tests::HasBindings<Record>)                                               \
            record_tests::CheckCompareTable<Record>(leftOut + QStringList{"data bindings"}, 0);        \
    }                                                                                                  \
    TEST(Suite, LoadsItsImagesWholeAndOnce) { record_tests::CheckImagesLoad<Record>(prefix); }         \
    TEST(Suite, RefusesEveryShortImageUnchanged) { record_tests::CheckShortImages<Record>(prefix); }

// For a record with lists: counts the bytes cannot hold are refused.
#define PROPERTY_RECORD_COUNTS(Suite, Record)                                                          \
    TEST(Suite, RefusesCountsTheBytesCannotHold) { record_tests::CheckHostileCounts<Record>(); }
