#pragma once

#include <QHash>

#include <utility>

// A bounded table of things found once and used again, kept in two generations: the newer
// takes what is found or used, and when it is full the older is let go and the newer becomes
// the older. What was used within the last generation stays, so a drawing that meets one new
// text on every repaint (a growing volume) never clears the texts it draws every time.
template <class Key, class Value>
class KeptGenerations {
public:
    explicit KeptGenerations(qsizetype most) : m_most(most) {}

    // The value kept under key (taken back into the newer generation from the older), or
    // null. The pointer holds until the next Insert, Take or Rotate.
    Value* Find(const Key& key)
    {
        const auto newer = m_newer.find(key);
        if (newer != m_newer.end())
            return &*newer;
        const auto older = m_older.find(key);
        if (older == m_older.end())
            return nullptr;
        Value value = std::move(*older);
        m_older.erase(older);
        return &Insert(key, std::move(value));
    }

    // Keeps value under a key not kept yet.
    Value& Insert(const Key& key, Value value)
    {
        if (m_newer.size() >= m_most)
            Rotate();
        return *m_newer.insert(key, std::move(value));
    }

    // Lets the older generation go: the newer becomes the older.
    void Rotate()
    {
        m_older = std::move(m_newer);
        m_newer = QHash<Key, Value>();
    }

    void Clear()
    {
        m_newer.clear();
        m_older.clear();
    }

private:
    qsizetype m_most;
    QHash<Key, Value> m_newer;
    QHash<Key, Value> m_older;
};
