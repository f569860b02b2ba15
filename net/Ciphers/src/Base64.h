#pragma once

// Base64 with the standard alphabet and "=" padding, no line breaks, with the capacity
// rules the cipher outputs are sized by.
class CBase64
{
public:
    // Encodes length bytes into text. Before each group of 3 bytes it stops with false when
    // the capacity is smaller than the characters written so far plus 4. On success the text
    // is zero-terminated, so the buffer must hold capacity + 1 characters.
    static bool Encode(const unsigned char* bytes, int length, char* text, int capacity);

    // Decodes 4 characters at a time, reading at most textLength characters and stopping
    // at a zero. A group whose third character is "=" gives 1 byte, one whose fourth is "="
    // 2 bytes, otherwise 3; an incomplete last group counts as padded. After each group it
    // stops with false (capacity unchanged) when the capacity is smaller than the bytes
    // written so far plus 4. On success capacity holds the number of bytes written.
    // A text that IsText refuses decodes to nothing (false, capacity unchanged).
    static bool Decode(const char* text, int textLength, unsigned char* bytes, int& capacity);

    // True when the text (at most textLength characters, up to a zero) holds only the
    // alphabet's characters, with "=" only where it pads the last group.
    static bool IsText(const char* text, int textLength);
};
