/*
 * Exercises the registry calls end to end, checking the returned error codes, the values read back
 * and the text file behind them. Each test gets its own fixture object, so it starts with a fresh
 * temporary directory and must create the keys it needs. Within a test the order of calls matters,
 * since later checks rely on keys, values and handles left by earlier steps.
 */
#include "TestSupport.h"

#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using platform_test::EnvGuard;

namespace {

class Registry : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // Must stay declared after m_dir, whose path its initializer reads. Members are destroyed in
    // reverse order, so this guard goes before the directory is removed.
    EnvGuard m_config{"KAVRA_CONFIG_DIR", m_dir.filePath(QStringLiteral("config"))};
};

TEST_F(Registry, ValuesLiveInTheUsersFile)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavra\\Chart"), &key), ERROR_SUCCESS);
    // Texts that a line-based file could easily damage: outer blanks, backslashes, a line break,
    // quotes, non-ASCII letters and nothing at all. Each overwrites the same value, so the empty
    // one must stay last for the file check at the end of this test.
    const QString texts[] = {
        QStringLiteral("plain"), QStringLiteral("  blanks at both ends  "), QStringLiteral("C:\\Temp\\x.dat"),
        QStringLiteral("two\r\nlines"), QStringLiteral("\"quoted\""), QStringLiteral("한글 ā"), QString(""),
    };
    for (const QString& text : texts) {
        ASSERT_EQ(RegSetStringValue(key, QStringLiteral("Text"), text), ERROR_SUCCESS);
        QString back;
        EXPECT_EQ(RegQueryStringValue(key, QStringLiteral("text"), &back), ERROR_SUCCESS);
        EXPECT_EQ(back, text);
    }
    // 4294967294 does not fit a signed 32-bit integer, so this catches a number stored or parsed
    // as signed.
    EXPECT_EQ(RegSetDwordValue(key, QStringLiteral("Count"), 0xFFFFFFFEu), ERROR_SUCCESS);
    // A null name addresses the key's default value, which is kept apart from the named ones.
    EXPECT_EQ(RegSetStringValue(key, QString(), QStringLiteral("default")), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Another handle, spelled in another case, reads the same values back from the file.
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\kavra\\chart\\"), &key), ERROR_SUCCESS);
    DWORD number = 0;
    EXPECT_EQ(RegQueryDwordValue(key, QStringLiteral("COUNT"), &number), ERROR_SUCCESS);
    EXPECT_EQ(number, 0xFFFFFFFEu);
    QString text;
    EXPECT_EQ(RegQueryStringValue(key, QString(), &text), ERROR_SUCCESS);
    EXPECT_EQ(text, QStringLiteral("default"));
    // Wrong type, missing value, deleted value.
    EXPECT_EQ(RegQueryDwordValue(key, QStringLiteral("Text"), &number), ERROR_UNSUPPORTED_TYPE);
    // Count still exists here, so a type mismatch is reported differently from an absent value.
    EXPECT_EQ(RegQueryStringValue(key, QStringLiteral("Count"), &text), ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(RegQueryStringValue(key, QStringLiteral("Absent"), &text), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(key, QStringLiteral("Count")), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryDwordValue(key, QStringLiteral("Count"), &number), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(key, QStringLiteral("Count")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    const QFileInfo file(RegistryFile());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.absolutePath(), m_dir.filePath(QStringLiteral("config")));
    // Checks the directory holding the file, not the file itself: mode 0700 passes, while 0750
    // leaves the group read bit set and fails.
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    // The file is plain UTF-16 text that other tools can read.
    const QString content = QString::fromUtf8(platform_test::runPython(
        QStringLiteral("import sys; sys.stdout.buffer.write(open(sys.argv[1], encoding='utf-16').read().encode('utf-8'))"),
        {file.absoluteFilePath()}));
    // Python's text mode turns \r\n into \n, so the check holds for either line ending. The header
    // keeps the spelling used at creation, not that of the later open.
    EXPECT_TRUE(content.startsWith(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Kavra\\Chart]\n"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Text=sz:\"\"\n"))) << content.toStdString();
}

TEST_F(Registry, KeysOpenOnlyWhenTheyExist)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, QStringLiteral("HARDWARE\\DESCRIPTION"), &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    // One call creates the whole path, including the levels above the last.
    ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
                           &key),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetStringValue(key, QStringLiteral("ProcessorNameString"), QStringLiteral("CPU")), ERROR_SUCCESS);
    RegCloseKey(key);

    // The keys above a created key exist; the same path under another root does not.
    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, QStringLiteral("hardware\\Description"), &parent), ERROR_SUCCESS);
    // The path is relative to the open parent handle, not to a root.
    EXPECT_EQ(RegOpenKey(parent, QStringLiteral("System\\CentralProcessor\\0"), &key), ERROR_SUCCESS);
    QString name;
    EXPECT_EQ(RegQueryStringValue(key, QStringLiteral("ProcessorNameString"), &name), ERROR_SUCCESS);
    EXPECT_EQ(name, QStringLiteral("CPU"));
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("HARDWARE\\DESCRIPTION"), &key), ERROR_FILE_NOT_FOUND);

    // Deleting a key takes the keys below it along.
    EXPECT_EQ(RegDeleteKey(parent, QStringLiteral("System")), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKey(parent, QStringLiteral("System\\CentralProcessor\\0"), &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(parent, QStringLiteral("System")), ERROR_FILE_NOT_FOUND);
    RegCloseKey(parent);
}

TEST_F(Registry, BadHandlesAndNamesAreRefused)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavra"), &key), ERROR_SUCCESS);
    // Values are stored as name=type:data lines, so an equals sign or line break in a name would
    // blur where the name ends.
    EXPECT_EQ(RegSetStringValue(key, QStringLiteral("a=b"), QStringLiteral("x")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetStringValue(key, QStringLiteral("a\nb"), QStringLiteral("x")), ERROR_INVALID_PARAMETER);
    HKEY child = nullptr;
    // Written out as is, this name would start a new line with [y], which looks like another key's
    // header.
    EXPECT_EQ(RegCreateKey(key, QStringLiteral("x\n[y]"), &child), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is no longer a key.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetDwordValue(key, QStringLiteral("n"), 1), ERROR_INVALID_HANDLE);
    // Software exists as a parent of the key created above, so the null output pointer is what
    // gets refused.
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, QStringLiteral("Software"), nullptr), ERROR_INVALID_PARAMETER);
}

} // namespace
