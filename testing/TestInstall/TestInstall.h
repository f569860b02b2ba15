#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// An empty installation in a temporary folder: while the object lives, $KAVRA_ROOT names
// it (so the platform's InstallRoot and ResolvePath use it); the folder goes with it.
class TestInstall {
public:
    TestInstall();
    ~TestInstall();
    TestInstall(const TestInstall&) = delete;
    TestInstall& operator=(const TestInstall&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    // The real path of a relative one below the root.
    QString path(const QString& relative) const;
    // Writes a file below the root, making its folders; false when it cannot.
    bool writeFile(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousRoot;
    bool m_hadRoot = false;
};
