/*
 * Checks how Windows-style path names become real files on a disk that tells upper from lower
 * case, and where the install root and the dump folder come from. Each test has its own temporary
 * tree, to which the fixture points three environment variables. The path functions take settings
 * from SettingsFile(), so a test writes a setting before the call that depends on it. Resolving a
 * name under C:\Temp also acts on the disk: it makes the dump folder or narrows its permissions.
 */
#include "TestSupport.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using platform_test::EnvGuard;

namespace {

class Paths : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here or below keeps the test body from running, so no test works on half
        // a tree.
        ASSERT_TRUE(m_dir.isValid());
        QDir top(m_dir.path());
        for (const char* folder : {"root/Bin", "root/Data/Sub", "root/UserData/Guest", "config", "cache"})
            ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
        // twin.ini and Twin.INI differ in case alone, so the fixture needs a file system that
        // keeps both.
        for (const char* file : {"root/Data/Sub/New_Fill.dat", "root/Data/config.xml", "root/Data/twin.ini", "root/Data/Twin.INI"}) {
            QFile f(top.filePath(QString::fromLatin1(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // Joins names only: nothing is matched or created, so it can also name files that must not
    // exist. UTF-8 lets a test pass names beyond ASCII.
    QString path(const char* relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }

    // Must stay above the guards: their initializers call m_dir.filePath, and members are built in
    // order of declaration and destroyed in reverse.
    QTemporaryDir m_dir;
    EnvGuard m_root{"KAVRA_ROOT", m_dir.filePath(QStringLiteral("root"))};
    EnvGuard m_config{"KAVRA_CONFIG_DIR", m_dir.filePath(QStringLiteral("config"))};
    EnvGuard m_cache{"XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache"))};
};

TEST_F(Paths, WindowsFormPathsMapToRealFiles)
{
    // Without this setting C:\Temp would map to the default folder under the cache. SetUp leaves
    // "dump" out, so that the resolution has to make it.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Paths"), QStringLiteral("Dump"), path("dump"), SettingsFile()));
    // On Linux toNativeSeparators keeps "/", so the replacement is what yields the backslashes.
    const QString rootWithBackslashes = QDir::toNativeSeparators(path("root")).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Each part is matched against the disk without regard to case; from the first part that is
    // not found, the rest stays as written. Data\Missing\x.txt thus keeps Missing/x.txt below the
    // real Data. C:\Temp counts only as a whole folder name: C:\Tempest\x merely loses its drive
    // and becomes /Tempest/x.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Data\\sub\\new_fill.DAT"), path("root/Data/Sub/New_Fill.dat")},
        {QStringLiteral("data\\Config.XML"), path("root/Data/config.xml")},
        // Two names in other cases: the first in name order (capitals first).
        {QStringLiteral("Data\\TWIN.ini"), path("root/Data/Twin.INI")},
        {QStringLiteral("DATA\\Sub\\"), path("root/Data/Sub/")},
        {QStringLiteral("Data\\Missing\\x.txt"), path("root/Data/Missing/x.txt")},
        // The folder as written, the file in another case, or no such file in it.
        {QStringLiteral("Data\\Sub\\NEW_FILL.DAT"), path("root/Data/Sub/New_Fill.dat")},
        {QStringLiteral("Data\\Sub\\Absent.dat"), path("root/Data/Sub/Absent.dat")},
        {QStringLiteral("bin10\\ScreenShell"), path("root/bin10/ScreenShell")},
        {QStringLiteral("Data\\..\\bin"), path("root/Bin")},
        {QStringLiteral("userdata/guest/Board.cfg"), path("root/UserData/Guest/Board.cfg")},
        {rootWithBackslashes + QStringLiteral("\\DATA\\SUB"), path("root/Data/Sub")},
        {QStringLiteral("C:\\Temp\\RealAutoData.dat"), path("dump/RealAutoData.dat")},
        {QStringLiteral("c:\\TEMP"), path("dump")},
        {QStringLiteral("C:\\Tempest\\x"), QStringLiteral("/Tempest/x")},
        {QStringLiteral("D:\\foo\\bar"), QStringLiteral("/foo/bar")},
        {QString(), QString()},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ResolvePath(input), expected) << input.toStdString();
    EXPECT_EQ(InstallFolder(QStringLiteral("data")), path("root/Data"));
    // The dump folder is made on first use, for its owner only.
    EXPECT_EQ(QFileInfo(path("dump")).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
}

TEST_F(Paths, WhatAPathNamesIsToldAsItsResolutionFindsIt)
{
    ASSERT_TRUE(QFile::link(path("root/Data/config.xml"), path("root/Data/Link.xml")));
    // gone.xml is never made, so this link exists while its target does not; such a name has to
    // count as nothing.
    ASSERT_TRUE(QFile::link(path("root/Data/gone.xml"), path("root/Data/Broken.xml")));
    // A name of other letters than ASCII's is matched as a text.
    QFile unicode(path("root/Data/Ünïcode.txt"));
    ASSERT_TRUE(unicode.open(QIODevice::WriteOnly));
    // What each path names: a regular file, a folder, or nothing.
    const QString files[] = {QStringLiteral("Data\\sub\\new_fill.DAT"), QStringLiteral("DATA\\Sub\\NEW_FILL.DAT"),
                             QStringLiteral("data\\Twin.ini"), QStringLiteral("Data\\link.XML"),
                             QString::fromUtf8("data\\üNÏCODE.TXT"), path("root/Data/config.xml"),
                             path("root/data/CONFIG.xml")};
    const QString folders[] = {QStringLiteral("data\\SUB"), QStringLiteral("Data\\Sub\\")};
    // Besides missing names: a path that goes on below a regular file, a name without the accents
    // of the real one, and names with an embedded null character. Cut at that null, the latter
    // would name existing files and wrongly be found.
    const QString nothing[] = {QStringLiteral("Data\\Broken.xml"), QStringLiteral("Data\\Sub\\Absent.dat"),
                               QStringLiteral("Data\\Missing\\Deeper\\x.txt"),
                               QStringLiteral("Data\\Sub\\New_Fill.dat\\x"), QStringLiteral("data\\UNICODE.TXT"),
                               QStringLiteral("data\\Twin.ini") + QChar(0) + QStringLiteral("x"),
                               path("root/Data/config.xml") + QChar(0) + QStringLiteral(".bak"), QString()};
    // Holds the two direct checks to the answer QFileInfo gives for the resolved path, so the
    // shortcut and the full resolution cannot drift apart.
    const auto expect = [](const QString& name, bool exists, bool file) {
        // Each as ResolvePath's result tells it.
        const QFileInfo found(ResolvePath(name));
        // An empty name resolves to an empty path; the extra condition makes it count as naming
        // nothing.
        EXPECT_EQ(found.exists() && !name.isEmpty(), exists) << name.toStdString();
        EXPECT_EQ(found.isFile() && !name.isEmpty(), file) << name.toStdString();
        EXPECT_EQ(ResolvedPathExists(name), exists) << name.toStdString();
        EXPECT_EQ(ResolvedPathIsFile(name), file) << name.toStdString();
    };
    for (const QString& name : files)
        expect(name, true, true);
    for (const QString& name : folders)
        expect(name, true, false);
    for (const QString& name : nothing)
        expect(name, false, false);
}

TEST_F(Paths, RootComesFromEnvironmentThenSettingThenProgramFolder)
{
    EXPECT_EQ(InstallRoot(), path("root"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Paths"), QStringLiteral("Root"), path("root/Data"),
                                          SettingsFile()));
    // The setting now names another folder, yet the environment variable still wins.
    EXPECT_EQ(InstallRoot(), path("root"));
    {
        // Takes the variable out for this block only, which lets the setting show through.
        EnvGuard noRoot("KAVRA_ROOT", QString());
        EXPECT_EQ(InstallRoot(), path("root/Data"));
        // A null value deletes the key, which leaves neither source. The root is then the parent
        // of the program's folder: /x/Bin would give /x.
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Paths"), QStringLiteral("Root"), QString(), SettingsFile()));
        EXPECT_EQ(InstallRoot(), QFileInfo(ProgramFolder()).absolutePath());
    }
}

TEST_F(Paths, DefaultDumpFolderIsPrivateUnderTheCache)
{
    // No Dump setting is written in this test, so the default below XDG_CACHE_HOME applies.
    const QString dump = DumpFolder();
    EXPECT_EQ(dump, path("cache/kavra/dump"));
    const QFileInfo info(dump);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    // A folder that others could read is narrowed again.
    QFile::setPermissions(dump, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Others have just been given read and execute rights (mode 0705). Resolving a name in the
    // folder must take the read right away again, even though the folder already exists.
    EXPECT_EQ(ResolvePath(QStringLiteral("C:\\Temp\\a.log")), dump + QStringLiteral("/a.log"));
    EXPECT_EQ(QFileInfo(dump).permissions() & QFile::ReadOther, 0);
}

} // namespace
