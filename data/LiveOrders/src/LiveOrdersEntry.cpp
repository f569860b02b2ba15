#include "LiveOrders/LiveOrdersEntry.h"

#include "LiveOrders/LiveOrdersCtrl.h"
#include "LiveOrders/LiveOrdersInsertCtrl.h"
#include "LiveOrders/LiveOrdersManager.h"
#include "LiveUpdates/RealControlTable.h"

namespace {

// Compared in this order, exactly (case-sensitive).
const RealControlRow kOrderControlRows[] = {
    {u"LiveOrders.Update.1", []() -> ITypeImpl* { return new CLiveOrdersCtrl; }},
    {u"LiveOrders.Insert.1", []() -> ITypeImpl* { return new LiveOrders::CRealInsertCtrl; }},
};

// The manager goes with the application object, or with the library when that is
// unloaded first.
struct OrdersManagerOwner {
    ~OrdersManagerOwner() { CLiveOrdersManager::Shutdown(); }
} g_ordersManagerOwner;

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    CLiveOrdersManager::EnsureInstance();
    return CreateRealControl(kOrderControlRows, typeId, "LiveOrdersManager");
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    DestroyRealControl(kOrderControlRows, typeId, control);
}
