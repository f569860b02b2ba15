// The drawing tools of a special chart that show data: the one-bar data window, the period
// statistics box, a point snapped to a close and the zig-zag's turning points, all read from
// the special chart's own series (the pane's store 7); and the pane's tip for a market-map
// item under the mouse.
#include "CalcBlock.h"

#include "MarketMapItems.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The text builders share one path: the tool is looked up, the bar is checked against the series,
// lines are added according to switches kept in the tool's fields, and the finished text is stored
// with an empty box. Some of them also move the tool's points, so text and position come from the
// same bars. The turning points are rebuilt from the block's plotted values and use the series
// only for dates. The market-map tip goes its own way, from the drawn tile under the mouse to the
// pane's item, and leaves its result in the pane.
constexpr ENPacketMemoryType kDataToolSeries = 7;
// The date-time as the X axis writes it in full.
constexpr int kDataToolDateFormat = 18;

// The tool of the index, the selected one for a negative index; null when there is none.
CANALDraw* DataTool(const CCalcBlock& block, int nTool, const char* caller)
{
    const int index = nTool < 0 ? block.m_nSelANAL : nTool;
    // Nothing selected is an ordinary state and passes silently, whereas an index past the list is
    // logged below.
    if (index < 0)
        return nullptr;
    if (index >= block.m_arrTool.size()) {
        qCWarning(lcChartPane, "%s: tool %d is not in the list of %d", caller, index, int(block.m_arrTool.size()));
        return nullptr;
    }
    return block.m_arrTool.at(index);
}

// The special chart's series when it holds the bar; null otherwise.
CPacketMemory* SeriesWithBar(const CCalcBlock& block, int bar)
{
    // A series returned from here also proves that the pane exists, so callers use m_pBasicBlock
    // without testing it again.
    const CBasicBlock* pane = block.m_pBasicBlock;
    if (!pane || bar < 0 || pane->GetPacketTotSize() < 1)
        return nullptr;
    CPacketMemory* series = pane->GetPacket(kDataToolSeries);
    return series && bar < series->GetPacketSize() ? series : nullptr;
}

QString DataToolDate(double dateTime)
{
    return GetXPacketStringOfFormat(dateTime, kDataToolDateFormat, 0, 0);
}

// The tool's text without its trailing line breaks; its box is measured again when drawn.
void StoreToolText(CANALDraw& tool, QString text)
{
    // Each builder ends its lines with a line break, whichever lines are switched on, so the last
    // one is cut here. An empty text ends the loop at once.
    while (text.endsWith(u'\n'))
        text.chop(1);
    tool.m_strTextString = text;
    tool.m_rcText_Sym_Rect = CRect();
}

} // namespace

// The tool's general-purpose fields act as line switches here, whatever their names say:
// m_nLeftRatio for the date, m_nRightValue the open, m_nFullRegExtend the high, m_nLeftExtend the
// low, m_nFullMoving the close, m_nRightExtend the volume and m_nIndexInterval the user's comment.
// A switch counts only when it is exactly 1.
void CCalcBlock::ChangeANALDataText(CPoint, int nIndex, int bKeepPoint, int nTool)
{
    CANALDraw* tool = DataTool(*this, nTool, "ChangeANALDataText");
    const CPacketMemory* series = tool ? SeriesWithBar(*this, nIndex) : nullptr;
    if (!series)
        return;
    const tagPacketCoreData bar = series->GetBasic(nIndex);
    const int decimals = m_pBasicBlock->GetPacketFloatingPoint();
    const auto price = [&](double value) { return GetYPacketStringOfFormat(value, decimals, m_nPriceFmtOption); };
    QString text;
    if (tool->m_nLeftRatio == 1)
        text += DataToolDate(bar.dDateTime) + u'\n';
    if (tool->m_nRightValue == 1)
        text += QStringLiteral("시가:%1\n").arg(price(bar.dOpen));
    if (tool->m_nFullRegExtend == 1)
        text += QStringLiteral("고가:%1\n").arg(price(bar.dHigh));
    if (tool->m_nLeftExtend == 1)
        text += QStringLiteral("저가:%1\n").arg(price(bar.dLow));
    if (tool->m_nFullMoving == 1)
        text += QStringLiteral("종가:%1\n").arg(price(bar.dClose));
    if (tool->m_nRightExtend == 1)
        text += QStringLiteral("거래량:%1\n").arg(GetYPacketStringOfFormat(bar.dVolume, 0, m_nPriceFmtOption));
    if (tool->m_nIndexInterval == 1 && !tool->GetUserComment().isEmpty())
        text += tool->GetUserComment() + u'\n';
    // A bKeepPoint of 0 ties slot 2 to the close of the bar, as index, value and pixel together.
    // Otherwise only the text changes.
    if (bKeepPoint == 0) {
        tool->SetDataXIndex(CANALDraw::THIRD, nIndex);
        tool->SetDataYValue(CANALDraw::THIRD, bar.dClose);
        tool->SetDataPoint(CANALDraw::THIRD, CPoint(CalcXDataPos(nIndex), CalcYPos(bar.dClose)));
    }
    StoreToolText(*tool, text);
}

void CCalcBlock::ChangeANALStatText(int nIndex, int nTool, int)
{
    CANALDraw* tool = DataTool(*this, nTool, "ChangeANALStatText");
    CPacketMemory* series = tool ? SeriesWithBar(*this, nIndex) : nullptr;
    if (!series)
        return;
    // SeriesWithBar accepted the bar, so the series has at least one bar and the clamps below get
    // a valid range.
    const int last = series->GetPacketSize() - 1;
    // The span from the tool's first point to its second, widened to the bar, within the data.
    const int s = std::clamp(std::min(nIndex, tool->GetDataXIndex(CANALDraw::START)), 0, last);
    // With points at bars 10 and 20 and the mouse on bar 25, s is 10 and e is 25. An unset first
    // point of -1 is clamped to bar 0.
    const int e = std::clamp(std::max(nIndex, tool->GetDataXIndex(CANALDraw::END)), 0, last);
    const auto dateAt = [&](int bar) { return DataToolDate(series->GetValue(PDT_DATETIME, bar)); };
    const int decimals = m_pBasicBlock->GetPacketFloatingPoint();
    const auto price = [&](double value) { return GetYPacketStringOfFormat(value, decimals, m_nPriceFmtOption); };
    const auto volume = [&](double value) { return GetYPacketStringOfFormat(value, 0, m_nPriceFmtOption); };

    // The bar lies between s and e: a period of one bar has no line.
    QString text;
    // The number in brackets is the distance between the bars, not their count: from bar 10 to bar
    // 14 it shows 4, while the averages below divide by 5.
    if (tool->m_nLeftRatio == 1 && s < e)
        text += QStringLiteral("%1~%2(%3)\n").arg(dateAt(s), dateAt(e)).arg(e - s);
    // Without chart objects only the date line and the user's comment are written, and the tool's
    // points stay where they are.
    if (!m_arrObject.isEmpty()) {
        const double first = series->GetValue(PDT_HIGH, s);
        const double second = series->GetValue(PDT_HIGH, e);
        // A change needs both values and a base to measure from.
        if (tool->m_nRightValue == 1 && first != DBL_MAX && second != DBL_MAX && first != 0.0) {
            // Passing all parts in a single arg call keeps a percent sign or digit inside one
            // value from being taken for a placeholder.
            const QString from = GetYPacketStringOfFormat(first, decimals, 1);
            const QString to = GetYPacketStringOfFormat(second, decimals, 1);
            // The sign is written by the branches below, so the amount is taken without one: 200
            // to 210 gives 10 / 200 * 100, shown as +5.00%.
            const double percent = std::fabs(second - first) / first * 100.0;
            if (second > first)
                text += QStringLiteral("%1~%2(+%3%)\n").arg(from, to, QString::asprintf("%.2f", percent));
            else if (second < first)
                text += QStringLiteral("%1~%2(-%3%)\n").arg(from, to, QString::asprintf("%.2f", percent));
            else
                text += QStringLiteral("%1~%2(0.00%)\n").arg(from, to);
        }

        int maxBar = -1;
        int minBar = -1;
        const double max = series->GetMaxValueIndex(s, e, PDT_HIGH, maxBar, 0, 0);
        const double min = series->GetMinValueIndex(s, e, PDT_LOW, minBar, 0, 0);
        double highSum = 0.0;
        double volumeSum = 0.0;
        for (int i = s; i <= e; ++i) {
            const double high = series->GetValue(PDT_HIGH, i);
            const double traded = series->GetValue(PDT_VOLUME, i);
            highSum += high != DBL_MAX ? high : 0.0;
            volumeSum += traded != DBL_MAX ? traded : 0.0;
        }
        // Both ends count, so the divisor is at least 1 even for a period of one bar.
        const int count = e - s + 1;
        if (tool->m_nFullRegExtend == 1)
            text += QStringLiteral("MaxVal:%1(%2)\n").arg(price(max), maxBar >= 0 ? dateAt(maxBar) : DataToolDate(DBL_MAX));
        if (tool->m_nLeftExtend == 1)
            text += QStringLiteral("MinVal:%1(%2)\n").arg(price(min), minBar >= 0 ? dateAt(minBar) : DataToolDate(DBL_MAX));
        if (tool->m_nFullMoving == 1)
            text += QStringLiteral("AvgVal:%1\n").arg(price(highSum / count));

        // The box spans the period from its lowest low to its highest high.
        const auto moveTo = [&](int order, int bar, double value) {
            // Index, date-time, value and pixel are set together, so that drawing and a later
            // reload agree on where the point is.
            tool->SetDataXIndex(order, bar);
            tool->SetDataXValue(order, series->GetValue(PDT_DATETIME, bar));
            tool->SetDataYValue(order, value);
            tool->SetDataPoint(order, CPoint(CalcXCenter(bar), CalcYPos(value)));
        };
        // The points go to the ends of the period, not to the bars where the extremes occurred.
        // The next call reads them back as its starting span, so the span can grow with the mouse
        // but does not shrink.
        moveTo(CANALDraw::START, s, min);
        moveTo(CANALDraw::END, e, max);

        if (tool->m_nRightExtend == 1)
            text += QStringLiteral("SumVol:%1\nAvgVol:%2\n").arg(volume(volumeSum), volume(volumeSum / count));
    }
    if (tool->m_nIndexInterval == 1 && !tool->GetUserComment().isEmpty())
        text += tool->GetUserComment() + u'\n';
    StoreToolText(*tool, text);
}

// The tool is only looked up to make sure it exists; it is not changed. Without a tool or bar the
// result is DBL_MAX and the caller's point keeps its old content.
double CCalcBlock::ChangeANALSnapPoint(CPoint* pPoint, int nIndex, int nTool)
{
    const CANALDraw* tool = DataTool(*this, nTool, "ChangeANALSnapPoint");
    const CPacketMemory* series = tool ? SeriesWithBar(*this, nIndex) : nullptr;
    if (!series)
        return DBL_MAX;
    const double close = series->GetValue(PDT_CLOSE, nIndex);
    if (pPoint)
        *pPoint = CPoint(CalcXCenter(nIndex), CalcYPos(close));
    return close;
}

// Rebuilds the tool's turn list from the block's values between its two points. A negative index
// is refused here rather than taken as the selected tool. The result is 1 when the list was
// rebuilt and 0 when it was left as it was.
int CCalcBlock::CalcANALTurnPoints(int nTool)
{
    if (nTool < 0 || nTool >= m_arrTool.size() || !m_pBasicBlock)
        return 0;
    CANALDraw& tool = *m_arrTool.at(nTool);
    CAnalysisElement* turns = tool.GetANALElement();
    if (!turns)
        return 0;
    // Accepts the reversal as a percentage or a fraction: 5 becomes 0.05, and 0.05 is used as it
    // is.
    const double reversal = tool.m_dValueInterval > 1.0 ? tool.m_dValueInterval / 100.0 : tool.m_dValueInterval;
    // A zig-zag drawn from right to left turns at the same bars.
    const int x0 = std::min(tool.GetDataXIndex(CANALDraw::START), tool.GetDataXIndex(CANALDraw::END));
    const int x1 = std::max(tool.GetDataXIndex(CANALDraw::START), tool.GetDataXIndex(CANALDraw::END));
    // This test stands before the list is cleared, so a tool dragged too narrow keeps its former
    // turns.
    if (x1 - x0 < 3)
        return 0;

    turns->RemoveAllTurnElements();
    // The scatter and bubble charts are dated by the price bars, the others by their series.
    const bool priceDated = m_nPriceKind == 15 || m_nPriceKind == 36;
    const CPacketMemory* dates = m_pBasicBlock->GetPacket(priceDated ? 0 : kDataToolSeries);
    const auto dateAt = [&](int bar) { return dates ? dates->GetValue(PDT_DATETIME, bar) : DBL_MAX; };
    const int type = tool.m_eANALToolType;
    const auto addTurn = [&](int x, double value, int direction, int bar, double dateTime) {
        turns->AddTurnElement(x, CalcYPos(value), direction, bar, value, dateTime, type);
    };

    double value = GetYPosValue(x0, 0);
    addTurn(CalcXCenter(x0), value, 0, x0, dateAt(x0));
    // Starting from 0 lets the first positive value pass the rise test whatever the reversal is.
    // It sets the direction to 1 and becomes the extreme, but adds no turn, because there was no
    // falling leg to end.
    double extreme = 0.0;
    int extremeBar = 0;
    int direction = 0;
    for (int i = x0; i <= x1; ++i) {
        const double v = GetYPosValue(i, 0);
        // A bar without a value turns nothing.
        if (v == DBL_MAX)
            continue;
        // Remembers the last bar that had a value, since the closing point after the loop is
        // placed at its height.
        value = v;
        // With a reversal of 0.05 and values 100, 110, 104, the rise runs to 110. Then 104 is
        // under 110 * 0.95 = 104.5, so a turn is added at the bar of 110 and the direction becomes
        // -1. A later 106 stays below 104 * 1.05 = 109.2 and changes nothing.
        if (v >= (1.0 + reversal) * extreme) {
            // The turn is placed at the extreme already passed, not at the bar that confirms the
            // reversal.
            if (direction == -1)
                addTurn(CalcXCenter(extremeBar), extreme, -1, extremeBar, dateAt(extremeBar));
            direction = 1;
        }
        if ((1.0 - reversal) * extreme >= v) {
            if (direction == 1)
                addTurn(CalcXCenter(extremeBar), extreme, 1, extremeBar, dateAt(extremeBar));
            direction = -1;
        }
        // Comes after both tests so that a bar that has just reversed the direction also starts
        // the new leg's extreme: in the example above 104 replaces 110.
        if ((direction == -1 && v < extreme) || (direction == 1 && v > extreme)) {
            extreme = v;
            extremeBar = i;
        }
    }
    turns->AddTurnElement(CalcXCenter(x1), CalcYPos(value), direction, extremeBar, extreme, dateAt(x1), type);
    return 1;
}

void CCalcBlock::CheckMarketMapPos(int x, int y)
{
    const CObjectIndex* price = GetPriceObject();
    CObjectElement* element = price ? price->GetObjElement(0) : nullptr;
    if (!element || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    // Set ahead of the tile lookup below; any setting other than 1 reaches the element as 0.
    element->SetSubInfo1(m_MMConfig.nEllipse == 1 ? 1 : 0);

    // The drawn tiles are registered with the element: tile k and the item it shows.
    const int tile = element->LookupSignal(CPoint(x, y));
    // The default of -1 makes a tile without an item count as a miss, just like a point outside
    // all tiles.
    const int item = tile >= 0 ? element->GetPatternLine(tile).value(0, -1) : -1;
    // The item is checked against the pane's present size before it is read. On a miss the tip is
    // emptied, so that the text of the last tile does not stay on screen.
    if (item < 0 || item >= pane.GetMarketMapSize()) {
        pane.SetToolTipExText(QString());
        pane.SetToolTipExRect(CRect(x, y, x, y));
        return;
    }
    const tagMarketMapInfo info = pane.GetMarketMapInfo(item);
    const int decimals = pane.GetPacketFloatingPoint();
    QStringList lines;
    lines << info.strText2 + u'$'
          << QStringLiteral("현재가:%1").arg(GetYPacketStringOfFormat(info.dValues[0], decimals, m_nPriceFmtOption))
          << QStringLiteral("거래량:%1").arg(GetYPacketStringOfFormat(info.dValues[1], 0, m_nPriceFmtOption))
          << QStringLiteral("대비:%1").arg(GetYPacketStringOfFormat(info.dValues[2], decimals, m_nPriceFmtOption))
          << QStringLiteral("대비율:%1%")
                 .arg(GetYPacketStringOfFormat(info.dPairs[kMarketMapRateSlot], 2, m_nPriceFmtOption));
    // The count of @ signs in the key decides the extra lines: one adds the parent, two add the
    // parent and the group above it, and any other count adds neither. A name that comes back
    // empty is left out.
    const int level = GetCharCount(info.strKey, QStringLiteral("@"));
    if (level == 1 || level == 2) {
        if (const QString parent = GetMarketMapParentName(info.strKey); !parent.isEmpty())
            lines << QStringLiteral("Parent:%1").arg(parent);
    }
    if (level == 2) {
        if (const QString group = GetMarketMapTopName(info.strKey); !group.isEmpty())
            lines << QStringLiteral("GrandParent:%1").arg(group);
    }
    int width = 0;
    QString text;
    for (const QString& line : std::as_const(lines)) {
        width = std::max(width, GetTextWidth(m_pDC, line));
        text += line + u'\n';
    }
    pane.SetToolTipExText(text);
    // The rectangle carries only the mouse position and the width of the widest line as measured
    // in m_pDC; its height is zero.
    pane.SetToolTipExRect(CRect(x, y, x + width, y));
}
