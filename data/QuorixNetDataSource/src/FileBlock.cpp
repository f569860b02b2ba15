// The file block of file transfers, and the local paths that transfers write and read.
#include "FileBlock.h"

#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QRegularExpression>

namespace fileblock {

QByteArray Make(const QString& serverPath)
{
    QByteArray block(kSize, ' ');
    Put(block, kPathOffset, kPathSize, ToAnsi(serverPath, CP_THREAD_ACP));
    return block;
}

void Put(QByteArray& block, int offset, int size, const QByteArray& text)
{
    // Only the text's own length is overwritten: "abc" in a field of 80 leaves the other 77 bytes
    // as they were. Replacing equal lengths keeps the block's size and the later offsets fixed.
    const QByteArray field = text.left(size);
    block.replace(offset, field.size(), field);
}

void PutChunk(QByteArray& block, int chunk)
{
    // Zero-filled to the field's width: chunk 7 becomes "0007".
    Put(block, kChunkOffset, kChunkSize, QByteArray::number(chunk).rightJustified(kChunkSize, '0'));
}

void PutTotal(QByteArray& block, qint64 total)
{
    Put(block, kTotalOffset, kTotalSize, QByteArray::number(total).rightJustified(kTotalSize, '0'));
}

void PutSent(QByteArray& block, qint64 sent)
{
    // Same width and fill as PutTotal, so both fields are byte for byte equal once everything is
    // sent. OnFileBlock recognises the last chunk of a download by that equality.
    Put(block, kSentOffset, kSentSize, QByteArray::number(sent).rightJustified(kSentSize, '0'));
}

void PutTime(QByteArray& block, const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    Put(block, kTimeOffset, kTimeSize,
        QString::asprintf("%04d%02d%02d%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second())
            .toLatin1());
}

QString Text(const char* block, int offset, int size)
{
    // Copied by size because a field has no terminator; the next field follows directly.
    QByteArray field(block + offset, size);
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return FromAnsi(field, CP_THREAD_ACP).trimmed();
}

qint64 Number(const char* block, int offset, int size)
{
    int at = offset;
    const int end = offset + size;
    while (at < end && block[at] == ' ')
        ++at;
    qint64 value = 0;
    bool digits = false;
    for (; at < end && block[at] >= '0' && block[at] <= '9'; ++at) {
        value = value * 10 + (block[at] - '0');
        digits = true;
        // Checked per digit, so value cannot overflow however wide the field is. Twelve digits
        // reach at most 999999999999, still below this bound of 1099511627776.
        if (value > (qint64(1) << 40))
            return -1;
    }
    // "  12 " gives 12, while an all-blank field gives -1, which OnFileBlock refuses as a total.
    return digits ? value : -1;
}

} // namespace fileblock

QString LocalFilePath(const QString& relative)
{
    QString path = relative.trimmed();
    // Must come before the checks below, which look only for "/": otherwise "..\x" would pass as a
    // single part.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch())
        return {};
    const QStringList parts = path.split(QLatin1Char('/'));
    // Compares whole parts, so "a..b.txt" is accepted and "a/../b" is refused.
    if (parts.contains(QStringLiteral("..")))
        return {};
    return QDir::cleanPath(CMemoryImpl::GetMainDir() + QLatin1Char('/') + path);
}
