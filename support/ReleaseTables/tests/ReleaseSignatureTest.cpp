// The signature beside a group table: the manifest's digests, its reading, and the Ed25519
// signature checked against the openssl tool (keys made by it, signatures made by it read
// here and ours checked by it), so that a release can be signed or checked without us.
#include "ReleaseTables/ReleaseSignature.h"

#include "ExternalTool.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test its own folder with a new Ed25519 key pair made by openssl. Tests name files
// through `Path`, so the tool and the library work on the same ones.
class ReleaseSignature : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in `SetUp` keeps the test body from running, so no test goes on without
        // its keys.
        ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                                QStringLiteral("ed25519"), QStringLiteral("-out"), Path("private.pem")})
                        .ok());
        // Derived from the private key's file, so this has to come second.
        ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), Path("private.pem"),
                                                                QStringLiteral("-pubout"), QStringLiteral("-out"), Path("public.pem")})
                        .ok());
    }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    void Write(const char* name, const QByteArray& bytes) const
    {
        // The file is closed when `file` goes out of scope, so a tool started after `Write` sees
        // all the bytes. The assertion leaves only this helper, not the test that called it.
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // The message as the file layout describes it, made here from the description.
    static QByteArray Message(const QByteArray& table, const QByteArray& manifest)
    {
        // The table's size stands before the table, which fixes where it ends and the manifest
        // begins: for the six bytes of `kTable` the head ends in "System.xml\n6\n". The group's
        // name is fixed here, so the message fits signatures for that group alone.
        return "KAVRA RELEASE 1\nSystem.xml\n" + QByteArray::number(table.size()) + '\n' + table + manifest;
    }

    QTemporaryDir m_dir;
};

// The length is given because the bytes hold NULs; without it the array would end after "<", at
// three bytes.
const QByteArray kTable = QByteArray("\xff\xfe<\0M\0", 6);

// The SHA-256 of some bytes, as Python's hashlib gives it.
QByteArray Sha256Hex(const QByteArray& bytes)
{
    // The bytes go in through standard input, and `print` adds a line end that is trimmed below. A
    // digest from another implementation keeps an error in ours from confirming itself.
    const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                        {QStringLiteral("-c"),
                                         QStringLiteral("import hashlib, sys; print(hashlib.sha256(sys.stdin.buffer.read()).hexdigest())")},
                                        bytes);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out.trimmed();
}

} // namespace

TEST_F(ReleaseSignature, DigestsAndManifestsReadBackOrAreRefused)
{
    Write("abc", "abc");
    // The well-known SHA-256 test value for "abc", which needs no tool to compare with.
    EXPECT_EQ(Sha256HexOfFile(Path("abc")), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // A reader taking blocks of 64 KiB, for one, would need four: three make 196608 bytes and 3392
    // remain.
    Write("file", QByteArray(200000, 'x'));
    EXPECT_EQ(Sha256HexOfFile(Path("file")), Sha256Hex(QByteArray(200000, 'x')));
    // A file that can't be read gives no digest at all, which differs from the 64 digits an empty
    // file would have.
    EXPECT_TRUE(Sha256HexOfFile(Path("missing")).isEmpty());

    // These places cover a blank in a name, an empty folder, and a backslash next to an ampersand.
    const ReleaseDigests digests{{ReleaseManifestPlace(QStringLiteral("bin10"), QStringLiteral("A b.dll.bz")), Sha256Hex("a")},
                                 {ReleaseManifestPlace({}, QStringLiteral("Launcher.ini.bz")), Sha256Hex("b")},
                                 {ReleaseManifestPlace(QStringLiteral("data\\r&d"), QStringLiteral("x.xml")), Sha256Hex("c")}};
    const QByteArray manifest = WriteReleaseManifest(digests);
    // Two blanks part digest and place, and the place runs to the line end, so its own blank needs
    // no quoting. Below, the backslash has become a slash and the ampersand stays as it is.
    EXPECT_TRUE(manifest.contains("  bin10/A b.dll.bz\n"));
    EXPECT_TRUE(manifest.contains("  data/r&d/x.xml\n"));
    EXPECT_EQ(ReadReleaseManifest(manifest), digests);
    // An empty manifest is a valid one without entries: the optional holds an empty value.
    EXPECT_EQ(ReadReleaseManifest(QByteArray()), ReleaseDigests{});

    // A line in the accepted form, from which the refused ones are made. Cutting two digits off
    // the digest, for example, leaves 62 where 64 are needed.
    const QByteArray line = Sha256Hex("a") + "  a.xml\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {{"no line end", line.chopped(1)},
                   {"upper-case digits", line.toUpper()},
                   {"one blank", Sha256Hex("a") + " a.xml\n"},
                   {"no place", Sha256Hex("a") + "  \n"},
                   {"a short digest", Sha256Hex("a").mid(2) + "  a.xml\n"},
                   {"a place twice", line + line},
                   {"a carriage return", Sha256Hex("a") + "  a.xml\r\n"},
                   {"no UTF-8", Sha256Hex("a") + "  \xff.xml\n"}};
    for (const auto& c : refused) {
        // New for each case, so a message from an earlier one can't satisfy the check.
        QString error;
        EXPECT_FALSE(ReadReleaseManifest(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

// A mistake shared by our signing and our checking would cancel out, so in each direction openssl
// does one half of the work.
TEST_F(ReleaseSignature, SignedHereCheckedByOpensslAndTheOtherWayRound)
{
    const QByteArray manifest = Sha256Hex("a") + "  bin10/a.dll.bz\n";
    QString error;
    const std::optional<QByteArray> signature = SignRelease(Path("private.pem"), QStringLiteral("System.xml"), kTable, manifest, &error);
    ASSERT_TRUE(signature) << error.toStdString();
    EXPECT_TRUE(signature->endsWith('\n'));
    Write("message", Message(kTable, manifest));
    // The tool wants the raw signature, while ours is a line of Base64: 64 bytes of Ed25519
    // signature make 88 characters and the line end.
    Write("signature", QByteArray::fromBase64(signature->trimmed()));
    // `-rawin` hands over the message itself; Ed25519 signs the whole message, not a digest made
    // beforehand.
    const ToolRun checked = runExternalTool(QStringLiteral("openssl"),
                                            {QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-pubin"),
                                             QStringLiteral("-inkey"), Path("public.pem"), QStringLiteral("-rawin"),
                                             QStringLiteral("-in"), Path("message"), QStringLiteral("-sigfile"), Path("signature")});
    EXPECT_TRUE(checked.ok()) << checked.out.toStdString() << checked.err.toStdString();

    // Signed by openssl: accepted; anything changed: refused.
    const ToolRun signedByTool = runExternalTool(QStringLiteral("openssl"),
                                                 {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"),
                                                  Path("private.pem"), QStringLiteral("-rawin"), QStringLiteral("-in"), Path("message")});
    ASSERT_TRUE(signedByTool.ok()) << signedByTool.err.toStdString();
    // Brings the tool's raw bytes into the form `SignRelease` returns, Base64 with a line end.
    const QByteArray toolSignature = signedByTool.out.toBase64() + '\n';
    EXPECT_TRUE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, toolSignature, &error))
        << error.toStdString();

    // Well formed and with the same place; only the digest differs.
    const QByteArray otherManifest = Sha256Hex("b") + "  bin10/a.dll.bz\n";
    // Each case departs from the call accepted above. Moving a byte from the table to the manifest
    // leaves the joined bytes the same, so only the size in the message, 5 instead of 6, gives it
    // away. Forty characters of Base64 hold 30 bytes, too few for a signature. The "!" is outside
    // the Base64 alphabet, and a decoder that skips such characters, as `QByteArray::fromBase64`
    // does by default, would still find the good signature behind it.
    const struct {
        const char* name;
        QString key, group;
        QByteArray table, manifest, signature;
    } refused[] = {
        {"the table changed", Path("public.pem"), QStringLiteral("System.xml"), kTable + "x", manifest, toolSignature},
        {"another manifest", Path("public.pem"), QStringLiteral("System.xml"), kTable, otherManifest, toolSignature},
        {"another group's name", Path("public.pem"), QStringLiteral("Map.xml"), kTable, manifest, toolSignature},
        {"bytes moved from the table to the manifest", Path("public.pem"), QStringLiteral("System.xml"), kTable.chopped(1),
         kTable.right(1) + manifest, toolSignature},
        {"no signature", Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, {}},
        {"a signature cut short", Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, toolSignature.left(40)},
        {"no Base64", Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, "!" + toolSignature},
        {"the private key's file as the public key", Path("private.pem"), QStringLiteral("System.xml"), kTable, manifest,
         toolSignature},
        {"no key file", Path("none.pem"), QStringLiteral("System.xml"), kTable, manifest, toolSignature},
    };
    for (const auto& c : refused) {
        // `error` is shared by all cases, so it is emptied to show that this call filled it.
        error.clear();
        EXPECT_FALSE(VerifyRelease(c.key, c.group, c.table, c.manifest, c.signature, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }

    // A key of another kind neither signs nor checks.
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                            QStringLiteral("RSA"), QStringLiteral("-out"), Path("rsa.pem")})
                    .ok());
    // The file is a sound private key, so the refusal has to come from its kind, and the message
    // names the kind that is needed.
    EXPECT_FALSE(SignRelease(Path("rsa.pem"), QStringLiteral("System.xml"), kTable, manifest, &error));
    EXPECT_TRUE(error.contains(QLatin1String("Ed25519"))) << error.toStdString();
}

// The public key is the file's at every check: a key file replaced by another key's checks
// the other key's signatures only, and the first key's again once it is back.
TEST_F(ReleaseSignature, EveryCheckReadsTheKeyFileAsItIsNow)
{
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                            QStringLiteral("ed25519"), QStringLiteral("-out"), Path("other.pem")})
                    .ok());
    const QByteArray manifest = Sha256Hex("a") + "  bin10/a.dll.bz\n";
    const std::optional<QByteArray> first = SignRelease(Path("private.pem"), QStringLiteral("System.xml"), kTable, manifest);
    const std::optional<QByteArray> second = SignRelease(Path("other.pem"), QStringLiteral("System.xml"), kTable, manifest);
    ASSERT_TRUE(first && second);
    // The first key's text is kept in memory, because the rounds below overwrite its file.
    QFile firstKey(Path("public.pem"));
    ASSERT_TRUE(firstKey.open(QIODevice::ReadOnly));
    const QByteArray firstPem = firstKey.readAll();
    // Without `-out` the tool prints the PEM text, which is then taken from `otherPublic.out`.
    const ToolRun otherPublic = runExternalTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"),
                                                                            Path("other.pem"), QStringLiteral("-pubout")});
    ASSERT_TRUE(otherPublic.ok());
    // The second round starts from the "no key" text the first one left, so it also shows that a
    // failed reading isn't remembered. Both keys' PEM texts have the same length and go to the
    // same path, so neither path nor size would tell a cache that the key had changed.
    for (int round = 0; round < 2; ++round) {
        Write("public.pem", firstPem);
        EXPECT_TRUE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, *first));
        EXPECT_FALSE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, *second));
        Write("public.pem", otherPublic.out);
        EXPECT_FALSE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, *first));
        EXPECT_TRUE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, *second));
        // The same signature was accepted one step before, so only the file's new content can
        // refuse it.
        Write("public.pem", "no key");
        EXPECT_FALSE(VerifyRelease(Path("public.pem"), QStringLiteral("System.xml"), kTable, manifest, *second));
    }
}
