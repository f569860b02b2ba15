/*
 * Converts between fixed-size UTF-16 record fields and C++ values: one function reads a number
 * leniently, the other writes a text and clears the rest of the field.
 */
#include "ChartHost/RealRecord.h"

#include <QLocale>
#include <QString>

double RealTextNumber(const char16_t* text, int room)
{
    if (!text || room <= 0)
        return 0;
    int length = 0;
    while (length < room && text[length] != u'\0')
        ++length;
    const QString all = QString::fromUtf16(text, length).trimmed();
    // The longest leading part that reads as a plain decimal number.
    int end = 0;
    if (end < all.size() && (all[end] == u'-' || all[end] == u'+'))
        ++end;
    bool point = false;
    // One decimal point is accepted, so "-12.5p" is read as -12.5 and "1.2.3" as 1.2; a lone sign
    // fails the conversion and gives 0.
    while (end < all.size() && (all[end].isDigit() || (!point && all[end] == u'.'))) {
        point = point || all[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(QStringView(all).left(end), &ok);
    return ok ? value : 0;
}

void SetRealText(char16_t* field, int room, const char16_t* text, int length)
{
    if (!field || room <= 0)
        return;
    // One place is held back for the terminator: a room of 4 takes at most 3 characters.
    const int n = text ? qMin(qMax(length, 0), room - 1) : 0;
    for (int i = 0; i < n; ++i)
        field[i] = text[i];
    for (int i = n; i < room; ++i)
        field[i] = u'\0';
}
