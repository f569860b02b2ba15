// Releases built and signed by the release builder (BundleMakerBuild with a key pair made by
// openssl), served by the update double, taken by the update engine: a good release
// installs; a release changed on its way (a file whose CRC-32 was kept, a file with its row
// changed to match, a table, a record signed by another key, another release's record) is
// refused with nothing of it installed and every installed file as it was, byte for byte.
#include "PatchAgent/PatchAgentOwner.h"
#include "PatchAgent/UpdateEngine.h"

#include "ReleaseFixture.h"
#include "UpdateDoubleProcess.h"

#include "BuildPaths.h"
#include "ReleaseTables/ReleasePaths.h"
#include "platform/Profile.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct QuietOwner : IPatchAgentOwner {
    QStringList status;
    QStringList messages;
    void AddStatusLine(const QString& text) override { status << text; }
    void SetFileCount(int) override {}
    void SetCurrentFile(const QString&) override {}
    void SetFileProgress(int) override {}
    void SetGroups(int, int) override {}
    bool CancelRequested() const override { return false; }
    bool AskRetry(int) override { return false; }
    void ShowMessage(const QString& text) override { messages << text; }
    void DispatchEvents() override {}
};

using Tree = QMap<QString, QByteArray>; // relative path -> bytes

// Every file below the folder but the updater's own log and work folder.
Tree ReadTree(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        if (relative == QLatin1String("VerDown.log") || relative.startsWith(QLatin1String("Temp/")))
            continue;
        tree.insert(relative, ReleaseFixture::Read(root + QLatin1Char('/') + relative));
    }
    return tree;
}

void WriteTree(const QString& root, const Tree& tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        ReleaseFixture::Write(root + QLatin1Char('/') + it.key(), it.value());
}

// Four bytes that, appended, give the bytes the CRC-32 `target`: the register is run back
// from the end value over four unknown bytes (each step's table entry is found by its top
// byte), then met with the register after the bytes.
QByteArray CrcKeepingTail(const QByteArray& bytes, quint32 target)
{
    quint32 table[256];
    quint8 byTopByte[256];
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
        byTopByte[c >> 24] = quint8(i);
    }
    quint32 reg = ~target;
    for (int k = 0; k < 4; ++k) {
        const quint8 i = byTopByte[reg >> 24];
        reg = ((reg ^ table[i]) << 8) | i;
    }
    reg ^= ~quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    return QByteArray(reinterpret_cast<const char*>(&reg), 4); // little-endian, as the register runs
}

class SignedRelease : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReleaseFixture::MakeKeyPair(Path("private.pem"), Path("public.pem"));
        // The installation's files, release 1 and then release 2 (four files changed, two of
        // them in the Map group).
        const Tree first{{"Launcher.ini", "[Launcher]\r\nv=1\r\n"},
                         {"image/Logo.bmp", "BM logo"},
                         {"Form/Quote.xml", "<Form name='Quote' v='1'/>"},
                         {"Form/Order.xml", "<Form name='Order' v='1'/>"},
                         {"Data/Request/WATCH.xml", "<Request/>"},
                         {"Bin10/FormDialogs.dll", QByteArray(3000, 'm')},
                         {"Data/config.ini", "[Config]\r\nv=1\r\n"}};
        m_second = first;
        m_second["Launcher.ini"] = "[Launcher]\r\nv=2\r\n";
        m_second["Form/Quote.xml"] = "<Form name='Quote' v='2'/>";
        m_second["Form/Order.xml"] = "<Form name='Order' v='2'/>";
        m_second["Data/config.ini"] = "[Config]\r\nv=2\r\n";
        ASSERT_TRUE(Build(first, Path("release1"), QStringLiteral("2026121901"), 1));
        ASSERT_TRUE(Build(m_second, Path("release2"), QStringLiteral("2026121902"), 2));

        // Release 1 installed by the updater into an empty installation with the key.
        ASSERT_TRUE(ReleaseFixture::Write(Path("install/Data/ReleaseKey.pem"), ReleaseFixture::Read(Path("public.pem"))));
        QuietOwner owner;
        ASSERT_EQ(Update(Path("release1"), Path("install"), &owner), 1) << owner.status.join(u'\n').toStdString();
        ASSERT_TRUE(owner.messages.isEmpty()) << owner.messages.join(u'\n').toStdString();
        m_installed = ReadTree(Path("install"));
        ASSERT_EQ(m_installed.value(QStringLiteral("form/Quote.xml")), first["Form/Quote.xml"]);
    }

    QString Path(const char* relative) const { return m_dir.filePath(QLatin1String(relative)); }

    // The release builder's program with these words.
    static ToolRun Builder(const QStringList& words)
    {
        return runExternalTool(ProgramFile(QStringLiteral("BundleMakerBuild")), words);
    }

    // Builds release `number` of the files with the fixture's key, or with the words given.
    bool Build(const Tree& files, const QString& release, const QString& version, int number, QStringList words = {})
    {
        const QString source = release + QStringLiteral("-source");
        WriteTree(source, files);
        if (words.isEmpty())
            words = {QStringLiteral("-signingkey"), Path("private.pem")};
        const ToolRun built = Builder(words + QStringList{QStringLiteral("-release"), QString::number(number), source, release, version});
        EXPECT_TRUE(built.ok()) << built.out.toStdString() << built.err.toStdString();
        return built.ok();
    }

    // Runs the update engine of the installation against the release served by the double
    // over HTTP; its result. The files the double sent are in m_fetched.
    int Update(const QString& release, const QString& install, QuietOwner* owner)
    {
        UpdateDoubleProcess server;
        if (!server.Start(release))
            return -100;
        CPatchAgentImpl engine(install);
        engine.SetOwner(owner);
        engine.SetServer(QStringLiteral("http://127.0.0.1:%1/").arg(server.HttpPort()), {}, {}, {}, 21);
        const int result = engine.RunUpdate();
        m_refused = engine.Refused();
        m_fetched.clear();
        for (const QString& request : server.TakeRequests())
            m_fetched << request.section(QLatin1Char('/'), -1);
        return result;
    }

    QTemporaryDir m_dir;
    Tree m_second;
    Tree m_installed;
    bool m_refused = false;
    QStringList m_fetched;
};

} // namespace

TEST_F(SignedRelease, BuiltAndServedReleaseInstalls)
{
    QuietOwner owner;
    ASSERT_EQ(Update(Path("release2"), Path("install"), &owner), 1) << owner.status.join(u'\n').toStdString();
    EXPECT_FALSE(m_refused);
    EXPECT_TRUE(owner.messages.isEmpty()) << owner.messages.join(u'\n').toStdString();
    for (auto it = m_second.cbegin(); it != m_second.cend(); ++it) {
        // Found as the updater places a row (folders in any case, modules under their built names).
        const QString installed = InstalledFilePath(Path("install"), QString(it.key()).replace(u'/', u'\\'));
        EXPECT_EQ(ReleaseFixture::Read(installed), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), {}, Path("install/Version.ini")),
              QStringLiteral("2026121902"));
    // Only what changed came, besides the record and the tables.
    QStringList files = m_fetched.filter(QRegularExpression(QStringLiteral("\\.(bz|xml)$")));
    for (const QString& table : ReleaseGroupTables())
        files.removeAll(table);
    files.sort();
    EXPECT_EQ(files.join(u' ').toStdString(), "Launcher.ini.bz Order.xml Quote.xml config.ini.bz");
}

TEST_F(SignedRelease, TamperedReleasesLeaveTheInstalledFilesAsTheyWere)
{
    const QString release = Path("release2");
    const auto rewriteMapTable = [&](const std::function<void(CVersionTable&)>& change) {
        std::optional<CVersionTable> table = ReadVersionTable(release + QStringLiteral("/Map.xml"), false);
        ASSERT_TRUE(table);
        change(*table);
        QList<CVersionRow> rows;
        for (const CVersionRow& row : table->rows)
            if (!row.IsVersionRow())
                rows << row;
        ASSERT_TRUE(WriteVersionTable(release + QStringLiteral("/Map.xml"), table->version, rows, false));
    };
    const QByteArray quote = m_second["Form/Quote.xml"];
    const QByteArray changed = "<Form name='Quote' v='2' script='evil()'/>";
    const struct {
        const char* name;
        std::function<void()> tamper;
        bool filesFetched; // refused at a file, after the signatures checked
    } cases[] = {
        {"a file changed on the server with its CRC-32 kept",
         [&] {
             // Of the same size too, so that only its digest tells it apart.
             QByteArray head = quote.left(quote.size() - 4);
             head.replace("Quote", "Evil!");
             const QByteArray forged = head + CrcKeepingTail(head, quint32(ReleaseFixture::Crc(quote).toUInt(nullptr, 16)));
             ASSERT_EQ(ReleaseFixture::Crc(forged), ReleaseFixture::Crc(quote));
             ASSERT_EQ(forged.size(), quote.size());
             ASSERT_TRUE(ReleaseFixture::Write(release + QStringLiteral("/form/Quote.xml"), forged));
         },
         true},
        {"a file changed with its CRC-32 row changed to match",
         [&] {
             ASSERT_TRUE(ReleaseFixture::Write(release + QStringLiteral("/form/Quote.xml"), changed));
             rewriteMapTable([&](CVersionTable& table) {
                 for (CVersionRow& row : table.rows)
                     if (row.name == QLatin1String("Quote.xml"))
                         row.crc = ReleaseFixture::Crc(changed);
             });
         },
         false},
        {"a table changed",
         [&] {
             rewriteMapTable([](CVersionTable& table) {
                 table.rows.append({QStringLiteral("Extra.xml"), QStringLiteral("form"), QStringLiteral("0"), QStringLiteral("1234"), {}});
             });
         },
         false},
        {"the record signed by another key",
         [&] {
             ReleaseFixture::MakeKeyPair(Path("other.pem"), Path("other-public.pem"));
             const QByteArray record = ReleaseFixture::Read(release + QStringLiteral("/ReleaseRecord.txt"));
             ASSERT_TRUE(ReleaseFixture::Write(release + QStringLiteral("/ReleaseRecord.txt.sig"),
                                               SignReleaseRecord(Path("other.pem"), {}, record).value_or(QByteArray())));
         },
         false},
        {"the record of the release before, over this one's tables",
         [&] {
             for (const char* name : {"ReleaseRecord.txt", "ReleaseRecord.txt.sig"}) {
                 QFile::remove(release + QLatin1Char('/') + QLatin1String(name));
                 ASSERT_TRUE(QFile::copy(Path("release1/") + QLatin1String(name), release + QLatin1Char('/') + QLatin1String(name)));
             }
         },
         false},
    };
    const QString clean = Path("release2-clean");
    ASSERT_TRUE(QDir(release).rename(release, clean));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(release).removeRecursively();
        WriteTree(release, ReadTree(clean));
        c.tamper();
        QDir(Path("install")).removeRecursively();
        WriteTree(Path("install"), m_installed);

        QuietOwner owner;
        EXPECT_EQ(Update(release, Path("install"), &owner), 1) << "the installed terminal starts";
        EXPECT_TRUE(m_refused);
        ASSERT_EQ(owner.messages.size(), 1) << owner.status.join(u'\n').toStdString();
        EXPECT_TRUE(owner.messages[0].startsWith(QLatin1String("The release on the update server is refused: ")))
            << owner.messages[0].toStdString();
        const QString log = QString::fromLocal8Bit(ReleaseFixture::Read(Path("install/VerDown.log")));
        EXPECT_TRUE(log.contains(QLatin1String("Release refused: "))) << log.toStdString();

        // Nothing of release 2 is installed, not even the groups before the one refused.
        EXPECT_EQ(ReadTree(Path("install")), m_installed);
        if (c.filesFetched) {
            EXPECT_TRUE(owner.status.contains(QStringLiteral("Digest Error : form\\Quote.xml")))
                << owner.status.join(u'\n').toStdString();
        } else {
            // Refused before any file was fetched.
            for (const QString& file : m_fetched.filter(QRegularExpression(QStringLiteral("\\.(bz|xml)$"))))
                EXPECT_TRUE(ReleaseGroupTables().contains(file)) << file.toStdString() << " was fetched";
        }
        EXPECT_TRUE(QDir(Path("install/Temp")).entryList(QDir::Files).isEmpty())
            << QDir(Path("install/Temp")).entryList(QDir::Files).join(u' ').toStdString();
    }

    // Without the key the installation takes no release at all.
    QDir(release).removeRecursively();
    WriteTree(release, ReadTree(clean));
    QDir(Path("install")).removeRecursively();
    Tree keyless = m_installed;
    keyless.remove(QStringLiteral("Data/ReleaseKey.pem"));
    WriteTree(Path("install"), keyless);
    QuietOwner owner;
    EXPECT_EQ(Update(release, Path("install"), &owner), 1);
    EXPECT_TRUE(m_refused);
    EXPECT_EQ(ReadTree(Path("install")), keyless);
    EXPECT_TRUE(owner.messages.value(0).contains(QLatin1String("holds no release key"))) << owner.messages.value(0).toStdString();
    EXPECT_TRUE(m_fetched.isEmpty()) << "nothing is asked of the server";
}

// The builder renews the record of a release without building it: the installation takes
// the renewed record (nothing else comes), and from then on the record before it is a
// rollback it refuses.
TEST_F(SignedRelease, ARenewedRecordInstallsAndTheOneBeforeItIsARollback)
{
    QuietOwner owner;
    ASSERT_EQ(Update(Path("release2"), Path("install"), &owner), 1);
    ASSERT_FALSE(m_refused);
    const Tree second = ReadTree(Path("install"));
    WriteTree(Path("release2-renewed"), ReadTree(Path("release2")));
    const ToolRun renewed = Builder({QStringLiteral("-renew"), QStringLiteral("-signingkey"), Path("private.pem"), QStringLiteral("-days"),
                                     QStringLiteral("10"), Path("release2-renewed")});
    ASSERT_TRUE(renewed.ok()) << renewed.out.toStdString() << renewed.err.toStdString();
    EXPECT_TRUE(renewed.out.contains("\nRELEASE 3 renewed until ")) << renewed.out.toStdString();
    const std::optional<CReleaseRecord> record =
        ReadReleaseRecord(ReleaseFixture::Read(Path("release2-renewed/ReleaseRecord.txt")));
    ASSERT_TRUE(record);
    EXPECT_LT(record->expires, QDateTime::currentDateTimeUtc().addDays(11));
    EXPECT_EQ(record->tables, ReadReleaseRecord(ReleaseFixture::Read(Path("release2/ReleaseRecord.txt")))->tables);

    QuietOwner again;
    ASSERT_EQ(Update(Path("release2-renewed"), Path("install"), &again), 1);
    EXPECT_FALSE(m_refused) << again.messages.join(u'\n').toStdString();
    EXPECT_TRUE(m_fetched.filter(QRegularExpression(QStringLiteral("\\.bz$"))).isEmpty()) << "no file comes again";
    Tree renewedTree = ReadTree(Path("install"));
    EXPECT_EQ(renewedTree.value(QStringLiteral("Data/ReleaseRecord.txt")), ReleaseFixture::Read(Path("release2-renewed/ReleaseRecord.txt")));
    for (const char* name : {"Data/ReleaseRecord.txt", "Data/ReleaseRecord.txt.sig"})
        EXPECT_NE(renewedTree.take(QLatin1String(name)), second.value(QLatin1String(name)));
    Tree secondFiles = second;
    secondFiles.remove(QStringLiteral("Data/ReleaseRecord.txt"));
    secondFiles.remove(QStringLiteral("Data/ReleaseRecord.txt.sig"));
    EXPECT_EQ(renewedTree, secondFiles);

    const Tree before = ReadTree(Path("install"));
    QuietOwner rolledBack;
    EXPECT_EQ(Update(Path("release2"), Path("install"), &rolledBack), 1) << "the installed terminal starts";
    EXPECT_TRUE(m_refused);
    EXPECT_TRUE(rolledBack.messages.value(0).contains(QLatin1String("release 2 is older than the installed release 3")))
        << rolledBack.messages.value(0).toStdString();
    EXPECT_EQ(ReadTree(Path("install")), before);
}

// The root rotates the release keys: the installation with a root key takes release 2 of the
// first key under the first list, release 3 of a second key (protected by a passphrase) under
// a list that revokes the first, and then refuses a release the first key signs even with the
// first list beside it. The builder itself refuses to sign with a key the list revokes.
TEST_F(SignedRelease, RotatedKeysInstallAndTheRevokedKeysReleaseIsRefused)
{
    ReleaseFixture::MakeKeyPair(Path("root.pem"), Path("root-public.pem"));
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"),
                                {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                                 QStringLiteral("-aes-256-cbc"), QStringLiteral("-pass"), QStringLiteral("pass:second secret"),
                                 QStringLiteral("-out"), Path("second.pem")})
                    .ok());
    ASSERT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), Path("second.pem"),
                                                            QStringLiteral("-passin"), QStringLiteral("pass:second secret"),
                                                            QStringLiteral("-pubout"), QStringLiteral("-out"), Path("second-public.pem")})
                    .ok());
    ASSERT_TRUE(ReleaseFixture::Write(Path("pass.txt"), "second secret\n"));
    QFile::setPermissions(Path("pass.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const auto& [serial, inForce, revoked] :
         {std::tuple{"1", "public.pem", ""}, std::tuple{"2", "second-public.pem", "public.pem"}}) {
        QStringList words{QStringLiteral("-keylist"), QStringLiteral("-signingkey"), Path("root.pem"), QStringLiteral("-serial"),
                          QLatin1String(serial), QStringLiteral("-inforce"), Path(inForce)};
        if (*revoked)
            words << QStringLiteral("-revoked") << Path(revoked);
        const ToolRun list = Builder(words << Path("keys") + QLatin1String(serial));
        ASSERT_TRUE(list.ok()) << list.err.toStdString();
    }
    ASSERT_TRUE(ReleaseFixture::Write(Path("install/Data/ReleaseRoot.pem"), ReleaseFixture::Read(Path("root-public.pem"))));
    const QStringList first{QStringLiteral("-signingkey"), Path("private.pem"), QStringLiteral("-rootkey"), Path("root-public.pem"),
                            QStringLiteral("-keys"), Path("keys1")};
    const QStringList second{QStringLiteral("-signingkey"), Path("second.pem"), QStringLiteral("-passfile"), Path("pass.txt"),
                             QStringLiteral("-rootkey"), Path("root-public.pem"), QStringLiteral("-keys"), Path("keys2")};

    ASSERT_TRUE(Build(m_second, Path("rotated2"), QStringLiteral("2026121902"), 2, first));
    QuietOwner owner;
    ASSERT_EQ(Update(Path("rotated2"), Path("install"), &owner), 1);
    ASSERT_FALSE(m_refused) << owner.messages.join(u'\n').toStdString();
    EXPECT_EQ(ReadReleaseKeyList(ReleaseFixture::Read(Path("install/Data/ReleaseKeys.txt")))->serial, 1u);

    Tree third = m_second;
    third["Launcher.ini"] = "[Launcher]\r\nv=3\r\n";
    ASSERT_TRUE(Build(third, Path("rotated3"), QStringLiteral("2026121903"), 3, second));
    QuietOwner rotated;
    ASSERT_EQ(Update(Path("rotated3"), Path("install"), &rotated), 1);
    ASSERT_FALSE(m_refused) << rotated.messages.join(u'\n').toStdString();
    EXPECT_EQ(ReleaseFixture::Read(Path("install/Launcher.ini")), third["Launcher.ini"]);
    EXPECT_EQ(ReadReleaseKeyList(ReleaseFixture::Read(Path("install/Data/ReleaseKeys.txt")))->serial, 2u);

    // The builder does not sign with the revoked key under the list that revokes it...
    const ToolRun refused = Builder(QStringList{QStringLiteral("-signingkey"), Path("private.pem"), QStringLiteral("-rootkey"),
                                                Path("root-public.pem"), QStringLiteral("-keys"), Path("keys2"), Path("release2-source"),
                                                Path("revoked4"), QStringLiteral("2026121904")});
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.err.contains("the signing key is not in force")) << refused.err.toStdString();
    // ... and a release of the stolen key under the old list is refused by the installation.
    Tree fourth = third;
    fourth["Launcher.ini"] = "[Launcher]\r\nv=4\r\n";
    ASSERT_TRUE(Build(fourth, Path("stolen4"), QStringLiteral("2026121904"), 4, first));
    const Tree before = ReadTree(Path("install"));
    QuietOwner stolen;
    EXPECT_EQ(Update(Path("stolen4"), Path("install"), &stolen), 1);
    EXPECT_TRUE(m_refused);
    EXPECT_TRUE(stolen.messages.value(0).contains(QLatin1String("the release record is signed by the revoked key ")))
        << stolen.messages.value(0).toStdString();
    EXPECT_EQ(ReadTree(Path("install")), before);
}

// A release from before records (signed tables and manifests only) gets its first record
// from the builder, which signs it only once every table's signature and every file checks:
// a file changed on the server signs nothing. The installation then takes that release.
TEST_F(SignedRelease, ATableSignedReleaseGetsItsFirstRecordOnlyWhenEverythingChecks)
{
    WriteTree(Path("unrecorded"), ReadTree(Path("release2")));
    for (const char* name : {"unrecorded/ReleaseRecord.txt", "unrecorded/ReleaseRecord.txt.sig"})
        ASSERT_TRUE(QFile::remove(Path(name)));
    const QStringList words{QStringLiteral("-record"), QStringLiteral("-signingkey"), Path("private.pem"), QStringLiteral("-verifykey"),
                            Path("public.pem"), QStringLiteral("-release"), QStringLiteral("2"), Path("unrecorded")};
    const QByteArray quote = ReleaseFixture::Read(Path("unrecorded/form/Quote.xml"));
    ASSERT_TRUE(ReleaseFixture::Write(Path("unrecorded/form/Quote.xml"), "<Form name='Quote' v='planted'/>"));
    const ToolRun planted = Builder(words);
    EXPECT_FALSE(planted.ok());
    EXPECT_TRUE(planted.err.contains("form/Quote.xml is not the file Map.xml signed")) << planted.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("unrecorded/ReleaseRecord.txt")));

    ASSERT_TRUE(ReleaseFixture::Write(Path("unrecorded/form/Quote.xml"), quote));
    const ToolRun recorded = Builder(words);
    ASSERT_TRUE(recorded.ok()) << recorded.err.toStdString();
    EXPECT_TRUE(recorded.out.contains("RELEASE 2 recorded: 6 tables, 7 files")) << recorded.out.toStdString();
    EXPECT_EQ(ReadReleaseRecord(ReleaseFixture::Read(Path("unrecorded/ReleaseRecord.txt")))->files,
              ReadReleaseRecord(ReleaseFixture::Read(Path("release2/ReleaseRecord.txt")))->files)
        << "the files as the build of the release had them";
    QuietOwner owner;
    ASSERT_EQ(Update(Path("unrecorded"), Path("install"), &owner), 1);
    EXPECT_FALSE(m_refused) << owner.messages.join(u'\n').toStdString();
    EXPECT_EQ(ReleaseFixture::Read(Path("install/form/Quote.xml")), quote);
}
