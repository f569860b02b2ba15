#pragma once

#include "LiveUpdates/LiveUpdatesManager.h"

// The order-notice manager: one hidden window per process ("RTOrderUpdate", class
// "Kavra.LiveOrders.1") registered with the LinkManager for order notices. It is the
// real-time manager with the order profile: letter types read at packet byte 602 ("C"
// and "N" handled as "A"), the parse from byte 603, the account ("AccountNo") as the
// dispatch key, the type table "liveordersinfo.xml" (Memory namespace "LiveOrders"), no
// registration of keys with a server, and the order pop-up command "9003" to the
// application's main window after every notice that reached the parse.
class CLiveOrdersManager : public CLiveUpdatesManager {
public:
    CLiveOrdersManager();

    static CRealManagerProfile OrderProfile();

    // The process-wide order manager, apart from the market manager.
    static CLiveOrdersManager* Instance();
    static CLiveOrdersManager* EnsureInstance();
    static void Shutdown();
};
