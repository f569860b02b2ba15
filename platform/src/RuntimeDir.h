#pragma once

#include <QString>

#include <sys/types.h>

#include <cstdint>

// The user-private runtime folder that every process of the user shares: handle ranges,
// published windows, registered message names and the message sockets live here.
namespace kavra::platform::detail {

// $KAVRA_RUNTIME_DIR, else $XDG_RUNTIME_DIR/kavra, else /tmp/kavra-<uid>; created with
// mode 0700 and refused (empty result, logged) when it belongs to another user or is
// open to others.
QString runtimeDir();

// Start time of a process in clock ticks since boot (0 when the process does not exist);
// together with the pid it names one process even after the pid is reused.
std::uint64_t processStartTime(pid_t pid);
bool isProcessAlive(pid_t pid, std::uint64_t startTime);

// Reserves a fresh block of handles for this process: handles (index << 12) | 1..4095.
// Blocks of dead processes are reclaimed.
std::uint32_t allocateHandleBlock();
// The process that owns the block of a handle; false when unknown or dead.
bool handleBlockOwner(std::uint32_t handle, pid_t* pid, std::uint64_t* startTime);

// RegisterWindowMessage's table, shared by the user's processes.
unsigned registeredMessage(const QString& name);

// Holds an exclusive lock on a file of the runtime folder for its lifetime.
class FileLock {
public:
    explicit FileLock(const QString& name);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

constexpr int kHandleBlockShift = 12;
constexpr std::uint32_t kHandleBlockSize = 1u << kHandleBlockShift;
// Block indices stay below 2^19 so that every handle is positive as a signed 32-bit value.
constexpr std::uint32_t kMaxHandleBlocks = 1u << 19;

} // namespace kavra::platform::detail
