// The ChartData series: construction, texts, the operand and truth rules, the operators
// with their counts and begins, indexing, the members and the buffer view.
#include "PythonSnippets.h"

#include <gtest/gtest.h>

namespace {

// A series of the values, element 0 first.
const char* const kSeriesHelper = "def series(*values):\n"
                            "    s = pa.array(len(values))\n"
                            "    for i, v in enumerate(values):\n"
                            "        s.set(i, v)\n"
                            "    return s\n";

// Puts the definition of series(...) in front of the code. Its values start at element 0, the
// reverse of the oldest-first s(...) in the tests of the analysis functions.
std::string WithSeries(const std::string& code)
{
    // The snippets use pa and numpy without importing them, so both must already be defined where
    // the code runs.
    return std::string(kSeriesHelper) + code;
}

// A negative count is treated as 0 and raises nothing. repr lists the values, while str gives 0
// whatever the series holds: here three elements of 7.
TEST(ChartData, ConstructionAndTexts)
{
    // The dictionary row reads the eight one-letter series of the module itself, not new ones, and
    // expects each of them to be empty.
    RunTable({
        {"filled", "result = repr(pa.array(3, 2.5))", "ChartData : [2.5,2.5,2.5]"},
        {"zero fill", "result = repr(pa.array(2))", "ChartData : [0,0]"},
        {"empty", "result = repr(pa.array(0))", "ChartData : []"},
        {"negative count", "result = (len(pa.array(-4)), repr(pa.array(-4)))", "(0, 'ChartData : []')"},
        {"str is 0", "result = str(pa.array(3, 7))", "0"},
        {"type name", "result = type(pa.array(1)).__name__", "ChartData"},
        {"bad arguments", "pa.array('x')", "TypeError: 'str' object cannot be interpreted as an integer"},
        {"the exported constructor is array", "result = pa.array.__doc__", "Create New Data Array"},
        {"dictionary", "result = [(k, repr(getattr(pa, k))) for k in 'ohlcvmdt'] + [pa._code_ == '']",
         "[('o', 'ChartData : []'), ('h', 'ChartData : []'), ('l', 'ChartData : []'), ('c', 'ChartData : []'), "
         "('v', 'ChartData : []'), ('m', 'ChartData : []'), ('d', 'ChartData : []'), ('t', 'ChartData : []'), True]"},
    });
}

// A result takes the shorter count, 7 for 10 and 7 elements, and keeps the begin of its series.
// Dividing by an element of 0 gives 0 rather than inf or an error: 6 / 2, 8 / 0, 9 / 3 becomes 3,
// 0, 3.
TEST(ChartData, OperatorsCountsAndBegins)
{
    // ref by -2 sets begin to 2, so elements 0 and 1 hold the missing value. They are compared as
    // packed bytes, which fixes the exact bits where a rounded text would not. From element 2 on
    // the sum is 1 + 1 = 2.
    RunTable({
        {"series plus number keeps count and begin; below begin the missing value",
         "s = pa.ref(pa.array(5, 1), -2) + 1\n"
         "import struct\n"
         "result = (len(s), [struct.pack('<d', s.get(i)).hex() for i in (0, 1)], s.get(2), s.get(4))",
         "(5, ['aa9999999999b9ff', 'aa9999999999b9ff'], 2.0, 2.0)"},
        {"shorter count", "result = len(pa.array(10, 1) + pa.array(7, 2))", "7"},
        {"number on the left", "result = repr(10 - pa.array(2, 4))", "ChartData : [6,6]"},
        {"products", "result = repr(pa.array(2, 3) * pa.array(3, 2))", "ChartData : [6,6]"},
        {"true division", "result = repr(pa.array(2, 3) / 2)", "ChartData : [1.5,1.5]"},
        {"division by a series holding 0",
         WithSeries("result = repr(series(6, 8, 9) / series(2, 0, 3))"), "ChartData : [3,0,3]"},
        {"number divided by 0 elements", WithSeries("result = repr(1 / series(0, 4))"), "ChartData : [0,0.25]"},
        {"power takes every value", WithSeries("result = repr(series(2, 3) ** 2)"), "ChartData : [4,9]"},
        {"negative, absolute", WithSeries("result = (repr(-series(1, -2)), repr(abs(series(1, -2))))"),
         "('ChartData : [-1,2]', 'ChartData : [1,2]')"},
    });
}

// A value between -1 and 1 counts as false unless it lies within a tiny distance of a whole
// number: 0.5 and -0.5 are false, 0.99999999999 is true. toint follows the same pattern:
// 1.99999999999 becomes 2, while -2.7 is cut to -2.
TEST(ChartData, TruthAndComparisons)
{
    // An int cannot compare itself with a series, so Python swaps the operands: 5 < s is answered
    // as s > 5, and 5 >= s as s <= 5. In the row on type letters, numpy.float64 starts with f like
    // float and is read as 0.5, whereas True and 'x' add nothing to the 2.
    RunTable({
        {"0.5 is false", "result = repr(pa.array(1, 0.5) & 1)", "ChartData : [0]"},
        {"-0.5 or 0 is false", "result = repr(pa.array(1, -0.5) | 0)", "ChartData : [0]"},
        {"0.99999999999 is true", "result = repr(pa.array(1, 0.99999999999) & 1)", "ChartData : [1]"},
        {"invert", WithSeries("result = repr(~series(0, 2, 0.4))"), "ChartData : [1,0,1]"},
        {"comparisons as written, number on either side",
         WithSeries("s = series(1, 5, 9)\n"
                    "result = [repr(x) for x in (s < 5, s <= 5, s == 5, s != 5, s > 5, s >= 5, 5 < s, 5 >= s)]")
             .c_str(),
         "['ChartData : [1,0,0]', 'ChartData : [1,1,0]', 'ChartData : [0,1,0]', 'ChartData : [1,0,1]', "
         "'ChartData : [0,0,1]', 'ChartData : [0,1,1]', 'ChartData : [0,0,1]', 'ChartData : [1,1,0]']"},
        {"numbers by the first letter of their type: a bool and a text read 0",
         "result = (repr(pa.array(1, 2) + True), repr(pa.array(1, 2) + 'x'), repr(pa.array(1, 2) + numpy.float64(0.5)))",
         "('ChartData : [2]', 'ChartData : [2]', 'ChartData : [2.5]')"},
        {"int() names its substitute", "int(pa.array(1))",
         "TypeError: int() of a ChartData cannot give a series: use its method toint()"},
        {"toint", WithSeries("result = repr(series(1.99999999999, -2.7, 3.2).toint())"), "ChartData : [2,-2,3]"},
    });
}

// s[2] is a shifted series, not a value: ten elements become 8, starting at old element 2.
// Assigning to an index writes a single element and is refused below begin, so with begin 1 s[1]
// works and s[0] raises. A key that is not an index is passed over without an error.
TEST(ChartData, IndexingAndMembers)
{
    // The series whose data is replaced has 3 elements and begin 1. Two new values differ in
    // length, so AssignValues reallocates it with begin 0, and get(0) reads the first new value,
    // 1.0. The number 5 is neither a list nor a buffer and ends in the error of ViewDoubles.
    RunTable({
        {"index shifts like ref", WithSeries("s = series(*range(10))\nresult = (len(s[2]), s[2].get(0))"),
         "(8, 2.0)"},
        {"slice refused", "pa.array(3)[0:1]", "TypeError: bad argument type for built-in operation"},
        {"item assignment from begin",
         WithSeries("s = pa.ref(series(1, 2, 3), -1)\ns[1] = 7\nresult = s.get(1)"), "7.0"},
        {"item assignment below begin refused", WithSeries("s = pa.ref(series(1, 2), -1)\ns[0] = 7"),
         "TypeError: bad argument type for built-in operation"},
        {"other keys ignored", "s = pa.array(2)\ns['k'] = 7\nresult = repr(s)", "ChartData : [0,0]"},
        {"get past the end", "pa.array(3).get(3)", "TypeError: bad argument type for built-in operation"},
        {"set before the start", "pa.array(3).set(-1, 1.0)", "TypeError: bad argument type for built-in operation"},
        {"SetLen", "s = pa.array(3)\ns.SetLen(5)\nresult = len(s)", "5"},
        {"data reads a list", "result = pa.array(2, 1.5).data", "[1.5, 1.5]"},
        {"data writes from a list of another length",
         "s = pa.ref(pa.array(3), -1)\ns.data = [1, 2.5]\nresult = (repr(s), s.get(0))",
         "('ChartData : [1,2.5]', 1.0)"},
        {"data writes from a numpy array", "s = pa.array(1)\ns.data = numpy.arange(3.0)\nresult = repr(s)",
         "ChartData : [0,1,2]"},
        {"data refuses other objects", "pa.array(1).data = 5", "TypeError: bad argument type for built-in operation"},
        {"method docs", "s = pa.array(1)\nresult = (s.get.__doc__, s.set.__doc__, s.SetLen.__doc__)",
         "('Get Value', 'Set Value', 'Set Length')"},
    });
}

// numpy reads the series' own memory, so a write on either side shows on the other. Reallocating
// would leave such an array pointing at freed memory, which is why SetLen raises BufferError while
// a view exists.
TEST(ChartData, NumpyViewSharesTheValues)
{
    // del a drops the last reference to the array, which releases its buffer at once and lets
    // SetLen(8) succeed.
    RunTable({
        {"writes through the view reach the series and back",
         "s = pa.array(4, 1.0)\n"
         "a = numpy.asarray(s)\n"
         "a[1] = 9\n"
         "s.set(2, 5)\n"
         "result = (a.dtype.name, a.shape, s.get(1), a[2], numpy.shares_memory(a, numpy.asarray(s)))",
         "('float64', (4,), 9.0, 5.0, True)"},
        {"an empty series gives an empty view", "result = numpy.asarray(pa.array(0)).shape", "(0,)"},
        {"the values do not move while viewed",
         "s = pa.array(4)\na = numpy.asarray(s)\ns.SetLen(8)",
         "BufferError: ChartData: the values are viewed by a buffer and cannot change"},
        {"and move again once the view is gone",
         "s = pa.array(4)\na = numpy.asarray(s)\ndel a\ns.SetLen(8)\nresult = len(s)", "8"},
    });
}

} // namespace
