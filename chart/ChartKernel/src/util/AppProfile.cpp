/*
 * Builds the registry path of a profile section, using a fixed name when Qt's application name is
 * empty.
 */
#include "util/AppProfile.h"

#include <QCoreApplication>

QString AppProfileKey(const QString& section)
{
    const QString application = QCoreApplication::applicationName();
    return QStringLiteral("Software\\Kavra\\%1\\%2")
        .arg(application.isEmpty() ? QStringLiteral("Kavra") : application, section);
}
