/*
 * Points KAVRA_ROOT at a temporary folder for the object's lifetime. The constructor saves the old
 * value before overwriting it, and the destructor restores it before m_dir, destroyed after the
 * destructor's body, removes the folder.
 */
#include "TestInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestInstall::TestInstall()
    : m_previousRoot(qgetenv("KAVRA_ROOT"))
    , m_hadRoot(qEnvironmentVariableIsSet("KAVRA_ROOT"))
{
    if (m_dir.isValid())
        qputenv("KAVRA_ROOT", QFile::encodeName(m_dir.path()));
}

TestInstall::~TestInstall()
{
    // A variable that was set but empty is put back as empty, not removed.
    if (m_hadRoot)
        qputenv("KAVRA_ROOT", m_previousRoot);
    else
        qunsetenv("KAVRA_ROOT");
}

QString TestInstall::path(const QString& relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

bool TestInstall::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
