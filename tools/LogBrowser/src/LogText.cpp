/*
 * Turns log bytes into the text to show, in two layers. ShownBytes handles one block and remembers
 * nothing: it splits at CR LF, undoes the transform and drops the lines the filter rejects.
 * TailText::Next runs each new piece through it and keeps three flags between calls, because a
 * piece may end anywhere in a line.
 */
#include "LogText.h"

#include "LogService/LogScramble.h"

namespace logbrowser {

namespace {

QByteArray Unscrambled(QByteArray line)
{
    for (char& c : line) {
        const std::uint8_t b = LogUnscrambleByte(std::uint8_t(c));
        // NUL and Ctrl+Z would end or garble the shown text.
        c = char(b == 0 || b == 26 ? 32 : b);
    }
    return line;
}

// Case matters, and the match is made on decoded text, while the caller shows the line's bytes.
bool Kept(const QByteArray& line, const QStringList& filters)
{
    const QString text = QString::fromUtf8(line);
    for (const QString& filter : filters)
        if (text.contains(filter))
            return true;
    return false;
}

} // namespace

QByteArray ShownBytes(const QByteArray& block, bool raw, bool filterOn, const QStringList& filters)
{
    QByteArray shown;
    qsizetype start = 0;
    while (start < block.size()) {
        const qsizetype end = block.indexOf("\r\n", start);
        const qsizetype lineEnd = end < 0 ? block.size() : end;
        QByteArray line = block.mid(start, lineEnd - start);
        if (!raw)
            line = Unscrambled(line);
        if (!filterOn || Kept(line, filters)) {
            shown += line;
            if (end >= 0)
                shown += "\r\n";
        }
        start = end < 0 ? block.size() : end + 2;
    }
    return shown;
}

QString TailText::Next(const QByteArray& bytes, bool raw, bool filterOn, const QStringList& filters)
{
    QByteArray block = bytes;
    if (m_heldCarriageReturn)
        block.prepend('\r');
    // "a\r" then "\nb" gives "a" and then "\nb": the CR is put before the second piece, where the
    // pair is found whole.
    m_heldCarriageReturn = block.endsWith('\r');
    if (m_heldCarriageReturn)
        block.chop(1);
    QByteArray shown;
    if (m_openLine) {
        const qsizetype end = block.indexOf("\r\n");
        if (end >= 0) {
            shown = ShownBytes(block.left(end + 2), raw, filterOn, filters);
            // The rest was filtered out, but the half already shown still needs its line end.
            if (shown.isEmpty())
                shown = "\r\n";
            block = block.mid(end + 2);
        }
    }
    shown += ShownBytes(block, raw, filterOn, filters);
    // Returning here leaves the owed line end and the open line as they were for the next piece.
    if (shown.isEmpty())
        return {};
    if (m_owedLineEnd)
        shown.prepend("\r\n");
    // "a\r\n" hands out "a"; a following "b\r\n" then hands out "\nb".
    m_owedLineEnd = shown.endsWith("\r\n");
    m_openLine = !m_owedLineEnd;
    if (m_owedLineEnd)
        shown.chop(2);
    return QString::fromUtf8(shown).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace logbrowser
