#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class IPatchAgentOwner;
class CUpdateTransfer;
struct CReleaseFileEntry;
struct CReleaseRecord;
struct CReleaseTrust;
struct CVersionRow;

// One version group: the table on the server, its local copy and whether its files are
// examined on every run.
struct CVersionGroup {
    QString remoteTable;
    QString localTable;
    bool alwaysCheck = false;
};

// The update engine: brings the installation below the root folder up to the release on
// the update server, whole or not at all.
//
// The release record (ReleaseRecord.h) comes first: signed by a release key in force
// (ReleaseTrust.h: the root's key list, a newer one of which the engine installs itself, or
// the installation's one key), with a release number above the one installed last (the
// same number only for the same record) and not expired. Each group table the record names
// is then fetched, checked against the record's size and digest and read from the checked
// bytes; a group without the always-check flag whose table has the CRC-32 of the local copy
// is skipped. Every row whose CRC differs from the installed file is fetched into Temp
// (bounded by the size the record signs and by the file deadline), checked against the
// record's size and digest before it is unpacked, unpacked to at most the installed size
// the record signs, and checked again (size, digest, the row's CRC). Only once every file of
// every group that needs work arrived whole do they replace the installed files (the files
// they replace kept until all landed, and put back should one not); then the groups' tables
// become the local copies, "Version.ini" takes their versions and the record is kept as the
// installed one. Anything not as the record signs it (a file, a table, a row aimed at a trust
// file or the work folder, a server too slow or sending too much) refuses the release: the
// installation stays as it was and the terminal starts. A fetch that fails asks Retry or
// Skip; Skip installs nothing of the release, and in a group without the always-check flag
// asks for a restart, as a file that cannot be written does.
class CPatchAgentImpl {
public:
    // The longest a file may take to arrive, by default.
    static constexpr int kDefaultFileDeadlineSeconds = 600;

    explicit CPatchAgentImpl(QString rootFolder);
    ~CPatchAgentImpl();

    static QList<CVersionGroup> VersionGroups();

    void SetOwner(IPatchAgentOwner* owner) { m_owner = owner; }
    // The server: an address beginning with "http" is an HTTP URL prefix, else an FTP host.
    void SetServer(const QString& address, const QString& id, const QString& password, const QString& root, int port);
    bool HttpMode() const { return !m_ftpMode; }
    // The longest any one file (the record, the key list, a table, a release file) may take to
    // arrive, in seconds (at least 1).
    void SetFileDeadline(int seconds) { m_deadlineMs = (seconds > 0 ? seconds : 1) * 1000; }

    // 1: the terminal may start; 0: cancelled, failed or a restart is needed.
    int RunUpdate();

    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool Cancelled() const { return m_cancelled; }
    bool RestartRequested() const { return m_restartRequested; }
    // The last run refused the server's release (it is not what its record signs, or the
    // record is not one to take): nothing of it was installed, and RunUpdate answered 1.
    bool Refused() const { return m_refused; }

    QString RootFolder() const { return m_root; }
    QString TempFolder() const { return m_temp; }

private:
    // A group of the release that needs work, as its table was checked.
    struct GroupWork {
        CVersionGroup group;
        QByteArray table;
        QString version;
    };
    struct PendingFile {
        QString key;   // PATH + "\" + NAME
        QString crc;   // the row's
        QString table; // its group table
        qint64 size = 0;
        QByteArray sha256;
        qint64 installedSize = 0;
        QByteArray installedSha256;
    };
    // A file checked in Temp, waiting for its rename.
    struct StagedFile {
        QString key;
        QString staged; // in Temp
        QString target; // below the installation
        QString backup; // where the replaced file waits until all landed
        bool replaced = false;
        bool installed = false;
    };
    // What a step answers: go on, stop and start the terminal (a Skip), the release is
    // refused (m_refusal says why), cancelled, or a restart is needed.
    enum class Step { Go, Skip, Refused, Cancelled, Restart };

    Step LoadTrust(CReleaseTrust* trust);
    Step FetchRecord(const CReleaseTrust& trust, CReleaseRecord* record, QByteArray* recordBytes, QByteArray* signature);
    Step FetchTables(const CReleaseRecord& record, QList<GroupWork>* work);
    Step BuildDownloadList(GroupWork& work, const CReleaseRecord& record, QList<PendingFile>* files);
    Step FetchFiles(const QList<PendingFile>& files, QList<StagedFile>* staged);
    Step CheckFile(const PendingFile& file, const QString& downloaded, StagedFile* staged);
    bool InstallFiles(QList<StagedFile>& staged);
    void KeepRelease(const QList<GroupWork>& work, const CReleaseRecord& record, const QByteArray& recordBytes,
                     const QByteArray& signature);

    // Fetches a remote path of the release (one FTP login) into memory or a file, asking
    // Retry / Skip while it fails; a transfer cut off by its bounds refuses the release.
    Step FetchRetrying(const QString& remotePath, qint64 maxBytes, QByteArray* bytes, const QString& localPath = {});
    int Fetch(const QString& remotePath, qint64 maxBytes, QByteArray* bytes, const QString& localPath,
              const QStringList& headers = {});
    // The refusal of a transfer cut off by its bounds; false for any other failure.
    bool RefuseCutOff(const QString& name, qint64 maxBytes);
    void Refuse(const QString& why);
    // Tells the window and the log why the release is refused; the terminal starts as it is.
    void RefuseRelease();
    int AskRestart();
    int ConnectServer();
    void CloseServer();
    bool AskRetry(int code);
    void Status(const QString& text);
    void Log(const QString& line);
    QString RemotePath(const QString& relative) const;
    bool CancelRequested();

    IPatchAgentOwner* m_owner = nullptr;
    std::unique_ptr<CUpdateTransfer> m_transfer;
    QString m_root;
    QString m_temp;
    QString m_staging; // Temp's folder for the release's files
    QString m_backup;  // Temp's folder for the files they replace
    QString m_address;
    QString m_id;
    QString m_password;
    QString m_remoteRoot;
    bool m_ftpMode = true;
    int m_port = 21;
    int m_deadlineMs = kDefaultFileDeadlineSeconds * 1000;
    QFile m_log;
    QString m_refusal; // why the release is refused
    bool m_cancelled = false;
    bool m_restartRequested = false;
    bool m_refused = false;
};
