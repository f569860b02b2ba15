/*
 * Checks RSA encryption under a public key loaded from a PEM file, with openssl making the keys
 * and deciphering the results. The suite shares one key pair in a temporary directory, its public
 * half stored with both LF and CRLF line ends, and tests add their own files there. The first test
 * loads its key into the shared cipher 106; the others use an RSA64 of their own, so no key
 * carries over between them.
 */
#include "CipherTestSupport.h"
#include "Rsa64.h"

#include "Ciphers/CiphersImpl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A throwaway 2048-bit key pair made by the openssl command, once per test program.
class Rsa : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());
        runOpenSsl({ "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", path("private.pem") });
        runOpenSsl({ "pkey", "-in", path("private.pem"), "-pubout", "-out", path("public.pem") });
        QFile lf(path("public.pem"));
        ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
        const QByteArray text = lf.readAll();
        // A carriage return already present would be doubled by the replacement below, and the
        // CRLF case would then load a malformed file.
        ASSERT_FALSE(text.contains('\r'));
        QByteArray crlf = text;
        crlf.replace("\n", "\r\n");
        writeFile("public-crlf.pem", crlf);
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the directory and the private key in it.
        delete s_dir;
        s_dir = nullptr;
    }

    static QString path(const QString& name) { return s_dir->filePath(name); }
    static QByteArray localName(const QString& name) { return QFile::encodeName(path(name)); }
    static void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The private key's view of a Base64 ciphertext.
    static QByteArray decipher(const QByteArray& base64)
    {
        // Each call overwrites the same file, which is closed when writeFile returns, so openssl
        // reads the complete ciphertext.
        writeFile("cipher.bin", QByteArray::fromBase64(base64));
        return runOpenSsl({ "pkeyutl", "-decrypt", "-inkey", path("private.pem"), "-pkeyopt",
                            "rsa_padding_mode:pkcs1", "-in", path("cipher.bin") });
    }

    static QTemporaryDir* s_dir;
};

QTemporaryDir* Rsa::s_dir = nullptr;

} // namespace

TEST_F(Rsa, EnciphersForThePrivateKey)
{
    ICrypt2* rsa = CCiphersImpl().GetCrypt2(106);
    const QByteArray keyText = "0123456789abcdefghijklmnopqrstuvABCDEFGHIJKLMNOP"; // 48 characters
    for (const char* file : { "public.pem", "public-crlf.pem" }) {
        SCOPED_TRACE(file);
        ASSERT_EQ(rsa->LoadPublicKey(localName(file)), 1);
        const CallResult first = encrypt(rsa, keyText);
        ASSERT_EQ(first.result, 1);
        // A 2048-bit key gives 256 bytes of ciphertext, which Base64 turns into 86 groups of four
        // characters.
        EXPECT_EQ(first.length, 344);
        EXPECT_EQ(QByteArray::fromBase64(first.output).size(), 256);
        // The peer reads the data followed by one zero byte.
        EXPECT_EQ(decipher(first.output), keyText + '\0');
        // Random padding: the same text enciphers differently each time.
        const CallResult second = encrypt(rsa, keyText);
        EXPECT_NE(second.output, first.output);
        EXPECT_EQ(decipher(second.output), keyText + '\0');
    }
}

TEST_F(Rsa, DataLongerThanTheKeyAllowsIsRefused)
{
    RSA64 rsa;
    ASSERT_EQ(rsa.LoadPublicKey(localName("public.pem")), 1);
    // n + 1 bytes go out: 244 fit a 2048-bit key, 245 do not.
    EXPECT_EQ(encrypt(&rsa, QByteArray(244, 'a')).result, 1);
    // PKCS #1 v1.5 padding takes at least 11 of the 256 bytes and leaves 245. With the zero byte,
    // 244 characters fill that exactly, while 245 need 246.
    const CallResult tooLong = encrypt(&rsa, QByteArray(245, 'a'));
    EXPECT_EQ(tooLong.result, 0);
    EXPECT_FALSE(tooLong.hasOutput);
    EXPECT_NE(rsa.LastError(), 0u);
}

TEST_F(Rsa, NothingIsEncipheredWithoutAKey)
{
    RSA64 rsa;
    const CallResult before = encrypt(&rsa, "text");
    EXPECT_EQ(before.result, 0);
    EXPECT_FALSE(before.hasOutput);

    QByteArray truncated;
    {
        QFile file(path("public.pem"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        truncated = file.readAll();
    }
    // Half the text keeps the BEGIN line but loses the END line.
    truncated.truncate(truncated.size() / 2);
    writeFile("short.pem", "-----BEGIN PUBLIC KEY-----\n");
    writeFile("truncated.pem", truncated);
    writeFile("garbage.pem", "-----BEGIN PUBLIC KEY-----\nbm90IGEga2V5IGF0IGFsbCwganVzdCBzb21lIHRleHQgdGhhdCBpcyBsb25nIGVub3Vn\n"
                             "-----END PUBLIC KEY-----\n");
    // An EC key is a well-formed public key, so this case fails only if the key's type matters to
    // the load.
    runOpenSsl({ "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", path("ec.pem") });
    runOpenSsl({ "pkey", "-in", path("ec.pem"), "-pubout", "-out", path("ec-public.pem") });

    // A failed load leaves no key, also none loaded before.
    for (const char* file : { "missing.pem", "short.pem", "truncated.pem", "garbage.pem", "ec-public.pem" }) {
        SCOPED_TRACE(file);
        // Loading the good key in each round makes the last check meaningful: without it,
        // encryption would fail simply because the round before left no key.
        ASSERT_EQ(rsa.LoadPublicKey(localName("public.pem")), 1);
        EXPECT_EQ(rsa.LoadPublicKey(localName(file)), 0);
        EXPECT_EQ(encrypt(&rsa, "text").result, 0);
    }
}

TEST_F(Rsa, TakesWindowsFormPaths)
{
    RSA64 rsa;
    QByteArray windowsForm = localName("public.pem");
    // Where the backslash is no path separator, the file is found only if the loader converts the
    // path.
    windowsForm.replace('/', '\\');
    EXPECT_EQ(rsa.LoadPublicKey(windowsForm), 1);
    EXPECT_EQ(encrypt(&rsa, "text").result, 1);
}
