// The one-line price text of a bar: its date, close, change against the previous close and,
// for bar styles, its open, high and low.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

QString CDrawBlock::GetMousePosPrcDatas(int dataIndex) const
{
    if (!m_pBasicBlock)
        return QString();
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* prices = pane.GetPacket(0);
    const auto at = [&](ENPacketDataType column) {
        return prices && dataIndex >= 0 && dataIndex < prices->GetPacketSize() ? prices->GetValue(column, dataIndex) : DBL_MAX;
    };
    const int decimals = GetObjFloatPoint(GetPriceObject());
    const double close = at(PDT_CLOSE);
    const QString closeText = TitleValueText(close, decimals);

    // Intraday periods show the time of day alone until the data crosses a date; minutes and
    // hours without seconds.
    const int period = pane.GetPacketPeriodType();
    int layout = 18;
    int noSeconds = 0;
    if (period < 4) {
        if (pane.GetDateChangeSize() <= 0)
            layout = 16;
        if (period == 2 || period == 3)
            noSeconds = 1;
    }
    // A bar past the data shows the date the pane projects for it.
    double date = at(PDT_DATETIME);
    if (date == DBL_MAX && pane.GetShiftXSize() != 0 && dataIndex > pane.GetEndIndex())
        date = pane.GetPostSpanDateTime(dataIndex);
    QString text = date != DBL_MAX
                       ? QStringLiteral("%1 종:%2(").arg(GetXPacketStringOfFormat(date, layout, noSeconds, 0), closeText)
                       : QStringLiteral("N/A 종:%1(").arg(closeText);
    text += TitleChangeText(close, pane.GetPrevCloseValue(dataIndex), decimals, m_nValueFormat, nullptr);
    if (IsLineTypeStyle() == 1)
        return text + QStringLiteral(") ");
    return text + QStringLiteral(") 시:%1 고:%2 저:%3 ")
                      .arg(TitleValueText(at(PDT_OPEN), decimals), TitleValueText(at(PDT_HIGH), decimals),
                           TitleValueText(at(PDT_LOW), decimals));
}
