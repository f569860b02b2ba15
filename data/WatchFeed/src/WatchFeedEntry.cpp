#include "WatchFeed/WatchFeedEntry.h"

#include "LogService/Log.h"
#include "WatchFeed/WatchDataDomManager.h"
#include "WatchFeed/WatchDataGlbManager.h"
#include "WatchFeed/WatchFeedImpl.h"

#include <QCoreApplication>

namespace {

const QString kWatchTypeId = QStringLiteral("DataSource.Watch.1");

CWatchDataManager* g_domManager = nullptr;
CWatchDataManager* g_glbManager = nullptr;

// The managers go with the application object, while the window registry still stands,
// or with the library when that is unloaded first.
void shutdownManagers()
{
    delete g_domManager;
    g_domManager = nullptr;
    delete g_glbManager;
    g_glbManager = nullptr;
}

struct WatchManagersOwner {
    ~WatchManagersOwner()
    {
        if (g_domManager || g_glbManager)
            qRemovePostRoutine(shutdownManagers);
        shutdownManagers();
    }
} g_watchManagersOwner;

template <class Manager>
CWatchDataManager* ensureManager(CWatchDataManager*& slot)
{
    if (!slot) {
        if (!g_domManager && !g_glbManager)
            qAddPostRoutine(shutdownManagers);
        slot = new Manager;
        slot->Initialize();
    }
    return slot;
}

} // namespace

CWatchDataManager* GetDomManager()
{
    return ensureManager<CWatchDataDomManager>(g_domManager);
}

CWatchDataManager* GetGlbManager()
{
    return ensureManager<CWatchDataGlbManager>(g_glbManager);
}

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    if (id != kWatchTypeId) {
        CLog::SetInfo(__LINE__, "DataSourceWatch", CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", id);
        return nullptr;
    }
    // No exception leaves the library: an object that cannot be made is null.
    try {
        CCtrlBase* control = new CWatchFeedImpl;
        return control;
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId || QString::fromUtf16(typeId) != kWatchTypeId)
        return;
    delete control;
}
