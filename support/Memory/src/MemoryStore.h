#pragma once

#include "Memory/NameSpace.h"

#include <QHash>
#include <QString>

#include <mutex>

namespace kavra::memory {

// Everything the configuration memory holds, behind one lock.
struct Store {
    ~Store();
    void Clear();

    std::recursive_mutex mutex;
    bool loaded = false;
    CNameSpaceMap main;
    QHash<QString, CNameSpaceMap*> configs;

    bool translationsLoaded = false;
    QString translationLanguage;
    QHash<QString, QString> i18n;
    QHash<QString, QString> i18nScreen;
};

// The store, locked by the caller's lock and filled from config.xml on first use.
Store& LockedStore(std::unique_lock<std::recursive_mutex>& lock);

// Splits "namespace::key" at the first "::"; false when there is none.
bool SplitName(const QString& name, QString* nameSpace, QString* key);
QString ValueIn(const CNameSpaceMap& map, const QString& nameSpace, const QString& key, const QString& defaultValue);

// The user's id for "[UserId]" and the private folder: Login::USERID trimmed, "Guest" when empty.
QString UserId(const Store& store);

} // namespace kavra::memory
