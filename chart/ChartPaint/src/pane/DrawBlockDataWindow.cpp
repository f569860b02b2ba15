// The text of one chart object at a bar for the data window, the tooltips and the hosting
// screen: its title, the bar's date or X value, and its value lines. The price, volume and
// mark lines come from DrawBlockDataTexts*.cpp; the lines of formula objects and of the
// objects listed element by element are built here.
#include "DrawBlock.h"

#include "DataTextsSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

namespace {

// The request's selector says who asks and for what: 10000 the data window, 1000 one whole object,
// 200 an object in a list of several, 100 the signal line, and smaller numbers from 0 the index of
// one element. Range tests such as "selector <= WHOLE_OBJECT" depend on this order of values.
constexpr int DATA_WINDOW = 10000;
// Also used as a hit element, where it means that the object as a whole is under the mouse.
constexpr int WHOLE_OBJECT = 1000;
constexpr int AMONG_OBJECTS = 200;
constexpr int SIGNAL_ELEMENT = 100;
constexpr int NEWS_Y_SCALE = 7;
// A signal drawn as an oscillator histogram: its gap from the first line is shown too.
constexpr int SIGNAL_HISTOGRAM_TYPE = 9;

const QString kPointer = QStringLiteral(" ◀");

// " ◀" before the line's end.
QString Pointed(QString line)
{
    // The line must not be empty and must end in a line break, since the pointer goes before its
    // last character: "값:10\n" becomes "값:10 ◀\n".
    line.insert(line.size() - 1, kPointer);
    return line;
}

} // namespace

// Converts to the display unit if one is set. DBL_MAX passes through untouched, so callers may
// scale first and test for a missing value afterwards.
double CDrawBlock::MouseScaled(double value) const
{
    return value != DBL_MAX && m_nDepressUnit != 0 ? GetDepressedValue(value, m_nDepressUnit) : value;
}

// The form supplies the title's ending, "$" with a line break or a line break alone. The price
// object's general name gives way to the name of the pane's base code.
QString CDrawBlock::MouseObjectTitle(const CObjectIndex& object, const QString& form) const
{
    QString title = form.arg(object.GetObjLogicName());
    if (object.GetObjectKindType() == OBJECT_KIND_PRICE)
        title.replace(QStringLiteral("가격차트"), m_pBasicBlock->GetBaseCodeName());
    // Two-price mode names the quote side an object is drawn for (compare charts have both).
    if (m_bFX1Tick == 1 && object.GetObjectKindType() != OBJECT_KIND_COMPARE) {
        const EnFXBuySellType side = object.Get1TickBSImpType();
        const QString word = side == FXBS_BUY ? QStringLiteral("<매수>") : side == FXBS_SELL ? QStringLiteral("<매도>") : QString();
        // The side word belongs right after the name, so it goes before the "$" if there is one
        // and otherwise before the line break. A title with neither is left as it is.
        const qsizetype at = title.contains(u'$') ? title.indexOf(u'$') : title.indexOf(u'\n');
        if (!word.isEmpty() && at >= 0)
            title.insert(at, word);
    }
    return title;
}

// Adds the line for the bar's position on the X axis and returns the bar's date for the news
// lines. DBL_MAX comes back when the axis shows values instead of dates, when no date line is due,
// and for a projected future bar, although that bar's date is printed.
double CDrawBlock::AddMouseDateLine(MouseTextRequest& r, const CObjectIndex& object)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int xFormat = pane.GetXAxisDataFormat();
    const CPacketMemory* prices = pane.GetPacket(0);
    QString line;
    double dateTime = DBL_MAX;
    if (xFormat == 100 || xFormat == 110) {
        line = QStringLiteral("X 값:%1\n").arg(pane.GetUserXDTString(r.dataIndex));
    } else if (xFormat == DATA_TEXT_VALUE_X_AXIS) {
        // On a value axis the volume column of the price data holds the X value, which is why the
        // number is read from there.
        line = QStringLiteral("X 값:%1\n")
                   .arg(GetYPacketStringOfFormat(DataTextValue(prices, PDT_VOLUME, r.dataIndex), pane.GetXLayerFloatingPoint(),
                                                 m_nValueFormat));
    } else {
        // The data window lists the date once, under the price object. The value axes above are
        // handled before this test, so there the line is added for the other objects too.
        if (r.selector > WHOLE_OBJECT && (r.selector != DATA_WINDOW || object.GetObjectKindType() != OBJECT_KIND_PRICE))
            return DBL_MAX;
        dateTime = DataTextValue(prices, PDT_DATETIME, r.dataIndex);
        const QString label = pane.GetChartFrameType() == DATA_TEXT_REPORT_FRAME ? QStringLiteral("청산시점") : QStringLiteral("일시");
        if (dateTime != DBL_MAX) {
            line = QStringLiteral("%1:%2\n").arg(label, GetXPacketStringOfFormat(dateTime, 18, 0, 0));
        } else if (pane.GetShiftXSize() > 0 && r.dataIndex > pane.GetEndIndex()) {
            // A bar of the future area shows the date the pane projects for it.
            line = QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(pane.GetPostSpanDateTime(r.dataIndex), 18, 0, 0));
        } else {
            line = QStringLiteral("일시:N/A\n");
        }
    }
    // Replaces the label up to the first colon and keeps the rest, so "일시:" followed by a date
    // becomes the pane's title followed by the same date. Each line built above has its label's
    // colon first, even when the value contains colons of its own.
    if (r.selector == AMONG_OBJECTS && !pane.GetToolTipXTitle().isEmpty())
        line = pane.GetToolTipXTitle() + line.mid(line.indexOf(u':'));
    AddMouseTextLine(r, line);
    return dateTime;
}

// Entry point: packs the arguments into a request, lets BuildObjMouseText fill it and hands back
// the text and the width of its widest line. The selector also decides how the other arguments are
// read; with the band flag set to 1, the data index of a price object is a band number.
QString CDrawBlock::GetObjMousePosDatas(int dataIndex, CObjectIndex* object, int selector, int* width, int bandFlag,
                                        int markIndex, int hitElement, int compact)
{
    // Set before the checks, so a caller without an object or a pane gets -1 along with the empty
    // text.
    if (width)
        *width = -1;
    if (!object || !m_pBasicBlock)
        return QString();
    MouseTextRequest r;
    r.dataIndex = dataIndex;
    r.selector = selector;
    r.bandFlag = bandFlag;
    r.markIndex = markIndex;
    r.hitElement = hitElement;
    r.compact = compact;
    const bool complete = BuildObjMouseText(r, *object);
    // The lines are built with the general word for volume, and a renamed volume object has its
    // title put in afterwards, throughout the text. A text that ended early keeps the general
    // word.
    if (complete && r.text.contains(QStringLiteral("거래량"))) {
        const QString volumeTitle = m_pBasicBlock->GetVolumeObjTitle();
        if (volumeTitle != QStringLiteral("거래량"))
            r.text.replace(QStringLiteral("거래량"), volumeTitle);
    }
    if (width)
        *width = r.width;
    return r.text;
}

// Builds the text in a fixed order: title, element name, date or X value, then the value lines for
// the object's kind. The false result of the price, issue and swing lines is passed on and stops
// the later volume title replacement.
bool CDrawBlock::BuildObjMouseText(MouseTextRequest& r, CObjectIndex& object)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const ENObjectKindType kind = object.GetObjectKindType();
    const int yScale = int(object.GetObjYScaleType());
    bool first = false;

    if (r.selector <= WHOLE_OBJECT && r.compact == 0) {
        QString title;
        if (pane.GetChartFrameType() == DATA_TEXT_REPORT_FRAME && kind == OBJECT_KIND_PRICE)
            title = QStringLiteral("%1$\n").arg(pane.GetBaseCodeName());
        else if (r.selector == AMONG_OBJECTS)
            title = kind == OBJECT_KIND_ISSUE ? QString() : MouseObjectTitle(object, QStringLiteral("%1$\n"));
        else
            title = MouseObjectTitle(object, r.bandFlag == 1 ? QStringLiteral("%1$\n") : QStringLiteral("%1\n"));
        if (!title.isEmpty())
            AddMouseTextLine(r, title);
        // In such a list only the first object carries the date line, as all of them describe the
        // same bar. For other selectors this stays false, but the date test below does not need it
        // then.
        first = r.selector == AMONG_OBJECTS && m_arrObject.indexOf(&object) == 0;
    } else {
        // This branch serves the data window and compact texts. Compact texts skip the title but
        // still need to know whether the object is first.
        first = m_arrObject.indexOf(&object) == 0;
        if (yScale == DATA_TEXT_ISSUE_Y_SCALE)
            return false;
        if (r.compact == 0) {
            const bool named = first && kind == OBJECT_KIND_PRICE;
            // The first object's title is followed by "@" on the next line, the marker that opens
            // the group. For this reason the side word is placed by searching for the line break
            // and not by counting from the end.
            QString title = (first ? QStringLiteral("%1\n@") : QStringLiteral("%1\n")).arg(object.GetObjLogicName());
            if (named)
                title.replace(QStringLiteral("가격차트"), pane.GetBaseCodeName());
            // The side word goes before the line's end, not after the group marker.
            if (m_bFX1Tick == 1 && kind != OBJECT_KIND_COMPARE) {
                const EnFXBuySellType side = object.Get1TickBSImpType();
                if (side == FXBS_BUY || side == FXBS_SELL)
                    title.insert(title.indexOf(u'\n'), side == FXBS_BUY ? QStringLiteral("<매수>") : QStringLiteral("<매도>"));
            }
            AddMouseTextLine(r, title);
        }
    }

    // Names the element when a single one of several is asked for. The range tests stand before
    // the element is fetched, so an index past the last element is never looked up.
    if (kind == OBJECT_KIND_INDICATOR && object.GetObjElementCount() > 1 && r.selector >= 0
        && r.selector < object.GetObjElementCount() && r.selector < SIGNAL_ELEMENT
        && !IsHiddenElement(object.GetObjElement(r.selector)))
        AddMouseTextLine(r, QStringLiteral("지표:%1\n").arg(object.GetObjElement(r.selector)->GetElmLogicName()));

    double dateTime = DBL_MAX;
    // A band tooltip has no date, because its index counts bands and not bars.
    if (r.bandFlag == 0 && (r.selector != AMONG_OBJECTS || first))
        dateTime = AddMouseDateLine(r, object);

    // Tested before the kinds, so an object on the news scale gets news lines whatever else it is.
    // They receive the date found above, which is DBL_MAX if no date line was written for this
    // object.
    if (kind != OBJECT_KIND_PRICE && yScale == NEWS_Y_SCALE && r.selector != DATA_WINDOW) {
        AppendNewsMouseLines(r, object, dateTime);
        return true;
    }
    switch (kind) {
    case OBJECT_KIND_PRICE:
        return AppendPriceMouseLines(r, object);
    case OBJECT_KIND_VOLUME:
        AppendVolumeMouseLines(r, object);
        return true;
    case OBJECT_KIND_ISSUE:
        return AppendIssueMouseLines(r, object);
    case OBJECT_KIND_SWING:
        return AppendSwingMouseLines(r, object);
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_COMPARE_ANALYSIS:
    case OBJECT_KIND_FILL:
        // The three whole-object selectors list all lines of the formula, and 0 to 100 picks one
        // element or the signal. Other values leave the text with its title and date.
        if (r.selector == AMONG_OBJECTS || r.selector == WHOLE_OBJECT || r.selector == DATA_WINDOW)
            AppendFormulaMouseLines(r, object);
        else if (r.selector >= 0 && r.selector <= SIGNAL_ELEMENT)
            AppendFormulaElementMouseLine(r, object);
        return true;
    case OBJECT_KIND_COMPARE:
    case OBJECT_KIND_CYCLE:
        AppendElementMouseLines(r, object);
        return true;
    case OBJECT_KIND_STRATEGY:
        if (r.selector == AMONG_OBJECTS || r.selector == DATA_WINDOW)
            AppendElementMouseLines(r, object);
        else
            AppendOptimizeMouseLines(r, object);
        return true;
    case OBJECT_KIND_SIGNAL:
    case OBJECT_KIND_PATTERN:
    case OBJECT_KIND_REGION:
        // Marks are listed in the data window and in a list of objects; pointing at one of them
        // directly adds no value line here.
        if (r.selector == AMONG_OBJECTS || r.selector == DATA_WINDOW)
            AppendElementMouseLines(r, object);
        return true;
    default:
        return true;
    }
}

// Writes one line for each visible element, then the signal line and, for a histogram signal, its
// gap. Elements are passed over one by one, so a missing value in one does not hide the rest.
void CDrawBlock::AppendFormulaMouseLines(MouseTextRequest& r, const CObjectIndex& object)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const QString name = object.GetObjLogicName();
    const int decimals = GetObjFloatPoint(&object);
    const int option = GetOptionPacketIndex(name);
    const bool hidden = IsMouseIndexHidden(object, r.dataIndex);
    const bool pointing = r.selector != DATA_WINDOW && r.compact == 0;
    // Moving averages show their gap from the close (prices) or the volume.
    const bool priceAverage = name == QStringLiteral("가격이동평균");
    const bool volumeAverage = name == QStringLiteral("거래량이동평균");
    // The base is scaled like the values it is compared with. An average of 98 with a close of 100
    // therefore shows －2.00%, the average's distance from the close. If the close is missing,
    // MouseChangeLine leaves the bracket out.
    const double averageBase =
        MouseScaled(DataTextValue(pane.GetPacket(0), volumeAverage ? PDT_VOLUME : PDT_CLOSE, r.dataIndex));

    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        if (IsHiddenElement(element) || !element->GetElementPacket())
            continue;
        double value = DataTextValue(element->GetElementPacket(), PDT_CLOSE, r.dataIndex);
        // Some formulas keep their numbers outside the element's own series: an option column in
        // packet 2 comes first, then the traded amount in packet 1. Either one replaces the value
        // just read.
        if (option >= 0)
            value = DataTextValue(pane.GetPacket(2), option, r.dataIndex);
        else if (name == QStringLiteral("거래대금"))
            value = DataTextValue(pane.GetPacket(1), PDT_CLOSE, r.dataIndex);
        // Each element may be shifted by its own number of bars. With an end index of 100 and a
        // shift of 26, its values are shown up to bar 126, even where the object as a whole is not
        // hidden.
        if (value == DBL_MAX || hidden || r.dataIndex > pane.GetEndIndex() + object.GetObjShiftXSize(e))
            continue;
        value = MouseScaled(value);
        const QString valueText = GetYPacketStringOfFormat(value, decimals, m_nValueFormat);
        const QString elementName = element->GetElmLogicName();
        QString line;
        if (priceAverage || volumeAverage) {
            line = MouseChangeLine(elementName, valueText, value, averageBase, r.compact);
        } else if (r.compact == 0) {
            line = QStringLiteral("%1:%2\n").arg(elementName.isEmpty() ? QStringLiteral("Y 값") : elementName, valueText);
        } else {
            // In a compact text the object has no title line, so a single unnamed element borrows
            // the object's name; otherwise its value would stand without a label.
            const QString label = elementName.isEmpty() && object.GetObjElementCount() == 1 ? name : elementName;
            line = QStringLiteral("%1:%2\n").arg(label, valueText);
        }
        if (pointing && (r.hitElement == e || r.hitElement == WHOLE_OBJECT))
            line = Pointed(line);
        // The pane's Y title replaces the default label for unnamed elements, while elements with
        // a name of their own keep it.
        if (r.selector == AMONG_OBJECTS && !pane.GetToolTipYTitle().isEmpty())
            line.replace(QStringLiteral("Y 값"), pane.GetToolTipYTitle());
        AddMouseTextLine(r, line);
    }

    const CObjectElement* signal = object.GetObjSigElement();
    if (IsHiddenElement(signal) || hidden)
        return;
    const double signalValue = MouseScaled(DataTextValue(signal->GetElementPacket(), PDT_CLOSE, r.dataIndex));
    if (signalValue == DBL_MAX)
        return;
    const QString line = QStringLiteral("Signal:%1\n").arg(GetYPacketStringOfFormat(signalValue, decimals, m_nValueFormat));
    // The signal is marked when it is hit itself (100); a hit on the whole object marks the
    // elements above but not this line.
    AddMouseTextLine(r, r.hitElement == SIGNAL_ELEMENT && r.selector != DATA_WINDOW ? Pointed(line) : line);
    if (signal->GetElmIndicaType() == SIGNAL_HISTOGRAM_TYPE) {
        const double firstValue = MouseScaled(object.GetObjLogicData(0, r.dataIndex));
        // The gap is the first line minus the signal, both in display units: 1.5 and 1.2 give 0.3.
        // A missing first value is carried on as DBL_MAX, as subtracting from it would leave a
        // huge number that looks like a real one.
        const double gap = firstValue == DBL_MAX ? DBL_MAX : firstValue - signalValue;
        AddMouseTextLine(r, QStringLiteral("괴리폭:%1\n").arg(GetYPacketStringOfFormat(gap, decimals, m_nValueFormat)));
    }
}

// Writes the value of the one element the selector names. The label is general because
// BuildObjMouseText has already added the element's name for indicators with several elements.
void CDrawBlock::AppendFormulaElementMouseLine(MouseTextRequest& r, const CObjectIndex& object)
{
    // Selector 100 means the signal and is tested first, so it is never taken for an element
    // index. An index past the last element becomes a null pointer instead of a lookup.
    const CObjectElement* element = r.selector == SIGNAL_ELEMENT ? object.GetObjSigElement()
                                    : r.selector < object.GetObjElementCount() ? object.GetObjElement(r.selector)
                                                                               : nullptr;
    if (IsHiddenElement(element) || !element->GetElementPacket() || IsMouseIndexHidden(object, r.dataIndex))
        return;
    const double value = DataTextValue(element->GetElementPacket(), PDT_CLOSE, r.dataIndex);
    if (value != DBL_MAX)
        AddMouseTextLine(r, QStringLiteral("값:%1\n").arg(GetYPacketStringOfFormat(MouseScaled(value), GetObjFloatPoint(&object),
                                                                                   m_nValueFormat)));
}

// Lists an object element by element. It serves comparison and cycle objects as well as marks
// (strategy, signal, pattern, region), which differ in number format, in how zero is treated and
// in when the pointer appears.
void CDrawBlock::AppendElementMouseLines(MouseTextRequest& r, const CObjectIndex& object)
{
    const ENObjectKindType kind = object.GetObjectKindType();
    const bool marks = IsDataTextKind(kind, {OBJECT_KIND_STRATEGY, OBJECT_KIND_SIGNAL, OBJECT_KIND_PATTERN, OBJECT_KIND_REGION});
    const int decimals = GetObjFloatPoint(&object);
    const bool hidden = IsMouseIndexHidden(object, r.dataIndex);
    const bool pointing = r.selector != DATA_WINDOW && r.compact == 0;
    // Marks print their codes whole, unscaled and without separators.
    const auto valueText = [&](double value) {
        return marks ? GetYPacketStringOfFormat(value, 0, 0) : GetYPacketStringOfFormat(MouseScaled(value), decimals, m_nValueFormat);
    };

    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        if (IsHiddenElement(element) || !element->GetElementPacket())
            continue;
        const CPacketMemory* series = element->GetElementPacket();
        if (hidden)
            continue;
        const auto at = [&](int column) { return DataTextValue(series, column, r.dataIndex); };
        // An element drawn as candles gives up to four lines, leaving out missing prices. A hit on
        // the whole object marks the close line alone, so the pointer appears once per element.
        if (element->GetElmIndicaType() == DATA_TEXT_CANDLE_DRAW_TYPE) {
            const struct {
                int column;
                const char* label;
            } prices[] = {{PDT_OPEN, "시가"}, {PDT_HIGH, "고가"}, {PDT_LOW, "저가"}, {PDT_CLOSE, "종가"}};
            for (const auto& price : prices) {
                const double value = at(price.column);
                if (value == DBL_MAX)
                    continue;
                const QString line = QStringLiteral("%1:%2\n").arg(QString::fromUtf8(price.label), valueText(value));
                AddMouseTextLine(r, price.column == PDT_CLOSE && pointing && r.hitElement == WHOLE_OBJECT ? Pointed(line) : line);
            }
            continue;
        }
        QString label = element->GetElmLogicName();
        int column = PDT_CLOSE;
        if (m_bFX1Tick == 1 && kind == OBJECT_KIND_COMPARE) {
            // Both quote sides of the compare chart's own series.
            const double buy = at(PDT_HIGH);
            if (buy != DBL_MAX)
                AddMouseTextLine(r, QStringLiteral("매수:%1\n").arg(valueText(buy)));
            // The sell price goes on to the shared line below. An element's own name takes
            // precedence over the word for the sell side.
            column = PDT_LOW;
            if (label.isEmpty())
                label = QStringLiteral("매도");
        }
        if (label.isEmpty())
            label = QStringLiteral("값");
        // Unlike the candle prices, a missing value is not skipped here: the line is still
        // written, with whatever the formatter returns for DBL_MAX.
        const double value = at(column);
        // A mark of value 0 is no mark: tooltips leave it out, the data window lists it.
        if (marks && value == 0.0 && r.selector != DATA_WINDOW)
            continue;
        // Marks get the pointer when the whole object is hit, the other kinds also when this very
        // element is.
        const bool pointed = pointing && (r.hitElement == WHOLE_OBJECT || (!marks && r.hitElement == e));
        const QString line = QStringLiteral("%1:%2\n").arg(label, valueText(value));
        AddMouseTextLine(r, pointed ? Pointed(line) : line);
    }

    // The running total of a cycle object stands in its last line's volume column.
    const int count = object.GetObjElementCount();
    // The count has to be tested before the last element is fetched, since an object without
    // elements would ask for index -1.
    if (kind != OBJECT_KIND_CYCLE || object.GetCalcObjI_Info() != 1 || count == 0 || hidden)
        return;
    const double total = DataTextValue(object.GetObjElement(count - 1)->GetElementPacket(), PDT_VOLUME, r.dataIndex);
    // The total is formatted with the block's forced decimals, not with the object's decimals used
    // for the lines above.
    if (total != DBL_MAX)
        AddMouseTextLine(r, QStringLiteral("누적:%1\n").arg(GetYPacketStringOfFormat(MouseScaled(total), m_nForcedDecimals,
                                                                                    m_nValueFormat)));
}
