/*
 * Creates and destroys the library's form controls by type id, both through one table that pairs
 * each id with its factory. A static owner object shuts the manager down when the library's static
 * objects are destroyed.
 */
#include "LiveUpdates/LiveUpdatesEntry.h"

#include "LiveUpdatesLog.h"
#include "LiveUpdates/LiveUpdatesCtrl.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LiveUpdates/RealChartBoxCtrl.h"
#include "LiveUpdates/RealControlTable.h"
#include "LiveUpdates/RealInsertCtrl.h"
#include "LiveUpdates/RealPeriodCtrl.h"
#include "LiveUpdates/RealRollingCtrl.h"

namespace {

// Compared in this order, exactly (case-sensitive).
const RealControlRow kControlRows[] = {
    {u"LiveUpdates.Update.1", [] () -> ITypeImpl* { return new CLiveUpdatesCtrl; }},
    {u"LiveUpdates.Insert.1", [] () -> ITypeImpl* { return new CRealInsertCtrl; }},
    {u"LiveUpdates.Rolling.1", [] () -> ITypeImpl* { return new CRealRollingCtrl; }},
    {u"LiveUpdates.ChartBox.1", [] () -> ITypeImpl* { return new CRealChartBoxCtrl; }},
    {u"LiveUpdates.Period.1", [] () -> ITypeImpl* { return new CRealPeriodCtrl; }},
};

// The manager goes with the application object, or with the library when that is
// unloaded first.
struct ManagerOwner {
    // May run after the application object has already triggered the shutdown, so Shutdown has to
    // accept a manager that is gone.
    ~ManagerOwner() { CLiveUpdatesManager::Shutdown(); }
} g_managerOwner;

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    // Comes first so that the manager exists before a control's constructor runs.
    CLiveUpdatesManager::EnsureInstance();
    return CreateRealControl(kControlRows, typeId, kLiveUpdatesLogSource);
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    DestroyRealControl(kControlRows, typeId, control);
}
