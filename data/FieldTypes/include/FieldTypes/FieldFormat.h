#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>

class CFieldFormatItem;

// A display format: a comma-separated list of codes with their arguments in parentheses,
// applied one after another to a raw value ("DFMT(%.2f),COMMA(3),RPAD( %)").
//
// The codes: COMMA(n), DATELONG(picture), DATESHORT(picture), TIMELONG(picture),
// TIMESHORT(picture), MUL(n), DIV(n), ABS(), DFMT(printf picture), LFMT(printf picture),
// TRIM(RIGHT|LEFT|ALL), LEGO(pattern), CURRENCY(), ZERO(text), NUMBER(), SCALE(n),
// RPAD(text), LPAD(text), DECODE(code=name;... or file.cmb). A piece that names no code
// adds nothing; so does a piece whose argument cannot work (a group size below 1, a
// printf picture that is not one number conversion).
//
// Dates, times, numbers and currency follow the user's locale (QLocale()); numbers in
// values are always read with "." as the decimal point.
class KAVRA_EXPORT CFieldFormat {
public:
    CFieldFormat();
    virtual ~CFieldFormat();
    CFieldFormat(const CFieldFormat&) = delete;
    CFieldFormat& operator=(const CFieldFormat&) = delete;

    // Stores the text and parses it, replacing the previous codes.
    void SetFormat(const QString& text);
    // The text last given to SetFormat.
    QString GetFormat() const { return m_strFormat; }
    // The value formatted: its first 1023 characters run through every code in order.
    // An empty value stays empty.
    QString Format(const QString& value) const;

protected:
    // Parses the first 1023 characters of the format text into items.
    void ParseOption();
    // Parses one piece ("NAME(argument)") and appends its item, or nothing.
    void AddItem(const QString& piece);
    void RemoveAll();

private:
    QString m_strFormat;
    QList<CFieldFormatItem*> m_arrItems;
};
