#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class QMenu;

// Text helpers shared by the chart libraries. The QString functions change or return
// growable texts; the WCHAR* functions work in place on zero-terminated buffers that the
// caller owns and never make them longer.

// Filling and stripping.
// Adds fill (width - length) times, in front when atFront is not 0; an empty text stays
// empty.
KAVRA_EXPORT void AddChar(QString& text, int width, const QString& fill, int atFront);
KAVRA_EXPORT void AddSpaceChar(QString& text, int width, int atFront);
// Drops "," and puts "0" in front up to width characters.
KAVRA_EXPORT void AddZeroChar(QString& text, int width);
// The number the text starts with, without leading zeros ("000120" becomes "120").
KAVRA_EXPORT void RemoveZeroChar(QString& text);

// Zero-terminated buffers.
// The first occurrence of key in text, or null (also for an empty text or key).
KAVRA_EXPORT WCHAR* FindString(WCHAR* text, const WCHAR* key);
// The same with letters a-z compared without regard to case.
KAVRA_EXPORT WCHAR* FindStringNoCase(WCHAR* text, const WCHAR* key);
// Removes the first occurrence of key; returns where it was, or null when key is absent.
KAVRA_EXPORT WCHAR* DeleteString(WCHAR* text, const WCHAR* key);
KAVRA_EXPORT WCHAR* StrDel(WCHAR* text, const WCHAR* key);
// Splits text before the first key (without regard to case): piece receives the part in
// front of key and text loses it (text then starts with key). Returns the end of piece, or
// null when key does not occur (piece then holds the whole text, text is unchanged).
// pieceSize is the size of piece in characters, terminator included; a longer part is cut
// to fit.
KAVRA_EXPORT WCHAR* CutStringUntilKey(WCHAR* text, WCHAR* piece, std::size_t pieceSize, const WCHAR* key);
// Removes every line feed, carriage return and tab; returns text.
KAVRA_EXPORT WCHAR* DelEscapeCharacter(WCHAR* text);
// The numbers of a list separated by separator ("1.5,2,-3"), consuming text: it ends
// holding the last piece.
KAVRA_EXPORT std::vector<double> SplitArrary(WCHAR* text, const WCHAR* separator);
// 1 when the whole text matches pattern ("*" any run, "?" any one character), else 0.
KAVRA_EXPORT int WildCmp(const WCHAR* pattern, const WCHAR* text);

// Counting and rows of fields.
// Occurrences of key in text, overlapping ones counted ("aa" is twice in "aaa").
KAVRA_EXPORT int GetCharCount(const QString& text, const QString& key);
// The text with a line feed after every character, for a label drawn one character a line.
KAVRA_EXPORT QString ChangeMultiString(const QString& text);
// The 0-based index of the (occurrence + 1)-th field of line that is key, after taking off
// the brackets of labels such as "[일시]" and "<시가>"; -1 when there is none.
KAVRA_EXPORT int GetKeyStringIndex(const QString& line, const QString& key, const QString& separator, int occurrence);
// The fields of line as GetKeyStringIndex compares them with its key, brackets taken off: a
// header split once for the look-up of many keys (FindKeyStringLabel).
KAVRA_EXPORT QStringList GetKeyStringLabels(const QString& line, const QString& separator);
KAVRA_EXPORT int FindKeyStringLabel(const QStringList& labels, QStringView key, int occurrence);
// The field at index of line, cleaned for reading as a number ("2018/02/27" becomes
// "20180227", "▼1234" becomes "-1234"); empty when there is no such field.
KAVRA_EXPORT QString GetKeyStringValue(const QString& line, const QString& separator, int index, int removeMinus);

// The decimal number a text starts with, as the C library reads one but always with "." as
// decimal point whatever the user's locale (blanks, a sign, digits, a fraction and an
// exponent; the rest ignored); 0 when there is none.
KAVRA_EXPORT double GetLeadingNumber(const QString& text);

// Hexadecimal.
// The colour 0x00BBGGRR of an "rrggbb" text ("#" allowed); -1 for other than six characters.
KAVRA_EXPORT LONG GetColorFromHexString(const QString& text);
// The first count characters as a hexadecimal number.
KAVRA_EXPORT int GetHexToDecimal(const QString& text, int count);
// value = the hexadecimal number text starts with ("0x" allowed); 0 when it overflows.
KAVRA_EXPORT int HexNumberToInt(const QString& text, int& value);

// Menus (an item's command id is its action's data).
// The position of the first item whose text equals text without regard to case; -1 when
// none, -2 when the menu has no items.
KAVRA_EXPORT int FindMenuItem(const QMenu* menu, const QString& text);
// The position of the first item with the command id; -1 when none, -2 for an empty menu.
KAVRA_EXPORT int FindMenuItemID(const QMenu* menu, unsigned int id);
