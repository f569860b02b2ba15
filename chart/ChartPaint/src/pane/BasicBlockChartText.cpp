// A whole chart built from plain text: the frame's headers become blocks and objects, each
// data line one bar of the main series and values of the user series.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <QVarLengthArray>

#include <cmath>

namespace {

// The grave accent between the whole part and the 32nds of a price.
constexpr QChar THIRTY_SECONDS_MARK = QLatin1Char('`');

// The text without trailing characters of the set.
QString CutRight(QString text, const QString& characters)
{
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}

// A field cleaned for reading: "/", "," and ":" dropped (and "-" in a date or time field),
// white space cut. The characters kept go into room, which the view returned looks at: a
// table's fields are read one after another, and a string of its own for each field (the
// copy, its cuts and its trim) was most of the time of reading a row.
using FieldRoom = QVarLengthArray<QChar, 64>;
QStringView CleanField(QStringView field, bool dateOrTime, FieldRoom& room)
{
    room.clear();
    for (const QChar c : field) {
        if (c == QLatin1Char('/') || c == QLatin1Char(',') || c == QLatin1Char(':')
            || (dateOrTime && c == QLatin1Char('-')))
            continue;
        room.append(c);
    }
    return QStringView(room.constData(), room.size()).trimmed();
}

// "NA" and "N/A" (as written) hold no value; so does "Err" in any letter case where allowed.
bool IsNoValue(QStringView raw, bool errAllowed)
{
    const QStringView text = raw.trimmed();
    if (text == u"NA" || text == u"N/A")
        return true;
    return errAllowed && text.compare(u"Err", Qt::CaseInsensitive) == 0;
}

double DecimalValue(QStringView cleaned)
{
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    return ok && std::isfinite(value) ? value : CHART_EMPTY_VALUE;
}

// The 32nds notation code of a price field: 75 whole 32nds, 76 and 77 with one or two
// digits after "."; 0 for any other form.
int ThirtySecondsCode(QStringView field)
{
    const qsizetype point = field.indexOf(QLatin1Char('.'), field.indexOf(THIRTY_SECONDS_MARK));
    if (point < 0)
        return 75;
    const qsizetype digits = field.size() - point - 1;
    return digits == 1 ? 76 : digits == 2 ? 77 : 0;
}

// Date YYYYMMDD and time HHMMSS (HHMM below 10000) as YYYYMMDDhhmmss.
double JoinDateTime(double date, double time)
{
    if (date == CHART_EMPTY_VALUE || time == CHART_EMPTY_VALUE)
        return CHART_EMPTY_VALUE;
    return date * 1000000.0 + (time < 10000.0 ? time * 100.0 : time);
}

} // namespace

int CBasicBlock::CreateChartFrame(const QString& text, const QString& separators)
{
    if (!text.contains(QLatin1Char('[')))
        return 1;
    QList<int> starts{int(text.indexOf(QLatin1Char('[')))};
    for (int at = int(text.indexOf(QLatin1Char('['), starts.first() + 1)); at >= 0;
         at = int(text.indexOf(QLatin1Char('['), at + 1)))
        starts.append(at);
    for (int n = 0; n < starts.size(); ++n) {
        const int end = n + 1 < starts.size() ? starts.at(n + 1) : int(text.size());
        const QString header = CutRight(CutRight(text.mid(starts.at(n), end - starts.at(n)), QStringLiteral("\r\n")),
                                        separators);
        if (header.isEmpty())
            break;
        CreateUserDrawBlock(n, header, separators);
    }
    return 1;
}

void CBasicBlock::CreateUserDrawBlock(int index, const QString& header, const QString& separators)
{
    if (index < 0) {
        qCWarning(lcChartPane) << "CreateUserDrawBlock at" << index;
        return;
    }
    CDrawBlock* block = CreateDrawBlock(index, 0);
    if (!block)
        return;
    SetYLayerTextColor(InvertColor(GetBlockBGColor()), index);
    const bool price = header.contains(QStringLiteral("[일시]"));
    const bool volume = header.contains(QStringLiteral("[거래량]"));
    if (price) {
        block->AddBasicChartObj(OBJECT_KIND_PRICE);
        SetCompareBaseScale(1, 1);
    }
    if (volume)
        block->AddBasicChartObj(OBJECT_KIND_VOLUME);
    const int close = int(header.indexOf(QLatin1Char(']')));
    if (close < 0)
        return;
    if (!price && !volume)
        block->AddUserDataObj(header, separators);
    // After the markers: one user series per segment from a "<" to the next.
    int start = int(header.indexOf(QLatin1Char('<'), close + 1));
    while (start >= 0) {
        const int next = int(header.indexOf(QLatin1Char('<'), start + 1));
        const QString segment = header.mid(start, next < 0 ? -1 : next - start);
        block->AddUserDataObj(CutRight(segment, separators), separators);
        start = next;
    }
}

int CBasicBlock::CreateChartData(const QString&, const QString& line, const QString& separator, int front,
                                 int dateCol, int timeCol, int openCol, int highCol, int lowCol, int closeCol,
                                 int changeCol, int ratioCol, int volumeCol, int notation)
{
    if (separator.isEmpty() || !line.contains(separator))
        return 1;
    CPacketMemory* main = GetPacket(0);
    if (!main) {
        qCWarning(lcChartPane) << "CreateChartData without the main store";
        return 0;
    }
    const auto storeBar = [&](tagPacketCoreData& bar) {
        if (front == 1)
            main->InsertBasic(0, bar, 0);
        else
            main->AddBasic(bar);
        InitPacketMemory(bar);
    };
    const bool closeOnly = closeCol >= 0 && openCol < 0 && highCol < 0 && lowCol < 0;
    const bool highLowOnly = highCol >= 0 && lowCol >= 0 && openCol < 0 && closeCol < 0;

    tagPacketCoreData bar;
    if (volumeCol < 0)
        bar.dVolume = 0.0;
    int lineCounter = 0;
    int priceCounter = 0;
    bool pricesDue = false;
    bool pricesComplete = false;
    bool dateTimeRead = false;
    bool notationFixed = false;
    double date = CHART_EMPTY_VALUE;
    // A compared item with its own bars collects four fields: open, high, low and close.
    tagPacketCoreData comparedBar;
    int comparedFields = 0;

    const QList<QStringView> fields = QStringView(line).split(separator);
    FieldRoom room;
    for (int c = 0; c < fields.size(); ++c) {
        const QStringView raw = fields.at(c);
        const bool isLast = c == fields.size() - 1;
        const bool dateField = c == dateCol || (timeCol >= 0 && c == dateCol + 1);
        const QStringView field = CleanField(raw, dateField, room);
        if (notation == 1 && !notationFixed && dateTimeRead && priceCounter == closeCol
            && raw.contains(THIRTY_SECONDS_MARK)) {
            notationFixed = true;
            if (const int code = ThirtySecondsCode(field))
                SetPacketFloatingPoint(code);
        }
        double value = CHART_EMPTY_VALUE;
        // The last field also reads "Err" as no value; it is handed over once, by its role.
        if (!IsNoValue(raw, isLast)) {
            const bool priceField = priceCounter > 0
                                    && (priceCounter == openCol || priceCounter == highCol
                                        || priceCounter == lowCol || priceCounter == closeCol);
            const int code = GetPacketFloatingPoint();
            value = priceField && (code == 76 || code == 77) ? GetPriceValueOfFormat(field.toString(), code)
                                                             : DecimalValue(field);
        }

        if (c == dateCol && timeCol < 0) {
            bar.dDateTime = value;
        } else if (timeCol >= 0 && c == dateCol) {
            date = value;
            continue;
        } else if (timeCol >= 0 && c == dateCol + 1) {
            bar.dDateTime = JoinDateTime(date, value);
        }
        if (dateField) {
            ++lineCounter;
            priceCounter = 1;
            pricesDue = true;
            pricesComplete = false;
            dateTimeRead = true;
            continue;
        }
        if (pricesDue) {
            if (closeOnly) {
                const double price = value == CHART_EMPTY_VALUE ? main->GetLastValue(PDT_CLOSE) : value;
                bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = price;
                pricesComplete = true;
            } else if (highLowOnly) {
                if (priceCounter == 1) {
                    bar.dHigh = value;
                    if (Get1TickBSImpType() == 1)
                        bar.dOpen = bar.dClose = value;
                } else if (priceCounter == 4) {
                    bar.dLow = value;
                    if (Get1TickBSImpType() == 2)
                        bar.dOpen = bar.dClose = value;
                }
                pricesComplete = priceCounter == 4;
            } else {
                bar.field(priceCounter) = value;
                pricesComplete = priceCounter == 4;
            }
            ++priceCounter;
            if (pricesComplete) {
                pricesDue = false;
                if (volumeCol < 0)
                    storeBar(bar);
            }
            continue;
        }
        if (c == volumeCol && pricesComplete) {
            bar.dVolume = value;
            storeBar(bar);
            ++lineCounter;
            continue;
        }
        if (!pricesComplete || GetImportEventType() == 0 || c == changeCol || c == ratioCol)
            continue;
        CObjectIndex* target = GetAllIndexObject(lineCounter);
        if (!target)
            break;
        const CObjectElement* first = target->GetObjElement(0);
        if (target->GetObjectKindType() == OBJECT_KIND_COMPARE && first && first->GetElmIndicaType() == 6) {
            comparedBar.field(++comparedFields) = value;
            if (comparedFields == 4) {
                if (CPacketMemory* rows = first->GetElementPacket())
                    rows->AddBasic(comparedBar);
                comparedBar = tagPacketCoreData();
                comparedFields = 0;
                ++lineCounter;
            }
            continue;
        }
        AddUserObjectData(lineCounter, value, front, 1);
        ++lineCounter;
    }
    return 1;
}

int CBasicBlock::CreateIndicaData(const QString&, const QString& line, const QString& objectName,
                                  const QString& separator, int valueCol, int dateCol, int timeCol, int fillFrom)
{
    if (!separator.isEmpty() && !line.contains(separator))
        return 1;
    const QList<QStringView> fields =
        separator.isEmpty() ? QList<QStringView>{QStringView(line)} : QStringView(line).split(separator);
    double dateTime = CHART_EMPTY_VALUE;
    double date = CHART_EMPTY_VALUE;
    FieldRoom room;
    for (int c = 0; c < fields.size(); ++c) {
        const bool dateField = c == dateCol || (timeCol >= 0 && c == dateCol + 1);
        // Only the date, time and value columns are read.
        if (!dateField && c != valueCol)
            continue;
        const double value =
            IsNoValue(fields.at(c), true) ? CHART_EMPTY_VALUE : DecimalValue(CleanField(fields.at(c), dateField, room));
        if (c == dateCol && timeCol < 0)
            dateTime = value;
        else if (timeCol >= 0 && c == dateCol)
            date = value;
        else if (timeCol >= 0 && c == dateCol + 1)
            dateTime = JoinDateTime(date, value);
        if (c != valueCol)
            continue;
        if (dateTime == CHART_EMPTY_VALUE && fillFrom >= 0 && fillFrom < m_PacketTotSize) {
            // A series without dates ends on the main series' last bar.
            for (int i = 0; i < m_PacketTotSize - fillFrom + 1; ++i)
                AddUserObjectBasic(objectName, tagPacketCoreData());
        }
        tagPacketCoreData row;
        row.dDateTime = dateTime;
        row.dClose = value;
        AddUserObjectBasic(objectName, row);
        break;
    }
    return 1;
}

int CBasicBlock::CreateChartIndica(const QString& name, const QString& second, int withDates)
{
    if (m_DrawBlocks.isEmpty()) {
        qCWarning(lcChartPane) << "CreateChartIndica on a pane without blocks";
        return 0;
    }
    CDrawBlock* block = CreateDrawBlock(int(m_DrawBlocks.size()), m_DrawBlocks.first()->GetYLayerExistType());
    if (!block)
        return 0;
    block->AddUserChartIndica(name, second, withDates == 1 ? 1 : 0);
    return 1;
}

int CBasicBlock::CreateChartCompare(const QString& code, const QString& name)
{
    int block = -1;
    int position = -1;
    if (GetUserDataPacket(code.isEmpty() ? name : code, block, position) != -1)
        return 1;
    if (CDrawBlock* price = GetPriceChtBlock(0))
        price->AddUserChartCompare(code, name);
    return 1;
}
