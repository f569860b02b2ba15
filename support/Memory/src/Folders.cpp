#include "Memory/MemoryImpl.h"

#include "MemoryStore.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

using namespace kavra::memory;

namespace {

QString directory(const char* key)
{
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QString::fromLatin1(key), QString());
}

} // namespace

QString CMemoryImpl::GetMainDir()
{
    return InstallRoot();
}

QString CMemoryImpl::GetBinDir()
{
    return directory("Bin");
}

QString CMemoryImpl::GetDataDir()
{
    return directory("Data");
}

QString CMemoryImpl::GetFormDir()
{
    return directory("Form");
}

QString CMemoryImpl::GetFormSystemDir()
{
    return directory("FormSystem");
}

QString CMemoryImpl::GetImageDir()
{
    return directory("Image");
}

QString CMemoryImpl::GetI18NDir()
{
    return directory("I18N");
}

QString CMemoryImpl::GetLogDir()
{
    return directory("Log");
}

QString CMemoryImpl::GetTempDir()
{
    return directory("Temp");
}

QString CMemoryImpl::GetUserDataDir()
{
    return directory("UserData");
}

QString CMemoryImpl::GetPrivateUserDataDir()
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    return ValueIn(s.main, QStringLiteral("Directory"), QStringLiteral("UserData"), QString()) + QLatin1Char('/')
        + UserId(s);
}

BOOL CMemoryImpl::MakeSavePath(const QString& filePath)
{
    if (filePath.isEmpty())
        return FALSE;
    const QString folder = QFileInfo(ResolvePath(filePath)).absolutePath();
    return QDir().mkpath(folder) ? TRUE : FALSE;
}

QString CMemoryImpl::GetFilePath(const QString& fileKey)
{
    std::unique_lock<std::recursive_mutex> lock;
    const Store& s = LockedStore(lock);
    QString path = ValueIn(s.main, QStringLiteral("File"), fileKey, QString()).trimmed();
    if (path.isEmpty())
        return {};
    path.replace(QLatin1String("[UserId]"), UserId(s), Qt::CaseInsensitive);
    return ResolvePath(path);
}

QString CMemoryImpl::SafeFolderName(const QString& name)
{
    QString safe = name.trimmed();
    for (QChar& c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return safe;
}
