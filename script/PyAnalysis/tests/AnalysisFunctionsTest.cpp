// The analysis functions on small series whose results are worked out by hand: the window
// rule, the recursions from the oldest bar, the marks and the parabolic SAR.
#include "PythonSnippets.h"

#include <gtest/gtest.h>

namespace {

// s(...) builds a series from its values given oldest first, as a chart reads; v(x) lists
// a result newest first, the element order of the series.
const char* const kHelpers = "def s(*oldest_first):\n"
                             "    x = pa.array(len(oldest_first))\n"
                             "    for i, value in enumerate(reversed(oldest_first)):\n"
                             "        x.set(i, value)\n"
                             "    return x\n"
                             "def v(x, digits=6):\n"
                             "    return [round(x.get(i), digits) for i in range(len(x))]\n"
                             "ten = s(*range(1, 11))\n"; // element 0 is 10, the newest

// Runs each row with s, v and ten defined in front of its code. A row is a title, Python code and
// the expected text: that of the variable result, or the error's type and message where the code
// raises.
void RunFunctions(const std::vector<Snippet>& table)
{
    RunTable(table, kHelpers);
}

// Ten values with n = 3 leave 10 - 3 + 1 = 8 averages, the newest being (10 + 9 + 8) / 3 = 9.
// ref(ten, -2) keeps ten elements but has begin 2, so its average also has 8 elements, of which 0
// and 1 lie below begin; [2:] leaves them out of the comparison.
TEST(AnalysisFunctions, MovingAverages)
{
    // With n = 3 the ema weighs a new value by 2 / (3 + 1) = 0.5: it starts at 4, then gives (1 +
    // 4) / 2 = 2.5 and (7 + 2.5) / 2 = 4.75. The wma of 1, 2, 4 is (3 * 4 + 2 * 2 + 1 * 1) / 6 =
    // 2.8333.
    RunFunctions({
        {"ma of 10 values, n = 3", "result = (len(pa.ma(ten, 3)), v(pa.ma(ten, 3))[0])", "(8, 9.0)"},
        {"ma, window larger than the values", "result = repr(pa.ma(ten, 11))", "ChartData : []"},
        {"ma keeps the begin", "m = pa.ma(pa.ref(ten, -2), 3)\nresult = (len(m), v(m)[2:])",
         "(8, [9.0, 8.0, 7.0, 6.0, 5.0, 4.0])"},
        {"ema with n = 1 reproduces x", "result = v(pa.ema(ten, 1)) == v(ten)", "True"},
        {"ema seeded from the oldest value", "result = v(pa.ema(s(4, 1, 7), 3))", "[4.75, 2.5, 4.0]"},
        {"ema of the empty series", "result = repr(pa.ema(pa.array(0), 5))", "ChartData : []"},
        {"wma: newest weighs n", "result = v(pa.wma(s(1, 2, 4), 3), 4)", "[2.8333]"},
        {"wma with n = 2 over four values", "result = v(pa.wma(s(1, 2, 4, 8), 2), 4)", "[6.6667, 3.3333, 1.6667]"},
    });
}

// Without a window the fold runs from the oldest bar, so 3, 1, 4, 1, 5 gives 3, 3, 4, 4, 5, listed
// newest first. With a window each element covers its own bar and the older ones: for 3, 1, 4 and
// n = 2, max(4, 1) = 4 and max(1, 3) = 3.
TEST(AnalysisFunctions, ExtremesAndSums)
{
    // The hhvbars row holds a tie: its second window is 5, 1, 5 from the newest, and the strict
    // comparison keeps the first 5 found, at distance 0. The std row fixes the divisor at n: the
    // mean is 5, the squared deviations sum to 32, and the root of 32 / 8 is 2.
    RunFunctions({
        {"highest, running from the oldest bar", "result = v(pa.highest(s(3, 1, 4, 1, 5)))", "[5.0, 4.0, 4.0, 3.0, 3.0]"},
        {"llv over a window of 2", "result = v(pa.llv(s(3, 1, 4, 1, 5), 2))", "[1.0, 1.0, 1.0, 1.0]"},
        {"hhv is highest", "result = v(pa.hhv(s(3, 1, 4), 2))", "[4.0, 3.0]"},
        {"cum, running sum", "result = v(pa.cum(s(1, 2, 3)))", "[6.0, 3.0, 1.0]"},
        {"accum over a window", "result = v(pa.accum(s(1, 2, 3, 4), 2))", "[7.0, 5.0, 3.0]"},
        {"mid of the window's range", "result = v(pa.mid(s(2, 8, 4), 2))", "[6.0, 5.0]"},
        {"mid with n = 0 is the value", "result = v(pa.mid(s(2, 8)))", "[8.0, 2.0]"},
        {"hhvbars: distance to the newest highest", "result = v(pa.hhvbars(s(5, 1, 5, 2), 3))", "[1.0, 0.0]"},
        {"llvbars", "result = v(pa.llvbars(s(1, 3, 2, 4), 3))", "[1.0, 2.0]"},
        {"std with the default power", "result = v(pa.std(s(2, 4, 4, 4, 5, 5, 7, 9), 8))", "[2.0]"},
        {"std with power 4", "result = v(pa.std(s(1, 3), 2, 4))", "[1.0]"},
    });
}

// Rows ending in [::-1] list their result oldest first, in the order the values were given.
// barsince already counts 1, 2 before the first mark. highestbars goes on counting at an equal
// high (the second 5 gives 1), unlike hhvbars, which picks the newest of equals.
TEST(AnalysisFunctions, BarCountsShiftsAndMarks)
{
    // A positive ref drops the newest elements, 10 - 2 = 8; a negative one keeps the count and
    // moves old element 0 up to element 1. In siggen 1.2 and 1.7 count as the same signal, and a
    // repeated signal gives 0. The cross over 5.5 is marked at element 4, where the value is 6 and
    // the older bar's is 5.
    RunFunctions({
        {"barsince", "result = v(pa.barsince(s(0, 0, 1, 0, 0)))[::-1]", "[1.0, 2.0, 0.0, 1.0, 2.0]"},
        {"highestbars", "result = v(pa.highestbars(s(3, 1, 5, 5, 2)))[::-1]", "[0.0, 1.0, 0.0, 1.0, 2.0]"},
        {"lowestbars", "result = v(pa.lowestbars(s(3, 4, 1, 2)))[::-1]", "[0.0, 1.0, 0.0, 1.0]"},
        {"ref 2", "r = pa.ref(ten, 2)\nresult = (len(r), r.get(0) == ten.get(2))", "(8, True)"},
        {"ref -1", "r = pa.ref(ten, -1)\nresult = (len(r), r.get(1) == ten.get(0))", "(10, True)"},
        {"trend", "result = v(pa.trend(s(1, 2, 2, 1)))", "[-1.0, 0.0, 1.0]"},
        {"reverse", "result = v(pa.reverse(s(3, 1, 2, 5, 4)))", "[-1.0, 0.0, 1.0]"},
        {"zigzag against the newer bar", "result = v(pa.zigzag(s(1, 2, 1, 3), 0))", "[-1.0, -1.0, 1.0, 0.0]"},
        {"siggen", "result = v(pa.siggen(s(1.2, 1.7, 2, 2, 1)))[::-1]", "[1.0, 0.0, 2.0, 0.0, 1.0]"},
        {"cross of a rising series over 5",
         "c = pa.cross(ten, 5.5)\nresult = (len(c), [i for i in range(len(c)) if c.get(i)], ten.get(4))",
         "(9, [4], 6.0)"},
        {"cross of two series", "result = v(pa.cross(s(1, 3, 2), s(2, 2, 2)))", "[0.0, 1.0]"},
        {"crossover is cross", "result = v(pa.crossover(s(1, 3), 2))", "[1.0]"},
        {"crossunder", "result = v(pa.crossunder(s(3, 1), 2))", "[1.0]"},
        {"a number crossing a series", "result = v(pa.cross(2, s(3, 1)))", "[1.0]"},
    });
}

// Numbers alone give a Python float in floor, sqrt and log, but a series of one value in max.
// Results outside the domain come back as -inf or nan instead of a Python error.
TEST(AnalysisFunctions, ElementWiseAndMathematics)
{
    // floor rounds towards minus infinity, so -1.25 gives -1.3. Operands of different counts line
    // up at the newest element: min3 takes min(6, 1, 3) = 1 and min(5, 9, 3) = 3, then the shorter
    // series ends. In iff the condition 0.5 is false and selects 7.
    RunFunctions({
        {"floor to two decimals", "result = pa.floor(3.14159, 2)", "3.14"},
        {"floor of a series", "result = v(pa.floor(s(1.25, -1.25), 1))", "[-1.3, 1.2]"},
        {"sqrt of a number is a float", "result = pa.sqrt(16)", "4.0"},
        {"unary mathematics keep count and begin", "x = pa.log10(pa.ref(s(10, 100, 1000), -1))\nresult = (len(x), v(x)[1:])",
         "(3, [3.0, 2.0])"},
        {"no domain checks", "result = (pa.log(0), pa.sqrt(-1))", "(-inf, nan)"},
        {"pow", "result = v(pa.pow(s(2, 3), 2))", "[9.0, 4.0]"},
        {"trigonometry", "result = (round(pa.sin(0), 9), pa.cos(0), round(pa.tan(0), 9), pa.atan(0))",
         "(0.0, 1.0, 0.0, 0.0)"},
        {"max of a series and a number", "result = v(pa.max(s(1, 5, 3), 2))", "[3.0, 5.0, 2.0]"},
        {"min3 with the shortest count", "result = v(pa.min3(s(4, 5, 6), s(9, 1), 3))", "[1.0, 3.0]"},
        {"max3", "result = v(pa.max3(s(4, 5), 4.5, s(1, 9)))", "[9.0, 4.5]"},
        {"iff by truth", "result = v(pa.iff(s(0.5, 1, 2), 10, s(7, 8, 9)))", "[10.0, 10.0, 7.0]"},
        {"two numbers give one value", "result = v(pa.max(1, 2))", "[2.0]"},
    });
}

// The first value belongs to the fourth bar, so six bars give three values. In the first row the
// closes rise twice and then fall, and the start is 12.5, the highest high so far.
TEST(AnalysisFunctions, ParabolicSar)
{
    // An equal close does not end a run: 3, 2, 1, 1 gives no value, just like closes that only
    // rise.
    RunFunctions({
        {"starts at the fourth bar in a down trend",
         "c = s(10, 11, 12, 11)\nh = s(10.5, 11.5, 12.5, 11.5)\nl = s(9.5, 10.5, 11.5, 10.5)\n"
         "result = v(pa.cppsar(c, h, l, 0.02, 0.2))",
         "[12.5]"},
        {"closes that only rise give nothing", "c = s(1, 2, 3, 4)\nresult = len(pa.cppsar(c, c, c, 0.02, 0.2))", "0"},
        {"no change after a run of two", "c = s(3, 2, 1, 1)\nresult = len(pa.cppsar(c, c, c, 0.02, 0.2))", "0"},
        {"an empty close", "e = pa.array(0)\nresult = len(pa.cppsar(e, e, e, 0.02, 0.2))", "0"},
        {"the trend carries on and turns",
         "c = s(10, 11, 12, 11, 10, 13)\nh = s(10.5, 11.5, 12.5, 11.5, 10.5, 13.5)\nl = s(9.5, 10.5, 11.5, 10.5, 9.5, 12.5)\n"
         "result = v(pa.cppsar(c, h, l, 0.02, 0.2))[::-1]",
         // Start 12.5 (EP 9.5); next 12.5 + 0.02 * (9.5 - 12.5) = 12.44, the low 9.5 is no new
        // extreme; then 12.44 - 0.06 = 12.3812 <= high 13.5: the trend turns up at the EP 9.5.
         "[12.5, 12.44, 9.5]"},
        {"high and low shorter than the close", "c = s(10, 11, 12, 11)\nh = s(12.5, 11.5)\n"
         "result = len(pa.cppsar(c, h, h, 0.02, 0.2))", "0"},
    });
}

// The count of 44 changes with each public callable added to or removed from the module, so this
// row must be updated along with it. The doc texts are compared letter by letter.
TEST(AnalysisFunctions, ModuleAndArguments)
{
    // PyDLL keeps the interpreter lock during the call, which functions using the Python API need.
    // Only the difference of the reference counts is compared, because getrefcount adds a
    // reference of its own. exitPyAnalysis gives up one reference to pa.c, and the series must
    // stay usable through the module.
    RunFunctions({
        {"44 functions", "result = len([n for n in dir(pa) if callable(getattr(pa, n)) and not n.startswith('_')])",
         "44"},
        {"doc texts",
         "result = [getattr(pa, n).__doc__ for n in ('ma', 'ema', 'wma', 'corr', 'hhvbars', 'cppsar', 'crossover', "
         "'crossunder', 'fromfile', 'setdata', 'loaddatacsv', 'iff')]",
         "['Simple Moving Average', 'Exponential Moving Average', 'Weighted Moving Average', 'Correlation Coefficient', "
         "'Highest High Value Bars Ago', 'Parabolic Sar', 'CrossUp', 'CrossDn', 'load data from file', "
         "'Load data from memory pointer', 'Load Data From csv file', 'iff (cond, true, false)']"},
        {"a number where a series is required", "pa.ma(5, 2)", "TypeError: bad argument type for built-in operation"},
        {"too few arguments", "pa.ma(ten)", "TypeError: function takes exactly 2 arguments (1 given)"},
        {"std needs its window", "pa.std(ten)", "TypeError: function takes at least 2 arguments (1 given)"},
        {"the exported constructor and exit",
         "import ctypes, sys\n"
         "library = ctypes.PyDLL(pa.__file__)\n"
         "make = library.ChartDataObj__new\n"
         "make.restype, make.argtypes = ctypes.py_object, (ctypes.py_object, ctypes.py_object)\n"
         "made = repr(make(None, (2, 1.5)))\n"
         "held = sys.getrefcount(pa.c)\n"
         "library.exitPyAnalysis()\n"
         "result = (made, held - sys.getrefcount(pa.c), repr(pa.c))",
         "('ChartData : [1.5,1.5]', 1, 'ChartData : []')"},
        {"a second import is the same module", "import importlib, PyAnalysis\nresult = importlib.import_module('PyAnalysis') is pa",
         "True"},
    });
}

} // namespace
