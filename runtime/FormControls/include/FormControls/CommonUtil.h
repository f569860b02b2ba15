#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Stateless helpers shared by the controls, the form containers, the application object
// and the data sources: splitting texts at delimiter characters, code-page conversions,
// creating the folders of a path and price arithmetic on the exchange's tick grid.
// Reach it through GetInstance(); every operation may run on any thread.
//
// "ANSI" and "OEM" are the system's narrow code pages (949); wide strings are UTF-16
// (QString) or std::wstring.
class KAVRA_EXPORT CCommonUtil {
public:
    // The library's one instance, made on first use.
    static CCommonUtil& GetInstance();

    // ---- splitting
    // Every character of `delimiters` is a delimiter by itself. The output is emptied
    // first; an empty text gives no items. One leading delimiter gives a leading empty
    // item, more than one give none; a run of n delimiters between two pieces gives n - 1
    // empty items; trailing delimiters give one empty item fewer than there are; a text
    // of delimiters only gives one empty item per character and one more.
    void Split(const QString& text, const QString& delimiters, QStringList& out) const;
    void Split(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& out) const;
    void Split(const char* text, const char* delimiters, std::vector<std::string>& out) const;
    void Split(std::wstring text, const wchar_t* delimiters, std::vector<std::wstring>& out) const;
    void Split(std::string text, const char* delimiters, std::vector<std::string>& out) const;
    std::vector<std::wstring> Split(const std::wstring& text, std::wstring delimiters) const;
    std::vector<std::string> Split(const std::string& text, std::string delimiters) const;

    // ---- code pages
    // The results of these three end with one zero character that their length counts.
    std::string AnsiToUtf8(const char* text) const;
    std::string Utf8ToAnsi(const char* text) const;
    std::wstring Utf8ToWide(const std::string& text) const;
    // With the thread's ANSI page; the empty string when the text does not convert.
    std::wstring AnsiToWide(const std::string& text) const;
    // The bytes are UTF-16 in big-endian order, without a byte-order mark.
    std::wstring Utf16BytesToWide(const std::string& bytes) const;
    std::string WideToUtf16Bytes(const std::wstring& text) const;
    // One byte per character through the "C" locale; '?' for a character without one.
    std::string WideToNarrow(const std::wstring& text) const;
    // Converts `length` characters (a negative length: up to the terminating zero) to the
    // OEM page into buffer, which holds *size bytes. Null when the converted text needs
    // *size bytes or more or does not convert; otherwise the text is terminated with a
    // zero, *size becomes its length without the zero and the buffer is returned.
    char* WideToOem(const wchar_t* text, int length, char* buffer, int* size) const;

    // ---- paths
    // Creates every folder of a file path ("C:\Data\User\x.xml", or a folder path ending
    // with a separator), "/" and "\" alike. The first piece (the drive) is not created.
    // 1 on success, 0 when a folder could not be created; a folder that already exists
    // counts as created. Paths go through the installation's path mapping.
    int CreateDirectories(QString path) const;
    // The same, under the name the data-access code calls it by.
    int CreateFolderPath(const QString& path) const { return CreateDirectories(path); }

    // ---- prices, in whole currency units
    // The tick size at a price: markets '1' and '2' have their tables, any other
    // market gives -1.
    int GetTickSize(int price, char market) const;
    // count ticks up (direction 's') or down (any other), taking the tick size at the
    // price before each step. A market without tick sizes leaves the price unchanged.
    int MoveTicks(int price, char direction, int count, char market) const;
    // The price on the tick grid reached by stepping from price towards
    // price * (1 + rate) without passing it. A market without tick sizes leaves the price
    // unchanged.
    int PriceByRate(int price, float rate, char market) const;

private:
    CCommonUtil() = default;
    CCommonUtil(const CCommonUtil&) = delete;
    CCommonUtil& operator=(const CCommonUtil&) = delete;
};
