/*
 * Checks how the application builds three parallel lists of theme folders, names and resources
 * from four built-in themes and the user's files named like resourceU_2_Blue.xml. Each test first
 * sets the login and writes its files, then calls LoadThemeList, which picks up whatever is there
 * at that moment. The last test goes on to ApplyStartTheme and reads the result back from the
 * stored directory, the resource factory and the bar colours.
 */
#include "ShellTestSupport.h"

#include "ScreenShell/CustomTheme.h"
#include "ScreenShell/ScreenShellApp.h"

#include <QDir>
#include <QFile>

namespace {

// The same index in all three lists describes one theme. It is also the number in a user file's
// name: resourceU_2_Blue takes folder 2, "Theme2".
const QStringList kBuiltInFolders{"Theme", "Theme1", "Theme2", "Theme3"};
const QStringList kBuiltInNames{"Black", "Gray", "Brown", "Green"};
const QStringList kBuiltInResources{"Resource0", "Resource1", "Resource2", "Resource3"};

class ThemeList : public ShellTest {
protected:
    // Files in the logged-in user's own folder.
    void userFiles(const QString& userId, const QStringList& names, const QByteArray& bytes = "<Theme/>")
    {
        // The user id comes before the folder is asked for, because the private folder depends on
        // it. A failed ASSERT in here leaves only this helper, not the calling test.
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), userId);
        const QDir folder(CMemoryImpl::GetPrivateUserDataDir());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        for (const QString& name : names)
            ASSERT_TRUE(write(folder.filePath(name), bytes));
    }
    static bool write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A short write counts as a failure too; the file is closed when it goes out of scope.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // The marker keeps a missing file apart from an empty one in the comparisons.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    static QString dataDtd() { return CMemoryImpl::GetDataDir() + QStringLiteral("/I18N/vi/resource.dtd"); }
    // The path follows the current user id, so call this only after the id is set.
    static QString userDtd() { return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/resource.dtd"); }

    CScreenShellApp app{{QStringLiteral("ScreenShell"), QStringLiteral("-main"), QStringLiteral("-offline")}};
};

TEST_F(ThemeList, WithoutUserOnlyTheBuiltInThemes)
{
    app.LoadThemeList();
    EXPECT_EQ(app.m_arrThemeFolders, kBuiltInFolders);
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames);
    EXPECT_EQ(app.m_arrThemeResources, kBuiltInResources);

    // A blank user id is no user; a second load starts the lists afresh.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("   "));
    app.LoadThemeList();
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames);
}

TEST_F(ThemeList, UserThemesFollowWithTheFolderOfTheirBaseTheme)
{
    ASSERT_TRUE(write(dataDtd(), "<!ELEMENT Theme ANY>"));
    // The files are written as 2 then 0 but expected as Dark then Blue, so the list follows the
    // file names. The blanks around the id must not keep the loader from finding the folder.
    userFiles(QStringLiteral(" trader1 "), {"resourceU_2_Blue.xml", "resourceU_0_Dark.xml", "notes.xml"});

    app.LoadThemeList();
    EXPECT_EQ(app.m_arrThemeFolders, kBuiltInFolders + QStringList({"Theme", "Theme2"}));
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames + QStringList({"Dark", "Blue"}));
    EXPECT_EQ(app.m_arrThemeResources, kBuiltInResources + QStringList({"resourceU_0_Dark", "resourceU_2_Blue"}));
    EXPECT_EQ(read(userDtd()), QByteArray("<!ELEMENT Theme ANY>"));
}

TEST_F(ThemeList, DocumentTypeOfTheUserIsKept)
{
    ASSERT_TRUE(write(dataDtd(), "<!ELEMENT Theme ANY>"));
    userFiles(QStringLiteral("trader1"), {"resourceU_1_Mine.xml"});
    // This comes after userFiles, which sets the user and creates the folder that the path needs.
    ASSERT_TRUE(write(userDtd(), "mine"));

    app.LoadThemeList();
    EXPECT_EQ(read(userDtd()), QByteArray("mine"));
    EXPECT_EQ(app.m_arrThemeFolders.last(), QStringLiteral("Theme1"));
    EXPECT_EQ(app.m_arrThemeNames.last(), QStringLiteral("Mine"));
}

TEST_F(ThemeList, NoThemeFileNoDocumentTypeCopy)
{
    ASSERT_TRUE(write(dataDtd(), "<!ELEMENT Theme ANY>"));
    // The user's folder exists but holds no theme file, so the folder alone must not trigger the
    // copy.
    userFiles(QStringLiteral("trader1"), {"layout.xml"});
    app.LoadThemeList();
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames);
    EXPECT_FALSE(QFile::exists(userDtd()));
}

TEST_F(ThemeList, FilesWithoutABaseThemeAreLeftOutAndTheListsStayParallel)
{
    // Two of the four files remain. The number 3 is left out although a built-in Theme3 exists,
    // and x is no number; each drops out of all three lists, or later entries would pair the wrong
    // folder and name.
    userFiles(QStringLiteral("trader1"),
              {"resourceU_3_Green2.xml", "resourceU_x_Odd.xml", "resourceU_1.xml", "resourceU_1_Ok.xml"});
    app.LoadThemeList();
    // "resourceU_1" names the base theme but no display name: an empty name.
    EXPECT_EQ(app.m_arrThemeFolders, kBuiltInFolders + QStringList({"Theme1", "Theme1"}));
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames + QStringList({"", "Ok"}));
    EXPECT_EQ(app.m_arrThemeResources, kBuiltInResources + QStringList({"resourceU_1", "resourceU_1_Ok"}));
}

TEST_F(ThemeList, UserIdCannotLeadOutOfTheUserDataFolder)
{
    // Theme files in a folder beside the user-data folder are not the user's.
    ASSERT_TRUE(write(QDir::cleanPath(CMemoryImpl::GetUserDataDir() + QStringLiteral("/../evil/resourceU_0_Stolen.xml")),
                      "<Theme/>"));
    // The id is set directly, since userFiles would also create files in whatever folder results
    // from it.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("../evil"));
    app.LoadThemeList();
    EXPECT_EQ(app.m_arrThemeNames, kBuiltInNames);
}

TEST_F(ThemeList, StartUpAppliesTheFirstThemeAndItsTranslations)
{
    const QString resource = CMemoryImpl::GetDataDir() + QStringLiteral("/I18N/vi/Resource0.xml");
    ASSERT_TRUE(write(resource, "<Theme><Color id=\"31\" name=\"Bar\">#C86400</Color>"
                                "<Color id=\"32\" name=\"Second\">#102030</Color></Theme>"));
    app.LoadThemeList();
    app.ApplyStartTheme();

    EXPECT_EQ(value("Directory", "Theme"), CMemoryImpl::GetImageDir() + QStringLiteral("/Theme/"));
    // Canonical paths ignore differences in spelling. The file written above exists, so an unset
    // theme file, which gives an empty path, cannot match.
    EXPECT_EQ(QFileInfo(CResourceFactory::GetThemeFile()).canonicalFilePath(), QFileInfo(resource).canonicalFilePath());
    // The command bars take their colours from the theme now loaded.
    CCustomTheme theme;
    // Colour 31 is #C86400, and hexadecimal C8, 64 and 00 are 200, 100 and 0.
    EXPECT_EQ(theme.BarColor(), RGB(200, 100, 0));
    EXPECT_EQ(theme.SecondColor(), RGB(0x10, 0x20, 0x30));
}

} // namespace
