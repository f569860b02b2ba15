// Code slotText of favourite groups and the request that saves a group on the server.
#include "CodeList.h"

#include "CodeKeyRules.h"
#include "CommonKit/PacketData.h"

namespace {

QString trimCodeRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

void addCountedText(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text);
}

} // namespace

QString PadCodeSlot(const QString& code)
{
    return code.leftJustified(kCodeMaxLength, u' ');
}

QString JoinCodeSlots(const QStringList& codes)
{
    QString slotText;
    for (const QString& code : codes)
        slotText += PadCodeSlot(code);
    return slotText;
}

QStringList SplitCodeSlots(const QString& slotText)
{
    QStringList codes;
    for (qsizetype at = 0; at < slotText.size(); at += kCodeMaxLength)
        codes << trimCodeRight(slotText.mid(at, kCodeMaxLength));
    return codes;
}

bool CodeSlotsContain(const QString& slotText, const QString& code)
{
    const QString wanted = code.toUpper();
    for (const QString& each : SplitCodeSlots(slotText)) {
        if (each.toUpper() == wanted)
            return true;
    }
    return false;
}

QByteArray FavoriteSaveRequest(const QString& userId, const QString& groupNo, const QString& groupName, int count,
                               const QString& slotText)
{
    CPacketData packet;
    addCountedText(packet, userId);
    packet.AddWord(1);
    packet.AddBinary("I", 1);
    addCountedText(packet, groupNo);
    addCountedText(packet, groupName.trimmed());
    packet.AddLong(ULONG(count));
    addCountedText(packet, slotText);
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}
