#include "Ciphers/CipherSettings.h"

#include "platform/CodePage.h"
#include "platform/Process.h"
#include "platform/Profile.h"

namespace CipherSettings {

namespace {

QByteArray readSetting(const char* key)
{
    const QString value = GetPrivateProfileString(QStringLiteral("Ciphers"), QString::fromLatin1(key), QString(),
                                                  settingsFilePath());
    return ToAnsi(value, GetACP());
}

} // namespace

QString settingsFilePath()
{
    return ProgramFolder() + QStringLiteral("/Ciphers.ini");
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

QByteArray fixedText()
{
    static const QByteArray value = readSetting("FixedText");
    return value;
}

} // namespace CipherSettings
