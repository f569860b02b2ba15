#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QString>

// A map of text keys to text values with the text form that scripts pass and the
// condition file stores: {'Key':'Value','Key2':'Value2'}. Nothing is escaped, so keys and
// values cannot hold "," or ":" (see IsStorableText).
class KAVRA_EXPORT CDictionary {
public:
    CDictionary() = default;
    virtual ~CDictionary() = default;

    // The empty text for a missing key.
    QString Lookup(const QString& key) const { return m_map.value(key); }
    bool Contains(const QString& key) const { return m_map.contains(key); }
    void SetAt(const QString& key, const QString& value) { m_map.insert(key, value); }
    void RemoveAll() { m_map.clear(); }
    bool IsEmpty() const { return m_map.isEmpty(); }
    int GetCount() const { return int(m_map.size()); }
    // Sets every pair of other into this one; keys only here are kept.
    void Merge(const CDictionary& other);
    void Copy(const CDictionary& other) { m_map = other.m_map; }
    const QHash<QString, QString>& Map() const { return m_map; }

    // The text form; the empty text for an empty dictionary.
    QString ToString() const;
    // Reads pairs from a text form into this dictionary (existing pairs stay unless a key
    // is read again). A text that does not begin with "{" and end with "}" reads nothing.
    void FromString(const QString& text);

    // False when the text cannot survive the text form (it holds "," or ":").
    static bool IsStorableText(const QString& text);

private:
    QHash<QString, QString> m_map;
};
