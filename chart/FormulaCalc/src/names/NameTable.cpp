/*
 * Implements the case-blind comparison and a hash table with linear probing. The constructors size
 * the slots once through reserve and then insert each name; find follows the same probe path as
 * insert. Only pointers to the names are stored, so the texts must outlive the table.
 */
#include "names/NameTable.h"

#include <QChar>

#include <bit>

namespace formula {

namespace {

char16_t folded(char16_t c)
{
    return c < 0x80 ? (c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c) : static_cast<char16_t>(QChar::toLower(c));
}

// Hashes the folded characters, so that names equal under SameName start at the same slot.
unsigned hashName(QStringView name)
{
    unsigned hash = 2166136261u;
    for (QChar c : name)
        hash = (hash ^ folded(c.unicode())) * 16777619u;
    return hash;
}

} // namespace

bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i].unicode()) != folded(b[i].unicode()))
            return false;
    }
    return true;
}

NameTable::NameTable(std::initializer_list<Entry> entries)
{
    reserve(entries.size());
    for (const Entry& entry : entries)
        insert(entry.name, entry.value);
}

NameTable::NameTable(std::initializer_list<const char16_t*> names)
{
    reserve(names.size());
    int position = 0;
    for (const char16_t* name : names)
        insert(name, position++);
}

NameTable::NameTable(int count, const char16_t* (*nameAt)(int))
{
    reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        insert(nameAt(i), i);
}

// At most half the slots are used, so that a miss ends at a free slot soon.
void NameTable::reserve(std::size_t count)
{
    // 20 names ask for 41 slots and get 64, with mask 63. A power of two lets the mask replace a
    // modulo, and even a count of 0 leaves one free slot.
    m_slots.resize(std::bit_ceil(count * 2 + 1));
    m_mask = static_cast<unsigned>(m_slots.size() - 1);
}

void NameTable::insert(const char16_t* name, int value)
{
    const QStringView view(name);
    for (unsigned slot = hashName(view) & m_mask;; slot = (slot + 1) & m_mask) {
        if (!m_slots[slot].name) {
            m_slots[slot] = {name, value};
            return;
        }
        if (SameName(QStringView(m_slots[slot].name), view))
            return;
    }
}

int NameTable::find(QStringView name) const
{
    // The loop has no bound of its own; it ends because reserve always leaves a free slot.
    for (unsigned slot = hashName(name) & m_mask;; slot = (slot + 1) & m_mask) {
        const Entry& entry = m_slots[slot];
        if (!entry.name)
            return -1;
        if (SameName(QStringView(entry.name), name))
            return entry.value;
    }
}

} // namespace formula
