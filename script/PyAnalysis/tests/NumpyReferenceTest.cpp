// Moving average, standard deviation and correlation of 1,000 random values against the
// same statistics computed by numpy over each window.
#include "PythonSnippets.h"

#include <gtest/gtest.h>

namespace {

const char* const kRandomSeries = "rng = numpy.random.default_rng(20240611)\n"
                                  "a_values = rng.normal(100.0, 15.0, 1000)\n"
                                  "b_values = 0.6 * a_values + rng.normal(0.0, 10.0, 1000)\n"
                                  "a = pa.array(1000)\n"
                                  "a.data = a_values\n"
                                  "b = pa.array(1000)\n"
                                  "b.data = list(b_values)\n"
                                  "def windows(values, n):\n"
                                  "    return numpy.lib.stride_tricks.sliding_window_view(values, n)\n";

std::string Compare(const std::string& check)
{
    return RunSnippet(std::string(kRandomSeries) + check);
}

TEST(NumpyReference, MovingAverageStdAndCorrelation)
{
    struct Row {
        const char* name;
        const char* check;
    };
    const Row rows[] = {
        {"ma 20", "r = pa.ma(a, 20)\n"
                  "result = len(r) == 981 and numpy.allclose(numpy.asarray(r), windows(a_values, 20).mean(axis=1), rtol=0, atol=1e-9)"},
        {"ma 1000", "result = numpy.isclose(pa.ma(a, 1000).get(0), a_values.mean(), rtol=0, atol=1e-9)"},
        {"std 30", "r = pa.std(a, 30)\n"
                   "result = len(r) == 971 and numpy.allclose(numpy.asarray(r), windows(a_values, 30).std(axis=1), rtol=0, atol=1e-9)"},
        {"corr 50", "r = pa.corr(a, b, 50)\n"
                    "ref = [numpy.corrcoef(x, y)[0, 1] for x, y in zip(windows(a_values, 50), windows(b_values, 50))]\n"
                    "result = len(r) == 1000 and numpy.allclose(numpy.asarray(r)[:951], ref, rtol=0, atol=1e-9)"},
        {"corr over all bars", "r = pa.corr(a, b)\n"
                               "ref = [numpy.corrcoef(a_values[i:], b_values[i:])[0, 1] for i in range(0, 998, 97)]\n"
                               "result = numpy.allclose(numpy.asarray(r)[0:998:97], ref, rtol=0, atol=1e-9)"},
        {"corr of a series with itself", "result = numpy.allclose(numpy.asarray(pa.corr(a, a, 10))[:991], 1.0)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Compare(row.check), "True") << row.name;
}

} // namespace
