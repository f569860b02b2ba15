#include "LiveTestSupport.h"

#include "CommonKit/ITypeImpl.h"
#include "LiveUpdates/LiveUpdatesEntry.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

namespace {

TEST(Entry, KnownIdsMakeTheManagerAndUnknownIdsAreRefused)
{
    TestInstall install;
    CMemoryImpl::Reset();
    LinkManagerTitle title(QStringLiteral("LM_live_updates_entry"));
    FakeLinkManager linkManager(QStringLiteral("LM_live_updates_entry"));
    LogCapture log;

    EXPECT_EQ(CreateFormControl(u"LiveUpdates.update.1"), nullptr);
    CLiveUpdatesManager* manager = CLiveUpdatesManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetSafeHwnd(), HWND(0));
    EXPECT_EQ(linkManager.RealRegistrations(), QList<WPARAM>({WPARAM(manager->GetSafeHwnd())}));

    // The update control is made; the ids of controls not in this build say so.
    ITypeImpl* update = CreateFormControl(u"LiveUpdates.Update.1");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetClassNameW(), QStringLiteral("LiveUpdates.Update.1"));
    EXPECT_EQ(update->GetClassID(), QStringLiteral("{D914A0F1-4F5D-4a4d-A103-17362FF2759A}"));
    DestroyFormControl(u"LiveUpdates.Update.1", update);
    for (const char16_t* id : {u"LiveUpdates.Insert.1", u"LiveUpdates.Rolling.1", u"LiveUpdates.ChartBox.1",
                               u"LiveUpdates.Period.1"})
        EXPECT_EQ(CreateFormControl(id), nullptr);
    // One manager for the process.
    EXPECT_EQ(CLiveUpdatesManager::Instance(), manager);
    EXPECT_EQ(linkManager.RealRegistrations().size(), 1);

    const QStringList texts = log.Texts(QStringLiteral("LiveUpdatesManager"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Unknown Control LiveUpdates.update.1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Control LiveUpdates.ChartBox.1 is not available in this build")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Unknown Control LiveUpdates.Period.1")));

    DestroyFormControl(u"LiveUpdates.Update.1", nullptr);
    CLiveUpdatesManager::Shutdown();
    EXPECT_EQ(CLiveUpdatesManager::Instance(), nullptr);
    CMemoryImpl::Reset();
}

} // namespace
