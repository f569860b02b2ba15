#include "SeedCipher.h"

namespace {

// Multiplication in GF(2^8) modulo x^8 + x^6 + x^5 + x + 1, the field of SEED's S-boxes.
unsigned fieldMultiply(unsigned a, unsigned b)
{
    unsigned product = 0;
    while (b != 0) {
        if (b & 1)
            product ^= a;
        b >>= 1;
        a <<= 1;
        if (a & 0x100)
            a ^= 0x163;
    }
    return product;
}

unsigned fieldPower(unsigned a, unsigned exponent)
{
    unsigned result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = fieldMultiply(result, a);
        a = fieldMultiply(a, a);
    }
    return result;
}

// S(x) = A * x^e + c: a power in the field followed by an affine map over GF(2).
// linearMap[i] is the image of input bit i under the map's linear part.
struct SBoxDefinition {
    unsigned exponent;
    unsigned char linearMap[8];
    unsigned char constant;
};

constexpr SBoxDefinition kS1 { 247, { 0x2C, 0xD0, 0x69, 0xC2, 0x41, 0x44, 0x58, 0xE2 }, 0xA9 };
constexpr SBoxDefinition kS2 { 251, { 0xD0, 0x2A, 0xE1, 0x2C, 0x21, 0x30, 0xA2, 0x6C }, 0x38 };

unsigned sbox(const SBoxDefinition& definition, unsigned x)
{
    const unsigned power = x == 0 ? 0 : fieldPower(x, definition.exponent);
    unsigned value = definition.constant;
    for (int bit = 0; bit < 8; ++bit)
        if (power >> bit & 1)
            value ^= definition.linearMap[bit];
    return value;
}

// The G function as four 256-entry tables, one per input byte (byte 0 the least
// significant): each table entry is that byte's S-box value spread over the four output
// bytes under the masks of the G function.
struct GTables {
    uint32_t table[4][256];

    GTables()
    {
        constexpr unsigned mask[4] = { 0xFC, 0xF3, 0xCF, 0x3F };
        for (unsigned x = 0; x < 256; ++x) {
            const unsigned y1 = sbox(kS1, x);
            const unsigned y2 = sbox(kS2, x);
            // Output byte k (k = 0 least significant) of input byte j takes mask (j + k) mod 4.
            for (unsigned j = 0; j < 4; ++j) {
                const unsigned y = j % 2 == 0 ? y1 : y2;
                uint32_t word = 0;
                for (unsigned k = 0; k < 4; ++k)
                    word |= uint32_t(y & mask[(j + k) % 4]) << (8 * k);
                table[j][x] = word;
            }
        }
    }
};

const GTables& gTables()
{
    static const GTables tables;
    return tables;
}

uint32_t g(uint32_t x)
{
    const GTables& t = gTables();
    return t.table[0][x & 0xFF] ^ t.table[1][x >> 8 & 0xFF] ^ t.table[2][x >> 16 & 0xFF] ^ t.table[3][x >> 24];
}

uint32_t readWord(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void writeWord(uint32_t word, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(word >> 24);
    p[1] = static_cast<unsigned char>(word >> 16);
    p[2] = static_cast<unsigned char>(word >> 8);
    p[3] = static_cast<unsigned char>(word);
}

// The round function on the right half (c, d) with the round keys k0, k1.
void roundFunction(uint32_t c, uint32_t d, uint32_t k0, uint32_t k1, uint32_t& outC, uint32_t& outD)
{
    uint32_t t0 = c ^ k0;
    uint32_t t1 = g((d ^ k1) ^ t0);
    t0 = g(t0 + t1);
    t1 = g(t1 + t0);
    t0 += t1;
    outC = t0;
    outD = t1;
}

} // namespace

void SeedCipher::SetKey(const unsigned char* key)
{
    uint32_t a = readWord(key);
    uint32_t b = readWord(key + 4);
    uint32_t c = readWord(key + 8);
    uint32_t d = readWord(key + 12);
    for (int round = 0; round < 16; ++round) {
        // The round constants are the golden-ratio word 0x9E3779B9 rotated left by the round.
        const uint32_t constant = round == 0 ? 0x9E3779B9u : (0x9E3779B9u << round | 0x9E3779B9u >> (32 - round));
        m_roundKeys[2 * round] = g(a + c - constant);
        m_roundKeys[2 * round + 1] = g(b - d + constant);
        if (round % 2 == 0) { // A||B rotates right by 8 bits
            const uint32_t t = a;
            a = a >> 8 | b << 24;
            b = b >> 8 | t << 24;
        } else { // C||D rotates left by 8 bits
            const uint32_t t = c;
            c = c << 8 | d >> 24;
            d = d << 8 | t >> 24;
        }
    }
}

void SeedCipher::crypt(const unsigned char* in, unsigned char* out, bool decrypt) const
{
    uint32_t l0 = readWord(in), l1 = readWord(in + 4);
    uint32_t r0 = readWord(in + 8), r1 = readWord(in + 12);
    for (int round = 0; round < 16; ++round) {
        const int key = decrypt ? 15 - round : round;
        uint32_t f0, f1;
        roundFunction(r0, r1, m_roundKeys[2 * key], m_roundKeys[2 * key + 1], f0, f1);
        const uint32_t n0 = l0 ^ f0, n1 = l1 ^ f1;
        l0 = r0;
        l1 = r1;
        r0 = n0;
        r1 = n1;
    }
    // The last round does not swap the halves.
    writeWord(r0, out);
    writeWord(r1, out + 4);
    writeWord(l0, out + 8);
    writeWord(l1, out + 12);
}

void SeedCipher::EncryptBlock(const unsigned char* in, unsigned char* out) const
{
    crypt(in, out, false);
}

void SeedCipher::DecryptBlock(const unsigned char* in, unsigned char* out) const
{
    crypt(in, out, true);
}
