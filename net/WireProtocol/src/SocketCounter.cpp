#include "WireProtocol/SocketCounter.h"

namespace SocketCounter {

QString name(int socketIndex)
{
    return QStringLiteral("Socket%1.shm").arg(socketIndex);
}

} // namespace SocketCounter
