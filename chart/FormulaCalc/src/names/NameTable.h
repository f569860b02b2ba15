#pragma once

#include <QStringView>

#include <initializer_list>
#include <vector>

namespace formula {

// Compares two names as the formula language does: character by character without regard
// to case (Korean names compare as they are).
bool SameName(QStringView a, QStringView b);

// A fixed set of names, each with a number, looked up without regard to case and without
// allocating. Where a name stands twice, the first one counts.
class NameTable {
public:
    struct Entry {
        const char16_t* name;
        int value;
    };

    NameTable(std::initializer_list<Entry> entries);
    // Numbered by position.
    NameTable(std::initializer_list<const char16_t*> names);
    // count names, numbered by position, from nameAt(0) to nameAt(count - 1).
    NameTable(int count, const char16_t* (*nameAt)(int));

    // The number of the name, or -1.
    int find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != -1; }

private:
    void reserve(std::size_t count);
    void insert(const char16_t* name, int value);

    std::vector<Entry> m_slots; // open addressing; a null name is a free slot
    unsigned m_mask = 0;
};

} // namespace formula
