#pragma once

#include "BundleMaker/VersionNumber.h"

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
    QString sha256;      // the SHA-256 of the installed file (lower-case hex): built, or from the manifest

    // The row's key: path + "\" + name, or the name alone for a file of the work folder.
    QString Key() const;
};

// The file list of a group table and the release build of the group.
//
// The work folder mirrors the installation tree: the staged files at their places and the
// group's current table. A build of version v packs every file but .xml and .esx (bzip2,
// block size 9) into "_DONE/v" under its row path, moves the staged sources into "_DEL/v",
// writes the group's new table and "MainVer.dat" into "_DONE/v", and marks every file whose
// CRC-32 changed for upload. Beside the new table it writes the release's manifest of SHA-256
// digests and its Ed25519 signature (ReleaseSignature.h), signed with the private key the
// builder was given (SetSigningKey): a build without a usable key is refused before it
// starts. The digests of rows not built again come from the manifest beside the table the
// build started from (downloaded with it).
class CReleaseBuild {
public:
    explicit CReleaseBuild(CBundleLog* log) : m_log(log) {}

    // The PEM file of the Ed25519 private key the builds sign with.
    void SetSigningKey(const QString& path) { m_signingKey = path; }
    QString SigningKey() const { return m_signingKey; }

    const QList<CMainVerInfo>& Entries() const { return m_entries; }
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
    bool SaveGroupTable(const QString& workFolder, const QString& tableName, const CVersionNumber& version,
                        QString* error = nullptr);
    // Builds the release of the group; the number of files marked for upload, or -1 when
    // the version number is not usable or the signing key missing or unusable.
    int SetVersion(const QString& workFolder, const QString& tableName, const CVersionNumber& version);

    static QString DoneFolder(const QString& workFolder, const CVersionNumber& version);
    static QString DelFolder(const QString& workFolder, const CVersionNumber& version);

private:
    bool BuildEntry(const QString& workFolder, const CVersionNumber& version, const QString& path,
                    const QString& name, int row);
    void Append(const CMainVerInfo& entry);
    void Reindex();
    void Log(int level, const QString& text);

    CBundleLog* m_log;
    QList<CMainVerInfo> m_entries;
    QHash<QString, int> m_index; // key -> row
    int m_changed = 0;
    QString m_signingKey;
};
