#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class IPatchAgentOwner;
class CUpdateTransfer;
struct CVersionRow;

// One version group: the table on the server, its local copy and whether its files are
// examined on every run.
struct CVersionGroup {
    QString remoteTable;
    QString localTable;
    bool alwaysCheck = false;
};

// The update engine: brings the installation below the root folder up to the release on
// the update server, group by group.
//
// A group's table is fetched into Temp with its manifest and signature, and the signature is
// checked with the installation's public key (ReleaseSignature.h) before anything else is
// done with the table: a release whose signature is missing or wrong is refused before any
// file is fetched, and the installed terminal starts as it is. A group without the
// always-check flag whose table has the CRC-32 of the local copy is skipped. Every row whose
// CRC differs from the installed file is downloaded into Temp, unpacked when its name ends in
// ".bz", compared with the row's CRC and with the manifest's SHA-256; only once every file of
// the group arrived whole are they renamed over the installed files, so that a failed,
// damaged or changed download installs nothing of its group. A group's table replaces the
// local copy only when all its files landed; a failed group without the flag asks for a
// restart, a file that is not what the release signed refuses the release.
class CPatchAgentImpl {
public:
    explicit CPatchAgentImpl(QString rootFolder);
    ~CPatchAgentImpl();

    static QList<CVersionGroup> VersionGroups();

    void SetOwner(IPatchAgentOwner* owner) { m_owner = owner; }
    // The server: an address beginning with "http" is an HTTP URL prefix, else an FTP host.
    void SetServer(const QString& address, const QString& id, const QString& password, const QString& root, int port);
    bool HttpMode() const { return !m_ftpMode; }

    // 1: the terminal may start; 0: cancelled, failed or a restart is needed.
    int RunUpdate();

    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool Cancelled() const { return m_cancelled; }
    bool RestartRequested() const { return m_restartRequested; }
    // The last run refused the server's release (its signature, or a file it signed, did
    // not check): nothing of it was installed, and RunUpdate answered 1.
    bool Refused() const { return m_refused; }

    QString RootFolder() const { return m_root; }
    QString TempFolder() const { return m_temp; }

private:
    struct PendingFile {
        QString relativePath; // PATH + "\" + NAME
        QString crc;
        QByteArray sha256;    // the manifest's digest of the installed file; empty when it lists none
    };
    // A file of the group checked in Temp, waiting for its rename.
    struct StagedFile {
        QString relativePath;
        QString unpacked; // in Temp
        QString target;   // below the installation
    };
    // What UpdateGroup and FetchVersionTable answer besides their own codes: the release is
    // refused (m_refusal says why).
    static constexpr int kRefused = -2;

    int FetchVersionTable(bool alwaysCheck);
    int DownloadVersionTable();
    // Fetches a remote path (one FTP login) into a local file; 0 or the error code.
    int FetchRemote(const QString& remotePath, const QString& localPath);
    // Checks the fetched table's signature and reads its manifest into m_digests; false,
    // with m_refusal set, when the release cannot be taken.
    bool CheckSignature(const QString& tableName);
    int UpdateGroup(bool alwaysCheck);
    int BuildDownloadList();
    bool ReadVersionRow(const CVersionRow& row);
    int DownloadFile(const PendingFile& file, QString* downloaded);
    // Unpacks and checks a downloaded file in Temp; 1 when it may be installed, 0 when it
    // failed, kRefused when it is not the file the release signed.
    int CheckFile(const PendingFile& file, const QString& downloaded, StagedFile* staged);
    bool InstallFile(const StagedFile& staged);
    // Tells the window and the log why the release is refused; the terminal starts as it is.
    void RefuseRelease();
    void RemoveFetchedTable();
    int ConnectServer();
    void CloseServer();
    bool AskRetry(int code);
    void Status(const QString& text);
    void Log(const QString& line);
    QString RemotePath(const QString& relative) const;
    bool CancelRequested() const;

    IPatchAgentOwner* m_owner = nullptr;
    std::unique_ptr<CUpdateTransfer> m_transfer;
    QString m_root;
    QString m_temp;
    QString m_localTable;
    QString m_remoteTable;
    QString m_downloadedTable;
    QString m_downloadedManifest;
    QString m_downloadedSignature;
    QString m_address;
    QString m_id;
    QString m_password;
    QString m_remoteRoot;
    bool m_ftpMode = true;
    int m_port = 21;
    QFile m_log;
    QMap<QString, QString> m_rows; // key PATH + "\" + NAME -> CRC text, in key order
    QList<PendingFile> m_files;
    QMap<QString, QMap<QString, QByteArray>> m_groupDigests; // local table -> the manifest's digests
    QMap<QString, QByteArray> m_digests;                      // the current group's
    QString m_version;  // the version row's text of the current group's table
    QString m_refusal;  // why the release is refused
    bool m_cancelled = false;
    bool m_restartRequested = false;
    bool m_refused = false;
};
