#include "CipherTestSupport.h"
#include "CryptSeed.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"

#include <gtest/gtest.h>

namespace {

struct SeedVector {
    const char* key;
    const char* plaintext;
    const char* ciphertext;
};

// The examples of RFC 4269.
const SeedVector kRfcVectors[] = {
    { "00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f", "5ebac6e0054e166819aff1cc6d346cdb" },
    { "000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000", "c11f22f20140505084483597e4370f43" },
    { "4706480851e61be85d74bfb3fd956185", "83a2f8a288641fb9a4e9a5cc2f131c7d", "ee54d13ebcae706d226bc3142cd40d4a" },
    { "28dbc3bc49ffd87dcfa509b11d422be7", "b41e6be2eba84a148e2eed84593c5ec7", "9b9b7bfcd1813cb95d0b3618f40f5122" },
};

const QByteArray kKey = hex("4706480851e61be85d74bfb3fd956185");

} // namespace

TEST(Seed, Rfc4269Vectors)
{
    CCiphersImpl service;
    ICrypt* message = service.GetCrypt(100);
    ICrypt* single = service.GetCrypt(105);
    for (const SeedVector& v : kRfcVectors) {
        SCOPED_TRACE(v.key);
        ASSERT_EQ(message->SetKey(hex(v.key).constData()), 1);
        const CallResult r = encrypt(message, hex(v.plaintext));
        ASSERT_EQ(r.length, 32);
        EXPECT_EQ(r.output.left(16).toHex(), v.ciphertext);
        EXPECT_EQ(decrypt(message, r.output).output.toHex(), v.plaintext);

        ASSERT_EQ(single->SetKey(hex(v.key).constData()), 1);
        EXPECT_EQ(encrypt(single, hex(v.plaintext)).output, QByteArray(v.ciphertext).toUpper());
    }
}

TEST(Seed, MessagesMatchOpenSsl)
{
    if (!openSslHasSeed())
        GTEST_SKIP() << "openssl has no SEED (legacy provider missing)";
    ICrypt* crypt = CCiphersImpl().GetCrypt(100);
    crypt->SetKey(kKey.constData());
    const QStringList arguments { "enc", "-seed-ecb", "-K", QString::fromLatin1(kKey.toHex()), "-provider", "legacy",
                                  "-provider", "default" };
    for (const QByteArray& message : { QByteArray(), QByteArray(16, 'p'), QByteArray("An order of 300 shares at 71,200"),
                                       QByteArray(1000, '\x9c') }) {
        SCOPED_TRACE(message.size());
        EXPECT_EQ(encrypt(crypt, message).output, runOpenSsl(arguments, message));
    }
}

TEST(Seed, MessageCipherPaddingAndForms)
{
    CCiphersImpl service;
    ICrypt* text = service.GetCrypt(0);
    ICrypt* binary = service.GetCrypt(100);
    text->SetKey(kKey.constData());
    binary->SetKey(kKey.constData());

    const CallResult sixteen = encrypt(binary, QByteArray(16, 's'));
    ASSERT_EQ(sixteen.length, 32);
    // The second block is the padding: sixteen bytes of value 16.
    CCryptSeed padCheck;
    padCheck.SetBase64(false);
    padCheck.SetKey(kKey.constData());
    EXPECT_EQ(sixteen.output.mid(16), encrypt(&padCheck, {}).output);
    EXPECT_EQ(encrypt(text, QByteArray(16, 's')).output, sixteen.output.toBase64());
    EXPECT_EQ(encrypt(text, QByteArray(16, 's')).length, 44);

    // Round trips; the padding bytes stay in the buffer.
    const CallResult back = decrypt(binary, encrypt(binary, "abc").output, 13);
    EXPECT_EQ(back.result, 1);
    EXPECT_EQ(back.output, "abc");
    EXPECT_EQ(back.buffer, "abc" + QByteArray(13, '\x0d'));
    EXPECT_EQ(decrypt(text, encrypt(text, "a longer text that spans blocks").output).output,
              "a longer text that spans blocks");

    // The empty text: one block, deciphered to length 0 and result 0.
    const CallResult empty = decrypt(binary, encrypt(binary, {}).output);
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(empty.length, 0);
    // Input that is not whole blocks is refused.
    EXPECT_EQ(decrypt(binary, QByteArray(15, 'x')).result, 0);
    EXPECT_EQ(decrypt(binary, QByteArray()).result, 0);
    // SetKeyAndIV changes nothing.
    EXPECT_EQ(binary->SetKeyAndIV(QByteArray(32, 'q').constData(), QByteArray(16, 'q').constData()), 1);
    EXPECT_EQ(encrypt(binary, QByteArray(16, 's')).output, sixteen.output);
}

TEST(Seed, MessageCipherBeforeAnyKeyUsesZeroRoundKeys)
{
    CCryptSeed fresh;
    fresh.SetBase64(false);
    const QByteArray before = encrypt(&fresh, "text").output;
    EXPECT_EQ(fresh.SetKeyAndIV("ignored key.....", "ignored iv......"), 1);
    EXPECT_EQ(encrypt(&fresh, "text").output, before);
    // Zero round keys are not the schedule of the zero key.
    fresh.SetKey(QByteArray(16, '\0').constData());
    EXPECT_NE(encrypt(&fresh, "text").output, before);
}

TEST(Seed, KeysOfNumbersStaySeparate)
{
    CCiphersImpl service;
    for (auto [a, b] : { std::pair { 0, 100 }, std::pair { 5, 105 } }) {
        SCOPED_TRACE(a);
        ICrypt* text = service.GetCrypt(a);
        ICrypt* binary = service.GetCrypt(b);
        ASSERT_NE(text, binary);
        text->SetKey(QByteArray(16, 'A').constData());
        binary->SetKey(QByteArray(16, 'B').constData());
        const QByteArray underA = QByteArray::fromBase64(encrypt(text, "pass").output);
        text->SetKey(QByteArray(16, 'B').constData());
        const QByteArray underB = QByteArray::fromBase64(encrypt(text, "pass").output);
        EXPECT_NE(underA, underB);
        const QByteArray fromBinary = encrypt(binary, "pass").output;
        EXPECT_EQ(b == 105 ? QByteArray::fromHex(fromBinary) : fromBinary, underB);
    }
    // The single-block objects go back to the installation's key for the other tests.
    service.GetCrypt(5)->SetKey(CipherSettings::digestKey().constData());
    service.GetCrypt(105)->SetKey(CipherSettings::digestKey().constData());
}

TEST(Seed, SingleBlockTextForms)
{
    CCiphersImpl service;
    ICrypt* hexForm = service.GetCrypt(105);
    ICrypt* base64Form = service.GetCrypt(5);
    hexForm->SetKey(kKey.constData());
    base64Form->SetKey(kKey.constData());

    const CallResult digits = encrypt(hexForm, "abc");
    ASSERT_EQ(digits.result, 1);
    ASSERT_EQ(digits.length, 32);
    EXPECT_EQ(digits.output, digits.output.toUpper());
    EXPECT_TRUE(QByteArray::fromHex(digits.output).toHex().toUpper() == digits.output);
    const CallResult back = decrypt(hexForm, digits.output, 14);
    EXPECT_EQ(back.result, 1);
    EXPECT_EQ(back.output, "abc");
    EXPECT_EQ(back.buffer, "abc" + QByteArray(14, '\0'));

    const CallResult text = encrypt(base64Form, "abc");
    EXPECT_EQ(text.length, 24);
    EXPECT_TRUE(text.output.endsWith("=="));
    EXPECT_EQ(QByteArray::fromBase64(text.output), QByteArray::fromHex(digits.output));
    EXPECT_EQ(decrypt(base64Form, text.output).output, "abc");

    // A full 16-byte text comes back whole.
    EXPECT_EQ(decrypt(hexForm, encrypt(hexForm, "0123456789ABCDEF").output).output, "0123456789ABCDEF");
    base64Form->SetKey(CipherSettings::digestKey().constData());
}

TEST(Seed, SingleBlockRefusesWhatItCannotHold)
{
    ICrypt* crypt = CCiphersImpl().GetCrypt(105);
    crypt->SetKey(kKey.constData());
    // Longer than one block: refused rather than cut.
    EXPECT_EQ(encrypt(crypt, QByteArray(17, 'x')).result, 0);
    EXPECT_FALSE(encrypt(crypt, QByteArray(17, 'x')).hasOutput);
    const QByteArray digits = encrypt(crypt, "abc").output;
    // Fewer than 32 digits, or characters that are no hexadecimal digits.
    EXPECT_EQ(decrypt(crypt, digits.left(30)).result, 0);
    QByteArray broken = digits;
    broken[5] = 'G';
    EXPECT_EQ(decrypt(crypt, broken).result, 0);
    // Lower-case digits read the same.
    EXPECT_EQ(decrypt(crypt, digits.toLower()).output, "abc");
}

TEST(Seed, SingleBlockStartsWithTheInstallationKey)
{
    const QByteArray setting = CipherSettings::digestKey();
    ASSERT_EQ(setting.size(), 16) << "DigestKey in " << CipherSettings::settingsFilePath().toStdString();
    // Number 5 has been given no other key (tests that set one put the setting back).
    ICrypt* crypt = CCiphersImpl().GetCrypt(5);
    CCryptSeed reference;
    reference.SetBase64(false);
    reference.SetKey(setting.constData());
    const QByteArray block = encrypt(&reference, QByteArray("abc") + QByteArray(13, '\0')).output.left(16);
    EXPECT_EQ(QByteArray::fromBase64(encrypt(crypt, "abc").output), block);
}
