/*
 * Exercises the configuration memory on a temporary installation: folders, values, configuration
 * files, translations, masking of secrets and use from several threads. The memory is shared by
 * the whole process, so the fixture resets it before and after each test. The first access after a
 * reset loads config.xml, so a test that needs its own file must write it before that access. Log
 * checks search the text of the fixture's log file.
 */
#include "Memory/MemoryImpl.h"
#include "LogService/Log.h"
#include "LogService/LogScramble.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include "TestInstall.h"

#include <thread>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QByteArray utf16WithMark(const QString& text)
{
    // The mark is the little-endian one, and utf16() gives units in the machine's own order, so
    // the two fit together on a little-endian machine. Each unit takes two bytes.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// An installation in a temporary folder, with its own config.xml.
class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        // The log file comes first because Reset locks the store, which can load it and log a
        // missing config.xml.
        CLog::SetLogFile(install.path(QStringLiteral("test.log")), FALSE);
        CMemoryImpl::Reset();
    }
    void TearDown() override
    {
        // Reset can load and log as well, so it runs while the log still goes to this
        // installation.
        CMemoryImpl::Reset();
        CLog::SetLogFile(QString(), FALSE);
    }
    QString path(const QString& relative) const { return install.path(relative); }
    // ASSERT_TRUE leaves only this helper: a failed write is reported, but the calling test goes
    // on.
    void writeConfig(const QByteArray& xml) { ASSERT_TRUE(install.writeFile("Data/config.xml", xml)); }
    QString logText() const
    {
        QFile file(install.path(QStringLiteral("test.log")));
        // A log that cannot be opened counts as empty, so searches in it find nothing.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The bytes have to pass through LogScramble before messages can be found in them.
        return QString::fromUtf8(LogScramble(file.readAll()));
    }

    TestInstall install;
};

TEST_F(MemoryTest, FoldersComeFromConfigAndDefaults)
{
    // The folder on disk is spelled differently from "SCREENS\forms" in the configuration, so the
    // checks show that the result takes the spelling on disk.
    QDir().mkpath(path(QStringLiteral("Screens/Forms")));
    writeConfig(R"(<?xml version="1.0" encoding="utf-8"?>
<Config>
  <!-- folders of the installation -->
  <Directory>
    <Data>Data\</Data>
    <Form>SCREENS\forms</Form>
    <Log>/var/tmp/kavra-log-test</Log>
    <Request>data\Request</Request>
  </Directory>
  <Master><StockMaster>stock.mst</StockMaster><FutMaster>fut.mst</FutMaster></Master>
</Config>)");

    // Folders are matched without regard to case and given without trailing separator.
    EXPECT_EQ(CMemoryImpl::GetDataDir(), path("Data"));
    EXPECT_EQ(CMemoryImpl::GetFormDir(), path("Screens/Forms"));
    // config.xml does not name this folder; it follows the configured form folder instead of the
    // default "Form".
    EXPECT_EQ(CMemoryImpl::GetFormSystemDir(), path("Screens/Forms/System"));
    // An absolute path is kept and not placed under the installation.
    EXPECT_EQ(CMemoryImpl::GetLogDir(), "/var/tmp/kavra-log-test");
    // Folders config.xml does not name lie under the root.
    const struct {
        QString got, want;
    } defaults[] = {
        {CMemoryImpl::GetMainDir(), install.root()},
        {CMemoryImpl::GetBinDir(), path("Bin")},
        {CMemoryImpl::GetImageDir(), path("Image")},
        {CMemoryImpl::GetI18NDir(), path("I18N")},
        {CMemoryImpl::GetTempDir(), path("Temp")},
        {CMemoryImpl::GetUserDataDir(), path("UserData")},
        {CMemoryImpl::GetPrivateUserDataDir(), path("UserData/Guest")},
    };
    // The private folder ends in "Guest" because no login id has been set yet.
    for (const auto& d : defaults)
        EXPECT_EQ(d.got, d.want);
    // Callers that read the folder values directly get the same real paths.
    EXPECT_EQ(CMemoryImpl::GetValue2("Directory", "Form", "."), path("Screens/Forms"));
    EXPECT_EQ(CMemoryImpl::GetValue("Directory::UserData"), path("UserData"));
    // "Request" is not one of the default folders, yet its value is resolved too: "data" becomes
    // the existing "Data", and the backslash becomes a slash.
    EXPECT_EQ(CMemoryImpl::GetValue("Directory", "Request"), path("Data/Request"));
    // Other namespaces keep their texts.
    EXPECT_EQ(CMemoryImpl::GetValue2("Master", "FutMaster"), "fut.mst");

    // The blanks around the id must not reach the folder name.
    CMemoryImpl::SetValue("Login", "USERID", "  trader1 ");
    EXPECT_EQ(CMemoryImpl::GetPrivateUserDataDir(), path("UserData/trader1"));
    // A login id never leads out of the user-data folder.
    const struct {
        const char* id;
        const char* folder;
    } ids[] = {{"../../etc", "UserData/.._.._etc"}, {"..", "UserData/_"}, {"a\\b:c", "UserData/a_b_c"}};
    // Separators and colons turn into "_", so "../../etc" becomes the single name ".._.._etc". An
    // id of just ".." has no separator to replace and becomes "_" as a whole.
    for (const auto& id : ids) {
        CMemoryImpl::SetValue("Login", "USERID", id.id);
        EXPECT_EQ(CMemoryImpl::GetPrivateUserDataDir(), path(id.folder)) << id.id;
    }
}

TEST_F(MemoryTest, MissingOrBrokenConfigGivesDefaultsAndBrokenIsLogged)
{
    // No config.xml: the folders still answer.
    EXPECT_EQ(CMemoryImpl::GetFormDir(), path("Form"));
    // A missing file is logged too, but as a warning with other words.
    EXPECT_FALSE(logText().contains("cannot be read"));

    // The check above has already loaded the store, so without a reset the new file would not be
    // read.
    CMemoryImpl::Reset();
    // The "Directory" part is complete and only the end is broken. The next check shows that
    // "Other" is not taken over from such a file.
    writeConfig("<Config><Directory><Form>Other</Form></Directory><Broken>");
    EXPECT_EQ(CMemoryImpl::GetFormDir(), path("Form"));
    EXPECT_TRUE(logText().contains("config.xml' cannot be read")) << logText().toStdString();
}

TEST_F(MemoryTest, ValuesByNamespaceAndTwoPartName)
{
    // A key that was never set gives a null string, which callers can tell from a stored empty
    // one.
    EXPECT_TRUE(CMemoryImpl::GetValue2("Login", "USERID").isNull());
    EXPECT_EQ(CMemoryImpl::GetValue2("Login", "USERID", "none"), "none");
    EXPECT_TRUE(CMemoryImpl::SetValue("Login", "USERID", ""));
    // An empty stored value is a value, not the default.
    EXPECT_EQ(CMemoryImpl::GetValue2("Login", "USERID", "none"), "");
    EXPECT_FALSE(CMemoryImpl::GetValue2("Login", "USERID", "none").isNull());

    EXPECT_TRUE(CMemoryImpl::SetValue("Application::LinkManager", "CM_/opt/kavra/Bin/ScreenShell"));
    // With a two-part name the second argument is only the default, so "x" must not come back.
    EXPECT_EQ(CMemoryImpl::GetValue("Application::LinkManager", "x"), "CM_/opt/kavra/Bin/ScreenShell");
    // Here the second argument is the key, and both forms reach the same value.
    EXPECT_EQ(CMemoryImpl::GetValue("Application", "LinkManager"), "CM_/opt/kavra/Bin/ScreenShell");
    EXPECT_EQ(CMemoryImpl::GetValue("Application::Missing", "dflt"), "dflt");
    // Without "::" there is no key to set, so the call is refused.
    EXPECT_FALSE(CMemoryImpl::SetValue("NoSeparator", "value"));
    // Keys compare exactly.
    EXPECT_TRUE(CMemoryImpl::GetValue2("Application", "linkmanager").isNull());

    CNameSpace* ns = CMemoryImpl::NewNameSpace("Scratch");
    ASSERT_NE(ns, nullptr);
    // Asking again gives the same namespace, not a new empty one.
    EXPECT_EQ(CMemoryImpl::NewNameSpace("Scratch"), ns);
    // Writes through the pointer go directly into the store, as the next lookup shows.
    ns->SetAt("k", "v");
    EXPECT_EQ(CMemoryImpl::GetValue2("Scratch", "k"), "v");
}

TEST_F(MemoryTest, ConfigurationLoadedFromALoginFileByPath)
{
    // The channel loads the login settings file into "IPconfig" by path.
    const QString file = path("UserData/qvxlogin.xml");
    // The file is UTF-16 with a byte-order mark, the same form in which configurations are saved.
    install.writeFile("UserData/qvxlogin.xml", utf16WithMark(QStringLiteral(
                        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Config>\r\n\t<SERVER_INFO>\r\n"
                        "\t\t<CONNECT>10.1.2.3</CONNECT>\r\n\t\t<CONNECTPORT>8000</CONNECTPORT>\r\n"
                        "\t\t<Language>ko</Language>\r\n\t</SERVER_INFO>\r\n</Config>\r\n")));
    // The folder comes with slashes and the file name is joined with a backslash, so the path has
    // to be resolved before the file is found.
    EXPECT_TRUE(CMemoryImpl::LoadNSKeyFromFile(CMemoryImpl::GetValue("Directory::UserData") + "\\qvxlogin.xml",
                                               "IPconfig"));
    EXPECT_EQ(CMemoryImpl::GetConfig("IPconfig", "SERVER_INFO::CONNECT", ""), "10.1.2.3");
    EXPECT_EQ(CMemoryImpl::GetConfig2("IPconfig", "SERVER_INFO", "CONNECTPORT", "0"), "8000");
    EXPECT_EQ(CMemoryImpl::GetConfig("IPconfig", "SERVER_INFO::Missing", "5"), "5");
    // A name without "::" gives the default instead of failing, and so does an unknown
    // configuration.
    EXPECT_EQ(CMemoryImpl::GetConfig("IPconfig", "NoSeparator", "d"), "d");
    EXPECT_EQ(CMemoryImpl::GetConfig("Unknown", "A::B", "d"), "d");
    // The language is an ordinary value of "IPconfig", so loading the login file is enough to
    // change it.
    EXPECT_EQ(CMemoryImpl::GetLanguage(), "ko");
    EXPECT_FALSE(CMemoryImpl::LoadNSKeyFromFile(path("UserData/none.xml"), "IPconfig"));
}

TEST_F(MemoryTest, ConfigurationSavedToItsFileAndReadBack)
{
    // The keys under "File" map a name to a path, and "[UserId]" in that path stands for the
    // current login id.
    writeConfig(R"(<Config><File>
        <MainConfig>UserData\[UserId]\MainConfig.xml</MainConfig>
        <MainConfigDefault>Data\MainConfigDefault.xml</MainConfigDefault>
        <AccountBar>UserData\[UserId]\AccountBar.xml</AccountBar>
      </File></Config>)");
    install.writeFile("Data/MainConfigDefault.xml", R"(<Config>
        <ScreenConfig><VSMaxState>0000000000</VSMaxState><Keep>default</Keep></ScreenConfig>
        <ToolbarConfig><Show>1</Show></ToolbarConfig></Config>)");
    // Has to come before the configuration is loaded or saved, since the path of the user's file
    // depends on it.
    CMemoryImpl::SetValue("Login", "USERID", "trader1");

    // The defaults first, the user's file (missing yet) on top.
    EXPECT_TRUE(CMemoryImpl::InitConfig("MainConfig", "MainConfigDefault", TRUE));
    // "Show" exists only in the defaults file, so this shows that the defaults were loaded
    // although the user's file is missing.
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "ToolbarConfig::Show"), "1");

    // Covers the characters that need escaping, quotes that stay as they are in element text, and
    // letters outside ASCII.
    const QString special = QStringLiteral("a & b < c > d \"q\" 한글");
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "ScreenConfig::VSMaxState", "0100000000"));
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "UserTab", "List3", special));
    // A name cannot start with a digit, so this key needs the "_" form in the file.
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "UserTab", "1001", "numeric key"));
    // Here both the namespace and the key contain a blank, which covers the "_" form on both
    // levels.
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "With Space", "a b", "odd names"));
    // A value of one blank would be lost if the reader dropped whitespace-only text.
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "UserTab", "Blank", " "));
    // A letter newer than the XML name classes, and a carriage return in a value.
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "UserTab", QStringLiteral(u"\u1E9E"), "new letter"));
    EXPECT_TRUE(CMemoryImpl::SetConfig("MainConfig", "UserTab", "Lines", "one\r\ntwo\r"));
    EXPECT_FALSE(CMemoryImpl::SetConfig("MainConfig", "NoSeparator", "x"));
    EXPECT_TRUE(CMemoryImpl::SaveConfig("MainConfig"));

    const QString saved = path("UserData/trader1/MainConfig.xml");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE<\0?\0x\0m\0l\0"));
    // Skips the two bytes of the mark and counts units of two bytes each.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    // Pins down the layout: a key on its own line, two tabs deep, with CR LF on both sides.
    EXPECT_TRUE(text.contains("\r\n\t\t<VSMaxState>0100000000</VSMaxState>\r\n"));
    EXPECT_TRUE(text.contains(QStringLiteral(u"<_ name=\"\u1E9E\">new letter</_>")));
    EXPECT_FALSE(text.contains("\n\n"));

    // Everything comes back from the file alone.
    CMemoryImpl::Reset();
    // Reset dropped the login id as well, and without it "[UserId]" would lead to the folder of
    // "Guest".
    CMemoryImpl::SetValue("Login", "USERID", "trader1");
    EXPECT_TRUE(CMemoryImpl::LoadConfig("MainConfig"));
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "ScreenConfig::VSMaxState"), "0100000000");
    // This value came from the defaults file, so saving wrote the merged configuration and not
    // just the changed keys.
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "ScreenConfig::Keep"), "default");
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::List3"), special);
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::1001"), "numeric key");
    EXPECT_EQ(CMemoryImpl::GetConfig2("MainConfig", "With Space", "a b"), "odd names");
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::Blank"), " ");
    EXPECT_EQ(CMemoryImpl::GetConfig2("MainConfig", "UserTab", QStringLiteral(u"\u1E9E")), "new letter");
    // Both carriage returns are back, the one in "\r\n" and the lone one at the end.
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::Lines"), "one\r\ntwo\r");

    // Removing a key, then a whole section.
    EXPECT_TRUE(CMemoryImpl::RmConfig("MainConfig", "UserTab::1001"));
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::1001", "gone"), "gone");
    // Removing one key leaves its neighbours in place.
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::List3"), special);
    // An empty key after "::" removes the whole section, while the bare name below is refused.
    EXPECT_TRUE(CMemoryImpl::RmConfig("MainConfig", "UserTab::"));
    EXPECT_EQ(CMemoryImpl::GetConfig("MainConfig", "UserTab::List3", "gone"), "gone");
    EXPECT_FALSE(CMemoryImpl::RmConfig("MainConfig", "UserTab"));

    // A configuration saved under a file key of its own.
    CMemoryImpl::SetConfig("AccountBarConfig", "AccountBar::Width", "272");
    // The configuration and its file key have different names here, so both must be given.
    EXPECT_TRUE(CMemoryImpl::SaveNSKeyToFile("AccountBarConfig", "AccountBar"));
    EXPECT_TRUE(QFile::exists(path("UserData/trader1/AccountBar.xml")));
    // Changes the value only in memory, so that the load below has to bring "272" back from the
    // file.
    CMemoryImpl::SetConfig("AccountBarConfig", "AccountBar::Width", "1");
    EXPECT_TRUE(CMemoryImpl::LoadNSKeyFromFile("AccountBarConfig", "AccountBar"));
    EXPECT_EQ(CMemoryImpl::GetConfig("AccountBarConfig", "AccountBar::Width"), "272");
    // An undefined file key is an error, not a silent success.
    EXPECT_FALSE(CMemoryImpl::SaveNSKeyToFile("AccountBarConfig", "NoSuchKey"));
    // SaveConfig uses the configuration's own name as the file key, and "File" has no entry of
    // that name.
    EXPECT_FALSE(CMemoryImpl::SaveConfig("NoFileKey"));
    EXPECT_TRUE(logText().contains("The environment key (NoFileKey) is not defined"));
}

TEST_F(MemoryTest, BrokenConfigurationFileChangesNothing)
{
    const QString file = path("UserData/broken.xml");
    // "A::k" is complete before the point where the file breaks off, yet its "1" must not replace
    // the value in memory.
    install.writeFile("UserData/broken.xml", "<Config><A><k>1</k></A><B>");
    CMemoryImpl::SetConfig("Cfg", "A::k", "kept");
    EXPECT_FALSE(CMemoryImpl::LoadConfig("Cfg", file));
    EXPECT_EQ(CMemoryImpl::GetConfig("Cfg", "A::k"), "kept");
    EXPECT_TRUE(logText().contains("broken.xml' cannot be read"));
}

TEST_F(MemoryTest, ReloadReplacesOneNamespaceExactly)
{
    const QString file = path("Data/reload.xml");
    install.writeFile("Data/reload.xml", "<Config><A><x>new</x></A><B><y>other</y></B></Config>");
    CMemoryImpl::SetConfig("Cfg", "A::x", "old");
    // Only the memory has this key; a plain merge would keep it, while the reload has to remove
    // it.
    CMemoryImpl::SetConfig("Cfg", "A::stale", "old");
    CMemoryImpl::SetConfig("Cfg", "B::y", "keep");
    // The file also holds "B::y", but only namespace "A" is asked for, so "keep" must survive
    // below.
    EXPECT_TRUE(CMemoryImpl::ReloadConfigDataFromFile(file, "Cfg", "A"));
    EXPECT_EQ(CMemoryImpl::GetConfig("Cfg", "A::x"), "new");
    EXPECT_TRUE(CMemoryImpl::GetConfig("Cfg", "A::stale").isNull());
    EXPECT_EQ(CMemoryImpl::GetConfig("Cfg", "B::y"), "keep");
    EXPECT_FALSE(CMemoryImpl::ReloadConfigDataFromFile(path("Data/none.xml"), "Cfg", "A"));
    // The failed reload must not empty the namespace before it finds that the file is missing.
    EXPECT_EQ(CMemoryImpl::GetConfig("Cfg", "A::x"), "new");
}

TEST_F(MemoryTest, ConfigurationMemoriesAreHandedOverAndCopied)
{
    // Asking for an unknown configuration gives null and does not create one.
    EXPECT_EQ(CMemoryImpl::GetConfigMemory("FormCfg"), nullptr);
    auto* map = new CNameSpaceMap;
    FindOrCreateNameSpace(*map, "Grid")->SetAt("Cols", "5");
    CMemoryImpl::SetConfigMemory("FormCfg", map);
    // The memory takes over the map itself instead of copying it, so the test must not delete it.
    EXPECT_EQ(CMemoryImpl::GetConfigMemory("FormCfg"), map);
    EXPECT_EQ(CMemoryImpl::GetConfig("FormCfg", "Grid::Cols"), "5");

    // A caller's map is copied in; keys only the memory has stay.
    CNameSpaceMap local;
    FindOrCreateNameSpace(local, "Grid")->SetAt("Rows", "9");
    FindOrCreateNameSpace(local, "Chart")->SetAt("Type", "Candle");
    CMemoryImpl::CopyConfigMemory("FormCfg", &local);
    EXPECT_EQ(CMemoryImpl::GetConfig("FormCfg", "Grid::Cols"), "5");
    EXPECT_EQ(CMemoryImpl::GetConfig("FormCfg", "Grid::Rows"), "9");
    EXPECT_EQ(CMemoryImpl::GetConfig("FormCfg", "Chart::Type"), "Candle");
    local.value("Chart")->SetAt("Type", "Line"); // a copy, not a share
    EXPECT_EQ(CMemoryImpl::GetConfig("FormCfg", "Chart::Type"), "Candle");
    // The map holds plain pointers and does not free them, and the copying left these namespaces
    // with the test.
    DeleteNameSpaces(local);

    QList<QStringList> rows;
    // The three rows are Chart::Type, Grid::Cols and Grid::Rows. Each holds configuration,
    // namespace, key and value, in sorted order.
    EXPECT_EQ(CMemoryImpl::GetAllMemoryDataToArray("FormCfg", "", "", rows), 3);
    // Stops the test here on a wrong count, so that the indexing below stays within the list.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{"FormCfg", "Chart", "Type", "Candle"}));
    EXPECT_EQ(rows[2], (QStringList{"FormCfg", "Grid", "Rows", "9"}));
    rows.clear();
    EXPECT_EQ(CMemoryImpl::GetAllMemoryDataToArray("FormCfg", "Grid", "Cols", rows), 1);

    // Replacing the map frees the old one; a null map drops the configuration.
    CMemoryImpl::SetConfigMemory("FormCfg", new CNameSpaceMap);
    EXPECT_TRUE(CMemoryImpl::GetConfig("FormCfg", "Grid::Cols").isNull());
    CMemoryImpl::SetConfigMemory("FormCfg", nullptr);
    EXPECT_EQ(CMemoryImpl::GetConfigMemory("FormCfg"), nullptr);

    // Names a configuration that does not exist yet, so the call has to create it together with
    // the namespace.
    CNameSpace* ns = CMemoryImpl::NewNameSpace("Pane", "LayoutCfg");
    ns->SetAt("Split", "50");
    EXPECT_EQ(CMemoryImpl::GetConfig2("LayoutCfg", "Pane", "Split"), "50");
}

TEST_F(MemoryTest, TranslationsFollowTheLanguage)
{
    // The element with empty text and the comment between the elements must both be passed over.
    install.writeFile("I18N/ko/I18NScreen.xml",
              R"(<I18N><T en="Ready">준비</T><T en="Empty"></T><!-- c --><T en="Failed to load screen">화면 열기 실패</T></I18N>)");
    install.writeFile("I18N/ko/I18N.xml", R"(<I18N><T en="Select folder first">폴더를 먼저 선택하세요</T></I18N>)");
    install.writeFile("I18N/vi/I18NScreen.xml", R"(<I18N><T en="Ready">Sẵn sàng</T>)"); // broken

    // No language is set, so it defaults to "en"; there is no file for it, and the text itself
    // comes back.
    EXPECT_EQ(I18NScreen("Ready"), "Ready"); // English needs no file
    CMemoryImpl::SetConfig("IPconfig", "SERVER_INFO::Language", "ko");
    EXPECT_EQ(I18NScreen("Ready"), QStringLiteral("준비"));
    EXPECT_EQ(CMemoryImpl::I18NScreen("Failed to load screen"), QStringLiteral("화면 열기 실패"));
    // An empty translation counts as none, so the original text is shown instead of a blank.
    EXPECT_EQ(I18NScreen("Empty"), "Empty");
    EXPECT_EQ(I18NScreen("Unknown text"), "Unknown text");
    EXPECT_EQ(I18N("Select folder first"), QStringLiteral("폴더를 먼저 선택하세요"));
    EXPECT_EQ(I18N("Ready"), "Ready"); // the two tables are separate

    CMemoryImpl::SetConfig("IPconfig", "SERVER_INFO::Language", "vi");
    // Changing the language empties the tables before reading, so a broken file gives the original
    // text and not the Korean one from before.
    EXPECT_EQ(I18NScreen("Ready"), "Ready");
    EXPECT_TRUE(logText().contains("I18NScreen.xml' cannot be read"));

    // A changed file is read again on request.
    CMemoryImpl::SetConfig("IPconfig", "SERVER_INFO::Language", "ko");
    // Loads the Korean table again, so that the file is changed while its old content is in
    // memory.
    EXPECT_EQ(I18NScreen("Ready"), QStringLiteral("준비"));
    install.writeFile("I18N/ko/I18NScreen.xml", R"(<I18N><T en="Ready">준비 완료</T></I18N>)");
    // The language is the same, so the table in memory still answers and the new file is not seen
    // yet.
    EXPECT_EQ(I18NScreen("Ready"), QStringLiteral("준비"));
    CMemoryImpl::ReloadMultiLangScreenFile();
    EXPECT_EQ(I18NScreen("Ready"), QStringLiteral("준비 완료"));
}

TEST_F(MemoryTest, KeysThatAreNotEnglishTakeTheTextsOfTheEnglishFile)
{
    // Screen resource keys are no English texts: English reads them from its own table.
    install.writeFile("I18N/en/I18NScreen.xml", R"(<I18N><T en="1010_mv_symbol">Symbol</T></I18N>)");
    install.writeFile("I18N/en/I18N.xml", R"(<I18N><T en="core_CodeCtrl_Delete_List">Delete list</T></I18N>)");
    // The language is "en" by default, and its table replaces a key that is not readable text.
    EXPECT_EQ(I18NScreen("1010_mv_symbol"), "Symbol");
    EXPECT_EQ(I18N("core_CodeCtrl_Delete_List"), "Delete list");
    EXPECT_EQ(I18NScreen("Ready"), "Ready");
    // Another language does not fall back to the English table.
    CMemoryImpl::SetConfig("IPconfig", "SERVER_INFO::Language", "ko");
    // There are no Korean files here, so the key comes back as it is, although the English file
    // has a text for it.
    EXPECT_EQ(I18NScreen("1010_mv_symbol"), "1010_mv_symbol");
}

TEST_F(MemoryTest, SecretsAreMaskedForLogging)
{
    const struct {
        const char* nameSpace;
        const char* key;
        bool secret;
    } cases[] = {
        {"Login", "USERPW", true},  {"Login", "CERTPW", true},  {"Login", "Password", true},
        {"BundleMaker", "FtpPwd", true}, {"Login", "USERID", false}, {"Login", "IP", false},
        {"MainConfig", "HotKey", false},
    };
    // "HotKey" ends in "Key" but is neither a listed word nor the "KEY" of "Login", so it stays
    // readable.
    for (const auto& c : cases) {
        EXPECT_EQ(CMemoryImpl::IsSecretKey(c.nameSpace, c.key), c.secret) << c.key;
        // The text must come back unchanged for exactly those keys that are not secret.
        EXPECT_EQ(CMemoryImpl::LoggableValue(c.nameSpace, c.key, "value") == "value", !c.secret) << c.key;
    }
}

TEST_F(MemoryTest, ManyThreadsReadAndWrite)
{
    std::vector<std::thread> workers;
    // Each thread writes to a namespace of its own, T0 to T3, but all of them grow the same maps,
    // so the store's lock is what keeps these intact.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                CMemoryImpl::SetValue(QStringLiteral("T%1").arg(t), QString::number(i), QString::number(i * t));
                CMemoryImpl::SetConfig("Shared", QStringLiteral("T%1::k").arg(t), QString::number(i));
                CMemoryImpl::GetValue2("Directory", "Form");
            }
        });
    // The checks may run only after the threads have ended, and a std::thread destroyed without a
    // join would end the program.
    for (auto& w : workers)
        w.join();
    for (int t = 0; t < 4; ++t) {
        // The last key is 499 and holds 499 * t, so thread 3 must have left "1497".
        EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("T%1").arg(t), "499"), QString::number(499 * t));
        // This key is overwritten in each round, so only the last value, 499, remains.
        EXPECT_EQ(CMemoryImpl::GetConfig("Shared", QStringLiteral("T%1::k").arg(t)), "499");
    }
}

} // namespace
