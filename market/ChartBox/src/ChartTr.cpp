// Stub bodies until the chart TR's codec lands (branch t9-charttr).
#include "ChartTr.h"

namespace chartbox {

QByteArray EncodeChartRequest(const ChartTrRequest&)
{
    return {};
}
QByteArray EncodeChartAnswer(const ChartTrAnswer&)
{
    return {};
}
ChartTrAnswer DecodeChartAnswer(const char*, long)
{
    ChartTrAnswer answer;
    answer.error = QStringLiteral("not read yet");
    return answer;
}
void FillPacketMemory(const ChartTrAnswer&, CPacketMemory&) {}

} // namespace chartbox
