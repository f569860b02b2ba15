#pragma once

#include "FormulaCalc/OptimizeRecords.h"
#include "FormulaCalc/Optimizer.h"

#include "platform/Export.h"

#include <QString>

#include <memory>

class CPacketMemory;

// The run inputs the optimizer takes at the start of every run, besides the records.
struct OptimizeRunInputs {
    int nPeriodType = 4;
    int nMarketCode = 0;
    int nDataOffset = 0;
    int nDataCount = 0;
    int n1TickBuySell = 0;
    int nStartIndex = -1; // -1: the optimizer keeps its own first row
    int nEndIndex = -1;   // -1: the optimizer keeps its own last row
    int nPriceFormat = 0;
};

// What the optimizer dialog's run asks of the back-test engine. The dialog owns one engine;
// everything up to the logic is handed over on the dialog's thread before the worker starts
// (the stores as private snapshots), then only the worker calls it until the run ends.
class KAVRA_EXPORT IOptimizeEngine {
public:
    virtual ~IOptimizeEngine();

    virtual void SetPaths(const QString& systemPath, const QString& userPath, const QString& trNumber) = 0;
    // Slot 0 the price store, slots 1 to 4 the further stores (null allowed); a snapshot.
    virtual void SetPacketMemory(const CPacketMemory* store, int slot) = 0;
    virtual void SetRunInputs(const OptimizeRunInputs& inputs) = 0;
    virtual void SetSettings(const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff) = 0;
    virtual void SetLogic(const tagOptimizeLogic& logic) = 0;
    virtual int CalcOptimize(int accumulate, int first) = 0;
    virtual void CalcPreResults(int mode) = 0;
    virtual QString GetOptimizeResultInfo(ENOptResultColInfo column) const = 0;
    // Appends the current result to the three result files of the folder name (each written
    // whole, or held for a while); false when a file was not written (it stays as it was).
    virtual bool WriteResults(const QString& name, const QString& label) = 0;
    // Writes the results held since the last write of their files (at a run's end); false
    // when a file was not written.
    virtual bool FlushResults() = 0;
};

// The engine over FormulaCalc's COptimizer.
KAVRA_EXPORT std::unique_ptr<IOptimizeEngine> MakeBackTestEngine();
