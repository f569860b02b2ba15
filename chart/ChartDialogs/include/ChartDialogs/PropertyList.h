#pragma once

#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

// The lists of records a Y layer, a chart and a workspace own (analysis tools, indicators,
// Y layers, charts ...), and the one volume record a Y layer may hold. Both own their
// records and copy them deeply with the records' CopyProperty, so that a copy never
// shares a record with its source; the count of a list is always the number of records
// it holds.
template <class Record> class CPropertyList {
public:
    CPropertyList() = default;
    CPropertyList(const CPropertyList& other) { copyFrom(other); }
    CPropertyList(CPropertyList&&) noexcept = default;
    CPropertyList& operator=(const CPropertyList& other)
    {
        if (this != &other) {
            CPropertyList copy(other);
            m_records.swap(copy.m_records);
        }
        return *this;
    }
    CPropertyList& operator=(CPropertyList&&) noexcept = default;

    qsizetype size() const { return qsizetype(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    Record& operator[](qsizetype i) { return *m_records[std::size_t(i)]; }
    const Record& operator[](qsizetype i) const { return *m_records[std::size_t(i)]; }

    // A new default record at the end.
    Record& append()
    {
        m_records.push_back(std::make_unique<Record>());
        return *m_records.back();
    }
    // A copy of record at the end.
    Record& append(const Record& record)
    {
        Record& added = append();
        added.CopyProperty(&record);
        return added;
    }
    void removeAt(qsizetype i) { m_records.erase(m_records.begin() + i); }
    void clear() { m_records.clear(); }
    void swap(CPropertyList& other) noexcept { m_records.swap(other.m_records); }

private:
    void copyFrom(const CPropertyList& other)
    {
        m_records.reserve(other.m_records.size());
        for (const auto& record : other.m_records)
            append(*record);
    }

    std::vector<std::unique_ptr<Record>> m_records;
};

template <class Record> class CPropertyPtr {
public:
    CPropertyPtr() = default;
    CPropertyPtr(const CPropertyPtr& other) { copyFrom(other); }
    CPropertyPtr(CPropertyPtr&&) noexcept = default;
    CPropertyPtr& operator=(const CPropertyPtr& other)
    {
        if (this != &other) {
            CPropertyPtr copy(other);
            m_record.swap(copy.m_record);
        }
        return *this;
    }
    CPropertyPtr& operator=(CPropertyPtr&&) noexcept = default;

    Record* get() const { return m_record.get(); }
    Record* operator->() const { return m_record.get(); }
    explicit operator bool() const { return bool(m_record); }
    // A new default record in place of the one held.
    Record& make()
    {
        m_record = std::make_unique<Record>();
        return *m_record;
    }
    void reset() { m_record.reset(); }

private:
    void copyFrom(const CPropertyPtr& other)
    {
        if (other.m_record)
            make().CopyProperty(other.m_record.get());
    }

    std::unique_ptr<Record> m_record;
};
