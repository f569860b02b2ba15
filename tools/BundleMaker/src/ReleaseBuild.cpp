/*
 * Turns the rows of a version table and the files staged below a work folder into a signed
 * release. m_entries holds the rows and m_index maps a row's key to its position, so code that
 * adds, removes or renames rows has to keep the two in step. SetVersion tries the signing key,
 * loads the previous record into m_carried, lets BuildEntry turn staged files into release files
 * in the version's _DONE folder, and then writes the table, its signature and the release record.
 * BuildEntry depends on m_carried being set by then. RenewRecord takes a shorter path and signs
 * the same record again under a new number and expiry date.
 */
#include "BundleMaker/ReleaseBuild.h"

#include "BundleMaker/BundleLog.h"
#include "BundleMaker/ReleaseVerify.h"

#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/VersionTable.h"

#include <QDateTime>
#include <QSaveFile>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool EndsWith(const QString& name, const char* suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// A row path ("\"-separated) as a place on disk below a folder.
QString OnDisk(const QString& folder, const QString& path, const QString& name = {})
{
    QString place = folder;
    if (!path.isEmpty())
        place += QLatin1Char('/') + QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.isEmpty())
        place += QLatin1Char('/') + name;
    return place;
}

// Replaces target by a copy of source; the old target stays until the copy is complete.
bool CopyOver(const QString& source, const QString& target)
{
    // QFile::copy does not overwrite, so a .part file left by an interrupted run would make this
    // copy fail.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    if (QFile::rename(partial, target))
        return true;
    // QFile::rename refuses an existing target, so the first attempt works when there is no old
    // file. With one, it has to go before the finished copy can take its name.
    QFile::remove(target);
    return QFile::rename(partial, target);
}

// Moves source to target, replacing it.
bool MoveOver(const QString& source, const QString& target)
{
    // The result is ignored because the target may simply not exist; the rename decides whether
    // the move worked.
    QFile::remove(target);
    return QFile::rename(source, target);
}

// The row path of a file below the work folder ("\"-separated, empty for the folder
// itself); nothing when it lies outside.
std::optional<QString> RowPathOf(const QString& workFolder, const QString& folder)
{
    // Both sides are cleaned first so that spellings such as C:/work/./data and C:/work/data give
    // the same row path. A file directly in the work folder yields ".", which becomes the empty
    // path.
    const QString relative = QDir(QDir::cleanPath(workFolder)).relativeFilePath(QDir::cleanPath(folder));
    if (relative == QLatin1String("."))
        return QString();
    if (!IsInsideRelativePath(relative))
        return std::nullopt;
    return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

QString CMainVerInfo::Key() const
{
    return path.isEmpty() ? name : path + QLatin1Char('\\') + name;
}

QString CReleaseBuild::GetDoneFolder(const QString& workFolder, const CVersionNumber& version)
{
    // CReleaseTransfer takes its uploads from this same folder, so the build and the upload have
    // to be given the same version.
    return workFolder + QStringLiteral("/_DONE/") + version.Text();
}

QString CReleaseBuild::GetDelFolder(const QString& workFolder, const CVersionNumber& version)
{
    // Holds what a build replaces or uses up: the table as it was before, and the sources that
    // have been turned into release files.
    return workFolder + QStringLiteral("/_DEL/") + version.Text();
}

void CReleaseBuild::Log(int level, const QString& text)
{
    if (m_log)
        m_log->AddLog(level, text);
}

void CReleaseBuild::Append(const CMainVerInfo& entry)
{
    // The key goes in before the row, while the size is still the position the row will get: with
    // three rows present the new one is indexed as 3.
    m_index.insert(entry.Key(), int(m_entries.size()));
    m_entries.append(entry);
}

void CReleaseBuild::Reindex()
{
    // Rebuilt from scratch because removing a row shifts those behind it and a build can change a
    // row's name. If two rows share a key, the later one wins.
    m_index.clear();
    for (int row = 0; row < m_entries.size(); ++row)
        m_index.insert(m_entries[row].Key(), row);
}

bool CReleaseBuild::LoadGroupTable(const QString& workFolder, const QString& tableName, QString* error)
{
    // Cleared before reading, so a table that cannot be read leaves an empty list rather than the
    // rows of the table loaded earlier.
    m_entries.clear();
    m_index.clear();
    m_changed = 0;
    const auto table = ReadVersionTable(workFolder + QLatin1Char('/') + tableName, false);
    if (!table) {
        if (error)
            *error = tableName + QStringLiteral(" Cannot find");
        return false;
    }
    for (const CVersionRow& row : table->rows) {
        // This row carries the table's version, not a file, and must not reach the build loop.
        if (row.path == VersionRowPath())
            continue;
        CMainVerInfo entry;
        entry.name = row.name;
        // BuildEntry looks rows up by a lower-case path, so loaded paths are lowered too;
        // otherwise a known file would count as new.
        entry.path = row.path.toLower();
        entry.rerun = row.rerun;
        entry.crc = row.crc;
        Append(entry);
    }
    return true;
}

void CReleaseBuild::AddFiles(const QString& workFolder, const QStringList& files)
{
    // Rows are only listed here; nothing is compressed or moved until SetVersion runs. Files
    // outside the work folder are passed over without a message.
    for (const QString& file : files) {
        const QFileInfo info(file);
        const auto path = RowPathOf(workFolder, info.absolutePath());
        if (!path)
            continue;
        CMainVerInfo entry;
        entry.name = info.fileName();
        // A row is named after the stored file, so a.txt is listed as a.txt.bz, while .esx and
        // .xml files are stored uncompressed under their own suffix. SetVersion takes the .bz off
        // again to find the staged file.
        if (!EndsWith(entry.name, ".esx") && !EndsWith(entry.name, ".xml") && !EndsWith(entry.name, ".bz"))
            entry.name += QStringLiteral(".bz");
        entry.path = *path;
        entry.rerun = QStringLiteral("0");
        // A CRC of "0" marks a row that has not been built yet; SetVersion does not ask for a
        // signature on such a row.
        entry.crc = QStringLiteral("0");
        // A row already listed keeps its CRC, which BuildEntry needs to tell a changed file from
        // an unchanged one.
        if (!m_index.contains(entry.Key()))
            Append(entry);
    }
}

void CReleaseBuild::AddFolder(const QString& workFolder, const QString& folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const auto path = RowPathOf(workFolder, info.absolutePath());
        if (!path)
            continue;
        CMainVerInfo entry;
        // Unlike in AddFiles, the name is taken as it is on disk, without .bz; BuildEntry puts in
        // the stored name when it builds the row.
        entry.name = info.fileName();
        entry.path = path->toLower();
        entry.rerun = QStringLiteral("0");
        entry.crc = QStringLiteral("0");
        if (!m_index.contains(entry.Key()))
            Append(entry);
    }
}

void CReleaseBuild::DeleteRows(QList<int> rows)
{
    // Rows go from the highest down so that a removal does not shift those still to be removed.
    // Duplicates are dropped first: for 2, 5, 2 the order is 5, 2, and a second 2 would take the
    // row that had moved up into that place.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row >= 0 && row < m_entries.size())
            m_entries.removeAt(row);
    }
    Reindex();
}

bool CReleaseBuild::WriteListTable(const QString& workFolder, const QString& tableName, const CVersionNumber& version,
                                   QString* error)
{
    // Saves the list as it stands, CRCs included, without building anything. A failure goes back
    // through error, whereas WriteBuiltTable puts it in the log.
    QList<CVersionRow> rows;
    for (const CMainVerInfo& entry : m_entries)
        rows.append({entry.name, entry.path, entry.rerun, entry.crc, {}});
    return WriteVersionTable(workFolder + QLatin1Char('/') + tableName, version.Text(), rows, false, error);
}

void CReleaseBuild::WriteBuiltTable(const QString& table, const CVersionNumber& version)
{
    // entry.crc is already the new CRC here, since BuildEntry has replaced the rows it built; rows
    // that were not staged still carry their old one.
    QList<CVersionRow> rows;
    for (const CMainVerInfo& entry : m_entries)
        rows.append({entry.name, entry.path, entry.rerun, entry.crc, {}});
    QString error;
    if (!WriteVersionTable(table, version.Text(), rows, true, &error))
        Log(1, QStringLiteral("Can't write %1: %2").arg(table, error));
}

bool CReleaseBuild::BuildEntry(const QString& workFolder, const CVersionNumber& version, const QString& path,
                               const QString& name, int row, const QString& tableName)
{
    // The name in the release: a.txt becomes a.txt.bz, a.XML becomes a.xml, and .esx and .bz names
    // stay as they are.
    QString stored = name;
    if (EndsWith(name, ".xml"))
        stored = name.chopped(4) + QStringLiteral(".xml");
    else if (!EndsWith(name, ".esx") && !EndsWith(name, ".bz"))
        stored = name + QStringLiteral(".bz");

    CMainVerInfo built;
    built.name = stored;
    built.path = path.toLower();
    // Looked up under the stored name and lower-case path before the row is overwritten, because
    // the old CRC decides below whether the file is sent. The value is -1 for a file the table
    // does not know.
    const int previousRow = m_index.value(built.Key(), -1);

    const QString done = GetDoneFolder(workFolder, version);
    const QString archive = GetDelFolder(workFolder, version);
    if (!QDir().mkpath(OnDisk(done, path))) {
        Log(1, QStringLiteral("Error: Can't make directory for %1").arg(path));
        return false;
    }
    const QString source = OnDisk(workFolder, path, name);
    const QString target = OnDisk(done, path, stored);
    CCompressImpl compress;
    const QByteArray sourceName = QFile::encodeName(source);
    // CRC, hash and size are taken from the source, so they describe the file as installed, not as
    // compressed. This has to happen before archiveSource moves the source away.
    built.crc = CrcText(quint32(compress.GetCRC(sourceName.constData())));
    built.sha256 = QString::fromLatin1(Sha256HexOfFile(source));
    built.size = QFileInfo(source).size();
    // Set before the file is built, so the row shows the new CRC even if a later step fails;
    // entry.crc keeps the old value until the end.
    if (row < m_entries.size())
        m_entries[row].newCrc = built.crc;

    // Takes the source out of the work folder so that the next build does not see it as staged
    // again. It is called once the target has been written, so a failed copy or compression leaves
    // the source in place for another try.
    const auto archiveSource = [&] {
        QDir().mkpath(OnDisk(archive, path));
        MoveOver(source, OnDisk(archive, path, name));
    };
    if (EndsWith(name, ".esx")) {
        // Copied: the staged file stays where the next build finds it.
        if (!CopyOver(source, target))
            return false;
    } else if (EndsWith(name, ".xml")) {
        if (!CopyOver(source, target))
            return false;
        archiveSource();
    } else if (!EndsWith(name, ".bz")) {
        // The target comes first and the source second, and 1 means success. A half-written target
        // is removed so that it is not taken for a release file.
        if (compress.CompressGZFile(QFile::encodeName(target).constData(), sourceName.constData()) != 1) {
            QFile::remove(target);
            return false;
        }
        archiveSource();
    }
    // No branch above writes a target for a name ending in .bz, so such a file counts as built
    // only if it is already in the output folder.
    const QFileInfo landed(target);
    if (!landed.isFile())
        return false;

    built.name = landed.fileName();
    built.rerun = QStringLiteral("0");
    built.newCrc = built.crc;
    // Hash and size of the file as the server will hold it. The record lists these beside the
    // source's values, and for a compressed file the two pairs differ.
    built.storedSha256 = Sha256HexOfFile(target);
    built.storedSize = landed.size();
    // A CRC of "0" means there is nothing to version: the file is not marked for upload, and
    // SetVersion leaves it out of the manifest and the record.
    const bool fileBuilt = built.crc != QLatin1String("0");
    if (previousRow >= 0) {
        const CMainVerInfo& previous = m_entries[previousRow];
        // The server's copy of an unchanged file is the one the record signed; one the
        // record does not sign is sent again, so that the server holds what is signed.
        const CReleaseFileEntry* signedCopy =
            m_carried ? m_carried->File(tableName, ReleaseManifestPlace(built.path, built.name)) : nullptr;
        // Three cases for a known file: a different CRC is sent, the same CRC with a matching
        // signed copy is skipped, and the same CRC without one is sent again. If the table and the
        // new file both say 1A2B but the record says 77F0, the file is sent.
        if (previous.crc != built.crc) {
            if (fileBuilt) {
                built.upload = true;
                Log(3, QString::asprintf("%-30s NEW CRC %s", qUtf8Printable(built.name), qUtf8Printable(built.crc)));
            } else {
                Log(3, QString::asprintf("%-30s CRC가 0 입니다. 버전 처리하지 않습니다.", qUtf8Printable(built.name)));
            }
        } else if (signedCopy && signedCopy->crc == built.crc) {
            // The server keeps its own copy, so the new one is dropped and the row takes the hash
            // and size the record signed. Those of the fresh file could differ even though the
            // contents are the same.
            QFile::remove(target);
            built.storedSha256 = signedCopy->sha256;
            built.storedSize = signedCopy->size;
            Log(3, QString::asprintf("%-30s Skip Same CRC", qUtf8Printable(previous.name)));
        } else if (fileBuilt) {
            built.upload = true;
            Log(3, QString::asprintf("%-30s not in the release record: sent again", qUtf8Printable(built.name)));
        }
    } else {
        built.upload = fileBuilt;
    }
    // Counts files to upload, not files built; SetVersion returns this number.
    if (built.upload)
        ++m_changed;
    // A row index past the end builds the file without touching the list.
    if (row < m_entries.size())
        m_entries[row] = built;
    Reindex();
    return true;
}

bool CReleaseBuild::SigningKeyUsable(const QString& tableName)
{
    m_keyProblem = KeyProblem::None;
    if (m_signingKey.isEmpty()) {
        m_keyProblem = KeyProblem::Other;
        Log(1, QStringLiteral("No signing key: choose the release's private key (File > Signing Key...) or give it "
                              "with -signingkey <file>."));
        return false;
    }
    QString keyError;
    // A trial signature over an empty set of files shows that the key and its passphrase work
    // before any file is touched.
    if (!SignRelease(m_signingKey, tableName, {}, {}, &keyError, m_passphrase)) {
        // Asked again just to learn the kind of problem. If the key itself reads well, Other is
        // set, so that a failed trial does not end with KeyProblem::None.
        PublicKeyIdOfPrivateKey(m_signingKey, m_passphrase, nullptr, &m_keyProblem);
        if (m_keyProblem == KeyProblem::None)
            m_keyProblem = KeyProblem::Other;
        Log(1, QStringLiteral("The signing key cannot be used: %1.").arg(keyError));
        return false;
    }
    return true;
}

bool CReleaseBuild::PreviousRecord(const QString& workFolder, std::optional<CReleaseRecord>* previous)
{
    // A record already set in m_previous is used as it is, and the work folder is not read.
    // Otherwise true with an empty *previous means there is no earlier record, which SetVersion
    // accepts as a first release and RenewRecord refuses.
    if (m_previous) {
        *previous = m_previous;
        return true;
    }
    QString why;
    const std::optional<CReleaseTrust> trust = BuilderTrust(workFolder, m_rootKey, m_signingKey, m_passphrase, &why);
    if (!trust) {
        Log(1, QStringLiteral("Error: the release keys cannot be had: %1. Nothing was built.").arg(why));
        return false;
    }
    // The release keys the updaters take must include the one that signs.
    const QByteArray signer = PublicKeyIdOfPrivateKey(m_signingKey, m_passphrase);
    if (!trust->InForce().contains(signer)) {
        Log(1, QStringLiteral("Error: the signing key is %1 by the key list: the updaters would refuse the release. "
                              "Nothing was built.")
                   .arg(trust->Revoked().contains(signer) ? QStringLiteral("revoked") : QStringLiteral("not in force")));
        return false;
    }
    *previous = ReadCheckedRecord(workFolder, *trust, &why);
    // An empty reason means there is no record file; a reason means there is one that failed its
    // check. The second case stops the build, since treating it as a first release would restart
    // the numbering at 1.
    if (!*previous && !why.isEmpty()) {
        Log(1, QStringLiteral("Error: %1 in the work folder does not check: %2. Download again; nothing was built.")
                   .arg(ReleaseRecordName(), why));
        return false;
    }
    return true;
}

bool CReleaseBuild::WriteRecord(const QString& workFolder, const QString& done, CReleaseRecord record)
{
    // Goes through whole seconds, so the expiry time carries no milliseconds.
    record.expires = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC).addDays(m_expiryDays);
    // The same bytes are signed and written. Serialising the record a second time for the file
    // could break the signature if a single byte came out differently.
    const QByteArray bytes = WriteReleaseRecord(record);
    QString why;
    const std::optional<QByteArray> signature = SignReleaseRecord(m_signingKey, m_passphrase, bytes, &why);
    if (!signature) {
        Log(1, QStringLiteral("Can't sign %1: %2").arg(ReleaseRecordName(), why));
        return false;
    }
    QDir().mkpath(done);
    for (const auto& [name, content] : {std::pair{ReleaseSignatureName(ReleaseRecordName()), *signature},
                                        std::pair{ReleaseRecordName(), bytes}}) {
        // QSaveFile puts the new content in place on commit, so a failed write leaves an earlier
        // file of that name whole.
        QSaveFile file(done + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
            Log(1, QStringLiteral("Can't write %1").arg(done + QLatin1Char('/') + name));
            return false;
        }
    }
    // The key list the record was checked with goes up with it.
    for (const QString& name : {ReleaseKeyListName(), ReleaseSignatureName(ReleaseKeyListName())}) {
        if (QFileInfo::exists(workFolder + QLatin1Char('/') + name))
            CopyOver(workFolder + QLatin1Char('/') + name, done + QLatin1Char('/') + name);
    }
    // Set once both files are written, so m_record does not hold a release that failed to be
    // signed or saved.
    m_record = record;
    Log(3, QStringLiteral("Signed release %1 (%2 tables, %3 files), valid until %4 UTC.")
               .arg(record.release)
               .arg(record.tables.size())
               .arg(record.files.size())
               .arg(record.expires.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    return true;
}

int CReleaseBuild::RenewRecord(const QString& workFolder, const CVersionNumber& version)
{
    if (m_log)
        m_log->ClearLog();
    if (!SigningKeyUsable(ReleaseRecordName()))
        return kRefused;
    std::optional<CReleaseRecord> previous;
    if (!PreviousRecord(workFolder, &previous))
        return kRefused;
    if (!previous) {
        Log(1, QStringLiteral("Error: the work folder holds no release record to renew: Download first."));
        return kRefused;
    }
    CReleaseRecord renewed = *previous;
    // A number set in m_releaseNumber wins; with 0 the number follows the previous record, so 41
    // becomes 42. Tables and files stay as they were signed.
    renewed.release = m_releaseNumber ? m_releaseNumber : previous->release + 1;
    return WriteRecord(workFolder, GetDoneFolder(workFolder, version), renewed) ? 0 : kRefused;
}

int CReleaseBuild::SetVersion(const QString& workFolder, const QString& tableName, const CVersionNumber& version)
{
    if (m_log)
        m_log->ClearLog();
    if (!IsVersionNumber(version)) {
        Log(1, QStringLiteral("The version number %1 is not usable.").arg(version.Text()));
        return kRefused;
    }
    // A release nobody can check is not built: the key is tried before anything moves.
    if (!SigningKeyUsable(tableName))
        return kRefused;
    // Cleared so that a record from an earlier call cannot be carried into this release.
    m_carried.reset();
    if (!PreviousRecord(workFolder, &m_carried))
        return kRefused;
    // Every row is built now or was signed by the record: any other came from somewhere
    // nobody checked.
    QStringList unchecked;
    for (CMainVerInfo& entry : m_entries) {
        if (entry.name.isEmpty() || entry.crc == QLatin1String("0"))
            continue;
        // The row a.txt.bz is staged as a.txt, so the suffix comes off before looking on disk.
        const QString name = EndsWith(entry.name, ".bz") ? entry.name.chopped(3) : entry.name;
        const bool staged = QFileInfo(OnDisk(workFolder, entry.path, name)).isFile();
        const CReleaseFileEntry* signedFile =
            m_carried ? m_carried->File(tableName, ReleaseManifestPlace(entry.path, entry.name)) : nullptr;
        // A signature counts for a row only if its CRC is also the one in the table. A staged file
        // may lack one, because it is about to be built and signed afresh.
        if (!signedFile || signedFile->crc != entry.crc) {
            if (!staged)
                unchecked << entry.Key();
            continue;
        }
        // Fills in what the table does not store, so that a row not staged again can go into the
        // new record with the values signed before.
        entry.sha256 = QString::fromLatin1(signedFile->installedSha256);
        entry.size = signedFile->installedSize;
        entry.storedSha256 = signedFile->sha256;
        entry.storedSize = signedFile->size;
    }
    if (!unchecked.isEmpty()) {
        Log(1, QStringLiteral("Error: %1 row(s) of %2 are neither staged nor signed by the release record (%3): "
                              "Download again, stage them or delete them. Nothing was built.")
                   .arg(unchecked.size())
                   .arg(tableName, unchecked.mid(0, 5).join(QStringLiteral(", "))));
        return kRefused;
    }
    // The refusals above come before the first folder is made, so a refused build leaves no new
    // output folders behind.
    QDir().mkpath(workFolder);
    QDir().mkpath(workFolder + QStringLiteral("/_DONE"));
    QDir().mkpath(workFolder + QStringLiteral("/_DEL"));
    Log(3, QStringLiteral("Setting CAT version information......"));

    const QString table = workFolder + QLatin1Char('/') + tableName;
    const QString archive = GetDelFolder(workFolder, version);
    QDir().mkpath(archive);
    // The old table has to be saved now, because WriteBuiltTable later overwrites it in the work
    // folder.
    CopyOver(table, archive + QLatin1Char('/') + tableName);

    m_changed = 0;
    for (auto& entry : m_entries)
        entry.upload = false;
    for (int row = 0; row < m_entries.size(); ++row) {
        // Path and name are copies, because BuildEntry holds references to them while it replaces
        // this very row.
        const QString path = m_entries[row].path;
        QString name = m_entries[row].name;
        if (name.isEmpty())
            continue;
        if (EndsWith(name, ".bz"))
            name.chop(3);
        if (!QFileInfo(OnDisk(workFolder, path, name)).isFile())
            continue; // not staged again: carried as the record signed it
        if (BuildEntry(workFolder, version, path, name, row, tableName))
            Log(0, QStringLiteral("Set form version information for %1\\%2").arg(path, name));
    }
    // A row whose build failed keeps its previous entry only as far as it is signed.
    for (qsizetype row = m_entries.size() - 1; row >= 0; --row) {
        const CMainVerInfo& entry = m_entries[row];
        // A negative storedSize means the row was neither filled in from the record nor built.
        // Walking from the end keeps the remaining positions valid after a removal.
        if (!entry.name.isEmpty() && entry.crc != QLatin1String("0") && entry.storedSize < 0) {
            Log(1, QStringLiteral("%1 was not built and is left out of the table.").arg(entry.Key()));
            m_entries.removeAt(row);
        }
    }
    Reindex();

    WriteBuiltTable(table, version);

    const QString done = GetDoneFolder(workFolder, version);
    QDir().mkpath(done);
    const QString doneTable = done + QLatin1Char('/') + tableName;
    m_moveFailure.clear();
    // A failed move does not stop the run, but the text in m_moveFailure makes the result kRefused
    // at the end.
    if (!MoveOver(table, doneTable)) {
        m_moveFailure = QStringLiteral("Can't move %1 to %2\nMove manaually.").arg(table, doneTable);
        Log(1, m_moveFailure);
    }
    // The manifest of every file the table names and the table's signature, for updaters
    // before the record.
    ReleaseDigests digests;
    for (const CMainVerInfo& entry : m_entries) {
        // The manifest lists the hash of the installed file, not of the compressed one; the record
        // carries both.
        if (!entry.name.isEmpty() && entry.crc != QLatin1String("0"))
            digests.insert(ReleaseManifestPlace(entry.path, entry.name), entry.sha256.toLatin1());
    }
    QString signError;
    bool signedRelease = WriteReleaseSignature(done, tableName, digests, m_signingKey, &signError, m_passphrase);
    if (signedRelease)
        Log(3, QStringLiteral("Signed %1 (%2 files).").arg(tableName).arg(digests.size()));
    else
        Log(1, QStringLiteral("Can't sign %1: %2").arg(tableName, signError));

    // The record: this table and its files as built, the others as the previous record
    // signed them.
    CReleaseRecord record;
    // Without a set number, a carried release 41 gives 42, and a work folder without a record
    // starts at 1.
    record.release = m_releaseNumber ? m_releaseNumber : (m_carried ? m_carried->release + 1 : 1);
    QFile builtTable(doneTable);
    // Read back from the output folder, so the size and hash in the record are those of the file
    // that will be uploaded.
    const QByteArray tableBytes = builtTable.open(QIODevice::ReadOnly) ? builtTable.readAll() : QByteArray();
    // This table's old entries are left out here because the new ones are added below; taking both
    // would list its files twice.
    if (m_carried) {
        for (const CReleaseTableEntry& other : m_carried->tables)
            if (other.name != tableName)
                record.tables.append(other);
        for (const CReleaseFileEntry& other : m_carried->files)
            if (other.table != tableName)
                record.files.append(other);
    }
    // A table outside the release groups gets its manifest and signature but no place in the
    // record, so no record is written for it.
    if (ReleaseGroupTables().contains(tableName)) {
        record.tables.append({tableName, tableBytes.size(), Sha256HexOfBytes(tableBytes)});
        for (const CMainVerInfo& entry : m_entries) {
            if (!entry.name.isEmpty() && entry.crc != QLatin1String("0"))
                record.files.append({tableName, ReleaseManifestPlace(entry.path, entry.name), entry.crc, entry.storedSize,
                                     entry.storedSha256, entry.size, entry.sha256.toLatin1()});
        }
        // WriteRecord stands first so that it runs even if the table's signature failed; both have
        // to succeed for the release to count as signed.
        signedRelease = WriteRecord(workFolder, done, record) && signedRelease;
    }
    Log(3, QStringLiteral("Setting Main version information completed."));

    QFile::remove(workFolder + QLatin1Char('/') + VersionStampName());
    WriteVersionStamp(done + QLatin1Char('/') + VersionStampName(), version.Text());
    // With nothing changed the release is still signed and written, and the result is 0, which is
    // different from kRefused.
    if (m_changed == 0)
        Log(1, QStringLiteral("변경된 파일이 없습니다. 버전 처리하지 않습니다."));
    // An unsigned release is not for upload.
    // A table left in the work folder is not the one signed in the output folder.
    return signedRelease && m_moveFailure.isEmpty() ? m_changed : kRefused;
}
