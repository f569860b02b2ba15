#pragma once

#include "platform/Export.h"

#include <QString>

#include <cstddef>

// A named block of memory shared by the processes of one user ("Socket1.shm"), standing
// in for a named file mapping. The block exists while at least one process has it open
// and is removed when the last one closes it (or dies).
class KAVRA_EXPORT CSharedMemory {
public:
    CSharedMemory() = default;
    ~CSharedMemory() { Close(); }
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;

    // Opens the block, creating it zero-filled with the given size when it does not exist.
    bool Create(const QString& name, std::size_t size);
    // Opens an existing block only.
    bool Open(const QString& name);
    void Close();

    bool IsOpen() const { return m_data != nullptr; }
    // True when Create found the block already there.
    bool AlreadyExisted() const { return m_existed; }
    void* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    QString Name() const { return m_name; }

    // The system-wide object name used for a block name (per user and runtime folder).
    static QString ObjectName(const QString& name);

private:
    bool Map(const QString& name, std::size_t size, bool create);

    QString m_name;
    int m_fd = -1;
    void* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_existed = false;
};
