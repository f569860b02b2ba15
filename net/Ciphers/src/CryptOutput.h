#pragma once

#include <QByteArray>

#include <optional>

// The output conventions shared by the ciphers: malloc'd buffers owned by the caller,
// the Base64 text form and the hexadecimal form.
namespace CryptOutput {

// True when the output receivers can be written and the input can be read.
bool argumentsUsable(const char* input, int length, char** output, int* outputLength);

// Copies bytes into a new malloc'd buffer with a terminating zero and hands it out with
// reportedLength (by default its size). Answers reportedLength > 0; false, receivers
// untouched, when memory runs out.
bool give(const QByteArray& bytes, char** output, int* outputLength, int reportedLength = -1);

// The input followed by p bytes of value p, p = 16 - length mod 16 (1 to 16).
QByteArray padded(const char* input, int length);

// The Base64 text of a binary result, encoded under the capacity of twice its length;
// empty when that capacity does not suffice.
QByteArray base64Text(const QByteArray& binary);

// The bytes of a Base64 input read as a zero-terminated text of at most length characters
// into a buffer of length bytes; when that capacity does not suffice, the input as it came.
// Nothing when the input is no Base64 text: its bytes are never deciphered as they stand.
std::optional<QByteArray> decodeInput(const char* input, int length);

// Two upper-case hexadecimal digits per byte.
QByteArray hexText(const QByteArray& bytes);

// Hands out a deciphered message that ends in p bytes of value p (1 to 16): the output
// length is the size minus p, and with clearPadding the padding bytes become zero. A
// message without such an end (a wrong key, a corrupted block) is handed out zero-filled
// with length 0, so no garbage passes for a text. Answers the output length > 0.
bool giveUnpadded(QByteArray plain, bool clearPadding, char** output, int* outputLength);

} // namespace CryptOutput
