#include "MarketRecords/RelayAnswer.h"

#include "CommonKit/PacketData.h"

#include <QtGlobal>

bool ReadRelayAnswer(const char* body, int length, QString* text)
{
    if (!body || length < 2 || !text)
        return false;
    CPacketData reader;
    reader.SetReadBuffer(body, length);
    const int textLength = qMin(int(reader.GetWord()), length - 2);
    *text = QString::fromUtf8(body + 2, textLength);
    return true;
}
