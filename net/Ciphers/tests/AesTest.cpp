#include "CipherTestSupport.h"
#include "CryptAes.h"

#include "Ciphers/CiphersImpl.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kKey128 = hex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray kKey256 = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const QByteArray kIv = hex("000102030405060708090a0b0c0d0e0f");
// The four plaintext blocks of the SP 800-38A examples.
const QByteArray kSpPlaintext = hex("6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");

ICrypt* aes(bool base64)
{
    return CCiphersImpl().GetCrypt(base64 ? 3 : 103);
}

} // namespace

TEST(Aes, Fips197Vectors)
{
    ICrypt* crypt = aes(false);
    const QByteArray plaintext = hex("00112233445566778899aabbccddeeff");

    ASSERT_EQ(crypt->SetKey(hex("000102030405060708090a0b0c0d0e0f").constData()), 1);
    EXPECT_EQ(encrypt(crypt, plaintext).output.left(16).toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");

    // CBC from an all-zero vector enciphers the first block as it stands.
    const QByteArray zeroIv(16, '\0');
    const QByteArray key256 = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    ASSERT_EQ(crypt->SetKeyAndIV(key256.constData(), zeroIv.constData()), 1);
    EXPECT_EQ(encrypt(crypt, plaintext).output.left(16).toHex(), "8ea2b7ca516745bfeafc49904b496089");
}

TEST(Aes, Sp80038aEcbAes128)
{
    ICrypt* crypt = aes(false);
    ASSERT_EQ(crypt->SetKey(kKey128.constData()), 1);
    const CallResult r = encrypt(crypt, kSpPlaintext);
    ASSERT_EQ(r.length, 80); // four blocks and one block of padding
    EXPECT_EQ(r.output.left(64).toHex(), "3ad77bb40d7a3660a89ecaf32466ef97"
                                         "f5d3d58503b9699de785895a96fdbaaf"
                                         "43b1cd7f598ece23881b00e3ed030688"
                                         "7b0c785e27e8ad3f8223207104725dd4");
    // The same block always gives the same ciphertext block in ECB.
    EXPECT_EQ(encrypt(crypt, kSpPlaintext).output, r.output);
    const CallResult back = decrypt(crypt, r.output);
    EXPECT_EQ(back.result, 1);
    EXPECT_EQ(back.output, kSpPlaintext);
}

TEST(Aes, Sp80038aCbcAes256)
{
    ICrypt* crypt = aes(false);
    ASSERT_EQ(crypt->SetKeyAndIV(kKey256.constData(), kIv.constData()), 1);
    const CallResult r = encrypt(crypt, kSpPlaintext);
    ASSERT_EQ(r.length, 80);
    EXPECT_EQ(r.output.left(64).toHex(), "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                                         "9cfc4e967edb808d679f777bc6702c7d"
                                         "39f23369a9d9bacfa530e26304231461"
                                         "b2eb05e2c39be9fcda6c19078c6a9d1b");
    ASSERT_EQ(crypt->SetKeyAndIV(kKey256.constData(), kIv.constData()), 1);
    EXPECT_EQ(decrypt(crypt, r.output).output, kSpPlaintext);
}

TEST(Aes, WholeMessagesMatchOpenSsl)
{
    ICrypt* crypt = aes(false);
    const QStringList cbc { "enc", "-aes-256-cbc", "-K", QString::fromLatin1(kKey256.toHex()), "-iv",
                            QString::fromLatin1(kIv.toHex()) };
    const QStringList ecb { "enc", "-aes-128-ecb", "-K", QString::fromLatin1(kKey128.toHex()) };
    for (const QByteArray& message : { QByteArray(), QByteArray("x"), QByteArray(15, 'a'), QByteArray(16, 'b'),
                                       QByteArray(17, 'c'), QByteArray("Quarterly statement, line 7: 1,234,567 KRW") }) {
        SCOPED_TRACE(message.toStdString());
        crypt->SetKeyAndIV(kKey256.constData(), kIv.constData());
        EXPECT_EQ(encrypt(crypt, message).output, runOpenSsl(cbc, message));
        crypt->SetKey(kKey128.constData());
        EXPECT_EQ(encrypt(crypt, message).output, runOpenSsl(ecb, message));
    }
}

TEST(Aes, ChainingCarriesOverBetweenCalls)
{
    ICrypt* crypt = aes(false);
    const QByteArray first("first message");
    const QByteArray second(16, 'z');

    crypt->SetKeyAndIV(kKey256.constData(), kIv.constData());
    QByteArray stream = encrypt(crypt, first).output;
    stream += encrypt(crypt, second).output;
    // One CBC stream over the padded first message and the second one.
    QByteArray padded = first;
    padded.append(QByteArray(16 - first.size() % 16, char(16 - first.size() % 16)));
    EXPECT_EQ(stream, runOpenSsl({ "enc", "-aes-256-cbc", "-K", QString::fromLatin1(kKey256.toHex()), "-iv",
                                   QString::fromLatin1(kIv.toHex()) },
                                 padded + second));

    // The same 16 bytes twice differ; with SetKeyAndIV before each call they are equal.
    crypt->SetKeyAndIV(kKey256.constData(), kIv.constData());
    const QByteArray once = encrypt(crypt, second).output;
    EXPECT_NE(encrypt(crypt, second).output, once);
    crypt->SetKeyAndIV(kKey256.constData(), kIv.constData());
    EXPECT_EQ(encrypt(crypt, second).output, once);
}

TEST(Aes, PaddingAndBase64Forms)
{
    ICrypt* text = aes(true);
    text->SetKeyAndIV(kKey256.constData(), kIv.constData());
    const CallResult empty = encrypt(text, {});
    EXPECT_EQ(empty.result, 1);
    EXPECT_EQ(empty.length, 24);
    text->SetKeyAndIV(kKey256.constData(), kIv.constData());
    const CallResult sixteen = encrypt(text, QByteArray(16, 'k'));
    EXPECT_EQ(sixteen.length, 44);
    EXPECT_EQ(sixteen.output.right(1), "=");

    // The Base64 text is the standard encoding of the binary result.
    ICrypt* binary = aes(false);
    binary->SetKeyAndIV(kKey256.constData(), kIv.constData());
    text->SetKeyAndIV(kKey256.constData(), kIv.constData());
    EXPECT_EQ(encrypt(text, "hello").output, encrypt(binary, "hello").output.toBase64());

    // 16 bytes come back followed by 16 zero bytes in the buffer.
    text->SetKeyAndIV(kKey256.constData(), kIv.constData());
    const CallResult back = decrypt(text, sixteen.output, 16);
    EXPECT_EQ(back.result, 1);
    EXPECT_EQ(back.length, 16);
    EXPECT_EQ(back.buffer, QByteArray(16, 'k') + QByteArray(16, '\0'));

    // The empty text deciphers to length 0 and result 0.
    text->SetKeyAndIV(kKey256.constData(), kIv.constData());
    const CallResult none = decrypt(text, empty.output);
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.length, 0);
}

TEST(Aes, NumbersThreeAndOneHundredThreeAreSeparate)
{
    CCiphersImpl service;
    ICrypt* text = service.GetCrypt(3);
    ICrypt* binary = service.GetCrypt(103);
    ASSERT_NE(text, binary);
    text->SetKey(kKey128.constData());
    binary->SetKey(hex("000102030405060708090a0b0c0d0e0f").constData());
    const CallResult r = encrypt(text, "same text");
    binary->SetKey(hex("000102030405060708090a0b0c0d0e0f").constData());
    EXPECT_NE(QByteArray::fromBase64(r.output), encrypt(binary, "same text").output);
    text->SetKey(kKey128.constData());
    EXPECT_EQ(decrypt(text, r.output).output, "same text");
}

// Failures the block cipher reports never leave the library: they come back as result 0,
// the receivers untouched, and the object (its chaining block too) as it was.
TEST(Aes, FailuresComeBackAsResults)
{
    CCryptAes crypt;
    crypt.SetBase64(false);
    char* output = nullptr;
    int length = -7;
    EXPECT_EQ(crypt.Encrypt("abc", 3, &output, &length), 0); // no key yet
    EXPECT_EQ(crypt.Decrypt(QByteArray(16, 'a').constData(), 16, &output, &length), 0);
    EXPECT_EQ(crypt.SetKeyAndIV(nullptr, kIv.constData()), 0);
    EXPECT_EQ(crypt.SetKey(nullptr), 0);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(length, -7);

    ASSERT_EQ(crypt.SetKeyAndIV(kKey256.constData(), kIv.constData()), 1);
    EXPECT_EQ(crypt.Decrypt(QByteArray(15, 'a').constData(), 15, &output, &length), 0);
    EXPECT_EQ(crypt.Decrypt("", 0, &output, &length), 0);
    EXPECT_EQ(crypt.SetKey(nullptr), 0);
    EXPECT_EQ(output, nullptr);
    // Still at the initial vector: the failures moved no chaining block.
    EXPECT_EQ(encrypt(&crypt, kSpPlaintext).output.left(16).toHex(), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

TEST(Aes, WrongKeyGivesNoGarbageText)
{
    ICrypt* crypt = aes(false);
    crypt->SetKey(kKey128.constData());
    const QByteArray cipher = encrypt(crypt, "a secret statement line").output;
    // Under another key the last byte is no padding length (1 to 16) but for a chance of 1
    // in 16; pick a key where it is not.
    for (char k = 'A'; k <= 'Z'; ++k) {
        crypt->SetKey(QByteArray(16, k).constData());
        const CallResult r = decrypt(crypt, cipher, 0);
        if (r.result != 0)
            continue;
        EXPECT_EQ(r.length, 0);
        EXPECT_TRUE(r.hasOutput);
        crypt->SetKey(QByteArray(16, k).constData());
        const CallResult again = decrypt(crypt, cipher, int(cipher.size()));
        EXPECT_EQ(again.buffer, QByteArray(cipher.size(), '\0'));
        return;
    }
    FAIL() << "every key gave a valid padding length";
}
