/*
 * Reads and sets values in the locked store, hands out namespaces, and decides which values a log
 * may show. The functions that touch the store lock it through LockedStore, so the first of them
 * to run also loads config.xml. Two-part names are split here and passed on to the overloads with
 * separate arguments.
 */
#include "Memory/MemoryImpl.h"

#include "MemoryStore.h"

#include <QRegularExpression>

using namespace kavra::memory;

double CMemoryImpl::m_fdpi = 1.0;
std::atomic<int> CMemoryImpl::m_nRefreshRate{0};

QString CMemoryImpl::GetValue2(const QString& nameSpace, const QString& key, const QString& defaultValue)
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    return ValueIn(s.main, nameSpace, key, defaultValue);
}

QString CMemoryImpl::GetValue(const QString& nameOrNameSpace, const QString& defaultOrKey)
{
    QString nameSpace, key;
    // The second argument changes its meaning: after "Application::Missing" it is the default,
    // after plain "Application" it is the key.
    if (SplitName(nameOrNameSpace, &nameSpace, &key))
        return GetValue2(nameSpace, key, defaultOrKey);
    return GetValue2(nameOrNameSpace, defaultOrKey, QString());
}

BOOL CMemoryImpl::SetValue(const QString& nameSpace, const QString& key, const QString& value)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    FindOrCreateNameSpace(s.main, nameSpace)->SetAt(key, value);
    return TRUE;
}

BOOL CMemoryImpl::SetValue(const QString& twoPartName, const QString& value)
{
    QString nameSpace, key;
    if (!SplitName(twoPartName, &nameSpace, &key))
        return FALSE;
    return SetValue(nameSpace, key, value);
}

CNameSpace* CMemoryImpl::NewNameSpace(const QString& nameSpace, const QString& configuration)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    // The store keeps ownership in both cases, and Reset frees the namespace behind the returned
    // pointer.
    if (configuration.isEmpty())
        return FindOrCreateNameSpace(s.main, nameSpace);
    CNameSpaceMap*& map = s.configs[configuration];
    if (!map)
        map = new CNameSpaceMap;
    return FindOrCreateNameSpace(*map, nameSpace);
}

bool CMemoryImpl::IsSecretKey(const QString& nameSpace, const QString& key)
{
    // PW and PIN count only at the end of a key, the other words anywhere, so "USERPW" matches and
    // "HotKey" does not. A key named just "KEY" is secret only under "Login".
    static const QRegularExpression secret(QStringLiteral("PASS|PWD|SECRET|PW$|PIN$|CERT"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch() || (nameSpace.compare(QLatin1String("Login"), Qt::CaseInsensitive) == 0
                                            && key.compare(QLatin1String("KEY"), Qt::CaseInsensitive) == 0);
}

QString CMemoryImpl::LoggableValue(const QString& nameSpace, const QString& key, const QString& value)
{
    // An empty secret is shown as empty, so a log tells unset from set; the fixed mask does not
    // give away the length.
    if (!IsSecretKey(nameSpace, key) || value.isEmpty())
        return value;
    return QStringLiteral("********");
}

void CMemoryImpl::Reset()
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    s.Clear();
    // Locking an unloaded store loads it first, which can change this factor, so it is set back
    // only afterwards.
    m_fdpi = 1.0;
    m_nRefreshRate = 0;
}
