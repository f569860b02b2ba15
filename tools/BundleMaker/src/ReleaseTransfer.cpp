#include "BundleMaker/ReleaseTransfer.h"

#include "BundleMaker/BundleLog.h"
#include "BundleMaker/SFtpMgr.h"

#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseSignature.h"

#include <QFile>

void CReleaseTransfer::Log(int level, const QString& text)
{
    if (m_log)
        m_log->AddLog(level, text);
}

bool CReleaseTransfer::ConnectTo(const CSvrInfoSftp& server)
{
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
        if (!m_sftp->DownloadFile(remote, workFolder + QLatin1Char('/') + table)) {
            Log(1, QStringLiteral("Error: Can't download file %1").arg(remote));
            continue;
        }
        // The table's manifest gives the next build the digests of the files it keeps.
        const QString manifest = ReleaseManifestName(table);
        QFile::remove(workFolder + QLatin1Char('/') + manifest);
        if (!m_sftp->DownloadFile(server.path + QLatin1Char('/') + manifest, workFolder + QLatin1Char('/') + manifest))
            Log(1, QStringLiteral("Error: Can't download file %1").arg(server.path + QLatin1Char('/') + manifest));
    }
    m_sftp->Disconnect();
    Log(3, QStringLiteral("Downloading completed."));
}

bool CReleaseTransfer::UploadToServers(const QList<CSvrInfoSftp>& servers, const QString& workFolder,
                                       const CVersionNumber& version, const QString& tableName,
                                       const QList<CMainVerInfo>& entries)
{
    if (m_log)
        m_log->ClearLog();
    Log(3, QStringLiteral("Uploading......"));
    const QString done = CReleaseBuild::DoneFolder(workFolder, version);
    for (const CSvrInfoSftp& server : servers) {
        Log(0, QString());
        if (!ConnectTo(server)) {
            Log(1, server.address + QStringLiteral(" 로의 접속에 실패하였습니다."));
            continue;
        }
        if (!m_sftp->UploadRelease(server.path, done, entries)) {
            m_sftp->Disconnect();
            return false;
        }
        // The table goes last, after its manifest and signature: clients see the new release
        // only once its files are there.
        bool tableSent = true;
        for (const QString& name : {ReleaseManifestName(tableName), ReleaseSignatureName(tableName), tableName}) {
            const QString local = done + QLatin1Char('/') + name;
            if (!m_sftp->UploadFile(local, server.path + QLatin1Char('/') + name)) {
                Log(1, QStringLiteral("Error: Can't Send CRC file %1.").arg(local));
                tableSent = false;
                break;
            }
        }
        m_sftp->Disconnect();
        if (tableSent)
            Log(3, QStringLiteral("Sent files successfully."));
    }
    return true;
}
