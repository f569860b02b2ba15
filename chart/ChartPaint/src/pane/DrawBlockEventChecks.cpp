// The price block's check of a formula-object event rule on the last bar: an indicator
// crossing a value or its signal line, two lines crossing, a trade signal, a region or a
// pattern, with the alert text it sends.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartEventTexts.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <cmath>

namespace {

// The value types the remembered values of the line and signal rules are kept under.
constexpr int kSignalLineValueType = 7;
constexpr int kMarkValueType = 8;
constexpr int kFixedValueType = 6;
// The key of the signal series among the element keys.
constexpr int kSignalSeriesKey = 100;

bool Present(double v)
{
    return v != DBL_MAX;
}

// One series an event reads: its rows and the key its remembered value is kept under.
struct EventSeries {
    const CPacketMemory* rows = nullptr;
    int key = -1;

    // The value back bars before the last (DBL_MAX none).
    double Back(int back) const
    {
        const int i = rows ? rows->GetPacketSize() - 1 - back : -1;
        return i >= 0 ? rows->GetValue(PDT_CLOSE, i) : DBL_MAX;
    }
    double At(int index) const
    {
        return rows && index >= 0 && index < rows->GetPacketSize() ? rows->GetValue(PDT_CLOSE, index) : DBL_MAX;
    }
};

EventSeries ElementSeries(const CObjectIndex& object, int element)
{
    const CObjectElement* found = element >= 0 ? object.GetObjElement(element) : nullptr;
    return {found ? found->GetElementPacket() : nullptr, element};
}

EventSeries SignalSeries(const CObjectIndex& object)
{
    const CObjectElement* signal = object.GetObjSigElement();
    return {signal ? signal->GetElementPacket() : nullptr, kSignalSeriesKey};
}

// The previous value of a series: on a tick the one kept at the last check, else the
// series one bar back.
double Previous(const EventSeries& series, const CObjectIndex& object, int valueType, double value, int direction,
                bool inPlace)
{
    return inPlace ? object.GetElmEventPrevValues(series.key, valueType, value, direction) : series.Back(1);
}

void Remember(const EventSeries& series, CObjectIndex& object, int valueType, double value, int direction,
              double current, bool inPlace)
{
    if (inPlace)
        object.SetElmEventPrevValues(series.key, valueType, value, direction, current);
}

// The names of the price value types 0-5 a watched value is taken from.
QString PriceTypeName(int type)
{
    return type >= 0 && type < LOGIC_VALUE_TYPE_USER ? GetLogicValueTypeName(type) : QString();
}

} // namespace

QString CDrawBlock::CheckFMEventHistory(const tagEventHistoryInfo& entry, ENDataParsingType type, double value,
                                        double dateTime)
{
    for (CObjectIndex* object : std::as_const(m_arrObserveObject))
        if (object->GetObjectKindType() == entry.nObjectKind
            && object->GetObjLogicName().compare(entry.strObjectName, Qt::CaseInsensitive) == 0)
            return CheckFMEventSignal(entry, type, object, value, dateTime);
    return QString();
}

QString CDrawBlock::CheckFMEventSignal(const tagEventHistoryInfo& entry, ENDataParsingType type, CObjectIndex* object,
                                       double /*value*/, double dateTime)
{
    if (!object)
        return QString();
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool inPlace = type == 1 || type == 4;
    const int kind = entry.nEventKind;
    // A one-line object watched on its "Signal" line reads its signal series.
    const bool signalAsLineA =
        object->GetObjElementCount() == 1 && entry.nElmIndex1 == 0 && entry.strElmName1 == QLatin1String("Signal");
    const EventSeries lineA = signalAsLineA ? SignalSeries(*object) : ElementSeries(*object, entry.nElmIndex1);
    const QString lineAName = entry.strElmName1 + QStringLiteral("선");
    const QString lineBName = entry.strElmName2 + QStringLiteral("선");

    QString text = GetChartObsEventText(kind);
    bool fired = false;
    switch (kind) {
    case 0: case 1: case 4: case 5: {
        const int valueType = entry.nLogicValueType;
        double V = DBL_MAX;
        if (valueType == kFixedValueType)
            V = entry.dLogicValue;
        else if (valueType >= 0 && valueType < kFixedValueType)
            V = pane.GetFMEventPriceValue(valueType, -1);
        const bool up = kind == 0 || kind == 4;
        const EventSeries series = kind <= 1 ? ElementSeries(*object, 0) : lineA;
        const double c = series.Back(0);
        const double p = Present(V) ? Previous(series, *object, valueType, V, up ? 0 : 1, inPlace) : DBL_MAX;
        if (Present(V) && Present(c))
            Remember(series, *object, valueType, V, up ? 0 : 1, c, inPlace);
        fired = Present(V) && Present(c) && Present(p) && (up ? V <= c && p < V : V > c && p >= V);
        if (fired) {
            const double whole = std::floor(V);
            QString valueText = GetYPacketStringOfFormat(V, V == whole ? 0 : 3, 1);
            if (valueType < kFixedValueType)
                valueText = QStringLiteral("%1(%2)").arg(valueText, PriceTypeName(valueType));
            text.replace(QLatin1Char('@'), valueText);
            if (kind >= 4)
                text.replace(QStringLiteral("A선"), lineAName);
        }
        break;
    }
    case 2: case 3: case 6: case 7: {
        const bool signalLine = kind <= 3;
        const bool up = kind == 2 || kind == 6;
        const EventSeries a = signalLine ? ElementSeries(*object, entry.nElmIndex1) : lineA;
        const EventSeries b = signalLine ? SignalSeries(*object) : ElementSeries(*object, entry.nElmIndex2);
        const int valueType = signalLine ? kSignalLineValueType : entry.nLogicValueType;
        const double value = signalLine ? 0.0 : entry.dLogicValue;
        const int direction = up ? 0 : 1;
        const double ac = a.Back(0);
        const double bc = b.Back(0);
        const double ap = Previous(a, *object, valueType, value, direction, inPlace);
        const double bp = Previous(b, *object, valueType, value, direction, inPlace);
        if (Present(ac) && Present(bc)) {
            Remember(a, *object, valueType, value, direction, ac, inPlace);
            Remember(b, *object, valueType, value, direction, bc, inPlace);
        }
        fired = Present(ac) && Present(bc) && Present(ap) && Present(bp)
            && (up ? bc <= ac && ap < bp : ac < bc && bp <= ap);
        if (fired && !signalLine) {
            text.replace(QStringLiteral("A선"), lineAName);
            text.replace(QStringLiteral("B선"), lineBName);
        }
        break;
    }
    case 8: case 9: case 10: case 11: {
        const EventSeries marks = ElementSeries(*object, 0);
        // A pattern is marked at the bar its formula's parameters reach back to.
        const int patternBar = pane.GetPacketTotSize() - object->GetLogicVarCount() - (inPlace ? 0 : 1);
        const double v = kind == 11 ? marks.At(patternBar) : marks.Back(0);
        const double previous = Previous(marks, *object, kMarkValueType, 0.0, kind, inPlace);
        if (Present(v))
            Remember(marks, *object, kMarkValueType, 0.0, kind, v, inPlace);
        if (!Present(v))
            break;
        if (kind == 9)
            fired = Present(previous) && v == 1.0 && previous != 1.0;
        else if (kind == 10)
            fired = Present(previous) && v != 1.0 && previous == 1.0;
        else
            fired = v == 1.0 && (!inPlace || (Present(previous) && previous != 1.0));
        break;
    }
    default:
        break;
    }
    if (!fired)
        return QString();

    double when = dateTime;
    if (!Present(when)) {
        const CPacketMemory* main = pane.GetPacket(0);
        when = main ? main->GetLastValue(PDT_DATETIME) : DBL_MAX;
    }
    QString alert = GetXPacketStringOfFormat(when, 18, 0, 0) + QLatin1Char('@') + pane.EventFramePrefix(false) + text
                    + pane.EventFrameSuffix();
    alert.replace(QLatin1Char('$'), entry.strObjectName);
    if (object->GetObjectKindType() == OBJECT_KIND_REGION)
        alert.replace(QStringLiteral("구간구간"), QStringLiteral("구간"));
    pane.SendChartEvent(alert);
    return alert;
}
