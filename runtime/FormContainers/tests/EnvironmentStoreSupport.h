#pragma once

#include "TestInstall.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// An installation in a temporary folder for the environment store: its user-data folder
// is the configuration's "Directory::UserData" and no user is logged in, until the object
// goes and the configuration gets its values back.
class EnvironmentInstall {
public:
    EnvironmentInstall();
    ~EnvironmentInstall();
    EnvironmentInstall(const EnvironmentInstall&) = delete;
    EnvironmentInstall& operator=(const EnvironmentInstall&) = delete;

    bool isValid() const { return m_install.isValid(); }
    // The real path of a relative one below the root.
    QString path(const QString& relative) const { return m_install.path(relative); }
    QString userData(const QString& relative) const { return path(QStringLiteral("UserData/") + relative); }
    bool writeFile(const QString& relative, const QByteArray& bytes) const
    {
        return m_install.writeFile(relative, bytes);
    }

private:
    TestInstall m_install;
    QString m_previousUserData;
    QString m_previousUserId;
};

QByteArray FileBytes(const QString& path);
// The file as Python's XML reader sees it: {"root": tag, "groups": {namespace: {key:
// text}}}; empty with the reason in *error when Python refuses it.
QJsonObject ReadWithPython(const QString& path, QString* error);
