/*
 * Translates between a position in a fixed table and the symbol there, giving an empty string or
 * -1 where there is none.
 */
#include "ChartKernel/MarkSymbols.h"

#include <array>

namespace {

// The position is the symbol's number for callers, so moving an entry changes what an existing
// index means.
const std::array<const char*, CHART_MARK_SYMBOL_COUNT> kMarks = {
    "←", "→", "↖", "↗", "↓", "↑", "↙", "↘", "↕", "↔", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
    "○", "●", "△", "▲", "▽", "▼", "▷", "▶", "◁", "◀", "☞", "☜", "☆", "★", "￦", "＄", "￥", "￡", "♡", "♥",
    "☏", "☎", "♧", "♣", "□", "■", "◇", "◆", "⊙", "▣", "◈", "◐", "◑", "♨", "？", "㈜", "㉿", "∞", "％", "℃",
};

} // namespace

QString GetChartMarkSymbol(int index)
{
    if (index < 0 || index >= CHART_MARK_SYMBOL_COUNT)
        return QString();
    return QString::fromUtf8(kMarks[size_t(index)]);
}

int FindChartMarkSymbol(const QString& text)
{
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i) {
        if (text == QString::fromUtf8(kMarks[size_t(i)]))
            return i;
    }
    return -1;
}
