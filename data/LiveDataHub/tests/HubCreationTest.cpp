#include "HubTestSupport.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Modules.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>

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

// Whether the dynamic loader still has the library file mapped.
bool IsMapped(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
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
    // The hub goes while its folder is still there: the libraries it loaded from there
    // find their destroy functions and free the controls they made.
    hub.reset();
}

TEST_F(HubTest, ItsLibrariesStayForTheirOtherOwners)
{
    // A second hub and a form's order control, made by the order library the form's
    // registry loaded: both outlive the first hub, which unloads its libraries.
    const QString orderLibrary = ResolveModulePath(QStringLiteral("LiveOrders.dll"));
    ASSERT_FALSE(orderLibrary.isEmpty());
    ASSERT_EQ(MakeHub(), 1);
    auto other = std::make_unique<TestHub>();
    ASSERT_EQ(other->Create(holder.hwnd(), nullptr, 0), 1);
    ASSERT_NE(other->GetLiveOrdersCtrl(), nullptr);
    HMODULE formModule = LoadLibrary(orderLibrary);
    ASSERT_NE(formModule, nullptr);
    auto create = reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(formModule, "CreateFormControl"));
    auto destroy = reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(formModule, "DestroyFormControl"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(destroy, nullptr);
    ITypeImpl* formControl = create(u"LiveOrders.Update.1");
    ASSERT_NE(formControl, nullptr);

    hub.reset();
    EXPECT_TRUE(IsMapped(orderLibrary));

    // The other hub's order control still works, and its library still destroys it.
    HubReceiver window(other.get());
    other->DoRegisterOrder(window.hwnd(), "A", "*", 1);
    EXPECT_TRUE(other->DelRealHandle(window.hwnd(), QStringLiteral("A"), QStringLiteral("*")));
    other.reset();
    EXPECT_TRUE(IsMapped(orderLibrary));

    // The form's control goes last, by the library that made it.
    destroy(u"LiveOrders.Update.1", formControl);
    EXPECT_TRUE(FreeLibrary(formModule));
}
