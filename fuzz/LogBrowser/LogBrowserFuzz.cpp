// The log viewer on any log, read as a file that grows in pieces: the first input byte sets
// raw mode and the filter, the next ones where the file is cut, the rest is the log. Without
// the filter, the pieces show exactly what the log shows read at once; when unscrambled,
// never a NUL or Ctrl+Z; and never more lines than the log holds.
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

    logbrowser::TailText once;
    const QString whole = once.Next(log, raw, filterOn, filters);
    logbrowser::TailText tail;
    QString pieces;
    qsizetype readPosition = 0;
    for (qsizetype cut : cuts) {
        const qsizetype grown = std::min(log.size(), readPosition + cut);
        pieces += tail.Next(log.mid(readPosition, grown - readPosition), raw, filterOn, filters);
        readPosition = grown;
    }
    pieces += tail.Next(log.mid(readPosition), raw, filterOn, filters);
    if (!filterOn) {
        FUZZ_CHECK(pieces == whole);
        FUZZ_CHECK(tail.OwesLineEnd() == once.OwesLineEnd());
    }
    for (const QString& text : {whole, pieces}) {
        if (!raw)
            FUZZ_CHECK(!text.contains(QChar(0)) && !text.contains(QChar(26)));
        FUZZ_CHECK(text.count(u'\n') <= log.count('\n'));
    }
    return 0;
}
