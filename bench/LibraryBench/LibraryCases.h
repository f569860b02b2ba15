#pragma once

// The indicators LibraryBench compares and the three implementations of each: the
// calculator's routine, TA-Lib's and Tulip Indicators'.
#include "RandomWalk.h"

#include <memory>
#include <string>
#include <vector>

// One implementation of one indicator over one walk and period. Run computes the whole
// series into buffers made beforehand; Value reads the result at a bar (NaN where it has none).
class Implementation {
public:
    virtual ~Implementation() = default;
    virtual void Run() = 0;
    virtual double Value(int bar) const = 0;
};

// How a library's values are compared with the calculator's.
enum class Agreement {
    Same,      // the same definition: every bar both have
    AfterSeed, // a different seed of a smoothing: the bars after its influence died out
    Drifts,    // the same definition, but the library's running sums drift: shown, not judged
    None,      // another definition (said in the note)
};

struct Contender {
    std::unique_ptr<Implementation> implementation; // null: not built into this program
    Agreement agreement = Agreement::Same;
    std::string note;
};

struct IndicatorCase {
    std::string name; // "SMA 20"
    std::string key;  // "SMA"
    int period = 0;
    int settle = 0;       // bars after which a seed no longer shows (Agreement::AfterSeed)
    double floor = 0.0;   // the smallest magnitude a relative difference is taken of
    std::unique_ptr<Implementation> project;
    Contender taLib;
    Contender tulip;
};

// The cases: every indicator of the comparison at its usual period and at 200, each with how
// the libraries' values compare but without its implementations yet.
std::vector<IndicatorCase> MakeCases();
// Makes the case's three implementations over the walk. Each case is made just before it is
// timed and released after (LibraryBench), so that the process holds one case's stores at a
// time and not some 3.7 GB of all of them, which crowd the machine's memory.
void MakeImplementations(IndicatorCase& c, const RandomWalk& walk);

// The implementations by indicator key ("SMA", "EMA", "RSI", "MACD", "BollingerUp",
// "WilliamsR", "CCI", "ATR", "StochasticSlow", "ADX", "WMA", "Momentum", "ROC", "MFI",
// "Aroon" (the up line), "AroonOsc", "CMO", "LinReg" (the line at the window's oldest bar),
// "TRIX", "DEMA", "TEMA", "UltimateOsc" (periods n, 2n, 4n), "MovingSum"); the foreign ones
// are null when the libraries were not built in.
std::unique_ptr<Implementation> ProjectImplementation(const std::string& key, const RandomWalk& walk, int period);
std::unique_ptr<Implementation> TaLibImplementation(const std::string& key, const RandomWalk& walk, int period);
std::unique_ptr<Implementation> TulipImplementation(const std::string& key, const RandomWalk& walk, int period);
// Whether the foreign libraries are built into this program.
bool LibrariesBuiltIn();

// MACD's slow period for a fast one: 26 for 12, otherwise twice the fast one.
inline int MacdSlowPeriod(int fast)
{
    return fast == 12 ? 26 : 2 * fast;
}
