/*
 * Checks the password cipher against what the openssl program computes, then follows passwords and
 * versions through environment files in a temporary folder. One cipher object, tied to a key file
 * below that folder, is handed both to the file functions and to the settings, so what one step
 * enciphers a later step can read. Dates are passed in and not taken from the clock, which keeps
 * the expected versions fixed. The tests of the cipher need openssl on the machine, as its output
 * is the reference.
 */
#include "RecordingBundleLog.h"
#include "BundleMaker/BundleSettings.h"
#include "BundleMaker/EnvironmentFile.h"
#include "BundleMaker/PasswordCipher.h"

#include "ExternalTool.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {


// The cipher's text for a password as openssl computes it: AES-128-ECB with PKCS#7 under
// the key string and zero bytes up to 16, in Base64.
QString OpensslText(const QByteArray& password, const QByteArray& key)
{
    // The key may have at most 16 bytes. A key of 10 bytes gets 6 zero bytes, and -K then receives
    // the full 32 hex digits.
    QByteArray bytes = key;
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    // The password is the tool's input, not an argument. -A keeps the Base64 on one line, where
    // openssl would otherwise break long text and the comparison would fail.
    const ToolRun run = runExternalTool(QStringLiteral("openssl"),
                                        {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-K"),
                                         QString::fromLatin1(bytes.toHex()), QStringLiteral("-base64"), QStringLiteral("-A")},
                                        password);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning QString does not allow.
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QString::fromLatin1(run.out.trimmed());
}

// A file that cannot be opened gives empty bytes, so it shows up as a failed comparison in the
// caller.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// m_dir must stay declared before m_cipher, whose initialiser takes its path from it. gtest makes
// a new fixture for each test, so no key or file passes from one test to the next.
class EnvironmentFixture : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    CPasswordCipher m_cipher{m_dir.filePath(QStringLiteral("keys/BundleMaker.key"))};
    RecordingBundleLog m_log;
};

} // namespace

// The clear texts include two that are valid Base64: "abc=" decodes to 2 bytes and "AAAA" to 3,
// neither a multiple of the 16-byte block.
TEST(BundleMakerCipher, MatchesOpensslAndReadsClearText)
{
    const QByteArray key = CPasswordCipher::BuiltInKey();
    // The lengths cover the padding's edges: nothing at all, part of a block, and exactly 16
    // bytes, where PKCS#7 adds a whole second block.
    for (const char* password : {"", "secret", "0123456789abcdef", "pass word!"}) {
        const QString text = CPasswordCipher::Encipher(QString::fromLatin1(password), key);
        EXPECT_EQ(text, OpensslText(password, key)) << password;
        EXPECT_EQ(CPasswordCipher::Decipher(text, key), QString::fromLatin1(password)) << password;
    }
    // An empty password still becomes one block of padding: 16 bytes, which Base64 writes as 24
    // characters.
    EXPECT_EQ(CPasswordCipher::Encipher(QString(), key).size(), 24);
    // A password stored in clear text is no whole number of blocks: it is used as it stands.
    for (const char* clear : {"secret", "abc=", "AAAA"})
        EXPECT_EQ(CPasswordCipher::Decipher(QString::fromLatin1(clear), key), QString::fromLatin1(clear)) << clear;
}

TEST_F(EnvironmentFixture, NewFilesUseTheUsersKeyFileAndOldFilesStayReadable)
{
    // The first request for the user's key brings the key file and its folder into being. It has
    // to come before the permissions are read.
    const QByteArray userKey = m_cipher.UserKey();
    ASSERT_FALSE(userKey.isEmpty()) << m_cipher.Error().toStdString();
    const QFileDevice::Permissions permissions =
        QFileInfo(m_dir.filePath(QStringLiteral("keys/BundleMaker.key"))).permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    // Any one of the four bits makes the masked value non-zero and fails the test.
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                | QFileDevice::WriteOther));
    EXPECT_NE(userKey, CPasswordCipher::BuiltInKey());
    // The leading "*" marks text under the user's key. Deciphering marked text with the built-in
    // key must hand it back unchanged, while ReadPassword() takes the mark as the sign to use the
    // user's key.
    const QString written = m_cipher.WritePassword(QStringLiteral("pw1"));
    EXPECT_EQ(written, QStringLiteral("*") + OpensslText("pw1", userKey));
    EXPECT_EQ(CPasswordCipher::Decipher(written, CPasswordCipher::BuiltInKey()), written);
    EXPECT_EQ(m_cipher.ReadPassword(written), QStringLiteral("pw1"));
    // A file of an older copy, under the shared key.
    EXPECT_EQ(m_cipher.ReadPassword(OpensslText("old", CPasswordCipher::BuiltInKey())), QStringLiteral("old"));
    // Older files stay readable whatever their passwords: text under the shared key that
    // happens to decipher under the user's key with a padding that looks right is not
    // taken for the password.
    int misread = 0;
    // A wrongly deciphered block ends in a valid-looking single padding byte about once in 256
    // times, so 3000 different passwords should meet that case about a dozen times. The largest
    // product, 2999 * 7919, fits an int.
    for (int i = 0; i < 3000; ++i) {
        const QString password = QStringLiteral("pw%1").arg(i * 7919);
        misread += m_cipher.ReadPassword(CPasswordCipher::Encipher(password, CPasswordCipher::BuiltInKey())) != password;
    }
    EXPECT_EQ(misread, 0);
    // The same key again from the file.
    CPasswordCipher again(m_dir.filePath(QStringLiteral("keys/BundleMaker.key")));
    // A second cipher object on the same path must load the stored key. A newly made one would
    // leave earlier files unreadable.
    EXPECT_EQ(again.UserKey(), userKey);
}

TEST_F(EnvironmentFixture, EnvironmentFileWritesAndReadsBack)
{
    // The values hold "&", "<" and ">", which XML must escape, and the second upload server has an
    // empty password, which must come back empty.
    CBundleEnvironment environment;
    environment.workFolder = QStringLiteral("/work/R&D release");
    environment.download = CSvrInfoSftp{QStringLiteral("10.0.0.1"), QStringLiteral("/rel"), QStringLiteral("down"),
                                        QStringLiteral("p<w>")};
    environment.version = {QStringLiteral("20261219"), QStringLiteral("03")};
    environment.uploads = {{QStringLiteral("10.0.0.2"), QStringLiteral("/a"), QStringLiteral("u1"), QStringLiteral("x")},
                           {QStringLiteral("10.0.0.3"), QStringLiteral("/b"), QStringLiteral("u2"), QString()}};
    const QString path = Path(QStringLiteral("TargetBundleMakerEnv.xml"));
    ASSERT_TRUE(WriteEnvironmentFile(path, environment, m_cipher));

    const QByteArray bytes = ReadFile(path);
    // The byte order mark FF FE is followed by 41 characters of two bytes each, hence 82. The u""
    // literal has the host's byte order, so the comparison suits a little-endian machine.
    const QByteArray start = QByteArray("\xFF\xFE", 2)
                             + QByteArray(reinterpret_cast<const char*>(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 82);
    EXPECT_TRUE(bytes.startsWith(start));
    // The text starts after the two bytes of the mark, and its length is given in 16-bit units,
    // not bytes.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_FALSE(text.contains(QStringLiteral("p<w>"))) << "passwords are enciphered";
    EXPECT_TRUE(text.indexOf(QStringLiteral("<WORKDIR>")) < text.indexOf(QStringLiteral("<DOWN"))
                && text.indexOf(QStringLiteral("<DOWN")) < text.indexOf(QStringLiteral("<VERDATE>"))
                && text.indexOf(QStringLiteral("<VERNUM>")) < text.indexOf(QStringLiteral("<UP")));

    const auto read = ReadEnvironmentFile(path, m_cipher);
    // Stops here on a failed read, because the lines below dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->workFolder, environment.workFolder);
    EXPECT_EQ(read->download, environment.download);
    EXPECT_EQ(read->version.Text(), QStringLiteral("2026121903"));
    EXPECT_EQ(read->uploads, environment.uploads);
    EXPECT_EQ(ListEnvironmentFiles(m_dir.path()), QStringList{QStringLiteral("TargetBundleMakerEnv.xml")});
}

TEST_F(EnvironmentFixture, LoadingAdvancesTheVersionAndDropsTheLastEnvironment)
{
    const QDate today(2026, 12, 19);
    CBundleSettings settings(m_dir.path(), &m_cipher, &m_log);
    // A missing file is made from the settings and read back.
    ASSERT_TRUE(settings.LoadEnvironment(QStringLiteral("ABundleMakerEnv.xml"), today));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("ABundleMakerEnv.xml"))));
    EXPECT_EQ(settings.Environment().version.Text(), QStringLiteral("2026121901"));
    settings.Environment().download = CSvrInfoSftp{QStringLiteral("h"), QStringLiteral("/p"), QStringLiteral("u"),
                                                   QStringLiteral("pw")};
    EXPECT_FALSE(settings.AddUploadServer({QStringLiteral("h"), QString(), QStringLiteral("u"), QStringLiteral("pw")}));
    // value(0) gives an empty string when nothing was logged, so the check fails without an
    // out-of-range access.
    EXPECT_EQ(m_log.lines.value(0), QStringLiteral("1 Check Upload Server Infomation."));
    EXPECT_TRUE(settings.AddUploadServer({QStringLiteral("h2"), QStringLiteral("/r"), QStringLiteral("u2"), QStringLiteral("pw2")}));
    // The display line hides the password behind "****" and writes a backslash before the folder's
    // slash.
    EXPECT_EQ(settings.UploadServerLines(), QStringList{QStringLiteral("u2::****@h2\\/r")});
    // The version advances on loading, but from what the file holds. Without this save and the
    // next one, the loads would count from the same stored number again.
    ASSERT_TRUE(settings.SaveEnvironment());

    // Twice on one day: the minor number moves on by two; on the next day it starts at 01.
    ASSERT_TRUE(settings.LoadEnvironment(QStringLiteral("ABundleMakerEnv.xml"), today));
    EXPECT_EQ(settings.Environment().version.Text(), QStringLiteral("2026121902"));
    ASSERT_TRUE(settings.SaveEnvironment());
    ASSERT_TRUE(settings.LoadEnvironment(QStringLiteral("ABundleMakerEnv.xml"), today));
    EXPECT_EQ(settings.Environment().version.Text(), QStringLiteral("2026121903"));
    EXPECT_EQ(settings.Environment().download->password, QStringLiteral("pw"));
    // The file still holds 02 of the day before, as 03 was not saved. A new date restarts the
    // count whatever the old number was.
    ASSERT_TRUE(settings.LoadEnvironment(QStringLiteral("ABundleMakerEnv.xml"), today.addDays(1)));
    EXPECT_EQ(settings.Environment().version.Text(), QStringLiteral("2026122001"));

    // Another target without a download server does not inherit this one's.
    CBundleEnvironment other;
    other.workFolder = QStringLiteral("/other");
    ASSERT_TRUE(WriteEnvironmentFile(Path(QStringLiteral("BBundleMakerEnv.xml")), other, m_cipher));
    // The same settings object still holds the first target's servers, so this shows that loading
    // replaces the environment and does not merge into it.
    ASSERT_TRUE(settings.LoadEnvironment(QStringLiteral("BBundleMakerEnv.xml"), today));
    EXPECT_FALSE(settings.Environment().download.has_value());
    EXPECT_TRUE(settings.Environment().uploads.isEmpty());
}

TEST_F(EnvironmentFixture, TheHundredthBuildOfADayIsRefused)
{
    CBundleEnvironment environment;
    // The minor number has two digits, so 99 has no successor on the same date.
    environment.version = {QStringLiteral("20261219"), QStringLiteral("99")};
    ASSERT_TRUE(WriteEnvironmentFile(Path(QStringLiteral("FullBundleMakerEnv.xml")), environment, m_cipher));
    CBundleSettings settings(m_dir.path(), &m_cipher, &m_log);
    EXPECT_FALSE(settings.LoadEnvironment(QStringLiteral("FullBundleMakerEnv.xml"), QDate(2026, 12, 19)));
    EXPECT_FALSE(settings.VersionUsable());
    // The refusal does not stick: the same settings object loads the file once it has room again.
    // "09" becomes "10", so the text is counted as a number.
    environment.version.minor = QStringLiteral("09");
    ASSERT_TRUE(WriteEnvironmentFile(Path(QStringLiteral("FullBundleMakerEnv.xml")), environment, m_cipher));
    EXPECT_TRUE(settings.LoadEnvironment(QStringLiteral("FullBundleMakerEnv.xml"), QDate(2026, 12, 19)));
    EXPECT_EQ(settings.Environment().version.minor, QStringLiteral("10"));
}
