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

    // Fetches the six group tables, the release record and the key list (each with its
    // signature) into the work folder; a table the server lacks is reported and the next one
    // fetched. What they hold is checked afterwards (ReleaseVerify.h).
    void DownloadGroupTables(const CSvrInfoSftp& server, const QString& workFolder);

    // Sends the version's marked files and then the group's manifest, signature and table,
    // the key list and the release record (its signature first, the record last) to each
    // server in turn; a server that cannot be reached is reported and skipped. False when a
    // file could not be sent (the upload stops after that server).
    bool UploadToServers(const QList<CSvrInfoSftp>& servers, const QString& workFolder, const CVersionNumber& version,
                         const QString& tableName, const QList<CMainVerInfo>& entries);
    // Sends the version's key list and release record alone (a renewed expiry).
    bool UploadRecord(const QList<CSvrInfoSftp>& servers, const QString& workFolder, const CVersionNumber& version);

private:
    // Sends the output folder's files in order; false at the first that cannot be sent.
    bool SendReleaseFiles(const CSvrInfoSftp& server, const QString& done, const QStringList& names);
    static bool IsRequired(const QString& name);
    static QStringList RecordFiles();
    bool ConnectTo(const CSvrInfoSftp& server);
    void Log(int level, const QString& text);

    CSFtpMgr* m_sftp;
    CBundleLog* m_log;
};
