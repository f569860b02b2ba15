// The back test of a system-trading graph: its four signalValues turned into trades over the
// sheet's bars, with the strategy's stop-loss rules.
#include "ChartBox/SheetObjects.h"

#include <algorithm>
#include <cmath>

namespace {

// A signal holds where the integer part of its value is not 0, as PyAnalysis reads truth.
bool SignalHolds(const QVector<QVector<double>>& signalValues, int signal, int bar)
{
    if (signal >= signalValues.size() || bar >= signalValues[signal].size())
        return false;
    const double value = signalValues[signal][bar];
    return std::isfinite(value) && std::trunc(value + 1e-10) != 0.0;
}

// The rows of the editor's stop grid.
enum StopRow : int { kInactivityRow = 0, kMaxLossRow = 1, kProfitRow = 2, kTrailingRow = 3 };

} // namespace

QVector<SysTradeTrade> CGraphSysTrade::BackTest(const QVector<ChartBar>& bars, const QVector<QVector<double>>& signalValues,
                                                const CSysTradeProp& strategy, int position)
{
    // A rule's distance from a price: its amount in percent of the price, or in points.
    const auto distance = [&strategy](int row, double price) {
        const double amount = strategy.m_dStopAmount[row];
        return strategy.m_nStopUnit[row] == 0 ? std::abs(price) * amount / 100.0 : amount;
    };
    const auto used = [&strategy](int row) { return strategy.m_nStopUse[row] != 0 && strategy.m_dStopAmount[row] > 0; };
    QVector<SysTradeTrade> trades;
    SysTradeTrade trade;
    bool inTrade = false;
    double best = 0; // the best price since the entry, for the trailing stop
    for (int i = 0; i < bars.size(); ++i) {
        const ChartBar& bar = bars[i];
        if (inTrade && i > trade.entryBar) {
            // The stops first, within the bar (a bar that opens past a stop ends the trade at
            // its open), the loss before the others; then the exit signal at the close.
            const bool buy = trade.buy;
            const double worst = buy ? bar.low : bar.high;
            const double favourable = buy ? bar.high : bar.low;
            const auto reached = [buy](double price, double level, bool against) {
                return against ? (buy ? price <= level : price >= level) : (buy ? price >= level : price <= level);
            };
            const auto filled = [buy, &bar](double level, bool against) {
                return against == buy ? std::min(bar.open, level) : std::max(bar.open, level);
            };
            const double side = buy ? 1.0 : -1.0;
            int exit = SysTradeTrade::kOpen;
            double price = 0;
            if (used(kMaxLossRow)) {
                const double level = trade.entryPrice - side * distance(kMaxLossRow, trade.entryPrice);
                if (reached(worst, level, true)) {
                    exit = SysTradeTrade::kMaxLoss;
                    price = filled(level, true);
                }
            }
            if (exit == SysTradeTrade::kOpen && used(kTrailingRow)) {
                const double level = best - side * distance(kTrailingRow, best);
                if (reached(worst, level, true)) {
                    exit = SysTradeTrade::kTrailing;
                    price = filled(level, true);
                }
            }
            if (exit == SysTradeTrade::kOpen && used(kProfitRow)) {
                const double level = trade.entryPrice + side * distance(kProfitRow, trade.entryPrice);
                if (reached(favourable, level, false)) {
                    exit = SysTradeTrade::kProfitTarget;
                    price = filled(level, false);
                }
            }
            const int period = strategy.m_nStopInt[kInactivityRow];
            if (exit == SysTradeTrade::kOpen && used(kInactivityRow) && period > 0 && i - trade.entryBar >= period &&
                std::abs(bar.close - trade.entryPrice) < distance(kInactivityRow, trade.entryPrice)) {
                exit = SysTradeTrade::kInactivity;
                price = bar.close;
            }
            if (exit == SysTradeTrade::kOpen && SignalHolds(signalValues, buy ? kBuyExit : kSellExit, i)) {
                exit = SysTradeTrade::kSignal;
                price = bar.close;
            }
            if (exit != SysTradeTrade::kOpen) {
                trade.exitBar = i;
                trade.exitPrice = price;
                trade.exit = exit;
                trades << trade;
                inTrade = false;
            } else {
                best = buy ? std::max(best, bar.high) : std::min(best, bar.low);
            }
        }
        if (!inTrade) {
            // One entry at the close, on a bar where only one side's signal holds.
            const bool buyIn = position != 2 && SignalHolds(signalValues, kBuy, i);
            const bool sellIn = position != 1 && SignalHolds(signalValues, kSell, i);
            if (buyIn != sellIn) {
                trade = SysTradeTrade();
                trade.buy = buyIn;
                trade.entryBar = i;
                trade.entryPrice = bar.close;
                best = bar.close;
                inTrade = true;
            }
        }
    }
    if (inTrade)
        trades << trade;
    return trades;
}
