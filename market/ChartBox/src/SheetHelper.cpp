/*
 * Runs the script helper as a child process, exchanging frames over a Unix socket pair and bar
 * data through shared memory. EnsureCapacity has to succeed before Start, because the process is
 * handed the region's descriptor and capacity. Send queues requests, OnWritable drains the queue,
 * and OnReadable turns incoming bytes into answers for the handler. A helper that ends by itself
 * or answers badly goes through End, while Stop cuts the signals before it kills.
 */
#include "SheetHelper.h"

#include "platform/Process.h"

#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace chartbox {

namespace {

const QString kProgram = QStringLiteral("SheetScriptHost");
// Where the helper finds its socket and its region (its arguments say so too).
constexpr int kChildSocket = 3;
constexpr int kChildRegion = 4;
// A helper that closed its socket and has not ended after this long is killed.
constexpr int kEndingMs = 2000;

// After a crash exit the exit code is taken as the signal number, so 9 gives the system's text for
// SIGKILL.
QString EndOf(const QProcess& process)
{
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode();
        const char* name = signal > 0 ? ::strsignal(signal) : nullptr;
        return QStringLiteral("the sheet's Python helper ended on signal %1 (%2)")
            .arg(signal)
            .arg(QString::fromLocal8Bit(name ? name : "unknown"));
    }
    return QStringLiteral("the sheet's Python helper ended with exit code %1").arg(process.exitCode());
}

} // namespace

CSheetHelper::CSheetHelper(int timeLimitMs, qint64 memoryLimit, AnswerHandler answers, EndHandler ended)
    : m_timeLimitMs(timeLimitMs), m_memoryLimit(memoryLimit), m_answers(std::move(answers)), m_ended(std::move(ended))
{
}

CSheetHelper::~CSheetHelper()
{
    *m_alive = false;
    // The flag is already false here, so an OnReadable still on the stack returns without touching
    // a member. The process is stopped before its region is unmapped.
    Stop();
    FreeRegion();
}

// The new region is complete before the old one is given up, so a failure leaves the current one
// usable. Nothing is copied across: the columns have to be filled again, and a helper started
// earlier still has the old region.
bool CSheetHelper::EnsureCapacity(std::uint32_t bars, QString& error)
{
    if (m_region && m_capacity >= bars)
        return true;
    const std::uint32_t capacity = sheetscript::CapacityFor(bars);
    const std::size_t size = sheetscript::RegionSize(capacity);
    const int fd = ::memfd_create("kavra-sheet-region", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, off_t(size)) != 0) {
        // The message takes errno before close can overwrite it.
        error = QStringLiteral("no shared memory for %1 bars: %2").arg(bars).arg(QString::fromLocal8Bit(::strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    void* region = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (region == MAP_FAILED) {
        error = QStringLiteral("no shared memory for %1 bars: %2").arg(bars).arg(QString::fromLocal8Bit(::strerror(errno)));
        ::close(fd);
        return false;
    }
    FreeRegion();
    m_regionFd = fd;
    m_region = region;
    m_regionSize = size;
    m_capacity = capacity;
    sheetscript::InitRegion(m_region, m_capacity);
    return true;
}

// May be called with nothing held. The pointer and capacity are reset together, since
// EnsureCapacity judges by both.
void CSheetHelper::FreeRegion()
{
    if (m_region)
        ::munmap(m_region, m_regionSize);
    if (m_regionFd >= 0)
        ::close(m_regionFd);
    m_region = nullptr;
    m_regionFd = -1;
    m_regionSize = 0;
    m_capacity = 0;
}

// The pointer lies inside the mapping, so it is dead once EnsureCapacity has made a larger region.
double* CSheetHelper::Column(int column) const
{
    return sheetscript::ColumnOf(m_region, m_capacity, column);
}

const double* CSheetHelper::Answer() const
{
    return sheetscript::AnswerOf(static_cast<const void*>(m_region), m_capacity);
}

// True means only that the start was requested; a program that cannot be run is reported through
// errorOccurred and End.
bool CSheetHelper::Start(QString& error)
{
    Stop();
    if (!m_region) {
        error = QStringLiteral("the sheet has no shared region");
        return false;
    }
    const QString program = ResolveProgramPath(kProgram);
    if (program.isEmpty()) {
        error = QStringLiteral("the program %1 is not in the program folder").arg(kProgram);
        return false;
    }
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        error = QStringLiteral("no socket for the helper: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    // The arguments carry no names, so their order is the agreement with the helper. The
    // descriptor numbers are those the modifier below sets up, not this side's own.
    m_process->setArguments({QString::number(kChildSocket), QString::number(kChildRegion), QString::number(m_capacity),
                             QString::number(m_timeLimitMs), QString::number(m_memoryLimit),
                             QString::number(::getpid())});
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    const int childSocket = pair[1], region = m_regionFd;
    m_process->setChildProcessModifier([childSocket, region] {
        // In the new process before it runs the helper: the two descriptors at their places,
        // open across the program's start (dup2 clears close-on-exec); every other stays
        // closed on exec. Copies first, so that neither place overwrites the other.
        const int socketCopy = ::fcntl(childSocket, F_DUPFD_CLOEXEC, 10);
        // Copies are numbered from 10 up, clear of 3 and 4. Were the region at 3 in this process,
        // putting the socket there directly would close it.
        const int regionCopy = ::fcntl(region, F_DUPFD_CLOEXEC, 10);
        ::dup2(socketCopy, kChildSocket);
        ::dup2(regionCopy, kChildRegion);
    });
    QObject::connect(m_process.get(), &QProcess::finished, &m_context, [this] {
        if (m_process)
            End(EndOf(*m_process));
    });
    QObject::connect(m_process.get(), &QProcess::errorOccurred, &m_context, [this](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart && m_process)
            End(QStringLiteral("the sheet's Python helper did not start: %1").arg(m_process->errorString()));
    });
    // After the start this side closes its copy of the child's end; while it stayed open, read
    // would not see the end of the stream when the helper goes.
    m_process->start();
    ::close(pair[1]);
    m_socket = pair[0];
    ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    m_reader = std::make_unique<sheetscript::FrameReader>(sheetscript::kMaxAnswerPayload);
    m_readable = new QSocketNotifier(m_socket, QSocketNotifier::Read, &m_context);
    QObject::connect(m_readable, &QSocketNotifier::activated, &m_context, [this] { OnReadable(); });
    // A socket is nearly always ready for writing, so this notifier is on only while bytes are
    // left over.
    m_writable = new QSocketNotifier(m_socket, QSocketNotifier::Write, &m_context);
    m_writable->setEnabled(false);
    QObject::connect(m_writable, &QSocketNotifier::activated, &m_context, [this] { OnWritable(); });
    return true;
}

bool CSheetHelper::IsRunning() const
{
    return m_process != nullptr;
}

// The notifiers go before the descriptor they watch. The -1 socket and the empty reader also tell
// a running read or write loop to stop.
void CSheetHelper::CloseSocket()
{
    delete m_readable;
    delete m_writable;
    m_readable = m_writable = nullptr;
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_outgoing.clear();
    m_reader.reset();
}

// The signals are cut before the kill, so that finished cannot reach End. Blocks for up to a
// second until the killed process is collected.
void CSheetHelper::Stop()
{
    CloseSocket();
    if (std::unique_ptr<QProcess> process = std::move(m_process)) {
        process->disconnect(&m_context);
        process->kill();
        process->waitForFinished(1000);
    }
}

// Everything is taken down before m_ended is called and no member is used after it, so the handler
// finds IsRunning false and may start a new helper.
void CSheetHelper::End(const QString& why)
{
    CloseSocket();
    if (m_process) {
        // Called from the process's own signals: it goes once they have returned.
        m_process->disconnect(&m_context);
        if (m_process->state() != QProcess::NotRunning)
            m_process->kill();
        m_process.release()->deleteLater();
    }
    m_ended(why);
}

// New bytes go behind those still queued, which keeps the requests in order. Without a socket the
// request is dropped and not marked as sent.
void CSheetHelper::Send(std::uint32_t id, const std::string& bytes)
{
    if (m_socket < 0)
        return;
    m_outgoing += bytes;
    OnWritable();
    sheetscript::MarkSent(m_region, id);
}

void CSheetHelper::OnWritable()
{
    while (m_socket >= 0 && !m_outgoing.empty()) {
        // The socket may take 60 of 100 queued bytes; the other 40 then wait for the notifier.
        // MSG_NOSIGNAL makes writing to a closed peer an error instead of a SIGPIPE, which by
        // default ends this process.
        const ssize_t n = ::send(m_socket, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            // The helper has gone; its end is reported when the process ends.
            m_outgoing.clear();
            break;
        }
        m_outgoing.erase(0, size_t(n));
    }
    if (m_writable)
        m_writable->setEnabled(!m_outgoing.empty());
}

void CSheetHelper::OnReadable()
{
    // A copy of the shared flag, because the member itself is destroyed with the object.
    const std::shared_ptr<bool> alive = m_alive;
    char buffer[16 * 1024];
    for (;;) {
        // Checked on each round, since an answer handler may have called Stop.
        if (m_socket < 0 || !m_reader)
            return;
        const ssize_t n = ::read(m_socket, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) {
            // The helper is ending: its process tells how. One that does not end is killed.
            if (m_readable)
                m_readable->setEnabled(false);
            // The timer compares this pointer with the current process before using it, as the
            // helper may be gone or replaced by then.
            QProcess* process = m_process.get();
            QTimer::singleShot(kEndingMs, &m_context, [this, process] {
                if (m_process.get() == process && process && process->state() != QProcess::NotRunning)
                    process->kill();
            });
            return;
        }
        // One read can bring part of a frame or several, so bytes are collected in the reader and
        // frames taken out until none is ready.
        m_reader->Feed(buffer, size_t(n));
        sheetscript::Frame frame;
        while (m_reader && m_reader->Next(frame)) {
            sheetscript::Answer answer;
            if (!sheetscript::ReadAnswer(frame, m_capacity, answer)) {
                End(QStringLiteral("the sheet's Python helper answered what is no answer"));
                return;
            }
            m_answers(answer);
            if (!*alive)
                return;
        }
        if (m_reader && m_reader->Broken()) {
            End(QStringLiteral("the sheet's Python helper answered what is no answer"));
            return;
        }
    }
}

bool CSheetHelper::WaitForBytes(int ms)
{
    if (m_socket < 0)
        return m_process && m_process->waitForFinished(ms);
    // Queued bytes are pushed out first, because the write notifier cannot fire while this call
    // blocks the event loop.
    OnWritable();
    pollfd watched{m_socket, POLLIN, 0};
    if (::poll(&watched, 1, ms) <= 0)
        return false;
    OnReadable();
    // A helper that closed its socket has ended or is ending: its end is reported now.
    if (m_readable && !m_readable->isEnabled() && m_process)
        m_process->waitForFinished(ms);
    return true;
}

} // namespace chartbox
