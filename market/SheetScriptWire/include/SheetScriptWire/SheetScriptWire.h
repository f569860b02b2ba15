#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What a chart sheet and its script helper (the program SheetScriptHost) exchange: frames on
// a local stream socket, and the bars and the values of one answer in a region of shared
// memory that the sheet makes and the helper maps. One request is out at a time; the helper
// answers each with one frame of the same number.
//
// A frame is a header of three 32-bit little-endian words (kind, number, payload length)
// and the payload. Texts are UTF-8.
namespace sheetscript {

inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 12;
// The longest payload the sheet takes from a helper (an error report is cut to fit), and
// the longest the helper takes from the sheet (a formula's text).
inline constexpr std::uint32_t kMaxAnswerPayload = 64 * 1024;
inline constexpr std::uint32_t kMaxRequestPayload = 16u << 20;

enum class Kind : std::uint32_t {
    // helper to sheet
    Ready = 1,  // started and ready: version, process id
    Values = 2, // the text's values: their count, the range that differs from the values the
                // sheet holds, and the version of them; those values lie in the region's
                // answer column
    Error = 3,  // the text failed: the cause and the report
    // sheet to helper
    Evaluate = 16, // bars generation, bar count, mode, line key, version held, text
};

enum class Mode : std::uint32_t {
    Draw = 0,  // the values of the text's final expression over the bars
    Check = 1, // the same run, for the editors' Compile: only whether it draws
};

enum class Cause : std::uint32_t {
    Script = 0, // the script raised
    Memory = 1, // it needed more memory than its limit
};

struct Frame {
    Kind kind{};
    std::uint32_t id = 0;
    std::string payload;
};

// A whole frame's bytes.
std::string EncodeFrame(Kind kind, std::uint32_t id, std::string_view payload);
// `key` names the line whose values these are (0: none, as for a Check): the helper keeps a
// line's last values and answers only what differs from the version `held` the sheet says
// it holds of them (0: none, every value is sent).
std::string EncodeEvaluate(std::uint32_t id, std::uint32_t generation, std::uint32_t count, Mode mode,
                           std::uint32_t key, std::uint32_t held, std::string_view text);
std::string EncodeReady(std::uint32_t pid);
// The values [first, last) of the `count` differ from the version held; `version` names
// the new values (0: the helper keeps none).
std::string EncodeValues(std::uint32_t id, std::uint32_t count, std::uint32_t first, std::uint32_t last,
                         std::uint32_t version);
// The report is cut (at a character boundary) so that the frame stays within
// kMaxAnswerPayload.
std::string EncodeError(std::uint32_t id, Cause cause, std::string_view report);

// Cuts a byte stream into frames as the bytes come. A header of an unknown kind or with a
// payload longer than the reader takes breaks the stream for good: what follows cannot be
// told apart from garbage.
class FrameReader {
public:
    explicit FrameReader(std::uint32_t maxPayload) : m_maxPayload(maxPayload) {}
    void Feed(const char* data, std::size_t size) { m_buffer.append(data, size); }
    // The next whole frame; false when none is complete yet or the stream broke.
    bool Next(Frame& frame);
    bool Broken() const { return m_broken; }
    // Bytes kept that belong to no whole frame yet.
    std::size_t Pending() const { return m_buffer.size() - m_read; }

private:
    std::string m_buffer;
    std::size_t m_read = 0;
    std::uint32_t m_maxPayload;
    bool m_broken = false;
};

// An answer of the helper, read from a frame.
struct Answer {
    Kind kind{};
    std::uint32_t id = 0;
    std::uint32_t pid = 0;     // Ready
    std::uint32_t count = 0;   // Values
    std::uint32_t first = 0;   // Values: the range that differs
    std::uint32_t last = 0;
    std::uint32_t version = 0; // Values (Ready: the wire's version)
    Cause cause{};             // Error
    std::string report;        // Error
};
// False for a frame that is no well-formed answer, or whose values do not fit the region.
bool ReadAnswer(const Frame& frame, std::uint32_t capacity, Answer& answer);

// A request, read from a frame by the helper.
struct Evaluate {
    std::uint32_t id = 0;
    std::uint32_t generation = 0;
    std::uint32_t count = 0;
    Mode mode{};
    std::uint32_t key = 0;
    std::uint32_t held = 0;
    std::string text;
};
bool ReadEvaluate(const Frame& frame, std::uint32_t capacity, Evaluate& request);

// ---- the shared region: a header, the bars as six columns (open, high, low, close, volume,
// date), each holding `capacity` doubles with the newest bar first, then the answer column
// (`capacity` doubles, the oldest bar first, NaN where the text has no value).
inline constexpr int kColumns = 6;
inline constexpr std::uint32_t kRegionMagic = 0x4B535352; // "RSSK"
inline constexpr std::size_t kRegionHeader = 64;

std::size_t RegionSize(std::uint32_t capacity);
// Room for at least `bars` bars, rounded up, so that a chart growing bar by bar makes a new
// region seldom.
std::uint32_t CapacityFor(std::uint32_t bars);
// Writes the header of a new region.
void InitRegion(void* region, std::uint32_t capacity);
// True when the region of that size carries a header for that capacity.
bool CheckRegion(const void* region, std::size_t size, std::uint32_t capacity);
// The region's count of requests sent: the sheet raises it after each one, so that a helper
// that waits for the next while it is running sees it without a system call.
void MarkSent(void* region, std::uint32_t sent);
std::uint32_t SentCount(const void* region);
double* ColumnOf(void* region, std::uint32_t capacity, int column);
double* AnswerOf(void* region, std::uint32_t capacity);
const double* AnswerOf(const void* region, std::uint32_t capacity);

} // namespace sheetscript
