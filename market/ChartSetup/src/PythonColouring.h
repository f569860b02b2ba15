#pragma once

#include <QColor>
#include <QString>
#include <QSyntaxHighlighter>

// The colouring of Python source in a text document, line by line: comments (to the
// line's end), quoted strings (to the next equal quote on the line, else to its end),
// numbers, keywords, built-in names and the script names given at construction; all other
// text black and not bold. Words are matched exactly against the word lists, which are
// texts with a blank before and after every word. The document re-colours only the lines
// an edit touches: no colour carries from one line to the next.
class CPythonColouring : public QSyntaxHighlighter {
public:
    enum Token { Plain, Comment, Number, String, Keyword, BuiltIn, ScriptName };

    // `scriptNames`: the names of the interpreter's functions, each followed by a blank.
    CPythonColouring(QTextDocument* document, const QString& scriptNames);
    ~CPythonColouring() override;

    static const QString& Keywords();
    static const QString& BuiltIns();
    const QString& ScriptNames() const { return m_strScriptNames; } // test seam
    // The colour and boldness of a token kind.
    static QColor TokenColour(Token token);
    static bool TokenBold(Token token);

protected:
    void highlightBlock(const QString& text) override;

private:
    Token LookUp(QStringView word) const;
    void Style(int from, int to, Token token);

    QString m_strScriptNames;
};
