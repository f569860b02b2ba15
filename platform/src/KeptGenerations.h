#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The bytes a kept value holds on the heap, counted as the allocator hands them out: a
// vector's capacity, a string's, a shared value's block with its count, and what a table's
// entry takes besides its key and value (its node and its share of the buckets).
constexpr qsizetype kKeptEntryBytes = 48;

inline qsizetype KeptBytes(const QString& text)
{
    return text.capacity() > 0 ? qsizetype(text.capacity() + 1) * 2 + 16 : 0;
}

template <class T>
    requires std::is_arithmetic_v<T>
qsizetype KeptBytes(T)
{
    return 0;
}

template <class T>
qsizetype KeptBytes(const std::vector<T>& values)
{
    return qsizetype(values.capacity() * sizeof(T));
}

// A vector kept from now on holds no room to grow: the allocator keeps the block it asked for
// as long as the value is kept.
template <class T>
void KeepAtItsSize(std::vector<T>& values)
{
    if (values.capacity() != values.size())
        std::vector<T>(values.begin(), values.end()).swap(values);
}

// A value shared by whoever draws with it while the table may let it go.
template <class T>
qsizetype KeptBytes(const std::shared_ptr<T>& value)
{
    if constexpr (requires { KeptBytes(*value); })
        return value ? qsizetype(sizeof(T)) + 32 + KeptBytes(*value) : 0;
    else
        return value ? qsizetype(sizeof(T)) + 32 : 0;
}

class KeptTable;

// What a thread keeps for drawing again, at most: what one frame of every screen open draws
// (the ladders' cells, the charts' labels and marks) with room for what changes between two.
constexpr qsizetype kKeptBudgetBytes = qsizetype(8) << 20;

// The one bound of what a thread keeps for drawing again (the texts' masks, their blends and
// channel tables, the shapes' pixels): the tables that join it keep two generations, and when
// the newer ones together hold half the bound, every table lets its older generation go and
// its newer becomes the older. What was used within the last generation stays in any table
// (taking it counts it in the newer again), so what every repaint draws is never let go,
// while what was drawn once goes within two generations, all tables' at once.
// Trivially destructible: the tables of a thread leave it as the thread ends, in any order.
class KeptBudget {
public:
    // The budget of the calling thread.
    static KeptBudget& OfThread();

    // Called before a drawing looks up what it keeps (never within one: what it found stays
    // while it draws): lets every older generation go when the newer ones hold half the bound.
    void MakeRoom();

    qsizetype Most() const { return m_most; }
    void SetMost(qsizetype most) { m_most = most; }
    // What the tables hold, their newer generations and older ones together.
    qsizetype Held() const { return m_newer + m_older; }
    // Drops what every table keeps.
    void Clear();

private:
    friend class KeptTable;
    void RotateAll();

    KeptTable* m_first = nullptr;
    qsizetype m_most = kKeptBudgetBytes;
    qsizetype m_newer = 0;
    qsizetype m_older = 0;
};

// A table of a budget, linked into its list so that the budget can rotate every table at once.
class KeptTable {
public:
    KeptTable(const KeptTable&) = delete;
    KeptTable& operator=(const KeptTable&) = delete;

protected:
    explicit KeptTable(KeptBudget* budget) : m_budget(budget) { Join(); }
    // A moved table joins the other's budget in its place and takes its bytes.
    KeptTable(KeptTable&& other) noexcept : m_budget(other.m_budget)
    {
        Join();
        TakeBytes(other);
    }
    KeptTable& operator=(KeptTable&& other) noexcept
    {
        if (this != &other) {
            Leave();
            m_budget = other.m_budget;
            Join();
            TakeBytes(other);
        }
        return *this;
    }
    ~KeptTable() { Leave(); }

    virtual void Rotate() = 0;
    virtual void Clear() = 0;

    // The bytes of the newer generation grow (or shrink) by delta, or move from the older.
    void CountNewer(qsizetype delta)
    {
        m_newerBytes += delta;
        if (m_budget)
            m_budget->m_newer += delta;
    }
    void CountOlder(qsizetype delta)
    {
        m_olderBytes += delta;
        if (m_budget)
            m_budget->m_older += delta;
    }
    // The newer generation's bytes become the older's; the older's are let go.
    void CountRotated()
    {
        CountOlder(m_newerBytes - m_olderBytes);
        CountNewer(-m_newerBytes);
    }
    void CountCleared()
    {
        CountNewer(-m_newerBytes);
        CountOlder(-m_olderBytes);
    }
    qsizetype NewerBytes() const { return m_newerBytes; }
    KeptBudget* Budget() const { return m_budget; }

private:
    friend class KeptBudget;
    // The other's bytes, counted in the same budget, become this table's.
    void TakeBytes(KeptTable& other)
    {
        m_newerBytes = std::exchange(other.m_newerBytes, 0);
        m_olderBytes = std::exchange(other.m_olderBytes, 0);
    }
    void Join()
    {
        if (!m_budget)
            return;
        m_next = m_budget->m_first;
        if (m_next)
            m_next->m_previous = this;
        m_budget->m_first = this;
    }
    void Leave()
    {
        if (!m_budget)
            return;
        CountCleared();
        if (m_previous)
            m_previous->m_next = m_next;
        else
            m_budget->m_first = m_next;
        if (m_next)
            m_next->m_previous = m_previous;
        m_previous = m_next = nullptr;
    }

    KeptBudget* m_budget;
    KeptTable* m_previous = nullptr;
    KeptTable* m_next = nullptr;
    qsizetype m_newerBytes = 0;
    qsizetype m_olderBytes = 0;
};

inline KeptBudget& KeptBudget::OfThread()
{
    thread_local KeptBudget budget;
    return budget;
}

inline void KeptBudget::RotateAll()
{
    for (KeptTable* table = m_first; table; table = table->m_next)
        table->Rotate();
}

inline void KeptBudget::MakeRoom()
{
    if (m_newer > 0 && m_newer >= m_most / 2)
        RotateAll();
}

inline void KeptBudget::Clear()
{
    for (KeptTable* table = m_first; table; table = table->m_next)
        table->Clear();
}

// A table of things found once and used again, kept in two generations: the newer takes what
// is found or used, and when it is full the older is let go and the newer becomes the older.
// What was used within the last generation stays, so a drawing that meets one new text on
// every repaint (a growing volume) never clears the texts it draws every time.
// Full means `most` entries for a table of its own, or half the budget's bytes in the newer
// generations of all its tables (each entry counted by KeptBytes(key) + KeptBytes(value) and
// kKeptEntryBytes). Moved, a table takes the other's place in its budget; never copied.
template <class Key, class Value>
class KeptGenerations final : public KeptTable {
public:
    explicit KeptGenerations(qsizetype most) : KeptTable(nullptr), m_most(most) {}
    explicit KeptGenerations(KeptBudget& budget) : KeptTable(&budget), m_most(-1) {}
    KeptGenerations(KeptGenerations&& other) noexcept
        : KeptTable(std::move(other)), m_most(other.m_most), m_newer(std::move(other.m_newer)),
          m_older(std::move(other.m_older))
    {
    }
    KeptGenerations& operator=(KeptGenerations&& other) noexcept
    {
        if (this != &other) {
            KeptTable::operator=(std::move(other));
            m_most = other.m_most;
            m_newer = std::move(other.m_newer);
            m_older = std::move(other.m_older);
        }
        return *this;
    }
    ~KeptGenerations() = default;

    // The value kept under key (taken back into the newer generation from the older), or
    // null. The pointer holds until the next Insert, Take or Rotate of this table's own
    // (its budget's rotation keeps the newer generation's values where they are).
    Value* Find(const Key& key)
    {
        const auto newer = m_newer.find(key);
        if (newer != m_newer.end())
            return &*newer;
        const auto older = m_older.find(key);
        if (older == m_older.end())
            return nullptr;
        const qsizetype bytes = EntryBytes(key, *older);
        Value value = std::move(*older);
        m_older.erase(older);
        CountOlder(-bytes);
        CountNewer(bytes);
        return &*m_newer.emplace(key, std::move(value));
    }

    // Keeps value under a key not kept yet.
    Value& Insert(const Key& key, Value value)
    {
        if (m_most >= 0 && m_newer.size() >= m_most)
            Rotate();
        CountNewer(EntryBytes(key, value));
        return *m_newer.emplace(key, std::move(value));
    }

    // Puts value in the place of the one at `kept` (given by Find or Insert), counted anew.
    Value& Replace(Value* kept, Value value)
    {
        if (Budget())
            CountNewer(KeptBytes(value) - KeptBytes(*kept));
        *kept = std::move(value);
        return *kept;
    }

    // Lets the older generation go: the newer becomes the older.
    void Rotate() override
    {
        m_older = std::move(m_newer);
        m_newer = QHash<Key, Value>();
        CountRotated();
    }

    void Clear() override
    {
        m_newer = QHash<Key, Value>();
        m_older = QHash<Key, Value>();
        CountCleared();
    }

private:
    qsizetype EntryBytes(const Key& key, const Value& value) const
    {
        if (!Budget())
            return 0;
        return qsizetype(sizeof(Key) + sizeof(Value)) + kKeptEntryBytes + KeptBytes(key) + KeptBytes(value);
    }

    qsizetype m_most;
    QHash<Key, Value> m_newer;
    QHash<Key, Value> m_older;
};

