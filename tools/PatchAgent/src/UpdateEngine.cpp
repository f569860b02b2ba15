#include "PatchAgent/UpdateEngine.h"

#include "PatchAgent/PatchAgentOwner.h"
#include "UpdateTransfer.h"
#include "UsersOwnFiles.h"

#include "CommonKit/XmlParser.h"
#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/UpdateUrl.h"
#include "ReleaseTables/VersionTable.h"
#include "platform/Profile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// What the small files of a release may hold at most.
constexpr qint64 kMostRecordBytes = 32 << 20;
constexpr qint64 kMostKeyListBytes = 256 << 10;
constexpr qint64 kMostSignatureBytes = 1024;

QString Crc32Text(const QString& path)
{
    CCompressImpl compress;
    return CrcText(quint32(compress.GetCRC(QFile::encodeName(path).constData())));
}

bool EndsWith(const QString& name, const char* suffix)
{
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

QString Slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A row's key as a place below the installation: a file of the installation folder itself
// (an empty PATH) has the key "\NAME".
QString InstallationPath(const QString& key)
{
    return key.startsWith(QLatin1Char('\\')) ? key.mid(1) : key;
}

// The installed file's relative path of a row's key: without a final ".bz".
QString InstalledRelative(const QString& key)
{
    QString relative = InstallationPath(key);
    if (EndsWith(relative, ".bz"))
        relative.chop(3);
    return relative;
}

// Copies source over target by a complete copy beside it and a rename.
bool CopyByRename(const QString& source, const QString& target)
{
    const QString partial = target + QStringLiteral(".new");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    QFile(partial).setPermissions(QFile(source).permissions());
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool RenameOver(const QString& source, const QString& target)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString Seconds(int milliseconds)
{
    return QString::number((milliseconds + 999) / 1000);
}

// A key id as it is shown: its first sixteen digits.
QString ShortKey(const QByteArray& keyId)
{
    return QString::fromLatin1(keyId.left(16));
}

} // namespace

QList<CVersionGroup> CPatchAgentImpl::VersionGroups()
{
    return {{QStringLiteral("System.xml"), QStringLiteral("System.xml"), true},
            {QStringLiteral("ImageSound.xml"), QStringLiteral("ImageSound.xml"), false},
            {QStringLiteral("Map.xml"), QStringLiteral("Map.xml"), true},
            {QStringLiteral("Request.xml"), QStringLiteral("Request.xml"), true},
            {QStringLiteral("Modules.xml"), QStringLiteral("Modules.xml"), false},
            {QStringLiteral("Config.xml"), QStringLiteral("Config.xml"), false}};
}

CPatchAgentImpl::CPatchAgentImpl(QString rootFolder)
    : m_transfer(std::make_unique<CUpdateTransfer>([this] {
          if (m_owner)
              m_owner->DispatchEvents();
          return CancelRequested();
      })),
      m_root(QDir::cleanPath(std::move(rootFolder))), m_temp(m_root + QStringLiteral("/Temp")),
      m_staging(m_temp + QStringLiteral("/Release")), m_backup(m_temp + QStringLiteral("/Replaced"))
{
    QDir().mkpath(m_temp);
}

CPatchAgentImpl::~CPatchAgentImpl() = default;

void CPatchAgentImpl::SetServer(const QString& address, const QString& id, const QString& password,
                                const QString& root, int port)
{
    m_address = address;
    m_id = id;
    m_password = password;
    m_remoteRoot = root;
    m_port = port;
    m_ftpMode = !address.startsWith(QLatin1String("http"));
    if (m_ftpMode)
        m_transfer->SetFtp(address, port, id, password);
    else
        m_transfer->SetHttp(port);
}

bool CPatchAgentImpl::CancelRequested()
{
    // The window's own cancel counts as the engine's: nothing more happens after it.
    if (m_owner && m_owner->CancelRequested())
        m_cancelled = true;
    return m_cancelled;
}

void CPatchAgentImpl::Status(const QString& text)
{
    if (m_owner)
        m_owner->AddStatusLine(text);
}

void CPatchAgentImpl::Log(const QString& line)
{
    if (m_log.isOpen()) {
        m_log.write(line.toLocal8Bit());
        m_log.flush();
    }
}

bool CPatchAgentImpl::AskRetry(int code)
{
    return m_owner && m_owner->AskRetry(code);
}

QString CPatchAgentImpl::RemotePath(const QString& relative) const
{
    const QString path = m_remoteRoot.isEmpty() ? relative : m_remoteRoot + QLatin1Char('/') + relative;
    return Slashed(path);
}

int CPatchAgentImpl::RunUpdate()
{
    m_log.setFileName(m_root + QStringLiteral("/VerDown.log"));
    m_log.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m_refused = false;
    m_refusal.clear();
    for (const QString& folder : {m_staging, m_backup})
        QDir(folder).removeRecursively();
    const auto finish = [this](int result) {
        QDir(m_staging).removeRecursively();
        m_log.close();
        return result;
    };
    const auto stop = [&](Step step) {
        switch (step) {
        case Step::Skip:
            return finish(1);
        case Step::Refused:
            RefuseRelease();
            return finish(1);
        case Step::Cancelled:
            m_cancelled = true;
            return finish(0);
        case Step::Restart:
            return finish(AskRestart());
        case Step::Go:
            break;
        }
        return finish(1);
    };

    // The keys, the release record, then the tables it signs.
    CReleaseTrust trust;
    CReleaseRecord record;
    QByteArray recordBytes;
    QByteArray signature;
    QList<GroupWork> work;
    if (const Step step = LoadTrust(&trust); step != Step::Go)
        return stop(step);
    if (const Step step = FetchRecord(trust, &record, &recordBytes, &signature); step != Step::Go)
        return stop(step);
    if (const Step step = FetchTables(record, &work); step != Step::Go)
        return stop(step);
    if (m_owner)
        m_owner->SetGroups(0, int(work.size()));

    // Every group's files fetched and checked in Temp before the first replaces anything.
    QList<StagedFile> staged;
    for (int index = 0; index < work.size(); ++index) {
        if (m_owner)
            m_owner->SetGroups(index + 1, int(work.size()));
        QList<PendingFile> files;
        Step step = BuildDownloadList(work[index], record, &files);
        if (step == Step::Go)
            step = FetchFiles(files, &staged);
        if (step == Step::Skip && !work[index].group.alwaysCheck)
            step = Step::Restart;
        if (step != Step::Go) {
            if (step == Step::Skip)
                Status(QStringLiteral("Nothing of the release was installed."));
            return stop(step);
        }
    }
    if (CancelRequested()) {
        Status(QStringLiteral("Version processing is canceled by user."));
        return stop(Step::Cancelled);
    }
    if (!InstallFiles(staged))
        return stop(Step::Restart);
    KeepRelease(work, record, recordBytes, signature);

    // A waiting copy of the data-communication program replaces it; the updater is then
    // restarted so that the new one runs.
    const QString waiting = InstalledFilePath(m_root, QStringLiteral("Launcher\\OrvaneDataComm.bin"));
    const QString program = InstalledFilePath(m_root, QStringLiteral("OrvaneDataComm.exe"));
    const QString waitingCrc = Crc32Text(waiting);
    if (waitingCrc != QLatin1String("0") && waitingCrc != Crc32Text(program))
        return finish(CopyByRename(waiting, program) ? 0 : 1);
    return finish(1);
}

int CPatchAgentImpl::AskRestart()
{
    for (const QString& folder : {m_root, m_temp}) {
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.crc")}, QDir::Files))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    m_restartRequested = true;
    if (!m_cancelled && m_owner)
        m_owner->ShowMessage(QStringLiteral("Update program must be restarted.\nIf this happens repeatedly, "
                                            "please contact the call center."));
    return 0;
}

CPatchAgentImpl::Step CPatchAgentImpl::LoadTrust(CReleaseTrust* trust)
{
    const QString rootKey = InstalledFilePath(m_root, ReleaseRootKeyPath());
    if (!QFileInfo(rootKey).isFile()) {
        // Without a root, the installation's one release key.
        const QString single = InstalledFilePath(m_root, ReleaseKeyPath());
        QString why;
        trust->singleKeyId = QFileInfo(single).isFile() ? PublicKeyIdOfFile(single, &why) : QByteArray();
        if (trust->singleKeyId.isEmpty()) {
            Refuse(QStringLiteral("the installation holds no release key (%1 or %2)").arg(ReleaseRootKeyPath(), ReleaseKeyPath()));
            return Step::Refused;
        }
        return Step::Go;
    }
    QString why;
    trust->rootKeyId = PublicKeyIdOfFile(rootKey, &why);
    if (trust->rootKeyId.isEmpty()) {
        Refuse(QStringLiteral("the installation's root key cannot be read: %1").arg(why));
        return Step::Refused;
    }
    // The list the server offers; a server without one (or that cannot send it now) leaves
    // the installed one in force.
    Status(QStringLiteral("downloading release keys"));
    QByteArray offered;
    QByteArray offeredSignature;
    if (Fetch(RemotePath(ReleaseKeyListName()), kMostKeyListBytes, &offered, {}) != 0
        || Fetch(RemotePath(ReleaseSignatureName(ReleaseKeyListName())), kMostSignatureBytes, &offeredSignature, {}) != 0) {
        if (RefuseCutOff(ReleaseKeyListName(), kMostKeyListBytes))
            return Step::Refused;
        if (CancelRequested())
            return Step::Cancelled;
        offered.clear();
        offeredSignature.clear();
    }
    const QString installedList = InstalledFilePath(m_root, InstalledKeyListPath());
    const QString installedSignature = InstalledFilePath(m_root, ReleaseSignatureName(InstalledKeyListPath()));
    bool offeredIsNewer = false;
    trust->keys = ChooseKeyList(trust->rootKeyId, ReadAll(installedList), ReadAll(installedSignature), offered,
                                offeredSignature, &offeredIsNewer, &why);
    if (!trust->keys) {
        Refuse(QStringLiteral("no release keys: %1").arg(why));
        return Step::Refused;
    }
    if (offeredIsNewer) {
        // Taken at once, so that a revocation it brings stays whatever becomes of the release.
        if (WriteWhole(installedSignature, offeredSignature) && WriteWhole(installedList, offered))
            Status(QStringLiteral("Release keys %1 installed").arg(trust->keys->serial));
        else
            Status(QStringLiteral("Move File Error : ") + InstalledKeyListPath());
    }
    return Step::Go;
}

CPatchAgentImpl::Step CPatchAgentImpl::FetchRecord(const CReleaseTrust& trust, CReleaseRecord* record,
                                                   QByteArray* recordBytes, QByteArray* signature)
{
    Status(QStringLiteral("downloading release record"));
    const QByteArray installedBytes = ReadAll(InstalledFilePath(m_root, InstalledRecordPath()));
    const std::optional<CReleaseRecord> installed =
        installedBytes.isEmpty() ? std::nullopt : ReadReleaseRecord(installedBytes);
    for (const auto& [name, most, bytes] : {std::tuple{ReleaseRecordName(), kMostRecordBytes, recordBytes},
                                            std::tuple{ReleaseSignatureName(ReleaseRecordName()), kMostSignatureBytes, signature}}) {
        const Step step = FetchRetrying(RemotePath(name), most, bytes);
        // A server that withholds every newer release is seen once the installed one expired.
        if (step == Step::Skip && installed && installed->expires <= QDateTime::currentDateTimeUtc()) {
            const QString text = QStringLiteral("The installed release %1 expired on %2 UTC: the update server offers no newer one.")
                                     .arg(installed->release)
                                     .arg(installed->expires.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
            Status(text);
            Log(text + QLatin1Char('\n'));
        }
        if (step != Step::Go)
            return step;
    }
    QByteArray signer;
    switch (CheckRecordSignature(trust, *recordBytes, *signature, &signer)) {
    case RecordSignature::Valid:
        break;
    case RecordSignature::RevokedKey:
        Refuse(QStringLiteral("the release record is signed by the revoked key %1").arg(ShortKey(signer)));
        return Step::Refused;
    case RecordSignature::Invalid:
        Refuse(QStringLiteral("the release record is not signed by a release key in force"));
        return Step::Refused;
    }
    QString why;
    const std::optional<CReleaseRecord> read = ReadReleaseRecord(*recordBytes, &why);
    if (!read) {
        Refuse(why);
        return Step::Refused;
    }
    *record = *read;

    // Only a newer release, or the installed one again, and only before it expires.
    if (installed && record->release < installed->release) {
        Refuse(QStringLiteral("release %1 is older than the installed release %2").arg(record->release).arg(installed->release));
        return Step::Refused;
    }
    if (installed && record->release == installed->release && installedBytes != *recordBytes) {
        Refuse(QStringLiteral("the record of release %1 is not the one installed").arg(record->release));
        return Step::Refused;
    }
    if (record->expires <= QDateTime::currentDateTimeUtc()) {
        Refuse(QStringLiteral("the record of release %1 expired on %2 UTC: the server offers no newer one")
                   .arg(record->release)
                   .arg(record->expires.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        return Step::Refused;
    }
    Log(QStringLiteral("Release %1 signed by %2\n").arg(record->release).arg(ShortKey(signer)));
    return Step::Go;
}

CPatchAgentImpl::Step CPatchAgentImpl::FetchTables(const CReleaseRecord& record, QList<GroupWork>* work)
{
    for (const CVersionGroup& group : VersionGroups()) {
        const CReleaseTableEntry* entry = record.Table(group.remoteTable);
        if (!entry)
            continue; // no part of this release
        Status(QStringLiteral("downloading remote crc file"));
        QByteArray table;
        if (const Step step = FetchRetrying(RemotePath(group.remoteTable), entry->size, &table); step != Step::Go)
            return step;
        // Nothing of the table counts before the record does; it is read from these bytes.
        if (table.size() != entry->size || Sha256HexOfBytes(table) != entry->sha256) {
            Refuse(QStringLiteral("%1 is not the table release %2 signed").arg(group.remoteTable).arg(record.release));
            return Step::Refused;
        }
        const QString local = m_root + QLatin1Char('/') + group.localTable;
        bool needsWork = group.alwaysCheck;
        if (!needsWork) {
            const QString localCrc = QFileInfo::exists(local) ? Crc32Text(local) : QStringLiteral("0");
            needsWork = localCrc != CrcText(quint32(crc32(0L, reinterpret_cast<const Bytef*>(table.constData()),
                                                           uInt(table.size()))));
        }
        if (needsWork) {
            work->append({group, table, {}});
            Log(QStringLiteral("CRC file is diff: %1.\n").arg(group.localTable));
        }
        if (CancelRequested())
            return Step::Cancelled;
        if (m_owner)
            m_owner->DispatchEvents();
    }
    return Step::Go;
}

CPatchAgentImpl::Step CPatchAgentImpl::BuildDownloadList(GroupWork& work, const CReleaseRecord& record,
                                                        QList<PendingFile>* files)
{
    CXmlParser parser;
    if (!parser.OpenBytes(work.table, m_temp + QLatin1Char('/') + work.group.localTable)) {
        Status(QStringLiteral("version file open error"));
        Status(QStringLiteral("upgrade error. "));
        Refuse(QStringLiteral("%1 cannot be read as a version table").arg(work.group.remoteTable));
        return Step::Refused;
    }
    QMap<QString, QString> rows; // key -> CRC text, in key order
    QStringList outside;
    QString aimed;
    VisitVersionRows(parser.GetRoot(), [&](const CVersionRow& row) {
        if (row.name.isEmpty()) {
            // "Version.ini" takes it once the release landed.
            work.version = row.crc;
            return true;
        }
        // A row may only name a file below the installation; one aimed at the keys, the
        // installed record or the work folder (as the updater would install it, ".exe" and
        // ".bz" taken off) refuses the release.
        if (!IsPlainFileName(row.name) || !IsInsideRelativePath(row.path)) {
            outside << row.Key();
            return true;
        }
        const QString protectedPlace = ProtectedReleasePlace(m_root, InstalledRelative(row.Key()));
        if (!protectedPlace.isEmpty() && aimed.isEmpty())
            aimed = QStringLiteral("the row %1 of %2 lands on %3").arg(row.Key(), work.group.remoteTable, protectedPlace);
        const QString key = row.Key();
        if (rows.contains(key)) {
            if (m_owner)
                m_owner->ShowMessage(key + QStringLiteral("is Duplicate declared. Discard one."));
            return true;
        }
        rows.insert(key, row.crc);
        return true;
    });
    for (const QString& key : std::as_const(outside))
        Status(QStringLiteral("Refused file : ") + key);
    if (!aimed.isEmpty()) {
        Refuse(aimed);
        return Step::Refused;
    }
    Status(QStringLiteral("Checking CRC File: %1").arg(RemotePath(work.group.remoteTable)));
    if (m_owner)
        m_owner->SetFileCount(int(rows.size()));

    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const QString& key = it.key();
        const QString name = key.mid(key.lastIndexOf(QLatin1Char('\\')) + 1);
        // A row whose CRC is "0" is never compared: its file is not read.
        if (it.value() == QLatin1String("0"))
            continue;
        const QString local = InstalledFilePath(m_root, InstalledRelative(key));
        const QString crc = local.isEmpty() ? QStringLiteral("0") : Crc32Text(local);
        const bool designerFile = name.compare(QLatin1String("ScreenComposer.exe.bz"), Qt::CaseInsensitive) == 0
                                  || name.compare(QLatin1String("DesignerDialogs.dll.bz"), Qt::CaseInsensitive) == 0;
        if (crc == it.value())
            continue;
        if (crc == QLatin1String("0") && designerFile)
            continue; // the designer's files are refreshed only where it is installed
        if (name.compare(QLatin1String("BundleMaker.exe.bz"), Qt::CaseInsensitive) == 0)
            continue; // the release builder is never installed
        const QString path = key.left(key.lastIndexOf(QLatin1Char('\\')));
        const CReleaseFileEntry* entry = record.File(work.group.remoteTable, ReleaseManifestPlace(path, name));
        if (!entry || entry->crc != it.value()) {
            Refuse(QStringLiteral("%1 of %2 is not in the release record").arg(key, work.group.remoteTable));
            return Step::Refused;
        }
        Log(QStringLiteral("CRC Diff  : %1\n").arg(name));
        files->append({key, it.value(), work.group.remoteTable, entry->size, entry->sha256, entry->installedSize,
                       entry->installedSha256});
        if (m_owner)
            m_owner->SetFileProgress(int(files->size()));
    }
    if (files->isEmpty())
        Status(QStringLiteral("No upgrade is required. "));
    return Step::Go;
}

CPatchAgentImpl::Step CPatchAgentImpl::FetchFiles(const QList<PendingFile>& files, QList<StagedFile>* staged)
{
    if (files.isEmpty())
        return Step::Go;
    if (ConnectServer() != 0)
        return Step::Skip;
    if (m_owner)
        m_owner->SetFileCount(int(files.size()));
    Status(QStringLiteral("start download"));
    int done = 0;
    for (const PendingFile& file : files) {
        if (CancelRequested()) {
            Status(QStringLiteral("User Cancel : ") + file.key);
            CloseServer();
            return Step::Cancelled;
        }
        if (m_owner)
            m_owner->SetCurrentFile(file.key);
        const QString downloaded = m_staging + QLatin1Char('/') + Slashed(InstallationPath(file.key));
        QDir().mkpath(QFileInfo(downloaded).path());
        const Step step = FetchRetrying(RemotePath(file.key), file.size, nullptr, downloaded);
        if (step != Step::Go) {
            if (step == Step::Cancelled)
                Status(QStringLiteral("User Cancel : ") + file.key);
            CloseServer();
            return step;
        }
        ++done;
        if (m_owner)
            m_owner->SetFileProgress(done);
        StagedFile checked;
        if (const Step result = CheckFile(file, downloaded, &checked); result != Step::Go) {
            CloseServer();
            return result;
        }
        staged->append(checked);
    }
    CloseServer();
    Status(QStringLiteral("Download completed"));
    Status(QStringLiteral("upgrade completed [%1 file(s)]").arg(files.size()));
    return Step::Go;
}

CPatchAgentImpl::Step CPatchAgentImpl::CheckFile(const PendingFile& file, const QString& downloaded, StagedFile* staged)
{
    // What arrived must be what the record signs before it is unpacked or replaces anything.
    if (QFileInfo(downloaded).size() != file.size || Sha256HexOfFile(downloaded) != file.sha256) {
        Status(QStringLiteral("Digest Error : ") + file.key);
        Refuse(QStringLiteral("%1 is not the file the release signed").arg(file.key));
        return Step::Refused;
    }
    QString unpacked = downloaded;
    if (EndsWith(file.key, ".bz")) {
        unpacked = downloaded.chopped(3);
        CCompressImpl compress;
        const int result = compress.UncompressGZFile(QFile::encodeName(unpacked).constData(),
                                                     QFile::encodeName(downloaded).constData(),
                                                     std::uint64_t(file.installedSize));
        QFile::remove(downloaded);
        if (result != 1) {
            QFile::remove(unpacked);
            Status(QStringLiteral("Uncompress File Error : ") + file.key);
            if (result != -2)
                return Step::Restart; // a file that cannot be written: the disk, not the release
            Refuse(QStringLiteral("%1 does not unpack to the %2 bytes the release signed").arg(file.key).arg(file.installedSize));
            return Step::Refused;
        }
    }
    if (QFileInfo(unpacked).size() != file.installedSize || Sha256HexOfFile(unpacked) != file.installedSha256
        || Crc32Text(unpacked) != file.crc) {
        QFile::remove(unpacked);
        Status(QStringLiteral("Digest Error : ") + file.key);
        Refuse(QStringLiteral("%1 is not the file the release signed").arg(file.key));
        return Step::Refused;
    }
    const QString target = InstalledFilePath(m_root, InstalledRelative(file.key));
    if (target.isEmpty()) {
        QFile::remove(unpacked);
        Status(QStringLiteral("Move File Error : ") + file.key);
        return Step::Restart;
    }
    const QString name = InstalledRelative(file.key).section(QLatin1Char('\\'), -1);
    if (IsProgramName(name))
        QFile(unpacked).setPermissions(QFile(unpacked).permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                       | QFileDevice::ExeOther);
    *staged = {file.key, unpacked, target, {}, false, false};
    return Step::Go;
}

bool CPatchAgentImpl::InstallFiles(QList<StagedFile>& staged)
{
    // Each file replaced keeps its old bytes in Temp until every one landed; should one not,
    // the others are put back, so that the installation is as it was.
    const auto putBack = [&](const QString& failed, const QString& reason) {
        for (qsizetype i = staged.size() - 1; i >= 0; --i) {
            StagedFile& file = staged[i];
            if (file.installed && file.replaced)
                RenameOver(file.backup, file.target);
            else if (file.installed)
                QFile::remove(file.target);
        }
        Status(QStringLiteral("Move File Error : ") + failed);
        if (m_owner)
            m_owner->ShowMessage(reason);
        QDir(m_backup).removeRecursively();
        return false;
    };
    for (qsizetype i = 0; i < staged.size(); ++i) {
        StagedFile& file = staged[i];
        if (!QDir().mkpath(QFileInfo(file.target).path()))
            return putBack(file.key, QStringLiteral("MoveFile : cannot make the folder of %1").arg(file.target));
        // What the user made in the installed file stays (UsersOwnFiles.h).
        QString unread;
        const users_own::Step own = users_own::PrepareInstall(file.staged, file.target, &unread);
        if (own == users_own::Step::Failed)
            return putBack(file.key, unread);
        if (own == users_own::Step::KeepInstalled) {
            QFile::remove(file.staged);
            Log(QStringLiteral("Kept the user's file : %1\n").arg(file.key));
            continue;
        }
        if (QFileInfo::exists(file.target)) {
            file.backup = m_backup + QLatin1Char('/') + QString::number(i);
            QDir().mkpath(m_backup);
            if (!RenameOver(file.target, file.backup)) {
                const QString reason = QString::fromLocal8Bit(std::strerror(errno));
                return putBack(file.key, QStringLiteral("MoveFile : %1\nSrc : %2\nDest: %3").arg(reason, file.target, file.backup));
            }
            file.replaced = true;
        }
        if (!RenameOver(file.staged, file.target)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            if (file.replaced)
                RenameOver(file.backup, file.target);
            file.replaced = false;
            return putBack(file.key, QStringLiteral("MoveFile : %1\nSrc : %2\nDest: %3").arg(reason, file.staged, file.target));
        }
        file.installed = true;
    }
    QDir(m_backup).removeRecursively();
    return true;
}

void CPatchAgentImpl::KeepRelease(const QList<GroupWork>& work, const CReleaseRecord& record,
                                  const QByteArray& recordBytes, const QByteArray& signature)
{
    // Each table that was worked on becomes the local copy: a later run skips its group
    // while it stays the same.
    for (const GroupWork& group : work) {
        if (!WriteWhole(m_root + QLatin1Char('/') + group.group.localTable, group.table))
            Status(QStringLiteral("Move File Error : ") + group.group.localTable);
        if (!group.version.isEmpty())
            WritePrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), group.version,
                                      m_root + QStringLiteral("/Version.ini"));
    }
    // The record last: the release it names is the installed one from now on.
    const QString installed = InstalledFilePath(m_root, InstalledRecordPath());
    if (ReadAll(installed) != recordBytes) {
        if (!WriteWhole(InstalledFilePath(m_root, ReleaseSignatureName(InstalledRecordPath())), signature)
            || !WriteWhole(installed, recordBytes))
            Status(QStringLiteral("Move File Error : ") + InstalledRecordPath());
        else
            Status(QStringLiteral("Release %1 installed").arg(record.release));
    }
}

CPatchAgentImpl::Step CPatchAgentImpl::FetchRetrying(const QString& remotePath, qint64 maxBytes, QByteArray* bytes,
                                                    const QString& localPath)
{
    const QString name = remotePath.section(QLatin1Char('/'), -1);
    for (;;) {
        const int error = Fetch(remotePath, maxBytes, bytes, localPath,
                                bytes ? QStringList()
                                      : QStringList{QStringLiteral("Cache-Control: no-cache, no-store, must-revalidate"),
                                                    QStringLiteral("Pragma: no-cache"), QStringLiteral("Expires: 0")});
        if (error == 0)
            return Step::Go;
        if (m_transfer->Stopped() || CancelRequested())
            return Step::Cancelled;
        if (RefuseCutOff(name, maxBytes))
            return Step::Refused;
        Status(QStringLiteral("can not get version file from server"));
        if (!AskRetry(error))
            return Step::Skip;
    }
}

int CPatchAgentImpl::Fetch(const QString& remotePath, qint64 maxBytes, QByteArray* bytes, const QString& localPath,
                           const QStringList& headers)
{
    const CUpdateTransfer::Bounds bounds{maxBytes, m_deadlineMs};
    const bool releaseFile = !bytes;
    if (m_ftpMode) {
        // The small files of the release log in for themselves; a group's files share a login.
        const int connected = releaseFile ? 0 : ConnectServer();
        if (connected != 0)
            return connected;
        const QByteArray url = m_transfer->FtpUrl(remotePath);
        const int result = bytes ? m_transfer->FetchBytes(url, bytes, {}, bounds) : m_transfer->Fetch(url, localPath, {}, bounds);
        if (!releaseFile)
            CloseServer();
        return result;
    }
    const QByteArray escaped = EscapeUpdateUrl(m_address + remotePath, CUpdateTransfer::kUrlLimit);
    if (releaseFile)
        Log(UrlForLog(QString::fromUtf8(escaped)) + QLatin1Char('\n'));
    const int result = bytes ? m_transfer->FetchBytes(escaped, bytes, headers, bounds)
                             : m_transfer->Fetch(escaped, localPath, headers, bounds);
    if (releaseFile && result != 0 && m_transfer->Status() != 0 && m_transfer->Status() != 200) {
        const QString text = QStringLiteral("Error: %1 - %2").arg(m_transfer->Status()).arg(remotePath);
        Log(text + QLatin1Char('\n'));
        Status(text);
    }
    return result;
}

bool CPatchAgentImpl::RefuseCutOff(const QString& name, qint64 maxBytes)
{
    if (m_transfer->TooLarge()) {
        Refuse(QStringLiteral("the server sends more of %1 than the %2 bytes it may hold").arg(name).arg(maxBytes));
        return true;
    }
    if (m_transfer->TimedOut()) {
        Refuse(QStringLiteral("%1 did not arrive within %2 seconds").arg(name, Seconds(m_deadlineMs)));
        return true;
    }
    return false;
}

void CPatchAgentImpl::Refuse(const QString& why)
{
    if (m_refusal.isEmpty())
        m_refusal = why;
}

void CPatchAgentImpl::RefuseRelease()
{
    const QString text = QStringLiteral("The release on the update server is refused: %1.\nNothing of it was "
                                        "installed; the installed version starts.")
                             .arg(m_refusal);
    m_refused = true;
    Status(QStringLiteral("Release refused: ") + m_refusal);
    Log(QStringLiteral("Release refused: %1\n").arg(m_refusal));
    if (m_owner)
        m_owner->ShowMessage(text);
}

int CPatchAgentImpl::ConnectServer()
{
    if (!m_ftpMode || m_address.isEmpty())
        return 0;
    Status(QStringLiteral("Connection download server..."));
    const int result = m_transfer->Connect(m_remoteRoot);
    if (result != 0) {
        Status(QStringLiteral("Download server connection fail."));
        return result;
    }
    Status(QStringLiteral("Download server connected"));
    return 0;
}

void CPatchAgentImpl::CloseServer()
{
    m_transfer->Close();
}
