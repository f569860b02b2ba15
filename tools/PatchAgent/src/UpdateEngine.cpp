#include "PatchAgent/UpdateEngine.h"

#include "PatchAgent/PatchAgentOwner.h"
#include "UpdateTransfer.h"
#include "UsersOwnFiles.h"

#include "CommonKit/XmlParser.h"
#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/UpdateUrl.h"
#include "ReleaseTables/VersionTable.h"
#include "platform/Profile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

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
      m_root(QDir::cleanPath(std::move(rootFolder))), m_temp(m_root + QStringLiteral("/Temp"))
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

bool CPatchAgentImpl::CancelRequested() const
{
    return m_cancelled || (m_owner && m_owner->CancelRequested());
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
    const auto finish = [this](int result) {
        m_log.close();
        return result;
    };

    const auto setPaths = [this](const CVersionGroup& group) {
        m_localTable = m_root + QLatin1Char('/') + group.localTable;
        m_remoteTable = RemotePath(group.remoteTable);
        m_downloadedTable = m_temp + QLatin1Char('/') + group.localTable;
        m_downloadedManifest = m_temp + QLatin1Char('/') + ReleaseManifestName(group.localTable);
        m_downloadedSignature = m_temp + QLatin1Char('/') + ReleaseSignatureName(group.localTable);
    };
    m_refused = false;
    m_groupDigests.clear();
    QList<CVersionGroup> remembered;
    for (const CVersionGroup& group : VersionGroups()) {
        int fetched;
        do {
            setPaths(group);
            fetched = FetchVersionTable(group.alwaysCheck);
        } while (fetched == -3 && !m_cancelled);
        if (fetched == -1)
            return finish(1);
        if (fetched == kRefused) {
            RefuseRelease();
            return finish(1);
        }
        m_groupDigests.insert(group.localTable, m_digests);
        if (fetched == 1) {
            remembered.append(group);
            Log(QStringLiteral("CRC file is diff: %1.\n").arg(group.localTable));
        }
        if (m_cancelled)
            return finish(0);
        if (m_owner)
            m_owner->DispatchEvents();
    }

    for (int index = 0; index < remembered.size(); ++index) {
        const CVersionGroup& group = remembered[index];
        if (m_owner)
            m_owner->SetGroups(index + 1, int(remembered.size()));
        setPaths(group);
        m_digests = m_groupDigests.value(group.localTable);
        m_version.clear();
        const int updated = UpdateGroup(group.alwaysCheck);
        if (updated == kRefused) {
            RefuseRelease();
            return finish(1);
        }
        QFile::remove(m_downloadedManifest);
        QFile::remove(m_downloadedSignature);
        if (updated == 1) {
            // Only a group whose files all landed keeps its table: a later run examines
            // any other group again.
            if (!RenameOver(m_downloadedTable, m_localTable))
                Status(QStringLiteral("Move File Error : ") + group.localTable);
            if (!m_version.isEmpty())
                WritePrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), m_version,
                                          m_root + QStringLiteral("/Version.ini"));
        } else if (!group.alwaysCheck) {
            for (const QString& folder : {m_root, m_temp}) {
                for (const QString& name : QDir(folder).entryList({QStringLiteral("*.crc")}, QDir::Files))
                    QFile::remove(folder + QLatin1Char('/') + name);
            }
            m_restartRequested = true;
            if (!m_cancelled && m_owner)
                m_owner->ShowMessage(QStringLiteral("Update program must be restarted.\nIf this happens repeatedly, "
                                                    "please contact the call center."));
            return finish(0);
        }
        if (m_cancelled)
            return finish(0);
    }

    // A waiting copy of the data-communication program replaces it; the updater is then
    // restarted so that the new one runs.
    const QString waiting = InstalledFilePath(m_root, QStringLiteral("Launcher\\OrvaneDataComm.bin"));
    const QString program = InstalledFilePath(m_root, QStringLiteral("OrvaneDataComm.exe"));
    const QString waitingCrc = Crc32Text(waiting);
    if (waitingCrc != QLatin1String("0") && waitingCrc != Crc32Text(program))
        return finish(CopyByRename(waiting, program) ? 0 : 1);
    return finish(1);
}

int CPatchAgentImpl::FetchVersionTable(bool alwaysCheck)
{
    m_files.clear();
    Status(QStringLiteral("downloading remote crc file"));
    const int error = DownloadVersionTable();
    if (error != 0) {
        Status(QStringLiteral("can not get version file from server"));
        return AskRetry(error) ? -3 : -1;
    }
    // Nothing of the table counts before its signature does.
    if (!CheckSignature(QFileInfo(m_downloadedTable).fileName()))
        return kRefused;
    if (alwaysCheck)
        return 1;
    const QString local = QFileInfo::exists(m_localTable) ? Crc32Text(m_localTable) : QStringLiteral("0");
    return local != Crc32Text(m_downloadedTable) ? 1 : 0;
}

int CPatchAgentImpl::DownloadVersionTable()
{
    return FetchRemote(m_remoteTable, m_downloadedTable);
}

int CPatchAgentImpl::FetchRemote(const QString& remotePath, const QString& localPath)
{
    if (m_ftpMode) {
        const int connected = ConnectServer();
        if (connected != 0)
            return connected;
        const int result = m_transfer->Fetch(m_transfer->FtpUrl(remotePath), localPath);
        CloseServer();
        return result;
    }
    return m_transfer->Fetch(EscapeUpdateUrl(m_address + remotePath, CUpdateTransfer::kUrlLimit), localPath);
}

bool CPatchAgentImpl::CheckSignature(const QString& tableName)
{
    m_digests.clear();
    const QString key = InstalledFilePath(m_root, ReleaseKeyPath());
    if (key.isEmpty() || !QFileInfo(key).isFile()) {
        m_refusal = QStringLiteral("the installation holds no release key (%1)").arg(ReleaseKeyPath());
        return false;
    }
    const QString remoteFolder = m_remoteTable.left(m_remoteTable.lastIndexOf(QLatin1Char('/')) + 1);
    for (const auto& [name, local] : {std::pair{ReleaseManifestName(tableName), m_downloadedManifest},
                                      std::pair{ReleaseSignatureName(tableName), m_downloadedSignature}}) {
        QFile::remove(local);
        const int error = FetchRemote(remoteFolder + name, local);
        if (error != 0) {
            m_refusal = QStringLiteral("%1 is not on the server (code %2)").arg(name).arg(error);
            return false;
        }
    }
    const QByteArray table = ReadAll(m_downloadedTable);
    const QByteArray manifest = ReadAll(m_downloadedManifest);
    QString why;
    if (!VerifyRelease(key, tableName, table, manifest, ReadAll(m_downloadedSignature), &why)) {
        m_refusal = QStringLiteral("%1: %2").arg(tableName, why);
        return false;
    }
    const std::optional<ReleaseDigests> digests = ReadReleaseManifest(manifest, &why);
    if (!digests) {
        m_refusal = QStringLiteral("%1: %2").arg(ReleaseManifestName(tableName), why);
        return false;
    }
    m_digests = *digests;
    return true;
}

void CPatchAgentImpl::RefuseRelease()
{
    const QString text = QStringLiteral("The release on the update server is refused: %1.\nNothing of it was "
                                        "installed; the installed version starts.")
                             .arg(m_refusal);
    m_refused = true;
    Status(QStringLiteral("Release refused: ") + m_refusal);
    Log(QStringLiteral("Release refused: %1\n").arg(m_refusal));
    for (const CVersionGroup& group : VersionGroups()) {
        for (const QString& name : {group.localTable, ReleaseManifestName(group.localTable),
                                    ReleaseSignatureName(group.localTable)})
            QFile::remove(m_temp + QLatin1Char('/') + name);
    }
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

bool CPatchAgentImpl::ReadVersionRow(const CVersionRow& row)
{
    if (row.name.isEmpty()) {
        // "Version.ini" takes it once the group's files landed.
        m_version = row.crc;
        return true;
    }
    const QString key = row.Key();
    if (m_rows.contains(key)) {
        if (m_owner)
            m_owner->ShowMessage(key + QStringLiteral("is Duplicate declared. Discard one."));
        return true;
    }
    m_rows.insert(key, row.crc);
    return true;
}

int CPatchAgentImpl::BuildDownloadList()
{
    m_rows.clear();
    m_files.clear();
    CXmlParser parser;
    if (!parser.Open(m_downloadedTable)) {
        Status(QStringLiteral("version file open error"));
        return -1;
    }
    QStringList refused;
    VisitVersionRows(parser.GetRoot(), [&](const CVersionRow& row) {
        // A row may only name a file below the installation, and never the key that checks
        // the releases.
        if (!row.name.isEmpty()
            && (!IsPlainFileName(row.name) || !IsInsideRelativePath(row.path) || IsReleaseKeyPath(row.Key()))) {
            refused << row.Key();
            return true;
        }
        return ReadVersionRow(row);
    });
    for (const QString& key : refused)
        Status(QStringLiteral("Refused file : ") + key);
    Status(QStringLiteral("Checking CRC File: %1").arg(m_remoteTable));
    if (m_owner)
        m_owner->SetFileCount(int(m_rows.size()));

    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const QString& key = it.key();
        const QString name = key.mid(key.lastIndexOf(QLatin1Char('\\')) + 1);
        QString relative = InstallationPath(key);
        if (EndsWith(relative, ".bz"))
            relative.chop(3);
        // A row whose CRC is "0" is never compared: its file is not read.
        if (it.value() == QLatin1String("0"))
            continue;
        const QString local = InstalledFilePath(m_root, relative);
        const QString crc = local.isEmpty() ? QStringLiteral("0") : Crc32Text(local);
        const bool designerFile = name.compare(QLatin1String("ScreenComposer.exe.bz"), Qt::CaseInsensitive) == 0
                                  || name.compare(QLatin1String("DesignerDialogs.dll.bz"), Qt::CaseInsensitive) == 0;
        if (crc == it.value())
            continue;
        if (crc == QLatin1String("0") && designerFile)
            continue; // the designer's files are refreshed only where it is installed
        if (name.compare(QLatin1String("BundleMaker.exe.bz"), Qt::CaseInsensitive) == 0)
            continue; // the release builder is never installed
        Log(QStringLiteral("CRC Diff  : %1\n").arg(name));
        const QString path = key.left(key.lastIndexOf(QLatin1Char('\\')));
        m_files.append({key, it.value(), m_digests.value(ReleaseManifestPlace(path, name))});
        if (m_owner)
            m_owner->SetFileProgress(int(m_files.size()));
    }
    return int(m_files.size());
}

int CPatchAgentImpl::UpdateGroup(bool alwaysCheck)
{
    (void)alwaysCheck;
    if (ConnectServer() != 0)
        return 0;
    const int count = BuildDownloadList();
    if (count < 0) {
        Status(QStringLiteral("upgrade error. "));
        CloseServer();
        return 0;
    }
    if (count == 0) {
        Status(QStringLiteral("No upgrade is required. "));
        CloseServer();
        return 1;
    }
    if (m_owner)
        m_owner->SetFileCount(count);
    Status(QStringLiteral("start download"));
    // Every file of the group is fetched and checked in Temp first; only then do they
    // replace the installed files, so that a failed or changed file installs nothing of it.
    QList<StagedFile> staged;
    const auto fail = [&](int result) {
        for (const StagedFile& file : std::as_const(staged))
            QFile::remove(file.unpacked);
        CloseServer();
        return result;
    };
    int done = 0;
    for (const PendingFile& file : std::as_const(m_files)) {
        if (CancelRequested()) {
            Status(QStringLiteral("User Cancel : ") + file.relativePath);
            return fail(0);
        }
        if (m_owner)
            m_owner->SetCurrentFile(file.relativePath);
        QString downloaded;
        int error;
        while ((error = DownloadFile(file, &downloaded)) != 0) {
            if (CancelRequested()) {
                Status(QStringLiteral("User Cancel : ") + file.relativePath);
                return fail(0);
            }
            Status(QStringLiteral("can not get version file from server"));
            if (!AskRetry(error))
                return fail(0);
        }
        ++done;
        if (m_owner)
            m_owner->SetFileProgress(done);
        StagedFile checked;
        const int result = CheckFile(file, downloaded, &checked);
        if (result != 1)
            return fail(result);
        staged.append(checked);
    }
    CloseServer();
    if (m_cancelled || CancelRequested()) {
        Status(QStringLiteral("Version processing is canceled by user."));
        return fail(0);
    }
    for (qsizetype index = 0; index < staged.size(); ++index) {
        if (!InstallFile(staged[index])) {
            staged.remove(0, index + 1);
            return fail(0);
        }
    }
    Status(QStringLiteral("Download completed"));
    Status(QStringLiteral("upgrade completed [%1 file(s)]").arg(count));
    return 1;
}

int CPatchAgentImpl::DownloadFile(const PendingFile& file, QString* downloaded)
{
    const QString relative = Slashed(InstallationPath(file.relativePath));
    *downloaded = m_temp + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(*downloaded).path());
    if (m_ftpMode)
        return m_transfer->Fetch(m_transfer->FtpUrl(RemotePath(file.relativePath)), *downloaded);

    const QString url = m_address + RemotePath(file.relativePath);
    const QByteArray escaped = EscapeUpdateUrl(url, CUpdateTransfer::kUrlLimit);
    Log(UrlForLog(QString::fromUtf8(escaped)) + QLatin1Char('\n'));
    const int result = m_transfer->Fetch(
        escaped, *downloaded,
        {QStringLiteral("Cache-Control: no-cache, no-store, must-revalidate"), QStringLiteral("Pragma: no-cache"),
         QStringLiteral("Expires: 0")});
    if (result != 0 && m_transfer->Status() != 0 && m_transfer->Status() != 200) {
        const QString text = QStringLiteral("Error: %1 - %2").arg(m_transfer->Status()).arg(RemotePath(file.relativePath));
        Log(text + QLatin1Char('\n'));
        Status(text);
    }
    return result;
}

int CPatchAgentImpl::CheckFile(const PendingFile& file, const QString& downloaded, StagedFile* staged)
{
    QString relative = InstallationPath(file.relativePath);
    QString unpacked = downloaded;
    if (EndsWith(relative, ".bz")) {
        relative.chop(3);
        unpacked = downloaded.chopped(3);
        CCompressImpl compress;
        const int result = compress.UncompressGZFile(QFile::encodeName(unpacked).constData(),
                                                     QFile::encodeName(downloaded).constData());
        QFile::remove(downloaded);
        if (result != 1) {
            QFile::remove(unpacked);
            Status(QStringLiteral("Uncompress File Error : ") + file.relativePath);
            return 0;
        }
    }
    // What arrived must be what the table lists, and what the release signed, before it
    // replaces anything.
    if (Crc32Text(unpacked).compare(file.crc, Qt::CaseInsensitive) != 0) {
        QFile::remove(unpacked);
        Status(QStringLiteral("CRC Error : ") + file.relativePath);
        return 0;
    }
    if (file.sha256.isEmpty() || Sha256HexOfFile(unpacked) != file.sha256) {
        QFile::remove(unpacked);
        Status(QStringLiteral("Digest Error : ") + file.relativePath);
        m_refusal = file.sha256.isEmpty()
                        ? QStringLiteral("%1 has no digest in the release's manifest").arg(file.relativePath)
                        : QStringLiteral("%1 is not the file the release signed").arg(file.relativePath);
        return kRefused;
    }
    const QString target = InstalledFilePath(m_root, relative);
    if (target.isEmpty()) {
        QFile::remove(unpacked);
        Status(QStringLiteral("Move File Error : ") + file.relativePath);
        return 0;
    }
    *staged = {file.relativePath, unpacked, target};
    return 1;
}

bool CPatchAgentImpl::InstallFile(const StagedFile& staged)
{
    if (!QDir().mkpath(QFileInfo(staged.target).path())) {
        QFile::remove(staged.unpacked);
        Status(QStringLiteral("Move File Error : ") + staged.relativePath);
        return false;
    }
    QString relative = InstallationPath(staged.relativePath);
    if (EndsWith(relative, ".bz"))
        relative.chop(3);
    const QString name = relative.mid(relative.lastIndexOf(QLatin1Char('\\')) + 1);
    if (IsProgramName(name))
        QFile(staged.unpacked).setPermissions(QFile(staged.unpacked).permissions() | QFileDevice::ExeOwner
                                              | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // What the user made in the installed file stays (UsersOwnFiles.h).
    QString kept;
    switch (users_own::PrepareInstall(staged.unpacked, staged.target, &kept)) {
    case users_own::Step::KeepInstalled:
        QFile::remove(staged.unpacked);
        Log(QStringLiteral("Kept the user's file : %1\n").arg(staged.relativePath));
        return true;
    case users_own::Step::Failed:
        QFile::remove(staged.unpacked);
        Status(QStringLiteral("Move File Error : ") + staged.relativePath);
        if (m_owner)
            m_owner->ShowMessage(kept);
        return false;
    case users_own::Step::Install:
        break;
    }
    if (!RenameOver(staged.unpacked, staged.target)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(staged.unpacked);
        Status(QStringLiteral("Move File Error : ") + staged.relativePath);
        if (m_owner)
            m_owner->ShowMessage(
                QStringLiteral("MoveFile : %1\nSrc : %2\nDest: %3").arg(reason, staged.unpacked, staged.target));
        return false;
    }
    return true;
}
