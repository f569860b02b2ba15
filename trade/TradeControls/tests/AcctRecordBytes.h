#pragma once

#include <QByteArray>

// Hand-built server records of the account combo.

// A counted text: its 16-bit big-endian length and its bytes.
inline QByteArray Counted(const QByteArray& bytes)
{
    QByteArray out;
    out.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xFF));
    return out + bytes;
}

// A TR 690090 answer: number, name, password text and the first `bankTexts` of three bank
// groups (004 KB Bank 111-22, an empty group, 088 Shinhan 333-44).
inline QByteArray AcctAnswer(const QByteArray& number, const QByteArray& name, const QByteArray& firstBank = "004",
                             int bankTexts = 9)
{
    QByteArray record = Counted(number) + Counted(name) + Counted("ab#secret");
    const QByteArray bank[9] = {firstBank, "KB Bank", "111-22", "", "", "", "088", "Shinhan", "333-44"};
    for (int i = 0; i < bankTexts; ++i)
        record += Counted(bank[i]);
    return record;
}
