// Times the calculator's indicator routines beside TA-Lib's and Tulip Indicators' over one
// seeded random walk and checks that the values agree.
//   LibraryBench [--bars N] [--repeat N] [--smoke] [--only NAME] [--digest]
// Prints, per case, the best time of N runs in ns per bar (the three implementations taking
// turns), the ratio of the calculator's
// time to the faster of the libraries whose values agree with it (none: no ratio) and the
// largest relative difference of the values. Exits with 1 when values differ by more than
// 1e-9 relative where the definitions agree. --digest prints instead, per case, a digest of
// the calculator's values to the bit (FNV-1a of their bytes), so that a change to a routine
// can be checked to leave every value as it was.
#include "LibraryCases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kTolerance = 1e-9;

struct Options {
    int bars = 1000000;
    int repeat = 5;
    std::string only;
    bool digest = false;
};

// FNV-1a over the bytes of the calculator's values of every bar (NaN where it has none).
std::uint64_t ValueDigest(const Implementation& implementation, int bars)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < bars; ++i) {
        const double v = implementation.Value(i);
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (const unsigned char byte : bytes)
            hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}

// The best of `repeat` runs of each implementation (null: none), in ns per bar. The
// implementations take turns, one run each per round, after a first run each that the times
// leave out (it makes the outputs' pages): a spell of a slower machine (another program on the
// cores, the clock, the kernel's memory work) then falls on all of them alike, not on whichever
// ran in it.
std::vector<double> BestTimes(const std::vector<Implementation*>& implementations, int bars, int repeat)
{
    std::vector<double> best(implementations.size(), 0.0);
    for (Implementation* implementation : implementations) {
        if (implementation)
            implementation->Run();
    }
    for (int r = 0; r < repeat; ++r) {
        for (size_t k = 0; k < implementations.size(); ++k) {
            if (!implementations[k])
                continue;
            const auto begin = std::chrono::steady_clock::now();
            implementations[k]->Run();
            benchmark::ClobberMemory();
            const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - begin;
            const double perBar = took.count() / bars;
            best[k] = r == 0 ? perBar : std::min(best[k], perBar);
        }
    }
    return best;
}

struct Difference {
    double largest = 0.0; // the largest relative difference
    int compared = 0;     // bars compared
    int missing = 0;      // bars one side has and the other not
};

// Compares from the later of both first bars and `from` on.
Difference Compare(const Implementation& project, const Implementation& library, int bars, int from, double floor)
{
    Difference d;
    for (int i = from; i < bars; ++i) {
        const double a = project.Value(i);
        const double b = library.Value(i);
        if (std::isnan(a) || std::isnan(b))
            continue;
        const double scale = std::max({std::fabs(a), std::fabs(b), floor});
        d.largest = std::max(d.largest, scale == 0.0 ? 0.0 : std::fabs(a - b) / scale);
        ++d.compared;
    }
    return d;
}

const char* kLibraryNames[] = {"TA-Lib", "Tulip"};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke")) {
            options.bars = 20000;
            options.repeat = 1;
        } else if (!std::strcmp(argv[i], "--bars") && i + 1 < argc) {
            options.bars = std::max(1000, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc) {
            options.repeat = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            options.only = argv[++i];
        } else if (!std::strcmp(argv[i], "--digest")) {
            options.digest = true;
        } else {
            std::fprintf(stderr, "usage: LibraryBench [--bars N] [--repeat N] [--smoke] [--only NAME] [--digest]\n");
            return 2;
        }
    }
    if (!LibrariesBuiltIn())
        std::printf("TA-Lib and Tulip Indicators sources missing (bench/LibraryBench/fetch-sources.sh fetches "
                    "them): the comparison is skipped, the calculator's routines are timed alone\n");

    const RandomWalk walk = MakeRandomWalk(options.bars);
    std::vector<IndicatorCase> cases = MakeCases();
    std::printf("%d bars, best of %d, ns per bar\n\n", options.bars, options.repeat);
    std::printf("| indicator | TA-Lib | Tulip | this project | ratio to the faster agreeing | largest difference |\n");
    std::printf("|---|---|---|---|---|---|\n");
    bool failed = false;
    for (IndicatorCase& c : cases) {
        // --only times the cases whose name starts with NAME ("MACD", "SMA 20"), for profiling.
        if (!options.only.empty() && c.name.compare(0, options.only.size(), options.only) != 0)
            continue;
        MakeImplementations(c, walk);
        if (!c.project) {
            std::printf("| %s | no routine |\n", c.name.c_str());
            failed = true;
            continue;
        }
        if (options.digest) {
            c.project->Run();
            std::printf("%s %016llx\n", c.name.c_str(),
                        static_cast<unsigned long long>(ValueDigest(*c.project, options.bars)));
            c = IndicatorCase{};
            continue;
        }
        const std::vector<double> best = BestTimes(
                {c.project.get(), c.taLib.implementation.get(), c.tulip.implementation.get()}, options.bars,
                options.repeat);
        const double own = best[0];
        double faster = 0.0;
        std::string times[2];
        std::string differences;
        Contender* contenders[] = {&c.taLib, &c.tulip};
        for (int k = 0; k < 2; ++k) {
            Contender& contender = *contenders[k];
            if (!contender.implementation) {
                times[k] = "-";
                continue;
            }
            const double t = best[static_cast<size_t>(k) + 1];
            // Only a library that computes the same values is a measure of speed.
            if (contender.agreement != Agreement::None)
                faster = faster == 0.0 ? t : std::min(faster, t);
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", t);
            times[k] = text;
            if (contender.agreement == Agreement::None) {
                differences += std::string(kLibraryNames[k]) + ": " + contender.note + " ";
                continue;
            }
            const int from = contender.agreement == Agreement::AfterSeed ? c.settle : 0;
            const Difference d = Compare(*c.project, *contender.implementation, options.bars, from, c.floor);
            char line[96];
            std::snprintf(line, sizeof line, "%s %.1e (%d bars) ", kLibraryNames[k], d.largest, d.compared);
            differences += line;
            if (contender.agreement == Agreement::Drifts) {
                differences += "(" + contender.note + ") ";
            } else if (d.largest > kTolerance || d.compared == 0) {
                differences += "FAILED ";
                failed = true;
            }
        }
        char ratio[32] = "-";
        if (faster > 0.0)
            std::snprintf(ratio, sizeof ratio, "%.2fx", own / faster);
        std::printf("| %s | %s | %s | %.1f | %s | %s|\n", c.name.c_str(), times[0].c_str(), times[1].c_str(), own,
                    ratio, differences.c_str());
        std::fflush(stdout);
        c = IndicatorCase{}; // its stores and outputs go before the next case is made
    }
    return failed ? 1 : 0;
}
