// The environment store's namespaces, groups and values.
#include "FormContainers/LocalImpl.h"

#include "LocalImplFiles.h"

#include "LogService/Log.h"

namespace {

// "namespace::key" divided at its first "::"; false when there is none.
bool splitTwoPartName(const QString& name, QString* nameSpace, QString* key)
{
    const qsizetype at = name.indexOf(QLatin1String("::"));
    if (at < 0)
        return false;
    *nameSpace = name.left(at);
    *key = name.mid(at + 2);
    return true;
}

void deleteGroup(CLocalImpl::CGroup* group)
{
    if (!group)
        return;
    DeleteNameSpaces(*group);
    delete group;
}

} // namespace

CLocalImpl::CLocalImpl()
{
    CreateNamespace(QStringLiteral("$ROOT"));
}

CLocalImpl::~CLocalImpl()
{
    DeleteNameSpaces(m_mainNamespaces);
    for (CGroup* group : std::as_const(m_groups))
        deleteGroup(group);
}

CNameSpace* CLocalImpl::CreateNamespace(const QString& name)
{
    return FindOrCreateNameSpace(m_mainNamespaces, name);
}

CNameSpace* CLocalImpl::CreateNamespace(const QString& name, const QString& cfgKey)
{
    return FindOrCreateNameSpace(GroupOf(cfgKey), name);
}

CLocalImpl::CGroup& CLocalImpl::GroupOf(const QString& cfgKey)
{
    CGroup*& group = m_groups[cfgKey];
    if (!group)
        group = new CGroup;
    return *group;
}

// ---- main values

QString CLocalImpl::GetLocalValue(const QString& nameSpace, const QString& key, const QString& defaultValue) const
{
    const CNameSpace* ns = m_mainNamespaces.value(nameSpace);
    QString value;
    return ns && ns->Lookup(key, value) ? value : defaultValue;
}

QString CLocalImpl::GetLocalValue(const QString& name, const QString& defaultValue) const
{
    QString nameSpace, key;
    return splitTwoPartName(name, &nameSpace, &key) ? GetLocalValue(nameSpace, key, defaultValue) : defaultValue;
}

int CLocalImpl::SetLocalValue(const QString& nameSpace, const QString& key, const QString& value)
{
    CreateNamespace(nameSpace)->SetAt(key, value);
    return 1;
}

int CLocalImpl::SetLocalValue(const QString& name, const QString& value)
{
    QString nameSpace, key;
    return splitTwoPartName(name, &nameSpace, &key) ? SetLocalValue(nameSpace, key, value) : 0;
}

// ---- configuration values

const CNameSpace* CLocalImpl::FindConfigNamespace(const QString& cfgKey, const QString& nameSpace) const
{
    const CGroup* group = m_groups.value(cfgKey);
    return group ? group->value(nameSpace) : nullptr;
}

bool CLocalImpl::LookupConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key,
                                   QString* value) const
{
    const CNameSpace* ns = FindConfigNamespace(cfgKey, nameSpace);
    QString found;
    if (!ns || !ns->Lookup(key, found))
        return false;
    *value = found;
    return true;
}

bool CLocalImpl::LookupConfigValue(const QString& cfgKey, const QString& name, QString* value) const
{
    QString nameSpace, key;
    return splitTwoPartName(name, &nameSpace, &key) && LookupConfigValue(cfgKey, nameSpace, key, value);
}

QString CLocalImpl::GetConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key,
                                   const QString& defaultValue) const
{
    QString value;
    return LookupConfigValue(cfgKey, nameSpace, key, &value) ? value : defaultValue;
}

QString CLocalImpl::GetConfigValue(const QString& cfgKey, const QString& name, const QString& defaultValue) const
{
    QString value;
    return LookupConfigValue(cfgKey, name, &value) ? value : defaultValue;
}

int CLocalImpl::SetConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key,
                               const QString& value)
{
    CGroup* group = m_groups.value(cfgKey);
    if (CNameSpace* ns = group ? group->value(nameSpace) : nullptr) {
        if (key.isEmpty())
            ns->RemoveAll();
        else
            ns->SetAt(key, value);
        return 1;
    }
    CNameSpace* made = CreateNamespace(nameSpace, cfgKey);
    if (!made) {
        CLog::SetInfo(__LINE__, kLocalImplLogSource, CLog::LOG_WARNING);
        CLog::Log("Failed to create NameSpace.(%s)", nameSpace);
        return 1;
    }
    made->SetAt(key, value);
    return 1;
}

int CLocalImpl::SetConfigValue(const QString& cfgKey, const QString& name, const QString& value)
{
    QString nameSpace, key;
    return splitTwoPartName(name, &nameSpace, &key) ? SetConfigValue(cfgKey, nameSpace, key, value) : 0;
}

int CLocalImpl::RemoveConfigValue(const QString& cfgKey, const QString& nameSpace, const QString& key)
{
    CGroup* group = m_groups.value(cfgKey);
    CNameSpace* ns = group ? group->value(nameSpace) : nullptr;
    if (!ns)
        return 1;
    if (key.isEmpty())
        delete group->take(nameSpace);
    else
        ns->RemoveKey(key);
    return 1;
}

int CLocalImpl::RemoveConfigValue(const QString& cfgKey, const QString& name)
{
    QString nameSpace, key;
    return splitTwoPartName(name, &nameSpace, &key) ? RemoveConfigValue(cfgKey, nameSpace, key) : 0;
}

// ---- groups

CLocalImpl::CGroup* CLocalImpl::FindGroup(const QString& cfgKey) const
{
    return m_groups.value(cfgKey);
}

int CLocalImpl::MergeGroup(const QString& cfgKey, const CGroup& source)
{
    CGroup& group = GroupOf(cfgKey);
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        if (it.value())
            it.value()->CopyTo(*FindOrCreateNameSpace(group, it.key()));
    }
    return 0;
}

int CLocalImpl::AttachGroup(const QString& cfgKey, CGroup* group)
{
    if (cfgKey.isEmpty() || !group)
        return 0;
    CGroup*& slot = m_groups[cfgKey];
    if (slot != group)
        deleteGroup(slot);
    slot = group;
    return 1;
}
