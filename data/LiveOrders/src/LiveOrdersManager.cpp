#include "LiveOrders/LiveOrdersManager.h"

#include "WireProtocol/LinkManagerMessages.h"

#include <QCoreApplication>

namespace {

CLiveOrdersManager* g_pOrdersManager = nullptr;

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
    profile.typeOffset = 602;   // body byte 18: the notice kind
    profile.recordOffset = 603; // the notice follows its kind
    profile.registersWithServer = false;
    profile.keyFromAccount = true;
    profile.notifiesApplication = true;
    return profile;
}

CLiveOrdersManager::CLiveOrdersManager()
    : CLiveUpdatesManager(OrderProfile())
{
}

CLiveOrdersManager* CLiveOrdersManager::Instance()
{
    return g_pOrdersManager;
}

CLiveOrdersManager* CLiveOrdersManager::EnsureInstance()
{
    if (!g_pOrdersManager) {
        g_pOrdersManager = new CLiveOrdersManager;
        // Gone with the application object, while the window registry still stands.
        qAddPostRoutine(&CLiveOrdersManager::Shutdown);
        g_pOrdersManager->Init();
    } else if (!g_pOrdersManager->GetSafeHwnd()) {
        g_pOrdersManager->Init();
    }
    return g_pOrdersManager;
}

void CLiveOrdersManager::Shutdown()
{
    if (g_pOrdersManager)
        qRemovePostRoutine(&CLiveOrdersManager::Shutdown);
    delete g_pOrdersManager;
    g_pOrdersManager = nullptr;
}
