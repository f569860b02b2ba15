/*
 * Feeds hand-built big-endian byte strings to ParseRecords and checks the text it leaves in the
 * fields of a CodecSource. A test describes its records with Add, may preset values or record
 * settings, then parses; records are read in the order they were added, so a field of an earlier
 * record can give the row count of a later one. A variable text that is too long for its field is
 * skipped and the parse still succeeds, whereas bytes that run out make it return false, name the
 * record or field in a message box and keep what was already read. Log and box recorders must
 * exist before the parse they watch.
 */
#include "TestSupport.h"

#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "platform/Window.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>

namespace {

// The width on the wire is the width of T, so callers pick it through the argument type: be16(5)
// gives the bytes 00 05, be32(5) gives 00 00 00 05. Negative values are passed as their unsigned
// bit pattern.
template <class T>
QByteArray bigEndian(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 v) { return bigEndian(v); }
QByteArray be16(quint16 v) { return bigEndian(v); }

// The IEEE bits of a float or double, big-endian.
template <class Bits, class T>
QByteArray ieee(T value)
{
    // Bits must be as wide as T, quint32 for a float and quint64 for a double, because the copy
    // takes sizeof bits bytes from value. Copying the memory keeps the bit pattern, where a cast
    // would convert the number.
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bigEndian(bits);
}

// The constant 1 forces the parse even when the length is 0; LengthRules calls ParseRecords
// directly to cover the unforced case.
BOOL parse(CParserQuorixNet& codec, CodecSource& source, const QByteArray& data)
{
    return codec.ParseRecords(&source, data.constData(), 1, int(data.size()));
}

// Stands for rows already in a field before a parse: numbered(0, 3) is "0", "1", "2", and a count
// of 0 gives an empty list.
QStringList numbered(int from, int count)
{
    QStringList values;
    for (int i = from; i < from + count; ++i)
        values << QString::number(i);
    return values;
}

} // namespace

TEST(CodecResponse, ReadsEveryFieldTypeIntoText)
{
    CodecSource source;
    // The numbers after a name are the field's type and its length in bytes; for type 10 the
    // length is the upper bound of a text that follows its own two-byte count. The last two
    // arguments are the record's kind and whether it takes a single row.
    source.Add(QStringLiteral("out"),
               {{"l", 2, 4}, {"u", 3, 4}, {"w", 4, 2}, {"s", 5, 2}, {"f", 6, 4}, {"d", 7, 8}, {"b", 8, 1},
                {"b9", 9, 1}, {"v", 10, 20}, {"t", 1, 8}, {"c", 12, 3}, {"_x", 1, 2}},
               true, 0, true);
    source.Field("out", "c")->SetConstValue(QStringLiteral("KRW"));
    // The literal is split after \xaf because a hex escape would otherwise take the following "a"
    // as another digit. The text with the embedded NUL needs its explicit size of 6, and the two
    // "x" bytes fill it up to the 8 bytes of "t". The constant field "c" takes no bytes, so
    // nothing is supplied for it.
    const QByteArray data = be32(quint32(-7)) + be32(4000000000u) + be16(quint16(-2)) + be16(5) + ieee<quint32>(1.5f) +
                            ieee<quint64>(-0.25) + QByteArray(1, '\0') + QByteArray(1, char(0xC8)) + be16(9) +
                            QByteArray("  S\xe1\xbb\xaf" "a  ") + QByteArray("\xec\x82\xbc\0zz", 6) + QByteArray(2, 'x') +
                            "??"; // "_x" reads nothing: these two bytes are left over
    CParserQuorixNet codec;
    ASSERT_TRUE(parse(codec, source, data));

    // The 9 bytes of "v" lose their leading and trailing spaces, "t" ends at its NUL although all
    // 8 bytes are consumed, and type 9 shows its byte as hex where type 8 shows a number. The
    // entries pair by index with names below.
    const QStringList expected = {"-7", "4000000000", "-2", "5", "1.500000000000", "-0.250000000000", "0", "C8",
                                  QStringLiteral("Sữa"), QStringLiteral("삼"), "KRW", "3"};
    const QStringList names = {"l", "u", "w", "s", "f", "d", "b", "b9", "v", "t", "c", "_x"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(source.Values("out", names[i]), QStringList{expected[i]}) << names[i].toStdString();
    EXPECT_EQ(source.rowsChange, 0);
    // A successful parse sets the rows-changed value exactly once.
    EXPECT_EQ(source.rowsChangeSets, 1);
}

TEST(CodecResponse, RowCountsByRecordKind)
{
    struct Case {
        const char* name;
        int kind;
        int fixed;
        int rowsBefore;
        bool single;
        QByteArray data;
        QStringList expected;
    };
    // Fills field "b" in the single-row cases, so that a row has its full 4 + 6 = 10 bytes.
    const QByteArray sixBytes("abcdef");
    // A fixed count says how many rows to read, not how many the field may hold: 4 rows before
    // plus 10 read give 14. With single set it becomes a cap instead. 3 rows before grow to 4; 10
    // before stay 10 with the last one, "9", replaced; 12 before are cut so that "0" to "8" remain
    // and the new row is the tenth.
    const QList<Case> cases = {
        // Two fields of 4 and 6 bytes over 35 bytes: 3 rows, the 5 bytes left ignored.
        {"until-end", 3, 0, 0, false, QByteArray(35, 'a'), {"aaaa", "aaaa", "aaaa"}},
        {"dont-care", 0, 0, 0, false, QByteArray(10, 'b'), {"bbbb"}},
        {"six-digit-count", 4, 0, 0, false, "000003" + QByteArray(30, 'c'), {"cccc", "cccc", "cccc"}},
        {"fixed-into-empty", 2, 10, 0, false, QByteArray(100, 'd'), QStringList(10, QStringLiteral("dddd"))},
        {"fixed-after-four", 2, 10, 4, false, QByteArray(100, 'e'), numbered(0, 4) + QStringList(10, QStringLiteral("eeee"))},
        {"single-fixed-appends", 2, 10, 3, true, "ffff" + sixBytes, numbered(0, 3) << "ffff"},
        {"single-fixed-full", 2, 10, 10, true, "gggg" + sixBytes, numbered(0, 9) << "gggg"},
        {"single-fixed-over", 2, 10, 12, true, "hhhh" + sixBytes, numbered(0, 9) << "hhhh"},
        {"single-any-kind", 0, 0, 0, true, QByteArray(35, 'i'), {"iiii"}},
    };
    for (const Case& c : cases) {
        CodecSource source;
        CRecordInfo* record = source.Add(QStringLiteral("out"), {{"a", 1, 4}, {"b", 1, 6}}, true, c.kind, c.single);
        record->m_nFixedLength = c.fixed;
        // Both fields start with the same number of rows, so the size check on "b" shows that the
        // record's fields grow or shrink together.
        source.Field("out", "a")->values = numbered(0, c.rowsBefore);
        source.Field("out", "b")->values = numbered(0, c.rowsBefore);
        CParserQuorixNet codec;
        EXPECT_TRUE(parse(codec, source, c.data)) << c.name;
        EXPECT_EQ(source.Values("out", "a"), c.expected) << c.name;
        EXPECT_EQ(source.Values("out", "b").size(), c.expected.size()) << c.name;
    }
}

// A text whose count is beyond its field's length is refused, the field's value kept; a row
// the field does not hold yet is made empty, so that past a fixed count (where each field
// grows as it is written) every field of the record has as many rows.
TEST(CodecResponse, ARefusedTextStillTakesItsRow)
{
    CodecSource source;
    CRecordInfo* record = source.Add(QStringLiteral("out"), {{"a", 1, 4}, {"v", 10, 3}}, true, 2);
    record->m_nFixedLength = 2;
    source.Field("out", "a")->values = numbered(0, 1);
    source.Field("out", "v")->values = numbered(0, 1);
    CParserQuorixNet codec;
    // Each count of 5 is beyond v's length of 3: its two bytes are taken, the text's are not.
    ASSERT_TRUE(parse(codec, source, "aaaa" + be16(5) + "bbbb" + be16(5) + "ccccc"));
    // One row before plus two read makes three in both fields, beyond the fixed count of 2. The
    // final "ccccc" is left over.
    EXPECT_EQ(source.Values("out", "a"), numbered(0, 1) << "aaaa" << "bbbb");
    EXPECT_EQ(source.Values("out", "v"), numbered(0, 1) << QString() << QString());
}

TEST(CodecResponse, CountFieldGivesTheRowsOfALaterRecord)
{
    CodecSource source;
    source.Add(QStringLiteral("head"), {{"cnt", 2, 4}}, true, 0, true);
    CRecordInfo* rows = source.Add(QStringLiteral("rows"), {{"v", 4, 2}}, true, 1);
    // The count is looked up by "record.field" in values already parsed, so "head" has to be added
    // before "rows". Its value 2 leaves the third number, 30, unread.
    rows->m_strSizeFieldName = QStringLiteral("head.cnt");
    CParserQuorixNet codec;
    ASSERT_TRUE(parse(codec, source, be32(2) + be16(10) + be16(20) + be16(30)));
    EXPECT_EQ(source.Values("rows", "v"), QStringList({"10", "20"}));

    // Without the count field the record has one row.
    rows->m_strSizeFieldName = QStringLiteral("head.missing");
    // Emptied so that the second parse starts from the same state as the first and its rows cannot
    // be mistaken for the earlier ones.
    source.Field("head", "cnt")->values.clear();
    source.Field("rows", "v")->values.clear();
    ASSERT_TRUE(parse(codec, source, be32(2) + be16(10) + be16(20)));
    EXPECT_EQ(source.Values("rows", "v"), QStringList({"10"}));
}

TEST(CodecResponse, NextKeyByteTellsTheOwnerWindow)
{
    // Declared before the window, whose handler refers to it, so that it is destroyed after the
    // window.
    QList<QPair<WPARAM, QString>> messages;
    CMessageWindow owner([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The text behind lParam is copied into a QString while the message is being handled, so
        // the list does not depend on the sender's buffer afterwards.
        if (message == WM_DS_SET_NEXT_KEY)
            messages.append({wParam, QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))});
        return 0;
    });
    CodecSource source;
    source.Add(QStringLiteral("out"), {{"key", 11, 1}}, true, 0, true);
    CParserQuorixNet codec;
    codec.m_hOwner = owner.GetSafeHwnd();

    // A nonzero key byte is stored as hex text, both in the field and as the next key. The zero
    // byte further down is stored as "0" in the field but clears the next key.
    ASSERT_TRUE(parse(codec, source, QByteArray(1, '\x1A')));
    EXPECT_EQ(source.Values("out", "key"), QStringList{"1A"});
    EXPECT_EQ(codec.m_strNextKey, QStringLiteral("1A"));

    source.Field("out", "key")->values.clear();
    ASSERT_TRUE(parse(codec, source, QByteArray(1, '\0')));
    EXPECT_EQ(source.Values("out", "key"), QStringList{"0"});
    EXPECT_TRUE(codec.m_strNextKey.isEmpty());

    // The window is told in both cases: wParam is 1 with the key's text, or 0 with an empty text.
    // The test pumps no messages itself, so both have to arrive during the parses.
    EXPECT_EQ(messages, (QList<QPair<WPARAM, QString>>{{1, "1A"}, {0, ""}}));
}

TEST(CodecResponse, ContinuationRecordIsCapturedForTheNextRequest)
{
    CodecSource source;
    source.Add(QStringLiteral("out"), {{"v", 4, 2}}, true, 0, true);
    source.Add(QStringLiteral("next"), {{"k", 2, 4}, {"n", 10, 8}, {"t", 1, 3}, {"_p", 1, 2}, {"c", 12, 1}}, true, 5);
    source.Field("next", "c")->SetConstValue(QStringLiteral("Z"));
    CParserQuorixNet codec;
    // An earlier packet is put in place to show that the captured one replaces it and is not
    // appended to it.
    codec.SetNextPacket("old", 3);

    // The capture is the raw wire form, 4 + (2 + 3) + 3 = 12 bytes: the text's count stays in
    // front of it and the NUL inside "t" does not end it. The "pp" after it belongs to no field,
    // since "_p" reads nothing, and must not be captured.
    const QByteArray continuation = be32(77) + be16(3) + "abc" + QByteArray("x\0y", 3);
    ASSERT_TRUE(parse(codec, source, be16(5) + continuation + "pp"));
    EXPECT_EQ(codec.GetNextPacket(), continuation);
    EXPECT_EQ(source.Values("out", "v"), QStringList{"5"});
    // Captured fields are not stored; constants and "_" fields are.
    EXPECT_EQ(source.Values("next", "k"), QStringList{""});
    EXPECT_EQ(source.Values("next", "_p"), QStringList{"3"});
    EXPECT_EQ(source.Values("next", "c"), QStringList{"Z"});
}

TEST(CodecResponse, VariableTextCountRules)
{
    CodecSource source;
    source.Add(QStringLiteral("out"), {{"a", 10, 4}, {"b", 10, 4}, {"c", 4, 2}}, true, 0, true);
    source.Field("out", "b")->values = {QStringLiteral("kept")};
    CParserQuorixNet codec;
    // Only a refused field is logged here; the parse itself still returns true.
    LogCapture log;
    // a: count 0 stores an empty text; b: a count of 6 is beyond its length 4, so b stays
    // and the six bytes are not consumed: c reads the first two of them.
    ASSERT_TRUE(parse(codec, source, be16(0) + be16(6) + be16(42) + "xxxx"));
    EXPECT_EQ(source.Values("out", "a"), QStringList{""});
    EXPECT_EQ(source.Values("out", "b"), QStringList{"kept"});
    EXPECT_EQ(source.Values("out", "c"), QStringList{"42"});
    const QStringList texts = log.Texts(QStringLiteral("DataSourceQuorixNet"));
    // Fatal on purpose, since the next line indexes the second entry.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("bind_bAn error occurred")));
}

// Unlike a count beyond the field's length, which is skipped, a count the field allows but the
// data cannot fill is an error: 100 fits the length of 200, yet only 3 bytes follow.
TEST(CodecResponse, BytesThatRunOutAreAnErrorNeverAReadPastTheEnd)
{
    struct Case {
        const char* name;
        QList<CodecSource::FieldSpec> fields;
        int kind;
        QByteArray data;
        QString dataName;
    };
    // Where a field was being read its name is reported. Where the six-digit row count is cut
    // short or asks for too much, no field has been reached and the record's name "out" is
    // reported: 999999 rows of 2 bytes need 1999998 bytes, and 2 are there.
    const QList<Case> cases = {
        {"short-long", {{"a", 2, 4}}, 2, "abc", "bind_a"},
        // A definition that gives a long no length still reads 4 bytes.
        {"long-without-length", {{"a", 2, 0}}, 2, "ab", "bind_a"},
        {"text-beyond", {{"a", 1, 8}}, 2, "abcd", "bind_a"},
        {"vartext-count-beyond", {{"a", 10, 200}}, 2, be16(100) + "abc", "bind_a"},
        {"vartext-no-count", {{"a", 10, 20}}, 2, "a", "bind_a"},
        {"missing-six-digits", {{"a", 4, 2}}, 4, "0001", "out"},
        {"six-digit-count-beyond", {{"a", 4, 2}}, 4, "999999" + be16(1), "out"},
    };
    for (const Case& c : cases) {
        CodecSource source;
        CRecordInfo* record = source.Add(QStringLiteral("out"), c.fields, true, c.kind);
        // Gives the kind 2 cases one row to read; the kind 4 cases take their count from the data.
        record->m_nFixedLength = 1;
        CParserQuorixNet codec;
        BoxRecorder boxes;
        LogCapture log;
        // The bytes end exactly where the buffer does.
        EXPECT_FALSE(parse(codec, source, c.data)) << c.name;
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Error Data Name : ") + c.dataName}) << c.name;
        EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet"))
                        .contains(QStringLiteral("An error occurred while parsing the data. Assumes that the "
                                                 "definition of a record is different from that of a server")))
            << c.name;
        EXPECT_EQ(source.rowsChange, 0) << c.name;
    }
}

TEST(CodecResponse, HugeCountFromTheResponseIsRefusedBeforeRowsAreMade)
{
    CodecSource source;
    source.Add(QStringLiteral("head"), {{"cnt", 2, 4}}, true, 0, true);
    CRecordInfo* rows = source.Add(QStringLiteral("rows"), {{"v", 4, 2}}, true, 1);
    rows->m_strSizeFieldName = QStringLiteral("head.cnt");
    CParserQuorixNet codec;
    BoxRecorder boxes;
    // The count asks for 2147483647 rows of 2 bytes, 4294967294 bytes in all, which is more than a
    // 32-bit int can hold, while only 2 bytes remain. The check therefore has to hold for products
    // of that size.
    EXPECT_FALSE(parse(codec, source, be32(0x7FFFFFFF) + be16(1)));
    EXPECT_EQ(boxes.texts, QStringList{"Error Data Name : rows"});
    // The record that was read stays.
    EXPECT_EQ(source.Values("head", "cnt"), QStringList{"2147483647"});
    EXPECT_TRUE(source.Values("rows", "v").isEmpty());
}

TEST(CodecResponse, ErrorReportNamesTheFieldAndPosition)
{
    CodecSource source;
    source.Add(QStringLiteral("out"), {{"a", 1, 2}, {"b", 2, 4}}, true, 2);
    source.parseInfo.m_arrOutput.first()->m_nFixedLength = 2;
    CParserQuorixNet codec;
    BoxRecorder boxes;
    LogCapture log;
    EXPECT_FALSE(parse(codec, source, "ab" + be32(1) + "cd" + "x"));
    // Row 0 and the first field of row 1 were read; they stay.
    EXPECT_EQ(source.Values("out", "a"), QStringList({"ab", "cd"}));
    // The empty second value shows that the row exists in "b" although its bytes could not be
    // read.
    EXPECT_EQ(source.Values("out", "b"), QStringList({"1", ""}));
    // Row and column count from 0. The 9 bytes are 2 + 4 + 2 + 1, so "b" of row 1 starts at index
    // 8 with 1 byte left of the 4 it needs. Using value(0) makes a missing log entry a failed
    // comparison, not an invalid access.
    EXPECT_EQ(log.Texts(QStringLiteral("DataSourceQuorixNet")).value(0),
              QStringLiteral("Parsing record of error. : Total/Row/Col[2/1/1] len[9] remain[1] index[8] fieldSize[4]"));
    EXPECT_EQ(boxes.texts, QStringList{"Error Data Name : bind_b"});
}

TEST(CodecResponse, LengthRules)
{
    CodecSource source;
    source.Add(QStringLiteral("out"), {{"a", 4, 2}}, true, 0, true);
    CParserQuorixNet codec;
    // Nothing received and not forced: nothing to do.
    EXPECT_TRUE(codec.ParseRecords(&source, nullptr, 0, 0));
    EXPECT_EQ(source.rowsChangeSets, 0);
    // Length 0 stands for the bytes received since the request.
    codec.m_nRecvBytes = 2;
    // The temporary array lives until the end of the full expression, so the pointer stays valid
    // throughout the call.
    EXPECT_TRUE(codec.ParseRecords(&source, be16(9).constData(), 0, 0));
    EXPECT_EQ(source.Values("out", "a"), QStringList{"9"});
    // A negative length has no bytes.
    BoxRecorder boxes;
    // The received count is still 2 here, so this also shows that only a length of 0 is replaced
    // by it.
    EXPECT_FALSE(codec.ParseRecords(&source, be16(9).constData(), 1, -3));
}
