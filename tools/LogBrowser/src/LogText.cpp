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

qsizetype CompleteLength(const QByteArray& block)
{
    const qsizetype last = block.lastIndexOf("\r\n");
    return last < 0 ? 0 : last + 2;
}

} // namespace logbrowser
