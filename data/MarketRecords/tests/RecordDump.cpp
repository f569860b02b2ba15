/*
 * Flattens decoded records into a map from member path to text, so that two records can be
 * compared member by member and a difference names its member. There is one Dump overload per
 * record type; it passes each member to an add overload chosen by the member's type, under the
 * path prefix it was given. Nested lists call a further function with a longer prefix such as
 * "row[3].", which keeps equal member names apart. Arrays are dumped in full, whatever the count
 * says. A member that is not listed here is not compared, so a new struct member needs a line of
 * its own.
 */
#include "RecordDump.h"

#include <cstring>

// Records the bit pattern and not a decimal number, so nothing is lost to rounding: 1.0f gives
// "f:3f800000". Zero and negative zero come out different, and a NaN equals another with the same
// bits, unlike under ==.
void MemberDump::add(const QString& path, float value)
{
    uint32_t bits;
    // Copying the bytes is the defined way to see a float's bits; reading it through an integer
    // pointer would break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    values[path] = QStringLiteral("f:%1").arg(bits, 8, 16, QLatin1Char('0'));
}

// As for float, with sixteen digits: 1.0 gives "d:3ff0000000000000". The prefix keeps the two
// widths apart, so a member changed from float to double no longer matches its recorded text, even
// where the number is the same.
void MemberDump::add(const QString& path, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    values[path] = QStringLiteral("d:%1").arg(bits, 16, 16, QLatin1Char('0'));
}

// n is the size of the array in 16-bit units, terminator included: an array of 12 can hold 11
// units of text. The text is kept as the hex of its UTF-8 form, so "AB" becomes "4142" and an
// empty text an empty string. What lies behind the terminator is not recorded.
void MemberDump::addWide(const QString& path, const char16_t* text, int n)
{
    int length = 0;
    // The bound is tested before the unit is read, so a full array without a terminator is never
    // read past its end. Such an array leaves length equal to n, which is the case picked out
    // below.
    while (length < n && text[length])
        ++length;
    // A text without its terminator shows as such, never as a match.
    values[path] = length == n ? QStringLiteral("<no terminator>")
                               : QString::fromLatin1(QString::fromUtf16(text, length).toUtf8().toHex());
}

// The lines follow the reads of ParseSise17 one for one, so the two lists can be checked side by
// side. The prefix is joined to the name as it is and has to bring its own separator: "a." gives
// "a.code", and an empty prefix gives "code".
void Dump(MemberDump& d, const QString& at, const SISE_17& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    // Sign and number get separate entries. A wrong sign then shows under its own path and is not
    // taken for a wrong number.
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4Sign"), r.value4Sign);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5Sign"), r.value5Sign);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6Sign"), r.value6Sign);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7Sign"), r.value7Sign);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8Sign"), r.value8Sign);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9Sign"), r.value9Sign);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("side"), r.side);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    d.add(at + QStringLiteral("value15Sign"), r.value15Sign);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16Sign"), r.value16Sign);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("value26"), r.value26);
}

// Follows the reads of ParseSise40. The member names are numbered per struct, so the same path can
// mean another item than in SISE_17: value12 is the integer after the side there, but one of the
// ten unsigned-by-flag numbers after text4 here. Dumps of different record types are therefore not
// comparable.
void Dump(MemberDump& d, const QString& at, const SISE_40& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3Sign"), r.value3Sign);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4Sign"), r.value4Sign);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5Sign"), r.value5Sign);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6Sign"), r.value6Sign);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("text4"), r.text4);
    // These ten, value7 to value16, have no sign member beside them, unlike the six numbers before
    // text4.
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("side"), r.side);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20Sign"), r.value20Sign);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21Sign"), r.value21Sign);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("value26"), r.value26);
    d.add(at + QStringLiteral("value27"), r.value27);
    d.add(at + QStringLiteral("value28"), r.value28);
    d.add(at + QStringLiteral("value29"), r.value29);
    d.add(at + QStringLiteral("value30"), r.value30);
    d.add(at + QStringLiteral("value31"), r.value31);
}

// Follows the reads of ParseSise25. This record has only the code and one text, where the two
// above have several more, so the numbers start right after text1.
void Dump(MemberDump& d, const QString& at, const SISE_25& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3Sign"), r.value3Sign);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4Sign"), r.value4Sign);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("side"), r.side);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    // First of three groups of five numbers, starting at value15, value20 and value25. Only the
    // first number of a group has a sign.
    d.add(at + QStringLiteral("value15Sign"), r.value15Sign);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20Sign"), r.value20Sign);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25Sign"), r.value25Sign);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("value26"), r.value26);
    d.add(at + QStringLiteral("value27"), r.value27);
    d.add(at + QStringLiteral("value28"), r.value28);
    d.add(at + QStringLiteral("value29"), r.value29);
}

// The levels of both books: the same members, integer or single-precision prices.
template <class Level>
static void DumpLevel(MemberDump& d, const QString& at, const Level& r)
{
    // Being a template, this picks the add overload anew for each level type: a single-precision
    // price is recorded as bits with the "f:" prefix, an integer one through the integer form.
    // Both level types must keep the same member names, or one of the two will not compile.
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("text"), r.text);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
}

// What the two ten-level books share (all but the text that follows the prices).
template <class Book>
static void DumpBook(MemberDump& d, const QString& at, const Book& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    // The index goes into the path, as in "level[3].value1", so a level's value1 does not
    // overwrite the value1 of the book itself. The bound is a plain number and has to be kept in
    // step with the size of the level array.
    for (int i = 0; i < 10; ++i)
        DumpLevel(d, at + QStringLiteral("level[%1].").arg(i), r.level[i]);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24Sign"), r.value24Sign);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("marker"), r.marker);
}

void Dump(MemberDump& d, const QString& at, const SISE_18& r)
{
    // text3 is the one member the shared part leaves out. It is added last although it follows the
    // prices in the record; the entries are keyed by path, so the order of the calls does not
    // affect the result.
    DumpBook(d, at, r);
    d.add(at + QStringLiteral("text3"), r.text3);
}

void Dump(MemberDump& d, const QString& at, const SISE_41F& r)
{
    // This book has nothing beyond the shared members. One added to SISE_41F alone would belong
    // here and not in DumpBook, which also has to compile for SISE_18.
    DumpBook(d, at, r);
}

// The two texts stand at the end here, behind the numbers, where the trade records have theirs
// near the front.
void Dump(MemberDump& d, const QString& at, const SISE_SNAP& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7Sign"), r.value7Sign);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8Sign"), r.value8Sign);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9Sign"), r.value9Sign);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    // From here to value29 the members are numbered and grouped as in SISE_25: three groups of
    // five, with a sign on value15, value20 and value25.
    d.add(at + QStringLiteral("value15Sign"), r.value15Sign);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20Sign"), r.value20Sign);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25Sign"), r.value25Sign);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("value26"), r.value26);
    d.add(at + QStringLiteral("value27"), r.value27);
    d.add(at + QStringLiteral("value28"), r.value28);
    d.add(at + QStringLiteral("value29"), r.value29);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
}

// An element of list1 in the snapshot responses, reached from DumpSnapshot with a prefix such as
// "list1[0].". It is static, so other source files cannot call it and have to dump the whole
// response.
static void Dump(MemberDump& d, const QString& at, const dso_301010Entry1& r)
{
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("text2"), r.text2);
}

// Serves the list2 elements of both snapshot responses, whatever their types, as long as the names
// agree. It has a name of its own because a template called Dump would accept any type and join
// the overload choice for every record.
template <class Entry>
static void DumpEntry2(MemberDump& d, const QString& at, const Entry& r)
{
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4Sign"), r.value4Sign);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
}

// What the two snapshot responses share; 360010 adds members at its end.
template <class Output>
static void DumpSnapshot(MemberDump& d, const QString& at, const Output& r)
{
    // Both response types must have all the members named below, or the template fails to compile
    // for one of them. A member that only one of them has goes into that type's own Dump.
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4Sign"), r.value4Sign);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5Sign"), r.value5Sign);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6Sign"), r.value6Sign);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("value7Sign"), r.value7Sign);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("value8Sign"), r.value8Sign);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9Sign"), r.value9Sign);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14"), r.value14);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16"), r.value16);
    d.add(at + QStringLiteral("value17"), r.value17);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25Sign"), r.value25Sign);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("value26"), r.value26);
    d.add(at + QStringLiteral("value27"), r.value27);
    // The count is recorded, but it does not limit the loop: all three entries are dumped. An
    // entry past the count that holds leftovers therefore shows as a difference, which also means
    // a struct has to be zeroed before decoding if its unused entries are to compare equal.
    d.add(at + QStringLiteral("count1"), r.count1);
    for (int i = 0; i < 3; ++i)
        Dump(d, at + QStringLiteral("list1[%1].").arg(i), r.list1[i]);
    d.add(at + QStringLiteral("value28Sign"), r.value28Sign);
    d.add(at + QStringLiteral("value28"), r.value28);
    d.add(at + QStringLiteral("value29Sign"), r.value29Sign);
    d.add(at + QStringLiteral("value29"), r.value29);
    d.add(at + QStringLiteral("count2"), r.count2);
    // Ten entries, again whatever count2 says. The prefix "list2[0]." keeps an entry's value1
    // apart from the value1 of the response and from the one in list1.
    for (int i = 0; i < 10; ++i)
        DumpEntry2(d, at + QStringLiteral("list2[%1].").arg(i), r.list2[i]);
    d.add(at + QStringLiteral("value30"), r.value30);
    d.add(at + QStringLiteral("value31"), r.value31);
    d.add(at + QStringLiteral("value32"), r.value32);
    d.add(at + QStringLiteral("value33"), r.value33);
    d.add(at + QStringLiteral("value34"), r.value34);
    d.add(at + QStringLiteral("value35"), r.value35);
    d.add(at + QStringLiteral("value36"), r.value36);
    d.add(at + QStringLiteral("value37"), r.value37);
    d.add(at + QStringLiteral("value38"), r.value38);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("text8"), r.text8);
    d.add(at + QStringLiteral("text9"), r.text9);
}

void Dump(MemberDump& d, const QString& at, const dso_301010Output& r)
{
    // This response is covered completely by the shared part; its numbering ends at value38 and
    // text9.
    DumpSnapshot(d, at, r);
}

void Dump(MemberDump& d, const QString& at, const dso_360010Output& r)
{
    // The shared part comes first, and the members below carry its numbering on, from text10 and
    // value39. No path is used twice, so nothing from the shared part is overwritten.
    DumpSnapshot(d, at, r);
    d.add(at + QStringLiteral("text10"), r.text10);
    d.add(at + QStringLiteral("value39"), r.value39);
    d.add(at + QStringLiteral("value40"), r.value40);
    d.add(at + QStringLiteral("value41"), r.value41);
    d.add(at + QStringLiteral("value42"), r.value42);
    d.add(at + QStringLiteral("value43"), r.value43);
    d.add(at + QStringLiteral("value44"), r.value44);
    d.add(at + QStringLiteral("value45"), r.value45);
    d.add(at + QStringLiteral("value46"), r.value46);
    d.add(at + QStringLiteral("value47"), r.value47);
    d.add(at + QStringLiteral("value48"), r.value48);
    d.add(at + QStringLiteral("value49"), r.value49);
    d.add(at + QStringLiteral("value50"), r.value50);
    d.add(at + QStringLiteral("value51"), r.value51);
    d.add(at + QStringLiteral("value52"), r.value52);
    d.add(at + QStringLiteral("value53"), r.value53);
    d.add(at + QStringLiteral("value54"), r.value54);
    d.add(at + QStringLiteral("value55"), r.value55);
    d.add(at + QStringLiteral("value56"), r.value56);
    d.add(at + QStringLiteral("value57"), r.value57);
    d.add(at + QStringLiteral("text11"), r.text11);
    d.add(at + QStringLiteral("text12"), r.text12);
}

// Has to stand above the overload for dso_602041Output, whose loop calls it. That is an ordinary
// function, so it sees only the overloads declared before it.
static void Dump(MemberDump& d, const QString& at, const dso_602041Row& r)
{
    // Not an item of the row on the wire: ListContinuationTest shows the two head texts of the
    // response joined here, the same in each row that was read.
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("text5"), r.text5);
    // Seven numbers stand here, where the 660020 row has five. The two after text8 are therefore
    // value8 and value9 in this struct, but value6 and value7 in the other.
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("text8"), r.text8);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("text9"), r.text9);
    d.add(at + QStringLiteral("text10"), r.text10);
    d.add(at + QStringLiteral("text11"), r.text11);
    d.add(at + QStringLiteral("text12"), r.text12);
    d.add(at + QStringLiteral("text13"), r.text13);
}

void Dump(MemberDump& d, const QString& at, const dso_602041Output& r)
{
    d.add(at + QStringLiteral("count"), r.count);
    // Dumps the whole array and not just the counted rows: 22 members in 50 rows make 1100
    // entries. A decoder that writes past its count is caught this way. The 50 is also the count
    // the decoder reports when a response claims more rows than fit.
    for (int i = 0; i < 50; ++i)
        Dump(d, at + QStringLiteral("row[%1].").arg(i), r.row[i]);
    d.add(at + QStringLiteral("nextFlag"), r.nextFlag);
}

// Thirteen texts as in the 602041 row, but two numbers fewer, so this is a separate function and
// not a shared template; the names would agree while the items behind them did not.
static void Dump(MemberDump& d, const QString& at, const dso_660020Row& r)
{
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("text8"), r.text8);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("text9"), r.text9);
    d.add(at + QStringLiteral("text10"), r.text10);
    d.add(at + QStringLiteral("text11"), r.text11);
    d.add(at + QStringLiteral("text12"), r.text12);
    d.add(at + QStringLiteral("text13"), r.text13);
}

void Dump(MemberDump& d, const QString& at, const dso_660020Output& r)
{
    d.add(at + QStringLiteral("count"), r.count);
    // The same 50 slots as for 602041, with 20 members each. An unused slot still yields its
    // entries, so two dumps of this type have the same set of paths and differ only in their
    // texts.
    for (int i = 0; i < 50; ++i)
        Dump(d, at + QStringLiteral("row[%1].").arg(i), r.row[i]);
    d.add(at + QStringLiteral("nextFlag"), r.nextFlag);
}

// The widest of the list rows, with fifteen texts and nine numbers.
static void Dump(MemberDump& d, const QString& at, const dso_ListARow& r)
{
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("text8"), r.text8);
    d.add(at + QStringLiteral("text9"), r.text9);
    d.add(at + QStringLiteral("text10"), r.text10);
    d.add(at + QStringLiteral("text11"), r.text11);
    d.add(at + QStringLiteral("text12"), r.text12);
    d.add(at + QStringLiteral("text13"), r.text13);
    d.add(at + QStringLiteral("text14"), r.text14);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("text15"), r.text15);
}

void Dump(MemberDump& d, const QString& at, const dso_ListAOutput& r)
{
    d.add(at + QStringLiteral("count"), r.count);
    for (int i = 0; i < 50; ++i)
        Dump(d, at + QStringLiteral("row[%1].").arg(i), r.row[i]);
    // This is the byte as received and not the more flag: for list A a byte of 2 is kept as 2,
    // although the decoder reports more as 1. Comparing it therefore tells apart responses that a
    // caller would treat alike.
    d.add(at + QStringLiteral("nextFlag"), r.nextFlag);
}

// Nineteen members per row, ten numbers and nine texts. value1 to value8 exist in the response's
// head as well, and only the row prefix keeps them apart.
static void Dump(MemberDump& d, const QString& at, const dso_ListBRow& r)
{
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("text5"), r.text5);
    d.add(at + QStringLiteral("text6"), r.text6);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("text7"), r.text7);
    d.add(at + QStringLiteral("text8"), r.text8);
    d.add(at + QStringLiteral("text9"), r.text9);
}

void Dump(MemberDump& d, const QString& at, const dso_ListBOutput& r)
{
    // Eight numbers stand ahead of the rows, which the other list responses do not have;
    // ListContinuationTest sends them as doubles, so a difference in the last bit would show.
    d.add(at + QStringLiteral("value1"), r.value1);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("count"), r.count);
    for (int i = 0; i < 50; ++i)
        Dump(d, at + QStringLiteral("row[%1].").arg(i), r.row[i]);
    d.add(at + QStringLiteral("nextFlag"), r.nextFlag);
    // The parts of the key are recorded one by one. ParseListB returns them run together, as
    // "ABCD15" from "AB", "CD" and 15, and such a string cannot show where one part ends: "A" and
    // "BCD" would give the same.
    d.add(at + QStringLiteral("keyText1"), r.keyText1);
    d.add(at + QStringLiteral("keyText2"), r.keyText2);
    d.add(at + QStringLiteral("keyValue"), r.keyValue);
}

// One of the six quotes of a board item: a signed value and an amount without a sign.
static void Dump(MemberDump& d, const QString& at, const BOARD_QUOTE& r)
{
    d.add(at + QStringLiteral("sign"), r.sign);
    d.add(at + QStringLiteral("value"), r.value);
    d.add(at + QStringLiteral("amount"), r.amount);
}

// A board is a vector of these, so a caller dumping several has to give each its own prefix; with
// the same one, the later item would overwrite the entries of the earlier. The code is 16-bit text
// here, while the trade records hold theirs as plain char.
void Dump(MemberDump& d, const QString& at, const BOARD_ITEM& r)
{
    d.add(at + QStringLiteral("code"), r.code);
    d.add(at + QStringLiteral("value1Sign"), r.value1Sign);
    d.add(at + QStringLiteral("value1"), r.value1);
    // Not necessarily what the row carried. For a marked row with a positive value17, ParseBoard2
    // stores value17 minus value9 here, 1500 - 1450 = 50 in the tests, and takes the sign from
    // value17.
    d.add(at + QStringLiteral("value2Sign"), r.value2Sign);
    d.add(at + QStringLiteral("value2"), r.value2);
    d.add(at + QStringLiteral("value3"), r.value3);
    d.add(at + QStringLiteral("value4"), r.value4);
    d.add(at + QStringLiteral("value5"), r.value5);
    d.add(at + QStringLiteral("value6"), r.value6);
    d.add(at + QStringLiteral("value7"), r.value7);
    d.add(at + QStringLiteral("value8"), r.value8);
    d.add(at + QStringLiteral("value9"), r.value9);
    d.add(at + QStringLiteral("value10Sign"), r.value10Sign);
    d.add(at + QStringLiteral("value10"), r.value10);
    d.add(at + QStringLiteral("value11Sign"), r.value11Sign);
    d.add(at + QStringLiteral("value11"), r.value11);
    d.add(at + QStringLiteral("value12Sign"), r.value12Sign);
    d.add(at + QStringLiteral("value12"), r.value12);
    d.add(at + QStringLiteral("value13Sign"), r.value13Sign);
    d.add(at + QStringLiteral("value13"), r.value13);
    d.add(at + QStringLiteral("value14Sign"), r.value14Sign);
    d.add(at + QStringLiteral("value14"), r.value14);
    d.add(at + QStringLiteral("value15Sign"), r.value15Sign);
    d.add(at + QStringLiteral("value15"), r.value15);
    d.add(at + QStringLiteral("value16Sign"), r.value16Sign);
    d.add(at + QStringLiteral("value16"), r.value16);
    // Paths run from "quote[0].sign" to "quote[5].amount". The bound has to match the quote array,
    // and the board rows in BoardListTest carry the same six pairs.
    for (int i = 0; i < 6; ++i)
        Dump(d, at + QStringLiteral("quote[%1].").arg(i), r.quote[i]);
    d.add(at + QStringLiteral("value17Sign"), r.value17Sign);
    d.add(at + QStringLiteral("value17"), r.value17);
    // This text decides whether a row counts as marked: in BoardListTest "A1" and "P1" do and "X1"
    // does not. An error here can therefore come with a wrong value2 and value2Sign.
    d.add(at + QStringLiteral("text1"), r.text1);
    d.add(at + QStringLiteral("value18"), r.value18);
    d.add(at + QStringLiteral("value19"), r.value19);
    d.add(at + QStringLiteral("value20"), r.value20);
    d.add(at + QStringLiteral("value21"), r.value21);
    d.add(at + QStringLiteral("value22"), r.value22);
    d.add(at + QStringLiteral("value23"), r.value23);
    d.add(at + QStringLiteral("value24"), r.value24);
    d.add(at + QStringLiteral("value25"), r.value25);
    d.add(at + QStringLiteral("value26"), r.value26);
    d.add(at + QStringLiteral("value27"), r.value27);
    d.add(at + QStringLiteral("value28"), r.value28);
    d.add(at + QStringLiteral("value29"), r.value29);
    d.add(at + QStringLiteral("value30"), r.value30);
    d.add(at + QStringLiteral("value31"), r.value31);
    d.add(at + QStringLiteral("value32"), r.value32);
    d.add(at + QStringLiteral("value33"), r.value33);
    d.add(at + QStringLiteral("value34"), r.value34);
    d.add(at + QStringLiteral("value35"), r.value35);
    d.add(at + QStringLiteral("text2"), r.text2);
    d.add(at + QStringLiteral("value36"), r.value36);
    d.add(at + QStringLiteral("text3"), r.text3);
    d.add(at + QStringLiteral("value37"), r.value37);
    d.add(at + QStringLiteral("value38"), r.value38);
    d.add(at + QStringLiteral("value39"), r.value39);
    d.add(at + QStringLiteral("text4"), r.text4);
    d.add(at + QStringLiteral("value40Sign"), r.value40Sign);
    d.add(at + QStringLiteral("value40"), r.value40);
    d.add(at + QStringLiteral("value41Sign"), r.value41Sign);
    d.add(at + QStringLiteral("value41"), r.value41);
    d.add(at + QStringLiteral("value42"), r.value42);
}

