/*
 * Builds the request bodies for the stock and futures boards as a board number followed by
 * length-prefixed texts, and prepares the code texts that go into them.
 */
#include "QuoteBoard/BoardRecords.h"

#include "CommonKit/PacketData.h"

namespace {

// The length counts UTF-16 units and has to fit 16 bits.
void AddText(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text);
}

QByteArray BytesOf(const CPacketData& packet)
{
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}

// Pads to three digits: "7" becomes "007".
QString IndexCodeText(const QString& indexCode)
{
    return QString::asprintf("%03d", BoardLeadingNumber(indexCode));
}

} // namespace

// "12ab" gives 12, and text without leading digits gives 0. Stopping above 100000000 keeps the
// result within int.
int BoardLeadingNumber(const QString& text)
{
    int value = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit() || value > 100000000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Each code fills exactly 12 characters; longer ones are cut.
QString BoardCodeSlots(const QStringList& codes)
{
    QString text;
    for (const QString& code : codes)
        text += code.leftJustified(12, QLatin1Char(' '), true);
    return text;
}

// Index mode sends an empty code list plus a page key; otherwise the continuation is ignored.
QByteArray BuildBoardStockRequest(int boardCode, const QString& indexCode, const QString& codeList, bool indexMode,
                                  const QString& continuation)
{
    CPacketData packet;
    packet.AddLong(ULONG(boardCode));
    AddText(packet, IndexCodeText(indexCode));
    if (indexMode) {
        AddText(packet, QString());
        AddText(packet, continuation.isEmpty() ? QString::fromLatin1(kBoardFirstPageKey) : continuation);
    } else {
        AddText(packet, codeList);
    }
    return BytesOf(packet);
}

QByteArray BuildBoardFuturesRequest(int boardCode, const QString& indexCode)
{
    CPacketData packet;
    packet.AddLong(ULONG(boardCode));
    AddText(packet, QStringLiteral("E"));
    AddText(packet, IndexCodeText(indexCode));
    return BytesOf(packet);
}
