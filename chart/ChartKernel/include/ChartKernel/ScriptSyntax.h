#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One coloured run of a line: it starts at a character position and runs to the next
// block's position (the last to the line's end).
struct TEXTBLOCK {
    int m_nCharPos = 0;
    int m_nColorIndex = 0;
    bool operator==(const TEXTBLOCK&) const = default;
};

// The colour indexes of the formula editor (the edit window draws each in a fixed colour).
enum : int {
    COLORINDEX_WHITESPACE = 0,
    COLORINDEX_BKGND = 1,
    COLORINDEX_NORMALTEXT = 2,
    COLORINDEX_SELMARGIN = 3,
    COLORINDEX_SELBKGND = 4,
    COLORINDEX_SELTEXT = 5,
    COLORINDEX_KEYWORD = 6,
    COLORINDEX_COREFUNCTION = 7,
    COLORINDEX_LISTFUNCTION = 8,
    COLORINDEX_COMMENT = 9,
    COLORINDEX_NUMBER = 10,
    COLORINDEX_OPERATOR = 11,
    COLORINDEX_BASEFUNCTION = 12,
    COLORINDEX_MATHFUNCTION = 13,
    COLORINDEX_DATAVARIABLE = 14,
    COLORINDEX_STRING = 15,
    COLORINDEX_PREPROCESSOR = 16,
    COLORINDEX_ERROR = 18,
};

// The state at the end of a line that the colouring of the next line starts from.
enum : DWORD {
    COOKIE_COMMENT = 1,       // "//" to the end of the line
    COOKIE_PREPROCESSOR = 2,  // a line whose first non-blank character is '#'
    COOKIE_EXT_COMMENT = 4,   // "/*" up to "*/", across lines
    COOKIE_STRING = 8,        // in double quotes
    COOKIE_CHAR = 16,         // in single quotes
};

// The word classes of the formula language as the editor colours them, and the colouring of
// one line. Every lookup ignores case and takes the whole word. Data kinds 0 and 1 (charts
// without volume) do not know the volume variables and the 36 market-breadth and volume
// indicators; every other kind knows every name.
class KAVRA_EXPORT CScriptSyntax {
public:
    CScriptSyntax() = default;

    void SetDataKind(int kind) { m_nDataKind = kind; }
    int GetDataKind() const { return m_nDataKind; }
    // The function-name list (the names of "New_Function.dat").
    void SetFunctionNames(const QStringList& names);
    const QStringList& FunctionNames() const { return m_functionNames; }

    // True when the function-name list holds the word (ignoring case, the same length).
    bool IsBasicFunction(QStringView word) const;
    // The colour index of a word, first match winning: keyword 6, number 10, base function
    // 12, math function 13, data variable 14, core function 7, function-name list 8; -1 for
    // a word that matches nothing.
    int ClassOf(QStringView word) const;

    // Colours one line that starts in the state cookie (the previous line's result) and
    // returns the state at its end. blocks, when given, receives the line's blocks; without
    // it only the state is computed.
    DWORD ParseLine(DWORD cookie, QStringView line, QList<TEXTBLOCK>* blocks) const;

    // The fixed tables, in their order.
    static const QStringList& Keywords();
    static const QStringList& MathFunctions();
    static const QStringList& DataVariables();
    static const QStringList& BaseFunctions(); // the completion list's 88 base names
    static bool IsNumber(QStringView word);
    // A word character of the colouring: a letter or digit (any script), '_', '.', or a
    // character whose low byte is a lead byte of the double-byte code page 949.
    static bool IsWordChar(QChar c);

    // The word functions of the editor. Positions are character positions in the line; each
    // returns "" and leaves pos as it was when its first checks fail.
    // The identifier (ASCII letters, digits, '_') that starts at pos, pos moved to its end;
    // the whole line (pos kept) when no identifier starts there.
    static QString GetNextWord(const QString& line, int& pos);
    // The expression tail before pos (identifier characters and '.', '(', ')', ' '), pos
    // moved to its start.
    static QString GetPrevWord(const QString& line, int& pos);
    // The identifier before pos (blanks before pos passed over; a line ending in '(' is taken
    // without its trailing '(' and pos one less), pos moved to its start.
    static QString GetPrevWord1(const QString& line, int& pos);
    // The known function (of the function-name list, then the core functions) that pos is in
    // or just after, in lower case, pos moved to its start; "" for an unknown name.
    QString GetPrevWord2(const QString& line, int& pos) const;

private:
    bool isExcluded(const QString& lowered) const;

    int m_nDataKind = -1;
    QStringList m_functionNames;
    QStringList m_loweredFunctionNames;
};
