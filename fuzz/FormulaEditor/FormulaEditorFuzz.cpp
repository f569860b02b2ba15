// What users type into the formula editor and the function folder's "New_Function.dat":
// the colouring of every line from any state, the word functions at every position of a
// line, and the name list read from any bytes. The first byte picks the data kind, the
// state the first line starts in and how an empty name is read; the rest is the text
// (UTF-8) and the list file. Checked: colour blocks never go back and start at 0, the state
// a line leaves is the same with and without blocks, the word functions at every position
// (of a line over 80 characters, the first and last 40) give a piece of the line, names are
// never empty nor over 99 characters, and the same list reads the same twice. Seeds:
// lines and lists of the editor's tests.
#include "FuzzFileWrite.h"
#include "FuzzSupport.h"

#include "ChartKernel/NameListFile.h"
#include "ChartKernel/ScriptSyntax.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The state the line ends in.
DWORD checkLine(const CScriptSyntax& syntax, const QString& line, DWORD cookie)
{
    QList<TEXTBLOCK> blocks;
    const DWORD out = syntax.ParseLine(cookie, line, &blocks);
    // Without blocks the state is the same; only the five state bits are used.
    FUZZ_CHECK(syntax.ParseLine(cookie, line, nullptr) == out);
    FUZZ_CHECK((out & ~DWORD(31)) == 0);
    FUZZ_CHECK(!line.isEmpty() || out == (cookie & COOKIE_EXT_COMMENT));
    if (line.isEmpty())
        return out;
    FUZZ_CHECK(!blocks.isEmpty() && blocks.first().m_nCharPos == 0);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        FUZZ_CHECK(blocks[i].m_nCharPos >= 0 && blocks[i].m_nCharPos <= line.size());
        FUZZ_CHECK(i == 0 || blocks[i - 1].m_nCharPos <= blocks[i].m_nCharPos);
    }
    return out;
}

// Every position of a short line; the first and the last positions of a longer one (each
// call scans the line from its position: every position of a line would make the work grow
// with the square of its length).
constexpr int kWordPositions = 40;

void checkWords(const CScriptSyntax& syntax, const QString& line)
{
    const int last = int(line.size()) + 1;
    for (int start = -1; start <= last; ++start) {
        if (start == kWordPositions && last - kWordPositions > start)
            start = last - kWordPositions;
        int pos = start;
        const QString next = CScriptSyntax::GetNextWord(line, pos);
        // No word at the position answers the whole line and leaves the position; a word
        // (which may be the whole line) is the piece the position moved over.
        // (The pieces compared as views of the line: a copy of each was an allocation a check.)
        const QStringView text(line);
        FUZZ_CHECK(next.isEmpty() ? pos == start : (pos == start ? next == line : text.mid(start, pos - start) == next));
        using Before = QString (*)(const QString&, int&);
        for (const Before before : {Before(&CScriptSyntax::GetPrevWord), Before(&CScriptSyntax::GetPrevWord1)}) {
            pos = start;
            const QString word = before(line, pos);
            FUZZ_CHECK(word.isEmpty() || (pos >= 0 && pos + word.size() <= line.size() && text.mid(pos, word.size()) == word));
        }
        pos = start;
        const QString known = syntax.GetPrevWord2(line, pos);
        FUZZ_CHECK(known == known.toLower());
        FUZZ_CHECK(known.isEmpty() || (pos >= 0 && pos <= line.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = int(data[0] % 4) - 1;
    DWORD cookie = (data[0] >> 2) & 31;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    static const QString path = folder.filePath(QStringLiteral("New_Function.dat"));
    // Written over through its native path, kept once (a Qt file object an input was a
    // twentieth of the time).
    static const QByteArray nativePath = QFile::encodeName(path);
    FuzzWriteFile(nativePath.constData(), bytes);
    // The list read as the function folder reads it (an empty name ends the list) or with
    // empty names skipped, as the first byte's top bit picks.
    NameListOptions options;
    options.emptyName = data[0] & 0x80 ? NameListOptions::Skipped : NameListOptions::EndsSection;
    const QStringList names = ReadNameList(path, options);
    for (const QString& name : names)
        FUZZ_CHECK(!name.isEmpty() && name.size() <= 99);
    FUZZ_CHECK(ReadNameList(path, options) == names);

    CScriptSyntax syntax;
    syntax.SetDataKind(kind);
    syntax.SetFunctionNames(options.emptyName == NameListOptions().emptyName ? names : ReadNameList(path));
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (const QString& line : lines) {
        cookie = checkLine(syntax, line, cookie);
        if (line.size() <= 200)
            checkWords(syntax, line);
    }
    return 0;
}
