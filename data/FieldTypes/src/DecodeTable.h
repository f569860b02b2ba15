#pragma once

#include <QString>
#include <QStringList>

namespace kavra::fieldtypes {

// One DECODE table: codes[i] maps to names[i], sorted by code (ordinal comparison).
class CCodeAndName {
public:
    QStringList codes;
    QStringList names;

    void Sort();
    // The index of the code, or -1.
    qsizetype Find(const QString& code) const;
};

// The table of an inline list "code=name;code=name".
CCodeAndName ParseDecodeList(const QString& list);
// The table of a decode file's bytes (lines "code=name<DEL>...", read in the ANSI code
// page, lines with a negative leading number skipped).
CCodeAndName ParseDecodeFile(const QByteArray& bytes);

// True when a DECODE argument names a decode file (ends in ".cmb", any case).
bool IsDecodeFileArgument(const QString& argument);
// The decode file of an argument: the user's "ini" folder, then the argument. Empty when
// the argument would lead out of that folder.
QString DecodeFilePath(const QString& argument);

// Replaces the value by its name when the table under key has its code. Tables are built
// on first use and kept, at most kMaxDecodeTables of them (past that they are built anew
// as they are used); a file that cannot be read gives no table (and is tried again next
// time).
void ApplyDecode(const QString& key, bool isFile, QString& value);
inline constexpr qsizetype kMaxDecodeTables = 256;
// The tables kept.
qsizetype DecodeTablesHeld();

} // namespace kavra::fieldtypes
