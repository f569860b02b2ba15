/*
 * Creates the watch-list control for a single type id and deletes it again under that same id. Any
 * other id, null included, yields a logged error and null on creation, and leaves the passed
 * object undeleted on destruction.
 */
#include "WatchListCtrl/WatchListEntry.h"

#include "WatchListCtrl/WatchListCtrl.h"
#include "WatchListLog.h"
#include "LogService/Log.h"

#include <QString>

namespace {

bool isWatchListTypeId(const char16_t* typeId)
{
    return typeId && QString::fromUtf16(typeId) == QLatin1String("Extend.WatchListCtrl.1");
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    if (!isWatchListTypeId(typeId)) {
        CLog::SetInfo(__LINE__, kWatchListLogSource, CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    // Going through CCtrlBindableBase fixes which base the returned ITypeImpl pointer belongs to.
    return static_cast<CCtrlBindableBase*>(new CWatchListCtrl);
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!isWatchListTypeId(typeId) || !control)
        return;
    delete control;
}
