/*
 * Turns a short list of prices into daily bars, loads them into a packet store and runs the
 * optimizer on that store. PriceRows supplies the rows for the constructor and BarsFormula ties
 * signals to bar numbers. SetFormulas has to come before Run, which evaluates the formulas and
 * then walks the bars. Trades reads the series the walk left in the optimizer, so it belongs after
 * Run.
 */
#pragma once

// An optimizer over bars made in code, and helpers to read its trades back.
#include "FamilyFixture.h"

#include "FormulaCalc/Optimizer.h"

#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

// Bars whose open, high, low and close are one price, on consecutive days.
inline std::vector<std::vector<double>> PriceRows(const std::vector<double>& prices)
{
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const QDate day = QDate(2024, 3, 1).addDays(static_cast<qint64>(i));
        // The date becomes one number: index 4 is 5 March, 20240000 + 300 + 5 = 20240305.
        const double date = day.year() * 10000 + day.month() * 100 + day.day();
        rows.push_back({date, prices[i], prices[i], prices[i], prices[i], 1000});
    }
    return rows;
}

// A formula that signals on the given bars only.
inline QString BarsFormula(std::initializer_list<int> bars)
{
    QStringList terms;
    for (int bar : bars)
        terms << QStringLiteral("barindex()==%1").arg(bar);
    // {1, 4} gives "barindex()==1 || barindex()==4". An empty list still gives a formula that can
    // be evaluated, zero on each bar, so it signals nowhere.
    return terms.isEmpty() ? QStringLiteral("c*0") : terms.join(QStringLiteral(" || "));
}

// One trade as the walk took it.
struct TakenTrade {
    int enterBar;
    int exitBar; // -1: still open
    int code;    // column 0
    bool operator==(const TakenTrade&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TakenTrade& t)
{
    return out << "{" << t.enterBar << "," << t.exitBar << "," << t.code << "}";
}

struct OptimizerOnBars {
    // Declared before the optimizer, so it is built first and destroyed last; the optimizer is
    // handed only a raw pointer to it.
    std::unique_ptr<CPacketMemory> store;
    COptimizer optimizer;

    explicit OptimizerOnBars(const std::vector<std::vector<double>>& rows, ENPacketPeriodType period = PPT_DAY)
        : store(MakeStore(rows))
    {
        optimizer.SetPacketMemory(store.get(), 0);
        optimizer.m_nDataCount = store->GetPacketSize();
        optimizer.m_nPeriodType = period;
        optimizer.m_OptimizeSetup.TradeFee1 = 0;
        optimizer.m_OptimizeSetup.TradeSlippage1 = 0;
    }

    // Each call replaces all four formulas; a side left out gets empty ones.
    void SetFormulas(const QString& longEntry, const QString& longExit, const QString& shortEntry = {},
                     const QString& shortExit = {})
    {
        tagOptimizeLogic& logic = optimizer.m_OptimizeLogic;
        logic.Formula[0].strFormula = longEntry;
        logic.Formula[1].strFormula = longExit;
        logic.Formula[2].strFormula = shortEntry;
        logic.Formula[3].strFormula = shortExit;
    }

    // One plain run: formulas evaluated, bars walked, statistics in the given mode.
    int Run(int mode = 1)
    {
        // On 0 the statistics step is skipped, so callers check for 1 before they read results.
        const int calculated = optimizer.CalcOptimize(0, 0);
        if (calculated)
            optimizer.CalcPreResults(mode);
        return calculated;
    }

    std::vector<TakenTrade> Trades(int side) const
    {
        std::vector<TakenTrade> trades;
        // Series go in pairs by side: 0 and 1 are long entry and exit, 2 and 3 short entry and
        // exit. An entry without a matching exit is the open trade and gets exit bar -1.
        const CPacket& entries = optimizer.GetTradeIndexPacket(2 * side);
        const CPacket& exits = optimizer.GetTradeIndexPacket(2 * side + 1);
        const CPacket& codes = optimizer.GetTradeColumn(side, COptimizer::TC_CODE);
        for (int k = 0; k < entries.GetPacketSize(); ++k)
            trades.push_back({static_cast<int>(entries.GetValue(k)),
                              k < exits.GetPacketSize() ? static_cast<int>(exits.GetValue(k)) : -1,
                              static_cast<int>(codes.GetValue(k))});
        return trades;
    }
};
