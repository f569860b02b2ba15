// The application's cipher services: texts through the two fixed ciphers, the connection
// key for a trading connection, the fixed text under a server's public key and the
// password hash the server expects.
#include "AppImpl.h"

#include "AppLog.h"
#include "Ciphers/CipherSettings.h"
#include "Ciphers/PrivateCrypt.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/CodePage.h"
#include "platform/Window.h"

#include <QRandomGenerator>

#include <crypt.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kConnectionKeyLength = 96;
constexpr char kKeyAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`~!@#$%^&*()-_+=|";
constexpr quint32 kAlphabetSize = sizeof kKeyAlphabet - 1;

// Overwrites a buffer that held a key or a password before it is released.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        std::memset(bytes.data(), 0, size_t(bytes.size()));
    bytes.clear();
}

// A new connection key from the system's cryptographic random source, every character
// equally likely (values beyond the last whole alphabet round are drawn again).
QByteArray newConnectionKey()
{
    constexpr quint32 limit = 256 / kAlphabetSize * kAlphabetSize;
    QByteArray key;
    key.reserve(kConnectionKeyLength);
    QRandomGenerator* random = QRandomGenerator::system();
    while (key.size() < kConnectionKeyLength) {
        const quint32 value = random->generate() & 0xFF;
        if (value < limit)
            key.append(kKeyAlphabet[value % kAlphabetSize]);
    }
    return key;
}

// Output of a cipher call taken over and its buffer freed.
QByteArray takeOutput(char* output, int length)
{
    const QByteArray bytes = output && length > 0 ? QByteArray(output, length) : QByteArray();
    std::free(output);
    return bytes;
}

// A text through one direction of a cipher, as bytes in the ANSI code page.
QString cipherText(ICrypt* crypt, const QString& text, bool encrypt)
{
    if (!crypt)
        return {};
    const QByteArray input = ToAnsi(text, GetACP());
    char* output = nullptr;
    int length = 0;
    const int ok = encrypt ? crypt->Encrypt(input.constData(), int(input.size()), &output, &length)
                           : crypt->Decrypt(input.constData(), int(input.size()), &output, &length);
    const QByteArray bytes = takeOutput(output, length);
    return ok ? FromAnsi(bytes, GetACP()) : QString();
}

// The public key given to cipher 106; false when the cipher refuses it.
bool loadPublicKey(ICrypt2* rsa, const QString& publicKey)
{
    return rsa && rsa->LoadPublicKey(ToAnsi(publicKey, GetACP())) != 0;
}

} // namespace

QString CAppImpl::EncryptDigestText(const QString& text)
{
    return cipherText(m_ciphers.GetCrypt(104), text, true);
}

QString CAppImpl::DecryptDigestText(const QString& text)
{
    return cipherText(m_ciphers.GetCrypt(104), text, false);
}

QString CAppImpl::EncryptSeedText(const QString& text)
{
    return cipherText(m_ciphers.GetCrypt(105), text, true);
}

QString CAppImpl::DecryptSeedText(const QString& text)
{
    return cipherText(m_ciphers.GetCrypt(105), text, false);
}

void CAppImpl::SendSessionKey(HWND linkManager, const QByteArray& key)
{
    // A cipher object of its own: the scripts' cipher 3 keeps the key they gave it.
    CPrivateCrypt aes(3);
    const QByteArray blockKey = CipherSettings::sessionBlockKey();
    if (blockKey.isEmpty() || !aes.get() || !aes.get()->SetKey(blockKey.constData())) {
        AppLog(__LINE__, CLog::LOG_ERROR, "The session key cannot be sent: SessionBlockKey is missing in %s.",
               CipherSettings::settingsFilePath());
        return;
    }
    char* output = nullptr;
    int length = 0;
    if (!aes.get()->Encrypt(key.constData(), int(key.size()), &output, &length)) {
        std::free(output);
        return;
    }
    QByteArray block = takeOutput(output, length);
    COPYDATASTRUCT copy{LCD_SESSION_KEY, DWORD(block.size()), block.data()};
    SendMessage(linkManager, WM_COPYDATA, 0, LPARAM(&copy));
    wipe(block);
}

QString CAppImpl::GetKeyToRSAEncrypt(const QString& publicKey)
{
    ICrypt2* rsa = m_ciphers.GetCrypt2(106);
    if (!loadPublicKey(rsa, publicKey))
        return {};
    QByteArray key = newConnectionKey();
    char* output = nullptr;
    int length = 0;
    if (!rsa->Encrypt(key.constData(), int(key.size()), &output, &length)) {
        std::free(output);
        wipe(key);
        return {};
    }
    const QByteArray enciphered = takeOutput(output, length);
    // The channel gets the key only when its manager runs; the caller gets it all the same.
    if (const HWND linkManager = FindLinkManagerWnd())
        SendSessionKey(linkManager, key);
    wipe(key);
    return FromAnsi(enciphered, GetACP());
}

BOOL CAppImpl::EncryptFixedText(const QString& publicKey, QByteArray* out)
{
    ICrypt2* rsa = m_ciphers.GetCrypt2(106);
    const QByteArray fixedText = CipherSettings::fixedText();
    if (!out || fixedText.isEmpty() || !loadPublicKey(rsa, publicKey))
        return FALSE;
    char* output = nullptr;
    int length = 0;
    const int ok = rsa->Encrypt(fixedText.constData(), int(fixedText.size()), &output, &length);
    *out = takeOutput(output, length);
    return ok && !out->isEmpty() ? TRUE : FALSE;
}

QString CAppImpl::GetEncryptedPass(const QString& password, const QString& salt)
{
    if (password.trimmed().isEmpty() || salt.isEmpty())
        return {};
    QByteArray key = ToAnsi(password, GetACP());
    // The traditional DES hash: eight key characters and two salt characters count. Only
    // the two go to crypt(3), so that no salt text can select another hash method.
    const QByteArray setting = ToAnsi(salt, GetACP()).left(2);
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof *data);
    const char* hash = crypt_r(key.constData(), setting.constData(), data.get());
    // A salt outside the hash's alphabet gives a failure text beginning with "*".
    const QString answer = hash && hash[0] != '*' ? QString::fromLatin1(hash) : QString();
    std::memset(data.get(), 0, sizeof *data);
    wipe(key);
    return answer;
}
