// The order relay's answers as the ladder's host window reads them from the order data
// source: any body gives a text of at most the bytes after the length field, or is refused
// when it cannot hold the length; the same body reads the same twice; a text written in
// the answer's form reads back as itself. Seeds: an order number, a refusal in Vietnamese,
// a length past the body and a body of one byte.
#include "FuzzSupport.h"

#include "MarketRecords/RelayAnswer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's length: a read past it is a fault the sanitizer sees.
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    QString first = QStringLiteral("untouched");
    const bool read = ReadRelayAnswer(body.constData(), int(body.size()), &first);
    if (!read) {
        if (body.size() >= 2 || first != QStringLiteral("untouched"))
            std::abort();
        return 0;
    }
    if (body.size() < 2)
        std::abort();
    QString second;
    if (!ReadRelayAnswer(body.constData(), int(body.size()), &second) || second != first)
        std::abort();

    // The text written back in the answer's form reads back as itself.
    const QByteArray utf8 = first.toUtf8().left(0xFFFF);
    QByteArray answer;
    answer.append(char((utf8.size() >> 8) & 0xFF));
    answer.append(char(utf8.size() & 0xFF));
    answer.append(utf8);
    QString again;
    if (!ReadRelayAnswer(answer.constData(), int(answer.size()), &again) || again != QString::fromUtf8(utf8))
        std::abort();
    return 0;
}
