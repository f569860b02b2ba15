#include "CtrlRegistry/CtrlFactory.h"

#include "CommonKit/ITypeImpl.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using LiveCount = int (*)();

const QString kPlugin = QStringLiteral("CtrlRegistryTestPlugin.dll");
const QString kNoDestroy = QStringLiteral("CtrlRegistryTestNoDestroy.dll");

// The number of live controls of the test library an entry loaded.
int liveControls(const CCtrlInfo* info)
{
    auto count = info && info->m_hModule
        ? reinterpret_cast<LiveCount>(GetProcAddress(info->m_hModule, "TestPluginLiveControls"))
        : nullptr;
    return count ? count() : -1;
}

const CCtrlInfo* entry(const QString& typeId)
{
    const CCtrlInfo* found = nullptr;
    for (const CCtrlInfo* info : *CCtrlFactory::GetCtrlFactoryArray()) {
        if (info->m_strTypeId == typeId)
            found = info; // the last one, as creation uses it
    }
    return found;
}

QStringList typeIds()
{
    QStringList ids;
    for (const CCtrlInfo* info : *CCtrlFactory::GetCtrlFactoryArray())
        ids.append(info->m_strTypeId);
    return ids;
}

// Each test reads a registry file of its own, written here.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT type) {
            boxes.append(text);
            boxTypes.append(type);
            return IDOK;
        });
    }
    void TearDown() override
    {
        CCtrlFactory::ClearMemory();
        SetMessageBoxHook(m_previousHook);
    }

    // Replaces the registry with one read from this text.
    int Use(const QString& xml)
    {
        const QString path = m_dir.filePath(QStringLiteral("CtrlRegistry.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.toUtf8());
        file.close();
        return UsePath(path);
    }
    int UsePath(const QString& path)
    {
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"), path);
        CCtrlFactory::ClearMemory();
        return CCtrlFactory::Load();
    }

    QStringList boxes;
    QList<UINT> boxTypes;

private:
    QTemporaryDir m_dir;
    MessageBoxHook m_previousHook;
};

} // namespace

TEST(RegistryAtLoad, TheConfiguredFileIsReadWhenTheLibraryLoads)
{
    EXPECT_EQ(CCtrlFactory::m_bLoad, 1);
    EXPECT_EQ(typeIds(), (QStringList{QStringLiteral("Test.PlainCtrl.1"), QStringLiteral("Quorix.Published.1")}));
    const CCtrlInfo* plain = entry(QStringLiteral("Test.PlainCtrl.1"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->m_strCategory, QStringLiteral("Test"));
    EXPECT_EQ(plain->m_strIcon, QStringLiteral("plain.bmp"));
    EXPECT_NE(plain->m_fnCreate, nullptr);
    EXPECT_NE(plain->m_fnDestroy, nullptr);

    // A module's type published under another id: the module gets its own id, the
    // control carries the published one.
    ITypeImpl* control = CCtrlFactory::CreateControlFromFactory(QStringLiteral("Quorix.Published.1"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetTag(), QStringLiteral("Quorix.Published.1"));
    EXPECT_EQ(control->GetClassNameW(), QStringLiteral("Test.OtherCtrl.1"));
    EXPECT_EQ(liveControls(plain), 1);
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Quorix.Published.1"), control);
    EXPECT_EQ(liveControls(plain), 0);
}

TEST_F(Registry, EntriesAreReadInFileOrderWithTheirAttributes)
{
    LogCapture log;
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry>
  <!-- a comment under the root adds nothing -->
  <Standard>
    <!-- comments inside a category are skipped -->
    <Test.PlainCtrl.1 ProgID="Test.PlainCtrl.1" ModuleDLL="%1" Icon="edit.bmp" Unknown="x"/>
    <Vendor.Grid.1 ProgID="VENDOR.GridCtrl" ActiveX="1" Persist="2abc" WindowLess="yes"
                   WrapCtrl="Standard.ActiveXWrap.1" ModuleDLL="%1"/>
  </Standard>
  <Extra>
    <Vendor.Chart.1 ActiveX=" -3" Persist="" activex="1"/>
  </Extra>
</Registry>)")
                      .arg(kPlugin)),
              1);
    EXPECT_TRUE(log.Records().isEmpty()) << "nothing to complain about";
    EXPECT_EQ(typeIds(), (QStringList{QStringLiteral("Test.PlainCtrl.1"), QStringLiteral("Vendor.Grid.1"),
                                      QStringLiteral("Vendor.Chart.1")}));

    const CCtrlInfo* plain = entry(QStringLiteral("Test.PlainCtrl.1"));
    EXPECT_EQ(plain->m_strCategory, QStringLiteral("Standard"));
    EXPECT_EQ(plain->m_strProgID, QStringLiteral("Test.PlainCtrl.1"));
    EXPECT_EQ(plain->m_strIcon, QStringLiteral("edit.bmp"));
    EXPECT_EQ(plain->m_bActiveX, 0);
    EXPECT_NE(plain->m_hModule, nullptr);

    const CCtrlInfo* grid = entry(QStringLiteral("Vendor.Grid.1"));
    EXPECT_EQ(grid->m_strProgID, QStringLiteral("VENDOR.GridCtrl"));
    EXPECT_EQ(grid->m_bActiveX, 1);
    EXPECT_EQ(grid->m_bPersist, 2) << "leading digits";
    EXPECT_EQ(grid->m_bWindowLess, 0) << "no digits";
    EXPECT_EQ(grid->m_strWrapCtrl, QStringLiteral("Standard.ActiveXWrap.1"));
    EXPECT_EQ(grid->m_strActiveXText, QString());

    const CCtrlInfo* chart = entry(QStringLiteral("Vendor.Chart.1"));
    EXPECT_EQ(chart->m_strCategory, QStringLiteral("Extra"));
    EXPECT_EQ(chart->m_bActiveX, -3) << "attribute names are case-sensitive: \"activex\" is ignored";
    EXPECT_EQ(chart->m_bPersist, 0);
    EXPECT_EQ(chart->m_hModule, nullptr);
}

TEST_F(Registry, ControlsAreMadeAndFreedByTheLibraryThatTheEntryNames)
{
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><Test>
  <Test.PlainCtrl.1 ProgID="Test.PlainCtrl.1" ModuleDLL="%1"/>
</Test></Registry>)")
                      .arg(kPlugin)),
              1);
    const CCtrlInfo* plain = entry(QStringLiteral("Test.PlainCtrl.1"));
    LogCapture log;
    ITypeImpl* first = CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.PlainCtrl.1"));
    ITypeImpl* second = CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.PlainCtrl.1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTag(), QStringLiteral("Test.PlainCtrl.1"));
    EXPECT_EQ(liveControls(plain), 2);

    // A type id the registry does not know frees nothing.
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("test.plainctrl.1"), first);
    EXPECT_EQ(liveControls(plain), 2);

    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Test.PlainCtrl.1"), first);
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Test.PlainCtrl.1"), second);
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Test.PlainCtrl.1"), nullptr);
    EXPECT_EQ(liveControls(plain), 0);
    EXPECT_TRUE(log.Records().isEmpty());
}

TEST_F(Registry, CreationFailuresAreLoggedWithTheirTexts)
{
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><Test>
  <Test.PlainCtrl.1 ProgID="Test.PlainCtrl.1" ModuleDLL="%1"/>
  <Test.NoModule.1 ProgID="Test.PlainCtrl.1"/>
  <Test.Unknown.1 ProgID="Test.NotMadeThere.1" ModuleDLL="%1"/>
  <Test.NoModuleAx.1 ProgID="Vendor.Ax" ActiveX="1" WrapCtrl="Standard.ActiveXWrap.1"/>
</Test></Registry>)")
                      .arg(kPlugin)),
              1);
    const struct {
        const char* typeId;
        QStringList infoLog;
        QStringList factoryLog;
    } cases[] = {
        {"Test.NoModule.1", {"m_fnCreate is NULL"}, {"Test.NoModule.1 Control Create Error"}},
        {"Test.NoModuleAx.1", {"m_fnCreate is NULL for ActiveX"}, {"Test.NoModuleAx.1 Control Create Error"}},
        {"Test.Unknown.1", {}, {"Test.Unknown.1 Control Create Error"}},
        {"test.plainctrl.1", {}, {"Unregistred control test.plainctrl.1"}},
        {"Test.Missing.1", {}, {"Unregistred control Test.Missing.1"}},
        {"", {}, {"Unregistred control "}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(CCtrlFactory::CreateControlFromFactory(QString::fromUtf8(c.typeId)), nullptr) << c.typeId;
        EXPECT_EQ(log.Texts(QStringLiteral("CtrlInfo")), c.infoLog) << c.typeId;
        EXPECT_EQ(log.Texts(QStringLiteral("CtrlFactory")), c.factoryLog) << c.typeId;
        for (const auto& record : log.Records())
            EXPECT_EQ(record.level, QStringLiteral("ERROR")) << record.text.toStdString();
    }
    EXPECT_EQ(liveControls(entry(QStringLiteral("Test.PlainCtrl.1"))), 0);
}

TEST_F(Registry, ActiveXEntriesMakeTheWrapperAsAPlaceholder)
{
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><ActiveX>
  <Vendor.Grid.1 ProgID="VENDOR.GridCtrl" ActiveX="1" Persist="1" WindowLess="1"
                 WrapCtrl="Test.PlainCtrl.1" ModuleDLL="%1"/>
</ActiveX></Registry>)")
                      .arg(kPlugin)),
              1);
    const CCtrlInfo* grid = entry(QStringLiteral("Vendor.Grid.1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->m_fnCreate, nullptr);

    LogCapture log;
    ITypeImpl* made = CCtrlFactory::CreateControlFromFactory(QStringLiteral("Vendor.Grid.1"));
    ASSERT_NE(made, nullptr) << "the library's wrapper stands in for the object";
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlInfo")),
              QStringList{QStringLiteral("ActiveX control VENDOR.GridCtrl cannot be created: ActiveX is not available")});
    EXPECT_TRUE(log.Texts(QStringLiteral("CtrlFactory")).isEmpty());
    EXPECT_EQ(made->GetTag(), QStringLiteral("Vendor.Grid.1")) << "saved back under the registry's id";
    EXPECT_EQ(made->GetClassNameW(), QStringLiteral("VENDOR.GridCtrl"));
    EXPECT_EQ(liveControls(grid), 1) << "made by the library under the wrapper's id";
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Vendor.Grid.1"), made);
    EXPECT_EQ(liveControls(grid), 0);
}

TEST_F(Registry, DuplicateIdShowsOneBoxAndTheLaterEntryWins)
{
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><Test>
  <Test.Dup.1 ProgID="Test.PlainCtrl.1" ModuleDLL="%1" Icon="first.bmp"/>
  <Test.Dup.1 ProgID="Test.OtherCtrl.1" ModuleDLL="%1" Icon="second.bmp"/>
</Test></Registry>)")
                      .arg(kPlugin)),
              1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("CCtrlFactory::Load() - Test.Dup.1 is duplicated...")});
    EXPECT_EQ(boxTypes, QList<UINT>{MB_OK});
    const QList<CCtrlInfo*>& palette = *CCtrlFactory::GetCtrlFactoryArray();
    ASSERT_EQ(palette.size(), 2) << "the palette keeps both";
    EXPECT_EQ(palette[0]->m_strIcon, QStringLiteral("first.bmp"));
    EXPECT_EQ(palette[1]->m_strIcon, QStringLiteral("second.bmp"));

    ITypeImpl* control = CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.Dup.1"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetClassNameW(), QStringLiteral("Test.OtherCtrl.1")) << "made with the second ProgID";
    EXPECT_EQ(control->GetTag(), QStringLiteral("Test.Dup.1"));
    CCtrlFactory::DestroyControlFromFactory(QStringLiteral("Test.Dup.1"), control);
    EXPECT_EQ(liveControls(palette[1]), 0);
}

TEST_F(Registry, LibrariesWithoutTheirOwnExportsMakeNoControls)
{
    LogCapture log;
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><Test>
  <Test.NoDestroy.1 ProgID="Test.NoDestroy.1" ModuleDLL="%1"/>
  <Test.NotAModule.1 ProgID="Test.NotAModule.1" ModuleDLL="NoSuchLibrary.dll"/>
</Test></Registry>)")
                      .arg(kNoDestroy)),
              1);
    const QString missing = CMemoryImpl::GetBinDir() + QStringLiteral("/NoSuchLibrary.dll");
    const QStringList loading = log.Texts(QStringLiteral("CtrlInfo"));
    ASSERT_EQ(loading.size(), 3) << loading.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(loading[0], QStringLiteral("Plugin has no Destroy function"));
    EXPECT_TRUE(loading[1].endsWith(QStringLiteral("is not used: it creates controls but cannot destroy them")))
        << loading[1].toStdString();
    EXPECT_EQ(loading[2], missing + QStringLiteral(" DLL Load Fail"));

    // Both entries stay for the palette, without a module.
    EXPECT_EQ(typeIds(), (QStringList{QStringLiteral("Test.NoDestroy.1"), QStringLiteral("Test.NotAModule.1")}));
    for (const CCtrlInfo* info : *CCtrlFactory::GetCtrlFactoryArray()) {
        EXPECT_EQ(info->m_hModule, nullptr);
        EXPECT_EQ(info->m_fnCreate, nullptr);
        EXPECT_EQ(info->m_fnDestroy, nullptr);
    }

    log.Clear();
    EXPECT_EQ(CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.NoDestroy.1")), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlInfo")), QStringList{QStringLiteral("m_fnCreate is NULL")});
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlFactory")),
              QStringList{QStringLiteral("Test.NoDestroy.1 Control Create Error")});
}

TEST_F(Registry, UnreadableRegistryLeavesItEmpty)
{
    const struct {
        const char* why;
        const char* text; // null: the path names no file
    } cases[] = {
        {"missing file", nullptr},
        {"broken XML", "<Registry><Test><Test.PlainCtrl.1 ProgID=\"x\"></Registry>"},
        {"not XML", "\x01\x02 binary"},
    };
    for (const auto& c : cases) {
        const int loaded = c.text ? Use(QString::fromUtf8(c.text))
                                  : UsePath(QStringLiteral("Data\\NoSuchRegistry.xml"));
        EXPECT_EQ(loaded, 0) << c.why;
        EXPECT_TRUE(CCtrlFactory::GetCtrlFactoryArray()->isEmpty()) << c.why;
        LogCapture log;
        EXPECT_EQ(CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.PlainCtrl.1")), nullptr);
        EXPECT_EQ(log.Texts(QStringLiteral("CtrlFactory")),
                  QStringList{QStringLiteral("Unregistred control Test.PlainCtrl.1")})
            << c.why;
    }
    EXPECT_EQ(UsePath(QString()), 0) << "no registry configured";
}

TEST_F(Registry, ClearingForgetsEveryEntry)
{
    ASSERT_EQ(Use(QStringLiteral(R"(<Registry><Test>
  <Test.PlainCtrl.1 ProgID="Test.PlainCtrl.1" ModuleDLL="%1"/>
</Test></Registry>)")
                      .arg(kPlugin)),
              1);
    ASSERT_EQ(CCtrlFactory::GetCtrlFactoryArray()->size(), 1);
    CCtrlFactory::ClearMemory();
    EXPECT_TRUE(CCtrlFactory::GetCtrlFactoryArray()->isEmpty());
    LogCapture log;
    EXPECT_EQ(CCtrlFactory::CreateControlFromFactory(QStringLiteral("Test.PlainCtrl.1")), nullptr);
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlFactory")),
              QStringList{QStringLiteral("Unregistred control Test.PlainCtrl.1")});
}
