#pragma once

#include "BundleMaker/VersionNumber.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CPasswordCipher;

// One server of an environment: address (SVR), remote folder (PATH), user (ID) and the
// password (PASSWD), held in clear while the program runs.
struct CSvrInfoSftp {
    QString address;
    QString path;
    QString user;
    QString password;

    friend bool operator==(const CSvrInfoSftp&, const CSvrInfoSftp&) = default;
};

// What an environment file holds: the work folder, the download server (or none), the
// date and sequence of the last version number and the upload servers in list order.
struct CBundleEnvironment {
    QString workFolder;
    std::optional<CSvrInfoSftp> download;
    CVersionNumber version;
    QList<CSvrInfoSftp> uploads;
};

// The text every environment file's name ends in.
QString EnvironmentFileSuffix();

// The environment files of a folder, by name, in the folder's order: every file whose
// path holds "BundleMakerEnv.xml" after its first character.
QStringList ListEnvironmentFiles(const QString& folder);

// Reads an environment file: the elements WORKDIR, DOWN, VERDATE, VERNUM and UP at any
// depth below the document element (names case ignored); a later DOWN replaces an
// earlier one. Passwords go through the cipher. Nothing, with the reason in *error, when
// the file cannot be read as XML.
std::optional<CBundleEnvironment> ReadEnvironmentFile(const QString& path, CPasswordCipher& cipher,
                                                      QString* error = nullptr);

// Writes the environment as UTF-16 with the byte-order mark and the declaration, every
// password enciphered under the user's key. The file is replaced only once complete.
bool WriteEnvironmentFile(const QString& path, const CBundleEnvironment& environment, CPasswordCipher& cipher,
                          QString* error = nullptr);
