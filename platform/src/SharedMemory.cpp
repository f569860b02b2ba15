#include "platform/SharedMemory.h"

#include "RuntimeDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

Q_LOGGING_CATEGORY(lcShm, "kavra.platform.shm")

using kavra::platform::detail::FileLock;
using kavra::platform::detail::runtimeDir;

// Every process holding a block keeps a shared lock on it; the last one to close finds
// it can take the lock exclusively and removes the object. Opening and closing run under
// one lock file so that a block is never removed between another process's open and lock.

QString CSharedMemory::ObjectName(const QString& name)
{
    // The runtime folder tells apart the blocks of tests running side by side.
    const QByteArray folder = QCryptographicHash::hash(runtimeDir().toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("/kavra-%1-%2-%3").arg(getuid()).arg(QString::fromLatin1(folder), safe);
}

bool CSharedMemory::Create(const QString& name, std::size_t size)
{
    return Map(name, size, true);
}

bool CSharedMemory::Open(const QString& name)
{
    return Map(name, 0, false);
}

bool CSharedMemory::Map(const QString& name, std::size_t size, bool create)
{
    Close();
    if (name.isEmpty() || (create && size == 0))
        return false;
    FileLock guard(QStringLiteral("shm.lock"));
    const QByteArray object = QFile::encodeName(ObjectName(name));

    int fd = ::shm_open(object.constData(), O_RDWR | O_CLOEXEC, 0600);
    m_existed = fd >= 0;
    if (fd < 0 && create)
        fd = ::shm_open(object.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (create)
            qCWarning(lcShm) << "cannot create shared memory" << name << strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != getuid() || (st.st_mode & 077) != 0) {
        qCWarning(lcShm) << "shared memory" << name << "belongs to another user or is open to others, refused";
        ::close(fd);
        return false;
    }
    if (!m_existed && ::ftruncate(fd, off_t(size)) != 0) {
        ::close(fd);
        ::shm_unlink(object.constData());
        return false;
    }
    const std::size_t mapped = m_existed ? std::size_t(st.st_size) : size;
    if (mapped == 0 || ::flock(fd, LOCK_SH) != 0) {
        ::close(fd);
        return false;
    }
    void* data = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    m_name = name;
    m_fd = fd;
    m_data = data;
    m_size = mapped;
    return true;
}

void CSharedMemory::Close()
{
    if (!m_data)
        return;
    FileLock guard(QStringLiteral("shm.lock"));
    ::munmap(m_data, m_size);
    // Taking the lock exclusively succeeds only when no other process holds the block.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        ::shm_unlink(QFile::encodeName(ObjectName(m_name)).constData());
    ::close(m_fd);
    m_fd = -1;
    m_data = nullptr;
    m_size = 0;
    m_name.clear();
}
