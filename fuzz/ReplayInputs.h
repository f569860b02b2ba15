// Running a fuzz target over saved inputs without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

using KavraFuzzTestOneInput = int (*)(const std::uint8_t* data, std::size_t size);
using KavraFuzzInitialize = int (*)(int* argc, char*** argv);

// A fuzz target of a program that holds several: its name, its entry and its optional
// initialisation. The table ends with an entry without a name.
struct KavraFuzzTarget {
    const char* name;
    KavraFuzzTestOneInput testOneInput;
    KavraFuzzInitialize initialize;
};

// The table of a program of several targets (generated with the program).
extern const KavraFuzzTarget kavraFuzzTargets[];

// Runs the target once over each file named on the command line and each file below each
// folder named, in name order; 0 when every input passed, 2 when there is none or one
// cannot be read. A target stops the program on a fault (a failed check aborts), so the
// caller fails; the input it was working on is printed before it starts.
int kavraReplayInputs(int argc, char** argv, KavraFuzzTestOneInput testOneInput, KavraFuzzInitialize initialize);
