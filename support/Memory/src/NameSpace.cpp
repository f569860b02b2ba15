/*
 * Looks up and copies the values of a namespace, and creates or frees the namespaces a map holds
 * by pointer.
 */
#include "Memory/NameSpace.h"

bool CNameSpace::Lookup(const QString& key, QString& value) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return false;
    value = it.value();
    return true;
}

void CNameSpace::CopyTo(CNameSpace& other) const
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        other.SetAt(it.key(), it.value());
}

void DeleteNameSpaces(CNameSpaceMap& map)
{
    qDeleteAll(map);
    map.clear();
}

CNameSpace* FindOrCreateNameSpace(CNameSpaceMap& map, const QString& name)
{
    // The reference lets a new namespace go straight into the null slot that operator[] just made.
    CNameSpace*& slot = map[name];
    if (!slot)
        slot = new CNameSpace(name);
    return slot;
}
