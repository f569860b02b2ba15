#pragma once

#include "FormulaCalc/OptimizeRecords.h"

#include "platform/Export.h"

#include <QList>
#include <QString>

// The optimizer's settings file "OptimizeRunConfig.inf": one section per page, each page
// reading and writing only its own and leaving the file's other sections as they are.
namespace optimize_config {

// GetPath_Local(user path, TR number) + "OptimizeRunConfig.inf".
KAVRA_EXPORT QString RunConfigFile(const QString& userPath, const QString& trNumber);

// [OPT_SETUP]: nothing is read when the file is missing (the record keeps its values);
// otherwise every key, with the section's defaults for missing ones. AccountPW is neither
// read nor written: the password lives in memory only.
KAVRA_EXPORT void ReadSetup(const QString& file, tagOptimizeSetup& setup);
KAVRA_EXPORT bool WriteSetup(const QString& file, const tagOptimizeSetup& setup);

// [STOP_LOSS], in the same way.
KAVRA_EXPORT void ReadPayoff(const QString& file, tagOptimizePayoff& payoff);
KAVRA_EXPORT bool WritePayoff(const QString& file, const tagOptimizePayoff& payoff);

// The decimal number at the start of a text (blanks around it ignored), 0 without one: how
// the pages read their number cells and fields and the file's rates.
KAVRA_EXPORT double DecimalOf(const QString& text);

// A field's number into value when the field holds one; otherwise value stays as it was.
KAVRA_EXPORT void TakeNumber(const QString& text, double& value);
KAVRA_EXPORT void TakeNumber(const QString& text, int& value);

// A rate or distance as the file keeps it: the shortest text that reads back as the same
// double.
KAVRA_EXPORT QString NumberText(double value);

// [OPT_STRATEGY]: the strategy page's rows (name and check state).
struct ListedStrategy {
    QString strName;
    int nCheck = 1;
};
KAVRA_EXPORT QList<ListedStrategy> ReadStrategyList(const QString& file);
KAVRA_EXPORT bool WriteStrategyList(const QString& file, const QList<ListedStrategy>& rows);

// [OPT_TRADING]: the trading lists in section order.
struct TradingList {
    QString strName;
    QList<ListedStrategy> items;
};
KAVRA_EXPORT QList<TradingList> ReadTradingLists(const QString& file);
// Rewrites the section from the lists (the file's other sections stay).
KAVRA_EXPORT bool WriteTradingLists(const QString& file, const QList<TradingList>& lists);

} // namespace optimize_config
