/*
 * Decides which groups and which library items are offered for a chart, from its screen number and
 * its FX setting. The panes take their groups from the fixed lists and ask IsHiddenInPane about
 * each shipped item, while the find box asks the wider IsHiddenInFind. PlacementOf and
 * FillGroupNumber then turn an item's scale text into group numbers. The functions keep no state
 * between calls; the one value carried from item to item, the last group, belongs to the caller of
 * PlacementOf.
 */
#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartWidgets/VolumeItemNames.h"

#include <QStringList>

namespace object_pickers {

namespace {

bool Holds(const QStringList& names, const QString& name)
{
    // The whole name has to match, not a part of it.
    return names.contains(name, Qt::CaseInsensitive);
}

const QStringList& TradeValueNames()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const QStringList names{QStringLiteral("거래대금"), QStringLiteral("일간누적거래대금")};
    return names;
}

const QStringList& OpenInterestNames()
{
    static const QStringList names{QStringLiteral("미결제약정"), QStringLiteral("미결제증감")};
    return names;
}

// The volume-based names of a library on FX charts, as the panes list them.
const QStringList* VolumeNamesOfPane(int kind)
{
    switch (kind) {
    case kIndicatorKind: return &VolumeIndicatorNames();
    case kSignalKind: return &VolumeSignalNames();
    case kStrategyKind: return &VolumeStrategyNames();
    case kRegionKind: return &VolumeRegionNames();
    // Patterns and fills have no list here, so a pane does not hide them for volume;
    // IsHiddenInFind does test them.
    default: return nullptr;
    }
}

} // namespace

bool IsFXChart(int fxOrderChart)
{
    // Other values, such as the default -1 of PickerChart, mean an ordinary chart.
    return fxOrderChart == 0 || fxOrderChart == 1;
}

bool IsGlobalScreen(const QString& trNumber)
{
    return IsGlobalDUVScreen(trNumber.trimmed().toInt()) != 0;
}

bool IsTradingScreen(const QString& trNumber)
{
    // Blanks around the number do not matter, and text that is no number becomes 0, which is not a
    // trading screen.
    const int screen = trNumber.trimmed().toInt();
    return screen == 1403 || screen == 1413 || screen == 3403;
}

QList<PickerGroup> IndicatorGroups(const PickerChart& chart)
{
    const bool fx = IsFXChart(chart.fxOrderChart);
    // The order is that of display, not of the numbers: an ordinary chart gets 0, 4, 5, 6, 7, 8,
    // 1, 9, 3 and an FX chart 0, 4, 5, 6, 7, 8, 9.
    QList<PickerGroup> groups{{QStringLiteral("가격지표"), 0},   {QStringLiteral("모멘텀지표"), 4},
                              {QStringLiteral("변동성지표"), 5}, {QStringLiteral("채널지표"), 6},
                              {QStringLiteral("추세지표"), 7},   {QStringLiteral("시장강도지표"), 8}};
    if (!fx)
        groups.append({QStringLiteral("거래량지표"), 1});
    groups.append({QStringLiteral("기타지표"), 9});
    if (!fx && !IsGlobalScreen(chart.trNumber))
        groups.append({QStringLiteral("파생분석지표"), 3});
    return groups;
}

QList<PickerGroup> SignalGroups()
{
    return {{QStringLiteral("기술적분석신호"), 0}, {QStringLiteral("전략매매신호"), 1}};
}

QList<PickerGroup> PatternGroups()
{
    return {{QStringLiteral("상승반전패턴"), 0}, {QStringLiteral("상승지속패턴"), 1}, {QStringLiteral("하락반전패턴"), 2},
            {QStringLiteral("하락지속패턴"), 3}, {QStringLiteral("횡보구간패턴"), 4}, {QStringLiteral("박스장세패턴"), 5},
            {QStringLiteral("추세패턴"), 6}};
}

QList<PickerGroup> FillGroups()
{
    // The numbers have a gap: CConfigSubObjRegion lists no fill whose leading number is 2 or 3.
    return {{QStringLiteral("가격영역채움"), 0}, {QStringLiteral("거래량영역채움"), 1}, {QStringLiteral("분석영역채움"), 4}};
}

QString RegionGroupTitle()
{
    return QStringLiteral("강세/약세구간");
}

bool IsHiddenInPane(int kind, const QString& name, const PickerChart& chart)
{
    // In a pane these two name lists apply to indicators alone; the find box applies them to every
    // kind.
    if (kind == kIndicatorKind) {
        if (Holds(TradeValueNames(), name))
            return true;
        if (IsGlobalScreen(chart.trNumber) && Holds(OpenInterestNames(), name))
            return true;
    }
    const QStringList* volume = VolumeNamesOfPane(kind);
    return volume && IsFXChart(chart.fxOrderChart) && Holds(*volume, name);
}

bool IsHiddenInFind(int kind, const QString& name, const PickerChart& chart)
{
    if (Holds(TradeValueNames(), name))
        return true;
    if (IsGlobalScreen(chart.trNumber) && Holds(OpenInterestNames(), name))
        return true;
    if (!IsFXChart(chart.fxOrderChart))
        return false;
    switch (kind) {
    case kIndicatorKind:
        // The two extra names are compared whole, so a longer name that merely contains one of
        // them is not hidden by it.
        return Holds(VolumeIndicatorNames(), name) || name.compare(QStringLiteral("거래량"), Qt::CaseInsensitive) == 0
               || name.compare(QStringLiteral("거래량이동평균"), Qt::CaseInsensitive) == 0;
    case kSignalKind:
    case kPatternKind:
        return Holds(VolumeSignalNames(), name);
    case kRegionKind:
    case kFillKind:
        return Holds(VolumeRegionNames(), name);
    case kStrategyKind:
        return Holds(VolumeStrategyNames(), name);
    default:
        return false;
    }
}

bool IsHiddenMarketItem(const QString& name)
{
    // Both spellings of the word are tested, since a library may use either.
    return name.compare(QStringLiteral("스프래드"), Qt::CaseInsensitive) == 0
           || name.compare(QStringLiteral("스프레드"), Qt::CaseInsensitive) == 0;
}

QList<int> PlacementOf(const QList<int>& pieces, const QList<int>& defined, const QList<int>& created, int& last,
                       bool keepLast)
{
    // Without keepLast the caller's value is overwritten, so nothing carries over from the item
    // before.
    if (!keepLast)
        last = -1;
    QList<int> groups;
    for (const int piece : pieces) {
        if (piece < 0)
            break;
        int group = piece;
        if (defined.contains(piece)) {
            // A known group that was not made ends the item but keeps what was found: pieces 4, 1,
            // 5 on an FX chart, where 1 is not made, give just 4.
            if (!created.contains(piece))
                break;
        } else if (last >= 0) {
            // An unknown number repeats the last group: with last at 2 from the item before and
            // keepLast set, pieces 12, 3 give groups 2 and 3 and leave last at 3.
            group = last;
        } else if (keepLast) {
            continue;
        } else {
            break;
        }
        // Pieces 4, 12 both lead to group 4, and the item must be listed there once.
        if (!groups.contains(group))
            groups.append(group);
        last = group;
    }
    return groups;
}

int FillGroupNumber(const QString& scale)
{
    // Only the text before the first comma: an empty piece reads as 0 like any non-number.
    const QList<int> leading = CItemLibrary::ScaleGroups(scale.section(QLatin1Char(','), 0, 0));
    // "4,1" gives 4. A text without any piece gives 0, so such a fill goes to the first fill
    // group.
    return leading.isEmpty() ? 0 : leading.first();
}

} // namespace object_pickers
