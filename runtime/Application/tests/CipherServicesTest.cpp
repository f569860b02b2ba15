// The application's cipher services against outside references: the password hash
// against crypt(3)'s known answer, texts in the ANSI code page against Python's SHA-256,
// the connection key and the fixed text deciphered again with openssl and the server's
// private key, the key block as the LinkManager stand-in received it, and packed files
// against the real bzip2 tool.
#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "ExternalTool.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/PrivateCrypt.h"
#include "Memory/MemoryImpl.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>

namespace {

class CipherServices : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        app = static_cast<CAppImpl*>(startApplication());
        fake = install.path(QStringLiteral("Bin/LinkManager"));
    }
    void TearDown() override
    {
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }

    // A fresh RSA key pair of the server in the installation; the public key's path.
    QString makeServerKey()
    {
        privateKey = install.path(QStringLiteral("server.key"));
        const QString publicKey = install.path(QStringLiteral("Data/master/public.pem"));
        EXPECT_TRUE(install.writeFile(QStringLiteral("Data/master/.keep"), {}));
        EXPECT_TRUE(runExternalTool(QStringLiteral("openssl"),
                                    {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                                     privateKey})
                        .ok());
        EXPECT_TRUE(
            runExternalTool(QStringLiteral("openssl"), {"pkey", "-in", privateKey, "-pubout", "-out", publicKey}).ok());
        return publicKey;
    }

    // Base64 ciphertext of the public key deciphered with the private key.
    QByteArray serverDecipher(const QString& base64)
    {
        const ToolRun run =
            runExternalTool(QStringLiteral("openssl"),
                            {"pkeyutl", "-decrypt", "-inkey", privateKey, "-pkeyopt", "rsa_padding_mode:pkcs1"},
                            QByteArray::fromBase64(base64.toLatin1()));
        EXPECT_TRUE(run.ok()) << run.err.constData();
        return run.out;
    }

    // The key blocks the stand-in received with LCD_SESSION_KEY, deciphered with the
    // block key as the channel does.
    QList<QByteArray> receivedKeys()
    {
        QList<QByteArray> keys;
        static const QRegularExpression line(QStringLiteral("^COPYDATA 125 ([0-9a-f]*)$"));
        for (const QString& text : received(fake)) {
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            const QByteArray block = QByteArray::fromHex(match.captured(1).toLatin1());
            CPrivateCrypt aes(3);
            aes.get()->SetKey(CipherSettings::sessionBlockKey().constData());
            char* output = nullptr;
            int length = 0;
            aes.get()->Decrypt(block.constData(), int(block.size()), &output, &length);
            keys << QByteArray(output, length);
            std::free(output);
        }
        return keys;
    }

    QString fake;
    QString privateKey;
    CAppImpl* app = nullptr;
};

TEST_F(CipherServices, PasswordHashIsTraditionalDesCrypt)
{
    const struct {
        const char* password;
        const char* salt;
        const char* hash;
    } cases[] = {
        {"password", "ab", "abJnggxhB/yWI"},
        // Eight characters of the password and two of the salt count.
        {"password and more", "ab", "abJnggxhB/yWI"},
        {"password", "abcdef", "abJnggxhB/yWI"},
        // A salt that could name another hash method stays a (refused) DES salt.
        {"password", "$1$salt$", ""},
        {"password", "a", ""},
        {"password", "", ""},
        {"", "ab", ""},
        {"   ", "ab", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.salt);
        EXPECT_EQ(app->GetEncryptedPass(QString::fromLatin1(c.password), QString::fromLatin1(c.salt)),
                  QString::fromLatin1(c.hash));
    }
}

TEST_F(CipherServices, TextsCrossAsAnsiBytes)
{
    // The keyed digest (cipher 104) of a Korean text: SHA-256 over its code-page 949
    // bytes followed by the digest key, as Python computes it.
    const QString text = QStringLiteral("\uD55C\uAE00 abc");
    const ToolRun python = runExternalTool(
        QStringLiteral("python3"),
        {"-c", "import hashlib,sys; key=sys.argv[1].encode(); "
               "print(hashlib.sha256('\\ud55c\\uae00 abc'.encode('cp949')+key).hexdigest(), end='')",
         QString::fromLatin1(CipherSettings::digestKey())});
    ASSERT_TRUE(python.ok()) << python.err.constData();
    EXPECT_EQ(app->EncryptDigestText(text).toLower(), QString::fromLatin1(python.out));

    // The single-block cipher (105) gives the text back.
    const QString block = QStringLiteral("0123456789ABCDEF");
    const QString sealed = app->EncryptSeedText(block);
    EXPECT_FALSE(sealed.isEmpty());
    EXPECT_NE(sealed, block);
    EXPECT_EQ(app->DecryptSeedText(sealed), block);
}

TEST_F(CipherServices, ConnectionKeyGoesToTheServerAndTheChannel)
{
    const QString publicKey = makeServerKey();
    // A key that scripts gave the shared cipher 3 stays in force.
    ICrypt* scriptCipher = app->GetCrypt(3);
    ASSERT_EQ(scriptCipher->SetKey("script key 16chr"), 1);
    const auto scriptText = [&] {
        char* output = nullptr;
        int length = 0;
        scriptCipher->Encrypt("same text", 9, &output, &length);
        const QByteArray text(output, length);
        std::free(output);
        return text;
    };
    const QByteArray before = scriptText();

    const QString first = app->GetKeyToRSAEncrypt(publicKey);
    const QString second = app->GetKeyToRSAEncrypt(publicKey);
    EXPECT_EQ(scriptText(), before);

    // The server reads 96 characters of the key alphabet and the zero after them.
    QList<QByteArray> sentToServer;
    for (const QString& enciphered : {first, second}) {
        const QByteArray plain = serverDecipher(enciphered);
        ASSERT_EQ(plain.size(), 97);
        EXPECT_EQ(plain.back(), '\0');
        sentToServer << plain.left(96);
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^[0-9a-zA-Z`~!@#$%^&*()\-_+=|]{96}$)"))
                        .match(QString::fromLatin1(sentToServer.last()))
                        .hasMatch())
            << sentToServer.last().constData();
    }
    EXPECT_NE(sentToServer[0], sentToServer[1]);
    // One key block per call, each holding the key the server got.
    EXPECT_EQ(receivedKeys(), sentToServer);
    // Neither key is in the log.
    for (const QByteArray& key : sentToServer)
        EXPECT_FALSE(dayLogText().contains(QString::fromLatin1(key)));
}

TEST_F(CipherServices, RefusedPublicKeyGivesNothingAndSendsNothing)
{
    for (const QString& publicKey : {install.path(QStringLiteral("missing.pem")), QString()}) {
        EXPECT_EQ(app->GetKeyToRSAEncrypt(publicKey), QString());
        QByteArray out("old");
        EXPECT_FALSE(app->EncryptFixedText(publicKey, &out));
    }
    EXPECT_TRUE(receivedKeys().isEmpty());
}

TEST_F(CipherServices, FixedTextUnderThePublicKey)
{
    const QString publicKey = makeServerKey();
    QByteArray out;
    ASSERT_TRUE(app->EncryptFixedText(publicKey, &out));
    EXPECT_EQ(serverDecipher(QString::fromLatin1(out)), CipherSettings::fixedText() + '\0');
}

TEST_F(CipherServices, PackedFilesComeBackByteForByte)
{
    const QByteArray contents[] = {
        QByteArray("20261217 0101 Samsung\r\n20261217 0102 Hyundai\r\n"),
        QByteArray("no line end at the end"),
        QByteArray("zeros at the end\0\0", 18),
        QByteArray(1, '\0'),
        QByteArray("x"),
    };
    const QString path = install.path(QStringLiteral("User/AcctHistory.dat"));
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toHex().toStdString());
        ASSERT_TRUE(install.writeFile(QStringLiteral("User/AcctHistory.dat"), content));
        ASSERT_TRUE(app->EncryptFile2(path));
        // The packed file is a bzip2 stream of the content and one zero byte.
        const ToolRun bzip2 = runExternalTool(QStringLiteral("bzip2"), {"-dc", path});
        ASSERT_TRUE(bzip2.ok()) << bzip2.err.constData();
        EXPECT_EQ(bzip2.out, content + '\0');
        ASSERT_TRUE(app->DecryptFile2(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
    }
}

TEST_F(CipherServices, FilesThatCannotBePackedOrUnpackedStayAsTheyAre)
{
    const struct {
        const char* name;
        QByteArray content; // null: no file
        bool pack;
    } cases[] = {
        {"empty.dat", QByteArray(""), true},
        {"empty.dat", QByteArray(""), false},
        {"missing.dat", QByteArray(), true},
        {"missing.dat", QByteArray(), false},
        {"plain.dat", QByteArray("not a packed file"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pack ? " pack" : " unpack"));
        const QString path = install.path(QStringLiteral("User/") + QLatin1String(c.name));
        if (!c.content.isNull()) {
            ASSERT_TRUE(install.writeFile(QStringLiteral("User/") + QLatin1String(c.name), c.content));
        }
        EXPECT_FALSE(c.pack ? app->EncryptFile2(path) : app->DecryptFile2(path));
        QFile file(path);
        EXPECT_EQ(file.exists(), !c.content.isNull());
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), c.content);
        }
    }
}

} // namespace
