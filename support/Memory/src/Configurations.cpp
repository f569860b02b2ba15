#include "Memory/MemoryImpl.h"

#include "LogService/Log.h"
#include "MemoryStore.h"
#include "NameSpaceFile.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

using namespace kavra::memory;

namespace {

CNameSpaceMap& configOf(Store& s, const QString& configuration)
{
    CNameSpaceMap*& map = s.configs[configuration];
    if (!map)
        map = new CNameSpaceMap;
    return *map;
}

bool isPathLike(const QString& text)
{
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))
        || text.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

void logError(int line, const QString& text)
{
    CLog::SetInfo(line, "MemoryImpl", CLog::LOG_ERROR);
    CLog::Write(text);
}

// Reads the file into a fresh map; a broken file is logged. The caller deletes the map's
// namespaces.
bool readFile(const QString& path, CNameSpaceMap& read, const QString& onlyNameSpace = QString())
{
    QString error;
    switch (ReadNameSpaceFile(path, read, &error, onlyNameSpace)) {
    case ReadResult::Ok:
        return true;
    case ReadResult::Missing:
        return false;
    case ReadResult::Broken:
        logError(__LINE__, QStringLiteral("The configuration file '%1' cannot be read: %2").arg(path, error));
        return false;
    }
    return false;
}

BOOL loadInto(const QString& configuration, const QString& path, bool merge)
{
    if (path.isEmpty())
        return FALSE;
    CNameSpaceMap read;
    const bool ok = readFile(path, read);
    if (ok) {
        std::unique_lock<std::recursive_mutex> lock;
        Store& s = LockedStore(lock);
        CNameSpaceMap& target = configOf(s, configuration);
        if (!merge)
            DeleteNameSpaces(target);
        for (const CNameSpace* ns : std::as_const(read))
            ns->CopyTo(*FindOrCreateNameSpace(target, ns->GetName()));
    }
    DeleteNameSpaces(read);
    return ok ? TRUE : FALSE;
}

BOOL saveTo(const QString& configuration, const QString& path)
{
    if (path.isEmpty()) {
        logError(__LINE__, QStringLiteral("The environment key (%1) is not defined. Check config.xml.").arg(configuration));
        return FALSE;
    }
    // A copy, so that the file is written without holding the memory's lock.
    CNameSpaceMap copy;
    {
        std::unique_lock<std::recursive_mutex> lock;
        Store& s = LockedStore(lock);
        if (const CNameSpaceMap* map = s.configs.value(configuration)) {
            for (const CNameSpace* ns : *map)
                ns->CopyTo(*FindOrCreateNameSpace(copy, ns->GetName()));
        }
    }
    QString error;
    const bool ok = CMemoryImpl::MakeSavePath(path) && WriteNameSpaceFile(path, copy, &error);
    DeleteNameSpaces(copy);
    if (!ok)
        logError(__LINE__, QStringLiteral("Unable to create '%1'. %2").arg(path, error));
    return ok ? TRUE : FALSE;
}

} // namespace

QString CMemoryImpl::GetConfig(const QString& configuration, const QString& twoPartKey, const QString& defaultValue)
{
    QString section, key;
    if (!SplitName(twoPartKey, &section, &key))
        return defaultValue;
    return GetConfig2(configuration, section, key, defaultValue);
}

QString CMemoryImpl::GetConfig2(const QString& configuration, const QString& section, const QString& key,
                                const QString& defaultValue)
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    const CNameSpaceMap* map = s.configs.value(configuration);
    return map ? ValueIn(*map, section, key, defaultValue) : defaultValue;
}

BOOL CMemoryImpl::SetConfig(const QString& configuration, const QString& twoPartKey, const QString& value)
{
    QString section, key;
    if (!SplitName(twoPartKey, &section, &key))
        return FALSE;
    return SetConfig(configuration, section, key, value);
}

BOOL CMemoryImpl::SetConfig(const QString& configuration, const QString& section, const QString& key,
                            const QString& value)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    FindOrCreateNameSpace(configOf(s, configuration), section)->SetAt(key, value);
    return TRUE;
}

BOOL CMemoryImpl::RmConfig(const QString& configuration, const QString& twoPartKey)
{
    QString section, key;
    if (!SplitName(twoPartKey, &section, &key))
        return FALSE;
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    CNameSpaceMap* map = s.configs.value(configuration);
    if (!map || !map->contains(section))
        return TRUE;
    if (key.isEmpty())
        delete map->take(section);
    else
        map->value(section)->RemoveKey(key);
    return TRUE;
}

BOOL CMemoryImpl::LoadConfig(const QString& configuration, const QString& file, BOOL merge)
{
    return loadInto(configuration, file.isEmpty() ? GetFilePath(configuration) : ResolvePath(file), merge);
}

BOOL CMemoryImpl::InitConfig(const QString& configuration, const QString& defaultKey, BOOL merge)
{
    const BOOL defaults = defaultKey.isEmpty() ? FALSE : loadInto(configuration, GetFilePath(defaultKey), merge);
    const BOOL own = LoadConfig(configuration, QString(), TRUE);
    return defaults || own;
}

BOOL CMemoryImpl::SaveConfig(const QString& configuration, const QString& file)
{
    return saveTo(configuration, file.isEmpty() ? GetFilePath(configuration) : ResolvePath(file));
}

BOOL CMemoryImpl::ReloadConfigDataFromFile(const QString& file, const QString& configuration, const QString& nameSpace)
{
    CNameSpaceMap read;
    if (!readFile(ResolvePath(file), read, nameSpace)) {
        DeleteNameSpaces(read);
        return FALSE;
    }
    {
        std::unique_lock<std::recursive_mutex> lock;
        Store& s = LockedStore(lock);
        CNameSpaceMap& target = configOf(s, configuration);
        if (nameSpace.isEmpty()) {
            DeleteNameSpaces(target);
        } else if (CNameSpace* ns = target.value(nameSpace)) {
            ns->RemoveAll();
        }
        for (const CNameSpace* ns : std::as_const(read)) {
            CNameSpace* into = FindOrCreateNameSpace(target, ns->GetName());
            into->RemoveAll();
            ns->CopyTo(*into);
        }
    }
    DeleteNameSpaces(read);
    return TRUE;
}

BOOL CMemoryImpl::LoadNSKeyFromFile(const QString& first, const QString& second)
{
    if (isPathLike(first))
        return LoadConfig(second, first);
    if (isPathLike(second))
        return LoadConfig(first, second);
    return loadInto(first, GetFilePath(second), true);
}

BOOL CMemoryImpl::SaveNSKeyToFile(const QString& first, const QString& second)
{
    if (isPathLike(first))
        return SaveConfig(second, first);
    if (isPathLike(second))
        return SaveConfig(first, second);
    const QString path = GetFilePath(second);
    if (path.isEmpty()) {
        logError(__LINE__, QStringLiteral("The environment key (%1) is not defined. Check config.xml.").arg(second));
        return FALSE;
    }
    return saveTo(first, path);
}

int CMemoryImpl::GetAllMemoryDataToArray(const QString& configuration, const QString& nameSpace, const QString& key,
                                         QList<QStringList>& rows)
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    const CNameSpaceMap* map = configuration.isEmpty() ? &s.main : s.configs.value(configuration);
    if (!map)
        return 0;
    QList<QStringList> found;
    for (const CNameSpace* ns : *map) {
        if (!nameSpace.isEmpty() && ns->GetName() != nameSpace)
            continue;
        for (auto it = ns->Values().cbegin(); it != ns->Values().cend(); ++it) {
            if (key.isEmpty() || it.key() == key)
                found.append({configuration, ns->GetName(), it.key(), it.value()});
        }
    }
    std::sort(found.begin(), found.end());
    rows += found;
    return int(found.size());
}

CNameSpaceMap* CMemoryImpl::GetConfigMemory(const QString& configuration)
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    return s.configs.value(configuration);
}

void CMemoryImpl::SetConfigMemory(const QString& configuration, CNameSpaceMap* map)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    CNameSpaceMap* old = s.configs.value(configuration);
    if (old == map)
        return;
    if (old) {
        DeleteNameSpaces(*old);
        delete old;
    }
    if (map)
        s.configs.insert(configuration, map);
    else
        s.configs.remove(configuration);
}

void CMemoryImpl::CopyConfigMemory(const QString& configuration, const CNameSpaceMap* map)
{
    std::unique_lock<std::recursive_mutex> lock;
    Store& s = LockedStore(lock);
    CNameSpaceMap& target = configOf(s, configuration);
    if (!map || map == &target)
        return;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        if (it.value())
            it.value()->CopyTo(*FindOrCreateNameSpace(target, it.key()));
    }
}
