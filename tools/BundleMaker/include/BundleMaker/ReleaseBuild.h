#pragma once

#include "BundleMaker/VersionNumber.h"

#include "ReleaseTables/ReleaseKeys.h"
#include "ReleaseTables/ReleaseRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CBundleLog;

// One file of the chosen group: its table row and what the last build found.
struct CMainVerInfo {
    QString name;   // NAME (".bz" when stored packed)
    QString path;   // PATH below the work folder, "\"-separated
    QString rerun;  // RERUN
    QString crc;    // the row text: the CRC-32 as "%X", "0" when not built yet
    QString newCrc; // the CRC the last build computed
    bool upload = false; // new or changed in the last build: to be uploaded
    // What the release record signs of it: the installed file and the file as stored on the
    // server (lower-case hexadecimal SHA-256), built or carried from the verified record.
    QString sha256;
    qint64 size = -1; // -1: not known, neither built nor signed
    QByteArray storedSha256;
    qint64 storedSize = -1;

    // The row's key: path + "\" + name, or the name alone for a file of the work folder.
    QString Key() const;
};

// The file list of a group table and the release build of the group.
//
// The work folder mirrors the installation tree: the staged files at their places and the
// group's current table with the release record ("ReleaseRecord.txt", ReleaseRecord.h) and
// key list the download brought. A build of version v packs every file but .xml and .esx
// (bzip2, block size 9) into "_DONE/v" under its row path, moves the staged sources into
// "_DEL/v", writes the group's new table and "MainVer.dat" into "_DONE/v", and marks every
// file whose CRC-32 changed for upload. Beside the new table it writes the manifest of
// SHA-256 digests and its Ed25519 signature (ReleaseSignature.h, for updaters before the
// record), and the new release record: the next release number, a new expiry, the new
// table and its files, and the other tables and their files as the work folder's record
// signed them. All is signed with the private key the builder was given (SetSigningKey, its
// passphrase with SetPassphrase): a build without a usable key is refused before it starts.
//
// Only what the builder built or checked is signed: the work folder's record must check with
// the release keys (ReleaseVerify.h), and a row that is neither staged again nor signed by
// that record (a file planted on the server, a table changed there) stops the build before
// anything moves.
class CReleaseBuild {
public:
    // What SetVersion and RenewRecord answer besides the number of files marked.
    static constexpr int kRefused = -1;
    static constexpr int kDefaultExpiryDays = 30;

    explicit CReleaseBuild(CBundleLog* log) : m_log(log) {}

    // The PEM file of the Ed25519 private key the builds sign with.
    void SetSigningKey(const QString& path) { m_signingKey = path; }
    QString SigningKey() const { return m_signingKey; }
    // The passphrase of a protected signing key (kept in memory only).
    void SetPassphrase(const QByteArray& passphrase) { m_passphrase = passphrase; }
    QByteArray Passphrase() const { return m_passphrase; }
    // Why the signing key could not be used at the last build.
    KeyProblem LastKeyProblem() const { return m_keyProblem; }
    // The public key file of the root whose key list names the release keys; empty: the
    // release keys are the signing key alone.
    void SetRootKey(const QString& path) { m_rootKey = path; }
    QString RootKey() const { return m_rootKey; }
    // How many days a new record lasts.
    void SetExpiryDays(int days) { m_expiryDays = days > 0 ? days : kDefaultExpiryDays; }
    // A release number for the record instead of the previous one's plus one (whole releases
    // built group by group, BundleMakerBuild).
    void SetReleaseNumber(quint64 release) { m_releaseNumber = release; }
    // The record the build carries the other groups from, already checked, instead of the
    // work folder's.
    void SetPreviousRecord(const CReleaseRecord& record) { m_previous = record; }
    // The record the last build or renewal signed.
    const CReleaseRecord& Record() const { return m_record; }

    const QList<CMainVerInfo>& Entries() const { return m_entries; }
    // Why the last build could not move the group's table into the output folder (the
    // table stays in the work folder); empty when it could.
    QString MoveFailure() const { return m_moveFailure; }
    // The files the last build marked for upload.
    int ChangedFiles() const { return m_changed; }

    // Loads the group's table from the work folder (the version row dropped, paths lower-
    // cased); false, with "<table> Cannot find", when it cannot be read (the list is empty).
    bool LoadGroupTable(const QString& workFolder, const QString& tableName, QString* error = nullptr);
    // Adds files below the work folder as rows (".bz" appended but for .xml, .esx and .bz
    // names); a file already listed, or outside the work folder, is skipped.
    void AddFiles(const QString& workFolder, const QStringList& files);
    // Adds every file below a folder of the work folder (paths lower-cased, names as found).
    void AddFolder(const QString& workFolder, const QString& folder);
    // Removes the rows at these indexes.
    void DeleteRows(QList<int> rows);
    // Writes the list as the group's table into the work folder.
    bool WriteListTable(const QString& workFolder, const QString& tableName, const CVersionNumber& version,
                        QString* error = nullptr);
    // Builds the release of the group; the number of files marked for upload, or kRefused
    // when the version number is not usable, the signing key missing or unusable, the work
    // folder's record does not check or a row is neither built nor signed.
    int SetVersion(const QString& workFolder, const QString& tableName, const CVersionNumber& version);
    // Signs the work folder's record again with the next release number and a new expiry,
    // into "_DONE/v", building nothing; 0 or kRefused.
    int RenewRecord(const QString& workFolder, const CVersionNumber& version);

    static QString GetDoneFolder(const QString& workFolder, const CVersionNumber& version);
    static QString GetDelFolder(const QString& workFolder, const CVersionNumber& version);

private:
    bool BuildEntry(const QString& workFolder, const CVersionNumber& version, const QString& path,
                    const QString& name, int row, const QString& tableName);
    // Writes the built entries as the group's table (rows without a name left out); a
    // failure is logged and the build goes on.
    void WriteBuiltTable(const QString& table, const CVersionNumber& version);
    // Checks the key before anything moves; false, logged, when it cannot sign.
    bool SigningKeyUsable(const QString& tableName);
    // The record to carry from: the one given, or the work folder's once it checks (none
    // when the folder has none); false, logged, when it does not check.
    bool PreviousRecord(const QString& workFolder, std::optional<CReleaseRecord>* previous);
    // Writes and signs the record into the output folder; false, logged, when it cannot.
    bool WriteRecord(const QString& workFolder, const QString& done, CReleaseRecord record);
    void Append(const CMainVerInfo& entry);
    void Reindex();
    void Log(int level, const QString& text);

    CBundleLog* m_log;
    QList<CMainVerInfo> m_entries;
    QHash<QString, int> m_index; // key -> row
    int m_changed = 0;
    QString m_moveFailure;
    QString m_signingKey;
    QByteArray m_passphrase;
    KeyProblem m_keyProblem = KeyProblem::None;
    QString m_rootKey;
    int m_expiryDays = kDefaultExpiryDays;
    quint64 m_releaseNumber = 0;
    std::optional<CReleaseRecord> m_previous;
    CReleaseRecord m_record;
    std::optional<CReleaseRecord> m_carried; // the build's previous record
};
