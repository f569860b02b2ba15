// The crash handler: everything it needs (the record's path, the report values, the
// reporter's arguments, an alternate stack) is prepared while the program runs, so that
// at the fault it only calls functions that are safe in a signal handler.
#include "ScreenShell/CrashReport.h"

#include "CrashReportRecord.h"

#include "Memory/MemoryImpl.h"
#include "platform/Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>

extern char** environ;

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kAltStackSize = 256 * 1024;
constexpr size_t kValuesSize = 16 * 1024;
constexpr int kTimestampDigits = 14;

// The report values as the program last set them.
struct CrashValues {
    QString appName;
    QString dumpFolder;
    QString mainFolder;
    QString language = QStringLiteral("en");
    QString userId, ip, os, cpu, memory;
    QString server, caFile;
};

CrashValues& crashValues()
{
    static CrashValues values;
    return values;
}

// What the handler reads: plain bytes, filled before any fault.
struct PreparedCrash {
    char folder[PATH_MAX] = {};
    char path[PATH_MAX + 64] = {};
    size_t digitsAt = 0;
    char program[PATH_MAX] = {};
    char reporterSwitch[sizeof kCrashReporterSwitch] = {};
    char error[24] = {};
    char* argv[5] = {};
    char title[256] = {};
    char values[kValuesSize] = {};
    std::atomic<size_t> valuesLength{0};
    long utcOffset = 0;
    bool installed = false;
};

PreparedCrash g_crash;
alignas(16) char g_altStack[kAltStackSize];
volatile sig_atomic_t g_handling = 0;

void copyText(char* target, size_t size, const QByteArray& text)
{
    const size_t length = std::min(size - 1, size_t(text.size()));
    std::memcpy(target, text.constData(), length);
    target[length] = '\0';
}

// The values block of the record, rebuilt after every change. The handler reads the
// length before the bytes, so a change under way shows an empty or a whole block.
void prepareValues()
{
    const CrashValues& values = crashValues();
    QByteArray block;
    const auto line = [&block](const char* key, const QString& value) {
        block += key;
        block += '=';
        block += CrashReportValueLine(value).toUtf8();
        block += '\n';
    };
    line("appname", values.appName);
    line("language", values.language);
    line("mainfolder", values.mainFolder);
    line("userid", values.userId);
    line("ip", values.ip);
    line("os", values.os);
    line("cpu", values.cpu);
    line("memory", values.memory);
    line("server", values.server);
    line("cafile", values.caFile);
    block.truncate(kValuesSize);
    g_crash.valuesLength.store(0);
    std::memcpy(g_crash.values, block.constData(), size_t(block.size()));
    g_crash.valuesLength.store(size_t(block.size()));
}

void preparePaths()
{
    const CrashValues& values = crashValues();
    copyText(g_crash.folder, sizeof g_crash.folder, QFile::encodeName(values.dumpFolder));
    const QByteArray prefix = QFile::encodeName(QStringLiteral("%1/%2_").arg(values.dumpFolder, values.appName));
    const QByteArray path = prefix + QByteArray(kTimestampDigits, '0') + ".dmp";
    copyText(g_crash.path, sizeof g_crash.path, path);
    // The digits always fit; a folder too long for a path makes the record fail, not the handler.
    g_crash.digitsAt = std::min(size_t(prefix.size()), sizeof g_crash.path - 1 - kTimestampDigits - 4);
    copyText(g_crash.title, sizeof g_crash.title, values.appName.toUtf8() + " crash record\n");

    const QByteArray program = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    copyText(g_crash.program, sizeof g_crash.program, program.isEmpty() ? QByteArray("/proc/self/exe") : program);
    copyText(g_crash.reporterSwitch, sizeof g_crash.reporterSwitch, kCrashReporterSwitch);
    g_crash.argv[0] = g_crash.program;
    g_crash.argv[1] = g_crash.reporterSwitch;
    g_crash.argv[2] = g_crash.path;
    g_crash.argv[3] = nullptr;
    g_crash.argv[4] = nullptr;

    // The local time's distance from UTC now; the handler cannot ask the time zone.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    g_crash.utcOffset = local.tm_gmtoff;
}

// ---- inside the handler: only async-signal-safe calls from here on

void writeAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

// The digits of a number at the end of the buffer; the first digit's position.
size_t formatNumber(char* digits, size_t size, unsigned long long value, unsigned base)
{
    size_t at = size;
    do {
        digits[--at] = "0123456789ABCDEF"[value % base];
        value /= base;
    } while (value != 0 && at > 0);
    return at;
}

void writeNumber(int fd, unsigned long long value, unsigned base)
{
    char digits[32];
    const size_t at = formatNumber(digits, sizeof digits, value, base);
    writeAll(fd, digits + at, sizeof digits - at);
}

void writeMaps(int fd)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(maps, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        writeAll(fd, buffer, size_t(got));
    }
    ::close(maps);
}

void writeRecord(int signal, const void* address)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    FormatCrashTimestamp(now.tv_sec + g_crash.utcOffset, g_crash.path + g_crash.digitsAt);

    ::mkdir(g_crash.folder, 0700);
    const int fd = ::open(g_crash.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The reporter tells the user which file could not be written and why.
        char digits[sizeof g_crash.error];
        const size_t at = formatNumber(digits, sizeof digits - 1, static_cast<unsigned long long>(errno), 10);
        std::memcpy(g_crash.error, digits + at, sizeof digits - 1 - at);
        g_crash.error[sizeof digits - 1 - at] = '\0';
        g_crash.argv[3] = g_crash.error;
        return;
    }
    writeText(fd, g_crash.title);
    writeText(fd, "signal=");
    writeNumber(fd, static_cast<unsigned long long>(signal), 10);
    writeText(fd, "\naddress=0x");
    writeNumber(fd, reinterpret_cast<unsigned long long>(address), 16);
    writeText(fd, "\n");
    writeAll(fd, g_crash.values, g_crash.valuesLength.load());

    writeText(fd, kCrashBacktraceHead);
    void* frames[64];
    const int depth = backtrace(frames, 64);
    backtrace_symbols_fd(frames, depth, fd);
    writeText(fd, kCrashMapsHead);
    writeMaps(fd);
    ::close(fd);
}

// A plain copy of the process (no fork handlers run in it) that becomes the reporter; the
// faulting process waits for the user's answer, as it would for a box of its own.
void startReporter()
{
    const long child = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (child == 0) {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
#ifdef SYS_close_range
        // The reporter keeps none of the faulting program's files and connections.
        syscall(SYS_close_range, 3U, ~0U, 0U);
#endif
        execve("/proc/self/exe", g_crash.argv, environ);
        _exit(127);
    }
    if (child < 0)
        return;
    int status = 0;
    while (waitpid(pid_t(child), &status, 0) < 0 && errno == EINTR) {
    }
}

void endWithDefaultAction(int signal)
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // Pending until the handler returns; a fault of the code itself also comes again.
    raise(signal);
}

void crashHandler(int signal, siginfo_t* info, void*)
{
    if (g_handling) {
        endWithDefaultAction(signal);
        return;
    }
    g_handling = 1;
    const int savedErrno = errno;
    writeRecord(signal, info ? info->si_addr : nullptr);
    startReporter();
    errno = savedErrno;
    endWithDefaultAction(signal);
}

void setCrashValue(QString CrashValues::* member, const QString& text)
{
    crashValues().*member = text;
    prepareValues();
}

} // namespace

void InstallCrashReport(const QString& appName, const QString& dumpFolder, const QString& mainFolder)
{
    CrashValues& values = crashValues();
    values.appName = appName;
    values.dumpFolder = dumpFolder;
    values.mainFolder = mainFolder;
    values.language = QStringLiteral("en");
    values.server = CMemoryImpl::GetValue2(QStringLiteral("CrashReport"), QStringLiteral("Server")).trimmed();
    // A relative trust-anchor file lies below the installation.
    const QString caFile = CMemoryImpl::GetValue2(QStringLiteral("CrashReport"), QStringLiteral("CAFile")).trimmed();
    values.caFile = caFile.isEmpty() ? QString() : ResolvePath(caFile);
    QDir().mkpath(dumpFolder);
    preparePaths();
    prepareValues();

    // The first backtrace loads the unwinder; at the fault it must already be there.
    void* frames[4];
    backtrace(frames, 4);

    if (!g_crash.installed) {
        stack_t stack{};
        stack.ss_sp = g_altStack;
        stack.ss_size = sizeof g_altStack;
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action{};
    action.sa_sigaction = crashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kCrashSignals)
        sigaction(signal, &action, nullptr);
    g_crash.installed = true;
}

void SetCrashReportLanguage(const QString& language)
{
    setCrashValue(&CrashValues::language, language);
}

void SetCrashReportUserId(const QString& userId)
{
    setCrashValue(&CrashValues::userId, userId);
}

void SetCrashReportIp(const QString& ip)
{
    setCrashValue(&CrashValues::ip, ip);
}

void SetCrashReportOs(const QString& os)
{
    setCrashValue(&CrashValues::os, os);
}

void SetCrashReportCpu(const QString& cpu)
{
    setCrashValue(&CrashValues::cpu, cpu);
}

void SetCrashReportMemory(const QString& memory)
{
    setCrashValue(&CrashValues::memory, memory);
}

void SetCrashReportValuesFromLogin()
{
    const auto login = [](const char* key) {
        return CMemoryImpl::GetValue2(QStringLiteral("Login"), QLatin1String(key));
    };
    SetCrashReportLanguage(
        CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en")));
    SetCrashReportUserId(login("USERID"));
    SetCrashReportIp(login("IP"));
    SetCrashReportOs(login("OsVer"));
    // The main frame has read the processor's name from /proc/cpuinfo.
    SetCrashReportCpu(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("CPUName")));
    struct sysinfo machine{};
    if (sysinfo(&machine) == 0) {
        const double bytes = double(machine.totalram) * double(machine.mem_unit);
        SetCrashReportMemory(QString::asprintf("%.0fGB", bytes / 1024.0 / 1024.0 / 1024.0));
    }
}
