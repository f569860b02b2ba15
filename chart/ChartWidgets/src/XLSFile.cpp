/*
 * Writes a spreadsheet file as a run of binary records, each a type word, a length word and its
 * data. OpenFile must come first and writes the opening records, the Write methods add one cell
 * each, and CloseFile adds the end record and puts the file in place. All bytes go through
 * writeBytes, which gathers them in blocks and remembers a failed write until the file is closed.
 * The methods return FALSE on failure, with the reason kept in m_lastError. The wide string
 * helpers at the end work on the caller's buffer and use no file.
 */
#include "ChartWidgets/XLSFile.h"

#include "platform/AtomicFile.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

constexpr WORD kBeginRecord = 0x0809;
constexpr WORD kDimensionsRecord = 0x0200;
constexpr WORD kNumberRecord = 0x0003;
constexpr WORD kLabelRecord = 0x0004;
constexpr WORD kEndRecord = 0x000A;

// Only a first sieve: it lets "1-2" through, which ParseNumber then rejects.
bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '+' || c == '-' || c == '.' || c == ',';
}

// A lead byte of a two-byte character of the Korean code page.
bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

// Bytes gathered before they go to the file: the records are a few bytes each.
constexpr qsizetype kWriteBlock = 64 * 1024;

} // namespace

// The sheet being written: a file put in place whole at CloseFile, and the bytes not
// handed to it yet.
struct CXLSFile::Sheet {
    explicit Sheet(const QString& path) : file(path) {}
    CAtomicFile file;
    QByteArray pending;

    bool Flush()
    {
        // Nothing pending counts as written. The bytes are dropped even after a failed write, so a
        // failure can't be retried and the caller must remember it.
        const bool written = pending.isEmpty() || file.write(pending) == pending.size();
        pending.clear();
        return written;
    }
};

CXLSFile::CXLSFile() = default;
// A copy shares the open sheet instead of duplicating it, so records written through either object
// join the same pending bytes.
CXLSFile::CXLSFile(const CXLSFile& other) = default;
CXLSFile& CXLSFile::operator=(const CXLSFile& other) = default;
CXLSFile::~CXLSFile() = default;

BOOL CXLSFile::fail(const QString& reason)
{
    // Returns FALSE so that a caller can set the reason and leave in one statement.
    m_lastError = reason;
    return FALSE;
}

BOOL CXLSFile::writeBytes(const void* bytes, size_t size)
{
    if (!m_file)
        return fail(QStringLiteral("No spreadsheet file is open."));
    // Gives up without a new reason, so the message of the first failure survives.
    if (m_bWriteFailed)
        return FALSE;
    m_file->pending.append(static_cast<const char*>(bytes), qsizetype(size));
    if (m_file->pending.size() >= kWriteBlock && !m_file->Flush()) {
        m_bWriteFailed = true;
        return fail(QStringLiteral("Could not write the spreadsheet file: %1").arg(m_file->file.errorString()));
    }
    return TRUE;
}

BOOL CXLSFile::writeWord(WORD value)
{
    // Low byte first whatever the machine's order: 0x0809 goes out as 09 08.
    const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
    return writeBytes(bytes, 2);
}

BOOL CXLSFile::WriteRecordHeader(WORD type, WORD length)
{
    // The length counts the data alone, without these four bytes.
    return writeWord(type) && writeWord(length);
}

BOOL CXLSFile::AddColRowInfo(unsigned row, unsigned col)
{
    // Cuts both numbers to 16 bits, so checkCell has to pass first.
    return writeWord(WORD(row)) && writeWord(WORD(col));
}

BOOL CXLSFile::AddAttributeInfo()
{
    const unsigned char zeros[3] = {0, 0, 0};
    return writeBytes(zeros, 3);
}

BOOL CXLSFile::checkCell(unsigned row, unsigned col)
{
    if (row > kLastRow)
        return fail(QStringLiteral("Row %1 is past the last row of a spreadsheet (%2).").arg(row).arg(kLastRow));
    if (col > kLastColumn)
        return fail(QStringLiteral("Column %1 is past the last column of a spreadsheet (%2).").arg(col).arg(kLastColumn));
    return TRUE;
}

BOOL CXLSFile::OpenFile(const char* path)
{
    // A sheet still open is finished and put in place, not thrown away.
    if (m_file)
        CloseFile();
    m_bWriteFailed = false;
    // Made even for a missing path, because the failure message below asks it for its error text.
    auto sheet = std::make_shared<Sheet>(path && *path ? QFile::decodeName(path) : QString());
    if (!path || !*path || !sheet->file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Could not create the spreadsheet file %1. %2")
                        .arg(QString::fromUtf8(path ? path : ""), sheet->file.errorString()));
    // Must precede the records: writeBytes refuses to work without m_file. The lengths match the
    // words that follow, three for 6 bytes and five for 10.
    m_file = std::move(sheet);
    return WriteRecordHeader(kBeginRecord, 6) && writeWord(0x0200) && writeWord(0x0010) && writeWord(0x0000)
        && WriteRecordHeader(kDimensionsRecord, 10) && writeWord(0) && writeWord(0xFFFF) && writeWord(0)
        && writeWord(0x0100) && writeWord(0);
}

BOOL CXLSFile::CloseFile()
{
    if (!m_file)
        return fail(QStringLiteral("No spreadsheet file is open."));
    // The result needs no check here, since a failed write sets the flag that is read next.
    WriteRecordHeader(kEndRecord, 0);
    // The old file stays as it was unless every record was written.
    bool failed = m_bWriteFailed;
    // The commit runs only when the last pending bytes were all accepted.
    if (!failed && !(m_file->Flush() && m_file->file.commit())) {
        failed = true;
        fail(QStringLiteral("Could not write the spreadsheet file: %1").arg(m_file->file.errorString()));
    }
    if (failed)
        m_file->file.cancelWriting();
    // Done on success and failure alike, so the object can open another file.
    m_file.reset();
    m_bWriteFailed = false;
    return failed ? FALSE : TRUE;
}

bool CXLSFile::ParseNumber(const char* text, double* value)
{
    if (!text || !*text)
        return false;
    std::string digits;
    for (const char* c = text; *c; ++c) {
        if (!IsNumberCharacter(*c))
            return false;
        // Commas are dropped wherever they stand: "1,234.5" gives 1234.5. A text of commas alone
        // leaves nothing and is no number. A blank is not a number character, so " 12" becomes a
        // label.
        if (*c != ',')
            digits += *c;
    }
    if (digits.empty())
        return false;
    // The whole text must be the number: "2024-01-07" is a date, not 2024.
    char* end = nullptr;
    const double parsed = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size())
        return false;
    // A caller that only wants to know whether the text is a number may pass null.
    if (value)
        *value = parsed;
    return true;
}

BOOL CXLSFile::Write(unsigned row, unsigned col, const char* text)
{
    if (!checkCell(row, col))
        return FALSE;
    double value = 0.0;
    if (ParseNumber(text, &value))
        return WriteNumber(int(row), int(col), value);
    // A null text becomes an empty label, not an error.
    return WriteLabel(row, col, text ? text : "");
}

BOOL CXLSFile::WriteNumber(int row, int col, double value)
{
    // Checked before the conversion to unsigned, which would turn -1 into a huge row number in the
    // message.
    if (row < 0 || col < 0)
        return fail(QStringLiteral("A cell has no negative row or column (%1, %2).").arg(row).arg(col));
    if (!checkCell(unsigned(row), unsigned(col)))
        return FALSE;
    unsigned char bytes[8];
    std::memcpy(bytes, &value, 8); // little-endian on every platform the terminal runs on
    // 15 is 4 bytes of row and column, 3 of attributes and 8 of value.
    return WriteRecordHeader(kNumberRecord, 15) && AddColRowInfo(unsigned(row), unsigned(col)) && AddAttributeInfo()
        && writeBytes(bytes, 8);
}

int CXLSFile::LabelLength(const char* text)
{
    if (!text)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    int kept = 0;
    while (bytes[kept]) {
        // A lead byte right before the terminator counts as one byte, so the scan can't step over
        // the end. With room for a single byte left, a two-byte character is left out whole
        // instead of being split.
        const int step = IsLeadByte(bytes[kept]) && bytes[kept + 1] ? 2 : 1;
        if (kept + step > kMaxTextBytes)
            break;
        kept += step;
    }
    return kept;
}

BOOL CXLSFile::WriteLabel(unsigned row, unsigned col, const char* text)
{
    if (!checkCell(row, col))
        return FALSE;
    const int length = LabelLength(text);
    // The label's length is stored in one byte, so kMaxTextBytes must not exceed 255.
    const unsigned char count = static_cast<unsigned char>(length);
    // The 8 is 4 bytes of row and column, 3 of attributes and the count byte: "abc" gives a length
    // of 11.
    return WriteRecordHeader(kLabelRecord, WORD(length + 8)) && AddColRowInfo(row, col) && AddAttributeInfo()
        && writeBytes(&count, 1) && writeBytes(text, size_t(length));
}

wchar_t* CXLSFile::FindString(wchar_t* text, const wchar_t* part)
{
    // wcsstr finds an empty part at the start of any text. Refusing it here is what lets
    // DeleteAllString come to an end.
    if (!text || !part || !*text || !*part)
        return nullptr;
    return std::wcsstr(text, part);
}

wchar_t* CXLSFile::DeleteString(wchar_t* text, const wchar_t* part)
{
    wchar_t* found = FindString(text, part);
    if (!found)
        return nullptr;
    const size_t partLength = std::wcslen(part);
    // Source and target overlap, hence wmemmove. The 1 takes the terminator along: deleting "bc"
    // from "abcd" moves "d" and the terminator and leaves "ad".
    std::wmemmove(found, found + partLength, std::wcslen(found + partLength) + 1);
    return found;
}

wchar_t* CXLSFile::DeleteAllString(wchar_t* text, const wchar_t* part)
{
    // Each pass searches from the start again, so a match formed by a deletion goes too: deleting
    // "ab" from "aabb" leaves "ab" and then nothing.
    while (DeleteString(text, part)) {
    }
    return text;
}

int CXLSFile::GetSizeOf(const char* text)
{
    if (!text)
        return 0;
    const size_t length = std::strlen(text);
    // A plain cap in bytes: unlike LabelLength, it may fall in the middle of a two-byte character.
    return int(length > size_t(kMaxTextBytes) ? kMaxTextBytes : length);
}
