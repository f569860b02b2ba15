// Helpers of the ladder's request, response and notice handling.
#include "LadderRecordText.h"

#include "LogService/Log.h"
#include "platform/CodePage.h"

#include <chrono>
#include <cmath>

namespace LadderRecordText {

QString FixedText(const char* field, int width)
{
    // The width is tested before the byte, because a completely filled field has no NUL and the
    // next byte belongs to another field.
    int n = 0;
    while (n < width && field[n])
        ++n;
    return FromAnsi(QByteArray(field, n)).trimmed();
}

void AddTextField(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text, -1, 0);
}

QString DifferenceSignCode(double difference)
{
    // A rise counts only from a whole 1, a fall at once: 0.6 gives "3", 1.0 gives "2" and -0.6
    // gives "5".
    if (std::trunc(difference) >= 1)
        return QStringLiteral("2");
    return difference < 0 ? QStringLiteral("5") : QStringLiteral("3");
}

int TickCount()
{
    using namespace std::chrono;
    // The mask keeps 31 bits, so the result is never negative; it starts again from 0 after about
    // 24.8 days.
    return int(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() & 0x7FFFFFFF);
}

double RoundToBlock(double value, const SItemInfo& block)
{
    return CGridManBase::RoundPrice(value, block.Decimals());
}

void LogDropped(const char* what, int length, const char* why)
{
    CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_WARNING);
    CLog::Log("Ladder dropped %s of %d bytes: %s", what, length, why);
}

void RefreshQuote(CGridManBase* grid, bool trade)
{
    grid->UpdateDepth(trade ? 1 : 0);
}

void RefreshOrders(CGridManBase* grid)
{
    grid->InvalidatePanel(2);
    grid->UpdateOrderTotals();
    grid->Invalidate();
}

} // namespace LadderRecordText
