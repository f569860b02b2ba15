/*
 * Builds the descriptors of what a chart block shows (price, volume, compared items, indicators,
 * market and news series, user data) and hands them to the block. A new descriptor comes from
 * NewChartObject, gets its scale, decimals and elements with their pens, and only then goes to
 * AddChartObject, so the block receives it complete. The remaining methods find a descriptor
 * already in m_arrObject and add an element to it. m_arrObject is the shared state: duplicate
 * checks, colour choice and look-ups by logic name read it. The pane m_pBasicBlock may be null in
 * many of these paths, which then fall back to a default or skip the pane's part.
 */
#include "DrawBlock.h"

#include "LeadingNumber.h"
#include "PaneLog.h"
#include "PaneObjectFactory.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/MessageBox.h"

#include <array>

namespace {

// The market of the FX screens whose price and volume carry a second (sell) series.
constexpr int FX_TWO_SIDED_MARKET = 1193;

// The FX market or order chart whose price and volume carry the sell series next to the buy
// series.
bool IsTwoSidedFX(const CBasicBlock* pane)
{
    // A null pane counts as one-sided, so callers may use the pane without a further null test
    // once this returns true. An order chart value of -1 means the pane is not an order chart.
    return pane && (LeadingNumber(pane->GetBaseCodeMarket()) == FX_TWO_SIDED_MARKET || pane->GetFX_Order_Chart() != -1);
}

// Colours 0-11 stand for the entries of the numbered palette.
COLORREF PaletteOrValue(int colour)
{
    // Negative values and values from 12 up pass through unchanged as a COLORREF. 3 gives palette
    // entry 3, while 0x0000FF (255) stays that colour.
    return colour >= 0 && colour < 12 ? BaseLinePaletteColor(colour) : COLORREF(colour);
}

} // namespace

// The descriptor is only built here and is not yet in m_arrObject. The caller completes it and
// passes it to AddChartObject; a path that returns before that still holds the object.
CObjectIndex* CDrawBlock::NewChartObject(ENObjectKindType kind, const QString& typeName, const QString& logicName,
                                         int yScale, int dataKind) const
{
    CObjectIndex* object = NewPaneObject(m_pBasicBlock, kind, logicName, yScale);
    object->SetObjTypeName(typeName);
    object->SetObjDataKindType(dataKind);
    return object;
}

// Any kind other than OBJECT_KIND_PRICE takes the volume settings for scale, name and decimals,
// but the volume pens further down are set for OBJECT_KIND_VOLUME alone.
void CDrawBlock::AddBasicChartObj(ENObjectKindType kind)
{
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), QString(), 0, 0);
    object->SetShowMaxMinData(1);
    if (kind == OBJECT_KIND_PRICE) {
        m_nPriceKind = 0;
        object->SetObjPriceType(0);
        object->SetObjYScaleType(YSCALE_PRICE);
        object->SetObjLogicName(QStringLiteral("가격차트"));
    } else {
        object->SetObjVolumeType(0);
        object->SetObjYScaleType(YSCALE_VOLUME);
        object->SetObjLogicName(QStringLiteral("거래량"));
        object->SetObjFloatPoint(0);
    }
    CObjectElement* element = object->AddObjEmptyElement();
    // The FX screens' second series (the sell side).
    if (IsTwoSidedFX(m_pBasicBlock)) {
        // From here on element names the second line, so what follows for a volume object is set
        // on that line when the pane is two-sided, and on the single line otherwise.
        element = object->AddObjEmptyElement();
        element->SetLineColor(0xFF0000);
    }
    if (kind == OBJECT_KIND_VOLUME) {
        // A COLORREF holds its bytes as 0x00BBGGRR: 0x0000FF is red, 0xFF0000 is blue and 0x006400
        // is a dark green.
        element->SetUpOutSideColor(0x0000FF);
        element->SetUpInSideColor(0x0000FF);
        element->SetUpInSideFill(1);
        element->SetDnOutSideColor(0xFF0000);
        element->SetDnInSideColor(0xFF0000);
        element->SetDnInSideFill(1);
        element->SetOffOutSideColor(0x006400);
        element->SetOffInSideColor(0x006400);
        element->SetOffInSideFill(1);
        element->SetLineColor(0x0000FF);
        element->SetLineWeight(1);
        element->SetLineStyle(0);
        element->SetShowGradient(0);
        element->SetShowLastValue(1);
        object->SetShowTitleName(1);
        SetYLastDataInfo_1(1);
    }
    AddChartObject(object);
}

// Returns 0 without changing the block when the same code, market, task, division and time series
// is already compared, and 1 once the item is added. The duplicate test comes first, so nothing
// has been allocated when it refuses.
int CDrawBlock::AddCompareChartObj(const QString& code, const QString& name, const QString& market,
                                   const QString& task, const QString& division, int timeSeries)
{
    if (FindCompareItem(code, market, task, division, timeSeries)) {
        if (m_pBasicBlock)
            m_pBasicBlock->MessageDisplay(QStringLiteral("이미 존재 하는 종목입니다"), 0);
        return 0;
    }
    auto* object = NewChartObject(OBJECT_KIND_COMPARE, ChartObjectTypeName(OBJECT_KIND_COMPARE), name, 5, 1);
    object->SetObjCompCode(code);
    object->SetObjCompMarket(market);
    object->SetObjCompMkTask(task);
    object->SetObjCompGubun(division);
    object->SetObjCompTimeSeries(timeSeries);
    const int marketCode = LeadingNumber(market);
    // Stock markets and market 1014 show whole numbers, the others two decimals.
    object->SetObjFloatPoint(IsStockCodeMarket(marketCode) == 1 || marketCode == 1014 ? 0 : 2);
    CObjectElement* element = object->AddObjElement(QString(), PST_OHLCV);

    // The next palette colour no price or compared line of the block already has.
    QList<const CObjectIndex*> lines;
    // The new object is not in m_arrObject yet, so its own line does not take part in the colour
    // search.
    for (const CObjectIndex* each : std::as_const(m_arrObject))
        if (each->GetObjectKindType() == OBJECT_KIND_PRICE || each->GetObjectKindType() == OBJECT_KIND_COMPARE)
            lines.append(each);
    // The search starts at the palette entry matching the number of lines. With two lines coloured
    // as entries 0 and 1 it starts at (2 - 1) % 12 = 1; the second line already has that colour,
    // so the candidate moves on to entry 2. The remainder keeps the index within the 12 palette
    // entries.
    int index = lines.isEmpty() ? 0 : int((lines.size() - 1) % 12);
    COLORREF candidate = BaseLinePaletteColor(index);
    int looked = 0;
    for (const CObjectIndex* each : std::as_const(lines)) {
        if (++looked > 100) {
            if (m_pBasicBlock)
                m_pBasicBlock->MessageDisplay(QStringLiteral("비교차트 Color조정 무한루핑"), 0);
            break;
        }
        const CObjectElement* first = each->GetObjElement(0);
        if (first && first->GetLineColor() == candidate) {
            index = (index + 1) % 12;
            candidate = BaseLinePaletteColor(index);
        }
    }
    element->SetElmIndicaType(0);
    element->SetLineColor(candidate);

    // Counted before AddChartObject, because the difference afterwards is what tells that the new
    // item brought a scale of its own and the pane has to be laid out again.
    const int scalesBefore = GetYScaleCount();
    if (m_pBasicBlock)
        object->Set1TickBSImpType(m_pBasicBlock->Get1TickBSImpType());
    AddChartObject(object);
    // The new layout is needed only when the scale count changed, the Y layer state is 3 and the
    // left layer is not automatic.
    if (m_nYLayerExist == 3 && m_pBasicBlock && !m_pBasicBlock->IsYLayerLeft_Auto()
        && scalesBefore != GetYScaleCount())
        m_pBasicBlock->ResizeBasicBlock(CRect(), 0);
    return 1;
}

// source is the compared item the analysis is calculated from; it may be null, and then the object
// is added without a calculated series. The scale type doubles as the choice of calculation: 9
// gets info 1, 15 gets info 3, both with the value 1.0, and 14 gets info 0 with the value 0.5.
// Other types keep the descriptor's own calculation values.
int CDrawBlock::AddCompareANALObj(CObjectIndex* source, ENObjectYScaleType type, const QString& name,
                                  COLORREF colour, int decimals)
{
    auto* object = NewChartObject(OBJECT_KIND_COMPARE_ANALYSIS, ChartObjectTypeName(OBJECT_KIND_COMPARE_ANALYSIS),
                                  name, type, 5);
    // Spread, median and cross rate carry their calculation values.
    if (type == 9 || type == 15) {
        object->SetCalcObjI_Info(type == 9 ? 1 : 3);
        object->SetCalcObjD_Info(1.0);
        object->SetCalcObj_Value(1.0);
    } else if (type == 14) {
        object->SetCalcObjI_Info(0);
        object->SetCalcObjD_Info(0.5);
        object->SetCalcObj_Value(0.5);
    }
    object->SetObjFloatPoint(decimals);
    // The pane is used without a null test here because IsTwoSidedFX is false for a null pane.
    if (IsTwoSidedFX(m_pBasicBlock))
        object->Set1TickBSImpType(m_pBasicBlock->Get1TickBSImpType());
    object->AddObjElement(QString(), PST_CLOSE)->SetLineColor(colour);
    object->LoadCompANALObjProperty(-1);
    // Set once more after the properties were loaded, so that the caller's decimals win over
    // whatever the load left. With -1 the decimals are not set again.
    if (decimals != -1)
        object->SetObjFloatPoint(decimals);
    // The object joins the block before ReloadCompareANAL runs, so the calculation works on an
    // object the block already holds.
    AddChartObject(object);
    // With data in the pane the series is built from the compared item at once.
    if (source && m_pBasicBlock && m_pBasicBlock->GetPacketTotSize() > 0)
        ReloadCompareANAL(source, object, 1);
    return 1;
}

int CDrawBlock::AddMarketChartObj(ENObjectYScaleType type, const QString& name)
{
    auto* object = NewChartObject(OBJECT_KIND_MARKET, ChartObjectTypeName(OBJECT_KIND_INDICATOR), name, type, 2);
    // The item's lines from its settings file; without one a single line.
    if (!object->LoadObjLogicMarket(1))
        object->AddObjElement(QString(), PST_DATETIME_CLOSE);
    AddChartObject(object);
    return 1;
}

// Adds the item through the shorter overload and then sets the pens of its first line over those
// from the settings file. The object is fetched as the last of m_arrObject, so this relies on
// AddChartObject appending it there and on the object having at least one element; the shorter
// overload adds one when no settings load.
int CDrawBlock::AddMarketChartObj(ENObjectYScaleType type, const QString& name, ENObjectIndicaType drawType,
                                  COLORREF colour, int style, int weight)
{
    AddMarketChartObj(type, name);
    CObjectElement* element = m_arrObject.last()->GetObjElement(0);
    element->SetElmIndicaType(drawType);
    element->SetLineColor(colour);
    element->SetLineStyle(style);
    element->SetLineWeight(weight);
    return 1;
}

int CDrawBlock::AddNewsChartObj(ENObjectYScaleType type, const QString& name)
{
    auto* object = NewChartObject(OBJECT_KIND_MARKET, ChartObjectTypeName(OBJECT_KIND_MARKET),
                                  name, type, 3);
    // As with market items, a failed load is answered with one plain line, so the object does not
    // enter the block without an element.
    if (!object->LoadObjLogicNews(1))
        object->AddObjElement(QString(), PST_CLOSE);
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddUserChartObj(const QString& name, ENObjectKindType kind, ENObjectYScaleType type,
                                ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int decimals)
{
    // YSCALE_ANY is replaced by scale type 4, the one the other user indicators of this block are
    // built with; a definite type is kept.
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), name, type == YSCALE_ANY ? 4 : type, 6);
    object->SetObjFloatPoint(decimals);
    CObjectElement* element = object->AddObjElement(QString(), PST_DATETIME_CLOSE);
    element->SetElmIndicaType(drawType);
    element->SetLineColor(colour);
    element->SetLineStyle(style);
    element->SetLineWeight(weight);
    AddChartObject(object);
    return 1;
}

// An empty title lets the series name serve as the logic name too. The element is named by name in
// either case.
void CDrawBlock::AddUserChartCompare(const QString& title, const QString& name)
{
    auto* object = NewChartObject(OBJECT_KIND_COMPARE, ChartObjectTypeName(OBJECT_KIND_COMPARE),
                                  title.isEmpty() ? name : title, 5, 6);
    AddLogicElement(object, name, PST_DATETIME_CLOSE);
    AddChartObject(object);
}

// Works like AddUserChartCompare but on scale 4, and withDates chooses whether the rows carry
// their own date-times: 1 does, any other value gives closes only.
void CDrawBlock::AddUserChartIndica(const QString& title, const QString& name, int withDates)
{
    auto* object = NewChartObject(OBJECT_KIND_INDICATOR, ChartObjectTypeName(OBJECT_KIND_INDICATOR),
                                  title.isEmpty() ? name : title, 4, 6);
    AddLogicElement(object, name, withDates == 1 ? PST_DATETIME_CLOSE : PST_CLOSE);
    AddChartObject(object);
}

// The title is a small header in the form <group>[name]columns, with both bracketed parts
// optional. With the separator "," the title "<시가>[ABC(1)]x,y" gives the group 시가, the name ABC(1)
// and the columns "x,y". That group makes it a compared series, so the name is cut to ABC and only
// the column x is added.
void CDrawBlock::AddUserDataObj(const QString& title, const QString& separator)
{
    auto* object = NewChartObject(OBJECT_KIND_INDICATOR, ChartObjectTypeName(OBJECT_KIND_INDICATOR), QString(), 4, 6);
    QString text = title;
    QString group;
    bool priceBars = false;
    const int groupStart = text.indexOf(QLatin1Char('<'));
    const int groupEnd = text.indexOf(QLatin1Char('>'));
    // The closing mark must follow the opening one; otherwise the marks stay in the text and end
    // up in the column names.
    if (groupStart >= 0 && groupEnd > groupStart) {
        group = text.mid(groupStart + 1, groupEnd - groupStart - 1);
        priceBars = group == QStringLiteral("Box지표") || group.contains(QStringLiteral("시가"))
            || group.contains(QStringLiteral("고가")) || group.contains(QStringLiteral("저가"))
            || group.contains(QStringLiteral("종가"));
        text = text.mid(groupEnd + 1);
    }
    QString columns = text;
    const int nameStart = text.indexOf(QLatin1Char('['));
    const int nameEnd = text.indexOf(QLatin1Char(']'));
    if (nameStart >= 0 && nameEnd > nameStart) {
        object->SetObjLogicName(text.mid(nameStart + 1, nameEnd - nameStart - 1));
        columns = text.mid(nameEnd + 1);
    }
    // Open-high-low-close columns of an item other than a box indicator make a compared
    // series of its first column.
    const bool compare = priceBars && group != QStringLiteral("Box지표");
    if (compare) {
        QString name = object->GetObjLogicName();
        const int bracket = name.indexOf(QLatin1Char('('));
        // The part from the first round bracket on is dropped from a compared item's name. A name
        // without a bracket stays whole.
        if (bracket >= 0)
            object->SetObjLogicName(name.left(bracket));
        if (m_pBasicBlock)
            m_pBasicBlock->ChangePriceKindType(3);
        object->SetObjectKindType(OBJECT_KIND_COMPARE);
        object->SetObjTypeName(ChartObjectTypeName(OBJECT_KIND_COMPARE));
    }
    // Without a pane the import counts as type 2. Type 2 takes precedence over price bars: its
    // rows are date-time and close even when the group names open, high, low or close.
    const int importType = m_pBasicBlock ? m_pBasicBlock->GetImportEventType() : 2;
    const ENPacketStructType structType = importType == 2 ? PST_DATETIME_CLOSE : priceBars ? PST_OHLCV : PST_CLOSE;

    const auto addColumn = [&](const QString& column) { object->AddObjElement(column, structType); };
    // The test for an empty separator is needed because an empty string is found at position 0
    // each time, and the loop below would then never shorten the rest.
    if (separator.isEmpty() || !columns.contains(separator)) {
        addColumn(columns);
    } else {
        QString rest = columns;
        QString previous;
        int at = -1;
        while ((at = rest.indexOf(separator)) >= 0) {
            previous = rest.left(at);
            // Trailing spaces are cut before the column becomes an element name; leading ones
            // stay.
            while (!previous.isEmpty() && previous.back().isSpace())
                previous.chop(1);
            // A compared series keeps its first column only. The loop still runs on, so that rest
            // and previous are right for the test after it.
            if (!(compare && object->GetObjElementCount() > 0))
                addColumn(previous);
            rest = rest.mid(at + separator.size());
        }
        // The text after the last separator is a column too, unless it is empty or repeats the
        // column before it: "a,b," gives a and b, and "a,a" gives a single a.
        if (!rest.isEmpty() && rest != previous && !(compare && object->GetObjElementCount() > 0))
            addColumn(rest);
    }
    // Each column takes the pens of its line in the series' logic file, read once for all.
    if (!compare)
        object->LoadNewObjLogicProperties();
    AddChartObject(object);
}

// Adds one line either to the object at position or to a new object. With an existing object the
// arguments name, kind and decimals have no effect, because they describe only a new one. A
// negative position makes a new object whatever addToExisting says.
int CDrawBlock::AddUserObjectElement(const QString& name, ENObjectKindType kind, int position, int addToExisting,
                                     const QString& elementName, ENObjectIndicaType drawType, int colour1,
                                     int colour2, int style, int weight, int decimals)
{
    CObjectIndex* object = nullptr;
    const bool existing = position >= 0 && addToExisting != 0;
    if (existing) {
        // value() gives null for a position past the end, which ends in the logged refusal below
        // instead of an access out of range.
        object = m_arrObject.value(position);
        if (!object) {
            qCWarning(lcChartPane) << "AddUserObjectElement at" << position << "of" << m_arrObject.size() << "objects";
            return 0;
        }
    } else {
        object = NewChartObject(kind, ChartObjectTypeName(kind), name, 4, 6);
        object->SetObjFloatPoint(decimals);
    }
    CObjectElement* element = object->AddObjElement(elementName, PST_DATETIME_CLOSE);
    // Draw types 0, 1 and 2 accept palette numbers, the others take colour1 as it is. With draw
    // type 0 and colour1 = 3, the line colour and sub info 1 get palette entry 3 while sub info 2
    // keeps the bare number 3. colour2 is used by types 1 and 2 only.
    if (drawType == 1 || drawType == 2) {
        element->SetSubInfo1(int(PaletteOrValue(colour1)));
        element->SetLineColor(PaletteOrValue(colour1));
        element->SetSubInfo2(int(PaletteOrValue(colour2)));
    } else if (drawType == 0) {
        element->SetSubInfo1(int(PaletteOrValue(colour1)));
        element->SetLineColor(PaletteOrValue(colour1));
        element->SetSubInfo2(colour1);
    } else {
        element->SetSubInfo1(colour1);
        element->SetLineColor(COLORREF(colour1));
        element->SetSubInfo2(colour1);
    }
    element->SetLineStyle(style);
    element->SetElmIndicaType(drawType);
    element->SetLineWeight(weight);
    // An existing object is already in the block; adding it again would enter the same pointer
    // twice.
    if (!existing)
        AddChartObject(object);
    return 1;
}

// On 1 the object has gone to the block, on 0 it has not and the caller still has to deal with it.
// A null object gives 0.
int CDrawBlock::AddObjectIndex(CObjectIndex* object, int ask)
{
    if (!object)
        return 0;
    int mergeType = 0;
    QString mergeName;
    int sameIndex = 0;
    // A cancelled dialog leaves the descriptor with its caller.
    if (ask == 1 && !AskOverlapChoice(*object, mergeType, mergeName, sameIndex))
        return 0;
    // Without a question (ask other than 1) these write the defaults 0, empty name and 0, so merge
    // settings the object brought along are replaced.
    object->SetMergyYScaleType(mergeType);
    object->SetMergyYScaleName(mergeName);
    object->SetMergySameIndex(sameIndex);
    AddChartObject(object);
    return 1;
}

CObjectElement* CDrawBlock::AddLogicElement(CObjectIndex* object, const QString& name, ENPacketStructType structType)
{
    return object ? object->AddObjElement(name, structType) : nullptr;
}

// The first object in block order with this logic name gets the element; further objects of the
// same name are left alone, and nothing happens when no name matches.
void CDrawBlock::AddLogicElement(const QString& logicName, const QString& elementName, ENPacketStructType structType)
{
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjLogicName() == logicName) {
            object->AddObjElement(elementName, structType);
            return;
        }
    }
}

// The object must match in both kind and logic name, and the first match gets the signal element.
// Price and volume are refused with a message before the search.
void CDrawBlock::AddLogicSigElement(ENObjectKindType kind, const QString& logicName)
{
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME) {
        AfxMessageBox(QStringLiteral("You can add Only Logic Object like Indicators,Signal,.."));
        return;
    }
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjectKindType() == kind && object->GetObjLogicName() == logicName) {
            // The signal takes the inverse of the block's background colour so that it stands out
            // against it; without a pane the background counts as white.
            object->AddObjSigElement(InvertColor(m_pBasicBlock ? m_pBasicBlock->GetBlockBGColor() : 0xFFFFFF));
            return;
        }
    }
}
