/*
 * Asks for form controls by id without making a manager first, then checks which ids yield an
 * object, what the log says about the refused ones and that a single manager serves all the calls.
 * The memory reset and the fake LinkManager have to come before the first CreateFormControl,
 * because that call brings up the manager, which registers its window at once.
 */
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

    // Ids are case-sensitive: this one differs from a built id by its small "u" alone. The call
    // returns null, yet the manager exists afterwards.
    EXPECT_EQ(CreateFormControl(u"LiveUpdates.update.1"), nullptr);
    CLiveUpdatesManager* manager = CLiveUpdatesManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetSafeHwnd(), HWND(0));
    EXPECT_EQ(linkManager.RealRegistrations(), QList<WPARAM>({WPARAM(manager->GetSafeHwnd())}));

    // The built controls are made; the ids of controls not in this build say so.
    const struct {
        const char16_t* id;
        const char* classId;
    } built[] = {
        {u"LiveUpdates.Update.1", "{D914A0F1-4F5D-4a4d-A103-17362FF2759A}"},
        {u"LiveUpdates.Insert.1", "{5605CED0-E482-4f13-9FD5-5A150C7E731A}"},
        {u"LiveUpdates.Rolling.1", "{5188BF22-DE0F-4cda-BB72-5833CF24AC0A}"},
    };
    for (const auto& row : built) {
        ITypeImpl* control = CreateFormControl(row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetClassNameW(), QString::fromUtf16(row.id));
        EXPECT_EQ(control->GetClassID(), QString::fromLatin1(row.classId));
        DestroyFormControl(row.id, control);
    }
    // Both ids give null; the log checks below tell an id known but not built from an unknown one.
    for (const char16_t* id : {u"LiveUpdates.ChartBox.1", u"LiveUpdates.Period.1"})
        EXPECT_EQ(CreateFormControl(id), nullptr);
    // One manager for the process.
    EXPECT_EQ(CLiveUpdatesManager::Instance(), manager);
    // Six CreateFormControl calls so far, one registration.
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
