/*
 * Tells the caller when a compared code gains its first frame and when it loses its last, by
 * counting the frames that list it. Nothing is registered here; the caller acts on the results.
 */
#include "ChartCompareFeed.h"

namespace chartbox {

int ChartCompareFeed::Followers(const Key& key) const
{
    int n = 0;
    for (const QList<Key>& keys : m_frames)
        n += keys.contains(key) ? 1 : 0;
    return n;
}

bool ChartCompareFeed::Follow(int frameId, const Key& key)
{
    if (key.code.isEmpty())
        return false;
    // The empty code is turned away first because this lookup creates the frame's entry, and
    // IsEmpty relies on no entry being without keys.
    QList<Key>& keys = m_frames[frameId];
    if (keys.contains(key))
        return false;
    // Counted before the append, or the frame would count itself.
    const bool first = Followers(key) == 0;
    keys.append(key);
    return first;
}

QList<ChartCompareFeed::Key> ChartCompareFeed::Release(int frameId, const QString& code)
{
    QList<Key> released;
    const auto found = m_frames.find(frameId);
    if (found == m_frames.end())
        return released;
    QList<Key> dropped;
    // Walking backwards keeps the remaining indexes right after takeAt; prepend restores the
    // order.
    for (qsizetype i = found->size() - 1; i >= 0; --i) {
        if (code.isEmpty() || found->at(i).code == code)
            dropped.prepend(found->takeAt(i));
    }
    if (found->isEmpty())
        m_frames.erase(found);
    for (const Key& key : std::as_const(dropped))
        if (Followers(key) == 0)
            released.append(key);
    return released;
}

QList<ChartCompareFeed::Key> ChartCompareFeed::ReleaseAll()
{
    QList<Key> released;
    for (const QList<Key>& keys : std::as_const(m_frames))
        for (const Key& key : keys)
            if (!released.contains(key))
                released.append(key);
    m_frames.clear();
    return released;
}

bool ChartCompareFeed::Follows(const QString& code, const QString& realType) const
{
    return Followers(Key{code, realType}) > 0;
}

} // namespace chartbox
