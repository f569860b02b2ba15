/*
 * Builds the chart type rows group by group, each a heading with command 0 followed by its
 * entries. Whether a price kind appears is decided by one rule, left(), which addKinds() asks for
 * each kind in its range. The FX order state also decides whether whole groups are added.
 */
#include "TaskChartTypeRows.h"

#include "ChartKernel/MarketCodes.h"

#include <array>

namespace {

// The names of the price kinds 0 to 18; the command of kind i is 500 + i.
const std::array<const char16_t*, 19> kPriceKindNames = {
    u"캔들차트",     u"종가선차트", u"미국식바차트", u"비교차트",     u"매물대차트",   u"CandleVolume", u"Flow차트",
    u"Mountain",     u"계단차트",   u"점차트",       u"삼선전환도",   u"P&&F차트",     u"역시계곡선",   u"렌꼬차트",
    u"카기스윙",     u"분산차트",   u"꺽은선차트",   u"주기차트",     u"MarketProfile"};

// The position is the overlap kind added to the first overlap command, so reordering the names
// would change what each entry does: position 6 sends 32805.
const std::array<const char16_t*, 7> kOverlapNames = {u"중첩안함",         u"기본차트+삼선전환", u"기본차트+P&&F",
                                                      u"기본차트+역시계",  u"기본차트+렌꼬",     u"기본차트+카기스윙",
                                                      u"기본차트+분산"};

constexpr int kFirstPriceCommand = 500;
// The market map: the items of the item's market as tiles (its answer comes from the host).
constexpr int kMarketMapKind = 42;
constexpr int kFirstOverlapCommand = 32799;
constexpr int kScreen5311 = 5311;

} // namespace

QList<TaskChartTypeRow> TaskChartTypeRows(int fxOrder, int trNumber)
{
    const bool fx = fxOrder == 0 || fxOrder == 1;
    const bool screen5311 = trNumber == kScreen5311;
    auto left = [&](int kind) {
        switch (kind) {
        case 3:
            return fxOrder == 1 || screen5311;
        case 4:
        case 5:
        case 12:
        case 15:
            return fx;
        case 17:
            return screen5311 || IsCMEDUVScreen(trNumber) == 1;
        case 18:
            // This kind is never listed, though addKinds(10, 18) reaches it.
            return true;
        default:
            return false;
        }
    };
    QList<TaskChartTypeRow> rows;
    auto addKinds = [&](int first, int last) {
        // Skipped kinds do not shift the others: the command follows the kind, so kind 6 is 506
        // even when 3, 4 and 5 are left out.
        for (int kind = first; kind <= last; ++kind)
            if (!left(kind))
                rows.append({QString::fromUtf16(kPriceKindNames[kind]), kFirstPriceCommand + kind});
    };
    rows.append({QStringLiteral("기본차트"), 0});
    addKinds(0, 9);
    // For fxOrder 1 the list ends with the first group: its heading and, on a screen other than
    // 5311 as well, the seven kinds 0, 1, 2, 6, 7, 8 and 9.
    if (fxOrder != 1) {
        rows.append({QStringLiteral("분석차트"), 0});
        addKinds(10, 18);
        if (!fx)
            rows.append({QStringLiteral("마켓맵"), kFirstPriceCommand + kMarketMapKind});
    }
    if (!fx) {
        rows.append({QStringLiteral("중첩차트"), 0});
        for (int i = 0; i < int(kOverlapNames.size()); ++i)
            rows.append({QString::fromUtf16(kOverlapNames[i]), kFirstOverlapCommand + i});
    }
    return rows;
}
