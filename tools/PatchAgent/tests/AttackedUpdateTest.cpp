// The update double as an attacker who holds the update server or the network: an
// installation at release 2 (keys of a root's key list), then the server bends the next
// update one way in turn. The updater program refuses each with its message, leaves the
// installation byte for byte as it was, and starts the installed terminal.
#include "ReleaseFixture.h"
#include "UpdateDoubleProcess.h"

#include "BuildPaths.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Tree = QMap<QString, QByteArray>;

// Declared ahead because the cases below take the fixture by reference.
class AttackedUpdate;

// One way to bend the update and what must follow. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores. The text in said is searched for
// inside the error output, so messages with a varying end are cut short before it.
struct AttackCase {
    const char* name;
    std::function<void(AttackedUpdate&)> attack;
    const char* said; // what the updater writes about it
    bool keyListInstalled = false; // the server's newer key list is taken
    bool serverListChanged = false; // the attack is in the installation's own server list
};

// Each test gets its own installation and server. The parameter is an index into kCases.
class AttackedUpdate : public ::testing::TestWithParam<int> {
public:
    static const AttackCase kCases[];

    // The order matters: the release is published before the double serves it, and the server list
    // is written after the start because it needs the port. The real updater then installs release
    // 2, and the tree it leaves is what each case is compared with.
    void SetUp() override
    {
        m_release.UseRootKey();
        // Stands in for the terminal and writes its arguments one to a line. The rename at the end
        // means that whoever waits for shell-args.txt finds it complete.
        const QByteArray stub = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$KAVRA_ROOT/shell-args.tmp\"\n"
                                "mv \"$KAVRA_ROOT/shell-args.tmp\" \"$KAVRA_ROOT/shell-args.txt\"\n";
        ASSERT_TRUE(ReleaseFixture::Write(Path("Bin10/ScreenShell"), stub));
        QFile(Path("Bin10/ScreenShell")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A short deadline for one file, as the program's setting gives it.
        ASSERT_TRUE(ReleaseFixture::Write(m_release.m_dir.filePath(QStringLiteral("config/settings.ini")),
                                          "[PatchAgent]\nFileDeadline=2\n"));

        PublishRelease(2);
        ASSERT_TRUE(m_double.Start(m_release.Server()));
        WriteServerList({});
        const QString err = Run();
        ASSERT_EQ(m_process.exitCode(), 0) << err.toStdString();
        // Proves that release 2 was really installed. Otherwise an updater that does nothing would
        // pass all the comparisons later.
        ASSERT_EQ(ReleaseFixture::Read(Path("form/Quote.xml")), QByteArray("<Form v='2'/>")) << err.toStdString();
        // Without this, ShellWords would find the note of this first start and not wait for the
        // one under test.
        QFile::remove(Path("shell-args.txt"));
        m_installed = ReadTree();
        // Kept for the case that puts this older table among the tables of release 3.
        m_release2Config = ReleaseFixture::Read(m_release.Server() + QStringLiteral("/Config.xml"));
    }

    QString Path(const QString& relative) const { return m_release.Install() + QLatin1Char('/') + relative; }

    // Release n of the four files, its tables and record published.
    void PublishRelease(quint64 n, const std::function<void()>& extra = {})
    {
        // Starts from nothing, so that a release lists its own files and none left from the one
        // published before.
        m_release.m_rows.clear();
        m_release.m_digests.clear();
        m_release.m_files.clear();
        const QByteArray v = QByteArray::number(n);
        m_release.AddFile(QStringLiteral("System.xml"), QString(), QStringLiteral("Launcher.ini"), "[Launcher]\r\nv=" + v + "\r\n");
        m_release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Form"), QStringLiteral("Quote.xml"), "<Form v='" + v + "'/>");
        m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("Tool.dll"), "tool " + v);
        m_release.AddFile(QStringLiteral("Config.xml"), QStringLiteral("Data"), QStringLiteral("config.ini"), "[Config]\r\nv=" + v + "\r\n");
        // Runs before Publish, so that the rows it adds go into the published tables like the
        // other four.
        if (extra)
            extra();
        m_release.Publish(QStringLiteral("202612190") + QString::number(n), n);
    }

    // Must run after the double has started, since the port goes into the URL. The name "Real"
    // comes back as the terminal's "-Real" argument, and deleteItems is a comma-separated list of
    // paths.
    void WriteServerList(const QString& deleteItems)
    {
        ASSERT_TRUE(ReleaseFixture::Write(
            Path("Data/AutoUpdate.xml"),
            QStringLiteral("<AutoUpdate><serverhttp name=\"Real\" main=\"Bin10\\ScreenShell.exe\" delfile=\"%1\">"
                           "http://127.0.0.1:%2/</serverhttp></AutoUpdate>")
                .arg(deleteItems)
                .arg(m_double.HttpPort())
                .toUtf8()));
    }

    // The updater as the Launcher starts it; its error output (boxes and status lines).
    QString Run()
    {
        m_process.setProgram(ProgramFile(QStringLiteral("PatchAgent")));
        m_process.setArguments({QStringLiteral("-main"), QStringLiteral("-run")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KAVRA_ROOT"), m_release.Install());
        environment.insert(QStringLiteral("KAVRA_CONFIG_DIR"), m_release.m_dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(m_process.waitForFinished(60000));
        return QString::fromUtf8(m_process.readAllStandardError());
    }

    // The terminal is a process of its own and may write its note after the updater has ended, so
    // this polls for up to 10 seconds. No value means it never started, while an empty list means
    // it started without arguments.
    std::optional<QStringList> ShellWords()
    {
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(Path("shell-args.txt"))) {
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(20);
        }
        return QString::fromUtf8(ReleaseFixture::Read(Path("shell-args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Every file of the installation but the updater's log, its work folder and the stub's
    // note of its start.
    Tree ReadTree() const
    {
        // Keyed by relative path, so two trees can be compared directly. Only files are read, so
        // an empty folder that is added or lost does not show.
        Tree tree;
        QDirIterator it(m_release.Install(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(m_release.Install()).relativeFilePath(it.next());
            if (relative == QLatin1String("VerDown.log") || relative.startsWith(QLatin1String("Temp/"))
                || relative.startsWith(QLatin1String("shell-args")))
                continue;
            tree.insert(relative, ReleaseFixture::Read(Path(relative)));
        }
        return tree;
    }

    // Members are destroyed in reverse order, so the process and the double go before the release
    // whose folders they use.
    ReleaseFixture m_release;
    UpdateDoubleProcess m_double;
    QProcess m_process;
    Tree m_installed;
    QByteArray m_release2Config;
};

// A table that lists a file of its own, as an attacker would have the updater read it.
QByteArray EvilTable()
{
    return "<?xml version=\"1.0\"?><MAINVERTBL VERSION='9'><MAINVER NAME=\"evil.sh.bz\" PATH=\"bin10\">1234</MAINVER>"
           "</MAINVERTBL>";
}

// Each change runs after SetUp, when release 2 is both installed and on the server. Most cases
// publish a proper release 3 first and then bend one thing, so that nothing else can be the reason
// for the refusal.
const AttackCase AttackedUpdate::kCases[] = {
    {"OlderRelease", [](AttackedUpdate& t) { t.PublishRelease(1); }, "release 1 is older than the installed release 2"},
    {"ExpiredRecord",
     [](AttackedUpdate& t) {
         t.PublishRelease(3);
         // Publishes the record again with an end one day in the past, while the tables and files
         // of release 3 stay as they were.
         t.m_release.PublishRecord(3, QDateTime::currentDateTimeUtc().addDays(-1));
     },
     "the record of release 3 expired on "},
    {"TwoReleasesMixed",
     [](AttackedUpdate& t) {
         t.PublishRelease(3);
         // Only this table goes back to release 2; the record still describes the one of release
         // 3.
         ReleaseFixture::Write(t.m_release.Server() + QStringLiteral("/Config.xml"), t.m_release2Config);
     },
     "Config.xml is not the table release 3 signed"},
    {"DripOneByteASecond",
     [](AttackedUpdate& t) {
         t.PublishRelease(3);
         // The 2 seconds in the expected message come from FileDeadline=2, written in SetUp.
         t.m_double.Command(QStringLiteral("drip Quote.xml"));
     },
     "Quote.xml did not arrive within 2 seconds"},
    {"EndlessBody",
     [](AttackedUpdate& t) {
         t.PublishRelease(3);
         t.m_double.Command(QStringLiteral("endless Config.xml"));
     },
     "the server sends more of Config.xml than the "},
    {"Bzip2BombInsteadOfASignedFile",
     [](AttackedUpdate& t) {
         t.PublishRelease(3);
         // Swapped after publishing, so the tables still describe the small Tool.dll. The expected
         // message is about the bytes sent, so the cut comes during the download and not while
         // unpacking.
         ReleaseFixture::Write(t.m_release.Server() + QStringLiteral("/bin10/Tool.dll.bz"),
                               ReleaseFixture::Read(RootFile(QStringLiteral("net/PackCodec/tests/data/zeros-300M.bz2"))));
     },
     "the server sends more of Tool.dll.bz than the 46 bytes it may hold"},
    {"Bzip2BombSigned",
     [](AttackedUpdate& t) {
         // Even a bomb the release key signed unpacks no further than the size it signs.
         t.PublishRelease(3, [&t] {
             // Here the big archive is part of the release, listed with the content "small". Those
             // 5 letters are the 5 bytes in the expected message.
             t.m_release.AddStoredFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("Bomb.dll"),
                                       ReleaseFixture::Read(RootFile(QStringLiteral("net/PackCodec/tests/data/zeros-300M.bz2"))),
                                       "small");
         });
     },
     "bin10\\Bomb.dll.bz does not unpack to the 5 bytes the release signed"},
    {"KeyRowThroughTheExeRule",
     [](AttackedUpdate& t) {
         t.PublishRelease(3, [&t] {
             // The row's path differs from the trust file's in case and by the added ".exe", yet
             // the message must name Data\ReleaseRoot.pem. The comparison therefore has to be made
             // on the place where the file would land.
             t.m_release.AddFile(QStringLiteral("System.xml"), QStringLiteral("data"), QStringLiteral("ReleaseRoot.pem.exe"),
                                 "-----BEGIN PUBLIC KEY-----\nthe attacker's\n");
         });
     },
     "lands on the installation's release trust file Data\\ReleaseRoot.pem"},
    {"TableSwappedAfterItsCheck",
     [](AttackedUpdate& t) {
         // A row that would land where the updater keeps what it fetched.
         t.PublishRelease(3, [&t] {
             // The row is published like any other, so the refusal must come from its destination
             // inside Temp.
             t.m_release.AddFile(QStringLiteral("System.xml"), QStringLiteral("Temp"), QStringLiteral("Modules.xml"), EvilTable());
         });
     },
     "lands on the updater's work folder Temp"},
    {"RevokedKey",
     [](AttackedUpdate& t) {
         const QString second = t.m_release.m_dir.filePath(QStringLiteral("second.pem"));
         ReleaseFixture::MakeKeyPair(second, second + QStringLiteral(".pub"));
         // List 2 names the second key and revokes the one that signs release 3 below. The list
         // itself is accepted, so this case sets keyListInstalled.
         t.m_release.PublishKeyList(2, {second + QStringLiteral(".pub")},
                                    {t.m_release.m_dir.filePath(QStringLiteral("release-public.pem"))});
         t.PublishRelease(3); // still signed by the key the list revokes
     },
     "the release record is signed by the revoked key ", true},
    {"DeleteListAimedAtTheKeys",
     [](AttackedUpdate& t) { t.WriteServerList(QStringLiteral("Data\\ReleaseRoot.pem.exe,data\\releaserecord.txt,Temp")); },
     "PatchAgent status: Refused path : Data\\ReleaseRoot.pem.exe (the installation's release trust file "
     "Data\\ReleaseRoot.pem)",
     false, true},
};

} // namespace

// Bends the update, runs the updater once more, then checks the message, the start of the terminal
// and the installed files. The exit code is 0 even when a release is refused.
TEST_P(AttackedUpdate, IsRefusedAndTheInstalledTerminalStarts)
{
    const AttackCase& c = kCases[GetParam()];
    c.attack(*this);
    // This change is made in the installation itself, so the tree to compare with is read again
    // before the updater runs.
    if (c.serverListChanged)
        m_installed = ReadTree();
    const QString err = Run();
    EXPECT_EQ(m_process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String(c.said))) << err.toStdString();
    // A refused delete path is only a status line and no release is turned down, so no message box
    // is expected there.
    if (!QLatin1String(c.said).startsWith(QLatin1String("PatchAgent status:"))) {
        EXPECT_TRUE(err.contains(QStringLiteral("PatchAgent box: The release on the update server is refused: ")))
            << err.toStdString();
    }
    EXPECT_EQ(ShellWords(), (QStringList{"-main", "-Real"})) << "the installed terminal starts";

    Tree after = ReadTree();
    if (c.keyListInstalled) {
        // The newer list is taken at once: the revocation stays whatever the server sends next.
        const std::optional<CReleaseKeyList> list =
            ReadReleaseKeyList(after.take(QStringLiteral("Data/ReleaseKeys.txt")));
        // ASSERT, since the next line reads the list and must not run without one.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->serial, 2u);
        // The key list and its signature leave both trees (take already removed the list from this
        // one), so that the comparison below covers all the other files.
        after.remove(QStringLiteral("Data/ReleaseKeys.txt.sig"));
        m_installed.remove(QStringLiteral("Data/ReleaseKeys.txt"));
        m_installed.remove(QStringLiteral("Data/ReleaseKeys.txt.sig"));
    }
    // Comparing the names first makes a failure show which files were added or lost; the next
    // check compares the contents too.
    EXPECT_EQ(after.keys(), m_installed.keys());
    EXPECT_TRUE(after == m_installed) << "the installation is byte for byte as it was";
    // Checked separately because ReadTree leaves out everything under Temp.
    EXPECT_FALSE(QFileInfo::exists(Path("Temp/Release"))) << "nothing fetched is left behind";
}

// The end of Range is exclusive and taken from the table's size, so a new row in kCases becomes a
// test without a change here.
INSTANTIATE_TEST_SUITE_P(Attacks, AttackedUpdate, ::testing::Range(0, int(std::size(AttackedUpdate::kCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(AttackedUpdate::kCases[info.param].name); });
