#pragma once

#include "FormulaCalc/CalculatorTypes.h"

#include <QString>

#include <cfloat>
#include <cstdint>

// The strategy, run-setup and exit-rule records that the optimizer dialogs and the chart's
// strategy objects fill and hand to COptimizer, in record order: the fields the back test
// reads and those the dialogs keep with them (colours, alarms, orders).

// One formula of a strategy (one of its four signal entries): its text and three values the
// dialogs keep with it (colour, mark style, position), which the back test does not read;
// the strategy object draws its signal line k with them.
struct tagOptimizeFormula {
    QString strFormula;
    int nSubInfo1 = 0x0000FF;
    int nSubInfo2 = 0;
    int nSubInfo3 = 1;
};

// A trading strategy, as the optimizer, the chart's strategy objects and their dialogs pass
// it by value (texts and arrays copied).
struct tagOptimizeLogic {
    // Indices of the four formulas.
    enum : int { LONG_ENTRY = 0, LONG_EXIT = 1, SHORT_ENTRY = 2, SHORT_EXIT = 3 };

    QString strLogicName;
    int nReserved = 0;
    // 1: the parts of a combined strategy are joined with AND, anything else with OR.
    int nUseAndOr = 1;
    // The strategy object's display settings, which the back test does not read: the title,
    // the signal names (kept in the object's band-fill flag), the entry and exit lines,
    // the rising and falling colours, the line pen, the open profit, one more option.
    int nShowTitle = 1;
    int nShowSignalName = 0;
    int nShowEnterExit = 1;
    int crRiseColor = 0x0000FF;
    int crFallColor = 0xFF0000;
    int nLineStyle = 0;
    int nLineWidth = 1;
    int nShowOpenProfit = 1;
    int nThirdOption = -1;
    tagOptimizeFormula Formula[4]; // long entry, long exit, short entry, short exit
    int nParamCount = 0;
    tagFuctionParam FuncParam[10];
    QString strText;
};

// The run setup of a back test, with the optimizer dialogs' alarm and order settings
// around the fields the back test reads. A plain record copied whole by value.
struct tagOptimizeSetup {
    int AlarmSound = 1;          // live signals sound their wave files
    QString strReserved;         // kept empty by the dialogs
    int AlarmPopup = 1;          // live signals show a notice
    int InvestFundType = 0;      // 0 compounding capital, 1 fixed capital, 2 fixed quantity
    int InvestFund1 = 10000000;  // starting capital for type 0
    int InvestFund2 = 10000000;  // capital for type 1
    int InvestFund3 = 100;       // quantity for type 2
    int EnterTime = 2;           // price of entries: 0 next open, 1 next close, 2 this close
    int ExitTime = 2;            // price of exits and of the exit rules, same codes
    int TradePosition = 0;       // 0 long only, 1 short only, 2 both
    int TradeFeeType = 0;        // 0 percent of the price (TradeFee1), 1 fixed (TradeFee2)
    double TradeFee1 = 0.00015;
    double TradeFee2 = 0.0;
    int TradeSlippageType = 0;   // 0 TradeSlippage1, 1 TradeSlippage2 (both percent)
    double TradeSlippage1 = 0.003;
    double TradeSlippage2 = 0.0;
    int OrderEvent = 0;          // order linkage of live signals
    int OrderTime = 0;
    int nReserved = 0;           // kept unchanged by the dialogs
    QString AlarmBEnter;         // wave files of the four live signals
    QString AlarmBExit;
    QString AlarmSEnter;
    QString AlarmSExit;
    int OrderType = 0;
    QString AccountPW;           // held in memory only: never read from or written to a file
    QString Account;
    int OrderVolume = 1;
    int EnterPos = 0;
    int ExitPos = 0;
};

// The five automatic exit rules. Each has an enable flag (1 on), a threshold in percent
// (first value) and one in price units (second value), a unit selector choosing one, and
// the colour and mark style the chart draws its exits with.
struct tagOptimizePayoff {
    int MaxStoploss = 0;
    double MaxStoploss1 = 15.0;
    double MaxStoploss2 = 0.0;
    int MaxStoplossType = 0;
    int MaxStoplossColor = 0xff0000;
    int MaxStoplossSignal = 7;

    int MaxProfit_Loss = 0;
    double MaxProfit_Loss11 = 15.0; // activation
    double MaxProfit_Loss12 = 0.0;
    int MaxProfit_LossType1 = 0;
    double MaxProfit_Loss21 = 5.0;  // retreat from the peak
    double MaxProfit_Loss22 = 0.0;
    int MaxProfit_LossType2 = 0;
    int MaxProfit_LossColor = 0;
    int MaxProfit_LossSignal = 7;

    int MaxTargetProfit = 0;
    double MaxTargetProfit1 = 15.0;
    double MaxTargetProfit2 = 0.0;
    int MaxTargetProfitType = 0;
    int MaxTargetProfitColor = 0xff;
    int MaxTargetProfitSignal = 7;

    int WithinData = 0;
    int WithinDataCount = 10;
    double WithinProfitLoss1 = 15.0;
    double WithinProfitLoss2 = 0.0;
    int WithinProfitLossType = 0;
    int WithinProfitLossColor = 0x8000;
    int WithinProfitLossSignal = 7;

    int TodayPayOff = 0;
    int TodayPayOffHour = 14;
    int TodayPayOffMin = 50;
    double TodayProfitLoss1 = 5.0;
    double TodayProfitLoss2 = 0.0;
    int TodayPayOffType = 0;
    int TodayPayOffColor = 0x2a2aa5;
    int TodayPayOffSignal = 7;
};

// A chosen back-test result handed to the chart: the strategy (its variables set to the
// result's values), the run setup it ran with (its TradePosition the trade side) and the
// exit rules.
struct tagOptimizeSymbolInd : tagOptimizeLogic {
    tagOptimizeSetup Setup;
    tagOptimizePayoff Payoff;
};

// The result records the optimizer appends to its files. Every pair holds the long value
// first and the short value second. The file images are little-endian with the name as
// UTF-16 in 100 units (at most 99 characters and a terminating zero).
constexpr int kOptimizeNameLength = 100;

// "OptimizeSummary.ors": 488 bytes a block.
struct tagOptimizeSummary {
    static constexpr int kFileSize = 488;

    double dNetProfit[2] = {0, 0};      // closed trades
    double dTotalNetProfit[2] = {0, 0}; // with the open position
    double dGrossProfit[2] = {0, 0};
    double dGrossLoss[2] = {0, 0};      // negative
    double dProfitFactor[2] = {0, 0};
    double dTotalFee[2] = {0, 0};
    std::int32_t nTotalTrades[2] = {0, 0};
    std::int32_t nWinTrades[2] = {0, 0};
    std::int32_t nAvgWinBars[2] = {0, 0};
    std::int32_t nAvgLossBars[2] = {0, 0};
    double dAvgTrade[2] = {0, 0};
    double dAvgWin[2] = {0, 0};
    double dAvgLoss[2] = {0, 0};
    double dMaxWinEnterDate[2] = {0, 0};
    double dMaxWinExitDate[2] = {0, 0};
    double dMaxWin[2] = {0, 0};
    std::int32_t nMaxWinBars[2] = {0, 0};
    double dMaxLossEnterDate[2] = {0, 0};
    double dMaxLossExitDate[2] = {0, 0};
    double dMaxLoss[2] = {0, 0};
    std::int32_t nMaxLossBars[2] = {0, 0};
    // Sums over the closed trades, kept for the averages (not part of the file image).
    std::int32_t nWinBars[2] = {0, 0};
    std::int32_t nLossBars[2] = {0, 0};
};

// "OptimizeStrategy.org": 464 bytes a block.
struct tagOptResultStrategy {
    static constexpr int kFileSize = 464;

    std::int32_t nOpenPosition[2] = {0, 0};
    double dOpenProfit[2] = {0, 0};
    double dAdjustedNetProfit[2] = {DBL_MAX, DBL_MAX};
    double dAdjustedGrossProfit[2] = {DBL_MAX, DBL_MAX};
    double dAdjustedGrossLoss[2] = {FLT_MAX, FLT_MAX};
    double dNotComputed1[6] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
    double dStdDevTrades[2] = {DBL_MAX, DBL_MAX}; // per-unit results of the closed trades
    double dStdDevWins[2] = {DBL_MAX, DBL_MAX};   // per-unit gains of the winning trades
    double dNotComputed2[14] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX,
                                DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
};

// One closed trade of "OptimizeHistory.oth": 128 bytes.
struct tagOptResultSubHistory {
    static constexpr int kFileSize = 128;

    std::int32_t nCode = 0; // exit codes of the rules: 110 to 114 long, 210 to 214 short
    double dEnterDate = 0;
    double dExitDate = 0;
    double dEnterPrice = 0;
    double dExitPrice = 0;
    std::int32_t nQuantity = 0;
    double dRunUp = 0;
    double dDrawDown = 0;
    double dEnterEfficiency = 0;
    double dExitEfficiency = 0;
    double dTotalEfficiency = 0;
    double dReturn = 0;
    double dCumReturn = 0;
    double dProfit = 0;
    double dCumProfit = 0;
    double dFee = 0;
};
