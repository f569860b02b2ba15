/*
 * Keeps the one process-wide configuration store and fills it when a caller first locks it.
 * LockedStore takes the lock and then runs load, which merges config.xml into the main map and
 * turns the folder values into real paths. Clear frees the maps and lowers the loaded flag, so the
 * next locked access reads the file again. The lookup helpers take no lock themselves and rely on
 * the caller holding it.
 */
#include "MemoryStore.h"

#include "Memory/MemoryImpl.h"
#include "NameSpaceFile.h"
#include "LogService/Log.h"
#include "platform/Paths.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace kavra::memory {

namespace {

// The folders of the installation and where they lie when config.xml says nothing.
struct FolderDefault {
    const char* key;
    const char* path;
};
constexpr FolderDefault kFolders[] = {
    {"Bin", "Bin"},   {"Data", "Data"},     {"Form", "Form"},         {"Image", "Image"},
    {"I18N", "I18N"}, {"Log", "Log"},       {"Temp", "Temp"},         {"UserData", "UserData"},
};

QString realFolder(const QString& configured)
{
    QString path = ResolvePath(configured);
    // The size check leaves a lone "/" standing, which would otherwise shrink to an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Every folder of "Directory" becomes a real path without trailing separator, so that
// callers reading the values directly get usable folders too.
void normaliseFolders(CNameSpaceMap& main)
{
    CNameSpace* directory = FindOrCreateNameSpace(main, QStringLiteral("Directory"));
    for (const FolderDefault& folder : kFolders) {
        const QString key = QString::fromLatin1(folder.key);
        if (directory->GetAt(key).trimmed().isEmpty())
            directory->SetAt(key, QString::fromLatin1(folder.path));
    }
    // Derived while "Form" still has its configured spelling: "SCREENS\forms" gives
    // "SCREENS\forms/System", which the loop below then resolves like the other folders.
    if (directory->GetAt(QStringLiteral("FormSystem")).trimmed().isEmpty())
        directory->SetAt(QStringLiteral("FormSystem"), directory->GetAt(QStringLiteral("Form")) + QStringLiteral("/System"));
    // The key list is a copy, so the map can be changed inside the loop. It also covers folders
    // that only config.xml names.
    const QStringList keys = directory->Values().keys();
    for (const QString& key : keys) {
        const QString value = directory->GetAt(key).trimmed();
        if (!value.isEmpty())
            directory->SetAt(key, realFolder(value));
    }
}

void load(Store& store)
{
    // Set before the work, so that a nested LockedStore call on this thread would not load again,
    // and a missing or broken file is not retried on each access.
    store.loaded = true;
    const QString path = ResolvePath(QStringLiteral("Data/config.xml"));
    QString error;
    CNameSpaceMap read;
    switch (ReadNameSpaceFile(path, read, &error)) {
    case ReadResult::Ok:
        for (CNameSpace* ns : std::as_const(read))
            ns->CopyTo(*FindOrCreateNameSpace(store.main, ns->GetName()));
        break;
    case ReadResult::Missing:
        CLog::SetInfo(__LINE__, "MemoryImpl", CLog::LOG_WARNING);
        CLog::Log("The configuration file '%s' is missing; default folders are used.", path);
        break;
    case ReadResult::Broken:
        CLog::SetInfo(__LINE__, "MemoryImpl", CLog::LOG_ERROR);
        CLog::Log("The configuration file '%s' cannot be read: %s. Default folders are used.", path, error);
        break;
    }
    // CopyTo copied only the values, so the namespaces read from the file still belong to this
    // function.
    DeleteNameSpaces(read);
    normaliseFolders(store.main);
    // 96 dots per inch count as scale 1.0, so 144 give 1.5. Without a GUI application or a screen
    // the factor stays as it was.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = app->primaryScreen(); screen && screen->logicalDotsPerInch() > 0)
            CMemoryImpl::m_fdpi = screen->logicalDotsPerInch() / 96.0;
    }
}

} // namespace

Store::~Store()
{
    Clear();
}

void Store::Clear()
{
    DeleteNameSpaces(main);
    // The namespaces inside a map have to be freed before the map that points to them.
    for (CNameSpaceMap* map : std::as_const(configs)) {
        DeleteNameSpaces(*map);
        delete map;
    }
    configs.clear();
    loaded = false;
    translationsLoaded = false;
    translationLanguage.clear();
    i18n.clear();
    i18nScreen.clear();
}

Store& LockedStore(std::unique_lock<std::recursive_mutex>& lock)
{
    static Store store;
    // The caller's lock object owns the mutex from here on, so the returned reference is protected
    // for as long as that object lives.
    lock = std::unique_lock(store.mutex);
    if (!store.loaded)
        load(store);
    return store;
}

bool SplitName(const QString& name, QString* nameSpace, QString* key)
{
    // "A::B::C" gives "A" and "B::C", and "A::" gives an empty key. Without a separator both
    // outputs stay untouched.
    const qsizetype at = name.indexOf(QLatin1String("::"));
    if (at < 0)
        return false;
    *nameSpace = name.left(at);
    *key = name.mid(at + 2);
    return true;
}

QString ValueIn(const CNameSpaceMap& map, const QString& nameSpace, const QString& key, const QString& defaultValue)
{
    // value() yields null for an unknown namespace and does not insert one. A key stored with an
    // empty value returns that value, not the default.
    const CNameSpace* ns = map.value(nameSpace);
    QString value;
    if (ns && ns->Lookup(key, value))
        return value;
    return defaultValue;
}

QString UserId(const Store& store)
{
    const QString id = CMemoryImpl::SafeFolderName(
        ValueIn(store.main, QStringLiteral("Login"), QStringLiteral("USERID"), QString()));
    return id.isEmpty() ? QStringLiteral("Guest") : id;
}

} // namespace kavra::memory
