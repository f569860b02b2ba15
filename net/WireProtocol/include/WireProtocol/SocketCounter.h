#pragma once

#include <QString>

// The named shared counter of each socket ("Socket0.shm" login, "Socket1.shm" request,
// "Socket2.shm" real-time): a 256-byte mapping whose first 4 bytes hold, in memory
// order, the signed count of received bytes still waiting in that socket's receive ring.
namespace SocketCounter {

constexpr int kMappingSize = 256;
constexpr int kCountOffset = 0;
constexpr int kCountSize = 4;

// "Socket%d.shm" with the socket number.
QString name(int socketIndex);

} // namespace SocketCounter
