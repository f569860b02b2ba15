#include "PyRunLimits/RunLimits.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace pyengine {

namespace {

using Clock = std::chrono::steady_clock;

// Requests up to this size come from the small-object pools, whose arenas are counted
// instead; larger blocks are counted one by one. Without the pools (PYTHONMALLOC=malloc)
// every block is counted.
constexpr size_t kSmallRequest = 512;
size_t g_countedAbove = kSmallRequest;
// While the time is up, the stop is asked for again this often (a request can be refused
// when the interpreter's queue is full).
constexpr auto kRepeat = std::chrono::milliseconds(20);

// The armed guard's state. Everything but the generation is touched only with the
// interpreter lock held.
struct Armed {
    std::atomic<std::uint64_t> generation{0}; // 0: no guard armed
    std::uint64_t lastGeneration = 0;
    RunLimits limits;
    std::int64_t grown = 0; // net bytes handed out since the guard was armed
    bool refused = false;
    bool timedOut = false;
    bool tracing = false;
    Py_tracefunc savedTrace = nullptr;
    PyObject* savedTraceObject = nullptr;
    std::unordered_map<void*, size_t> blocks; // large blocks handed out while armed
};

// Made at first use and kept while the hooks may run (statics of other libraries can
// allocate while they go); freed by EndRunLimits, after the hooks are removed, so that
// nothing of it is left when the library is unloaded with the engine.
Armed* g_state = nullptr;

Armed& State()
{
    if (!g_state)
        g_state = new Armed;
    return *g_state;
}

bool Counting()
{
    const Armed& s = State();
    return s.generation.load(std::memory_order_relaxed) != 0 && s.limits.bytes > 0;
}

// True when handing out `more` bytes would pass the limit (then it is refused).
bool Refuse(std::int64_t more)
{
    Armed& s = State();
    if (more <= 0 || s.grown + more <= s.limits.bytes)
        return false;
    s.refused = true;
    return true;
}

// ---- the memory hooks: the interpreter's object and memory domains, and the arenas of its
// small-object pools, each passing every request on to the allocator it replaced.

struct DomainHook {
    PyMemAllocatorEx inner{};
};
DomainHook g_memHook;
DomainHook g_objHook;
PyObjectArenaAllocator g_innerArena{};
bool g_hooksInstalled = false;

void* HookMalloc(void* ctx, size_t size)
{
    auto* hook = static_cast<DomainHook*>(ctx);
    const bool counted = Counting() && size > g_countedAbove;
    if (counted && Refuse(std::int64_t(size)))
        return nullptr;
    void* block = hook->inner.malloc(hook->inner.ctx, size);
    if (block && counted) {
        State().blocks[block] = size;
        State().grown += std::int64_t(size);
    }
    return block;
}

void* HookCalloc(void* ctx, size_t count, size_t size)
{
    auto* hook = static_cast<DomainHook*>(ctx);
    const size_t total = size && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    const bool counted = Counting() && total > g_countedAbove;
    if (counted && Refuse(total == SIZE_MAX ? INT64_MAX : std::int64_t(total)))
        return nullptr;
    void* block = hook->inner.calloc(hook->inner.ctx, count, size);
    if (block && counted) {
        State().blocks[block] = total;
        State().grown += std::int64_t(total);
    }
    return block;
}

void* HookRealloc(void* ctx, void* block, size_t size)
{
    auto* hook = static_cast<DomainHook*>(ctx);
    if (!Counting())
        return hook->inner.realloc(hook->inner.ctx, block, size);
    Armed& s = State();
    const auto known = block ? s.blocks.find(block) : s.blocks.end();
    const size_t before = known != s.blocks.end() ? known->second : 0;
    const size_t after = size > g_countedAbove ? size : 0;
    if (Refuse(std::int64_t(after) - std::int64_t(before)))
        return nullptr; // the old block stays as it was
    void* moved = hook->inner.realloc(hook->inner.ctx, block, size);
    if (!moved)
        return nullptr;
    if (known != s.blocks.end())
        s.blocks.erase(known);
    if (after)
        s.blocks[moved] = after;
    s.grown += std::int64_t(after) - std::int64_t(before);
    return moved;
}

void HookFree(void* ctx, void* block)
{
    auto* hook = static_cast<DomainHook*>(ctx);
    if (block && Counting()) {
        Armed& s = State();
        const auto known = s.blocks.find(block);
        if (known != s.blocks.end()) {
            s.grown -= std::int64_t(known->second);
            s.blocks.erase(known);
        }
    }
    hook->inner.free(hook->inner.ctx, block);
}

void* HookArenaAlloc(void*, size_t size)
{
    const bool counted = Counting();
    if (counted && Refuse(std::int64_t(size)))
        return nullptr;
    void* arena = g_innerArena.alloc(g_innerArena.ctx, size);
    if (arena && counted)
        State().grown += std::int64_t(size);
    return arena;
}

void HookArenaFree(void*, void* arena, size_t size)
{
    if (arena && Counting())
        State().grown -= std::int64_t(size);
    g_innerArena.free(g_innerArena.ctx, arena, size);
}

void InstallHooks()
{
    if (g_hooksInstalled)
        return;
    for (auto [domain, hook] : {std::pair{PYMEM_DOMAIN_MEM, &g_memHook}, std::pair{PYMEM_DOMAIN_OBJ, &g_objHook}}) {
        PyMem_GetAllocator(domain, &hook->inner);
        PyMemAllocatorEx mine{hook, HookMalloc, HookCalloc, HookRealloc, HookFree};
        PyMem_SetAllocator(domain, &mine);
    }
    // The object domain on the plain allocator has no pools (and no arenas to count).
    PyMemAllocatorEx raw{};
    PyMem_GetAllocator(PYMEM_DOMAIN_RAW, &raw);
    g_countedAbove = g_objHook.inner.malloc == raw.malloc ? 0 : kSmallRequest;
    PyObject_GetArenaAllocator(&g_innerArena);
    PyObjectArenaAllocator arenas{nullptr, HookArenaAlloc, HookArenaFree};
    PyObject_SetArenaAllocator(&arenas);
    g_hooksInstalled = true;
}

void RemoveHooks()
{
    if (!g_hooksInstalled)
        return;
    PyMem_SetAllocator(PYMEM_DOMAIN_MEM, &g_memHook.inner);
    PyMem_SetAllocator(PYMEM_DOMAIN_OBJ, &g_objHook.inner);
    PyObject_SetArenaAllocator(&g_innerArena);
    g_hooksInstalled = false;
}

// ---- time

void RaiseTimeout()
{
    PyErr_Format(PyExc_TimeoutError, "the script ran longer than %d ms and was stopped", State().limits.milliseconds);
}

// Installed once the time is up: every line and call of the guarded code raises again.
int StopTrace(PyObject*, PyFrameObject*, int what, PyObject*)
{
    if (what != PyTrace_LINE && what != PyTrace_CALL)
        return 0;
    RaiseTimeout();
    return -1;
}

// Runs on the interpreter's thread between two instructions, asked for by the watchdog.
int TimeUp(void* generation)
{
    Armed& s = State();
    if (s.generation.load() != reinterpret_cast<std::uintptr_t>(generation))
        return 0; // the guard it was meant for has ended
    s.timedOut = true;
    if (!s.tracing) {
        PyThreadState* thread = PyThreadState_Get();
        s.savedTrace = thread->c_tracefunc;
        s.savedTraceObject = Py_XNewRef(thread->c_traceobj);
        PyEval_SetTrace(StopTrace, nullptr);
        s.tracing = true;
    }
    RaiseTimeout();
    return -1;
}

// One thread for every engine: it sleeps until an armed guard's time is up, then asks the
// interpreter's thread to stop the code.
class Watchdog {
public:
    // Wakes the thread only when it would sleep past the new deadline: a guard that ends in
    // time costs no switch of threads (the thread finds at its old deadline that the guard
    // it slept for has gone).
    void Arm(std::uint64_t generation, Clock::time_point deadline)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Loop(); });
        m_generation = generation;
        m_deadline = deadline;
        if (m_idle || deadline < m_watched)
            m_wake.notify_one();
    }
    void Disarm()
    {
        std::lock_guard lock(m_mutex);
        m_generation = 0;
    }
    void Stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
            m_generation = 0;
            m_wake.notify_one();
        }
        // The thread may be waiting for the interpreter lock, which the caller holds.
        if (m_thread.joinable()) {
            Py_BEGIN_ALLOW_THREADS
            m_thread.join();
            Py_END_ALLOW_THREADS
        }
        m_quit = false;
    }

private:
    void Loop()
    {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_generation) {
                m_idle = true;
                m_wake.wait(lock);
                m_idle = false;
                continue;
            }
            const std::uint64_t generation = m_generation;
            m_watched = m_deadline;
            const bool timedOut = m_wake.wait_until(lock, m_watched) == std::cv_status::timeout;
            if (!timedOut || m_generation != generation || Clock::now() < m_deadline)
                continue;
            m_deadline = Clock::now() + kRepeat;
            // Without the lock: the guard's end takes it while holding the interpreter's.
            lock.unlock();
            Py_AddPendingCall(TimeUp, reinterpret_cast<void*>(std::uintptr_t(generation)));
            // Asked from another thread, the pending call waits for the interpreter's next
            // switch of threads; asking for the interpreter lock makes that switch now.
            const PyGILState_STATE state = PyGILState_Ensure();
            PyGILState_Release(state);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::uint64_t m_generation = 0;
    Clock::time_point m_deadline; // of the armed guard
    Clock::time_point m_watched;  // the deadline the sleeping thread wakes at
    bool m_idle = false;          // the thread sleeps until a guard is armed
    bool m_quit = false;
};

// Made when a guard first asks for it; stopped and freed by EndRunLimits.
Watchdog* g_watchdog = nullptr;

Watchdog& TheWatchdog()
{
    if (!g_watchdog)
        g_watchdog = new Watchdog;
    return *g_watchdog;
}

} // namespace

RunGuard::RunGuard(const RunLimits& limits)
{
    Armed& s = State();
    // Only an armed guard holds the code to limits: one without limits (a screen's engine
    // that calls into a limited one) must not switch off the limits of the guard inside it.
    if (s.generation.load() != 0 || !limits.IsSet())
        return;
    if (limits.bytes > 0)
        InstallHooks();
    s.limits = limits;
    s.grown = 0;
    s.refused = false;
    s.timedOut = false;
    const std::uint64_t generation = ++s.lastGeneration;
    s.generation.store(generation);
    // The interpreter runs the stop only on its main thread; elsewhere no time is kept.
    if (limits.milliseconds > 0 && _PyOS_IsMainThread())
        TheWatchdog().Arm(generation, Clock::now() + std::chrono::milliseconds(limits.milliseconds));
    m_armed = true;
}

RunGuard::~RunGuard()
{
    if (!m_armed)
        return;
    Armed& s = State();
    TheWatchdog().Disarm();
    s.generation.store(0);
    if (s.tracing) {
        PyEval_SetTrace(s.savedTrace, s.savedTraceObject);
        Py_CLEAR(s.savedTraceObject);
        s.savedTrace = nullptr;
        s.tracing = false;
    }
    std::unordered_map<void*, size_t>().swap(s.blocks);
    s.grown = 0;
}

void RunGuard::ExplainError() const
{
    const Armed& s = State();
    if (!m_armed || !s.refused || !PyErr_ExceptionMatches(PyExc_MemoryError))
        return;
    PyErr_Clear();
    SetMemoryLimitError(s.limits.bytes);
}

void SetMemoryLimitError(std::int64_t bytes)
{
    PyErr_Format(PyExc_MemoryError, "the script needed more than %lld MiB and was stopped",
                 static_cast<long long>(bytes >> 20));
}

void EndRunLimits()
{
    if (g_watchdog) {
        g_watchdog->Stop();
        delete g_watchdog;
        g_watchdog = nullptr;
    }
    RemoveHooks();
    delete g_state;
    g_state = nullptr;
}

} // namespace pyengine
