/*
 * Drives CPatchAgentImpl through whole update runs against a local double of the update server and
 * checks the installation folder, status lines, messages and requests that result. A test
 * describes a release with AddFile and AddRow, StartServer publishes and serves it, and Run builds
 * an engine whose questions and events go to a RecordingOwner. State passes from one run to the
 * next only through the installation folder, because engine and owner are new for each run. The
 * fixture tests run once over HTTP and once over FTP, while the last test stands apart and looks
 * at HTTP headers and URL encoding.
 */
#include "PatchAgent/PatchAgentOwner.h"
#include "PatchAgent/UpdateEngine.h"

#include "ReleaseFixture.h"
#include "UpdateDoubleProcess.h"

#include "platform/Profile.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window as the engine sees it: status lines and messages kept, Retry / Skip answered
// from a list (Skip when it runs out), cancel on a chosen file.
struct RecordingOwner : IPatchAgentOwner {
    QStringList status;
    QStringList messages;
    QList<bool> retryAnswers;
    // One entry for each question asked, so the size counts the failures shown to the user,
    // whatever was answered.
    QList<int> retryCodes;
    QString cancelAtFile;
    QString cancelWhileFetching; // cancel from the window's events during this file's transfer
    QString currentFile;
    // Once set it stays set, since nothing here clears it: a second run needs a new owner.
    bool cancel = false;

    void AddStatusLine(const QString& text) override { status << text; }
    void SetFileCount(int) override {}
    void SetCurrentFile(const QString& relativePath) override
    {
        currentFile = relativePath;
        // The empty check matters because every string ends with the empty string: without it, an
        // owner with no file chosen would cancel at the first one. The match is on the end of the
        // path, so "B.dll.bz" matches "bin10\B.dll.bz".
        if (!cancelAtFile.isEmpty() && relativePath.endsWith(cancelAtFile))
            cancel = true;
    }
    void SetFileProgress(int) override {}
    void SetGroups(int, int) override {}
    bool CancelRequested() const override { return cancel; }
    bool AskRetry(int code) override
    {
        retryCodes << code;
        // Answers are used up from the front. With {true}, the first question gets Retry and the
        // second finds the list empty and gets Skip. The empty check must come first, as takeFirst
        // needs an element.
        return retryAnswers.isEmpty() ? false : retryAnswers.takeFirst();
    }
    void ShowMessage(const QString& text) override { messages << text; }
    void DispatchEvents() override
    {
        // The event call names no file, so this relies on the path that SetCurrentFile stored
        // last.
        if (!cancelWhileFetching.isEmpty() && currentFile.endsWith(cancelWhileFetching))
            cancel = true;
    }
};

// The parameter is the protocol name, "http" or "ftp". GoogleTest builds a new fixture object for
// each test and parameter, so no release folder or server is shared between them.
class UpdateEngineFixture : public ::testing::TestWithParam<const char*> {
protected:
    // Compares the text, not the pointers. Any parameter other than "http" takes the FTP branch in
    // Run.
    bool Http() const { return QLatin1String(GetParam()) == QLatin1String("http"); }

    // Call it after the last AddFile or AddRow that should be served, and before removing files
    // from the server folder, since Publish is what puts them there. The user and password given
    // to the double must equal those Run passes for FTP. It returns void because ASSERT_TRUE needs
    // that.
    void StartServer()
    {
        m_release.Publish();
        ASSERT_TRUE(m_double.Start(m_release.Server(), {QStringLiteral("--user"), QStringLiteral("updater"),
                                                        QStringLiteral("--password"), QStringLiteral("s3cret")}));
    }

    // Returns the engine's own result: the tests expect 1 when the terminal may start and 0 when
    // it may not, as after a cancel, a skipped file or a replaced program. Calling it again works
    // on the same installation folder, so the second run sees what the first one left.
    int Run(RecordingOwner& owner)
    {
        CPatchAgentImpl engine(m_release.Install());
        engine.SetOwner(&owner);
        if (Http())
            engine.SetServer(QStringLiteral("http://127.0.0.1:%1/").arg(m_double.HttpPort()), {}, {}, {}, 21);
        else
            engine.SetServer(QStringLiteral("127.0.0.1"), QStringLiteral("updater"), QStringLiteral("s3cret"), {},
                             m_double.FtpPort());
        const int result = engine.RunUpdate();
        // Copied out now because the engine is local and gone once Run returns.
        m_restart = engine.RestartRequested();
        return result;
    }

    // The files the double sent since the last call (tables included).
    QStringList Fetched()
    {
        // Taking the requests also empties the double's list, so a test that wants only its second
        // run must call this between the two.
        QStringList fetched;
        for (const QString& request : m_double.TakeRequests()) {
            // A request reads as one word, the verb, then the path: a third word of
            // "/bin10/Zone.dll.bz" gives "Zone.dll.bz". Splitting at blanks means the path itself
            // must hold none. value() gives an empty string for a missing word, so short lines are
            // passed over.
            const QStringList words = request.split(QLatin1Char(' '));
            if (words.value(1) == QLatin1String("GET") || words.value(1) == QLatin1String("RETR"))
                fetched << words.value(2).section(QLatin1Char('/'), -1);
        }
        return fetched;
    }

    QString Installed(const QString& relative) const
    {
        return QString::fromLatin1(ReleaseFixture::Read(m_release.Install() + QLatin1Char('/') + relative));
    }

    // Declared before m_double and therefore destroyed after it, so the release outlives the
    // process that serves its folder.
    ReleaseFixture m_release;
    UpdateDoubleProcess m_double;
    // Belongs to the latest Run; each call overwrites it.
    bool m_restart = false;
};

} // namespace

TEST_P(UpdateEngineFixture, FreshInstallThenNothingToDo)
{
    m_release.AddFile(QStringLiteral("System.xml"), QStringLiteral("Bin10"), QStringLiteral("ScreenShell.exe"), "shell v1");
    m_release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Data"), QStringLiteral("Map.xml"), "<Map/>");
    // A file of the installation folder itself: its row has an empty PATH.
    m_release.AddFile(QStringLiteral("System.xml"), QString(), QStringLiteral("Launcher.ini"), "[Launcher]");
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("FormDialogs.dll"), "module");
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("ScreenComposer.exe"), "designer");
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("BundleMaker.exe"), "builder");
    // With "0" as the last argument the file is listed but neither fetched nor installed, as the
    // checks below show.
    m_release.AddFile(QStringLiteral("Config.xml"), QStringLiteral("Data"), QStringLiteral("Unbuilt.ini"), "x", QStringLiteral("0"));
    // The same row twice: one message, the first row counts.
    m_release.AddRow(QStringLiteral("Config.xml"), {QStringLiteral("Unbuilt.ini.bz"), QStringLiteral("Data"),
                                                    QStringLiteral("0"), QStringLiteral("0"), {}});
    StartServer();

    RecordingOwner owner;
    ASSERT_EQ(Run(owner), 1) << owner.status.join(QLatin1Char('\n')).toStdString();
    // Release names are Windows names and change on installation: "ScreenShell.exe" loses its
    // suffix and "FormDialogs.dll" below becomes "FormDialogs.so".
    EXPECT_EQ(Installed(QStringLiteral("Bin10/ScreenShell")), QStringLiteral("shell v1"));
    EXPECT_TRUE(QFileInfo(m_release.Install() + QStringLiteral("/Bin10/ScreenShell")).isExecutable());
    EXPECT_EQ(Installed(QStringLiteral("Data/Map.xml")), QStringLiteral("<Map/>"));
    EXPECT_EQ(Installed(QStringLiteral("Launcher.ini")), QStringLiteral("[Launcher]"));
    EXPECT_EQ(Installed(QStringLiteral("Bin10/FormDialogs.so")), QStringLiteral("module"));
    // These two rows share a table with FormDialogs, which is installed, so the choice is made for
    // each file and not for the table.
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/ScreenComposer"))) << "not installed here";
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/BundleMaker")));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Data/Unbuilt.ini")));
    // Comparing the whole list also proves that no other message was shown. The folder appears in
    // lower case, "data" for "Data", while the file name keeps its case.
    EXPECT_EQ(owner.messages, QStringList{QStringLiteral("data\\Unbuilt.ini.bzis Duplicate declared. Discard one.")});
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), {},
                                      m_release.Install() + QStringLiteral("/Version.ini")),
              QStringLiteral("2026121901"));
    for (const QString& table : ReleaseGroupTables())
        EXPECT_TRUE(QFileInfo::exists(m_release.Install() + QLatin1Char('/') + table)) << table.toStdString();
    const QString log = QString::fromLocal8Bit(ReleaseFixture::Read(m_release.Install() + QStringLiteral("/VerDown.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("CRC file is diff: Modules.xml.\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("CRC Diff  : ScreenShell.exe.bz\n")));
    // Only the FTP run hands the password to the engine, so that is where this check has weight.
    EXPECT_FALSE(log.contains(QStringLiteral("s3cret")));
    // Must be taken before the second run, or the first run's requests would be counted with it.
    QStringList fetched = Fetched();
    EXPECT_TRUE(fetched.contains(QStringLiteral("FormDialogs.dll.bz")));
    EXPECT_FALSE(fetched.contains(QStringLiteral("Unbuilt.ini.bz")));

    // Nothing changed: the record and the tables come again, no file does.
    RecordingOwner again;
    ASSERT_EQ(Run(again), 1);
    fetched = Fetched();
    fetched.sort();
    // Both lists are sorted because the order of requests is not under test. Duplicates stay in,
    // so a table fetched twice would fail the comparison.
    QStringList tables = ReleaseGroupTables();
    tables << ReleaseRecordName() << ReleaseSignatureName(ReleaseRecordName());
    tables.sort();
    EXPECT_EQ(fetched.join(u' ').toStdString(), tables.join(u' ').toStdString());
    EXPECT_TRUE(again.messages.isEmpty()) << "an unchanged group without the flag is not read";
}

// A file the server cannot send is asked for again (Retry), then skipped: nothing of the
// release is installed, not even a file of a group before it that arrived whole, and a group
// without the always-check flag asks for the restart.
TEST_P(UpdateEngineFixture, AFileSkippedInstallsNothingOfTheRelease)
{
    m_release.AddFile(QStringLiteral("Request.xml"), QStringLiteral("Request"), QStringLiteral("Quote.dat"), "new quote");
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("Zone.dll"), "zone");
    m_release.AddFile(QStringLiteral("Config.xml"), QStringLiteral("image"), QStringLiteral("Logo.bmp"), "new logo");
    StartServer();
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/Request/Quote.dat"), "old quote"));
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/image/Logo.bmp"), "old logo"));
    // Removed after publishing, so the table still lists the file and only its transfer fails. The
    // server's folders are in lower case, hence "bin10".
    QFile::remove(m_release.Server() + QStringLiteral("/bin10/Zone.dll.bz"));

    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/Old.crc"), "x"));
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/Temp/Old.crc"), "x"));
    RecordingOwner owner;
    owner.retryAnswers = {true, false}; // Retry once, then Skip
    EXPECT_EQ(Run(owner), 0);
    EXPECT_TRUE(m_restart) << "a failed group without the always-check flag asks for a restart";
    EXPECT_EQ(owner.messages.value(0), QStringLiteral("Update program must be restarted.\nIf this happens repeatedly, "
                                                      "please contact the call center."));
    // Old .crc files in the installation folder and in Temp are cleared even by a run that fails.
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Old.crc")));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Temp/Old.crc")));
    EXPECT_EQ(Installed(QStringLiteral("Request/Quote.dat")), QStringLiteral("old quote"));
    EXPECT_EQ(Installed(QStringLiteral("image/Logo.bmp")), QStringLiteral("old logo"));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/Zone.so")));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Temp/Release")))
        << "nothing of the release is left in Temp";
    ASSERT_EQ(owner.retryCodes.size(), 2);
    // Only the HTTP code is pinned down; for FTP the test checks just that two questions were
    // asked.
    if (Http()) {
        EXPECT_EQ(owner.retryCodes[0], 404);
        EXPECT_EQ(Fetched().count(QStringLiteral("Zone.dll.bz")), 2) << "asked for, then again on Retry";
    }
    for (const QString& table : ReleaseGroupTables())
        EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QLatin1Char('/') + table)) << "no table of it is kept";
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Data/ReleaseRecord.txt")));
}

TEST_P(UpdateEngineFixture, RowsOutsideTheInstallationAndCancelling)
{
    // Three ways to leave the installation: a folder that climbs out, a file name that climbs out,
    // and an absolute folder. Each must be refused by itself, and the run must still go on to the
    // Modules group.
    m_release.AddRow(QStringLiteral("System.xml"), {QStringLiteral("evil.sh"), QStringLiteral("..\\outside"),
                                                    QStringLiteral("0"), QStringLiteral("1234"), {}});
    m_release.AddRow(QStringLiteral("System.xml"), {QStringLiteral("..\\evil.sh"), QStringLiteral("Bin10"),
                                                    QStringLiteral("0"), QStringLiteral("1234"), {}});
    m_release.AddRow(QStringLiteral("System.xml"), {QStringLiteral("evil.sh"), QStringLiteral("/etc"),
                                                    QStringLiteral("0"), QStringLiteral("1234"), {}});
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("A.dll"), "a");
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("B.dll"), "b");
    StartServer();

    RecordingOwner owner;
    // The cancel is raised when the file is announced, before its request, which is why B.dll.bz
    // never reaches the server although A.dll.bz came before it.
    owner.cancelAtFile = QStringLiteral("B.dll.bz");
    EXPECT_EQ(Run(owner), 0);
    EXPECT_TRUE(owner.status.contains(QStringLiteral("Refused file : ..\\outside\\evil.sh")));
    EXPECT_TRUE(owner.status.contains(QStringLiteral("Refused file : bin10\\..\\evil.sh")));
    EXPECT_TRUE(owner.status.contains(QStringLiteral("Refused file : /etc\\evil.sh")));
    EXPECT_FALSE(QFileInfo::exists(m_release.m_dir.filePath(QStringLiteral("outside"))));
    // Cancelled during the group: nothing of it is installed, also the file fetched before.
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/A.so")));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/B.so"))) << "cancelled before it";
    EXPECT_FALSE(Fetched().contains(QStringLiteral("B.dll.bz")));
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Modules.xml")));
}

TEST_P(UpdateEngineFixture, MissingTableRetriedThenVersioningSkipped)
{
    m_release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Data"), QStringLiteral("Map.xml"), "<Map/>");
    StartServer();
    QFile::remove(m_release.Server() + QStringLiteral("/System.xml"));
    RecordingOwner owner;
    // One entry is enough for two questions: the second falls back to Skip.
    owner.retryAnswers = {true}; // Retry, then Skip
    // Skipping a missing table gives 1, unlike skipping a file of a group, which gives 0.
    EXPECT_EQ(Run(owner), 1) << "Skip starts the terminal with what is installed";
    EXPECT_EQ(owner.retryCodes.size(), 2);
    EXPECT_EQ(owner.status.count(QStringLiteral("can not get version file from server")), 2);
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Data/Map.xml")));
    if (Http()) {
        // The filter would also let "Map.xml.bz" through, so equality shows that no other table
        // and no file was requested after the two attempts.
        EXPECT_EQ(Fetched().filter(QStringLiteral(".xml")), (QStringList{QStringLiteral("System.xml"), QStringLiteral("System.xml")}));
    }
}

// A server that withholds the record asks Retry / Skip as for any file; once the installed
// release has expired, the window and the log also tell that no newer one came (a freeze).
TEST_P(UpdateEngineFixture, AWithheldRecordAfterTheInstalledOneExpiredIsToldAsAFreeze)
{
    StartServer();
    ASSERT_TRUE(QFile::remove(m_release.Server() + QStringLiteral("/ReleaseRecord.txt")));
    RecordingOwner fresh;
    EXPECT_EQ(Run(fresh), 1) << "Skip starts the terminal with what is installed";
    EXPECT_EQ(fresh.retryCodes.size(), 1);
    EXPECT_TRUE(fresh.status.filter(QStringLiteral("expired")).isEmpty()) << "nothing installed, nothing expired";

    // Puts an expired record where the engine keeps the installed one. The expiry has to lie
    // before the time of the run, or the engine would have nothing to report.
    CReleaseRecord installed;
    installed.release = 4;
    installed.expires = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/Data/ReleaseRecord.txt"), WriteReleaseRecord(installed)));
    RecordingOwner frozen;
    EXPECT_EQ(Run(frozen), 1);
    // The sentence is built from the record: its release number, and its expiry in UTC down to the
    // minute.
    const QString told = QStringLiteral("The installed release 4 expired on 2026-03-01 12:00 UTC: the update server offers no newer one.");
    EXPECT_TRUE(frozen.status.contains(told)) << frozen.status.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QString::fromLocal8Bit(ReleaseFixture::Read(m_release.Install() + QStringLiteral("/VerDown.log"))).contains(told));
}

TEST_P(UpdateEngineFixture, WaitingDataCommunicationProgramReplacesItOnce)
{
    StartServer();
    // An old program must be present so that the test shows a replacement and not just a first
    // copy.
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/OrvaneDataComm"), "old program"));
    ASSERT_TRUE(ReleaseFixture::Write(m_release.Install() + QStringLiteral("/Launcher/OrvaneDataComm.bin"), "new program"));
    RecordingOwner owner;
    EXPECT_EQ(Run(owner), 0) << "the updater is run again so that the new program runs";
    // Tells this 0 apart from that of a failed group, which also asks for a restart.
    EXPECT_FALSE(m_restart);
    EXPECT_EQ(Installed(QStringLiteral("OrvaneDataComm")), QStringLiteral("new program"));
    RecordingOwner again;
    // A result of 1 shows that the waiting program is not taken a second time; otherwise the
    // updater would be run again without end.
    EXPECT_EQ(Run(again), 1);
}

TEST_P(UpdateEngineFixture, StalledDownloadIsCancelledFromTheWindow)
{
    m_release.AddFile(QStringLiteral("Modules.xml"), QStringLiteral("Bin10"), QStringLiteral("Slow.dll"), "slow");
    StartServer();
    // Sent once the double is running and before the engine asks for the file.
    m_double.Command(QStringLiteral("stall Slow.dll.bz"));
    RecordingOwner owner;
    // Unlike cancelAtFile, this fires only from DispatchEvents, so the test passes only if the
    // engine keeps dispatching events while the transfer hangs.
    owner.cancelWhileFetching = QStringLiteral("Slow.dll.bz");
    EXPECT_EQ(Run(owner), 0);
    EXPECT_TRUE(owner.status.contains(QStringLiteral("User Cancel : bin10\\Slow.dll.bz"))) << owner.status.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(owner.retryCodes.isEmpty()) << "a cancelled transfer asks nothing";
    EXPECT_FALSE(QFileInfo::exists(m_release.Install() + QStringLiteral("/Bin10/Slow.so")));
}

INSTANTIATE_TEST_SUITE_P(Protocols, UpdateEngineFixture, ::testing::Values("http", "ftp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The parameter is a const char*, so it is wrapped in std::string to
                             // compare text. GoogleTest needs these names to be unique and made of
                             // letters and digits.
                             return std::string(info.param) == "http" ? std::string("Http") : std::string("Ftp");
                         });

TEST(UpdateEngineHttp, FileRequestsAskForNoCachedCopy)
{
    ReleaseFixture release;
    // The folder and name hold a backslash, "&", a blank and "#", so both the path conversion and
    // the URL encoding are exercised.
    release.AddFile(QStringLiteral("Map.xml"), QStringLiteral("Data\\R&D dir"), QStringLiteral("a b#1.xml"), "<A/>");
    release.Publish();
    UpdateDoubleProcess server;
    ASSERT_TRUE(server.Start(release.Server()));
    RecordingOwner owner;
    CPatchAgentImpl engine(release.Install());
    engine.SetOwner(&owner);
    engine.SetServer(QStringLiteral("http://127.0.0.1:%1/").arg(server.HttpPort()), {}, {}, {}, 21);
    ASSERT_EQ(engine.RunUpdate(), 1) << owner.status.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReleaseFixture::Read(release.Install() + QStringLiteral("/Data/r&d dir/a b#1.xml")), QByteArray("<A/>"));
    const QStringList lines = server.Lines();
    const qsizetype request = lines.indexOf(QStringLiteral("REQUEST http GET /data/r&d dir/a b#1.xml"));
    // indexOf gives -1 when the request is absent; stopping here keeps the header check from
    // reading unrelated lines.
    ASSERT_GE(request, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Looks only at the six lines after the request, in any order. If the engine sends more
    // headers, one of those wanted could fall outside this window.
    const QStringList headers = lines.mid(request + 1, 6);
    EXPECT_TRUE(headers.contains(QStringLiteral("HEADER Expires: 0")));
    EXPECT_TRUE(headers.contains(QStringLiteral("HEADER Pragma: no-cache")));
    EXPECT_TRUE(headers.contains(QStringLiteral("HEADER Cache-Control: no-cache, no-store, must-revalidate")));
    const QString log = QString::fromLocal8Bit(ReleaseFixture::Read(release.Install() + QStringLiteral("/VerDown.log")));
    // The double reports the decoded path, the log the encoded one: "&" is %26, a blank %20 and
    // "#" %23. A bare "#" would start a fragment and cut the path after "a b".
    EXPECT_TRUE(log.contains(QStringLiteral("/data/r%26d%20dir/a%20b%231.xml\n"))) << log.toStdString();
}
