// The script helper of a chart sheet: the sheet's user indicators and strategies run here,
// in a process of the sheet's own, where none of the terminal's objects exist. The sheet
// starts it with a stream socket and a shared region (SheetScriptWire.h), sends it one
// formula at a time and kills it when an answer does not come within the time limit; the
// system caps its memory (an address-space limit set once the interpreter is ready), so
// that whatever a script does inside compiled code it can neither hold nor take down the
// terminal.
//
//   SheetScriptHost <socket fd> <region fd> <capacity> <time limit ms> <memory limit bytes> <terminal pid>
#include "SheetInterpreter.h"

#include "SheetScriptWire/SheetScriptWire.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <immintrin.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Built with AddressSanitizer, an allocation past the address-space limit fails as it does
// without it (the script gets a MemoryError) instead of ending the helper with a report.
// Without the sanitizer nothing calls it.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

struct Arguments {
    int socket = -1;
    int region = -1;
    std::uint32_t capacity = 0;
    pyengine::RunLimits limits;
    long long parent = 0;
};

bool Number(const char* text, long long least, long long most, long long& out)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno || !end || *end || end == text || value < least || value > most)
        return false;
    out = value;
    return true;
}

bool Parse(int argc, char** argv, Arguments& a)
{
    long long socket = 0, region = 0, capacity = 0, milliseconds = 0, bytes = 0;
    if (argc != 7 || !Number(argv[1], 0, INT_MAX, socket) || !Number(argv[2], 0, INT_MAX, region) ||
        !Number(argv[3], 1, 0xFFFFFFFFll, capacity) || !Number(argv[4], 0, INT_MAX, milliseconds) ||
        !Number(argv[5], 0, LLONG_MAX, bytes) || !Number(argv[6], 1, INT_MAX, a.parent))
        return false;
    a.socket = int(socket);
    a.region = int(region);
    a.capacity = std::uint32_t(capacity);
    a.limits.milliseconds = int(milliseconds);
    a.limits.bytes = bytes;
    return true;
}

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return ".";
    std::string file(path, size_t(length));
    const std::string::size_type slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

// The address space the process uses now (bytes); 0 when it cannot be read.
unsigned long long AddressSpaceInUse()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    unsigned long long kilobytes = 0;
    while (std::fgets(line, sizeof(line), status))
        if (std::sscanf(line, "VmSize: %llu kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes * 1024;
}

// From here on the system refuses any mapping past what the process has and the limit:
// the interpreter's heap, numpy's arrays, PyAnalysis's series, thread stacks alike. Hard and
// soft alike, so that no script can raise it again.
bool LimitAddressSpace(std::int64_t bytes)
{
    if (bytes <= 0)
        return true;
    const unsigned long long now = AddressSpaceInUse();
    if (!now)
        return false;
    const rlimit limit{rlim_t(now + std::uint64_t(bytes)), rlim_t(now + std::uint64_t(bytes))};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// Closes every descriptor the terminal may have left open but the standard ones and the two
// given.
void CloseInherited(int keep1, int keep2)
{
    const unsigned low = unsigned(std::min(keep1, keep2)), high = unsigned(std::max(keep1, keep2));
    const auto closeRange = [](unsigned first, unsigned last) {
        if (first <= last)
            ::close_range(first, last, 0);
    };
    closeRange(3, low - 1);
    closeRange(low + 1, high - 1);
    closeRange(high + 1, ~0u);
}

// Waits a fraction of a millisecond for the sheet's next request without sleeping: the
// region's count of requests sent passes the last one answered when one is on its way.
// True when one came.
bool NextSoon(const void* region, std::uint32_t seen)
{
    constexpr auto kLook = std::chrono::microseconds(200);
    const auto until = std::chrono::steady_clock::now() + kLook;
    int spins = 0;
    while (sheetscript::SentCount(region) == seen) {
        _mm_pause();
        if (++spins % 64 == 0 && std::chrono::steady_clock::now() >= until)
            return false;
    }
    return true;
}

int Fail(const std::string& what)
{
    std::fprintf(stderr, "SheetScriptHost: %s\n", what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments a;
    if (!Parse(argc, argv, a))
        return Fail("usage: SheetScriptHost <socket fd> <region fd> <capacity> <time limit ms> "
                    "<memory limit bytes> <terminal pid>");
    // Ends with the terminal, also when the terminal is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(a.parent))
        return Fail("the terminal has gone");
    if (a.socket < 3 || a.region < 3 || a.socket == a.region)
        return Fail("the socket and the region must be descriptors of their own");
    CloseInherited(a.socket, a.region);
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGINT, SIG_IGN);
    // A script's numerical libraries compute on one core: the terminal's other sheets and
    // screens keep theirs.
    for (const char* name : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
        ::setenv(name, "1", 1);

    struct stat info {};
    if (::fstat(a.region, &info) != 0)
        return Fail("no shared region");
    const size_t size = size_t(info.st_size);
    void* region = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, a.region, 0);
    if (region == MAP_FAILED || !sheetscript::CheckRegion(region, size, a.capacity))
        return Fail("the shared region does not fit its capacity");
    ::close(a.region);

    sheethost::SheetInterpreter interpreter;
    std::string error;
    if (!interpreter.Start(ProgramFolder(), a.limits, error))
        return Fail(error);
    // The script's limit, and room for the lines' last values the helper keeps.
    if (!LimitAddressSpace(a.limits.bytes > 0 ? a.limits.bytes + std::int64_t(sheethost::SheetInterpreter::kKeptBudget) : 0))
        return Fail("the memory limit cannot be set");
    if (!WriteAll(a.socket, sheetscript::EncodeReady(std::uint32_t(::getpid()))))
        return Fail("the terminal does not listen");

    const double* columns[sheetscript::kColumns];
    for (int c = 0; c < sheetscript::kColumns; ++c)
        columns[c] = sheetscript::ColumnOf(region, a.capacity, c);
    double* answer = sheetscript::AnswerOf(region, a.capacity);
    sheetscript::FrameReader reader(sheetscript::kMaxRequestPayload);
    char buffer[64 * 1024];
    bool answered = false;
    std::uint32_t lastId = 0;
    for (;;) {
        // Right after an answer the sheet often sends its next text (a chart's lines one
        // after another): the helper looks for it a moment before it sleeps, so that the
        // text does not wait for the helper to be woken.
        if (answered)
            NextSoon(region, lastId);
        const ssize_t n = ::read(a.socket, buffer, sizeof(buffer));
        answered = false;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the sheet has gone
        reader.Feed(buffer, size_t(n));
        sheetscript::Frame frame;
        while (reader.Next(frame)) {
            sheetscript::Evaluate request;
            if (!sheetscript::ReadEvaluate(frame, a.capacity, request))
                return Fail("a request that is none");
            const sheethost::SheetInterpreter::Outcome outcome = interpreter.Evaluate(request, columns, answer);
            const std::string reply =
                outcome.ok ? sheetscript::EncodeValues(request.id, request.count, outcome.first, outcome.last,
                                                       outcome.version)
                           : sheetscript::EncodeError(request.id, outcome.cause, outcome.report);
            if (!WriteAll(a.socket, reply))
                break;
            answered = true;
            lastId = request.id;
        }
        if (reader.Broken())
            return Fail("the request stream broke");
    }
    // Nothing to tidy: the sheet has gone, and the interpreter ends with the process.
    std::fflush(stderr);
    ::_exit(0);
}
