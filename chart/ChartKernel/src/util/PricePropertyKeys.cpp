/*
 * Builds the file path, section names, key names and default ratio texts of the price properties.
 * SectionName picks the form: kinds from 20 up use the graph names, a few lower kinds get market
 * and type added, and the rest use their plain name. A kind out of range gives an empty name,
 * whereas a period out of range falls back to the entry at index 4.
 */
#include "ChartKernel/PricePropertyKeys.h"

#include "ChartKernel/ChartPaths.h"

#include <array>

namespace PriceProperty {

namespace {

// These texts go into section names letter for letter, the double "&&" of kind 11 included, so
// editing one changes which section is looked up.
const std::array<const char*, kKindCount> kKindNames = {
    "캔들차트", "종가선차트", "미국식바차트", "비교차트", "매물대차트", "CandleVolume", "Flow차트",
    "Mountain", "계단차트", "점차트",     "삼선전환도", "P&&F차트",  "역시계곡선", "렌꼬차트",
    "카기스윙", "분산차트",   "꺽은선차트", "주기차트",   "MarketProfile", ""};

// Kinds 20 to 39.
const std::array<const char*, 20> kGraphKindNames = {
    "등락선차트",      "",                 "등락바차트",     "막대바차트",     "파이차트",
    "Radar차트",       "2Side바차트",      "그룹바차트",     "StackBar차트",   "LineDot차트",
    "StackMountain차트", "HorzMountain차트", "Horz막대바차트", "HorzOSC막대바차트", "Horz2Side바차트",
    "HorzStack바차트", "BubbleScatter차트", "",               "",               "TimeCircle차트"};
constexpr int kFirstGraphKind = 20;

// PeriodSlot lets 0 to 8 through, so this table and the compact one need nine entries each.
const std::array<const char*, 9> kCalcRatioDefaults = {"0.1", "0.25", "0.5", "1.0", "5.0", "7.5", "10.0", "12.5", "15.0"};
const std::array<const char*, 9> kCompactCalcRatioDefaults = {"0.05", "0.1", "0.2", "0.2", "0.5", "0.5", "1", "2", "5"};
const std::array<const char*, 5> kConfigCalcRatioDefaults = {"0.2", "0.5", "1.0", "2.5", "5.0"};

// Period types outside 0-8 read the day's entry.
int PeriodSlot(int period)
{
    return period >= 0 && period < 9 ? period : 4;
}

} // namespace

QString KindName(int kind)
{
    return kind >= 0 && kind < kKindCount ? QString::fromUtf8(kKindNames[size_t(kind)]) : QString();
}

QString GraphKindName(int kind)
{
    // Kinds 21, 37 and 38 are in range but have an empty entry, so they give an empty name just
    // like a kind outside the table.
    const int slot = kind - kFirstGraphKind;
    return slot >= 0 && slot < int(kGraphKindNames.size()) ? QString::fromUtf8(kGraphKindNames[size_t(slot)])
                                                           : QString();
}

int IsMarketSectionKind(int kind)
{
    return kind == 10 || kind == 11 || kind == 13 || kind == 14 || kind == 16 ? 1 : 0;
}

QString SectionName(int kind, const QString& market, const QString& type)
{
    if (kind >= kFirstGraphKind)
        return GraphKindName(kind);
    if (!IsMarketSectionKind(kind))
        return KindName(kind);
    // Kind 13 with "A" and "B" gives "렌꼬차트_A_B". Passing all three to one arg() call keeps a "%1"
    // inside market or type from being replaced in turn.
    return QStringLiteral("%1_%2_%3").arg(KindName(kind), market, type);
}

QString FilePath(const QString& userFolder, const QString& screenNumber)
{
    return GetPath_Local(userFolder, screenNumber) + QStringLiteral("PriceProperty.inf");
}

QString CalcRatioDefault(int period)
{
    return QString::fromLatin1(kCalcRatioDefaults[size_t(PeriodSlot(period))]);
}

QString CompactCalcRatioDefault(int period)
{
    return QString::fromLatin1(kCompactCalcRatioDefaults[size_t(PeriodSlot(period))]);
}

QString ConfigCalcRatioDefault(int period)
{
    // PeriodSlot does not fit this shorter table: only 0 to 3 have their own entry, and every
    // other period reads "5.0".
    const int slot = period >= 0 && period < 4 ? period : 4;
    return QString::fromLatin1(kConfigCalcRatioDefaults[size_t(slot)]);
}

QString PeriodKey(const char* key, int period)
{
    // key is itself the printf format and must hold one int conversion: "Key_%d" with period 4
    // gives "Key_4".
    return QString::asprintf(key, period);
}

} // namespace PriceProperty
