// The text of one object of a special-chart block at a bar (its title, date and value lines)
// in the tooltip and list forms, and the two tooltips built from it: one object's at an
// anchor, and every object's at the bar under the mouse.
#include "CalcBlock.h"

#include "DataTextsSupport.h"
#include "LeadingNumber.h"
#include "ToolTipExSupport.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <algorithm>
#include <cmath>

namespace special_texts {

// Element modes: up to 1000 the tooltip form, above it the list form, 10000 every element
// of the data window (nothing measured).
constexpr int kTooltipModeLast = 1000;
// Up to this value the mode also serves as an element index when the object is an indicator.
constexpr int kElementModeLast = 9999;
constexpr int kDataWindowMode = 10000;
// Lies below kTooltipModeLast, so each object under the mouse is written in the tooltip form and
// measured.
constexpr int kMouseTooltipMode = 200;

constexpr int kSpecialSeries = 7;
// Values of the block's m_nPriceKind; they decide which store is read and which lines are written.
constexpr int kLineBreak = 10, kPointAndFigure = 11, kCounterClockwise = 12, kRenko = 13, kKagi = 14, kScatter = 15,
              kPolyline = 16, kCycle = 17, kMarketProfile = 18, kValueAxisKind = 36;
// The market whose value-axis charts have no volume line.
constexpr int kNoVolumeMarket = 1193;

struct PriceLabel {
    ENPacketDataType column;
    const char* label;
};
// The order here is the order of the lines in the text. The labels are read back with
// QString::fromUtf8.
constexpr PriceLabel kFourPrices[] = {{PDT_OPEN, "시가"}, {PDT_HIGH, "고가"}, {PDT_LOW, "저가"}, {PDT_CLOSE, "종가"}};

bool IsOneOf(int value, std::initializer_list<int> set) { return IsDataTextKind(value, set); }

// The text under construction: each line widens the text to its measured width unless the
// form measures nothing.
struct DataText {
    CCalcBlock& block;
    bool measure;
    // Stays -1 while no line has been measured, which callers receive as the width.
    int width = -1;
    QString text;

    // The text grows in every case; only the width depends on the flags and on a device context
    // being there. The width is that of the widest measured line, not a sum.
    void Add(const QString& line, bool measureLine = true)
    {
        if (measure && measureLine && block.m_pDC)
            width = std::max(width, block.GetTextWidth(block.m_pDC, line));
        text += line;
    }
};

// The store the block's texts read their values from: the price data for the charts drawn
// on it (scatter, kind 36, the market profile with its price line), the special chart's own
// bars otherwise.
const CPacketMemory* DataTextSource(const CCalcBlock& block)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const int kind = block.m_nPriceKind;
    const bool prices = kind == kScatter || kind == kValueAxisKind
                        || (kind == kMarketProfile && pane.IsMKProfie_PriceLine() == 1);
    return pane.GetPacket(prices ? 0 : kSpecialSeries);
}

// A price-like value: divided by the unit digits, in the decimals and the number format.
QString DataTextNumber(const CCalcBlock& block, double value, int decimals)
{
    // DBL_MAX marks a missing value and must reach the formatter unchanged, so it is kept out of
    // the scaling. Option 0 means no scaling.
    if (value != DBL_MAX && block.m_nVolFmtOption != 0)
        value = GetDepressedValue(value, block.m_nVolFmtOption);
    return GetYPacketStringOfFormat(value, decimals, block.m_nPriceFmtOption);
}

QString DataTextDateLine(const CPacketMemory* store, int index)
{
    const double date = DataTextValue(store, PDT_DATETIME, index);
    return date == DBL_MAX ? QStringLiteral("일시:N/A\n")
                           : QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(date, 18, 0, 0));
}

// The change of the close at the bar against the one before: "대비" and "대비율" lines, zero
// lines without a usable previous close (or without the close itself).
void AddChangeLines(DataText& t, const CCalcBlock& block, int index, int decimals)
{
    const int kind = block.m_nPriceKind;
    // The market profile takes its closes from the price data here whether or not its price line
    // is on, while DataTextSource makes that depend on the switch.
    const CPacketMemory* closes =
        block.m_pBasicBlock->GetPacket(IsOneOf(kind, {kScatter, kValueAxisKind, kMarketProfile}) ? 0 : kSpecialSeries);
    const double current = DataTextValue(closes, PDT_CLOSE, index);
    // At bar 0 this asks for index -1, so the zero lines there depend on DataTextValue answering
    // DBL_MAX.
    const double previous = DataTextValue(closes, PDT_CLOSE, index - 1);
    // The previous close is the divisor of the rate, so zero is ruled out along with missing
    // values.
    const bool comparable = current != DBL_MAX && previous != DBL_MAX && previous != 0.0;
    if (!comparable || current == previous) {
        t.Add(QStringLiteral("대비:0.0\n"));
        t.Add(QStringLiteral("대비율:0.00%\n"));
        return;
    }
    const bool rise = current > previous;
    // The smaller close is always subtracted from the larger, so the number has no sign of its own
    // and the arrow shows the direction.
    const double diff = rise ? GetDiffValueOfFloat(current, previous, decimals, 0)
                             : GetDiffValueOfFloat(previous, current, decimals, 0);
    // A fall from 200 to 190 gives 10 / 200 * 100, a rate of 5, and the sign is added in front of
    // it below.
    const QString rate = GetYPacketStringOfFormat(std::fabs(current - previous) / previous * 100.0, 2, 0);
    t.Add(QStringLiteral("대비:%1%2\n")
              .arg(rise ? QStringLiteral("▲") : QStringLiteral("▼"),
                   GetYPacketStringOfFormat(diff, decimals, block.m_nPriceFmtOption)));
    // The last % has no digit after it, so QString::arg leaves it in the text as the percent sign.
    t.Add(QStringLiteral("대비율:%1%2%\n").arg(rise ? QStringLiteral("＋") : QStringLiteral("－"), rate));
}

// The chart kind picks the lines, and the change lines close the text for all kinds but point and
// figure, which returns early. A kind without a branch, such as the market profile with its price
// line off, gets the change lines alone.
void AddPriceLines(DataText& t, const CCalcBlock& block, const CObjectIndex& price, int index, int decimals)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(kSpecialSeries);
    const CPacketMemory* source = DataTextSource(block);
    const int kind = block.m_nPriceKind;
    // A missing value is passed on as DBL_MAX, so its wording is left to the number formatter; the
    // cycle items write N/A themselves.
    const auto line = [&](const char* label, const CPacketMemory* store, ENPacketDataType column, int places) {
        return QStringLiteral("%1:%2\n").arg(QString::fromUtf8(label),
                                             DataTextNumber(block, DataTextValue(store, column, index), places));
    };

    if (IsOneOf(kind, {kLineBreak, kRenko, kCycle})) {
        for (const PriceLabel& p : kFourPrices)
            t.Add(line(p.label, series, p.column, decimals));
    } else if (kind == kPointAndFigure) {
        t.Add(line("시가", series, PDT_OPEN, decimals));
        t.Add(line("종가", series, PDT_CLOSE, decimals));
        // The box is the chart's own setting: the pane's decimals, not scaled.
        t.Add(QStringLiteral("1칸값:%1\n")
                  .arg(GetYPacketStringOfFormat(price.GetCalcObjD_Info(), pane.GetPacketFloatingPoint(),
                                                block.m_nPriceFmtOption)));
        t.Add(QStringLiteral("전환수:%1\n").arg(price.GetCalcObjI_Info()));
        return; // a column of boxes has no change against the one before
    } else if (IsOneOf(kind, {kScatter, kValueAxisKind, kCounterClockwise})
               || (kind == kMarketProfile && pane.IsMKProfie_PriceLine() == 1)) {
        // Reads from source rather than series, since scatter, kind 36 and the market profile are
        // drawn on the price data. For the counter-clockwise chart both are the same store.
        t.Add(line("종가", source, PDT_CLOSE, decimals));
        if (LeadingNumber(pane.GetBaseCodeMarket()) != kNoVolumeMarket)
            t.Add(line("거래량", source, PDT_VOLUME, 0));
        // The pane's own titles take the place of the default labels in everything written so far.
        // An empty title keeps the default.
        if (!pane.GetPriceCloseTitle().isEmpty())
            t.text.replace(QStringLiteral("종가"), pane.GetPriceCloseTitle());
        if (!pane.GetVolumeObjTitle().isEmpty())
            t.text.replace(QStringLiteral("거래량"), pane.GetVolumeObjTitle());
    } else if (IsOneOf(kind, {kKagi, kPolyline})) {
        t.Add(line("종가", series, PDT_CLOSE, decimals));
    }
    AddChangeLines(t, block, index, decimals);
}

// "Value:N/A", "Value:v" for an unnamed element, "name:v" for a named one.
QString NamedValueLine(const CCalcBlock& block, const CObjectElement& element, double value, int decimals,
                              bool named)
{
    if (value == DBL_MAX)
        return QStringLiteral("Value:N/A\n");
    const QString number = DataTextNumber(block, value, decimals);
    if (!named || element.GetElmLogicName().isEmpty())
        return QStringLiteral("Value:%1\n").arg(number);
    // Both arguments go into one arg call, so a name that itself contains %2 is not filled in with
    // the number.
    return QStringLiteral("%1:%2\n").arg(element.GetElmLogicName(), number);
}

// The bar index is applied to the item's own series, so the date line shows the item's date at
// that position and not the one of the chart's latest period.
void AddCycleItemLines(DataText& t, const CCalcBlock& block, const CObjectIndex& item, int index, int decimals)
{
    const CObjectElement* element = item.GetObjElement(0);
    // An item without a series reads as one without values.
    if (!element) {
        t.Add(QStringLiteral("일시:N/A\n"));
        t.Add(QStringLiteral("Value:N/A\n"));
        return;
    }
    const CPacketMemory* series = element->GetElementPacket();
    t.Add(DataTextDateLine(series, index));
    // Candle items list all four prices in the decimals the caller passes; other items show only
    // the close, in the decimals of the item itself.
    if (element->GetElmIndicaType() == DATA_TEXT_CANDLE_DRAW_TYPE) {
        for (const PriceLabel& p : kFourPrices) {
            const double value = DataTextValue(series, p.column, index);
            const QString number = value == DBL_MAX ? QStringLiteral("N/A") : DataTextNumber(block, value, decimals);
            t.Add(QStringLiteral("%1:%2\n").arg(QString::fromUtf8(p.label), number));
        }
        return;
    }
    const double close = DataTextValue(series, PDT_CLOSE, index);
    t.Add(NamedValueLine(block, *element, close, block.GetObjFloatPoint(&item), true));
}

// The data window lists every visible element by name. Other modes pick one element by using the
// mode as its index, and write nothing if there is no such element or its line is hidden.
void AddIndicatorLines(DataText& t, const CCalcBlock& block, const CObjectIndex& indicator, int index, int mode)
{
    const int decimals = block.GetObjFloatPoint(&indicator);
    const auto value = [&](const CObjectElement& e) { return DataTextValue(e.GetElementPacket(), PDT_CLOSE, index); };
    if (mode == kDataWindowMode) {
        for (int e = 0; e < indicator.GetObjElementCount(); ++e) {
            const CObjectElement* element = indicator.GetObjElement(e);
            if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
                t.Add(NamedValueLine(block, *element, value(*element), decimals, true));
        }
        return;
    }
    const CObjectElement* element = mode <= kElementModeLast ? indicator.GetObjElement(mode) : nullptr;
    // Left unnamed because GetObjectDataText has already written the element's name on its own
    // line for these modes.
    if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
        t.Add(NamedValueLine(block, *element, value(*element), decimals, false));
}

} // namespace special_texts

// Builds the text in a fixed order: title, indicator name, date, then the lines of the object's
// kind. The width comes back through pWidth, and stays -1 when nothing was measured or there is no
// object or pane.
QString CCalcBlock::GetObjectDataText(int nDataIndex, CObjectIndex* pObj, int nElementMode, int* pWidth, int, int,
                                      int bNoTitle)
{
    if (pWidth)
        *pWidth = -1;
    if (!pObj || !m_pBasicBlock)
        return QString();
    // The switch to the memory context has to come before the first Add, which measures through
    // m_pDC. It also outlasts this call, and both tooltip methods use m_pDC afterwards.
    if (m_pMemDC && m_pMemDC->GetDibCDC())
        m_pDC = m_pMemDC->GetDibCDC();
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectIndex& object = *pObj;
    const ENObjectKindType kind = object.GetObjectKindType();
    const bool tooltipForm = nElementMode <= special_texts::kTooltipModeLast;
    // Mode 200 gives the tooltip form with widths, 1001 the list form with widths, and 10000 the
    // list form without.
    special_texts::DataText t{*this, nElementMode != special_texts::kDataWindowMode};

    if (bNoTitle == 0) {
        if (tooltipForm) {
            // The price object goes by the name of the pane's code, the others by their own. A $
            // ends this title line, and the tooltip form counts it in the width.
            const QString name = kind == OBJECT_KIND_PRICE ? pane.GetBaseCodeName() : object.GetObjLogicName();
            t.Add(QStringLiteral("%1$\n").arg(name));
        } else if (kind == OBJECT_KIND_CYCLE) {
            // Titles of the list form are added without measuring, so a long name does not widen
            // the result.
            t.Add(QStringLiteral("%1\n").arg(object.GetObjLogicName()), false);
        } else {
            QString title = QStringLiteral("%1\n@").arg(object.GetObjLogicName());
            // Only the default chart name inside the title is exchanged for the code's name; other
            // words in it stay.
            if (kind == OBJECT_KIND_PRICE)
                title.replace(QStringLiteral("가격차트"), pane.GetBaseCodeName());
            t.Add(title, false);
        }
    }

    if (kind == OBJECT_KIND_INDICATOR && nElementMode <= special_texts::kElementModeLast) {
        const CObjectElement* element = object.GetObjElement(nElementMode);
        if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
            t.Add(QStringLiteral("지표:%1\n").arg(element->GetElmLogicName()));
    }

    // Cycle items write their own date from their own series. In the data window only the price
    // object carries a date, so the other objects do not repeat it.
    if (kind != OBJECT_KIND_CYCLE && (nElementMode < special_texts::kDataWindowMode || kind == OBJECT_KIND_PRICE))
        t.Add(special_texts::DataTextDateLine(special_texts::DataTextSource(*this), nDataIndex));

    const int decimals = GetFirstFloatPoint();
    switch (kind) {
    case OBJECT_KIND_PRICE:
        special_texts::AddPriceLines(t, *this, object, nDataIndex, decimals);
        break;
    case OBJECT_KIND_VOLUME: {
        // Volume is read from the special chart's own bars, in the block's decimals rather than
        // those of the prices.
        const double volume = DataTextValue(pane.GetPacket(special_texts::kSpecialSeries), PDT_VOLUME, nDataIndex);
        t.Add(QStringLiteral("Value:%1\n").arg(special_texts::DataTextNumber(*this, volume, m_nFloatPoint)));
        break;
    }
    case OBJECT_KIND_CYCLE:
        special_texts::AddCycleItemLines(t, *this, object, nDataIndex, decimals);
        break;
    case OBJECT_KIND_INDICATOR:
        special_texts::AddIndicatorLines(t, *this, object, nDataIndex, nElementMode);
        break;
    // Other kinds end with their title and date.
    default:
        break;
    }
    if (pWidth)
        *pWidth = t.width;
    return t.text;
}

// Returns 1 in every case, even without a pane, when nothing is stored.
int CCalcBlock::MakeObjectToolTipEx(CPoint ptAnchor, int nDataIndex, CObjectIndex* pObj, int nElementMode)
{
    if (!m_pBasicBlock)
        return 1;
    int width = -1;
    // Comes first because the rectangle needs the text, its width and the context this call may
    // have put into m_pDC.
    const QString text = GetObjectDataText(nDataIndex, pObj, nElementMode, &width, -1, -1, 0);
    m_pBasicBlock->SetToolTipExText(text);
    m_pBasicBlock->SetToolTipExRect(ToolTipExRect(*this, m_pDC, ptAnchor, text, width));
    return 1;
}

// Joins the texts of all objects at the bar under the mouse and places the pane's tooltip
// rectangle around them. The text is returned in any case, but stored in the pane only if bNoStore
// is not 1.
QString CCalcBlock::MakeMouseToolTipEx(CPoint ptMouse, int, int nMouseMode, int bNoStore)
{
    if (!m_pBasicBlock)
        return QString();
    CBasicBlock& pane = *m_pBasicBlock;
    int index = CalcXIdx(ptMouse.x) + pane.GetStartIndex();
    // A result of -1 gets a second try one pixel to the right; if the index is still negative, no
    // object is asked and the text stays empty.
    if (index == -1)
        index = CalcXIdx(ptMouse.x + 1) + pane.GetStartIndex();
    QString text;
    int width = -1;
    // The rectangle is as wide as the widest object's text, so no object's lines are cut.
    if (index >= 0)
        for (CObjectIndex* object : std::as_const(m_arrObject)) {
            int objectWidth = -1;
            // bNoStore is passed on as the no-title flag, so a text that is only returned has no
            // title lines.
            text += GetObjectDataText(index, object, special_texts::kMouseTooltipMode, &objectWidth, -1, nMouseMode,
                                      bNoStore);
            width = std::max(width, objectWidth);
        }
    // With a single object there is nothing to tell apart, so the marker is dropped; this applies
    // only to mouse mode 1000.
    if (m_arrObject.size() == 1 && nMouseMode == special_texts::kTooltipModeLast)
        text.remove(QStringLiteral(" ◀"));
    // Needed here too, because GetObjectDataText has not run when the block is empty or the index
    // is negative.
    if (m_pMemDC && m_pMemDC->GetDibCDC())
        m_pDC = m_pMemDC->GetDibCDC();
    // The rectangle is set even when the text is not stored, with a width of -1 if no line was
    // measured.
    pane.SetToolTipExRect(ToolTipExRect(*this, m_pDC, ptMouse, text, width));
    if (bNoStore != 1)
        pane.SetToolTipExText(text);
    return text;
}
