// The one-shot sheet chart export: the chart's last bars and a price and volume chart in a
// workbook of their own. It keeps no state and leaves the live sheet alone.
#include "ChartPaint/BlockChain.h"

#include "area/SheetWorkbook.h"
#include "pane/PaneLog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

namespace {

constexpr int kChartSheetMaxBars = 2000;

} // namespace

// Returns 1 once the workbook is written, and 0 without a pane, without bars or when writing
// fails. Whether the file could then be shown does not change the result.
int CBlockChain::SaveDataToExcelChart()
{
    if (!m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    if (total < 1) {
        AfxMessageBox(QStringLiteral("해당 종목에 데이터가 없습니다"), MB_ICONHAND);
        return 0;
    }
    int first = 0;
    if (total > kChartSheetMaxBars) {
        MessageBeep(UINT(-1));
        pane.MessageDisplay(QStringLiteral("최대 2000개까지만 엑셀차트를 그릴수 있습니다"), 0);
        // Keeps the newest bars: with 2500 in the packet the export starts at index 500 and takes
        // 500 to 2499.
        first = total - kChartSheetMaxBars;
    }
    const int period = int(m_ePacketPeriodType);
    // This one flag picks both the cell format and the way SheetDateSerial converts the date-time,
    // so the two must keep using the same value.
    const bool withTime = period < 4;
    const QString caption = SheetCaption();
    SheetTable table;
    table.sheetName = caption;
    // The order of the headings is the order of the values in each row below. The volume and open
    // columns are counted from 0 with the date first, so moving a heading means changing the rows
    // and these indexes too.
    table.keys = {QStringLiteral("일시") + pane.GetBaseCodeName(), QStringLiteral("거래량"), QStringLiteral("시가"),
                  QStringLiteral("고가"), QStringLiteral("저가"), QStringLiteral("종가")};
    table.valueFormat = SheetValueFormat(pane.GetPacketFloatingPoint());
    table.dateFormat = withTime ? QStringLiteral("hh:mm:ss") : QStringLiteral("yyyy-mm-dd");
    table.volumeColumn = 1;
    table.openColumn = 2;
    const CPacketMemory& prices = *pane.GetPacket(ENPacketMemoryType(0));
    for (int i = first; i < total; ++i) {
        const tagPacketCoreData bar = prices.GetBasic(i);
        table.rows << QList<double>{SheetDateSerial(bar.dDateTime, withTime), SheetValue(bar.dVolume),
                                    SheetValue(bar.dOpen), SheetValue(bar.dHigh), SheetValue(bar.dLow),
                                    SheetValue(bar.dClose)};
    }
    const QString file = ResolvePath(GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber)
                                     + ChangeVariableFileName(caption, QStringLiteral("_")) + QStringLiteral("_chart.xlsx"));
    QString error;
    if (!WriteSheetWorkbook(file, table, &error)) {
        qCWarning(lcChartPane) << "sheet chart not written:" << file << error;
        AfxMessageBox(QStringLiteral("엑셀 파일을 저장할 수 없습니다\n%1").arg(error), MB_ICONHAND);
        return 0;
    }
    ShowSheetFile(file);
    return 1;
}
