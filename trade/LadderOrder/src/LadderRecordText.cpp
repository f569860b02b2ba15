// Helpers of the ladder's request, response and notice handling.
#include "LadderRecordText.h"

#include "LogService/Log.h"
#include "platform/CodePage.h"

#include <chrono>

namespace LadderRecordText {

QString FixedText(const char* field, int width)
{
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

int TickCount()
{
    using namespace std::chrono;
    return int(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() & 0x7FFFFFFF);
}

double RoundToBlock(double value, const SItemInfo& block)
{
    return CGridManBase::FormatPrice(value, block.Decimals()).toDouble();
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
