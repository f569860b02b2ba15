#pragma once

#include "BundleMaker/EnvironmentFile.h"
#include "BundleMaker/ReleaseBuild.h"
#include "BundleMaker/VersionNumber.h"

#include <QList>
#include <QString>

class CBundleLog;
class CSFtpMgr;

// The builder's two transfer jobs over one SFTP connection: the group tables from the
// download server into the work folder, and a built release to the upload servers.
// They run on the window's worker thread; the log must take lines from that thread.
class CReleaseTransfer {
public:
    CReleaseTransfer(CSFtpMgr* sftp, CBundleLog* log) : m_sftp(sftp), m_log(log) {}

    // Fetches the six group tables, each with its manifest, into the work folder; a table
    // the server lacks is reported and the next one fetched.
    void DownloadGroupTables(const CSvrInfoSftp& server, const QString& workFolder);

    // Sends the version's marked files and then the group's manifest, signature and table
    // to each server in turn; a server that cannot be reached is reported and skipped. False
    // when a file could not be sent (the upload stops after that server).
    bool UploadToServers(const QList<CSvrInfoSftp>& servers, const QString& workFolder, const CVersionNumber& version,
                         const QString& tableName, const QList<CMainVerInfo>& entries);

private:
    bool ConnectTo(const CSvrInfoSftp& server);
    void Log(int level, const QString& text);

    CSFtpMgr* m_sftp;
    CBundleLog* m_log;
};
