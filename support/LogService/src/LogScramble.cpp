#include "LogService/LogScramble.h"

QByteArray LogScramble(QByteArray bytes)
{
    for (char& c : bytes)
        c = char(LogScrambleByte(std::uint8_t(c)));
    return bytes;
}
