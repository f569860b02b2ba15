#include "Base64.h"
#include "CipherTestSupport.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"
#include "Ciphers/PrivateCrypt.h"

#include <gtest/gtest.h>

#include <set>

TEST(Service, HandsOutOneObjectPerNumber)
{
    CCiphersImpl service;
    std::set<void*> objects;
    for (int number : { 0, 3, 4, 5, 100, 103, 104, 105 }) {
        SCOPED_TRACE(number);
        ICrypt* crypt = service.GetCrypt(number);
        ASSERT_NE(crypt, nullptr);
        objects.insert(crypt);
        // Another service object, a copy or an assigned one: the same cipher object.
        CCiphersImpl copy(service);
        CCiphersImpl assigned;
        assigned = copy;
        EXPECT_EQ(CCiphersImpl().GetCrypt(number), crypt);
        EXPECT_EQ(assigned.GetCrypt(number), crypt);
    }
    EXPECT_EQ(objects.size(), 8u);
    ASSERT_NE(service.GetCrypt2(106), nullptr);
    EXPECT_EQ(CCiphersImpl().GetCrypt2(106), service.GetCrypt2(106));

    for (int number : { -1, 1, 2, 6, 101, 102, 106, 1000 })
        EXPECT_EQ(service.GetCrypt(number), nullptr) << number;
    for (int number : { 0, 3, 105, 107 })
        EXPECT_EQ(service.GetCrypt2(number), nullptr) << number;
}

TEST(Service, SettingsShipWithTheProgram)
{
    EXPECT_TRUE(CipherSettings::settingsFilePath().endsWith(QStringLiteral("/Ciphers.ini")));
    const QByteArray digestKey = CipherSettings::digestKey();
    EXPECT_EQ(digestKey.size(), 16);
    for (char c : digestKey)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
    EXPECT_EQ(CipherSettings::sessionBlockKey(), "8046390718264059381760");
    const QByteArray fixedText = CipherSettings::fixedText();
    EXPECT_EQ(fixedText.size(), 48);
    for (char c : fixedText)
        EXPECT_TRUE(c >= '0' && c <= '9') << c;
}

// The session-key block as the application makes it and the channel reads it: AES number 3
// under the session-block key (key only).
TEST(Service, SessionBlockRoundTrip)
{
    const QByteArray sessionKey = CipherSettings::sessionBlockKey();
    ASSERT_GE(sessionKey.size(), 16);
    ICrypt* crypt = CCiphersImpl().GetCrypt(3);
    QByteArray block;
    for (int i = 0; i < 96; ++i)
        block.append("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`~!@#$%^&*()-_+=|"[i * 7 % 79]);
    ASSERT_EQ(crypt->SetKey(sessionKey.constData()), 1);
    const CallResult sent = encrypt(crypt, block);
    ASSERT_EQ(crypt->SetKey(sessionKey.constData()), 1);
    EXPECT_EQ(decrypt(crypt, sent.output).output, block);
}

// A private cipher object gives the same output as the shared one of its number, while
// keys set on it leave the shared object alone.
TEST(Service, PrivateObjectsKeepTheirKeysToThemselves)
{
    // One block: the single-block cipher takes no more.
    const QByteArray plain("0123456789ABCDEF");
    const QByteArray sharedKey(16, 'S');
    const QByteArray privateKey(16, 'P');
    for (int number : { 0, 3, 5, 100, 103, 105 }) {
        SCOPED_TRACE(number);
        ICrypt* shared = CCiphersImpl().GetCrypt(number);
        CPrivateCrypt own(number);
        ASSERT_NE(own.get(), nullptr);
        EXPECT_NE(own.get(), shared);
        ASSERT_EQ(shared->SetKey(sharedKey.constData()), 1);
        ASSERT_EQ(own.get()->SetKey(sharedKey.constData()), 1);
        const QByteArray expected = encrypt(shared, plain).output;
        EXPECT_EQ(encrypt(own.get(), plain).output, expected);

        // A new key on the private object: the shared one still enciphers under its own.
        ASSERT_EQ(own.get()->SetKey(privateKey.constData()), 1);
        EXPECT_NE(encrypt(own.get(), plain).output, expected);
        EXPECT_EQ(encrypt(shared, plain).output, expected);
        EXPECT_EQ(decrypt(own.get(), encrypt(own.get(), plain).output).output, plain);
    }
    CCiphersImpl().GetCrypt(5)->SetKey(CipherSettings::digestKey().constData());
    CCiphersImpl().GetCrypt(105)->SetKey(CipherSettings::digestKey().constData());
    for (int number : { -100, 1, 6, 101, 106, 200 })
        EXPECT_EQ(CPrivateCrypt(number).get(), nullptr) << number;
}

namespace {

struct Base64Case {
    const char* bytesHex;
    const char* text;
};

} // namespace

TEST(Service, Base64Encoding)
{
    const Base64Case cases[] = {
        { "00112233445566778899aabbccddeeff", "ABEiM0RVZneImaq7zN3u/w==" },
        { "00112233445566778899aabbccddee", "ABEiM0RVZneImaq7zN3u" },
        { "fbff", "+/8=" },
    };
    for (const Base64Case& c : cases) {
        const QByteArray bytes = QByteArray::fromHex(c.bytesHex);
        const int capacity = int(bytes.size()) * 2;
        QByteArray text(capacity + 1, '\x7f');
        ASSERT_TRUE(CBase64::Encode(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()),
                                    text.data(), capacity));
        EXPECT_STREQ(text.constData(), c.text);
    }
    // It stops when the capacity cannot take the next group of four characters; the
    // terminating zero comes after the capacity.
    char small[8 + 1];
    EXPECT_FALSE(CBase64::Encode(reinterpret_cast<const unsigned char*>("abcd"), 4, small, 7));
    EXPECT_TRUE(CBase64::Encode(reinterpret_cast<const unsigned char*>("abcd"), 4, small, 8));
}

TEST(Service, Base64Decoding)
{
    // 24 characters give 16 bytes and store 16 in the capacity.
    unsigned char bytes[64];
    int capacity = 24;
    ASSERT_TRUE(CBase64::Decode("ABEiM0RVZneImaq7zN3u/w==", 24, bytes, capacity));
    EXPECT_EQ(capacity, 16);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), 16).toHex(), "00112233445566778899aabbccddeeff");

    // The decoder needs four bytes of headroom: a text under 16 characters does not decode
    // into a buffer of its own length, and the capacity stays as it was.
    capacity = 12;
    EXPECT_FALSE(CBase64::Decode("QUJDREVGR0hJ", 12, bytes, capacity));
    EXPECT_EQ(capacity, 12);
    capacity = 64;
    ASSERT_TRUE(CBase64::Decode("QUJDREVGR0hJ", 12, bytes, capacity));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), capacity), "ABCDEFGHI");

    // It reads no further than the zero or the length it is given.
    capacity = 64;
    ASSERT_TRUE(CBase64::Decode("QUJD\0REVG", 9, bytes, capacity));
    EXPECT_EQ(capacity, 3);
    capacity = 64;
    ASSERT_TRUE(CBase64::Decode("QUJDREVG", 6, bytes, capacity));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), capacity), "ABCD");
}

TEST(Service, Base64InputTooShortFailsCleanly)
{
    // A text under 16 characters does not decode; the ciphers then work on the input as it
    // came, which is less than one block, so every one of them refuses it.
    CCiphersImpl service;
    for (int number : { 0, 3, 5 }) {
        ICrypt* crypt = service.GetCrypt(number);
        crypt->SetKey(QByteArray(16, 'K').constData());
        for (const QByteArray& text : { QByteArray("QUJD"), QByteArray("QUJDREVGR0hJ"), QByteArray("%%%%") }) {
            const CallResult r = decrypt(crypt, text);
            EXPECT_EQ(r.result, 0) << number << " " << text.toStdString();
            EXPECT_FALSE(r.hasOutput);
        }
    }
    service.GetCrypt(5)->SetKey(CipherSettings::digestKey().constData());
}
