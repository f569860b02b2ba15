#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What the fuzz targets share: the failed-check stop, the input as bytes, and the Qt
// application some readers need.

// Stops the program when a property of the target does not hold: libFuzzer keeps the
// input as a crash, the replay test fails.
#define FUZZ_CHECK(condition)                                                                              \
    do {                                                                                                   \
        if (!(condition)) {                                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);              \
            std::abort();                                                                                  \
        }                                                                                                  \
    } while (false)

// A target's own loops over large blocks (a struct compared byte for byte) are its check, not
// code under test: outside the coverage instrumentation, which would trace every byte and
// take most of an input's time.
#if defined(__clang__)
#define FUZZ_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_NO_COVERAGE
#endif

// True when every byte of `mine` is zero or equal to the byte of `theirs` at its place: what
// a decoder filled from part of a record is what it fills from the whole.
FUZZ_NO_COVERAGE inline bool FuzzZeroOrSame(const void* mine, const void* theirs, std::size_t size)
{
    const auto* a = static_cast<const unsigned char*>(mine);
    const auto* b = static_cast<const unsigned char*>(theirs);
    std::size_t i = 0;
    // Eight bytes at a time where they are all zero or all the same, byte by byte elsewhere.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x == 0 || x == y)
            continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (a[j] != 0 && a[j] != b[j])
                return false;
    }
    for (; i < size; ++i)
        if (a[i] != 0 && a[i] != b[i])
            return false;
    return true;
}

// The input without a copy; valid during the call.
inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input read front to back, for targets that take their set-up from it; zeros (and
// empty byte runs) once it is used up, so that every input describes a whole run.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int below(int n) { return byte() % n; }
    bool flag() { return byte() & 1; }
    // Four bytes, big-endian (the byte order of the wire).
    quint32 dword()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return value;
    }
    // A number of the machine's byte order from the next sizeof(T) bytes.
    template <class T>
    T number()
    {
        T value = 0;
        const QByteArray bytes = take(sizeof(T));
        std::memcpy(&value, bytes.constData(), std::size_t(bytes.size()));
        return value;
    }
    // Up to n bytes, fewer at the end.
    QByteArray take(std::size_t n)
    {
        n = std::min(n, m_size - m_pos);
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return bytes;
    }
    QByteArray rest() { return take(m_size - m_pos); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A Qt application for the process, made on first use and kept until it ends.
template <class Application = QCoreApplication>
Application& FuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static Application* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private runtime folder and warns on every start without one.
        static QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        return new Application(argc, argv);
    }();
    return *application;
}
