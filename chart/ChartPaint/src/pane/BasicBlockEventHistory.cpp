// The chart's event rules: how they enter the pane, the duplicate tests the chart window
// walks them with, the market-data test of one rule on a tick with its alert, and the
// formula-object rules handed to the price block.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartEventTexts.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <cmath>
#include <string>

namespace {

// The positions in the last-value cache.
enum EventLastValue : int {
    ELV_OPEN,
    ELV_HIGH,
    ELV_LOW,
    ELV_CLOSE,
    ELV_VOLUME,
    ELV_TRADE_AMOUNT,
    ELV_OPEN_INTEREST,
    // This slot and the next are not refreshed from the series. They keep the change of an earlier
    // tick until CheckCOMEventHistory is called with storeChange 1.
    ELV_ABS_CHANGE,
    ELV_PCT_CHANGE,
};

// Rules below this type watch a formula object; rules from here on are tested against market data.
// AddEventHistoryData splits on it.
constexpr int kFirstMarketEvent = CHART_OBS_FIRST_COMMON_EVENT;

// DBL_MAX marks a value that is not there. It is assigned and never calculated, so an exact
// comparison is enough, but test before doing arithmetic: a scaled DBL_MAX would pass as a real
// number.
bool Present(double v)
{
    return v != DBL_MAX;
}

// The compared fields of two rules; the 2nd, 3rd, 4th, 8th and 10th are not compared.
bool SameRule(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b)
{
    // The doubles are compared exactly, so two levels match only when they are the same number.
    // Two unset levels, both DBL_MAX, also match.
    return a.nChartIndex == b.nChartIndex && a.nEventKind == b.nEventKind && a.nObjectKind == b.nObjectKind
        && a.strObjectName == b.strObjectName && a.strElmName1 == b.strElmName1 && a.strElmName2 == b.strElmName2
        && a.nLogicValueType == b.nLogicValueType && a.dLogicValue == b.dLogicValue && a.dCommonValue1 == b.dCommonValue1
        && a.dCommonValue2 == b.dCommonValue2;
}

// A looser test than SameRule: two rules on the same object and event type match here even when
// their levels differ.
bool SameRuleKey(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b)
{
    return a.nChartIndex == b.nChartIndex && a.nEventKind == b.nEventKind && a.nObjectKind == b.nObjectKind
        && a.strObjectName == b.strObjectName;
}

// The family of the rules that share one stored change; -1 none.
int RuleFamily(int type)
{
    return type == 60 || type == 61 ? 0 : type == 62 || type == 63 ? 1 : -1;
}

// What a market-data test reads for one tick.
struct TickValues {
    double N = DBL_MAX;         // the tick's close
    double P = DBL_MAX;         // the last close before the tick
    double Q = DBL_MAX;         // the close of the bar before that
    double prevClose = DBL_MAX; // the previous day's close
    double absChange = DBL_MAX; // |N - previous close| computed here
    double pctChange = DBL_MAX; // (N - previous close) / previous close * 100 computed here
};

// A level crossed upwards (from below the last two closes to at or above it) or downwards.
bool Crosses(bool up, double level, const TickValues& t)
{
    // Requiring both earlier closes below the level stops an upward rule from firing again on the
    // next bar. With level 100, closes 98 and 99 and a tick at 100 fire; closes 98 and 100 and a
    // tick at 101 do not.
    if (!Present(level) || !Present(t.P) || !Present(t.Q))
        return false;
    return up ? level > t.Q && level > t.P && t.N >= level : t.Q >= level && t.N < level;
}

// A level passed by a value going from last to now: up when last < level <= now, down when
// last >= level > now.
bool Passes(bool up, double last, double level, double now)
{
    if (!Present(last) || !Present(level))
        return false;
    // The level itself counts as the upper side in both directions. With level 100, going from 99
    // to 100 passes up, staying at 100 passes nothing, and going from 100 to 99 passes down.
    return up ? last < level && level <= now : last >= level && level > now;
}

double Average(std::initializer_list<double> values, double factor)
{
    double sum = 0.0;
    for (double v : values) {
        // One missing value makes the whole result missing, and Crosses then refuses the level, so
        // a rule on a half-known day stays silent.
        if (!Present(v))
            return DBL_MAX;
        sum += v;
    }
    return sum * factor;
}

} // namespace

int CBasicBlock::AddDisableChartEvent(int event)
{
    // The test must come before the cast below, which keeps the low 16 bits and would store -1 as
    // 65535.
    if (event == -1)
        return -1;
    m_DisabledEvents.append(int(quint16(event)));
    return int(m_DisabledEvents.size()) - 1;
}

// Returns the rule's index in m_EventHistory, the same index SetEventHistoryData and
// SetEventHistoryResult take, or -1 when the rule is refused. Each refusal returns before the
// append, so a refused rule is never tested or counted in a combination.
int CBasicBlock::AddEventHistoryData(tagEventHistoryInfo rule)
{
    const int type = rule.nEventKind;
    if (type < kFirstMarketEvent) {
        // The signal-line rules load the object with its signal line.
        AddFMEventObj(rule.nObjectKind, rule.strObjectName, type == 2 || type == 3 ? 1 : 0);
        if (rule.nObjectKind == OBJECT_KIND_INDICATOR) {
            CDrawBlock* price = GetPriceChtBlock(0);
            if (!price)
                return -1;
            CObjectIndex* watched = price->GetLastKindObject(OBJECT_KIND_INDICATOR, 1);
            if (type >= 4 && type <= 7) {
                if (!watched)
                    return -1;
                // Only the two lines the rule watches stay drawn.
                for (int e = 0; e < watched->GetObjElementCount(); ++e)
                    if (e != rule.nElmIndex1 && e != rule.nElmIndex2)
                        watched->GetObjElement(e)->SetLineStyle(5);
            } else if (type < 2) {
                // Types 0 and 1 do not watch the signal line, so it gets the same style 5 as the
                // unwatched lines above. Types 2 and 3 match neither branch and keep theirs.
                if (!watched)
                    return -1;
                if (CObjectElement* signal = watched->GetObjSigElement())
                    signal->SetLineStyle(5);
            }
        }
    } else {
        // Open interest rules only make sense for futures and options. On other markets the user
        // hears a beep and sees the message, and the rule is not kept.
        if ((type == 66 || type == 67) && !IsF_O_DomesticMarket(m_BaseCodeMarket.toInt(), 1, 1, 1)) {
            MessageBeep(0xFFFFFFFF);
            MessageDisplay(QStringLiteral("선물/옵션이 아닌 경우에는 미결제약정을 추가할수 없습니다"), 0);
            return -1;
        }
        if ((type == 70 || type == 71) && Present(rule.dCommonValue1) && Present(rule.dCommonValue2)) {
            // Hour and minute are packed into one number: 9 and 30 give 930. Type 70 sets the
            // start and type 71 the end, and a later rule of the same type overwrites the earlier
            // time.
            const int time = int(rule.dCommonValue1 * 100 + rule.dCommonValue2);
            (type == 70 ? m_EventHistoryTimeS : m_EventHistoryTimeE) = time;
        }
    }
    m_EventHistory.append(rule);
    return int(m_EventHistory.size()) - 1;
}

int CBasicBlock::CheckEventHistoryExist(const tagEventHistoryInfo& rule) const
{
    // The full comparison covers the whole list before the key comparison starts, so an identical
    // rule further down wins over an earlier one that shares only the key. The result is 100 for
    // an identical rule, otherwise the index of the first key match.
    for (const tagEventHistoryInfo& kept : m_EventHistory)
        if (SameRule(kept, rule))
            return 100;
    for (int i = 0; i < m_EventHistory.size(); ++i)
        if (SameRuleKey(m_EventHistory.at(i), rule))
            return i;
    return -1;
}

int CBasicBlock::CheckSameEventHistoryExist(const tagEventHistoryInfo& rule, int count) const
{
    // Only the first count rules are searched, so passing a rule's own index finds an earlier twin
    // without matching the rule itself. A count beyond the list is cut to its size.
    const int n = std::min(count, int(m_EventHistory.size()));
    for (int i = 0; i < n; ++i)
        if (SameRule(m_EventHistory.at(i), rule))
            return i;
    return -1;
}

// Tells whether a later rule still needs the change its family shares. If the change were stored
// before that rule ran, its old and new values would be equal and it could not fire.
int CBasicBlock::CheckAfterSameEventHistoryExist(int type, int index) const
{
    const int family = RuleFamily(type);
    if (family < 0)
        return 0;
    for (int i = std::max(index + 1, 0); i < m_EventHistory.size(); ++i)
        if (RuleFamily(m_EventHistory.at(i).nEventKind) == family)
            return 1;
    return 0;
}

QString CBasicBlock::EventFramePrefix(bool withCode) const
{
    if (m_FrameChartCount <= 0)
        return QString();
    // The frame name takes precedence over the code. Keep the closing bracket:
    // SetEventHistoryResult cuts the alert at the first one to build the combination notice.
    if (!m_ChartFrameName.isEmpty() || !withCode)
        return QStringLiteral("[%1] ").arg(m_ChartFrameName);
    return QStringLiteral("[%1-%2] ").arg(m_BaseCode, m_BaseCodeName);
}

QString CBasicBlock::EventFrameSuffix() const
{
    return m_FrameChartCount > 1 ? QStringLiteral("@%1").arg(m_FrameChartIndex) : QString();
}

void CBasicBlock::SendChartEvent(const QString& text) const
{
    if (text.isEmpty() || !m_ParentCtrl)
        return;
    // The text lives for the call only: the control copies it.
    const std::u16string wide = text.toStdU16String();
    SendMessage(m_ParentCtrl, WM_CHART_OBS_EVENT, 5, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Must run before the tick enters the series. Otherwise the last close would already be the tick's
// own close, and no crossing could be seen. The order inside matters too: refresh the cache, test
// the rule, then store the new change.
QString CBasicBlock::CheckCOMEventHistory(const tagEventHistoryInfo& rule, const tagPacketCoreData& tick,
                                          const QString& /*text*/, double tradeAmount, double openInterest,
                                          double tickTime, int storeChange)
{
    const QString prefix = EventFramePrefix(true);

    // The last values, refreshed from the series the tick has not reached yet.
    const CPacketMemory* price = GetPacket(0);
    const CPacketMemory* amount = GetPacket(1);
    const CPacketMemory* derived = GetPacket(2);
    const auto last = [](const CPacketMemory* packet, ENPacketDataType column) {
        return packet ? packet->GetLastValue(column) : DBL_MAX;
    };
    m_EventLastValues[ELV_OPEN] = last(price, PDT_OPEN);
    m_EventLastValues[ELV_HIGH] = last(price, PDT_HIGH);
    m_EventLastValues[ELV_LOW] = last(price, PDT_LOW);
    m_EventLastValues[ELV_CLOSE] = last(price, PDT_CLOSE);
    m_EventLastValues[ELV_VOLUME] = last(price, PDT_VOLUME);
    m_EventLastValues[ELV_TRADE_AMOUNT] = last(amount, PDT_CLOSE);
    m_EventLastValues[ELV_OPEN_INTEREST] = last(derived, PDT_CLOSE);

    TickValues t;
    t.N = tick.dClose;
    t.P = m_EventLastValues[ELV_CLOSE];
    t.Q = price ? price->GetLastPrevValue(PDT_CLOSE) : DBL_MAX;
    t.prevClose = GetPrevCloseValue(-1);
    if (Present(t.prevClose)) {
        // The absolute change drops the sign while the percentage keeps it. From 200, a tick at
        // 190 gives 10 and -5, so a type 60 rule also reacts to a fall.
        t.absChange = std::fabs(t.N - t.prevClose);
        // A previous close of 0 gives no percentage: nothing is computed, so nothing fires
        // and DBL_MAX is what a stored change holds.
        if (t.prevClose != 0.0)
            t.pctChange = (t.N - t.prevClose) / t.prevClose * 100.0;
    }

    const int type = rule.nEventKind;
    const double T = rule.dCommonValue1;
    // In the paired types the even one is the upward rule and the odd one the downward. Cases that
    // do not follow this, such as 28 and 29, spell out their direction themselves.
    const bool up = type % 2 == 0;
    const auto priceText = [&](double v) { return GetYPacketStringOfFormat(v, m_PacketFloatingPoint, 1); };
    const auto wholeText = [](double v) { return GetYPacketStringOfFormat(v, 0, 1); };
    QString value; // what "@" becomes
    QString extra; // what follows the alert
    bool fired = false;
    switch (type) {
    case 26: fired = Passes(true, t.P, m_TodayHighest, t.N); break;
    case 27: fired = Passes(false, t.P, m_TodayHighest, t.N); break;
    // Passes is not used here because touching the low must already count. With a low of 100,
    // going from 101 to 100 fires this rule, and going from 100 to 101 fires type 29.
    case 28: fired = Present(t.P) && Present(m_TodayLowest) && t.N <= m_TodayLowest && m_TodayLowest < t.P; break;
    case 29: fired = Present(t.P) && Present(m_TodayLowest) && t.P <= m_TodayLowest && m_TodayLowest < t.N; break;
    case 30: case 31: fired = Crosses(up, m_PrevOpen, t); break;
    case 32: case 33: fired = Crosses(up, m_PrevHigh, t); break;
    case 34: case 35: fired = Crosses(up, m_PrevLow, t); break;
    case 36: case 37: fired = Crosses(up, m_PrevClose, t); break;
    case 38: case 39: fired = Crosses(up, Average({m_PrevHigh, m_PrevLow}, 0.5), t); break;
    case 40: case 41: fired = Crosses(up, Average({m_PrevOpen, m_PrevClose}, 0.5), t); break;
    case 42: case 43:
        fired = Crosses(up, Average({m_PrevOpen, m_PrevHigh, m_PrevLow, m_PrevClose}, 0.25), t);
        break;
    case 44: case 45: fired = Crosses(up, m_TodayOpen, t); break;
    case 46: fired = Passes(true, t.P, m_TodayHigh, t.N); break;
    case 47: fired = Passes(false, t.P, m_TodayLow, t.N); break;
    case 48: case 49: fired = Crosses(up, Average({m_TodayHigh, m_TodayLow}, 0.5), t); break;
    case 50: case 51: {
        const double sum = Average({m_TodayOpen, m_TodayHigh, m_TodayLow}, 1.0);
        // The guard comes before the division because DBL_MAX / 3 would no longer be recognised as
        // missing and would be used as a level.
        fired = Crosses(up, Present(sum) ? sum / 3 : DBL_MAX, t);
        break;
    }
    case 52: case 53: fired = Passes(up, t.P, T, t.N); value = priceText(T); break;
    case 54: case 55: fired = Passes(up, m_EventLastValues[ELV_OPEN], T, tick.dOpen); value = priceText(T); break;
    case 56: case 57: fired = Passes(up, m_EventLastValues[ELV_HIGH], T, tick.dHigh); value = priceText(T); break;
    case 58: case 59: fired = Passes(up, m_EventLastValues[ELV_LOW], T, tick.dLow); value = priceText(T); break;
    case 60: case 61: {
        const double S = m_EventLastValues[ELV_ABS_CHANGE];
        const double D = t.absChange;
        // Compares the stored change with the present one. With a threshold of 5, going from 4 to
        // 6 fires type 60, and going from 6 to 4 fires type 61.
        fired = Present(D) && Present(S) && Present(T) && (up ? D >= T && T > S : S >= T && T > D);
        value = priceText(T);
        break;
    }
    case 62: case 63: {
        const double S = m_EventLastValues[ELV_PCT_CHANGE];
        const double R = t.pctChange;
        fired = Present(R) && Present(S) && Present(T) && (up ? R >= T && T > S : S >= T && T > R);
        value = QString::asprintf("%.2f%%", T);
        if (fired)
            extra = QString::asprintf("(%.2f%%)", R);
        break;
    }
    case 64: fired = Passes(true, m_EventLastValues[ELV_VOLUME], T, tick.dVolume); value = wholeText(T); break;
    case 65:
        // No earlier value is involved, so every tick that reaches the threshold fires, not just
        // the first.
        fired = Present(T) && Present(tick.dExtra) && tick.dExtra >= T;
        value = wholeText(T);
        extra = wholeText(tick.dExtra);
        break;
    case 66: case 67: {
        const double lastInterest = m_EventLastValues[ELV_OPEN_INTEREST];
        if (Present(T) && Present(lastInterest) && Present(openInterest)) {
            const double grown = type == 66 ? openInterest - lastInterest : lastInterest - openInterest;
            // The sign of the threshold is ignored and the limit itself is not enough. With 50,
            // open interest going from 1000 to 1060 fires type 66 and shows 60, while a rise of
            // exactly 50 does not.
            fired = grown > 0 && grown > std::fabs(T);
            extra = wholeText(grown);
        }
        value = wholeText(T);
        break;
    }
    case 68: fired = Passes(true, m_EventLastValues[ELV_TRADE_AMOUNT], T, tradeAmount); value = priceText(T); break;
    case 69: {
        const double traded = Present(tick.dExtra) && Present(t.N) ? tick.dExtra * t.N : DBL_MAX;
        fired = Present(T) && Present(traded) && traded >= T;
        value = wholeText(T);
        extra = wholeText(traded);
        break;
    }
    case 70: case 71:
        // SetEventHistoryResult sets nExtra to 1 for a fired rule, which keeps it from firing
        // again on each further tick of the same minute. The time must match exactly, so a minute
        // without a tick passes silently.
        if (rule.nExtra == 0 && Present(tickTime) && Present(T) && Present(rule.dCommonValue2)) {
            const int hour = GetHour(tickTime);
            const int minute = GetMinute(tickTime);
            fired = hour * 100 + minute == int(T) * 100 + int(rule.dCommonValue2);
            value = QString::asprintf(" - %02d시:%02d분", hour, minute);
        }
        break;
    default:
        break;
    }

    // Stored only after the switch, because the tests above need the previous change. With any
    // other storeChange the old value stays for the next rule of the family.
    if (storeChange == 1 && RuleFamily(type) == 0)
        m_EventLastValues[ELV_ABS_CHANGE] = t.absChange;
    else if (storeChange == 1 && RuleFamily(type) == 1)
        m_EventLastValues[ELV_PCT_CHANGE] = t.pctChange;
    m_EventLastValues[ELV_CLOSE] = t.N;
    if (!fired)
        return QString();

    QString name = GetChartObsEventText(type);
    // The replacement must happen before the alert is put together, since the separator after the
    // time and the frame suffix contain "@" as well.
    if (!value.isEmpty())
        name.replace(QLatin1Char('@'), value);
    // The tick's own stamp is used when it is above 100000000. At or below that, tickTime takes
    // its place if there is one.
    const double dateTime = tick.dDateTime <= 100000000.0 && Present(tickTime) ? tickTime : tick.dDateTime;
    const QString alert = GetXPacketStringOfFormat(dateTime, 18, 0, 0) + QLatin1Char('@') + prefix + name
                          + EventFrameSuffix() + extra;
    SendChartEvent(alert);
    return alert;
}

QString CBasicBlock::CheckFMEventHistory(const tagEventHistoryInfo& rule, ENDataParsingType parsing, double value1,
                                         double value2)
{
    // An analysis chart does not test formula rules. Here and without a price block the result is
    // an empty text, which SetEventHistoryResult treats as not fired.
    if (m_AnalysisChart)
        return QString();
    CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->CheckFMEventHistory(rule, parsing, value1, value2) : QString();
}
