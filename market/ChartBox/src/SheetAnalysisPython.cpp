// The interpreter's header uses "slots" as a name, which Qt may have made a macro in an
// earlier source of the same compilation.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

#include "SheetAnalysisPython.h"

#include "ChartBoxLog.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IScript.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace chartbox {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// PyAnalysis marks the elements a series has no value for with this bit pattern.
constexpr std::uint64_t kMissingBits = 0xFFB99999999999AAull;

// Holds the interpreter lock for a scope (the engine gives it up between its calls).
class Gil {
public:
    // Works whether or not the thread already holds the lock. Declare it before any Ref or
    // DoublesView in the same scope: locals die in reverse order, so their releases still run
    // under the lock.
    Gil() : m_state(PyGILState_Ensure()) {}
    ~Gil() { PyGILState_Release(m_state); }
    Gil(const Gil&) = delete;
    Gil& operator=(const Gil&) = delete;

private:
    PyGILState_STATE m_state;
};

// One owned reference.
class Ref {
public:
    // Takes over a new reference without adding a count, so a borrowed one must be increased
    // first. Null is allowed and stands for a failed call.
    explicit Ref(PyObject* owned = nullptr) : m_object(owned) {}
    ~Ref() { Py_XDECREF(m_object); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    // The old object moves into the source and is released when that temporary dies.
    Ref& operator=(Ref&& other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    PyObject* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    PyObject* m_object;
};

// A writable view of a series' doubles.
class DoublesView {
public:
    DoublesView(PyObject* object, bool writable)
    {
        // Asking for no strides makes the exporter give contiguous memory or fail, so plain
        // indexing over data() is valid.
        const int flags = PyBUF_FORMAT | PyBUF_ND | (writable ? PyBUF_WRITABLE : 0);
        m_ok = PyObject_GetBuffer(object, &m_view, flags) == 0;
        // Only a one-dimensional buffer of native doubles passes. A mismatch here is released at
        // once and leaves no Python error set, unlike a failed PyObject_GetBuffer.
        if (m_ok && (m_view.ndim != 1 || m_view.itemsize != sizeof(double) || !m_view.format ||
                     (m_view.format[0] != 'd' && !(m_view.format[0] == '@' && m_view.format[1] == 'd')))) {
            PyBuffer_Release(&m_view);
            m_ok = false;
        }
    }
    ~DoublesView()
    {
        if (m_ok)
            PyBuffer_Release(&m_view);
    }
    DoublesView(const DoublesView&) = delete;
    DoublesView& operator=(const DoublesView&) = delete;
    bool ok() const { return m_ok; }
    double* data() const { return static_cast<double*>(m_view.buf); }
    Py_ssize_t count() const { return m_view.len / Py_ssize_t(sizeof(double)); }

private:
    Py_buffer m_view{};
    bool m_ok = false;
};

void LogPythonError(const char* what)
{
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    // Fetching clears the pending error and hands over three references, so PyObject_Str can run
    // cleanly. With nothing pending, all three are null and the log says "no detail".
    PyErr_Fetch(&type, &value, &traceback);
    Ref text(value ? PyObject_Str(value) : nullptr);
    // The characters belong to the string object, so text has to outlive the log call.
    const char* detail = text ? PyUnicode_AsUTF8(text.get()) : nullptr;
    PyErr_Clear();
    CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
    CLog::Log("Sheet analysis engine: %s: %s", what, detail ? detail : "no detail");
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
}

} // namespace

bool BindBarsToEngine(IScript& engine, const CDataSet& data)
{
    if (!Py_IsInitialized())
        return false;
    Gil gil;
    Ref module(static_cast<PyObject*>(engine.GetModule()));
    Ref analysis(PyImport_ImportModule("PyAnalysis"));
    Ref newSeries(analysis ? PyObject_GetAttrString(analysis.get(), "array") : nullptr);
    Ref bind(module ? PyObject_GetAttrString(module.get(), "__sheet_bind") : nullptr);
    if (!newSeries || !bind) {
        LogPythonError("the engine has no series");
        return false;
    }
    const QVector<ChartBar>& bars = data.m_bars;
    const int count = int(bars.size());
    // Declared before the views, so an early return releases each buffer before the series it
    // belongs to.
    Ref columns[6];
    std::unique_ptr<DoublesView> views[6];
    double* out[6];
    for (int column = 0; column < 6; ++column) {
        columns[column] = Ref(PyObject_CallFunction(newSeries.get(), "i", count));
        views[column] = columns[column] ? std::make_unique<DoublesView>(columns[column].get(), true) : nullptr;
        // The size check guards the unchecked writes in the loop below.
        if (!views[column] || !views[column]->ok() || views[column]->count() != count) {
            LogPythonError("no room for the bars");
            return false;
        }
        out[column] = views[column]->data();
    }
    // One pass over the bars; the series hold the newest bar first.
    for (int i = 0; i < count; ++i) {
        // With three bars, element 0 takes bars[2] and element 2 takes bars[0].
        const ChartBar& bar = bars[count - 1 - i];
        out[0][i] = bar.open;
        out[1][i] = bar.high;
        out[2][i] = bar.low;
        out[3][i] = bar.close;
        out[4][i] = bar.volume;
        out[5][i] = double(bar.date);
    }
    // The buffers are given back before Python code gets to work on the series.
    for (auto& view : views)
        view.reset();
    // The order must match the parameters of __sheet_bind, which keeps its own references in its
    // dictionaries and empties the on-balance volume cache. The trailing null ends the argument
    // list.
    Ref done(PyObject_CallFunctionObjArgs(bind.get(), columns[0].get(), columns[1].get(), columns[2].get(),
                                          columns[3].get(), columns[4].get(), columns[5].get(), nullptr));
    if (!done) {
        LogPythonError("the bars were refused");
        return false;
    }
    return true;
}

bool ReadEngineValues(void* value, int bars, QVector<double>& values)
{
    auto* object = static_cast<PyObject*>(value);
    if (!object || !Py_IsInitialized())
        return false;
    Gil gil;
    // The values are written into the vector's own storage when it has it.
    values.resize(bars);
    // __sheet_eval turns bools and ints into floats, so this one check covers every plain number.
    // The number is repeated for each bar.
    if (PyFloat_Check(object)) {
        const double number = PyFloat_AS_DOUBLE(object);
        values.fill(std::isfinite(number) ? number : kNoValue);
        return true;
    }
    DoublesView view(object, false);
    if (!view.ok()) {
        // Left pending, the error would surface in some later, unrelated Python call.
        PyErr_Clear();
        return false;
    }
    const double* in = view.data();
    // With 5 bars and a series of 3, reach is 3: out[0] and out[1] become NaN, in[0] goes to
    // out[4] and in[2] to out[2]. Elements of a longer series beyond the oldest bar are ignored.
    const int reach = int(std::min<Py_ssize_t>(view.count(), bars));
    double* out = values.data();
    std::fill(out, out + (bars - reach), kNoValue);
    double* last = out + (bars - 1);
    // Element j is the value j bars before the newest.
    for (int j = 0; j < reach; ++j) {
        // The missing mark has an exponent below the all-ones one of NaN and infinity, so it is a
        // finite, huge negative number. isfinite alone would let it through, hence the comparison
        // of bits.
        const double v = in[j];
        *(last - j) = std::isfinite(v) && std::bit_cast<std::uint64_t>(v) != kMissingBits ? v : kNoValue;
    }
    return true;
}

} // namespace chartbox
