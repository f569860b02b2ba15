/*
 * Builds releases from a small staged work folder and compares the results with what python3 and
 * bzip2 make of them. AddFiles() or LoadGroupTable() fills the builder's list, then SetVersion()
 * writes the built files, table, manifest and signed record to a folder of that version and moves
 * sources to an archive folder. Download() copies results back into the work folder, so that a
 * second build can start from the first one's table and record. The signing key has to be set
 * before SetVersion(), and two versions of one day keep the outputs apart.
 */
#include "RecordingBundleLog.h"
#include "SigningKeys.h"
#include "BundleMaker/ReleaseBuild.h"

#include "ExternalTool.h"
#include "BundleMaker/ReleaseVerify.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/VersionTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Makes the missing folders, replaces an existing file, and counts a short write as a failure.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Python's view of a built file: "<bz2 unpacked CRC-32 in %X>" or the plain file's CRC.
QString PythonCrc(const QString& path, bool packed)
{
    // %X writes capitals without leading zeros, so a CRC of 0x0012AB34 reads "12AB34". The table
    // must use the same form for the texts to match.
    const QString script = QStringLiteral("import bz2, sys, zlib\n"
                                          "data = open(sys.argv[1], 'rb').read()\n"
                                          "print('%X' % zlib.crc32(bz2.decompress(data) if sys.argv[2] == '1' else data))\n");
    // With -c, Python's argv[0] is "-c" itself, so the path is argv[1] and the packed flag
    // argv[2].
    const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                        {QStringLiteral("-c"), script, path, packed ? QStringLiteral("1") : QStringLiteral("0")});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QString::fromLatin1(run.out.trimmed());
}

class ReleaseBuildFixture : public ::testing::Test {
protected:
    // The files cover the builder's different cases: extensions in capitals, types that stay
    // unpacked (.XML, .esx), an empty file, a file in the root, and a name with "&", which the XML
    // table must escape.
    void SetUp() override
    {
        m_work = m_dir.filePath(QStringLiteral("work"));
        Stage(QStringLiteral("bin10/a.DLL"), QByteArray(5000, 'a') + "end");
        Stage(QStringLiteral("form/screen.XML"), "<Form/>");
        Stage(QStringLiteral("form/menu.esx"), "esx bytes");
        Stage(QStringLiteral("empty.txt"), QByteArray());
        Stage(QStringLiteral("R&D.ini"), "[x]");
        // The keys lie beside the work folder, not in it, so they cannot be taken for release
        // files.
        m_key = MakeSigningKeys(m_dir.path());
    }
    // A failed ASSERT leaves this helper only, not the test that called it. The failure is still
    // recorded.
    void Stage(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_work + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // What a download of the built release brings back into the work folder: the group's
    // table and the release record (each file named as the server holds it).
    void Download(const CVersionNumber& version, const QStringList& names) const
    {
        // QFile::copy() does not overwrite, so an older copy has to be removed first. No folders
        // are made here, so the names should be those of files in the root.
        for (const QString& name : names) {
            QFile::remove(m_work + QLatin1Char('/') + name);
            ASSERT_TRUE(QFile::copy(CReleaseBuild::GetDoneFolder(m_work, version) + QLatin1Char('/') + name,
                                    m_work + QLatin1Char('/') + name))
                << name.toStdString();
        }
    }
    // The record is of no use without its signature, so the two are copied or removed together.
    static QStringList RecordFiles() { return {ReleaseRecordName(), ReleaseSignatureName(ReleaseRecordName())}; }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The order matters: the tests address entries and table rows by their position here, such as
    // entry 3 for empty.txt.
    QStringList Staged() const
    {
        return {m_work + QStringLiteral("/bin10/a.DLL"), m_work + QStringLiteral("/form/screen.XML"),
                m_work + QStringLiteral("/form/menu.esx"), m_work + QStringLiteral("/empty.txt"),
                m_work + QStringLiteral("/R&D.ini")};
    }

    QTemporaryDir m_dir;
    QString m_work;
    RecordingBundleLog m_log;
    QString m_key;
    const CVersionNumber m_first{QStringLiteral("20261219"), QStringLiteral("01")};
    const CVersionNumber m_second{QStringLiteral("20261219"), QStringLiteral("02")};
};

} // namespace

TEST_F(ReleaseBuildFixture, BuildPacksMarksAndWritesTheTable)
{
    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    build.AddFiles(m_work, Staged());
    build.AddFiles(m_work, {m_work + QStringLiteral("/bin10/a.DLL")}); // listed once
    build.AddFiles(m_work, {m_dir.filePath(QStringLiteral("outside.dll"))}); // not below the work folder
    QStringList names;
    // Keys have backslashes, and files to be packed already carry ".bz" in the list, before
    // anything is built. The case of the name is kept at this point.
    for (const CMainVerInfo& entry : build.Entries())
        names << entry.Key();
    EXPECT_EQ(names, (QStringList{QStringLiteral("bin10\\a.DLL.bz"), QStringLiteral("form\\screen.XML"),
                                  QStringLiteral("form\\menu.esx"), QStringLiteral("empty.txt.bz"),
                                  QStringLiteral("R&D.ini.bz")}));

    // Five entries are listed but four are counted, because the empty file is not built.
    EXPECT_EQ(build.SetVersion(m_work, QStringLiteral("System.xml"), m_first), 4);
    const QString done = CReleaseBuild::GetDoneFolder(m_work, m_first);
    const QString del = CReleaseBuild::GetDelFolder(m_work, m_first);

    // Packed with bzip2 -9, unpacked by others to the CRC the table lists.
    const QString packed = done + QStringLiteral("/bin10/a.DLL.bz");
    // bzip2 -t unpacks without writing and reports through its exit code whether the data is
    // whole.
    EXPECT_TRUE(runExternalTool(QStringLiteral("bzip2"), {QStringLiteral("-t"), packed}).ok());
    const auto table = ReadVersionTable(done + QStringLiteral("/System.xml"), false);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->version, QStringLiteral("2026121901"));
    QStringList rows;
    for (const CVersionRow& row : table->rows)
        rows << row.name + QLatin1Char('|') + row.path + QLatin1Char('|') + row.crc;
    // Six rows: the version row and the five entries. The size is asserted because the lines below
    // index into the list.
    ASSERT_EQ(rows.size(), 6) << rows.join(QLatin1Char(' ')).toStdString();
    // The version row comes first. It has no file name and carries the version in the place of a
    // CRC.
    EXPECT_EQ(rows[0], QStringLiteral("|data\\pc_file|2026121901"));
    EXPECT_EQ(rows[1], QStringLiteral("a.DLL.bz|bin10|") + PythonCrc(packed, true));
    // The table and the built file have ".xml" in small letters although the source was
    // screen.XML, while a.DLL.bz keeps its capitals. On a case-sensitive file system the two
    // spellings are different files.
    EXPECT_EQ(rows[2], QStringLiteral("screen.xml|form|") + PythonCrc(done + QStringLiteral("/form/screen.xml"), false));
    EXPECT_EQ(rows[3], QStringLiteral("menu.esx|form|") + PythonCrc(done + QStringLiteral("/form/menu.esx"), false));
    // The empty file keeps its row, with a CRC of 0.
    EXPECT_EQ(rows[4], QStringLiteral("empty.txt.bz||0"));
    EXPECT_EQ(rows[5], QStringLiteral("R&D.ini.bz||") + PythonCrc(done + QStringLiteral("/R&D.ini.bz"), true));

    // Sources went to the archive; the .esx stays staged; the stamp is ten bytes.
    EXPECT_TRUE(QFileInfo::exists(del + QStringLiteral("/bin10/a.DLL")));
    EXPECT_FALSE(QFileInfo::exists(m_work + QStringLiteral("/bin10/a.DLL")));
    EXPECT_TRUE(QFileInfo::exists(del + QStringLiteral("/form/screen.XML")));
    // Because it stays, a later build finds menu.esx in the work folder without its being staged
    // again.
    EXPECT_TRUE(QFileInfo::exists(m_work + QStringLiteral("/form/menu.esx")));
    QFile stamp(done + QStringLiteral("/MainVer.dat"));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    EXPECT_EQ(stamp.readAll(), QByteArray("2026121901"));
    EXPECT_FALSE(QFileInfo::exists(m_work + QStringLiteral("/System.xml"))) << "the table moved to the output";
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("3 Setting CAT version information......")));
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("3 Setting Main version information completed.")));
    // The number of marked entries must agree with the count SetVersion() returned.
    int marked = 0;
    for (const CMainVerInfo& entry : build.Entries())
        marked += entry.upload ? 1 : 0;
    EXPECT_EQ(marked, 4);
    EXPECT_FALSE(build.Entries()[3].upload) << "an empty file is never marked";
}

TEST_F(ReleaseBuildFixture, RebuildOfUnchangedFilesSkipsThem)
{
    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    build.AddFiles(m_work, Staged());
    ASSERT_EQ(build.SetVersion(m_work, QStringLiteral("Map.xml"), m_first), 4);
    // The table comes back to the work folder with the record (as a download brings them);
    // the same files are staged again, one of them changed.
    Download(m_first, QStringList{QStringLiteral("Map.xml")} + RecordFiles());
    // The first build moved these sources to the archive, so they must be put back. a.DLL and
    // R&D.ini get the same bytes as before and screen.xml new ones, now under the small-letter
    // name the table has.
    Stage(QStringLiteral("bin10/a.DLL"), QByteArray(5000, 'a') + "end");
    Stage(QStringLiteral("form/screen.xml"), "<Form changed/>");
    Stage(QStringLiteral("R&D.ini"), "[x]");

    CReleaseBuild again(&m_log);

    again.SetSigningKey(m_key);
    QString error;
    // Entries come from the table this time, not from AddFiles(), together with the CRCs of the
    // first build to compare against.
    ASSERT_TRUE(again.LoadGroupTable(m_work, QStringLiteral("Map.xml"), &error));
    ASSERT_EQ(again.Entries().size(), 5) << "the version row is dropped";
    // Only screen.xml differs from its listed CRC, hence 1.
    EXPECT_EQ(again.SetVersion(m_work, QStringLiteral("Map.xml"), m_second), 1);
    const QString done = CReleaseBuild::GetDoneFolder(m_work, m_second);
    EXPECT_FALSE(QFileInfo::exists(done + QStringLiteral("/bin10/a.DLL.bz"))) << "same CRC: no packed copy";
    EXPECT_FALSE(QFileInfo::exists(done + QStringLiteral("/R&D.ini.bz"))) << "same CRC in the work folder's root";
    EXPECT_TRUE(QFileInfo::exists(done + QStringLiteral("/form/screen.xml")));
    // The name is padded to 30 columns: "a.DLL.bz" has 8 characters, so 22 spaces follow before
    // the text goes on.
    EXPECT_TRUE(m_log.lines.contains(QString::asprintf("3 %-30s Skip Same CRC", "a.DLL.bz")));
    // Entry 1 is screen.xml and entry 0 is a.DLL.bz, as the table keeps the order of the first
    // build.
    EXPECT_TRUE(again.Entries()[1].upload);
    EXPECT_FALSE(again.Entries()[0].upload);

    // A table that cannot be read leaves the list empty.
    EXPECT_FALSE(again.LoadGroupTable(m_work, QStringLiteral("Config.xml"), &error));
    EXPECT_EQ(error, QStringLiteral("Config.xml Cannot find"));
    EXPECT_TRUE(again.Entries().isEmpty());
}

TEST_F(ReleaseBuildFixture, BuildWithoutChangesReportsItAndRefusesBadVersions)
{
    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    // A minor number of three digits is refused. -1 stands for a refusal and 0 for a build that
    // found nothing changed, so callers must keep the two apart.
    EXPECT_EQ(build.SetVersion(m_work, QStringLiteral("Config.xml"), {QStringLiteral("20261219"), QStringLiteral("100")}), -1);
    // No files were added, so the list is empty. The table is still written to the output folder,
    // though nothing was built.
    EXPECT_EQ(build.SetVersion(m_work, QStringLiteral("Config.xml"), m_first), 0);
    EXPECT_EQ(m_log.lines.last(), QStringLiteral("1 변경된 파일이 없습니다. 버전 처리하지 않습니다."));
    EXPECT_TRUE(QFileInfo::exists(CReleaseBuild::GetDoneFolder(m_work, m_first) + QStringLiteral("/Config.xml")));
}

TEST_F(ReleaseBuildFixture, FolderRowsDeletionAndSaveKeepTheList)
{
    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    build.AddFolder(m_work, m_work + QStringLiteral("/form"));
    build.AddFolder(m_work, m_work + QStringLiteral("/form")); // listed once
    QStringList keys;
    for (const CMainVerInfo& entry : build.Entries())
        keys << entry.Key();
    // The order in which a folder's files are found is not fixed, so the keys are sorted before
    // they are compared.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("form\\menu.esx"), QStringLiteral("form\\screen.XML")}));

    build.AddFiles(m_work, {m_work + QStringLiteral("/bin10/a.DLL")});
    // Row 0 is one of the two files of the form folder, whichever was found first. The other one
    // and a.DLL remain, which makes two, and the checks below do not depend on which it was.
    build.DeleteRows({0});
    ASSERT_EQ(build.Entries().size(), 2);
    build.AddFiles(m_work, {m_work + QStringLiteral("/bin10/a.DLL")}); // still listed: not added again
    ASSERT_EQ(build.Entries().size(), 2);

    // Writes the list as it stands, without building anything.
    ASSERT_TRUE(build.WriteListTable(m_work, QStringLiteral("Request.xml"), m_first));
    CReleaseBuild loaded(&m_log);
    loaded.SetSigningKey(m_key);
    ASSERT_TRUE(loaded.LoadGroupTable(m_work, QStringLiteral("Request.xml")));
    // Equal sizes are asserted first, because the loop uses one index for both lists.
    ASSERT_EQ(loaded.Entries().size(), build.Entries().size());
    for (qsizetype i = 0; i < loaded.Entries().size(); ++i) {
        EXPECT_EQ(loaded.Entries()[i].name, build.Entries()[i].name);
        // A path comes back in small letters while the name keeps its case. The CRC is "0" because
        // nothing was built, so there is no content to compare with yet.
        EXPECT_EQ(loaded.Entries()[i].path, build.Entries()[i].path.toLower());
        EXPECT_EQ(loaded.Entries()[i].crc, QStringLiteral("0"));
    }
}

// Beside the built table: the manifest of every built file's SHA-256 (of what the updater
// installs, a packed file's unpacked content, as Python's hashlib has it), the signature of
// both, and the release record over the table and its files (stored and installed), all by
// the builder's key. A rebuild carries the digests of the files it does not build again from
// the record that came with the table. Without a usable key nothing is built.
TEST_F(ReleaseBuildFixture, SetVersionSignsTheTableItsManifestAndTheReleaseRecord)
{
    const QStringList sources = Staged();
    // Maps each built file's place, with forward slashes, to the digest of its source. It is
    // filled before the build, since the build moves most sources out of the work folder. The
    // empty file is left out because it is not built.
    QMap<QString, QByteArray> expected;
    for (const char* place : {"bin10/a.DLL.bz", "form/screen.xml", "form/menu.esx", "R&D.ini.bz"}) {
        QString source = m_work + QLatin1Char('/') + QLatin1String(place);
        // Turns the built place back into the staged name: "bin10/a.DLL.bz" becomes "bin10/a.DLL",
        // and screen.xml becomes screen.XML as it was staged.
        source.replace(QLatin1String(".bz"), QString()).replace(QLatin1String("screen.xml"), QLatin1String("screen.XML"));
        const ToolRun digest = runExternalTool(QStringLiteral("python3"),
                                               {QStringLiteral("-c"),
                                                QStringLiteral("import hashlib, sys; print(hashlib.sha256(open(sys.argv[1], 'rb').read()).hexdigest())"),
                                                source});
        ASSERT_TRUE(digest.ok()) << digest.err.toStdString();
        expected.insert(QLatin1String(place), digest.out.trimmed());
    }

    CReleaseBuild unsignedBuild(&m_log);
    unsignedBuild.AddFiles(m_work, sources);
    EXPECT_EQ(unsignedBuild.SetVersion(m_work, QStringLiteral("Map.xml"), m_first), -1);
    EXPECT_TRUE(m_log.lines.last().startsWith(QLatin1String("1 No signing key: "))) << m_log.lines.last().toStdString();
    // The file exists and holds a key, but the public half cannot sign. This is told apart from
    // having no key at all by its own message.
    unsignedBuild.SetSigningKey(m_dir.filePath(QStringLiteral("signing-public.pem")));
    EXPECT_EQ(unsignedBuild.SetVersion(m_work, QStringLiteral("Map.xml"), m_first), -1);
    EXPECT_TRUE(m_log.lines.last().startsWith(QLatin1String("1 The signing key cannot be used: "))) << m_log.lines.last().toStdString();
    // The key is checked before the first file is touched. The successful build below relies on
    // it, as it uses the same staged files.
    EXPECT_TRUE(QFileInfo::exists(m_work + QStringLiteral("/bin10/a.DLL"))) << "nothing built, nothing moved";
    EXPECT_FALSE(QFileInfo::exists(CReleaseBuild::GetDoneFolder(m_work, m_first)));

    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    build.AddFiles(m_work, sources);
    ASSERT_EQ(build.SetVersion(m_work, QStringLiteral("Map.xml"), m_first), 4);
    const QString done = CReleaseBuild::GetDoneFolder(m_work, m_first);
    const QByteArray manifest = Read(done + QStringLiteral("/Map.xml.sha256"));
    // The manifest reader returns an optional, and an unreadable manifest compares unequal to any
    // map, so no separate check is needed.
    EXPECT_EQ(ReadReleaseManifest(manifest), expected) << manifest.toStdString();
    QString error;
    const QString publicKey = m_dir.filePath(QStringLiteral("signing-public.pem"));
    // Checked with the public half alone, over the table and the manifest together.
    EXPECT_TRUE(VerifyRelease(publicKey, QStringLiteral("Map.xml"), Read(done + QStringLiteral("/Map.xml")), manifest,
                              Read(done + QStringLiteral("/Map.xml.sig")), &error))
        << error.toStdString();
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("3 Signed Map.xml (4 files).")));

    // The record: release 1, the table and each built file as the server will hold it.
    const CReleaseTrust trust{{}, PublicKeyIdOfFile(publicKey), {}};
    const QByteArray recordBytes = Read(done + QStringLiteral("/ReleaseRecord.txt"));
    // The trust given here names just the test key, by the id of its public file, and leaves the
    // other two fields empty.
    EXPECT_EQ(CheckRecordSignature(trust, recordBytes, Read(done + QStringLiteral("/ReleaseRecord.txt.sig"))),
              RecordSignature::Valid);
    const std::optional<CReleaseRecord> record = ReadReleaseRecord(recordBytes);
    ASSERT_TRUE(record);
    // The work folder held no earlier record, so the count starts at 1.
    EXPECT_EQ(record->release, 1u);
    // A lower bound and not an exact time, because the clock moves on between the build and this
    // check.
    EXPECT_GT(record->expires, QDateTime::currentDateTimeUtc().addDays(29));
    ASSERT_EQ(record->tables.size(), 1);
    EXPECT_EQ(record->tables[0].sha256, Sha256HexOfFile(done + QStringLiteral("/Map.xml")));
    ASSERT_EQ(record->files.size(), 4);
    // Two digests per file: installedSha256 is of the content after unpacking, sha256 and size are
    // of the file as stored. For R&D.ini.bz the first covers the three bytes "[x]" and the others
    // the bzip2 file; for screen.xml both digests are the same.
    for (const CReleaseFileEntry& file : record->files) {
        EXPECT_EQ(file.installedSha256, expected.value(file.place)) << file.place.toStdString();
        EXPECT_EQ(file.sha256, Sha256HexOfFile(done + QLatin1Char('/') + file.place)) << file.place.toStdString();
        EXPECT_EQ(file.size, QFileInfo(done + QLatin1Char('/') + file.place).size()) << file.place.toStdString();
    }

    // The table and the record back in the work folder (as the download brings them), one
    // file staged again and changed: the others keep the digests the record signed.
    Download(m_first, QStringList{QStringLiteral("Map.xml")} + RecordFiles());
    Stage(QStringLiteral("form/screen.xml"), "<Form changed/>");
    // Taken now, because the build moves the staged file away.
    const QByteArray changedDigest = Sha256HexOfFile(m_work + QStringLiteral("/form/screen.xml"));
    CReleaseBuild again(&m_log);
    again.SetSigningKey(m_key);
    ASSERT_TRUE(again.LoadGroupTable(m_work, QStringLiteral("Map.xml")));
    ASSERT_EQ(again.SetVersion(m_work, QStringLiteral("Map.xml"), m_second), 1);
    const QString secondDone = CReleaseBuild::GetDoneFolder(m_work, m_second);
    // a.DLL and R&D.ini are no longer in the work folder, so their digests can come only from the
    // first record. The expected map is therefore the old one with a single value replaced.
    const std::optional<ReleaseDigests> carried = ReadReleaseManifest(Read(secondDone + QStringLiteral("/Map.xml.sha256")));
    ASSERT_TRUE(carried);
    QMap<QString, QByteArray> now = expected;
    now[QStringLiteral("form/screen.xml")] = changedDigest;
    EXPECT_EQ(*carried, now);
    const std::optional<CReleaseRecord> second = ReadReleaseRecord(Read(secondDone + QStringLiteral("/ReleaseRecord.txt")));
    ASSERT_TRUE(second);
    // One more than the record found in the work folder.
    EXPECT_EQ(second->release, 2u);
    // Compares whole entries, so the stored digest and size of the packed file must be carried
    // over too, though the second output folder holds no copy of it.
    EXPECT_EQ(*second->File(QStringLiteral("Map.xml"), QStringLiteral("bin10/a.DLL.bz")),
              *record->File(QStringLiteral("Map.xml"), QStringLiteral("bin10/a.DLL.bz")))
        << "the unchanged file as the first record signed it";
}

// Rows the builder neither builds nor finds signed by a checked record are never signed: a
// table copied back without its record (digests and all), a row planted into a downloaded
// table, a record signed by another key. The download check removes what does not match the
// record; a build that still meets such a row stops before anything moves. A build of another
// group signs the first group's table as the checked record has it, not as the work folder's
// copy now reads.
TEST_F(ReleaseBuildFixture, PlantedAndUnverifiedRowsAreNotSigned)
{
    CReleaseBuild build(&m_log);
    build.SetSigningKey(m_key);
    build.AddFiles(m_work, Staged());
    ASSERT_EQ(build.SetVersion(m_work, QStringLiteral("Map.xml"), m_first), 4);
    const QString done = CReleaseBuild::GetDoneFolder(m_work, m_first);

    // A new builder each time, so that nothing is carried over between cases. -100 tells a table
    // that did not load from a build that was refused with -1.
    const auto buildAgain = [&] {
        CReleaseBuild again(&m_log);
        again.SetSigningKey(m_key);
        if (!again.LoadGroupTable(m_work, QStringLiteral("Map.xml")))
            return -100;
        return again.SetVersion(m_work, QStringLiteral("Map.xml"), m_second);
    };
    // Rewrites the work folder's table with one more row. The version is passed separately, so its
    // row is left out of the list. No file of the new name is staged, and the CRC is made up.
    const auto planted = [&] {
        std::optional<CVersionTable> table = ReadVersionTable(m_work + QStringLiteral("/Map.xml"), false);
        QList<CVersionRow> rows;
        for (const CVersionRow& row : table->rows)
            if (!row.IsVersionRow())
                rows << row;
        rows << CVersionRow{QStringLiteral("evil.dll.bz"), QStringLiteral("bin10"), QStringLiteral("0"), QStringLiteral("1234ABCD"), {}};
        ASSERT_TRUE(WriteVersionTable(m_work + QStringLiteral("/Map.xml"), table->version, rows, false));
    };
    // Each case prepares the work folder and names the start of the one log line it must cause.
    // std::function is used because every lambda has a type of its own.
    const struct {
        const char* name;
        std::function<void()> download;
        const char* said;
    } cases[] = {
        {"the table and its manifest without the record",
         [&] {
             // The manifest does come back, but its digests do not count without a signed record.
             // Three of the five rows are reported: menu.esx is still staged, and the row of the
             // empty file is not among those complained of.
             Download(m_first, {QStringLiteral("Map.xml"), QStringLiteral("Map.xml.sha256")});
             for (const QString& name : RecordFiles())
                 QFile::remove(m_work + QLatin1Char('/') + name);
         },
         "1 Error: 3 row(s) of Map.xml are neither staged nor signed by the release record (bin10\\a.DLL.bz, form\\screen.xml, R&D.ini.bz)"},
        {"a row planted into the table",
         [&] {
             // With a valid record the ordinary rows are covered, so just the planted one is left
             // to report.
             Download(m_first, QStringList{QStringLiteral("Map.xml")} + RecordFiles());
             planted();
         },
         "1 Error: 1 row(s) of Map.xml are neither staged nor signed by the release record (bin10\\evil.dll.bz)"},
        {"a record signed by another key",
         [&] {
             Download(m_first, QStringList{QStringLiteral("Map.xml")} + RecordFiles());
             runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                                                         QStringLiteral("-out"), m_dir.filePath(QStringLiteral("other.pem"))});
             // The record's text is unchanged and the new signature fits it, but the key that made
             // it is not one the builder accepts. The build stops at the record, before it looks
             // at single rows.
             ASSERT_TRUE(WriteBytes(m_work + QStringLiteral("/ReleaseRecord.txt.sig"),
                                             SignReleaseRecord(m_dir.filePath(QStringLiteral("other.pem")), {},
                                                               Read(m_work + QStringLiteral("/ReleaseRecord.txt")))
                                                 .value_or(QByteArray())));
         },
         "1 Error: ReleaseRecord.txt in the work folder does not check: it is not signed by a release key in force"},
    };
    // The cases share one work folder. That works because a refused build moves nothing, and
    // because Download() replaces what the case before had altered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.lines.clear();
        c.download();
        EXPECT_EQ(buildAgain(), -1);
        // Clearing the log before each case makes an exact count of one possible. The filter looks
        // for a part of the line, so text after the expected words is allowed.
        EXPECT_TRUE(m_log.lines.filter(QLatin1String(c.said)).size() == 1) << m_log.lines.join(u'\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(CReleaseBuild::GetDoneFolder(m_work, m_second))) << "nothing built, nothing signed";
        EXPECT_TRUE(QFileInfo::exists(m_work + QStringLiteral("/form/menu.esx"))) << "nothing moved";
    }

    // The download check removes a planted table and a record that does not check.
    RecordingBundleLog checkLog;
    Download(m_first, QStringList{QStringLiteral("Map.xml")} + RecordFiles());
    planted();
    // The record is valid and stays. The table no longer has the digest that the record lists, so
    // the table alone is removed.
    CheckDownloadedRelease(m_work, {}, m_key, {}, &checkLog);
    EXPECT_TRUE(checkLog.lines.contains(QStringLiteral("1 Error: Map.xml is not the table release 1 signed; it is removed.")))
        << checkLog.lines.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_work + QStringLiteral("/Map.xml")));
    EXPECT_TRUE(QFileInfo::exists(m_work + QStringLiteral("/ReleaseRecord.txt")));
    // One changed digit is enough: the signature covers the record's bytes, so the altered text no
    // longer checks and is removed.
    ASSERT_TRUE(WriteBytes(m_work + QStringLiteral("/ReleaseRecord.txt"),
                                    Read(m_work + QStringLiteral("/ReleaseRecord.txt")).replace("release 1", "release 9")));
    CheckDownloadedRelease(m_work, {}, m_key, {}, &checkLog);
    EXPECT_TRUE(checkLog.lines.filter(QStringLiteral("1 Error: ReleaseRecord.txt does not check")).size() == 1)
        << checkLog.lines.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_work + QStringLiteral("/ReleaseRecord.txt")));

    // Another group built on the checked record signs Map.xml as that record did, whatever
    // the work folder's copy of it says now.
    Download(m_first, RecordFiles());
    ASSERT_TRUE(WriteBytes(m_work + QStringLiteral("/Map.xml"), "a planted table"));
    Stage(QStringLiteral("data/site.ini"), "[site]");
    CReleaseBuild config(&m_log);
    config.SetSigningKey(m_key);
    config.AddFiles(m_work, {m_work + QStringLiteral("/data/site.ini")});
    // Just site.ini is built. Map.xml belongs to another group, so its file in the work folder is
    // not consulted for the new record.
    ASSERT_EQ(config.SetVersion(m_work, QStringLiteral("Config.xml"), m_second), 1);
    const std::optional<CReleaseRecord> first = ReadReleaseRecord(Read(done + QStringLiteral("/ReleaseRecord.txt")));
    const std::optional<CReleaseRecord> second =
        ReadReleaseRecord(Read(CReleaseBuild::GetDoneFolder(m_work, m_second) + QStringLiteral("/ReleaseRecord.txt")));
    // Both records must have been read before they are dereferenced. The same goes for the two
    // table entries below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->release, 2u);
    ASSERT_TRUE(second->Table(QStringLiteral("Map.xml")) && second->Table(QStringLiteral("Config.xml")));
    EXPECT_EQ(*second->Table(QStringLiteral("Map.xml")), *first->Table(QStringLiteral("Map.xml")));
    // Picks out the entries of one group, since the second record also lists the file of
    // Config.xml.
    const auto mapFiles = [](const CReleaseRecord& record) {
        QList<CReleaseFileEntry> files;
        for (const CReleaseFileEntry& file : record.files)
            if (file.table == QLatin1String("Map.xml"))
                files << file;
        return files;
    };
    // Group by group the record is carried over whole: the same files with the same digests and
    // sizes, in the same order.
    EXPECT_EQ(mapFiles(*second), mapFiles(*first));
    // States the point directly: the digest signed for Map.xml is not that of the text now lying
    // in the work folder.
    EXPECT_NE(second->Table(QStringLiteral("Map.xml"))->sha256, Sha256HexOfBytes("a planted table"));
}
