// The data grid's lists of a special-chart block: the column names of its objects and their
// values at one bar, both taken from one item list per object so that every value stands
// under its own name, and the lookups of an object by kind and name.
#include "CalcBlock.h"

#include "DataGridItems.h"
#include "DataTextsSupport.h"
#include "LeadingNumber.h"
#include "ObjectListQueries.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"

#include <array>
#include <cfloat>

namespace {

constexpr ENPriceKindType kListPointAndFigure = 11;
constexpr ENPriceKindType kListMarketMap = 42;
constexpr int kCyclePeriodYears = 4;

bool IsValueAxisSource(ENPriceKindType kind)
{
    return kind == 15 || kind == 36;
}

// The columns a price kind shows after the date (before the change columns).
enum class PriceColumns { None, Candle, OpenClose, CloseVolume, Close };

PriceColumns PriceColumnsOf(ENPriceKindType kind)
{
    switch (kind) {
    case 10:
    case 13:
    case 17:
        return PriceColumns::Candle;
    case kListPointAndFigure:
        return PriceColumns::OpenClose;
    case 12:
    case 15:
    case 36:
        return PriceColumns::CloseVolume;
    case 14:
    case 16:
        return PriceColumns::Close;
    default:
        return PriceColumns::None;
    }
}

// Builds the items of one object of the block; a name-only pass reads no bar (-1).
class ObjectListItems {
public:
    ObjectListItems(const CCalcBlock& block, int dataIndex) : m_block(block), m_index(dataIndex) {}

    DataGridItems Of(const CObjectIndex& object, int position)
    {
        m_items.clear();
        if (!m_block.m_pBasicBlock)
            return m_items;
        switch (object.GetObjectKindType()) {
        case OBJECT_KIND_PRICE:
            AddPrice(object, position);
            break;
        case OBJECT_KIND_VOLUME:
            Add(DataGridObjectTitle(object.GetObjLogicName(), position == 0),
                Number(Source(PDT_VOLUME, m_index), m_block.m_nFloatPoint));
            break;
        case OBJECT_KIND_CYCLE:
            AddCycleItem(object);
            break;
        case OBJECT_KIND_INDICATOR:
            AddIndicator(object, position);
            break;
        default:
            break;
        }
        return m_items;
    }

private:
    const CBasicBlock& Pane() const { return *m_block.m_pBasicBlock; }

    void Add(const QString& name, const QString& value) { AddDataGridItem(m_items, name, value); }

    // A value of the list's source (the price data for the value-axis charts, else the
    // chart's own bars); none past either end.
    double Source(ENPacketDataType column, int index) const
    {
        const int store = IsValueAxisSource(m_block.m_nPriceKind) ? 0 : 7;
        return DataTextValue(Pane().GetPacket(store), column, index);
    }

    // A value divided by the unit digits, in decimals and the block's number format; a
    // missing value is an empty text.
    QString Number(double value, int decimals, bool depress = true) const
    {
        if (value == DBL_MAX)
            return QString();
        if (depress)
            value = GetDepressedValue(value, m_block.m_nVolFmtOption);
        return GetYPacketStringOfFormat(value, decimals, m_block.m_nPriceFmtOption);
    }

    bool HidesVolume() const { return LeadingNumber(Pane().GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET; }

    void AddPrice(const CObjectIndex& price, int position)
    {
        const ENPriceKindType kind = m_block.m_nPriceKind;
        if (kind == kListMarketMap) {
            AddMarketMapRow();
            return;
        }
        const double date = Source(PDT_DATETIME, m_index);
        Add(position == 0 ? QStringLiteral("[일시]") : QStringLiteral("일시"),
            date == DBL_MAX ? QString() : GetXPacketStringOfFormat(date, 18, 0, 0));
        const int decimals = m_block.GetFirstFloatPoint();
        const auto column = [&](const QString& name, ENPacketDataType c) { Add(name, Number(Source(c, m_index), decimals)); };
        switch (PriceColumnsOf(kind)) {
        case PriceColumns::Candle:
            column(QStringLiteral("시가"), PDT_OPEN);
            column(QStringLiteral("고가"), PDT_HIGH);
            column(QStringLiteral("저가"), PDT_LOW);
            column(QStringLiteral("종가"), PDT_CLOSE);
            break;
        case PriceColumns::OpenClose:
            column(QStringLiteral("시가"), PDT_OPEN);
            column(QStringLiteral("종가"), PDT_CLOSE);
            break;
        case PriceColumns::CloseVolume:
            column(QStringLiteral("종가"), PDT_CLOSE);
            if (!HidesVolume())
                column(QStringLiteral("거래량"), PDT_VOLUME);
            break;
        case PriceColumns::Close:
            column(QStringLiteral("종가"), PDT_CLOSE);
            break;
        case PriceColumns::None:
            break;
        }
        // A bar without a close (past the last) has not risen from the close before it.
        const double close = Source(PDT_CLOSE, m_index);
        AddDataGridChangeItems(m_items, close, close == DBL_MAX ? DBL_MAX : Source(PDT_CLOSE, m_index - 1),
                               m_block.GetObjFloatPoint(&price), m_block.m_nPriceFmtOption);
    }

    // The market-map item of the bar: its name with the names of the groups above it, its
    // close, volume, weight, change and change rate.
    void AddMarketMapRow()
    {
        const CBasicBlock& pane = Pane();
        const bool present = m_index >= 0 && m_index < pane.GetMarketMapSize();
        const tagMarketMapInfo item = present ? pane.GetMarketMapInfo(m_index) : tagMarketMapInfo();
        QString name;
        if (present) {
            const int levels = GetCharCount(item.strKey, QStringLiteral("@"));
            if (levels == 1)
                name = m_block.GetMarketMapParentName(item.strKey) + u'/' + item.strText2;
            else if (levels == 2)
                name = m_block.GetMarketMapTopName(item.strKey) + u'/' + m_block.GetMarketMapParentName(item.strKey)
                     + u'/' + item.strText2;
            else
                name = item.strText2;
        }
        const auto value = [&](double v) { return present ? v : DBL_MAX; };
        const int decimals = m_block.GetFirstFloatPoint();
        Add(QStringLiteral("[분류]이름"), name);
        Add(QStringLiteral("종가"), Number(value(item.dValues[0]), decimals));
        Add(QStringLiteral("거래량"), Number(value(item.dValues[1]), 0));
        Add(QStringLiteral("비중"), Number(value(item.dPairs[0]), decimals, false));
        Add(QStringLiteral("대비"), Number(value(item.dValues[2]), decimals));
        const QString rate = Number(value(item.dPairs[1]), 2, false);
        Add(QStringLiteral("대비율"), rate.isEmpty() ? rate : rate + u'%');
    }

    // An element's values: open, high, low and close under the four names when it carries
    // all four, else its close.
    void AddElement(const CObjectIndex& object, const CObjectElement& element, const QString& closeName,
                    const std::array<QString, 4>& candleNames)
    {
        const CPacketMemory* store = element.GetElementPacket();
        const int decimals = m_block.GetObjFloatPoint(&object);
        const auto value = [&](ENPacketDataType c) { return Number(DataTextValue(store, c, m_index), decimals); };
        if (element.GetElmIndicaType() != DATA_TEXT_CANDLE_DRAW_TYPE) {
            Add(closeName, value(PDT_CLOSE));
            return;
        }
        const ENPacketDataType columns[] = {PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE};
        for (size_t k = 0; k < candleNames.size(); ++k)
            Add(candleNames[k], value(columns[k]));
    }

    // A line's four columns named after it (name + 시가 ... 종가), so that a line carrying
    // open, high, low and close has a name for each of its values.
    static std::array<QString, 4> LineCandleNames(const QString& first, const QString& own)
    {
        return {first + QStringLiteral("시가"), own + QStringLiteral("고가"), own + QStringLiteral("저가"),
                own + QStringLiteral("종가")};
    }

    static bool IsDrawn(const CObjectElement* element)
    {
        return element && element->GetLineStyle() != LINE_STYLE_HIDDEN;
    }

    void AddIndicator(const CObjectIndex& object, int position)
    {
        const QString title = DataGridObjectTitle(object.GetObjLogicName(), position == 0);
        bool walked = false;
        for (int i = 0; i < object.GetObjElementCount(); ++i) {
            const CObjectElement* element = object.GetObjElement(i);
            if (!IsDrawn(element))
                continue;
            const QString own = element->GetElmLogicName();
            const QString name = (walked ? QString() : title) + own;
            AddElement(object, *element, name, LineCandleNames(name, own));
            walked = true;
        }
        // Without a drawn line the object's own column stays, empty.
        if (!walked)
            Add(title, QString());
    }

    // A cycle item: the period's name with the unit (years or days) over its first line,
    // the open named so when that line carries four values; further drawn lines by their
    // own names.
    void AddCycleItem(const CObjectIndex& object)
    {
        const QString unit =
            Pane().GetPacketPeriodType() >= kCyclePeriodYears ? QStringLiteral("년") : QStringLiteral("일");
        const QString name = object.GetObjLogicName() + unit;
        const CObjectElement* first = object.GetObjElement(0);
        if (IsDrawn(first))
            AddElement(object, *first, QStringLiteral("<%1>").arg(name),
                       {QStringLiteral("<%1(시가)>").arg(name), QStringLiteral("고가"), QStringLiteral("저가"),
                        QStringLiteral("종가")});
        else
            Add(QStringLiteral("<%1>").arg(name), QString());
        for (int i = 1; i < object.GetObjElementCount(); ++i) {
            const CObjectElement* element = object.GetObjElement(i);
            if (IsDrawn(element))
                AddElement(object, *element, element->GetElmLogicName(),
                           LineCandleNames(element->GetElmLogicName(), element->GetElmLogicName()));
        }
    }

    const CCalcBlock& m_block;
    const int m_index;
    DataGridItems m_items;
};

} // namespace

QString CCalcBlock::GetObjNameListItem(const CObjectIndex* pObj, int nPosition) const
{
    return pObj ? DataGridTitles(ObjectListItems(*this, -1).Of(*pObj, nPosition)) : QString();
}

QString CCalcBlock::GetObjValueListItem(const CObjectIndex* pObj, int nDataIndex) const
{
    return pObj ? DataGridCells(ObjectListItems(*this, nDataIndex).Of(*pObj, int(m_arrObject.indexOf(pObj))))
                : QString();
}

QString CCalcBlock::GetBlockObjNameList() const
{
    QString names;
    for (int i = 0; i < m_arrObject.size(); ++i)
        names += GetObjNameListItem(m_arrObject.at(i), i) + u'\n';
    return names;
}

QString CCalcBlock::GetBlockObjValueList(int nDataIndex) const
{
    QString values;
    for (const CObjectIndex* object : m_arrObject)
        values += GetObjValueListItem(object, nDataIndex);
    return values;
}

int CCalcBlock::GetBlockTypeIndex(const QString& name, ENObjectKindType kind, int n) const
{
    return ObjectListQueries::KindNameIndex(m_arrObject, name, kind, n, false);
}

int CCalcBlock::GetBlockTypeTotIndex(const QString& name, ENObjectKindType kind, int n) const
{
    return ObjectListQueries::KindNameIndex(m_arrObject, name, kind, n, true);
}
