#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <memory>

// Writes a small spreadsheet in the old binary record format: a begin and a dimensions
// record, one record per cell in the order written, an end record. Texts are narrow
// (the ANSI code page, CP949); a text that is wholly a number (thousands separators
// allowed) is stored as a number. Copies share the open file. The file is written beside
// its name and replaces the old one only at a CloseFile after which every record was
// written; a file the last copy lets go without CloseFile is never written.
//
// Every write answers FALSE on a failure and keeps the reason (GetLastErrorText); a cell
// past the last row (65535) or column (255) is refused rather than wrapped.
class KAVRA_EXPORT CXLSFile {
public:
    static constexpr unsigned kLastRow = 0xFFFF;
    static constexpr unsigned kLastColumn = 0xFF;
    static constexpr int kMaxTextBytes = 255;

    CXLSFile();
    CXLSFile(const CXLSFile& other);
    CXLSFile& operator=(const CXLSFile& other);
    virtual ~CXLSFile();

    // Closes a file still open, starts the file (a narrow file-system path) and writes the
    // begin and dimensions records.
    BOOL OpenFile(const char* path);
    // Writes the end record and puts the file in place; FALSE (the old file kept) when any
    // write failed.
    BOOL CloseFile();
    bool IsOpen() const { return bool(m_file); }

    // A number cell when the whole text, without its commas, is a decimal number; else a
    // text cell with the text as given.
    BOOL Write(unsigned row, unsigned col, const char* text);
    BOOL WriteNumber(int row, int col, double value);
    // At most 255 bytes of the text; a longer text is cut before the character that would
    // not fit whole.
    BOOL WriteLabel(unsigned row, unsigned col, const char* text);

    // Whether Write stores the text as a number, and which.
    static bool ParseNumber(const char* text, double* value);
    // The length a text cell keeps of the text: at most 255 bytes, never half a character.
    static int LabelLength(const char* text);

    const QString& GetLastErrorText() const { return m_lastError; }

    // Wide string helpers. FindString: the first occurrence, null when either is empty.
    static wchar_t* FindString(wchar_t* text, const wchar_t* part);
    // Removes the first occurrence in place and answers where it was (null when none).
    static wchar_t* DeleteString(wchar_t* text, const wchar_t* part);
    // Removes every occurrence in place and answers the text.
    static wchar_t* DeleteAllString(wchar_t* text, const wchar_t* part);
    // The length of a narrow text, at most 255.
    static int GetSizeOf(const char* text);

protected:
    BOOL WriteRecordHeader(WORD type, WORD length);
    BOOL AddColRowInfo(unsigned row, unsigned col);
    BOOL AddAttributeInfo();

private:
    BOOL writeBytes(const void* bytes, size_t size);
    BOOL writeWord(WORD value);
    BOOL checkCell(unsigned row, unsigned col);
    BOOL fail(const QString& reason);

    struct Sheet;
    std::shared_ptr<Sheet> m_file;
    bool m_bWriteFailed = false;
    QString m_lastError;
};
