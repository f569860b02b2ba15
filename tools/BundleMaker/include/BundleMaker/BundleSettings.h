#pragma once

#include "BundleMaker/EnvironmentFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

class CBundleLog;
class CPasswordCipher;

// The settings of the builder's window while an environment file is loaded: the files of
// the folder (Memory's temporary folder), the chosen one, its settings and the version
// number derived from it.
class CBundleSettings {
public:
    CBundleSettings(QString folder, CPasswordCipher* cipher, CBundleLog* log);

    // Where the builder keeps its environment files: Memory's temporary folder.
    static QString EnvironmentFolder();

    QString Folder() const { return m_folder; }
    QStringList EnvironmentFiles() const { return ListEnvironmentFiles(m_folder); }

    // Loads a file of the folder (made from the current settings first when it is
    // missing) and advances the version number for today. The settings of the file loaded
    // before, its download server included, are dropped. False when the file cannot be
    // read (the settings stay empty) or the day's numbers are used up.
    bool LoadEnvironment(const QString& fileName, const QDate& today = QDate::currentDate());
    // Writes the settings into the chosen file; false, with the reason, when it fails or
    // none is chosen.
    bool SaveEnvironment(QString* error = nullptr) const;

    QString FileName() const { return m_fileName; }
    CBundleEnvironment& Environment() { return m_environment; }
    const CBundleEnvironment& Environment() const { return m_environment; }
    // False when the loaded number cannot be followed today (99 builds of the day).
    bool VersionUsable() const { return m_versionUsable; } // test seam

    // Appends an upload server; refused, with a line at level 1, when a field is empty.
    bool AddUploadServer(const CSvrInfoSftp& server);
    // The upload servers as the window lists them: the password is never shown.
    QStringList UploadServerLines() const;

private:
    QString m_folder;
    CPasswordCipher* m_cipher;
    CBundleLog* m_log;
    QString m_fileName;
    CBundleEnvironment m_environment;
    bool m_versionUsable = false;
};
