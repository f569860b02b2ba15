// The log viewer on any log, read as a file that grows in pieces: the first input byte sets
// raw mode and the filter, the next ones where the file is cut, the rest is the log. Read
// piece by piece (a line held back until its CR LF) it shows exactly what the complete
// lines show read at once, never a NUL or Ctrl+Z when unscrambled, and never more lines
// than the log holds.
#include "FuzzSupport.h"

#include "LogText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const bool raw = flags & 1;
    const bool filterOn = flags & 2;
    const QStringList filters = flags & 4 ? QStringList() : QStringList{QStringLiteral("a"), QStringLiteral("확인")};
    QList<qsizetype> cuts;
    for (int i = 0, n = input.below(8); i < n; ++i)
        cuts << input.byte();
    const QByteArray log = input.rest();

    QByteArray whole = logbrowser::ShownBytes(log.left(logbrowser::CompleteLength(log)), raw, filterOn, filters);
    QByteArray pieces;
    qsizetype readPosition = 0;
    qsizetype grown = 0;
    for (qsizetype cut : cuts) {
        grown = std::min(log.size(), grown + cut);
        const QByteArray added = log.mid(readPosition, grown - readPosition);
        const qsizetype complete = logbrowser::CompleteLength(added);
        pieces += logbrowser::ShownBytes(added.left(complete), raw, filterOn, filters);
        readPosition += complete;
    }
    const QByteArray rest = log.mid(readPosition);
    pieces += logbrowser::ShownBytes(rest.left(logbrowser::CompleteLength(rest)), raw, filterOn, filters);
    FUZZ_CHECK(pieces == whole);
    if (!raw)
        FUZZ_CHECK(!whole.contains('\0') && !whole.contains('\x1a'));
    FUZZ_CHECK(whole.count("\r\n") <= log.count("\r\n"));
    return 0;
}
