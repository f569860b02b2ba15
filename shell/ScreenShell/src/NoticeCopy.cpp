// Sized copies of server notices: a small head before the bytes keeps their count, and the
// pointer the frame posts points past it.
#include "NoticeCopy.h"

#include "platform/CodePage.h"

#include <atomic>
#include <cstring>
#include <new>

namespace {

// The head of a copy, aligned so that the bytes after it are.
struct alignas(std::max_align_t) NoticeCopyHead {
    DWORD size;
};

std::atomic<int> g_liveCopies{0};

NoticeCopyHead* headOf(LPARAM copy)
{
    return reinterpret_cast<NoticeCopyHead*>(reinterpret_cast<BYTE*>(copy) - sizeof(NoticeCopyHead));
}

} // namespace

namespace NoticeCopy {

BYTE* Make(const void* data, DWORD size)
{
    auto* block = new (std::nothrow) BYTE[sizeof(NoticeCopyHead) + std::size_t(size) + 1];
    if (!block)
        return nullptr;
    reinterpret_cast<NoticeCopyHead*>(block)->size = size;
    BYTE* bytes = block + sizeof(NoticeCopyHead);
    if (size && data)
        std::memcpy(bytes, data, size);
    else if (size)
        std::memset(bytes, 0, size);
    bytes[size] = 0;
    ++g_liveCopies;
    return bytes;
}

DWORD Size(LPARAM copy)
{
    return copy ? headOf(copy)->size : 0;
}

void Free(LPARAM copy)
{
    if (!copy)
        return;
    delete[] reinterpret_cast<BYTE*>(headOf(copy));
    --g_liveCopies;
}

int LiveCount()
{
    return g_liveCopies.load();
}

QByteArray Text(const BYTE* data, DWORD size, DWORD offset, int width)
{
    if (!data || offset >= size)
        return {};
    DWORD end = size;
    if (width >= 0 && DWORD(width) < size - offset)
        end = offset + DWORD(width);
    const auto* begin = reinterpret_cast<const char*>(data + offset);
    const void* zero = std::memchr(begin, 0, end - offset);
    const qsizetype length = zero ? static_cast<const char*>(zero) - begin : qsizetype(end - offset);
    return QByteArray(begin, length);
}

QString AnsiText(const BYTE* data, DWORD size, DWORD offset, int width)
{
    return FromAnsi(Text(data, size, offset, width), CP_ACP);
}

int Int32(const BYTE* data, DWORD size, DWORD offset)
{
    if (!data || size < 4 || offset > size - 4)
        return 0;
    const BYTE* p = data + offset;
    return int(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

} // namespace NoticeCopy
