/*
 * Moves releases between the work folder and the servers over one SFTP connection that is opened
 * and closed for one server at a time. A download fetches the group tables along with the record,
 * the key list and their signatures, and leaves checking them to other code. Uploads read from the
 * folder the build filled for that version. They follow a fixed order, with the files a client
 * reads first sent last, so that a transfer that breaks off does not announce a release whose
 * parts are missing.
 */
#include "BundleMaker/ReleaseTransfer.h"

#include "BundleMaker/BundleLog.h"
#include "BundleMaker/SFtpMgr.h"

#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseKeys.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"

#include <QFile>
#include <QFileInfo>

void CReleaseTransfer::Log(int level, const QString& text)
{
    if (m_log)
        m_log->AddLog(level, text);
}

bool CReleaseTransfer::ConnectTo(const CSvrInfoSftp& server)
{
    // Without an SFTP object this counts as a failed connection. The other methods use m_sftp
    // without a test of their own, so they must go through here first.
    if (!m_sftp) {
        Log(1, QStringLiteral("Connectection to %1 failed").arg(server.address));
        return false;
    }
    Log(3, QStringLiteral("Connecting to %1......").arg(server.address));
    return m_sftp->Connect(server);
}

void CReleaseTransfer::DownloadGroupTables(const CSvrInfoSftp& server, const QString& workFolder)
{
    if (m_log)
        m_log->ClearLog();
    Log(3, QStringLiteral("Downloading......"));
    if (!ConnectTo(server))
        return;
    for (const QString& table : ReleaseGroupTables()) {
        const QString remote = server.path + QLatin1Char('/') + table;
        // One missing table does not end the download; the others and the record are still
        // fetched.
        if (!m_sftp->DownloadFile(remote, workFolder + QLatin1Char('/') + table)) {
            Log(1, QStringLiteral("Error: Can't download file %1").arg(remote));
            continue;
        }
    }
    // The record that signs the tables and the key list that names its keys; what is left
    // of an earlier download goes first, so that only the server's own are checked.
    for (const QString& name : {ReleaseRecordName(), ReleaseSignatureName(ReleaseRecordName()), ReleaseKeyListName(),
                                ReleaseSignatureName(ReleaseKeyListName())}) {
        QFile::remove(workFolder + QLatin1Char('/') + name);
        // Logged at level 0 and not as an error, since a server may not hold a record or key list
        // yet. The old local copy is gone by now, so the absence shows in the work folder too.
        if (!m_sftp->DownloadFile(server.path + QLatin1Char('/') + name, workFolder + QLatin1Char('/') + name))
            Log(0, QStringLiteral("The server holds no %1").arg(name));
    }
    m_sftp->Disconnect();
    Log(3, QStringLiteral("Downloading completed."));
}

bool CReleaseTransfer::SendReleaseFiles(const CSvrInfoSftp& server, const QString& done, const QStringList& names)
{
    // Needs an open connection and sends in the order given. It stops at the first failure, so
    // that a name later in the list, such as the record, does not go up without those before it.
    for (const QString& name : names) {
        const QString local = done + QLatin1Char('/') + name;
        // A missing key list is skipped, while any other missing file still goes to UploadFile,
        // whose result then decides.
        if (!QFileInfo::exists(local) && !IsRequired(name))
            continue;
        if (!m_sftp->UploadFile(local, server.path + QLatin1Char('/') + name)) {
            Log(1, QStringLiteral("Error: Can't Send CRC file %1.").arg(local));
            return false;
        }
    }
    return true;
}

bool CReleaseTransfer::IsRequired(const QString& name)
{
    // The key list goes up only where the build had one.
    return name != ReleaseKeyListName() && name != ReleaseSignatureName(ReleaseKeyListName());
}

QStringList CReleaseTransfer::RecordFiles()
{
    // Signatures go before the files they sign, and the key list before the record that is checked
    // with its keys. The record comes last because it is what makes the release visible.
    return {ReleaseSignatureName(ReleaseKeyListName()), ReleaseKeyListName(), ReleaseSignatureName(ReleaseRecordName()),
            ReleaseRecordName()};
}

bool CReleaseTransfer::UploadRecord(const QList<CSvrInfoSftp>& servers, const QString& workFolder,
                                    const CVersionNumber& version)
{
    if (m_log)
        m_log->ClearLog();
    Log(3, QStringLiteral("Uploading......"));
    const QString done = CReleaseBuild::GetDoneFolder(workFolder, version);
    // One server's failure does not keep the others from getting the record, but it makes the
    // result false. An empty server list gives true.
    bool allSent = true;
    for (const CSvrInfoSftp& server : servers) {
        Log(0, QString());
        if (!ConnectTo(server)) {
            Log(1, server.address + QStringLiteral(" 로의 접속에 실패하였습니다."));
            allSent = false;
            continue;
        }
        const bool sent = SendReleaseFiles(server, done, RecordFiles());
        m_sftp->Disconnect();
        if (sent)
            Log(3, QStringLiteral("Sent files successfully."));
        allSent = allSent && sent;
    }
    return allSent;
}

bool CReleaseTransfer::UploadToServers(const QList<CSvrInfoSftp>& servers, const QString& workFolder,
                                       const CVersionNumber& version, const QString& tableName,
                                       const QList<CMainVerInfo>& entries)
{
    if (m_log)
        m_log->ClearLog();
    Log(3, QStringLiteral("Uploading......"));
    const QString done = CReleaseBuild::GetDoneFolder(workFolder, version);
    for (const CSvrInfoSftp& server : servers) {
        Log(0, QString());
        // A server that cannot be reached is logged and passed over, while a failed UploadRelease
        // below ends the whole run with false, and the servers after it are not tried.
        if (!ConnectTo(server)) {
            Log(1, server.address + QStringLiteral(" 로의 접속에 실패하였습니다."));
            continue;
        }
        // The built files go first; until the table and record follow, clients still see the
        // previous release.
        if (!m_sftp->UploadRelease(server.path, done, entries)) {
            m_sftp->Disconnect();
            return false;
        }
        // The table after its manifest and signature, and the record that signs it last:
        // clients see the new release only once its files are there.
        const bool tableSent =
            SendReleaseFiles(server, done, QStringList{ReleaseManifestName(tableName), ReleaseSignatureName(tableName), tableName}
                                               + RecordFiles());
        m_sftp->Disconnect();
        if (tableSent)
            Log(3, QStringLiteral("Sent files successfully."));
    }
    return true;
}
