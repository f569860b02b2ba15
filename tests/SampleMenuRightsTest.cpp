// The sample's main menu edited through the design host's menu rights dialog: a search
// for a screen number finds the watch list, its Display flag is switched off, and the
// menu file written on OK holds the change while the other items stay as they were.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

#include "DataKeeper/MenuStore.h"

#include <gtest/gtest.h>

namespace {

TEST(SampleMenuRights, TheDesignHostSwitchesAnItemOffAndWritesTheMenuFile)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const QString menuFile = install.path(QStringLiteral("Data/MainMenuen.xml"));
    CMenuStore before;
    ASSERT_TRUE(before.Load(menuFile));
    ASSERT_TRUE(before.FindByScreenNo(QStringLiteral("1530")));
    ASSERT_EQ(before.FindByScreenNo(QStringLiteral("1530"))->GetDisplayFlag(), 1);

    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                        {install.path(QStringLiteral("Form/EditControls.xml")),
                                         QStringLiteral("--menu-rights"), QStringLiteral("[1530]")},
                                        {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(QStringLiteral("MENU RIGHTS 1")));

    CMenuStore after;
    ASSERT_TRUE(after.Load(menuFile));
    EXPECT_EQ(after.FindByScreenNo(QStringLiteral("1530"))->GetDisplayFlag(), 0);
    EXPECT_EQ(after.FindByScreenNo(QStringLiteral("1540"))->GetDisplayFlag(), 1);
    EXPECT_EQ(after.FindByScreenNo(QStringLiteral("0101"))->GetFormFile(), QStringLiteral("Quote.xml"));
    // Nothing was ticked: no item got rights bytes, so every screen stays open to everyone.
    EXPECT_TRUE(after.FindByScreenNo(QStringLiteral("1530"))->GetRightRoles().isEmpty());
    // The folders' rights bytes of the sample's roles come back whole, their two low bits
    // (which the dialog shows no column for) too.
    const struct {
        const char* folder;
        int role;
        BYTE rights;
    } bytes[] = {{"Market", 2, 0xF9}, {"Market", 3, 0x82}, {"Orders", 1, 0xFD}, {"Orders", 3, 0x81}};
    for (const auto& b : bytes) {
        const IMenuItemData* folder = nullptr;
        for (const IMenuItemData* root : after.GetRoots())
            if (root->GetName() == QLatin1String(b.folder))
                folder = root;
        ASSERT_TRUE(folder) << b.folder;
        EXPECT_EQ(folder->GetRights(b.role), b.rights) << b.folder << ' ' << b.role;
    }
}

} // namespace
