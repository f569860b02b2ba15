#include "ReleaseTables/ReleaseGroups.h"

#include <QSaveFile>

QStringList ReleaseGroupTables()
{
    return {QStringLiteral("System.xml"),  QStringLiteral("ImageSound.xml"), QStringLiteral("Map.xml"),
            QStringLiteral("Request.xml"), QStringLiteral("Modules.xml"),    QStringLiteral("Config.xml")};
}

QString UngroupedTableName()
{
    return QStringLiteral("MainVerTbl.xml");
}

QString VersionStampName()
{
    return QStringLiteral("MainVer.dat");
}

bool WriteVersionStamp(const QString& path, const QString& version)
{
    QSaveFile file(path);
    const QByteArray bytes = version.toLatin1();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
