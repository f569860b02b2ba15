#include "SheetInterpreter.h"

#include "SheetPrelude.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace sheethost {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// PyAnalysis marks the elements a series has no value for with this bit pattern.
constexpr std::uint64_t kMissingBits = 0xFFB99999999999AAull;

// One owned reference.
class Ref {
public:
    explicit Ref(PyObject* owned = nullptr) : m_object(owned) {}
    ~Ref() { Py_XDECREF(m_object); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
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

// A view of a series' doubles.
class DoublesView {
public:
    DoublesView(PyObject* object, bool writable)
    {
        const int flags = PyBUF_FORMAT | PyBUF_ND | (writable ? PyBUF_WRITABLE : 0);
        m_ok = PyObject_GetBuffer(object, &m_view, flags) == 0;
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

std::string TextOf(PyObject* object)
{
    Ref text(object ? PyObject_Str(object) : nullptr);
    Py_ssize_t size = 0;
    const char* utf8 = text ? PyUnicode_AsUTF8AndSize(text.get(), &size) : nullptr;
    if (!utf8) {
        PyErr_Clear();
        return {};
    }
    return std::string(utf8, size_t(size));
}

} // namespace

SheetInterpreter::~SheetInterpreter()
{
    // The helper ends with its process; the interpreter is not finalized (a script may have
    // left threads or objects whose ending would only cost time).
}

bool SheetInterpreter::Start(const std::string& programFolder, const pyengine::RunLimits& limits, std::string& error)
{
    // The guard keeps the time; the memory is the system's to cap (every allocation of the
    // process counts there, numpy's and PyAnalysis's too), so the guard counts none.
    m_limits = limits;
    m_guardLimits = pyengine::RunLimits{limits.milliseconds, 0};
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    config.install_signal_handlers = 0;
    config.parse_argv = 0;
    PyConfig_SetBytesString(&config, &config.program_name, KAVRA_PYTHON_PROGRAM);
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status)) {
        error = std::string("the interpreter did not start: ") + (status.err_msg ? status.err_msg : "");
        return false;
    }
    PyObject* path = PySys_GetObject("path"); // borrowed
    Ref folder(PyUnicode_DecodeFSDefaultAndSize(programFolder.data(), Py_ssize_t(programFolder.size())));
    if (!path || !folder || PyList_Insert(path, 0, folder.get()) < 0) {
        error = "the program folder cannot go on the module path";
        return false;
    }
    m_module = PyImport_AddModule("__main__"); // borrowed, kept by sys.modules
    PyObject* globals = m_module ? PyModule_GetDict(m_module) : nullptr;
    // Its own file name, by which the reports leave its frames out.
    Ref code(Py_CompileString(kSheetPrelude, "<sheet analysis>", Py_file_input));
    Ref done(code && globals ? PyEval_EvalCode(code.get(), globals, globals) : nullptr);
    Ref analysis(done ? PyImport_ImportModule("PyAnalysis") : nullptr);
    if (!done || !analysis) {
        const Outcome failed = Failure();
        error = "the prelude failed (is PyAnalysis installed?): " + failed.report;
        return false;
    }
    m_analysis = Py_NewRef(analysis.get());
    m_setData = PyObject_GetAttrString(analysis.get(), "setdata");
    m_bind = Py_XNewRef(PyDict_GetItemString(globals, "__sheet_bind"));
    m_eval = Py_XNewRef(PyDict_GetItemString(globals, "__sheet_eval"));
    m_report = Py_XNewRef(PyDict_GetItemString(globals, "__sheet_report"));
    if (!m_setData || !m_bind || !m_eval || !m_report) {
        PyErr_Clear();
        error = "the prelude lacks its functions";
        return false;
    }
    return true;
}

bool SheetInterpreter::Bind(const double* const columns[sheetscript::kColumns], std::uint32_t count, Outcome& outcome)
{
    // PyAnalysis's own series of the bars point at the region's columns: nothing is copied.
    // The helper serves one sheet, so the module's series are the sheet's.
    static constexpr const char* kNames[sheetscript::kColumns] = {"o", "h", "l", "c", "v", "d"};
    m_bound = false;
    Ref series[sheetscript::kColumns];
    for (int column = 0; column < sheetscript::kColumns; ++column) {
        Ref address(PyLong_FromVoidPtr(const_cast<double*>(columns[column])));
        Ref done(address ? PyObject_CallFunction(m_setData, "sOI", kNames[column], address.get(),
                                                 static_cast<unsigned>(count))
                         : nullptr);
        series[column] = Ref(done ? PyObject_GetAttrString(m_analysis, kNames[column]) : nullptr);
        if (!series[column]) {
            outcome = Failure();
            return false;
        }
    }
    Ref done(PyObject_CallFunctionObjArgs(m_bind, series[0].get(), series[1].get(), series[2].get(), series[3].get(),
                                          series[4].get(), series[5].get(), nullptr));
    if (!done) {
        outcome = Failure();
        return false;
    }
    m_bound = true;
    return true;
}

SheetInterpreter::Outcome SheetInterpreter::Evaluate(const sheetscript::Evaluate& request,
                                                     const double* const columns[sheetscript::kColumns],
                                                     double* answer)
{
    Outcome outcome;
    Ref value;
    PyObject *type = nullptr, *error = nullptr, *traceback = nullptr;
    {
        pyengine::RunGuard guard(m_guardLimits);
        if (!m_bound || request.generation != m_generation) {
            if (!Bind(columns, request.count, outcome))
                return outcome;
            m_generation = request.generation;
        }
        Ref text(PyUnicode_DecodeUTF8(request.text.data(), Py_ssize_t(request.text.size()), "replace"));
        value = Ref(text ? PyObject_CallOneArg(m_eval, text.get()) : nullptr);
        if (!value) {
            PyErr_Fetch(&type, &error, &traceback);
        }
    }
    // The guard has ended: the report is written without the limits (once the time is up
    // they stop every line).
    if (!value) {
        PyErr_Restore(type, error, traceback);
        return Failure();
    }
    if (request.mode == sheetscript::Mode::Check) {
        outcome.ok = true;
        return outcome;
    }
    if (!WriteValues(value.get(), request, answer, outcome)) {
        PyErr_SetString(PyExc_TypeError, "the formula's values cannot be read");
        return Failure();
    }
    outcome.ok = true;
    return outcome;
}

SheetInterpreter::Outcome SheetInterpreter::Failure()
{
    Outcome outcome;
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    if (!type) {
        outcome.report = "the script failed without an error\n";
        return outcome;
    }
    PyErr_NormalizeException(&type, &value, &traceback);
    if (PyErr_GivenExceptionMatches(type, PyExc_MemoryError)) {
        // Whatever allocation was refused (the interpreter's, numpy's or PyAnalysis's, the
        // last two by the system's limit on the helper's memory), the report names the limit.
        outcome.cause = sheetscript::Cause::Memory;
        pyengine::SetMemoryLimitError(m_limits.bytes);
        PyObject *limitType = nullptr, *limitValue = nullptr, *limitTraceback = nullptr;
        PyErr_Fetch(&limitType, &limitValue, &limitTraceback);
        PyErr_NormalizeException(&limitType, &limitValue, &limitTraceback);
        Py_XDECREF(limitTraceback);
        if (limitValue) {
            Py_XSETREF(type, limitType);
            Py_XSETREF(value, limitValue);
        } else {
            Py_XDECREF(limitType);
        }
    }
    if (value && traceback)
        PyException_SetTraceback(value, traceback);
    Ref report(value ? PyObject_CallOneArg(m_report, value) : nullptr);
    outcome.report = report ? TextOf(report.get()) : std::string();
    if (outcome.report.empty()) {
        PyErr_Clear();
        const char* name = PyExceptionClass_Check(type) ? PyExceptionClass_Name(type) : "Error";
        const char* dot = std::strrchr(name, '.');
        outcome.report = std::string(dot ? dot + 1 : name) + ": " + TextOf(value) + "\n";
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
    return outcome;
}

namespace {

// NaN for what PyAnalysis has no value for (its missing mark, an infinity, a NaN).
inline double Drawable(double v)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const bool finite = (bits & 0x7FF0000000000000ull) != 0x7FF0000000000000ull;
    return finite && bits != kMissingBits ? v : kNoValue;
}

inline bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool SheetInterpreter::WriteValues(PyObject* value, const sheetscript::Evaluate& request, double* answer,
                                   Outcome& outcome)
{
    const std::uint32_t count = request.count;
    double number = kNoValue;
    const double* in = nullptr;
    std::uint32_t reach = 0;
    DoublesView view(value, false);
    if (PyFloat_Check(value)) {
        number = Drawable(PyFloat_AS_DOUBLE(value));
        PyErr_Clear();
    } else if (view.ok()) {
        in = view.data();
        reach = std::uint32_t(std::min<Py_ssize_t>(view.count(), Py_ssize_t(count)));
    } else {
        PyErr_Clear();
        return false;
    }
    const std::size_t bytes = sizeof(double) * count;
    const bool keep = request.key != 0 && MakeRoom(request.key, bytes);
    Kept* kept = keep ? &m_kept[request.key] : nullptr;
    // Against the values the sheet holds, only what differs goes out.
    const std::uint32_t before =
        kept && request.held != 0 && kept->version == request.held ? std::uint32_t(kept->values.size()) : 0;
    if (kept) {
        m_keptBytes = m_keptBytes - sizeof(double) * kept->values.size() + bytes;
        kept->values.resize(count);
    }
    double* out = kept ? kept->values.data() : answer;
    // Bar d from the oldest is element count-1-d of the series (newest first); bars older
    // than the series reaches have none. Every bar of the kept values that changes widens
    // [first, last).
    std::uint32_t first = count, last = 0;
    const auto put = [&](std::uint32_t d, double v) {
        if (d < before && Same(out[d], v))
            return;
        out[d] = v;
        first = std::min(first, d);
        last = std::max(last, d + 1);
    };
    const std::uint32_t reached = in ? count - reach : 0;
    for (std::uint32_t d = 0; d < reached; ++d)
        put(d, kNoValue);
    if (in) {
        for (std::uint32_t j = 0; j < reach; ++j)
            put(count - 1 - j, Drawable(in[j]));
    } else {
        for (std::uint32_t d = 0; d < count; ++d)
            put(d, number);
    }
    if (first >= last)
        first = last = 0;
    if (kept) {
        std::memcpy(answer + first, out + first, sizeof(double) * (last - first));
        kept->version = ++m_lastVersion ? m_lastVersion : ++m_lastVersion;
        kept->used = ++m_uses;
    }
    outcome.first = kept ? first : 0;
    outcome.last = kept ? last : count;
    outcome.version = kept ? kept->version : 0;
    return true;
}

bool SheetInterpreter::MakeRoom(std::uint32_t key, std::size_t more)
{
    if (more > kKeptBudget) {
        if (const auto found = m_kept.find(key); found != m_kept.end()) {
            m_keptBytes -= sizeof(double) * found->second.values.size();
            m_kept.erase(found);
        }
        return false;
    }
    const auto own = m_kept.find(key);
    const std::size_t owned = own != m_kept.end() ? sizeof(double) * own->second.values.size() : 0;
    while (m_keptBytes - owned + more > kKeptBudget) {
        auto oldest = m_kept.end();
        for (auto k = m_kept.begin(); k != m_kept.end(); ++k)
            if (k->first != key && (oldest == m_kept.end() || k->second.used < oldest->second.used))
                oldest = k;
        if (oldest == m_kept.end())
            return false;
        m_keptBytes -= sizeof(double) * oldest->second.values.size();
        m_kept.erase(oldest);
    }
    return true;
}

} // namespace sheethost
