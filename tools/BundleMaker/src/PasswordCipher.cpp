#include "BundleMaker/PasswordCipher.h"

#include "Ciphers/PrivateCrypt.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// AES as Base64 text (the cipher service's object 3), with the key of this call.
constexpr int kAesBase64 = 3;
constexpr int kKeyBytes = 16;
constexpr int kKeyCharacters = kKeyBytes - 1;
// The first character of a password written under the user's key (no Base64 character).
constexpr QChar kUserKeyMark = u'*';

// The key string as the cipher's 16 key bytes: its characters, then zero bytes.
QByteArray KeyBytes(const QByteArray& key)
{
    QByteArray bytes = key.left(kKeyCharacters);
    bytes.append(QByteArray(kKeyBytes - bytes.size(), '\0'));
    return bytes;
}

struct CipherOutput {
    char* data = nullptr;
    int length = 0;
    ~CipherOutput() { std::free(data); }
};

QByteArray MakeKey()
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray key(kKeyCharacters, '\0');
    for (char& c : key)
        c = kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))];
    return key;
}

} // namespace

QString CPasswordCipher::DefaultKeyFile()
{
    return ConfigFolder() + QStringLiteral("/BundleMaker.key");
}

QByteArray CPasswordCipher::BuiltInKey()
{
    return QByteArrayLiteral("KerbwQxmz907318");
}

CPasswordCipher::CPasswordCipher(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QByteArray CPasswordCipher::UserKey()
{
    if (!m_key.isEmpty())
        return m_key;
    QFile file(m_keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readLine().trimmed();
        if (key.isEmpty() || key.size() > kKeyCharacters || key.contains('\0')) {
            m_error = QStringLiteral("The key file %1 holds no key of 1 to 15 characters.").arg(m_keyFile);
            return {};
        }
        m_key = key;
        return m_key;
    }
    // Made readable by the user alone from its first byte on, never opened for others.
    QDir().mkpath(QFileInfo(m_keyFile).path());
    const QByteArray name = QFile::encodeName(m_keyFile);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = QStringLiteral("The key file %1 cannot be made: %2").arg(m_keyFile, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    const QByteArray key = MakeKey();
    const QByteArray line = key + '\n';
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == line.size();
    ::close(fd);
    if (!written) {
        ::unlink(name.constData());
        m_error = QStringLiteral("The key file %1 cannot be written.").arg(m_keyFile);
        return {};
    }
    m_key = key;
    return m_key;
}

QString CPasswordCipher::Encipher(const QString& password, const QByteArray& key)
{
    if (key.isEmpty())
        return {};
    CPrivateCrypt crypt(kAesBase64);
    if (!crypt.get() || !crypt.get()->SetKey(KeyBytes(key).constData()))
        return {};
    const QByteArray plain = ToAnsi(password, CP_ACP);
    CipherOutput out;
    if (!crypt.get()->Encrypt(plain.constData(), int(plain.size()), &out.data, &out.length))
        return {};
    return QString::fromLatin1(out.data, out.length);
}

std::optional<QString> CPasswordCipher::TryDecipher(const QString& text, const QByteArray& key)
{
    if (key.isEmpty())
        return std::nullopt;
    // The cipher answers an empty password as it answers a failure: compare instead.
    if (text == Encipher(QString(), key))
        return QString();
    CPrivateCrypt crypt(kAesBase64);
    if (!crypt.get() || !crypt.get()->SetKey(KeyBytes(key).constData()))
        return std::nullopt;
    const QByteArray encoded = text.toLatin1();
    CipherOutput out;
    if (!crypt.get()->Decrypt(encoded.constData(), int(encoded.size()), &out.data, &out.length) || out.length <= 0)
        return std::nullopt;
    return FromAnsi(QByteArray(out.data, out.length), CP_ACP);
}

QString CPasswordCipher::Decipher(const QString& text, const QByteArray& key)
{
    if (text.isEmpty())
        return text;
    return TryDecipher(text, key).value_or(text);
}

QString CPasswordCipher::ReadPassword(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Text written under the user's key carries a mark that no Base64 text has: text of an
    // older file deciphered under the user's key would be noise whose padding still looks
    // right about one time in 256, so the two keys must never be tried on the same text.
    if (text.startsWith(kUserKeyMark)) {
        if (const auto password = TryDecipher(text.mid(1), UserKey()))
            return *password;
    }
    return Decipher(text, BuiltInKey());
}

QString CPasswordCipher::WritePassword(const QString& password)
{
    const QString text = Encipher(password, UserKey());
    return text.isEmpty() ? text : kUserKeyMark + text;
}
