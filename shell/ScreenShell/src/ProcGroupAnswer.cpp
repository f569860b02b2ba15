// The group answers of the order-notice window's two requests, read against the bytes
// that arrived: counts that promise more than the answer carries are cut to what it holds.
#include "ProcGroupAnswer.h"

#include "CommonKit/PacketData.h"
#include "platform/CodePage.h"

namespace {

constexpr int kCodeSlot = 12;

// A counted field: its bytes as far as they arrived; the cursor moves past the whole field.
QByteArray takeField(CPacketData& reader, const char* data, int length)
{
    const int size = reader.GetWord();
    const long start = reader.GetCursor();
    const long available = qBound(0L, long(length) - start, long(size));
    const QByteArray bytes(data + start, qsizetype(available));
    reader.GetString(size);
    return bytes;
}

QByteArray beforeZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

ProcGroupAnswer ReadProcGroupAnswer(const char* data, int length, bool withNumber)
{
    ProcGroupAnswer answer;
    if (!data || length <= 0)
        return answer;
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    reader.GetLong();
    answer.announced = reader.GetWord();
    if (reader.ReadPastEnd()) {
        answer.announced = 0;
        answer.complete = false;
        return answer;
    }
    for (int g = 0; g < answer.announced; ++g) {
        ProcGroup group;
        if (withNumber)
            group.number = FromAnsi(beforeZero(takeField(reader, data, length)));
        group.name = QString::fromUtf8(beforeZero(takeField(reader, data, length)));
        group.announced = int(reader.GetLong());
        const QByteArray codes = takeField(reader, data, length);
        if (reader.ReadPastEnd()) {
            answer.complete = false;
            break;
        }
        const qsizetype slotCount = group.announced > 0 ? qMin<qsizetype>(group.announced, codes.size() / kCodeSlot) : 0;
        for (qsizetype i = 0; i < slotCount; ++i)
            group.codes << FromAnsi(beforeZero(codes.mid(i * kCodeSlot, kCodeSlot))).trimmed();
        answer.groups.append(group);
    }
    return answer;
}
