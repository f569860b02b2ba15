/*
 * Runs the SFTP client, the release transfers and the dialog against a real SSH server on this
 * machine, whose folders lie on the local disk, so the tests lay out and inspect the server's side
 * with plain file calls. The base fixture starts the server once per suite and gives each test its
 * own folders, log and client; the derived one adds a finished build for the upload tests. The
 * window test brings its own client, pointed at the same server, and follows one release through
 * download, build, upload and renewal. Without a local SSH server the tests are skipped.
 */
#include "LocalSshd.h"
#include "RecordingBundleLog.h"
#include "SigningKeys.h"

#include "BundleMakerDlg.h"
#include "BundleMaker/ReleaseTransfer.h"
#include "BundleMaker/XListBox.h"
#include "BundleMaker/SFtpMgr.h"

#include "ExternalTool.h"
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders and replaces what the file held before. A folder that can't be made
// shows up as a failed open, so the one result covers both steps.
bool PlaceFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that can't be opened apart from an empty one, and it shows up in the
// message of a failed comparison.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Packs through the bzip2 program's standard input and output. The tests compare packed files byte
// for byte, which works because the same input gives the same output.
QByteArray Bzip2(const QByteArray& bytes)
{
    return runExternalTool(QStringLiteral("bzip2"), {QStringLiteral("-c")}, bytes).out;
}

class SftpTransfer : public ::testing::Test {
protected:
    // The derived fixture is a suite of its own, so this runs again for it and starts a second
    // server after the first has been deleted.
    static void SetUpTestSuite() { s_sshd = new LocalSshd; }
    static void TearDownTestSuite()
    {
        delete s_sshd;
        s_sshd = nullptr;
    }

    void SetUp() override
    {
        // GTEST_SKIP returns from this function at once, so on a skip the folders below stay empty
        // strings and the client is not set up.
        if (!s_sshd->Problem().isEmpty())
            GTEST_SKIP() << "no local SSH server: " << s_sshd->Problem().toStdString();
        // The server outlives a single test, so both folders carry the test's name: files left by
        // one test can't satisfy or upset the checks of another.
        m_root = s_sshd->Folder() + QStringLiteral("/server/") + QString::fromLatin1(
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(m_root);
        m_work = s_sshd->Folder() + QStringLiteral("/work/") + QString::fromLatin1(
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(m_work);
        // The known-hosts file is shared by the suite and a test may leave other lines in it, so
        // the right key is written again before each test.
        TrustServer(s_sshd->KnownHostLine(QStringLiteral("127.0.0.1")));
        m_sftp.SetPort(s_sshd->Port());
        m_sftp.SetKnownHostsFile(s_sshd->KnownHosts());
        m_sftp.SetKeyFiles(s_sshd->PublicKey(), s_sshd->PrivateKey());
    }
    // The lines replace the whole file. An empty string therefore leaves a client that knows no
    // server at all.
    static void TrustServer(const QString& lines) { PlaceFile(s_sshd->KnownHosts(), lines.toLatin1()); }
    // The last field is named a password, but here it carries the pass phrase that unlocks the
    // user's private key.
    CSvrInfoSftp Server(const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return {host, m_root, s_sshd->User(), QString::fromLatin1(LocalSshd::kPassPhrase)};
    }

    static LocalSshd* s_sshd;
    QString m_root;
    QString m_work;
    RecordingBundleLog m_log;
    // Declared after the log whose address it takes: members are built in this order and destroyed
    // in reverse, so the log outlives the client.
    CSFtpMgr m_sftp {&m_log};
};
LocalSshd* SftpTransfer::s_sshd = nullptr;

TEST_F(SftpTransfer, ConnectsOnlyToAServerWithItsKnownHostKey)
{
    const struct {
        const char* known; // the known-hosts file
        const char* host;
        bool connects;
    } cases[] = {
        {"right", "127.0.0.1", true},
        {"right", "localhost", true}, // a host name, resolved
        {"none", "127.0.0.1", false}, // an unknown server
        {"other", "127.0.0.1", false}, // the server's key changed
        {"other-host", "127.0.0.1", false}, // known only under another name
    };
    for (const auto& c : cases) {
        const QString host = QString::fromLatin1(c.host);
        const QString known = QString::fromLatin1(c.known);
        // The word "none" matches no branch and ends in the empty string. For "other-host" the
        // server's real key is listed under a different address, so only the name fails to match.
        TrustServer(known == QLatin1String("right")   ? s_sshd->KnownHostLine(host)
                    : known == QLatin1String("other") ? s_sshd->OtherKeyLine(host)
                    : known == QLatin1String("other-host") ? s_sshd->KnownHostLine(QStringLiteral("192.0.2.1"))
                                                           : QString());
        EXPECT_EQ(m_sftp.Connect(Server(host)), c.connects) << c.known << " " << c.host;
        EXPECT_EQ(m_sftp.IsConnected(), c.connects) << c.known << " " << c.host;
        // Runs after refused attempts too, so each case starts from a closed connection on the
        // same client.
        m_sftp.Disconnect();
        EXPECT_FALSE(m_sftp.IsConnected());
    }
    // A wrong pass phrase of the user's key does not sign in.
    CSvrInfoSftp wrong = Server();
    wrong.password = QStringLiteral("not it");
    EXPECT_FALSE(m_sftp.Connect(wrong));
}

TEST_F(SftpTransfer, DownloadFetchesTheTablesTheServerHas)
{
    const QStringList tables = ReleaseGroupTables();
    // All group tables but the first are put on the server. The first is the one the download
    // can't find.
    for (const QString& table : tables.mid(1))
        ASSERT_TRUE(PlaceFile(m_root + QLatin1Char('/') + table, "table " + table.toLatin1()));
    // A table fetched earlier stays when the server has none to replace it with.
    ASSERT_TRUE(PlaceFile(m_work + QLatin1Char('/') + tables.first(), "earlier"));

    CReleaseTransfer(&m_sftp, &m_log).DownloadGroupTables(Server(), m_work);

    for (const QString& table : tables.mid(1))
        EXPECT_EQ(FileBytes(m_work + QLatin1Char('/') + table), "table " + table.toLatin1());
    EXPECT_EQ(FileBytes(m_work + QLatin1Char('/') + tables.first()), "earlier");
    // The failed table is reported with its path on the server, and the download still goes on to
    // the others and ends with its usual closing line.
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("1 Error: Can't download file ") + m_root + QLatin1Char('/') + tables.first()));
    EXPECT_EQ(m_log.lines.first(), QStringLiteral("3 Downloading......"));
    EXPECT_EQ(m_log.lines.last(), QStringLiteral("3 Downloading completed."));
    EXPECT_FALSE(m_sftp.IsConnected());
}

class SftpUpload : public SftpTransfer {
protected:
    void SetUp() override
    {
        SftpTransfer::SetUp();
        // A skip in the base fixture leaves only that function. Without this check the set-up
        // would go on with empty folder names and place its files from the root of the file
        // system.
        if (IsSkipped())
            return;
        // Depends on the work folder, which the base set-up has just filled in, so it can't be set
        // any earlier.
        m_done = CReleaseBuild::GetDoneFolder(m_work, m_version);
        // On the server: the release before, a packed module.
        ASSERT_TRUE(PlaceFile(m_root + QStringLiteral("/bin10/a.dll.bz"), Bzip2("old module")));
        // Built: the module again, a layout for a folder the server lacks, and an
        // unchanged file that is not sent.
        ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/bin10/a.dll.bz"), Bzip2("new module")));
        ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/form/new/screen.xml"), "<Form/>"));
        // The content is not real bzip2 data, which doesn't matter because this file is not to be
        // sent.
        ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/same.txt.bz"), "same"));
        // The final flag marks the rows to send. Folders are written with backslashes, as in
        // form\new, and are found under form/new on disk and on the server. An empty folder means
        // the top one.
        m_entries = {{QStringLiteral("a.dll.bz"), QStringLiteral("bin10"), QStringLiteral("0"), {}, {}, true},
                     {QStringLiteral("screen.xml"), QStringLiteral("form\\new"), QStringLiteral("0"), {}, {}, true},
                     {QStringLiteral("same.txt.bz"), QString(), QStringLiteral("0"), {}, {}, false}};
    }
    // True does not mean that each server received everything: an unreachable server or a table
    // that can't be sent still gives true, while a listed file that can't be sent gives false.
    bool Upload(const QList<CSvrInfoSftp>& servers)
    {
        return CReleaseTransfer(&m_sftp, &m_log).UploadToServers(servers, m_work, m_version, QStringLiteral("Modules.xml"),
                                                                 m_entries);
    }

    // Date and number are joined in the backup folder's name: 20240331 and 02 give 2024033102.
    CVersionNumber m_version {QStringLiteral("20240331"), QStringLiteral("02")};
    QString m_done;
    QList<CMainVerInfo> m_entries;
};

TEST_F(SftpUpload, SendsMarkedFilesIntoMissingFoldersAfterBackingUpTheServersCopies)
{
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/Modules.xml"), "new table"));
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/Modules.xml.sha256"), "the manifest"));
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/Modules.xml.sig"), "the signature"));
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/ReleaseRecord.txt"), "the record"));
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/ReleaseRecord.txt.sig"), "the record's signature"));
    // The .invalid top-level name is reserved and does not resolve, so this server fails without a
    // wait for a reply. It comes first to show that the upload moves on to the next one.
    const CSvrInfoSftp unreachable {QStringLiteral("127.0.0.1.invalid"), m_root, s_sshd->User(), QStringLiteral("x")};

    EXPECT_TRUE(Upload({unreachable, Server()}));

    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/bin10/a.dll.bz")), Bzip2("new module"));
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/form/new/screen.xml")), "<Form/>");
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/Modules.xml")), "new table");
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/Modules.xml.sha256")), "the manifest");
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/Modules.xml.sig")), "the signature");
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/ReleaseRecord.txt")), "the record");
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/ReleaseRecord.txt.sig")), "the record's signature");
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/ReleaseKeys.txt"))) << "the build had no key list";
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/same.txt.bz")));
    // Qt keeps one hex digit for each class, so 0x0644 reads like mode 0644. The mask drops the
    // separate owner digit in 0x7000, which would otherwise make the comparison fail.
    EXPECT_EQ(QFileInfo(m_root + QStringLiteral("/form/new/screen.xml")).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
    EXPECT_EQ(QFileInfo(m_root + QStringLiteral("/form/new")).permissions() & 0x0777, QFileDevice::Permissions(0x0755));

    // The server's packed copy is kept unpacked; a file new there leaves no backup.
    const QString backup = m_work + QStringLiteral("/_BACKUP/2024033102");
    EXPECT_EQ(FileBytes(backup + QStringLiteral("/bin10/a.dll")), "old module");
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("/bin10/a.dll.bz")));
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("/form/new/screen.xml")));

    // The layout is logged twice because its folder is not on the server at first; the module,
    // whose folder exists, is logged once. The manifest and signature go before the table, and the
    // record's signature before the record, so neither arrives ahead of what vouches for it.
    const QStringList expected {
        QStringLiteral("3 Uploading......"),
        QStringLiteral("0 "),
        QStringLiteral("3 Connecting to 127.0.0.1.invalid......"),
        QStringLiteral("1 127.0.0.1.invalid 로의 접속에 실패하였습니다."),
        QStringLiteral("0 "),
        QStringLiteral("3 Connecting to 127.0.0.1......"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/bin10/a.dll.bz"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/form/new/screen.xml"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/form/new/screen.xml"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/Modules.xml.sha256"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/Modules.xml.sig"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/Modules.xml"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/ReleaseRecord.txt.sig"),
        QStringLiteral("0 Uploading ") + m_done + QStringLiteral("/ReleaseRecord.txt"),
        QStringLiteral("3 Wating for closing connection......"),
        QStringLiteral("3 Connection closed."),
        QStringLiteral("3 Sent files successfully."),
    };
    // Compares the complete log, so an extra, lost or reordered line fails as well. The absent key
    // list and the unchanged file leave no line.
    EXPECT_EQ(m_log.lines, expected);
    // The password (here the key's pass phrase) never reaches the log.
    EXPECT_FALSE(m_log.lines.join(QLatin1Char('\n')).contains(QString::fromLatin1(LocalSshd::kPassPhrase)));
}

TEST_F(SftpUpload, ATableThatCannotBeSentIsNoSuccess)
{
    // No table in the output folder: the files go, the table fails for this server (its
    // manifest first, and the table is not sent without it).
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/Modules.xml"), "new table"));
    EXPECT_TRUE(Upload({Server()}));
    EXPECT_EQ(FileBytes(m_root + QStringLiteral("/bin10/a.dll.bz")), Bzip2("new module"));
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("1 Error: Can't Send CRC file ") + m_done + QStringLiteral("/Modules.xml.sha256.")));
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/Modules.xml"))) << "no table without its signature";
    EXPECT_FALSE(m_log.lines.contains(QStringLiteral("3 Sent files successfully.")));
}

TEST_F(SftpUpload, AFileThatCannotBeSentStopsTheUpload)
{
    ASSERT_TRUE(PlaceFile(m_done + QStringLiteral("/Modules.xml"), "new table"));
    // Nothing was placed in the output folder under this name, so the row is marked for sending
    // but has no file behind it.
    m_entries.append({QStringLiteral("gone.dat.bz"), QString(), QStringLiteral("0"), {}, {}, true});
    // A row reaching outside the folders is never read or sent.
    m_entries.append({QStringLiteral("x.bz"), QStringLiteral("..\\..\\etc"), QStringLiteral("0"), {}, {}, true});

    EXPECT_FALSE(Upload({Server(), Server()}));

    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("1 Error: Can't Send file ") + m_done + QStringLiteral("/gone.dat.bz.")));
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("1 Error: Can't Send file ") + m_done + QStringLiteral("/../../etc/x.bz.")));
    // Both servers in the list are the same one, so a single connecting line proves that the
    // second was not tried. The two errors above show that the first failure did not end the pass
    // over the remaining rows.
    EXPECT_EQ(m_log.lines.count(QStringLiteral("3 Connecting to 127.0.0.1......")), 1);
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/Modules.xml")));
    EXPECT_FALSE(m_sftp.IsConnected());
}

// The window's transfers: on its worker thread, every control that starts an operation
// disabled until the job ends, the lines reaching the message list.
TEST_F(SftpTransfer, TheWindowDownloadsBuildsAndUploadsOnItsWorker)
{
    // The staged file gets a table with an old version, written straight into the server's folder,
    // so the window has something to download and build on.
    const QString staged = m_work + QStringLiteral("/bin10/a.txt");
    ASSERT_TRUE(PlaceFile(staged, "a staged file"));
    RecordingBundleLog tableLog;
    CReleaseBuild table(&tableLog);
    table.AddFiles(m_work, {staged});
    ASSERT_TRUE(table.WriteListTable(m_root, QStringLiteral("System.xml"), {QStringLiteral("20000101"), QStringLiteral("01")}));

    const QString envFolder = s_sshd->Folder() + QStringLiteral("/env");
    const QString keyFile = s_sshd->Folder() + QStringLiteral("/BundleMaker.key");
    QDir().mkpath(envFolder);
    CBundleEnvironment environment;
    environment.workFolder = m_work;
    // The file's download folder is out of date: the download takes the one typed.
    environment.download = Server();
    environment.download->path = QStringLiteral("/nowhere");
    CSvrInfoSftp upload = Server();
    // Uploads go to a subfolder of the download folder, so what the window sends can be told apart
    // from what it fetched.
    upload.path = m_root + QStringLiteral("/up");
    environment.uploads = {upload};
    // Must use the same key file as the dialog, which has to decrypt the passwords written here;
    // the saved file is read back with it at the end.
    CPasswordCipher cipher(keyFile);
    ASSERT_TRUE(WriteEnvironmentFile(envFolder + QStringLiteral("/SftpBundleMakerEnv.xml"), environment, cipher));

    CBundleMakerDlg dialog(envFolder, keyFile);
    dialog.SetSigningKey(MakeSigningKeys(s_sshd->Folder()), false);
    // The dialog owns a separate client, so the fixture's port, known hosts and keys have to be
    // set on it again.
    dialog.SFtp().SetPort(s_sshd->Port());
    dialog.SFtp().SetKnownHostsFile(s_sshd->KnownHosts());
    dialog.SFtp().SetKeyFiles(s_sshd->PublicKey(), s_sshd->PrivateKey());
    dialog.findChild<QComboBox*>(QStringLiteral("EnvFileName"))->setCurrentIndex(0);
    // Called directly because setting an index that is already current emits no change signal. The
    // group list further down is handled the same way.
    dialog.OnSelectEnvironment();

    const auto button = [&dialog](const QString& caption) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    // The job's lines and its end reach the window through the event loop, so the test has to turn
    // it while it waits. The last call delivers what is still queued before the messages are read.
    // False means the job was still running after 60 seconds.
    const auto finish = [&dialog] {
        const QDeadlineTimer deadline(60000);
        while (dialog.JobRunning() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QApplication::processEvents();
        return !dialog.JobRunning();
    };
    // The window's list shows the text without the leading number that the recording log puts
    // before it.
    const auto messages = [&dialog] {
        QStringList lines;
        for (int i = 0; i < dialog.MessageList()->count(); ++i)
            lines << dialog.MessageList()->item(i)->text();
        return lines;
    };

    const auto downFields = dialog.findChild<QGroupBox*>(QStringLiteral("downloadServer"))->findChildren<QLineEdit*>();
    ASSERT_EQ(downFields.size(), 4);
    // The second of the four fields is the server path; it starts with the outdated value from the
    // environment file.
    EXPECT_EQ(downFields[1]->text(), QStringLiteral("/nowhere"));
    downFields[1]->setText(Server().path);
    button(QStringLiteral("Download"))->click();
    // Checked right after the click, before finish() turns the event loop and lets the buttons be
    // enabled again.
    EXPECT_TRUE(dialog.JobRunning());
    EXPECT_FALSE(button(QStringLiteral("Download"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("Set Version"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("Upload"))->isEnabled());
    ASSERT_TRUE(finish());
    EXPECT_TRUE(button(QStringLiteral("Download"))->isEnabled());
    EXPECT_TRUE(QFile::exists(m_work + QStringLiteral("/System.xml")));
    EXPECT_TRUE(messages().contains(QStringLiteral("Downloading completed.")));
    EXPECT_EQ(messages().last(), QStringLiteral("The server holds no release record: a build signs only the files it builds."));

    auto* groups = dialog.findChild<QComboBox*>(QStringLiteral("CRC File:"));
    groups->setCurrentIndex(0);
    dialog.OnSelectGroup();
    button(QStringLiteral("Set Version"))->click();
    // There is no finish() before this: the build is done by the time the click returns.
    ASSERT_TRUE(button(QStringLiteral("Upload"))->isEnabled());
    dialog.findChild<QCheckBox*>(QStringLiteral("allServers"))->click();
    button(QStringLiteral("Upload"))->click();
    EXPECT_FALSE(button(QStringLiteral("Upload"))->isEnabled());
    ASSERT_TRUE(finish());
    EXPECT_TRUE(button(QStringLiteral("Upload"))->isEnabled());
    EXPECT_EQ(messages().last(), QStringLiteral("Sent files successfully."));
    EXPECT_EQ(Bzip2("a staged file"), FileBytes(m_root + QStringLiteral("/up/bin10/a.txt.bz")));
    EXPECT_TRUE(QFile::exists(m_root + QStringLiteral("/up/System.xml")));
    EXPECT_TRUE(QFile::exists(m_root + QStringLiteral("/up/System.xml.sha256")));
    EXPECT_TRUE(QFile::exists(m_root + QStringLiteral("/up/System.xml.sig")));
    EXPECT_TRUE(QFile::exists(m_root + QStringLiteral("/up/ReleaseRecord.txt.sig")));
    const std::optional<CReleaseRecord> first = ReadReleaseRecord(FileBytes(m_root + QStringLiteral("/up/ReleaseRecord.txt")));
    ASSERT_TRUE(first) << "release 1 starts the record";

    // The release as the download server now holds it, checked on its way in, and its
    // record renewed without a build: release 2 over the same tables, sent alone.
    for (const char* name : {"System.xml", "ReleaseRecord.txt", "ReleaseRecord.txt.sig"})
        ASSERT_TRUE(PlaceFile(m_root + QLatin1Char('/') + QLatin1String(name), FileBytes(m_root + QStringLiteral("/up/") + QLatin1String(name))));
    // The server now has a record beside its table, so the same button that reported none before
    // checks release 1 and shows its expiry to the minute.
    button(QStringLiteral("Download"))->click();
    ASSERT_TRUE(finish());
    EXPECT_TRUE(messages().contains(QStringLiteral("Release 1 checked, valid until %1 UTC.")
                                        .arg(first->expires.toString(QStringLiteral("yyyy-MM-dd HH:mm")))))
        << messages().join(u'\n').toStdString();
    button(QStringLiteral("Renew Expiry"))->click();
    ASSERT_TRUE(finish());
    // Renewing also sends: the record read next comes from the upload folder, where release 2 has
    // replaced release 1 with the same tables and files.
    EXPECT_EQ(messages().last(), QStringLiteral("Sent files successfully."));
    const std::optional<CReleaseRecord> renewed = ReadReleaseRecord(FileBytes(m_root + QStringLiteral("/up/ReleaseRecord.txt")));
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->release, 2u);
    EXPECT_EQ(renewed->tables, first->tables);
    EXPECT_EQ(renewed->files, first->files);

    // Closing keeps the download server the last download used.
    dialog.reject();
    const auto saved = ReadEnvironmentFile(envFolder + QStringLiteral("/SftpBundleMakerEnv.xml"), cipher);
    ASSERT_TRUE(saved && saved->download);
    // The typed path has replaced /nowhere, and the pass phrase has survived being encrypted and
    // read back.
    EXPECT_EQ(*saved->download, Server());
}

} // namespace
