#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The cipher of the server passwords in environment files: the password in the system's
// single-byte code page, padded (PKCS#7), enciphered with AES-128 in ECB mode under a
// 16-byte key (a key string of up to 15 characters and zero bytes) and written in Base64.
//
// New files are enciphered under the user's own key, kept in a key file that only the
// user may read (mode 0600) and made with a random key the first time it is needed. The
// key every copy of the program once shared only deciphers files written before.
class CPasswordCipher {
public:
    // The key file of this user (in the user's configuration folder).
    static QString DefaultKeyFile();
    // The key every older file was written with.
    static QByteArray BuiltInKey();

    explicit CPasswordCipher(QString keyFile = DefaultKeyFile());

    // The user's key, read from the key file or made there; empty (with the reason in
    // Error()) when the file can be neither read nor made.
    QByteArray UserKey();
    QString Error() const { return m_error; }

    // Base64 of the enciphered password under the key; empty when the key is unusable.
    static QString Encipher(const QString& password, const QByteArray& key);
    // The password of an attribute text: deciphered under the key, or, when the text is
    // no whole number of enciphered blocks with valid padding, the text as it stands
    // (files with passwords in clear text stay usable).
    static QString Decipher(const QString& text, const QByteArray& key);
    // The password deciphered under the key; nothing when the text is no whole number of
    // blocks under it or its padding is wrong.
    static std::optional<QString> TryDecipher(const QString& text, const QByteArray& key);

    // The password of a stored attribute: under the user's key when the text carries its
    // mark, else under the built-in key of older files, else the text as stored.
    QString ReadPassword(const QString& text);
    // The attribute text for a password: "*" and the text under the user's key; empty when
    // there is no key.
    QString WritePassword(const QString& password); // test seam

private:
    QString m_keyFile;
    QByteArray m_key;
    QString m_error;
};
