#pragma once

#include "FormulaCalc/OptimizeRecords.h"

#include <QList>
#include <QString>

// The optimizer's settings file "OptimizeRunConfig.inf": one section per page, each page
// reading and writing only its own and leaving the file's other sections as they are.
namespace optimize_config {

// GetPath_Local(user path, TR number) + "OptimizeRunConfig.inf".
QString RunConfigFile(const QString& userPath, const QString& trNumber);

// [OPT_SETUP]: nothing is read when the file is missing (the record keeps its values);
// otherwise every key, with the section's defaults for missing ones. AccountPW is neither
// read nor written: the password lives in memory only.
void ReadSetup(const QString& file, tagOptimizeSetup& setup);
bool WriteSetup(const QString& file, const tagOptimizeSetup& setup);

// [STOP_LOSS], in the same way.
void ReadPayoff(const QString& file, tagOptimizePayoff& payoff);
bool WritePayoff(const QString& file, const tagOptimizePayoff& payoff);

// A rate or distance as the file keeps it: the shortest text that reads back as the same
// double.
QString NumberText(double value);

// [OPT_STRATEGY]: the strategy page's rows (name and check state).
struct ListedStrategy {
    QString strName;
    int nCheck = 1;
};
QList<ListedStrategy> ReadStrategyList(const QString& file);
bool WriteStrategyList(const QString& file, const QList<ListedStrategy>& rows);

// [OPT_TRADING]: the trading lists in section order.
struct TradingList {
    QString strName;
    QList<ListedStrategy> items;
};
QList<TradingList> ReadTradingLists(const QString& file);
// Rewrites the section from the lists (the file's other sections stay).
bool WriteTradingLists(const QString& file, const QList<TradingList>& lists);

} // namespace optimize_config
