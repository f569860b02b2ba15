// The data grid's texts of a block: the column titles of its objects and the cells of one bar,
// both taken from one item list per object so that every cell stands under its own title.
#include "DrawBlock.h"

#include "DataGridItems.h"
#include "DataTextsSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Price kind 3 is decided by the compare setting alone, before the line mode is looked at. With
// that setting at 1 and line mode 1, IsGridLineBlock is true as well, so AddPriceGridItems must
// ask this one first to get candles.
bool CDrawBlock::IsGridCandleBlock() const
{
    if (m_nPriceKind == 3)
        return m_CompareBase[COMPARE_DRAW_CANDLE] == 1;
    return m_bLineMode == 0 && IsDataTextKind(m_nPriceKind, {0, 2, 4, 5, 6, 19});
}

bool CDrawBlock::IsGridLineBlock() const
{
    return m_bLineMode == 1 || IsDataTextKind(m_nPriceKind, {1, 7, 8, 9, 20})
           || (m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] == 0);
}

// Builds title and cell together for one bar. GetObjNameList runs it with index -1 and keeps the
// titles, GetObjValueList runs it with the real bar and keeps the cells, so which items are added,
// and in what order, must depend on the block's settings and not on whether the bar has data. A
// missing date therefore becomes N/A instead of being left out.
void CDrawBlock::AddPriceGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* prices = pane.GetPacket(0);
    const auto at = [&](ENPacketDataType column, int index) { return DataTextValue(prices, column, index); };
    const int decimals = m_nForcedDecimals >= 0 ? m_nForcedDecimals : pane.GetPacketFloatingPoint();

    // A bar past the data inside the future bars shows the date the pane projects for it.
    double date = at(PDT_DATETIME, dataIndex);
    if (date == DBL_MAX && pane.GetShiftXSize() != 0 && dataIndex > pane.GetEndIndex())
        date = pane.GetPostSpanDateTime(dataIndex);
    AddDataGridItem(items, position == 0 ? QStringLiteral("[일시]") + pane.GetBaseCodeName() : QStringLiteral("일시"),
                date != DBL_MAX ? GetXPacketStringOfFormat(date, 18, 0, 0) : QStringLiteral("N/A"));

    // The candle, line and change-only branches measure the change against this value; the two
    // quote sides below use references of their own.
    const double previous = pane.GetPrevCloseValue(dataIndex);
    if (IsGridCandleBlock()) {
        AddDataGridItem(items, QStringLiteral("시가"), TitleValueText(at(PDT_OPEN, dataIndex), decimals));
        AddDataGridItem(items, QStringLiteral("고가"), TitleValueText(at(PDT_HIGH, dataIndex), decimals));
        AddDataGridItem(items, QStringLiteral("저가"), TitleValueText(at(PDT_LOW, dataIndex), decimals));
        AddDataGridItem(items, QStringLiteral("종가"), TitleValueText(at(PDT_CLOSE, dataIndex), decimals));
        AddGridChangeItems(items, at(PDT_CLOSE, dataIndex), previous, decimals);
        return;
    }
    // A block that is neither candle nor line gets no price cell of its own, just the change
    // against the previous close.
    if (!IsGridLineBlock()) {
        AddGridChangeItems(items, at(PDT_CLOSE, dataIndex), previous, decimals);
        return;
    }

    // A compare setting of 1 has already returned as a candle block, so this is true just for
    // values other than 0 and 1.
    const bool compareCandles = m_nPriceKind == 3 && m_CompareBase[COMPARE_DRAW_CANDLE] != 0;
    if (m_bLineMode == 1 && m_bFX1Tick == 1 && !compareCandles) {
        // Both quote sides, always from the high (buy) and low (sell) columns.
        double buyReference = pane.GetPrevClose();
        double sellReference = pane.GetPrevClose_Sell();
        // A nonzero type measures each side against the bar before instead of the pane's two
        // previous closes. The index stops at 0, so the first bar is compared with itself and the
        // title pass with index -1 does not reach further below.
        if (pane.GetYLastRatioType() != 0) {
            const int before = std::max(dataIndex - 1, 0);
            buyReference = at(PDT_HIGH, before);
            sellReference = at(PDT_LOW, before);
        }
        const double buy = at(PDT_HIGH, dataIndex);
        const double sell = at(PDT_LOW, dataIndex);
        AddDataGridItem(items, QStringLiteral("매수"), TitleValueText(buy, decimals));
        AddGridChangeItems(items, buy, buyReference, decimals);
        AddDataGridItem(items, QStringLiteral("매도"), TitleValueText(sell, decimals));
        AddGridChangeItems(items, sell, sellReference, decimals);
        return;
    }

    QString title = pane.GetPriceCloseTitle();
    if (title.isEmpty())
        title = QStringLiteral("종가");
    ENPacketDataType column = PDT_CLOSE;
    // The object's own choice of open, high or low replaces both the column and the pane's close
    // title. In line mode, or with any other line data type, the close column and its title stay.
    if (m_bLineMode == 0 && !compareCandles) {
        switch (object.GetObjLineDataType()) {
        case 0:
            column = PDT_OPEN;
            title = QStringLiteral("시가");
            break;
        case 1:
            column = PDT_HIGH;
            title = QStringLiteral("고가");
            break;
        case 2:
            column = PDT_LOW;
            title = QStringLiteral("저가");
            break;
        default:
            break;
        }
    }
    const double value = at(column, dataIndex);
    AddDataGridItem(items, title, TitleValueText(value, decimals));
    AddGridChangeItems(items, value, previous, decimals);
}

// Gives the cells of objects whose elements carry their own data: four for a candle element, two
// while m_bFX1Tick is 1, otherwise one. The candle test comes first, so a candle element keeps its
// four cells in a tick block too.
void CDrawBlock::AddSeriesGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const
{
    const ENObjectKindType kind = object.GetObjectKindType();
    const bool marks = IsDataTextKind(kind, {OBJECT_KIND_STRATEGY, OBJECT_KIND_SIGNAL, OBJECT_KIND_PATTERN, OBJECT_KIND_REGION});
    const int decimals = GetObjFloatPoint(&object);
    // Marks print their codes whole, unscaled and without separators.
    const auto cell = [&](double value) {
        return marks ? GetYPacketStringOfFormat(value, 0, 0) : TitleValueText(value, decimals);
    };
    const QString name = object.GetObjLogicName();
    // Marks the first element shown, not element 0, as the one that carries the object's name. If
    // element 0 is hidden, element 1 takes over the name and the object still has a heading.
    bool walked = false;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (IsHiddenElement(element))
            continue;
        const CPacketMemory* store = element->GetElementPacket();
        const auto at = [&](ENPacketDataType column) { return DataTextValue(store, column, dataIndex); };
        const bool first = !walked;
        walked = true;
        if (element->GetElmIndicaType() == DATA_TEXT_CANDLE_DRAW_TYPE) {
            // A later candle element names its own open, so that its four cells keep titles.
            const QString open = QStringLiteral("%1(시가)").arg(first ? name : element->GetElmLogicName());
            AddDataGridItem(items, first ? DataGridObjectTitle(open, position == 0) : open,
                        TitleValueText(at(PDT_OPEN), decimals));
            AddDataGridItem(items, QStringLiteral("고가"), TitleValueText(at(PDT_HIGH), decimals));
            AddDataGridItem(items, QStringLiteral("저가"), TitleValueText(at(PDT_LOW), decimals));
            AddDataGridItem(items, QStringLiteral("종가"), TitleValueText(at(PDT_CLOSE), decimals));
        } else if (m_bFX1Tick == 1) {
            // Both quote sides of the object's own series, each element with both titles.
            AddDataGridItem(items, (first ? QStringLiteral("[%1]").arg(name) : element->GetElmLogicName()) + QStringLiteral("매수"),
                        cell(at(PDT_HIGH)));
            AddDataGridItem(items, QStringLiteral("매도"), cell(at(PDT_LOW)));
        } else {
            AddDataGridItem(items, first ? DataGridObjectTitle(name, position == 0) + element->GetElmLogicName() : element->GetElmLogicName(),
                        cell(at(PDT_CLOSE)));
        }
    }
    // The running total is read from the volume column of element 0, even when that element is
    // hidden and was skipped above. Without any element the column is still added, so titles and
    // cells keep the same count.
    if (kind == OBJECT_KIND_CYCLE && object.GetCalcObjI_Info() == 1) {
        const CObjectElement* element = object.GetObjElementCount() > 0 ? object.GetObjElement(0) : nullptr;
        AddDataGridItem(items, QStringLiteral("누적"),
                    TitleValueText(DataTextValue(element ? element->GetElementPacket() : nullptr, PDT_VOLUME, dataIndex), decimals));
    }
}

// Works like AddSeriesGridItems for named formula lines, but the value may come from one of the
// pane's shared packets instead of the line's own.
void CDrawBlock::AddFormulaGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const QString name = object.GetObjLogicName();
    const int decimals = GetObjFloatPoint(&object);
    // An index of 0 or more is used directly as the column of packet 2. It is tested before the
    // trading-value name, and in both cases the element is ignored, so several shown lines of such
    // an object repeat one value.
    const int option = GetOptionPacketIndex(name);
    const auto value = [&](const CObjectElement& element) {
        if (option >= 0)
            return DataTextValue(pane.GetPacket(2), ENPacketDataType(option), dataIndex);
        if (name == QStringLiteral("거래대금"))
            return DataTextValue(pane.GetPacket(1), PDT_CLOSE, dataIndex);
        return DataTextValue(element.GetElementPacket(), PDT_CLOSE, dataIndex);
    };
    bool walked = false;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        // A line without a name has no column to stand in.
        if (IsHiddenElement(element) || element->GetElmLogicName().isEmpty())
            continue;
        AddDataGridItem(items, walked ? element->GetElmLogicName() : DataGridObjectTitle(name, position == 0) + element->GetElmLogicName(),
                    TitleValueText(value(*element), decimals));
        // Set after the item is added, because the title above still needs to know whether this is
        // the first line; the test after the loop uses it to see that nothing was shown.
        walked = true;
    }
    // Without a shown line the object's own column stays, empty.
    if (!walked)
        AddDataGridItem(items, DataGridObjectTitle(name, position == 0), QStringLiteral("N/A"));
    const CObjectElement* signal = object.GetObjSigElement();
    // If GetObjSigElement gives null, this test is the one guard before the pointer is used.
    if (!IsHiddenElement(signal))
        AddDataGridItem(items, QStringLiteral("Signal"),
                    TitleValueText(DataTextValue(signal->GetElementPacket(), PDT_CLOSE, dataIndex), decimals));
}

// The single source of both titles and cells. Position 0 marks the block's first object, which
// gets a different heading. Without a pane, on the issue scale or for a kind not listed, the list
// is empty and the object adds neither title nor cell.
CDrawBlock::GridItems CDrawBlock::ObjectGridItems(const CObjectIndex& object, int position, int dataIndex) const
{
    GridItems items;
    if (!m_pBasicBlock || int(object.GetObjYScaleType()) == DATA_TEXT_ISSUE_Y_SCALE)
        return items;
    switch (object.GetObjectKindType()) {
    case OBJECT_KIND_PRICE:
        AddPriceGridItems(items, object, position, dataIndex);
        break;
    case OBJECT_KIND_VOLUME: {
        QString title = m_pBasicBlock->GetVolumeObjTitle();
        if (title.isEmpty())
            title = object.GetObjLogicName();
        // The volume keeps the forced decimals as they are: none while not forced.
        AddDataGridItem(items, DataGridObjectTitle(title, position == 0),
                    TitleValueText(DataTextValue(m_pBasicBlock->GetPacket(0), PDT_VOLUME, dataIndex), m_nForcedDecimals));
        break;
    }
    case OBJECT_KIND_COMPARE:
    case OBJECT_KIND_CYCLE:
    case OBJECT_KIND_STRATEGY:
    case OBJECT_KIND_SIGNAL:
    case OBJECT_KIND_PATTERN:
    case OBJECT_KIND_REGION:
        AddSeriesGridItems(items, object, position, dataIndex);
        break;
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_COMPARE_ANALYSIS:
    case OBJECT_KIND_FILL:
        AddFormulaGridItems(items, object, position, dataIndex);
        break;
    default:
        break;
    }
    return items;
}

// Index -1 stands for no bar: the values read with it are thrown away and the titles kept.
QString CDrawBlock::GetObjNameList(const CObjectIndex* object, int position) const
{
    return object ? DataGridTitles(ObjectGridItems(*object, position, -1)) : QString();
}

// The position affects titles alone, which are dropped here, so an object that is not in
// m_arrObject, with indexOf giving -1, still yields its cells.
QString CDrawBlock::GetObjValueList(const CObjectIndex* object, int dataIndex) const
{
    return object ? DataGridCells(ObjectGridItems(*object, m_arrObject.indexOf(object), dataIndex)) : QString();
}

// Ends every object's titles with a line break, so an object without titles still takes up a line
// and line i belongs to object i. GetBlockObjValueList adds no separator of its own.
QString CDrawBlock::GetBlockObjNameList() const
{
    QString names;
    for (int i = 0; i < m_arrObject.size(); ++i)
        names += GetObjNameList(m_arrObject.at(i), i) + u'\n';
    return names;
}

QString CDrawBlock::GetBlockObjValueList(int dataIndex) const
{
    QString cells;
    for (const CObjectIndex* object : m_arrObject)
        cells += GetObjValueList(object, dataIndex);
    return cells;
}
