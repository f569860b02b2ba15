#include "LiveUpdates/LiveUpdatesEntry.h"

#include "CommonKit/ITypeImpl.h"
#include "LiveUpdatesLog.h"
#include "LiveUpdates/LiveUpdatesCtrl.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LiveUpdates/RealInsertCtrl.h"
#include "LiveUpdates/RealRollingCtrl.h"

#include <QString>

namespace {

using Factory = ITypeImpl* (*)();

struct ControlRow {
    const char16_t* typeId;
    // Null while the control is not built: the id is known, but nothing is made.
    Factory create;
};

// Compared in this order, exactly (case-sensitive).
const ControlRow kControlRows[] = {
    {u"LiveUpdates.Update.1", [] () -> ITypeImpl* { return new CLiveUpdatesCtrl; }},
    {u"LiveUpdates.Insert.1", [] () -> ITypeImpl* { return new CRealInsertCtrl; }},
    {u"LiveUpdates.Rolling.1", [] () -> ITypeImpl* { return new CRealRollingCtrl; }},
    {u"LiveUpdates.ChartBox.1", nullptr},
    {u"LiveUpdates.Period.1", nullptr},
};

const ControlRow* findControlRow(const QString& typeId)
{
    for (const ControlRow& row : kControlRows) {
        if (typeId == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

// The manager goes with the application object, or with the library when that is
// unloaded first.
struct ManagerOwner {
    ~ManagerOwner() { CLiveUpdatesManager::Shutdown(); }
} g_managerOwner;

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    CLiveUpdatesManager::EnsureInstance();
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    const ControlRow* row = findControlRow(id);
    if (!row) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR, "Unknown Control %s", id);
        return nullptr;
    }
    if (!row->create) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR, "Control %s is not available in this build", id);
        return nullptr;
    }
    // No exception leaves the library: a control that cannot be made is null.
    try {
        return row->create();
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId)
        return;
    // Only an id this library makes can name an object this library made.
    if (findControlRow(QString::fromUtf16(typeId)))
        delete control;
}
