// The frames a chart sheet reads from its script helper, and the helper from the sheet, of
// any bytes, as they come: the first byte sets the size of the pieces the stream arrives in
// (1 to 256 bytes), the rest is the stream. A frame is taken only whole; an answer read is
// one the wire can say (a count of values within the region, a changed range within the
// count, a known cause), written again it reads the same; a stream that broke gives no frame
// after it, and what the reader keeps never exceeds one frame's most.
// Seeds: the wire's own frames (a ready, values of a whole line and of a changed range, an
// error report, a request), one cut short, and one of an unknown kind; found by fuzzing, a
// ready answer under a number of its own (none but 0 is one).
#include "FuzzSupport.h"

#include "SheetScriptWire/SheetScriptWire.h"

#include <cstdint>
#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kCapacity = 4096;

// Every frame of the stream through the reader, pieces of `piece` bytes at a time.
template <class Read>
void ReadStream(const std::uint8_t* data, std::size_t size, std::size_t piece, std::uint32_t most, Read read)
{
    sheetscript::FrameReader reader(most);
    bool broken = false;
    for (std::size_t at = 0; at < size; at += piece) {
        reader.Feed(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
        sheetscript::Frame frame;
        while (reader.Next(frame)) {
            FUZZ_CHECK(!broken);
            FUZZ_CHECK(frame.payload.size() <= most);
            read(frame);
        }
        broken = broken || reader.Broken();
        FUZZ_CHECK(reader.Pending() <= sheetscript::kHeaderSize + most + piece);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = std::size_t(data[0]) + 1;
    ReadStream(data + 1, size - 1, piece, sheetscript::kMaxAnswerPayload, [](const sheetscript::Frame& frame) {
        sheetscript::Answer answer;
        if (!sheetscript::ReadAnswer(frame, kCapacity, answer))
            return;
        std::string again;
        switch (answer.kind) {
        case sheetscript::Kind::Values:
            FUZZ_CHECK(answer.first <= answer.last && answer.last <= answer.count && answer.count <= kCapacity);
            again = sheetscript::EncodeValues(answer.id, answer.count, answer.first, answer.last, answer.version);
            break;
        case sheetscript::Kind::Error:
            FUZZ_CHECK(answer.cause == sheetscript::Cause::Script || answer.cause == sheetscript::Cause::Memory);
            again = sheetscript::EncodeError(answer.id, answer.cause, answer.report);
            break;
        case sheetscript::Kind::Ready:
            FUZZ_CHECK(answer.version == sheetscript::kVersion);
            again = sheetscript::EncodeReady(answer.pid);
            break;
        default:
            FUZZ_CHECK(false);
        }
        sheetscript::FrameReader reader(sheetscript::kMaxAnswerPayload);
        reader.Feed(again.data(), again.size());
        sheetscript::Frame read;
        sheetscript::Answer same;
        FUZZ_CHECK(reader.Next(read) && sheetscript::ReadAnswer(read, kCapacity, same));
        FUZZ_CHECK(same.kind == answer.kind && same.id == answer.id && same.count == answer.count &&
              same.first == answer.first && same.last == answer.last && same.version == answer.version &&
              same.pid == answer.pid && same.report == answer.report);
    });
    ReadStream(data + 1, size - 1, piece, sheetscript::kMaxRequestPayload, [](const sheetscript::Frame& frame) {
        sheetscript::Evaluate request;
        if (!sheetscript::ReadEvaluate(frame, kCapacity, request))
            return;
        FUZZ_CHECK(request.count <= kCapacity);
        FUZZ_CHECK(request.mode == sheetscript::Mode::Draw || request.mode == sheetscript::Mode::Check);
    });
    return 0;
}
