// The release record, the root's key list and the keys behind them: records and lists read
// back as written and refuse anything else; signatures made here check with the openssl
// tool and the tool's with us; a newer list replaces the installed one, an older or foreign
// one never does, and a revoked key's signature says so; private keys are refused when other
// users may read them and used with their passphrase; no trust file is a release's place.
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseKeys.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"

#include "ExternalTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test an empty folder and the means to fill it with openssl's keys. Unlike a fixture
// with fixed keys, it leaves each test to make the ones it needs through `MakeKey`, which returns
// the id that lists and checks know a key by.
class ReleaseTrustFixture : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // A key pair made by the openssl tool: "<name>.pem" and "<name>-public.pem"; its id.
    QByteArray MakeKey(const QString& name, const QStringList& protection = {})
    {
        // The tests sign with this file as the tool leaves it, so it has to come out closed to
        // other users. `EXPECT` is used because the fatal assertions can't stand in a function
        // that returns a value.
        EXPECT_TRUE(runExternalTool(QStringLiteral("openssl"),
                                    QStringList{QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519")}
                                        + protection + QStringList{QStringLiteral("-out"), Path(name + QStringLiteral(".pem"))})
                        .ok());
        QStringList pubout{QStringLiteral("pkey"), QStringLiteral("-in"), Path(name + QStringLiteral(".pem"))};
        // The last item of `protection` has to be the "pass:" argument: from "pass:open sesame",
        // `mid(5)` takes "open sesame", which is given again to open the key.
        if (!protection.isEmpty())
            pubout << QStringLiteral("-passin") << QStringLiteral("pass:") + protection.last().mid(5);
        pubout << QStringLiteral("-pubout") << QStringLiteral("-out") << Path(name + QStringLiteral("-public.pem"));
        EXPECT_TRUE(runExternalTool(QStringLiteral("openssl"), pubout).ok());
        return PublicKeyIdOfFile(Path(name + QStringLiteral("-public.pem")));
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        // Closed on return, so the tool can read it at once. A folder in `name` has to exist
        // already.
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    // True when the openssl tool finds the signature file a signature of the message by the
    // public key.
    bool ToolVerifies(const QString& publicKey, const QByteArray& message, const QByteArray& signatureFile)
    {
        // Both names are used again at each call, so whatever a test kept under "message" or
        // "signature" is replaced.
        Write(QStringLiteral("message"), message);
        Write(QStringLiteral("signature"), QByteArray::fromBase64(signatureFile.trimmed()));
        return runExternalTool(QStringLiteral("openssl"),
                               {QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-pubin"), QStringLiteral("-inkey"),
                                publicKey, QStringLiteral("-rawin"), QStringLiteral("-in"), Path(QStringLiteral("message")),
                                QStringLiteral("-sigfile"), Path(QStringLiteral("signature"))})
            .ok();
    }

    QTemporaryDir m_dir;
};

// Has only the form of a digest, 64 lower-case hex digits. Records are checked for form here, so
// no file needs to match it.
const QByteArray kDigest = QByteArray(64, 'a');

// The files stand in the opposite order to their tables, so a writer has to sort them. The second
// file's two sizes and digests all differ, which would show a swap, and the first one's place
// holds a blank and a "#".
CReleaseRecord SampleRecord()
{
    CReleaseRecord record;
    record.release = 7;
    // One-digit parts, so the text shows whether each is padded: "2031-05-04T03:02:01Z".
    record.expires = QDateTime(QDate(2031, 5, 4), QTime(3, 2, 1), Qt::UTC);
    record.tables = {{QStringLiteral("System.xml"), 120, kDigest}, {QStringLiteral("Map.xml"), 99, QByteArray(64, 'b')}};
    record.files = {{QStringLiteral("Map.xml"), QStringLiteral("form/a b#1.xml"), QStringLiteral("1A2B"), 5, kDigest, 5, kDigest},
                    {QStringLiteral("System.xml"), QStringLiteral("Launcher.ini.bz"), QStringLiteral("FFFFFFFF"), 40,
                     QByteArray(64, 'c'), 12, QByteArray(64, 'd')}};
    return record;
}

} // namespace

TEST_F(ReleaseTrustFixture, RecordsReadBackAsWrittenAndRefuseEverythingElse)
{
    const CReleaseRecord record = SampleRecord();
    const QByteArray bytes = WriteReleaseRecord(record);
    EXPECT_TRUE(bytes.startsWith("KAVRA RELEASE RECORD 1\nrelease 7\nexpires 2031-05-04T03:02:01Z\n"
                                 "table System.xml 120 " + kDigest + "\ntable Map.xml 99 "))
        << bytes.toStdString();
    // The place comes last on its line and may hold blanks, as "form/a b#1.xml" does; the fields
    // before it can't.
    EXPECT_TRUE(bytes.contains("\nfile System.xml FFFFFFFF 40 " + QByteArray(64, 'c') + " 12 " + QByteArray(64, 'd')
                               + " Launcher.ini.bz\nfile Map.xml 1A2B 5 "))
        << "files in the tables' order";
    const std::optional<CReleaseRecord> read = ReadReleaseRecord(bytes);
    ASSERT_TRUE(read);
    // The sample's files are in another order than the text's, so the two texts are compared and
    // not the two records.
    EXPECT_EQ(WriteReleaseRecord(*read), bytes);
    EXPECT_EQ(read->release, 7u);
    EXPECT_EQ(read->expires, record.expires);
    // Fatal, because the result is dereferenced on the next line.
    ASSERT_TRUE(read->File(QStringLiteral("Map.xml"), QStringLiteral("form/a b#1.xml")));
    EXPECT_EQ(read->File(QStringLiteral("Map.xml"), QStringLiteral("form/a b#1.xml"))->crc, QStringLiteral("1A2B"));
    // A file is found by its table and its place together; the same place under another table is
    // not a match.
    EXPECT_FALSE(read->File(QStringLiteral("System.xml"), QStringLiteral("form/a b#1.xml")));

    // `head`, `table` and `file` join to a record in the accepted form, and most cases below add a
    // single bad line to them.
    const QByteArray head = "KAVRA RELEASE RECORD 1\nrelease 7\nexpires 2031-05-04T03:02:01Z\n";
    const QByteArray table = "table System.xml 1 " + kDigest + "\n";
    const QByteArray file = "file System.xml 1A 1 " + kDigest + " 1 " + kDigest + " a.xml\n";
    // The header line with its line end is 23 bytes long, so `mid(23)` keeps all that follows it.
    // The order cases mirror the sample: System.xml before Map.xml is accepted, the reverse is
    // not. A file line needs its table's line before it, and numbers, digests and CRCs have one
    // spelling each, so no second text can stand for the same record.
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"no line end", bytes.chopped(1)},
        {"another header", "KAVRA RELEASE RECORD 2\n" + bytes.mid(23)},
        {"release 0", "KAVRA RELEASE RECORD 1\nrelease 0\nexpires 2031-05-04T03:02:01Z\n"},
        {"a leading zero", "KAVRA RELEASE RECORD 1\nrelease 07\nexpires 2031-05-04T03:02:01Z\n"},
        {"an expiry without its zone", "KAVRA RELEASE RECORD 1\nrelease 7\nexpires 2031-05-04T03:02:01\n"},
        {"an expiry that is no date", "KAVRA RELEASE RECORD 1\nrelease 7\nexpires 2031-13-04T03:02:01Z\n"},
        {"a table that is no group's", head + "table MainVerTbl.xml 1 " + kDigest + "\n"},
        {"a table twice", head + table + table},
        {"tables out of order", head + "table Map.xml 1 " + kDigest + "\n" + table},
        {"an upper-case digest", head + "table System.xml 1 " + kDigest.toUpper() + "\n"},
        {"a negative size", head + "table System.xml -1 " + kDigest + "\n"},
        {"a file of a table not listed", head + "file System.xml 1A 1 " + kDigest + " 1 " + kDigest + " a.xml\n"},
        {"a file twice", head + table + file + file},
        {"a CRC of 0", head + table + "file System.xml 0 1 " + kDigest + " 1 " + kDigest + " a.xml\n"},
        {"a lower-case CRC", head + table + "file System.xml 1a 1 " + kDigest + " 1 " + kDigest + " a.xml\n"},
        {"a file without place", head + table + "file System.xml 1A 1 " + kDigest + " 1 " + kDigest + " \n"},
        {"a carriage return", head + table + "file System.xml 1A 1 " + kDigest + " 1 " + kDigest + " a.xml\r\n"},
        {"another line", head + table + "expires 2031-05-04T03:02:01Z\n"},
    };
    for (const auto& c : refused) {
        // Declared anew for each case, so the message has to come from this reading.
        QString error;
        EXPECT_FALSE(ReadReleaseRecord(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST_F(ReleaseTrustFixture, KeyListsAndRecordsAreSignedAsTheToolChecksThem)
{
    const QByteArray root = MakeKey(QStringLiteral("root"));
    const QByteArray release = MakeKey(QStringLiteral("release"));
    // Checked before the ids go into lists and comparisons, which would mean little with an empty
    // one.
    ASSERT_EQ(root.size(), 64);
    // The id belongs to the pair: the private file leads to the same one as the public file.
    EXPECT_EQ(PublicKeyIdOfPrivateKey(Path(QStringLiteral("root.pem")), {}), root);

    // Serial, keys, revoked keys. The root's own id is among the revoked ones as sample data; the
    // list still checks with the root below.
    const CReleaseKeyList list{3, {release}, {root}};
    const QByteArray bytes = WriteReleaseKeyList(list);
    EXPECT_EQ(bytes, "KAVRA RELEASE KEYS 1\nserial 3\nkey " + release + "\nrevoked " + root + "\n");
    EXPECT_EQ(ReadReleaseKeyList(bytes), list);
    const std::optional<QByteArray> signature = SignReleaseKeyList(Path(QStringLiteral("root.pem")), {}, bytes);
    ASSERT_TRUE(signature);
    // The signed message starts with a line of its own that isn't in the list's file, so a
    // signature of the bare list would not do. `ToolVerifies` therefore gets that line and the
    // list joined.
    EXPECT_TRUE(ToolVerifies(Path(QStringLiteral("root-public.pem")), "KAVRA RELEASE KEYS SIGNATURE 1\n" + bytes, *signature));
    EXPECT_EQ(VerifyReleaseKeyList(root, bytes, *signature), list);
    // `release` is a key in this very list, yet being listed allows it to sign records, not lists.
    EXPECT_FALSE(VerifyReleaseKeyList(release, bytes, *signature)) << "signed by the root, not by a release key";
    EXPECT_FALSE(VerifyReleaseKeyList(root, bytes + "key " + root + "\n", *signature));
    // In turn: a serial of 0, a key that is no id, a key twice, a revoked line before a key line,
    // and an id in upper case.
    for (const QByteArray& bad : {QByteArray("KAVRA RELEASE KEYS 1\nserial 0\n"), QByteArray("KAVRA RELEASE KEYS 1\nserial 1\nkey x\n"),
                                  "KAVRA RELEASE KEYS 1\nserial 1\nkey " + root + "\nkey " + root + "\n",
                                  "KAVRA RELEASE KEYS 1\nserial 1\nrevoked " + root + "\nkey " + release + "\n",
                                  "KAVRA RELEASE KEYS 1\nserial 1\nkey " + root.toUpper() + "\n"})
        EXPECT_FALSE(ReadReleaseKeyList(bad)) << bad.toStdString();

    // A record's signature by a release key, made here and by the tool.
    const QByteArray record = WriteReleaseRecord(SampleRecord());
    const std::optional<QByteArray> recordSignature = SignReleaseRecord(Path(QStringLiteral("release.pem")), {}, record);
    ASSERT_TRUE(recordSignature);
    EXPECT_TRUE(ToolVerifies(Path(QStringLiteral("release-public.pem")), ReleaseRecordMessage(record), *recordSignature));
    // The tool signs what `ReleaseRecordMessage` returns, not the record's bare text.
    Write(QStringLiteral("message"), ReleaseRecordMessage(record));
    const ToolRun tool = runExternalTool(QStringLiteral("openssl"),
                                         {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"),
                                          Path(QStringLiteral("release.pem")), QStringLiteral("-rawin"), QStringLiteral("-in"),
                                          Path(QStringLiteral("message"))});
    ASSERT_TRUE(tool.ok()) << tool.err.toStdString();
    // The root's id, the single key used without a root, and the list in force.
    const CReleaseTrust trust{root, {}, list};
    EXPECT_EQ(CheckRecordSignature(trust, record, tool.out.toBase64() + '\n'), RecordSignature::Valid);
    // One added byte makes the signature `Invalid`, the same answer as for an unknown key.
    EXPECT_EQ(CheckRecordSignature(trust, record + "x", *recordSignature), RecordSignature::Invalid);
    // The line end belongs to the signature's form, so the same Base64 without it is refused.
    EXPECT_EQ(CheckRecordSignature(trust, record, recordSignature->trimmed()), RecordSignature::Invalid) << "no line end";
    // Without a root, the one key of the installation.
    EXPECT_EQ(CheckRecordSignature({{}, release, {}}, record, *recordSignature), RecordSignature::Valid);
    // The root's id is now taken as the only release key, and it did not make this signature.
    EXPECT_EQ(CheckRecordSignature({{}, root, {}}, record, *recordSignature), RecordSignature::Invalid);
}

// The root rotates the release keys: a newer list replaces the installed one, an older one,
// one the root did not sign or none leaves it; a release signed by a key the list in force
// revoked is told apart from one signed by no known key.
TEST_F(ReleaseTrustFixture, RotatedKeyListsReplaceTheInstalledOneOnlyWhenNewer)
{
    const QByteArray root = MakeKey(QStringLiteral("root"));
    const QByteArray other = MakeKey(QStringLiteral("other"));
    const QByteArray first = MakeKey(QStringLiteral("first"));
    const QByteArray second = MakeKey(QStringLiteral("second"));
    // Returns a list's text with its signature. If signing fails the signature is empty, which no
    // check accepts, so the case fails instead of the test reading an empty optional.
    const auto signedBy = [&](const QString& signer, const CReleaseKeyList& list) {
        const QByteArray bytes = WriteReleaseKeyList(list);
        return std::pair{bytes, SignReleaseKeyList(Path(signer + QStringLiteral(".pem")), {}, bytes).value_or(QByteArray())};
    };
    // List two takes over from list one: it adds the second key and revokes the first. The foreign
    // list has the highest serial, 9, but another root's signature, so it would win if serials
    // were compared before signatures.
    const auto one = signedBy(QStringLiteral("root"), {1, {first}, {}});
    const auto two = signedBy(QStringLiteral("root"), {2, {second}, {first}});
    const auto foreign = signedBy(QStringLiteral("other"), {9, {other}, {first, second}});
    // An empty pair stands for no list. Serial 0 is free to mean "none" because the reader refuses
    // it in a list. In the last case the installed text has grown by a line while its signature
    // stayed, so it counts as no list, even with nothing offered in its place.
    const struct {
        const char* name;
        std::pair<QByteArray, QByteArray> installed;
        std::pair<QByteArray, QByteArray> offered;
        quint64 serial; // 0: none
        bool install;
    } cases[] = {
        {"a newer list", one, two, 2, true},
        {"the same list", two, two, 2, false},
        {"an older list", two, one, 2, false},
        {"a list of another root", one, foreign, 1, false},
        {"none offered", one, {}, 1, false},
        {"the first list", {}, one, 1, true},
        {"none at all", {}, {}, 0, false},
        {"only a foreign one", {}, foreign, 0, false},
        {"an installed list changed", {one.first + "key " + other + "\n", one.second}, {}, 0, false},
    };
    for (const auto& c : cases) {
        // Starts as true, so the cases that expect false show that `ChooseKeyList` sets it even
        // when it finds no list.
        bool install = true;
        QString error;
        const std::optional<CReleaseKeyList> chosen =
            ChooseKeyList(root, c.installed.first, c.installed.second, c.offered.first, c.offered.second, &install, &error);
        EXPECT_EQ(chosen ? chosen->serial : 0, c.serial) << c.name;
        EXPECT_EQ(install, c.install) << c.name;
        // The message is there exactly when no list is in force. A foreign offer beside a good
        // installed list is passed over without one: serial 1 stays and `error` is empty.
        EXPECT_EQ(error.isEmpty(), bool(chosen)) << c.name;
    }

    const QByteArray record = WriteReleaseRecord(SampleRecord());
    const QByteArray byFirst = SignReleaseRecord(Path(QStringLiteral("first.pem")), {}, record).value_or(QByteArray());
    const QByteArray bySecond = SignReleaseRecord(Path(QStringLiteral("second.pem")), {}, record).value_or(QByteArray());
    // The two trusts differ in their list alone, so the different answers for the same signature
    // below come from the rotation.
    const CReleaseTrust before{root, {}, ReadReleaseKeyList(one.first)};
    const CReleaseTrust after{root, {}, ReadReleaseKeyList(two.first)};
    QByteArray signer;
    EXPECT_EQ(CheckRecordSignature(before, record, byFirst, &signer), RecordSignature::Valid);
    EXPECT_EQ(signer, first);
    EXPECT_EQ(CheckRecordSignature(before, record, bySecond), RecordSignature::Invalid);
    // The key is still recognised after its revocation, so the signer's id can be reported along
    // with the refusal.
    EXPECT_EQ(CheckRecordSignature(after, record, byFirst, &signer), RecordSignature::RevokedKey);
    EXPECT_EQ(signer, first);
    EXPECT_EQ(CheckRecordSignature(after, record, bySecond), RecordSignature::Valid);
    // With a root set but no list, no release key is known, and the root does not stand in for
    // one.
    EXPECT_EQ(CheckRecordSignature({root, {}, std::nullopt}, record, bySecond), RecordSignature::Invalid) << "no list, no key";
}

TEST_F(ReleaseTrustFixture, PrivateKeysAreTheirOwnersAloneAndOpenWithTheirPassphrase)
{
    MakeKey(QStringLiteral("plain"));
    // The arguments encrypt the private key's file; the id comes from the public key and needs no
    // passphrase later.
    const QByteArray locked = MakeKey(QStringLiteral("locked"), {QStringLiteral("-aes-256-cbc"), QStringLiteral("-pass"),
                                                                 QStringLiteral("pass:open sesame")});
    const QString lockedKey = Path(QStringLiteral("locked.pem"));
    // Told from the file alone, before any passphrase is given.
    EXPECT_TRUE(PrivateKeyNeedsPassphrase(lockedKey));
    EXPECT_FALSE(PrivateKeyNeedsPassphrase(Path(QStringLiteral("plain.pem"))));
    // A missing and a wrong passphrase are the same problem to the caller, who can ask again in
    // both cases; only the message tells them apart.
    const struct {
        const char* passphrase;
        KeyProblem problem;
        const char* said;
    } cases[] = {{"", KeyProblem::NeedsPassphrase, "needs its passphrase"},
                 {"wrong", KeyProblem::NeedsPassphrase, "is not right"},
                 {"open sesame", KeyProblem::None, ""}};
    for (const auto& c : cases) {
        QString error;
        // Starts with a value that no case expects, so `SignMessage` has to set it, on success
        // too.
        KeyProblem problem = KeyProblem::Other;
        const std::optional<QByteArray> signature = SignMessage(lockedKey, c.passphrase, "message", &error, &problem);
        EXPECT_EQ(problem, c.problem) << c.passphrase;
        EXPECT_TRUE(error.contains(QLatin1String(c.said))) << error.toStdString();
        EXPECT_EQ(bool(signature), c.problem == KeyProblem::None);
        if (signature) {
            // The id returned by `MakeKey` is enough to check with; no key file is read for it
            // here.
            EXPECT_TRUE(VerifyMessage(locked, "message", *signature));
        }
    }
    // A table's signature takes the passphrase too.
    EXPECT_TRUE(SignRelease(lockedKey, QStringLiteral("System.xml"), "table", "manifest", nullptr, "open sesame"));

    // A key other users may read (or change) is refused before it is read.
    for (const QFileDevice::Permissions extra : {QFileDevice::ReadGroup, QFileDevice::ReadOther, QFileDevice::WriteGroup}) {
        // Replaces the whole set of permissions, so each round has one extra right: 0640, 0604,
        // then 0620. Being writable by the group is enough for a refusal, even where the group
        // can't read.
        QFile::setPermissions(Path(QStringLiteral("plain.pem")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | extra);
        QString error;
        // Starts as `None`, so `Other` below has to come from the call. No passphrase would help
        // here, hence not `NeedsPassphrase`.
        KeyProblem problem = KeyProblem::None;
        EXPECT_FALSE(SignMessage(Path(QStringLiteral("plain.pem")), {}, "message", &error, &problem));
        EXPECT_EQ(problem, KeyProblem::Other);
        EXPECT_TRUE(error.contains(QLatin1String("(chmod 600)"))) << error.toStdString();
    }
    // The same key signs again once the extra rights are gone, so the permissions alone caused the
    // refusals.
    QFile::setPermissions(Path(QStringLiteral("plain.pem")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(SignMessage(Path(QStringLiteral("plain.pem")), {}, "message"));
}

// A place is compared as the updater installs it: "X.exe" is the program "X", folders and
// the files that exist match without regard to case, so no spelling of a row's text reaches
// a trust file or the work folder.
TEST_F(ReleaseTrustFixture, NoSpellingOfARowReachesATrustFileOrTheWorkFolder)
{
    const QString root = Path(QStringLiteral("install"));
    // These files exist so that other spellings can be matched against the disk. The record and
    // the signature files are left out on purpose of the lookup: they are asked for below and are
    // protected without existing.
    for (const char* file : {"Data/ReleaseKey.pem", "Data/ReleaseRoot.pem", "Data/ReleaseKeys.txt", "Temp/x"}) {
        // `QFile` makes no folders, so they have to be there before `Write`.
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + QLatin1String(file)).path());
        Write(QStringLiteral("install/") + QLatin1String(file), "x");
    }
    // A place that isn't empty means the row is refused. "Data\\ReleaseKey.pem.exe" loses its
    // ending and becomes the key file; ".", a doubled separator and "x\\.." fall away, though no
    // folder "x" exists. The work folder is protected as a whole, at any depth and by its bare
    // name.
    for (const char* relative : {"Data\\ReleaseKey.pem", "data\\releasekey.pem", "DATA/ReleaseKey.PEM", "Data\\ReleaseKey.pem.exe",
                                 "data\\RELEASEKEY.PEM.EXE", "Data\\.\\ReleaseKey.pem", "Data\\\\ReleaseKey.pem",
                                 "Data\\x\\..\\ReleaseKey.pem", "Data\\ReleaseRoot.pem.exe", "Data\\ReleaseKeys.txt",
                                 "Data\\ReleaseKeys.txt.sig", "Data\\ReleaseRecord.txt", "data\\releaserecord.txt.sig.exe",
                                 "Temp\\Modules.xml", "temp\\a\\b.dll", "TEMP"})
        EXPECT_FALSE(ProtectedReleasePlace(root, QLatin1String(relative)).isEmpty()) << relative;
    // The whole place has to match, not a part of it. ".old" stays and ".dll" becomes ".so", so
    // both name other files; the key's name in another folder is free, "Temporary" merely begins
    // like the work folder, and a "Temp" inside Data is not the one at the top.
    for (const char* relative : {"Data\\ReleaseKey.pem.old", "Data\\ReleaseKey.pem.dll", "Bin10\\ReleaseKey.pem", "ReleaseKey.pem",
                                 "Data\\master\\public.pem", "Temporary\\x.xml", "Data\\Temp\\x.xml"})
        EXPECT_TRUE(ProtectedReleasePlace(root, QLatin1String(relative)).isEmpty()) << relative;
}
