// The main of the replay program of several fuzz targets: the first argument names the
// target, the others are its inputs or folders of inputs.
#include "ReplayInputs.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <target> <input or folder>...\n", argv[0]);
        return 2;
    }
    for (const KavraFuzzTarget* target = kavraFuzzTargets; target->name; ++target) {
        if (std::strcmp(target->name, argv[1]) != 0)
            continue;
        // The target sees its inputs as the arguments after the program's name.
        argv[1] = argv[0];
        return kavraReplayInputs(argc - 1, argv + 1, target->testOneInput, target->initialize);
    }
    std::fprintf(stderr, "replay: no fuzz target named %s\n", argv[1]);
    return 2;
}
