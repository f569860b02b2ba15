// Input no peer of ours makes: Base64 text with characters outside its alphabet, and
// deciphered blocks that do not end in their padding. Both are refused with the ciphers'
// failure result (0); what a peer does send still deciphers.
#include "Base64.h"
#include "CipherTestSupport.h"

#include "Ciphers/CipherSettings.h"
#include "Ciphers/CiphersImpl.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kMalformedKey(32, 'K');
const QByteArray kMalformedIv(16, 'V');
// Three blocks once padded: a character changed in the first block leaves the last one,
// and with it the padding, as it was.
const QByteArray kMalformedMessage("a message of forty-two bytes that spans...");

// Sets the cipher's key the way its callers do: AES with key and initial vector, the
// SEED ciphers with a key.
void setKeys(int number, ICrypt* crypt)
{
    if (number == 3 || number == 103)
        crypt->SetKeyAndIV(kMalformedKey.constData(), kMalformedIv.constData());
    else
        crypt->SetKey(kMalformedKey.constData());
}

} // namespace

TEST(Service, Base64TextWithCharactersOutsideItsAlphabetIsRefused)
{
    const struct {
        const char* name;
        int at;     // where the character goes (negative: from the end)
        char put;   // the character put there
    } cases[] = {
        {"asterisk", 5, '*'},
        {"hyphen", 9, '-'},
        {"blank", 2, ' '},
        {"line break", 12, '\n'},
        {"padding inside the text", 6, '='},
        {"byte above 127", 7, char(0xC3)},
    };
    CCiphersImpl service;
    for (int number : {0, 3, 5}) {
        ICrypt* crypt = service.GetCrypt(number);
        const QByteArray plain = number == 5 ? QByteArray("short text") : kMalformedMessage;
        setKeys(number, crypt);
        const QByteArray text = encrypt(crypt, plain).output;
        ASSERT_TRUE(CBase64::IsText(text.constData(), int(text.size()))) << number;
        setKeys(number, crypt);
        const CallResult valid = decrypt(crypt, text);
        EXPECT_NE(valid.result, 0) << number;
        EXPECT_EQ(valid.output, plain) << number;

        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("cipher %1, %2").arg(number).arg(QLatin1String(c.name)).toStdString());
            QByteArray broken = text;
            broken[c.at] = c.put;
            EXPECT_FALSE(CBase64::IsText(broken.constData(), int(broken.size())));
            setKeys(number, crypt);
            const CallResult r = decrypt(crypt, broken);
            EXPECT_EQ(r.result, 0);
            EXPECT_FALSE(r.hasOutput) << r.output.toHex().constData();
        }
    }
    service.GetCrypt(5)->SetKey(CipherSettings::digestKey().constData());
}

TEST(Service, Base64PaddingStandsOnlyAtTheEndOfTheLastGroup)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"QUJDREVGR0hJSktM", true},
        {"QUJDREVGR0hJSg==", true},
        {"QUJDREVGR0hJSks=", true},
        {"QUJDREVGR0hJSks", true},   // an incomplete last group counts as padded
        {"QUJDREVGR0hJSk=M", false}, // "=" before the group's last character
        {"QUJDREVGR0hJS=s=", false},
        {"QUJD====R0hJSktM", false}, // "=" in a group that is not the last
        {"QUJDREVGR0hJ=ktM", false},
        {"QUJDREVGR0hJSk=", false},  // a third "=" without its fourth
    };
    for (const auto& c : cases) {
        const int length = int(qstrlen(c.text));
        EXPECT_EQ(CBase64::IsText(c.text, length), c.valid) << c.text;
        unsigned char bytes[64];
        int capacity = 64;
        EXPECT_EQ(CBase64::Decode(c.text, length, bytes, capacity), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(capacity, 64) << c.text;
        }
    }
    // The text ends at its first zero: what follows is not read.
    EXPECT_TRUE(CBase64::IsText("QUJD\0**", 7));
}

TEST(Service, BlocksWithInvalidPaddingAreRefused)
{
    // One block deciphered on its own: its last byte says how many padding bytes end it.
    const struct {
        const char* name;
        QByteArray block;
        int length; // reported for a valid padding; -1 refused
    } cases[] = {
        {"two padding bytes", QByteArray("fourteen bytes") + "\x02\x02", 14},
        {"one padding byte", QByteArray("fifteen bytes..") + "\x01", 15},
        {"a whole block of padding", QByteArray(16, '\x10'), 0},
        {"the byte before the last is no padding", QByteArray("fourteen bytesx") + "\x02", -1},
        {"one of five padding bytes differs", QByteArray("eleven byte") + "\x05\x05\x04\x05\x05", -1},
        {"a padding length of zero", QByteArray("fifteen bytes..") + '\0', -1},
        {"a padding length past the block", QByteArray("fifteen bytes..") + "\x11", -1},
    };
    CCiphersImpl service;
    for (int number : {100, 103}) {
        ICrypt* crypt = service.GetCrypt(number);
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("cipher %1, %2").arg(number).arg(QLatin1String(c.name)).toStdString());
            // Enciphered with its padding block after it; the first block alone is the block.
            setKeys(number, crypt);
            const QByteArray cipher = encrypt(crypt, c.block).output.left(16);
            ASSERT_EQ(cipher.size(), 16);
            setKeys(number, crypt);
            const CallResult r = decrypt(crypt, cipher, 16 - std::max(c.length, 0));
            if (c.length < 0) {
                EXPECT_EQ(r.result, 0);
                EXPECT_EQ(r.length, 0);
                // Nothing of the deciphered block is handed out.
                EXPECT_EQ(r.buffer, QByteArray(16, '\0'));
            } else {
                EXPECT_EQ(r.result != 0, c.length > 0);
                EXPECT_EQ(r.length, c.length);
                EXPECT_EQ(r.output, c.block.left(c.length));
            }
        }
    }
}
