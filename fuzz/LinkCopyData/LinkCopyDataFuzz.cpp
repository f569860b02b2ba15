// The link controls' readers of outside bytes: a copy-data text is never read past cbData
// nor past its first NUL; a trading request without an application is refused; the text of
// a server answer never holds more characters than the record has bytes. The first input
// byte sets how many bytes cbData claims beyond the ones given (a sender may lie low, never
// high: the transport delivers exactly cbData bytes).
#include "FuzzSupport.h"

#include "LinkCopyData.h"
#include "OpenApiRequest.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const DWORD shortBy = std::min<DWORD>(data[0], DWORD(bytes.size()));
    QByteArray copy = bytes;
    COPYDATASTRUCT cds{1, DWORD(copy.size()) - shortBy, copy.isEmpty() ? nullptr : copy.data()};
    const QString text = linkcopy::ReadText(&cds);
    FUZZ_CHECK(text.size() <= qsizetype(cds.cbData / 2));
    FUZZ_CHECK(!text.contains(QChar(0)));
    FUZZ_CHECK(copy == bytes);
    FUZZ_CHECK(linkcopy::ReadText(&cds) == text);

    FUZZ_CHECK(openapi::BuildTradeRequest(text, nullptr, QStringLiteral("HN01"), "Fuzz").isEmpty());
    FUZZ_CHECK(openapi::ToInt(text) == openapi::ToInt(text));

    const QString answer = openapi::ReadAnswerText(bytes);
    FUZZ_CHECK(answer.size() <= bytes.size());
    FUZZ_CHECK(openapi::ReadAnswerText(bytes) == answer);
    return 0;
}
