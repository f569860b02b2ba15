// The texts of the value tool (one bar: date, value, change and volume) and of the period
// tool (a range of bars: period, open-high-low-close, extremes, average and volume), and the
// data value under a point tool's bar.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// The market whose panes show no volume lines.
constexpr int kMarketWithoutVolume = 1193;
// A value tool carrying this item name reads the block's own prices: ChangeANALValuePoint then
// skips its search for a compared object.
const QString kMainItem = QStringLiteral("기준종목");

// DBL_MAX stands for "no value" in these functions. A null store, a negative column or an index
// outside 0 to size - 1 gives it instead of a read, so callers can pass a bar of -1. It has to be
// tested for before any arithmetic, since it is also the largest double and would swamp a sum or a
// maximum.
double At(const CPacketMemory* store, int column, int index)
{
    return store && column >= 0 && index >= 0 && index < store->GetPacketSize()
               ? store->GetValue(ENPacketDataType(column), index)
               : DBL_MAX;
}

QString DateText(const CPacketMemory* main, int index)
{
    return GetXPacketStringOfFormat(At(main, PDT_DATETIME, index), 18, 0, 0);
}

// The text without the line breaks it ends with.
QString Trimmed(QString text)
{
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

// A negative tool means the selected one, m_nSelTool. The result is null when the index lies
// outside the list, so callers test it before use.
CANALDraw* CDrawBlock::TextTool(int tool) const
{
    const int index = tool >= 0 ? tool : m_nSelTool;
    return index >= 0 && index < m_arrTool.size() ? m_arrTool.at(index) : nullptr;
}

// Needs m_pBasicBlock to be set; the text builders have already taken the bar count from it before
// they call here. A market code that is not a number converts to 0 and so is not excluded.
bool CDrawBlock::ShowsVolumeLines() const
{
    return m_pBasicBlock->IsExistVolumeData() == 1
           && m_pBasicBlock->GetBaseCodeMarket().toInt() != kMarketWithoutVolume;
}

// Hands back the block's first object through the optional out parameter even when all its
// elements are hidden and the result is null. ChangeANALValuePeriod relies on this: it walks the
// object's elements itself. With no objects both are null.
const CObjectElement* CDrawBlock::FirstShownToolElement(const CObjectIndex** object) const
{
    const CObjectIndex* first = m_arrObject.value(0);
    if (object)
        *object = first;
    for (int e = 0; first && e < first->GetObjElementCount(); ++e)
        if (first->GetObjElement(e)->GetLineStyle() != LINE_STYLE_HIDDEN)
            return first->GetObjElement(e);
    return nullptr;
}

// The index is checked against the element's own series, whose length need not match the number of
// bars; outside it, or without a series, the result is DBL_MAX.
double CDrawBlock::ToolElementValue(const CObjectIndex& object, const CObjectElement& element, int index) const
{
    const IndicaSource source = GetIndicaSource(object, element, true);
    return index >= 0 && source.series && index < source.series->GetPacketSize() ? source.Value(index) : DBL_MAX;
}

// Picks the value by what the block shows: the price column from GetHighPacketType, else the
// volume, else the first element that is not hidden. DBL_MAX means there is nothing to snap to,
// and SetANALPointsInfo then keeps the turning point's former value. The out point may be null,
// and it stays untouched when one of the opening checks fails.
double CDrawBlock::ChangeANALSnapValue(CPoint* out, int index, int tool)
{
    const CANALDraw* draw = TextTool(tool);
    if (!draw || m_pBasicBlock->GetPacketTotSize() < 1 || index < 0
        || draw->GetDataSnapType(CANALDraw::START) == ANAL_SNAP_NONE || m_arrObject.isEmpty())
        return DBL_MAX;
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    double value = DBL_MAX;
    if (m_bHasPrice) {
        value = At(main, GetHighPacketType(0, 0), index);
    } else if (m_bHasVolume && m_nFirstYScale == YSCALE_VOLUME) {
        value = At(main, PDT_VOLUME, index);
    } else {
        const CObjectIndex* object = nullptr;
        if (const CObjectElement* element = FirstShownToolElement(&object))
            value = ToolElementValue(*object, *element, index);
    }
    if (out)
        *out = CPoint(CalcXCenter(index), CalcYPos(value, nullptr));
    return value;
}

// Rebuilds the period tool's text and its four data points. An end of 1 moves START to index and
// -1 moves END; other values keep both points and just refresh the text, though index must still
// not be negative.
void CDrawBlock::ChangeANALValuePeriod(int index, int tool, int end)
{
    CANALDraw* draw = TextTool(tool);
    if (!draw || index < 0 || m_pBasicBlock->GetPacketTotSize() < 1 || m_arrObject.isEmpty())
        return;
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    int p0 = draw->GetDataXIndex(CANALDraw::START);
    int p1 = draw->GetDataXIndex(CANALDraw::END);
    if (end == 1)
        p0 = index;
    else if (end == -1)
        p1 = index;
    // The period lies within the bars: a point not set yet (or past the data) reads the
    // last bar, so the walks below stay bounded.
    const int lastBar = m_pBasicBlock->GetPacketTotSize() - 1;
    // The order of the two points does not matter here. With 100 bars, points 120 and 40 give lo
    // 40 and hi 99, and a negative point gives bar 0. p0 and p1 themselves stay unclamped, because
    // they are stored back into the tool below.
    const int lo = std::clamp(std::min(p0, p1), 0, lastBar);
    const int hi = std::clamp(std::max(p0, p1), 0, lastBar);
    QString text;
    // The number in brackets is the distance between the bars, not their count: bars 10 to 14
    // print 4, while n below reaches 5.
    if (draw->m_nLeftRatio == 1)
        text += QString::asprintf("기간:%s~%s(%d)\n", qUtf8Printable(DateText(main, lo)),
                                  qUtf8Printable(DateText(main, hi)), hi - lo);

    const bool volumeOK = ShowsVolumeLines();
    const bool volumeBlock = m_bHasVolume && m_nFirstYScale == YSCALE_VOLUME;
    const CObjectIndex* object = nullptr;
    const CObjectElement* shown = FirstShownToolElement(&object);
    const auto series = [&](int i) { return shown ? ToolElementValue(*object, *shown, i) : DBL_MAX; };
    double first = DBL_MAX, last = DBL_MAX, high = -1e30, low = DBL_MAX;
    const auto widen = [&](double v) {
        // A missing bar must be skipped: DBL_MAX passed to std::max would become the high of the
        // whole period.
        if (v == DBL_MAX)
            return;
        high = std::max(high, v);
        low = std::min(low, v);
    };
    // first and last are needed whatever the text shows, as they also go into the THIRD and FOURTH
    // points. For prices high and low serve the text alone, so their walk depends on its switch.
    if (m_bHasPrice) {
        last = At(main, PDT_CLOSE, hi);
        first = At(main, PDT_OPEN, lo);
        if (draw->m_nRightValue == 1)
            for (int i = lo; i <= hi; ++i) {
                if (const double h = At(main, PDT_HIGH, i); h != DBL_MAX)
                    high = std::max(high, h);
                if (const double l = At(main, PDT_LOW, i); l != DBL_MAX)
                    low = std::min(low, l);
            }
    } else if (volumeBlock) {
        if (volumeOK) {
            last = At(main, PDT_VOLUME, hi);
            first = At(main, PDT_VOLUME, lo);
            for (int i = lo; i <= hi; ++i)
                widen(At(main, PDT_VOLUME, i));
        }
    } else {
        last = series(hi);
        first = series(lo);
        for (int i = lo; i <= hi; ++i)
            widen(series(i));
    }
    const int decimals = m_pBasicBlock->GetPacketFloatingPoint();
    const auto value = [&](double v, int places) { return GetYPacketStringOfFormat(v, places, m_nValueFormat); };
    if (draw->m_nRightValue == 1) {
        const QString prices[] = {
            GetYPacketStringOfFormat(first, decimals, 1), GetYPacketStringOfFormat(high, decimals, 1),
            GetYPacketStringOfFormat(low, decimals, 1), GetYPacketStringOfFormat(last, decimals, 1)};
        const QString head = QStringLiteral("시:%1 고:%2 저:%3 종:%4").arg(prices[0], prices[1], prices[2], prices[3]);
        // The percentage carries no sign of its own; the branches below write it. From 100 to 95
        // it is 5 / 100 * 100 = 5, printed as (-5.00%). A first value of zero or a missing end
        // gives 0.0, which avoids a division by zero.
        const double percent =
            first != 0.0 && first != DBL_MAX && last != DBL_MAX ? std::fabs(last - first) / first * 100.0 : 0.0;
        if (last > first)
            text += head + QString::asprintf("(+%.2f%%)\n", percent);
        else if (last < first)
            text += head + QString::asprintf("(-%.2f%%)\n", percent);
        else
            text += head + QStringLiteral("(0.00%)\n");
    }

    // The second pass: the sum, the extremes with their bars and the volume.
    int n = 0;
    double sum = 0.0, volumeSum = 0.0;
    double maximum = DBL_MAX, minimum = DBL_MAX;
    int maxBar = -1, minBar = -1;
    // These extremes use the columns from GetHighPacketType and GetLowPacketType, while the line
    // above reads PDT_HIGH and PDT_LOW, so the two can differ when those return another column.
    // The bars found are needed for the dates beside the values.
    if (m_bHasPrice && main) {
        maximum = main->GetMaxValueIndex(lo, hi, ENPacketDataType(GetHighPacketType(0, 0)), maxBar, 0, 0);
        minimum = main->GetMinValueIndex(lo, hi, ENPacketDataType(GetLowPacketType(1)), minBar, 0, 0);
    } else if (volumeBlock && volumeOK && main) {
        maximum = main->GetMaxValueIndex(lo, hi, PDT_VOLUME, maxBar, 0, 0);
        minimum = main->GetMinValueIndex(lo, hi, PDT_VOLUME, minBar, 0, 0);
    } else if (!volumeBlock && object) {
        // Over every shown element with a series, the last one deciding.
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            const CObjectElement* element = object->GetObjElement(e);
            if (element->GetLineStyle() == LINE_STYLE_HIDDEN || !element->GetElementPacket())
                continue;
            double top = -1e30, bottom = DBL_MAX;
            int topBar = -1, bottomBar = -1;
            for (int i = lo; i <= hi; ++i) {
                const double v = ToolElementValue(*object, *element, i);
                if (v == DBL_MAX)
                    continue;
                // The strict comparison keeps the earliest bar among equals: values 5, 9, 9 date
                // the maximum to the second bar.
                if (v > top)
                    top = v, topBar = i;
                if (v < bottom)
                    bottom = v, bottomBar = i;
            }
            // top starts at -1e30, so an element without values has to be turned into DBL_MAX
            // here; bottom already starts there.
            maximum = topBar >= 0 ? top : DBL_MAX;
            maxBar = topBar;
            minimum = bottom;
            minBar = bottomBar;
        }
    }
    for (int i = lo; i <= hi; ++i, ++n) {
        double v = 0.0;
        if (m_bHasPrice) {
            v = At(main, GetHighPacketType(0, 0), i);
        } else if (volumeBlock) {
            v = volumeOK ? At(main, PDT_VOLUME, i) : DBL_MAX;
        } else if (object && object->GetObjElementCount() > 0) {
            double lines = 0.0;
            for (int e = 0; e < object->GetObjElementCount(); ++e) {
                const CObjectElement* element = object->GetObjElement(e);
                if (element->GetLineStyle() == LINE_STYLE_HIDDEN || !element->GetElementPacket())
                    continue;
                if (const double x = ToolElementValue(*object, *element, i); x != DBL_MAX)
                    lines += x;
            }
            v = lines / object->GetObjElementCount();
        }
        // Adding DBL_MAX for a missing bar would ruin the sum, and two of them would overflow it
        // to infinity.
        if (v != DBL_MAX)
            sum += v;
        if (volumeOK)
            if (const double volume = At(main, PDT_VOLUME, i); volume != DBL_MAX)
                volumeSum += volume;
    }
    // The tool's general fields act as switches for text lines here, and their meaning differs by
    // tool: m_nFullRegExtend shows the maximum in this text but the percentage change in
    // ChangeANALValuePoint.
    if (draw->m_nFullRegExtend == 1)
        text += QStringLiteral("최대값:%1(%2)\n").arg(value(maximum, decimals), DateText(main, maxBar));
    if (draw->m_nLeftExtend == 1)
        text += QStringLiteral("최소값:%1(%2)\n").arg(value(minimum, decimals), DateText(main, minBar));
    if (draw->m_nFullMoving == 1)
        text += QStringLiteral("평균값:%1\n").arg(value(n > 0 ? sum / n : DBL_MAX, decimals));

    // START and END keep the indexes as given, so a period drawn from right to left stays that
    // way. Their heights do not follow the bars: START takes the minimum and END the maximum. A
    // negative index leaves the pixel x as it was.
    if (p0 >= 0)
        draw->SetDataPoint_X(CANALDraw::START, CalcXCenter(p0));
    draw->SetDataYValue(CANALDraw::START, minimum);
    draw->SetDataPoint_Y(CANALDraw::START, CalcYPos(minimum, nullptr));
    draw->SetDataXValue(CANALDraw::START, At(main, PDT_DATETIME, lo));
    draw->SetDataXIndex(CANALDraw::START, p0);
    if (p1 >= 0)
        draw->SetDataPoint_X(CANALDraw::END, CalcXCenter(p1));
    draw->SetDataYValue(CANALDraw::END, maximum);
    draw->SetDataPoint_Y(CANALDraw::END, CalcYPos(maximum, nullptr));
    draw->SetDataXValue(CANALDraw::END, At(main, PDT_DATETIME, hi));
    draw->SetDataXIndex(CANALDraw::END, p1);
    // THIRD and FOURTH carry just the heights of the first and last values; their x is not set
    // here.
    draw->SetDataYValue(CANALDraw::THIRD, first);
    draw->SetDataPoint_Y(CANALDraw::THIRD, CalcYPos(first, nullptr));
    draw->SetDataYValue(CANALDraw::FOURTH, last);
    draw->SetDataPoint_Y(CANALDraw::FOURTH, CalcYPos(last, nullptr));

    if (draw->m_nRightExtend == 1 && volumeOK)
        text += QStringLiteral("총거래량:%1 평균거래량:%2\n")
                    .arg(GetYPacketStringOfFormat(volumeSum, 0, m_nValueFormat),
                         GetYPacketStringOfFormat(n > 0 ? volumeSum / n : DBL_MAX, 0, m_nValueFormat));
    if (draw->m_nIndexInterval == 1 && !draw->m_strUserComment.isEmpty())
        text += draw->m_strUserComment + QLatin1Char('\n');
    // The text is replaced as a whole, so the rectangle that belonged to the old one is emptied
    // with it.
    draw->m_strTextString = Trimmed(text);
    draw->m_rcText_Sym_Rect = CRect();
}

// Rebuilds the value tool's text for one bar. With keep at 0 the THIRD point moves to that bar and
// out receives its pixel; otherwise both stay as they are, which is how SetANALValueInfo preserves
// the point a record has just set.
void CDrawBlock::ChangeANALValuePoint(CPoint* out, int index, int keep, int tool)
{
    CANALDraw* draw = TextTool(tool);
    if (!draw || index < 0 || m_pBasicBlock->GetPacketTotSize() < 1 || m_arrObject.isEmpty())
        return;
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const int lastBar = m_pBasicBlock->GetPacketTotSize() - 1;
    // An index past the data falls back to the last bar: with 100 bars, 105 reads bar 99. Negative
    // ones were turned away above.
    const int bar = std::min(index, lastBar);
    QString text;
    if (draw->m_nLeftRatio == 1)
        text += DateText(main, bar) + QLatin1Char('\n');
    int decimals = GetFirstFloatPoint();
    double anchor = DBL_MAX;
    bool compare = false;
    const CObjectIndex* compareObject = nullptr;
    const bool volumeBlock = m_bHasVolume && m_nFirstYScale == YSCALE_VOLUME;
    const bool showClose = draw->m_nFullMoving == 1;

    if (m_bHasPrice) {
        double close = At(main, PDT_CLOSE, bar);
        if (m_nPriceKind == 3 && GetKindObjCount(OBJECT_KIND_COMPARE, YSCALE_ANY) >= 1
            && draw->m_strItemName != kMainItem) {
            // The first object with the tool's item name wins. It must have an element, because
            // its close is read from element 0 below; without a match the block's own price is
            // used.
            for (const CObjectIndex* candidate : m_arrObject)
                if (candidate->GetObjLogicName() == draw->m_strItemName && candidate->GetObjElementCount() > 0) {
                    compareObject = candidate;
                    break;
                }
        }
        if (compareObject) {
            compare = true;
            close = At(compareObject->GetObjElement(0)->GetElementPacket(), PDT_CLOSE, bar);
            decimals = compareObject->GetObjFloatingPoint();
        }
        anchor = close;
        if (showClose)
            text += (compare ? QString() : QStringLiteral("종:"))
                    + GetYPacketStringOfFormat(close, decimals, m_nValueFormat) + QLatin1Char('\n');
        // The previous close must come from the same instrument as close, or the change would
        // compare two different price levels.
        const double prev =
            compare ? compareObject->GetObjCompPrevClose(ENPacketPeriodType(m_pBasicBlock->GetPacketPeriodType()), bar,
                                                         m_pBasicBlock->GetYLastRatioType())
                    : m_pBasicBlock->GetPrevCloseValue(bar);
        const bool amount = draw->m_nRightValue == 1;
        const bool ratio = draw->m_nFullRegExtend == 1;
        if (amount || ratio) {
            QString change, percent;
            if (close == DBL_MAX || prev == DBL_MAX) {
                change = QStringLiteral("N/A");
                percent = QStringLiteral("N/A%");
            } else if (prev == 0.0 || prev == close) {
                change = QStringLiteral("0.0");
                percent = QStringLiteral("0.00%");
            } else {
                // The larger value goes first, so the difference is not negative and the arrow
                // alone tells the direction. With prev 100, closes of 105 and 95 both give a rate
                // of 5, marked up and down.
                const bool up = close > prev;
                const QString diff = GetYPacketStringOfFormat(
                    GetDiffValueOfFloat(std::max(close, prev), std::min(close, prev), decimals, 0), decimals,
                    m_nValueFormat);
                const QString rate =
                    GetYPacketStringOfFormat(std::fabs(close - prev) / prev * 100.0, 2, m_nValueFormat);
                change = (up ? QStringLiteral("▲") : QStringLiteral("▼")) + diff;
                percent = (up ? QStringLiteral("＋") : QStringLiteral("－")) + rate + QLatin1Char('%');
            }
            if (amount && ratio)
                text += change + QLatin1Char(' ') + percent + QLatin1Char('\n');
            else
                text += (amount ? change : percent) + QLatin1Char('\n');
        }
        // Off the last bar a candle's label sits at the end of the bar on the side of the point.
        if (bar != lastBar && !compare && !IsLineTypeStyle()) {
            // With high 110, low 90 and close 100, a point at 104 puts the anchor at 110 and one
            // at 97 puts it at 90. A point exactly at the close, or one without a value, leaves
            // the anchor on the close.
            const double y = draw->GetDataYValue(CANALDraw::START);
            if (y != DBL_MAX && close != DBL_MAX) {
                if (y > close)
                    anchor = At(main, PDT_HIGH, bar);
                else if (y < close)
                    anchor = At(main, PDT_LOW, bar);
            }
        }
    } else if (!m_bHasVolume) {
        const CObjectIndex* object = m_arrObject.first();
        const int places = GetObjFloatPoint(object);
        // Scaling touches the printed number only; the anchor takes the raw value, which CalcYPos
        // turns into a pixel.
        const auto scaled = [&](double v) { return m_nDepressUnit != 0 ? GetDepressedValue(v, m_nDepressUnit) : v; };
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            const CObjectElement* element = object->GetObjElement(e);
            if (element->GetLineStyle() == LINE_STYLE_HIDDEN)
                continue;
            const double v = ToolElementValue(*object, *element, bar);
            if (v == DBL_MAX) {
                if (showClose)
                    text += QStringLiteral("값:N/A\n");
                continue;
            }
            // The label is anchored to the first shown element that has a value at this bar; later
            // ones just add text.
            if (anchor == DBL_MAX)
                anchor = v;
            const QString shown = GetYPacketStringOfFormat(scaled(v), places, m_nValueFormat);
            const QString name = element->GetElmLogicName();
            if (showClose)
                text += (name.isEmpty() ? QStringLiteral("값:") : name + QLatin1Char(':')) + shown + QLatin1Char('\n');
        }
        const CObjectElement* signal = object->GetObjSigElement();
        if (showClose && signal && signal->GetLineStyle() != LINE_STYLE_HIDDEN) {
            const double v = object->GetObjSigLogicData(bar);
            // A missing signal is passed on unscaled, so that it is still recognisable as DBL_MAX.
            text += QStringLiteral("Signal:%1\n")
                        .arg(GetYPacketStringOfFormat(v == DBL_MAX ? v : scaled(v), places, m_nValueFormat));
        }
    }
    // Comes after the price branch so that a volume block is anchored to its volume in any case.
    if (volumeBlock)
        anchor = At(main, PDT_VOLUME, bar);

    if (keep == 0) {
        draw->SetDataXIndex(CANALDraw::THIRD, bar);
        draw->SetDataXValue(CANALDraw::THIRD, At(main, PDT_DATETIME, bar));
        draw->SetDataYValue(CANALDraw::THIRD, anchor);
        const CPoint pixel(CalcXCenter(bar), CalcYPos(anchor, compare ? compareObject : nullptr));
        draw->SetDataPoint(CANALDraw::THIRD, pixel);
        if (out)
            *out = pixel;
    }
    if ((m_bHasPrice || volumeBlock) && ShowsVolumeLines()) {
        const QString volume =
            QStringLiteral("V:%1\n").arg(GetYPacketStringOfFormat(At(main, PDT_VOLUME, bar), 0, m_nValueFormat));
        if (draw->m_nRightExtend == 1)
            text += volume;
        if (volumeBlock && showClose)
            text += volume;
    }
    // The close label is kept only beside a volume line: "종:105" alone becomes "105". This has to
    // run before the user comment is added, or the comment's own wording could be searched and
    // cut.
    if (!text.contains(QStringLiteral("V:")))
        text.remove(QStringLiteral("종:"));
    if (draw->m_nIndexInterval == 1 && !draw->m_strUserComment.isEmpty())
        text += draw->m_strUserComment + QLatin1Char('\n');
    text = Trimmed(text);
    // Unlike the period tool, an empty result is replaced, so the label is never blank.
    draw->m_strTextString = text.isEmpty() ? QStringLiteral("No Data") : text;
    draw->m_rcText_Sym_Rect = CRect();
}
