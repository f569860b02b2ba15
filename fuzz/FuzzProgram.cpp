// Settings of every fuzzing program, in force however a target is started.
#include <cstdlib>
#include <unistd.h>

// The sanitizers (ASAN_OPTIONS, when set, still overrides each setting):
// - a freed-memory quarantine of 16 MB instead of 256 MB: a target frees everything an
//   input made; with the larger quarantine every input allocates fresh pages (half the
//   time of a typical target went to page faults), and the resident size climbs by the
//   quarantine's 256 MB, hiding what the code under test keeps;
// - no allocation stacks kept (malloc_context_size=0): the sanitizer keeps every distinct
//   stack of an allocation and a free for the process, and Qt's libraries are built without
//   frame pointers, so the fast unwinder's stacks through them hold whatever the stack held:
//   nearly every input added new "distinct" stacks, and the resident size grew by hundreds
//   of megabytes over ten minutes with the live heap flat (and a tenth of the time went to
//   storing them). A report still shows where the fault happened; to see where its memory
//   was allocated and freed, run the input again with ASAN_OPTIONS=malloc_context_size=30
//   (or replay it: scripts/fuzz.sh -replay);
// - no leak report at exit: Qt and the libraries keep objects for the process.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=0:detect_leaks=0";
}

namespace {

// The targets' temporary files (QTemporaryDir, the test installation) go to memory when no
// TMPDIR is set: every input writes, reads and replaces files, and a disk's syncs of
// replaced files cost more than the rest of the input.
const bool kTemporaryFilesInMemory = [] {
    if (!std::getenv("TMPDIR") && ::access("/dev/shm", W_OK | X_OK) == 0)
        ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

} // namespace
