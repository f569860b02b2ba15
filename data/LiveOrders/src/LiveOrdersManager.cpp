/*
 * Sets up the real-time manager for order notices through one profile and keeps the process's
 * single instance in a slot. EnsureInstance makes the manager when there is none, Instance only
 * looks it up, and Shutdown empties the slot.
 */
#include "LiveOrders/LiveOrdersManager.h"

#include "LiveUpdates/RealManagerSlot.h"
#include "WireProtocol/LinkManagerMessages.h"

namespace {

CRealManagerSlot<CLiveOrdersManager> g_ordersManager;

} // namespace

CRealManagerProfile CLiveOrdersManager::OrderProfile()
{
    CRealManagerProfile profile;
    profile.windowClass = QStringLiteral("Kavra.LiveOrders.1");
    profile.windowTitle = QStringLiteral("RTOrderUpdate");
    profile.logName = QStringLiteral("LiveOrders");
    profile.linkCode = LCD_REG_ORDER_REAL;
    profile.loadCheckSocket = 1;
    profile.loadCheckId = QStringLiteral("LiveOrders");
    profile.tableNameSpace = QStringLiteral("LiveOrders");
    profile.tableFile = QStringLiteral("liveordersinfo.xml");
    profile.moneyField = QStringLiteral("Money");
    profile.typeEncoding = CRealManagerProfile::OrderLetter;
    // The two offsets belong together: the one-byte letter at 602 is followed directly by the
    // record at 603, so moving one means moving the other.
    profile.typeOffset = 602;   // body byte 18: the notice kind
    profile.recordOffset = 603; // the notice follows its kind
    profile.registersWithServer = false;
    // Dispatch goes by the account in the notice, so the key that CLiveOrdersImpl::Register
    // subscribes has to be the account text itself.
    profile.keyFromAccount = true;
    profile.notifiesApplication = true;
    return profile;
}

CLiveOrdersManager::CLiveOrdersManager()
    : CLiveUpdatesManager(OrderProfile())
{
}

// Can be null, before EnsureInstance or after Shutdown; the destructor of CLiveOrdersImpl tests
// for that.
CLiveOrdersManager* CLiveOrdersManager::Instance()
{
    return g_ordersManager.Get();
}

CLiveOrdersManager* CLiveOrdersManager::EnsureInstance()
{
    return g_ordersManager.Ensure(&CLiveOrdersManager::Shutdown);
}

void CLiveOrdersManager::Shutdown()
{
    g_ordersManager.Reset(&CLiveOrdersManager::Shutdown);
}
