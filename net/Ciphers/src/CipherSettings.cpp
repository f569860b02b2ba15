#include "Ciphers/CipherSettings.h"

#include "InstallPath.h"
#include "ProfileText.h"

namespace CipherSettings {

namespace {

QByteArray readSetting(const char* key)
{
    return Ciphers::readProfileString(settingsFilePath(), QByteArrayLiteral("Ciphers"), key);
}

} // namespace

QString settingsFilePath()
{
    return Ciphers::libraryFolder() + QStringLiteral("/Ciphers.ini");
}

QByteArray digestKey()
{
    static const QByteArray value = readSetting("DigestKey");
    return value;
}

QByteArray sessionBlockKey()
{
    static const QByteArray value = readSetting("SessionBlockKey");
    return value;
}

} // namespace CipherSettings
