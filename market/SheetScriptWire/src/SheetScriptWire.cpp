/*
 * Packs requests and answers into frames, takes them apart again and lays out the shared region.
 * The Encode functions build a payload word by word and EncodeFrame puts the header before it; on
 * the other side FrameReader yields whole frames, which ReadAnswer or ReadEvaluate check before
 * use. The offsets read there must match the order written here. InitRegion has to run before
 * CheckRegion can accept a region.
 */
#include "SheetScriptWire/SheetScriptWire.h"

#include <atomic>
#include <cstring>

namespace sheetscript {

namespace {

// Shifting makes the byte order independent of the machine: 0x01020304 goes out as 04 03 02 01.
void PutWord(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {char(value & 0xff), char(value >> 8 & 0xff), char(value >> 16 & 0xff),
                           char(value >> 24 & 0xff)};
    out.append(bytes, 4);
}

std::uint32_t WordAt(const char* at)
{
    // Plain char may be signed, and a byte of 0x80 would then widen to 0xFFFFFF80 and spoil the
    // higher bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

bool KnownKind(std::uint32_t kind)
{
    switch (Kind(kind)) {
    case Kind::Ready:
    case Kind::Values:
    case Kind::Error:
    case Kind::Evaluate:
        return true;
    }
    return false;
}

// The longest prefix of the text that ends at a character boundary of UTF-8.
std::string_view CutAtCharacter(std::string_view text, std::size_t most)
{
    if (text.size() <= most)
        return text;
    std::size_t end = most;
    // text[end] is the first byte left out and exists, as the text is longer than `most`. While it
    // continues a character the cut moves back: for the bytes 61 C3 A9 and a limit of 2, A9 moves
    // it to 1, where C3 starts a character, and only 61 is kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

constexpr std::size_t kRoundTo = 4096;
// The words before an Evaluate's text.
constexpr std::size_t kEvaluateHeader = 20;

} // namespace

std::string EncodeFrame(Kind kind, std::uint32_t id, std::string_view payload)
{
    std::string out;
    out.reserve(kHeaderSize + payload.size());
    PutWord(out, std::uint32_t(kind));
    PutWord(out, id);
    PutWord(out, std::uint32_t(payload.size()));
    out.append(payload);
    return out;
}

std::string EncodeEvaluate(std::uint32_t id, std::uint32_t generation, std::uint32_t count, Mode mode,
                           std::uint32_t key, std::uint32_t held, std::string_view text)
{
    std::string payload;
    PutWord(payload, generation);
    PutWord(payload, count);
    PutWord(payload, std::uint32_t(mode));
    PutWord(payload, key);
    PutWord(payload, held);
    // The five words before the text count towards the limit too. A payload above the reader's
    // maximum would break the stream for good, so the text is cut instead.
    payload.append(CutAtCharacter(text, kMaxRequestPayload - kEvaluateHeader));
    return EncodeFrame(Kind::Evaluate, id, payload);
}

std::string EncodeReady(std::uint32_t pid)
{
    std::string payload;
    PutWord(payload, kVersion);
    PutWord(payload, pid);
    // Ready answers no request, so it has the number 0, and ReadAnswer refuses any other.
    return EncodeFrame(Kind::Ready, 0, payload);
}

std::string EncodeValues(std::uint32_t id, std::uint32_t count, std::uint32_t first, std::uint32_t last,
                         std::uint32_t version)
{
    std::string payload;
    for (const std::uint32_t word : {count, first, last, version})
        PutWord(payload, word);
    return EncodeFrame(Kind::Values, id, payload);
}

std::string EncodeError(std::uint32_t id, Cause cause, std::string_view report)
{
    std::string payload;
    PutWord(payload, std::uint32_t(cause));
    payload.append(CutAtCharacter(report, kMaxAnswerPayload - 4));
    return EncodeFrame(Kind::Error, id, payload);
}

bool FrameReader::Next(Frame& frame)
{
    if (m_broken || Pending() < kHeaderSize)
        return false;
    const char* at = m_buffer.data() + m_read;
    const std::uint32_t kind = WordAt(at);
    const std::uint32_t length = WordAt(at + 8);
    // Checked before waiting for the payload, so that a senseless length does not make the buffer
    // grow while the reader waits for bytes that may never come.
    if (!KnownKind(kind) || length > m_maxPayload) {
        m_broken = true;
        m_buffer.clear();
        m_read = 0;
        return false;
    }
    // Nothing has been consumed yet, so the next call reads the same header again once more bytes
    // were fed.
    if (Pending() < kHeaderSize + length)
        return false;
    frame.kind = Kind(kind);
    frame.id = WordAt(at + 4);
    // The payload is copied, since the trimming below makes `at` invalid.
    frame.payload.assign(at + kHeaderSize, length);
    m_read += kHeaderSize + length;
    // What was read goes once it is most of the buffer, so that the buffer stays small.
    if (m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    } else if (m_read > 64 * 1024 && m_read * 2 > m_buffer.size()) {
        // With 70000 of 100000 bytes read, the remaining 30000 move to the front. With 70000 of
        // 200000 read they stay, as the move would cost more than it frees.
        m_buffer.erase(0, m_read);
        m_read = 0;
    }
    return true;
}

bool ReadAnswer(const Frame& frame, std::uint32_t capacity, Answer& answer)
{
    const std::string& p = frame.payload;
    // Clears what an earlier answer left. When the result is false, some fields may already be
    // filled and must not be used.
    answer = Answer{};
    answer.kind = frame.kind;
    answer.id = frame.id;
    switch (frame.kind) {
    case Kind::Ready:
        if (p.size() != 8 || frame.id != 0)
            return false;
        answer.version = WordAt(p.data());
        answer.pid = WordAt(p.data() + 4);
        return answer.version == kVersion;
    case Kind::Values:
        if (p.size() != 16)
            return false;
        answer.count = WordAt(p.data());
        answer.first = WordAt(p.data() + 4);
        answer.last = WordAt(p.data() + 8);
        answer.version = WordAt(p.data() + 12);
        // Together these keep the range inside the answer column. An equal first and last is an
        // empty range; a count of 100 with first 99 and last 100 means that one value differs.
        return answer.count <= capacity && answer.first <= answer.last && answer.last <= answer.count;
    case Kind::Error: {
        if (p.size() < 4)
            return false;
        const std::uint32_t cause = WordAt(p.data());
        if (cause > std::uint32_t(Cause::Memory))
            return false;
        answer.cause = Cause(cause);
        answer.report.assign(p, 4, std::string::npos);
        return true;
    }
    // FrameReader lets the kinds of both directions through, so a request coming from the helper
    // is refused here.
    case Kind::Evaluate:
        return false;
    }
    return false;
}

bool ReadEvaluate(const Frame& frame, std::uint32_t capacity, Evaluate& request)
{
    const std::string& p = frame.payload;
    if (frame.kind != Kind::Evaluate || p.size() < kEvaluateHeader)
        return false;
    request.id = frame.id;
    request.generation = WordAt(p.data());
    request.count = WordAt(p.data() + 4);
    const std::uint32_t mode = WordAt(p.data() + 8);
    // The count is held against the capacity here, so that a run over the bars stays inside the
    // columns. The text may be empty.
    if (request.count > capacity || mode > std::uint32_t(Mode::Check))
        return false;
    request.mode = Mode(mode);
    request.key = WordAt(p.data() + 12);
    request.held = WordAt(p.data() + 16);
    request.text.assign(p, kEvaluateHeader, std::string::npos);
    return true;
}

std::size_t RegionSize(std::uint32_t capacity)
{
    // One column more than the bars need, for the answer. The product is formed in size_t: a
    // capacity of 4096 gives 64 + 7 * 4096 * 8 = 229440 bytes.
    return kRegionHeader + std::size_t(kColumns + 1) * capacity * sizeof(double);
}

std::uint32_t CapacityFor(std::uint32_t bars)
{
    // Half as much again plus one, then up to a multiple of 4096: 3000 bars want 4501 and get
    // 8192, and 0 bars get 4096. The sum is made in 64 bits because it can exceed 32; the cap is
    // the largest multiple of 4096 that fits in 32.
    const std::uint64_t wanted = std::uint64_t(bars) + bars / 2 + 1;
    const std::uint64_t rounded = (wanted + kRoundTo - 1) / kRoundTo * kRoundTo;
    return rounded > 0xFFFFF000u ? 0xFFFFF000u : std::uint32_t(rounded);
}

void InitRegion(void* region, std::uint32_t capacity)
{
    auto* words = static_cast<std::uint32_t*>(region);
    words[0] = kRegionMagic;
    words[1] = capacity;
    words[2] = 0;
}

bool CheckRegion(const void* region, std::size_t size, std::uint32_t capacity)
{
    // The size comes first, so the header words are read only from a region large enough to hold
    // them.
    if (!region || size < RegionSize(capacity))
        return false;
    const auto* words = static_cast<const std::uint32_t*>(region);
    return words[0] == kRegionMagic && words[1] == capacity;
}

void MarkSent(void* region, std::uint32_t sent)
{
    // The release pairs with the acquire in SentCount: a helper that sees the new count also sees
    // what the sheet wrote before it.
    std::atomic_ref<std::uint32_t>(static_cast<std::uint32_t*>(region)[2]).store(sent, std::memory_order_release);
}

std::uint32_t SentCount(const void* region)
{
    // The atomic_ref is made over a non-const word, hence the cast; the load itself writes
    // nothing.
    auto* words = const_cast<std::uint32_t*>(static_cast<const std::uint32_t*>(region));
    return std::atomic_ref<std::uint32_t>(words[2]).load(std::memory_order_acquire);
}

double* ColumnOf(void* region, std::uint32_t capacity, int column)
{
    // The header of 64 bytes is a multiple of 8, so the doubles are as well aligned as the region.
    // With a capacity of 4096, column 1 starts at 64 + 32768 = 32832.
    return reinterpret_cast<double*>(static_cast<char*>(region) + kRegionHeader) + std::size_t(column) * capacity;
}

double* AnswerOf(void* region, std::uint32_t capacity)
{
    // The bars use columns 0 to 5, so index 6 is the column right behind them.
    return ColumnOf(region, capacity, kColumns);
}

const double* AnswerOf(const void* region, std::uint32_t capacity)
{
    return reinterpret_cast<const double*>(static_cast<const char*>(region) + kRegionHeader) +
           std::size_t(kColumns) * capacity;
}

} // namespace sheetscript
