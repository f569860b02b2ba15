#include "BundleMaker/BundleSettings.h"

#include "BundleMaker/BundleLog.h"
#include "BundleMaker/PasswordCipher.h"

#include "Memory/MemoryImpl.h"

#include <QDir>
#include <QFileInfo>

CBundleSettings::CBundleSettings(QString folder, CPasswordCipher* cipher, CBundleLog* log)
    : m_folder(std::move(folder)), m_cipher(cipher), m_log(log)
{
}

QString CBundleSettings::EnvironmentFolder()
{
    return CMemoryImpl::GetTempDir();
}

bool CBundleSettings::LoadEnvironment(const QString& fileName, const QDate& today)
{
    const QString path = QDir(m_folder).filePath(fileName);
    if (!QFileInfo::exists(path)) {
        QString error;
        if (!WriteEnvironmentFile(path, m_environment, *m_cipher, &error) && m_log)
            m_log->AddLog(1, QStringLiteral("Can't make %1: %2").arg(path, error));
    }
    m_fileName = fileName;
    // Nothing of the file loaded before carries over: a download server of another
    // target would otherwise receive this target's downloads.
    m_environment = CBundleEnvironment();
    QString error;
    const auto loaded = ReadEnvironmentFile(path, *m_cipher, &error);
    if (loaded)
        m_environment = *loaded;
    else if (m_log)
        m_log->AddLog(1, QStringLiteral("Can't read %1: %2").arg(path, error));

    const auto next = ComputeVersionNumber(m_environment.version, today);
    m_versionUsable = next.has_value();
    if (next)
        m_environment.version = *next;
    else if (m_log)
        m_log->AddLog(1, QStringLiteral("The version numbers of %1 are used up (99 builds).").arg(m_environment.version.major));
    return loaded && m_versionUsable;
}

bool CBundleSettings::SaveEnvironment(QString* error) const
{
    if (m_fileName.isEmpty()) {
        if (error)
            *error = QStringLiteral("No environment file is chosen.");
        return false;
    }
    return WriteEnvironmentFile(QDir(m_folder).filePath(m_fileName), m_environment, *m_cipher, error);
}

bool CBundleSettings::AddUploadServer(const CSvrInfoSftp& server)
{
    if (server.address.isEmpty() || server.path.isEmpty() || server.user.isEmpty() || server.password.isEmpty()) {
        if (m_log)
            m_log->AddLog(1, QStringLiteral("Check Upload Server Infomation."));
        return false;
    }
    m_environment.uploads.append(server);
    return true;
}

QStringList CBundleSettings::UploadServerLines() const
{
    QStringList lines;
    for (const CSvrInfoSftp& server : m_environment.uploads)
        lines.append(server.user + QStringLiteral("::****@") + server.address + QLatin1Char('\\') + server.path);
    return lines;
}
