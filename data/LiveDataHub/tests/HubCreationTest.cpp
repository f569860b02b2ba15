#include "HubTestSupport.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "platform/Modules.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A library folder holding links to the built libraries named, and nothing else.
bool LinkLibraries(const QTemporaryDir& dir, const QStringList& libraries)
{
    for (const QString& library : libraries) {
        const QString built = ResolveModulePath(library + QStringLiteral(".dll"));
        if (built.isEmpty() || !QFile::link(built, dir.filePath(QFileInfo(built).fileName())))
            return false;
    }
    return true;
}

} // namespace

TEST_F(HubTest, MakesItsThreeDataSourcesFromItsOwnFolder)
{
    ASSERT_EQ(MakeHub(), 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(hub->GetQueryDataCtrl(), nullptr);
    EXPECT_NE(hub->GetRealDataCtrl(), nullptr);
    EXPECT_NE(hub->GetLiveOrdersCtrl(), nullptr);
    // The data sources' windows live under the hub's own, which is never shown.
    EXPECT_TRUE(IsWindow(hub->GetHwnd()));
    EXPECT_TRUE(IsWindow(hub->GetQueryDataCtrl()->GetHwnd()));
}

TEST_F(HubTest, WithoutParentWindowCreationFails)
{
    hub = std::make_unique<TestHub>();
    EXPECT_EQ(hub->Create(0, nullptr, 0), 0);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Failed to create default window object.")});
    EXPECT_EQ(hub->GetQueryDataCtrl(), nullptr);
    EXPECT_EQ(hub->DoRequest(0, 1, "100201", "x", 1, nullptr, nullptr), -1);
}

TEST_F(HubTest, FolderWithoutOrderLibraryIsReportedAndTheRestWorks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(LinkLibraries(folder, {QStringLiteral("QuorixNetDataSource"), QStringLiteral("LiveUpdates")}));

    ASSERT_EQ(MakeHub(folder.path()), 1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("LiveOrders.dll Module creation failed.")});
    EXPECT_EQ(hub->GetLiveOrdersCtrl(), nullptr);
    ASSERT_NE(hub->GetQueryDataCtrl(), nullptr);
    ASSERT_NE(hub->GetRealDataCtrl(), nullptr);

    HubReceiver window(hub.get());
    EXPECT_EQ(hub->DoRequest(window.hwnd(), 1, "100201", "abc", 3, nullptr, nullptr), 0);
    const auto sent = std::count_if(linkManager->packets.cbegin(), linkManager->packets.cend(),
                                    [](const FakeLinkManager::Packet& p) { return p.bytes.endsWith("abc"); });
    EXPECT_EQ(sent, 1);
    linkManager->packets.clear();
    hub->DoRegister(window.hwnd(), "17", "005930", 1);
    const auto registrations = TakeRegistrations();
    ASSERT_EQ(registrations.size(), 1);
    EXPECT_EQ(registrations.at(0).type, 17);
    EXPECT_EQ(registrations.at(0).keys, QStringList{QStringLiteral("005930")});

    // Order notices need the missing control: not even the bookkeeping changes.
    hub->DoRegisterOrder(window.hwnd(), "A", "*", 1);
    EXPECT_FALSE(hub->DelRealHandle(window.hwnd(), QStringLiteral("A"), QStringLiteral("*")));
}
