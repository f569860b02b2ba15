#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QString>

// A namespace of the configuration memory: named text values, keys compared exactly.
class KAVRA_EXPORT CNameSpace {
public:
    explicit CNameSpace(const QString& name = {}) : m_name(name) {}

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    // True with the value when the key is present.
    bool Lookup(const QString& key, QString& value) const;
    // The value, or a null text when the key is absent.
    QString GetAt(const QString& key) const { return m_values.value(key); }
    bool Contains(const QString& key) const { return m_values.contains(key); }
    void SetAt(const QString& key, const QString& value) { m_values.insert(key, value); }
    bool RemoveKey(const QString& key) { return m_values.remove(key) > 0; }
    void RemoveAll() { m_values.clear(); }
    int GetCount() const { return int(m_values.size()); }
    // Sets every value of this namespace in the other; keys only the other has stay.
    void CopyTo(CNameSpace& other) const;

    const QHash<QString, QString>& Values() const { return m_values; }

private:
    QString m_name;
    QHash<QString, QString> m_values;
};

// A configuration's namespaces by name. A map held by the Memory library owns its
// namespaces; a map a caller builds is the caller's.
using CNameSpaceMap = QHash<QString, CNameSpace*>;

// Deletes every namespace of the map and empties it.
KAVRA_EXPORT void DeleteNameSpaces(CNameSpaceMap& map);
// Finds or creates the namespace of that name in a map whose namespaces the map owns.
KAVRA_EXPORT CNameSpace* FindOrCreateNameSpace(CNameSpaceMap& map, const QString& name);
