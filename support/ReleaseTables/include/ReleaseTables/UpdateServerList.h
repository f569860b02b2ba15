#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The update-server list "AutoUpdate.xml": any document whose document element holds
// entries named "server" or "serverhttp" (case ignored; the protocol follows from the
// address). An entry's text is the server address; its attributes "name", "id",
// "password", "root" and "port" (default 21) describe it. The attributes "main",
// "launcher" and "delfile" (a comma-separated list) may stand on any child element; the
// last met wins.

struct CUpdateServer {
    QString name;
    QString address;
    QString id;
    QString password;
    QString root;
    int port = 21;
};

struct CUpdateServerList {
    QList<CUpdateServer> servers; // file order
    QString main;                 // the terminal's program, relative to the updater folder
    QString launcher;             // the launcher, relative to the updater folder
    QStringList deleteFiles;      // relative paths deleted after a successful update
    // Items of "main", "launcher" and "delfile" that would leave the updater folder, as
    // written; they are not used.
    QStringList refused;
};

// Reads one file; nothing when it cannot be read as XML.
KAVRA_EXPORT std::optional<CUpdateServerList> ReadUpdateServerList(const QString& path);

// The list the updater uses: the first of "<folder>/Data/AutoUpdate.xml",
// "<folder>/AutoUpdate.xml" and "<parent of folder>/Data/AutoUpdate.xml" that loads.
KAVRA_EXPORT std::optional<CUpdateServerList> LoadUpdateServerList(const QString& updaterFolder,
                                                                   QString* usedPath = nullptr);
