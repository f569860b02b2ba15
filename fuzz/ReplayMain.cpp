// The main of a replay program of one fuzz target: every argument is an input or a folder
// of inputs.
#include "ReplayInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    return kavraReplayInputs(argc, argv, LLVMFuzzerTestOneInput, LLVMFuzzerInitialize);
}
