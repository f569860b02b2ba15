// The order library compiles its own copy of the real-time framework. A holder that links
// this library (the data hub) loads the order library by name and still sees its controls
// as real-time controls, while each library keeps its own manager and the order library's
// copy of the classes stays inside it.
#include "LiveTestSupport.h"

#include "CommonKit/ITypeImpl.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "Memory/MemoryImpl.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

namespace {

using CreateControl = ITypeImpl* (*)(const char16_t*);
using DestroyControl = void (*)(const char16_t*, ITypeImpl*);

TEST(RealFrameworkCopies, AnOrderControlIsARealTimeControlWithTheManagerOfItsLibrary)
{
    TestInstall install;
    CMemoryImpl::Reset();
    LinkManagerTitle title(QStringLiteral("LM_real_framework_copies"));
    // Loaded for the rest of the process, as a holder keeps it: the order library's manager
    // goes with the application object.
    HMODULE orders = LoadLibrary(QStringLiteral("LiveOrders.dll"));
    ASSERT_TRUE(orders);
    auto create = reinterpret_cast<CreateControl>(GetProcAddress(orders, "CreateFormControl"));
    auto destroy = reinterpret_cast<DestroyControl>(GetProcAddress(orders, "DestroyFormControl"));
    ASSERT_TRUE(create && destroy);

    ITypeImpl* made = create(u"LiveOrders.Update.1");
    auto* control = dynamic_cast<CLiveUpdatesImpl*>(made);
    ASSERT_NE(control, nullptr) << "the holder cannot reach the order control as a real-time control";
    EXPECT_EQ(control->Profile().windowTitle, QStringLiteral("RTOrderUpdate"));
    CLiveUpdatesManager* manager = control->GetManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Profile().windowClass, QStringLiteral("Kavra.LiveOrders.1"));
    // This library's manager is a different one, not made by the order library.
    EXPECT_EQ(CLiveUpdatesManager::Instance(), nullptr);

    // Nothing of the copy is exported: only the entry functions cross the boundary.
    for (const char* symbol : {"_ZTV16CLiveUpdatesImpl", "_ZTV19CLiveUpdatesManager", "_ZTV15CRealDataSource",
                               "_ZN19CLiveUpdatesManager8InstanceEv"})
        EXPECT_EQ(GetProcAddress(orders, symbol), nullptr) << symbol;
    destroy(u"LiveOrders.Update.1", made);
}

} // namespace
