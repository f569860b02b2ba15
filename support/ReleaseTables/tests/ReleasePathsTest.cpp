/*
 * Checks the rules that turn a path from a table into a file of the installation. The first test
 * judges paths as text alone; the second lays out a small installation and looks names up in it,
 * so its files have to exist before the lookups.
 */
#include "ReleaseTables/ReleasePaths.h"

#include "TestInstall.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(ReleasePaths, OnlyPathsInsideTheFolderAreAccepted)
{
    struct Case {
        const char* path;
        bool inside;
        bool plainName;
    };
    // The empty path counts as inside but is no file name. Two dots matter only as a whole part,
    // so "a..b.xml" passes, and a colon is refused both as a drive and as a stream.
    const Case cases[] = {
        {"Form\\System\\Login.xml", true, false},
        {"bin10/ScreenShell.exe", true, false},
        {"", true, false},
        {"Launcher.ini", true, true},
        {"a..b.xml", true, true},
        {"..\\Windows\\win.ini", false, false},
        {"form\\..\\..\\etc", false, false},
        {"..", false, false},
        {"/etc/passwd", false, false},
        {"\\Windows", false, false},
        {"C:\\Windows\\x.dll", false, false},
        {"C:x.dll", false, false},
        {"name.xml:stream", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsInsideRelativePath(QString::fromUtf8(c.path)), c.inside);
        EXPECT_EQ(IsPlainFileName(QString::fromUtf8(c.path)), c.plainName);
    }
    // Built from pieces because a `const char*` in the table above would end at the NUL and test
    // just "a".
    EXPECT_FALSE(IsInsideRelativePath(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
}

TEST(ReleasePaths, TableNamesMapToInstalledFiles)
{
    TestInstall install;
    ASSERT_TRUE(install.writeFile(QStringLiteral("Bin10/ScreenShell"), "program"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/Login.xml"), "form"));
    const QString root = install.root();

    // The ending is matched in either case: the program's is dropped, the library's becomes ".so",
    // others stay.
    EXPECT_EQ(InstalledFileName(QStringLiteral("ScreenShell.EXE")), QStringLiteral("ScreenShell"));
    EXPECT_EQ(InstalledFileName(QStringLiteral("FormDialogs.dll")), QStringLiteral("FormDialogs.so"));
    EXPECT_EQ(InstalledFileName(QStringLiteral("PatchAgent.bin")), QStringLiteral("PatchAgent.bin"));
    EXPECT_TRUE(IsProgramName(QStringLiteral("PatchAgent.bin")));
    EXPECT_FALSE(IsProgramName(QStringLiteral("Login.xml")));

    // Lower-cased table paths find the folders as they were installed.
    EXPECT_EQ(InstalledFilePath(root, QStringLiteral("bin10\\screenshell.exe")), install.path(QStringLiteral("Bin10/ScreenShell")));
    EXPECT_EQ(InstalledFilePath(root, QStringLiteral("form\\system\\login.xml")),
              install.path(QStringLiteral("Form/System/Login.xml")));
    // "form" takes the spelling of the folder on disk; the parts that don't exist yet keep the one
    // given.
    EXPECT_EQ(InstalledFilePath(root, QStringLiteral("form\\new\\New.xml")), install.path(QStringLiteral("Form/new/New.xml")));
    EXPECT_TRUE(InstalledFilePath(root, QStringLiteral("..\\outside.xml")).isEmpty());
    EXPECT_TRUE(InstalledFilePath(root, QStringLiteral("/etc/passwd")).isEmpty());
    // Refused here, although the empty path passes `IsInsideRelativePath`.
    EXPECT_TRUE(InstalledFilePath(root, QString()).isEmpty());

    // A program of the installation, else the built one of the program folder.
    EXPECT_EQ(InstalledProgramPath(QStringLiteral("Bin10\\ScreenShell.exe")), install.path(QStringLiteral("Bin10/ScreenShell")));
    EXPECT_TRUE(InstalledProgramPath(QStringLiteral("Bin10\\NoSuchProgram.exe")).isEmpty());
    EXPECT_TRUE(InstalledProgramPath(QStringLiteral("..\\Bin10\\ScreenShell.exe")).isEmpty());
}
