#pragma once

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
// A group's table is fetched into Temp; a group without the always-check flag whose table
// has the CRC-32 of the local copy is skipped. Every row whose CRC differs from the
// installed file is downloaded into Temp, unpacked when its name ends in ".bz", compared
// with the row's CRC and only then renamed over the installed file, so that a failed or
// damaged download leaves the old file in place. A group's table replaces the local copy
// only when all its files landed; a failed group without the flag asks for a restart.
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

    QString RootFolder() const { return m_root; }
    QString TempFolder() const { return m_temp; }

private:
    struct PendingFile {
        QString relativePath; // PATH + "\" + NAME
        QString crc;
    };

    int FetchVersionTable(bool alwaysCheck);
    int DownloadVersionTable();
    int UpdateGroup(bool alwaysCheck);
    int BuildDownloadList();
    bool ReadVersionRow(const CVersionRow& row);
    int DownloadFile(const PendingFile& file, QString* downloaded);
    bool InstallFile(const PendingFile& file, const QString& downloaded);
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
    QString m_address;
    QString m_id;
    QString m_password;
    QString m_remoteRoot;
    bool m_ftpMode = true;
    int m_port = 21;
    QFile m_log;
    QMap<QString, QString> m_rows; // key PATH + "\" + NAME -> CRC text, in key order
    QList<PendingFile> m_files;
    bool m_cancelled = false;
    bool m_restartRequested = false;
};
