/*
 * Checks that ciphers 4 and 104 give SHA-256 over the text followed by the configured digest key,
 * with openssl as the reference. The first test pins that reference to a known digest, so the
 * comparisons after it rest on a checked helper.
 */
#include "CipherTestSupport.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"

#include <gtest/gtest.h>

namespace {

// SHA-256 by the openssl command, as upper-case hexadecimal digits.
QByteArray referenceDigest(const QByteArray& message)
{
    const QByteArray digest = runOpenSsl({ "dgst", "-sha256", "-binary" }, message);
    return digest.toHex().toUpper();
}

} // namespace

TEST(Digest, ReferenceIsStandardSha256)
{
    EXPECT_EQ(referenceDigest("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Digest, IsSha256OfTextAndKeySetting)
{
    const QByteArray key = CipherSettings::digestKey();
    ASSERT_EQ(key.size(), 16);
    CCiphersImpl service;
    ICrypt* hexForm = service.GetCrypt(104);
    ICrypt* base64Form = service.GetCrypt(4);
    // With the 16-byte key the hashed lengths are 19, 16, 22, 64 and 76 bytes, reaching and
    // passing SHA-256's 64-byte block.
    for (const QByteArray& text : { QByteArray("abc"), QByteArray(), QByteArray("user01"), QByteArray(48, 'w'),
                                    QByteArray(60, 'l') }) {
        SCOPED_TRACE(text.toStdString());
        const CallResult digits = encrypt(hexForm, text);
        EXPECT_EQ(digits.result, 1);
        EXPECT_EQ(digits.length, 64);
        EXPECT_EQ(digits.output, referenceDigest(text + key));
        const CallResult base64 = encrypt(base64Form, text);
        // Base64 is taken over the 64 hexadecimal digits, not the 32 raw bytes: 22 groups of four
        // characters.
        EXPECT_EQ(base64.length, 88);
        EXPECT_EQ(base64.output, digits.output.toBase64());
    }
    // One character of the key more or less makes another digest.
    EXPECT_NE(encrypt(hexForm, "abc").output, referenceDigest("abc" + key.left(15)));
}

TEST(Digest, IsOneWay)
{
    ICrypt* crypt = CCiphersImpl().GetCrypt(104);
    // A marker that is only compared, never dereferenced.
    char* output = reinterpret_cast<char*>(0x1);
    int length = -3;
    EXPECT_EQ(crypt->Decrypt("ABCDEF", 6, &output, &length), 0);
    EXPECT_EQ(output, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(length, -3);
    EXPECT_EQ(crypt->SetKey("anything"), 0);
    EXPECT_EQ(crypt->SetKeyAndIV("anything", "else"), 0);
}
