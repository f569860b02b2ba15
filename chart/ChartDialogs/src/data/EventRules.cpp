/*
 * Manages one flat list of event rules shared by all charts, and builds the text that describes a
 * rule. Get, Set and Del address a rule by its chart and its position among that chart's rules,
 * which PositionOf converts to a list position. CheckEventHistoryExist relies on IsSameEventRule
 * to find duplicates, a check that adding does not make by itself. MakeEventHistoryName fills the
 * placeholders of an event kind's text with the rule's names and values.
 */
#include "ChartDialogs/EventRules.h"

#include "ChartKernel/ChartEventTexts.h"

namespace event_rules {

namespace {

bool HasValue(double value)
{
    // DBL_MAX marks a value that was not set.
    return value != DBL_MAX;
}

// The position in the whole set of the n-th rule of the chart; -1 when there is none.
qsizetype PositionOf(const tagEventHistoryCate& set, int chart, int n)
{
    if (n < 0)
        return -1;
    int seen = 0;
    for (qsizetype i = 0; i < set.arEventHistory.size(); ++i) {
        if (set.arEventHistory.at(i).nChartIndex != chart)
            continue;
        // Only rules of the wanted chart advance the counter. For rules on charts 0, 1, 0, asking
        // for chart 0 and n = 1 gives position 2.
        if (seen++ == n)
            return i;
    }
    return -1;
}

} // namespace

int AddEventHistoryData(tagEventHistoryCate& set, const tagEventHistoryInfo& rule)
{
    set.arEventHistory.append(rule);
    // This index counts across all charts, unlike the n that Get, Set and Del take.
    return int(set.arEventHistory.size()) - 1;
}

tagEventHistoryInfo GetEventHistoryData(const tagEventHistoryCate& set, int chart, int n)
{
    const qsizetype at = PositionOf(set, chart, n);
    // A missing rule yields a default-constructed one, not an error.
    return at < 0 ? tagEventHistoryInfo() : set.arEventHistory.at(at);
}

void SetEventHistoryData(tagEventHistoryCate& set, int n, const tagEventHistoryInfo& rule)
{
    // The chart is taken from the new rule itself, so a replacement stays within its chart; a
    // position that does not exist is ignored.
    const qsizetype at = PositionOf(set, rule.nChartIndex, n);
    if (at >= 0)
        set.arEventHistory[at] = rule;
}

void DelEventHistoryData(tagEventHistoryCate& set, int chart, int n)
{
    // Later rules of the same chart move down by one, so positions held by a caller go stale after
    // a removal.
    const qsizetype at = PositionOf(set, chart, n);
    if (at >= 0)
        set.arEventHistory.removeAt(at);
}

void InitEventHistoryData(tagEventHistoryCate& set, int chart)
{
    // A negative chart means every chart here, as it does in GetEventHistorySize.
    if (chart < 0) {
        set.arEventHistory.clear();
        return;
    }
    // Walking backwards keeps a removal from shifting entries that are still to be visited.
    for (qsizetype i = set.arEventHistory.size() - 1; i >= 0; --i) {
        if (set.arEventHistory.at(i).nChartIndex == chart)
            set.arEventHistory.removeAt(i);
    }
}

int GetEventHistorySize(const tagEventHistoryCate& set, int chart)
{
    if (chart < 0)
        return int(set.arEventHistory.size());
    int count = 0;
    for (const tagEventHistoryInfo& rule : set.arEventHistory)
        count += rule.nChartIndex == chart;
    return count;
}

// Returns 100 when an equal rule is kept and -1 otherwise; both are nonzero, so the result can't
// be tested as a boolean.
int CheckEventHistoryExist(const tagEventHistoryCate& set, const tagEventHistoryInfo& rule)
{
    for (const tagEventHistoryInfo& kept : set.arEventHistory) {
        if (IsSameEventRule(kept, rule))
            return 100;
    }
    return -1;
}

bool IsSameEventRule(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b)
{
    if (a.nChartIndex != b.nChartIndex || a.nEventKind != b.nEventKind)
        return false;
    // Common events are told apart by their two values alone; object and line names don't count.
    // The comparison is exact, so two unset values are equal.
    if (a.nEventKind >= CHART_OBS_FIRST_COMMON_EVENT)
        return a.dCommonValue1 == b.dCommonValue1 && a.dCommonValue2 == b.dCommonValue2;
    return a.nObjectKind == b.nObjectKind && a.strObjectName == b.strObjectName && a.strElmName1 == b.strElmName1
        && a.strElmName2 == b.strElmName2 && a.nLogicValueType == b.nLogicValueType && a.dLogicValue == b.dLogicValue;
}

QString ShortNumberText(double value)
{
    QString text = QString::asprintf("%f", value);
    // Zeros are cut only after a decimal point, so 100.000000 becomes "100" and 1.500000 becomes
    // "1.5".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString MakeEventHistoryName(const tagEventHistoryInfo& rule)
{
    const int kind = rule.nEventKind;
    if (kind < 0)
        return QString();
    QString text = GetChartObsEventText(kind);
    if (kind < CHART_OBS_FIRST_COMMON_EVENT) {
        text.replace(QLatin1Char('$'), rule.strObjectName);
        if (rule.nObjectKind == 2) {
            // An empty line name leaves its placeholder in the text.
            if (!rule.strElmName1.isEmpty())
                text.replace(QStringLiteral("A선"), rule.strElmName1 + QStringLiteral("선"));
            if (!rule.strElmName2.isEmpty())
                text.replace(QStringLiteral("B선"), rule.strElmName2 + QStringLiteral("선"));
            // A named value type replaces the whole "@값", while a user value replaces just the
            // "@", so 30 gives "30값".
            if (rule.nLogicValueType >= 0 && rule.nLogicValueType < LOGIC_VALUE_TYPE_USER)
                text.replace(QStringLiteral("@값"), GetLogicValueTypeName(rule.nLogicValueType));
            else if (rule.nLogicValueType == LOGIC_VALUE_TYPE_USER && HasValue(rule.dLogicValue))
                text.replace(QLatin1Char('@'), ShortNumberText(rule.dLogicValue));
        } else if (rule.nObjectKind == 11) {
            // Inserting the object name can put the word "구간" next to itself; one is dropped.
            text.replace(QStringLiteral("구간구간"), QStringLiteral("구간"));
        }
        return text;
    }
    if (!HasValue(rule.dCommonValue1))
        return text;
    QString value;
    if (kind == 70 || kind == 71) {
        // A watch time without its minutes is on the hour.
        const double minutes = HasValue(rule.dCommonValue2) ? rule.dCommonValue2 : 0.0;
        // Both parts are padded to two digits, so 9 and 5 give "09:05".
        value = QString::asprintf("%02.f:%02.f", rule.dCommonValue1, minutes);
    } else if (kind == 62 || kind == 63) {
        value = QString::asprintf("%.2f%%", rule.dCommonValue1);
    } else if (kind >= 52 && kind <= 61) {
        value = ShortNumberText(rule.dCommonValue1);
    } else if (kind >= 64 && kind <= 69) {
        // These kinds are rounded to a whole number, so 1234.6 gives "1235". A kind that no branch
        // covers leaves the value empty and the text unchanged.
        value = QString::asprintf("%.f", rule.dCommonValue1);
    }
    if (value.isEmpty())
        return text;
    // A percentage stands for the whole "@값" ("대비율 1.50% 상향돌파").
    if (kind == 62 || kind == 63)
        text.replace(QStringLiteral("@값"), value);
    // For the non-percentage kinds the "값" after the mark stays.
    text.replace(QLatin1Char('@'), value);
    return text;
}

int FirstEventKindOfObject(int objectKind, int lineCount)
{
    switch (objectKind) {
    // An object of kind 2 starts at event 4 when it has at least two lines, otherwise at 0.
    case 2: return lineCount > 1 ? 4 : 0;
    case 8: return 12;
    case 9: return 8;
    case 10: return 11;
    case 11:
    case 12: return 9;
    default: return 0;
    }
}

} // namespace event_rules
