#include "Base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool inAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

unsigned sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return unsigned(c - 'A');
    if (c >= 'a' && c <= 'z')
        return unsigned(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return unsigned(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

} // namespace

bool CBase64::Encode(const unsigned char* bytes, int length, char* text, int capacity)
{
    int written = 0;
    for (int i = 0; i < length; i += 3) {
        if (capacity < written + 4)
            return false;
        const int count = length - i < 3 ? length - i : 3;
        const unsigned group = unsigned(bytes[i]) << 16 | (count > 1 ? unsigned(bytes[i + 1]) << 8 : 0u)
            | (count > 2 ? unsigned(bytes[i + 2]) : 0u);
        text[written++] = kAlphabet[group >> 18 & 63];
        text[written++] = kAlphabet[group >> 12 & 63];
        text[written++] = count > 1 ? kAlphabet[group >> 6 & 63] : '=';
        text[written++] = count > 2 ? kAlphabet[group & 63] : '=';
    }
    text[written] = '\0';
    return true;
}

bool CBase64::IsText(const char* text, int textLength)
{
    int end = 0;
    while (end < textLength && text[end] != '\0')
        ++end;
    for (int i = 0; i < end; ++i) {
        if (inAlphabet(text[i]))
            continue;
        // "=" pads the last group only: its fourth character, or its last two.
        const int place = i % 4;
        const bool lastGroup = end - i <= 4 - place;
        if (text[i] != '=' || !lastGroup || place < 2)
            return false;
        if (place == 2 && (i + 1 >= end || text[i + 1] != '='))
            return false;
    }
    return true;
}

bool CBase64::Decode(const char* text, int textLength, unsigned char* bytes, int& capacity)
{
    if (!IsText(text, textLength))
        return false;
    int written = 0;
    int i = 0;
    while (i < textLength && text[i] != '\0') {
        char group[4] = { '=', '=', '=', '=' };
        int got = 0;
        while (got < 4 && i < textLength && text[i] != '\0')
            group[got++] = text[i++];
        if (got < 2)
            break; // a lone last character holds no whole byte
        const int count = group[2] == '=' ? 1 : group[3] == '=' ? 2 : 3;
        if (written + count > capacity)
            return false;
        const unsigned value = sextet(group[0]) << 18 | sextet(group[1]) << 12 | sextet(group[2]) << 6
            | sextet(group[3]);
        bytes[written++] = static_cast<unsigned char>(value >> 16);
        if (count > 1)
            bytes[written++] = static_cast<unsigned char>(value >> 8);
        if (count > 2)
            bytes[written++] = static_cast<unsigned char>(value);
        if (capacity < written + 4)
            return false;
    }
    capacity = written;
    return true;
}
