// The chart-data files of the analysis module over arbitrary bytes: the input's first byte
// picks the column (-1 to 3, a bad one included), the rest is read as a column file aligned
// to ten dates and as a comma-separated file. Checked: the aligned values have one value a
// date and, on a refused file, are all 0; each value is a 32-bit integer times the scale;
// the csv rows never outnumber the line pieces of 511 characters; both readers give the
// same twice.
// Seeds: column files written with Python's struct and csv files written with Python's csv
// module, each behind its column byte.
#include "FuzzSupport.h"

#include "PyAnalysis/ChartCsv.h"
#include "PyAnalysis/ColumnFile.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kScale = 2.0;

struct TemporaryFile {
    explicit TemporaryFile(const QByteArray& bytes)
        : file(std::tmpfile())
    {
        FUZZ_CHECK(file);
        if (!bytes.isEmpty())
            FUZZ_CHECK(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size()));
        std::rewind(file);
    }
    ~TemporaryFile() { std::fclose(file); }
    std::FILE* file;
};

void CheckColumn(const QByteArray& bytes, int column)
{
    std::vector<double> dates;
    for (int day = 10; day >= 1; --day)
        dates.push_back(20240100 + day); // element 0 the newest
    std::vector<double> values;
    pyanalysis::ColumnFileError error = pyanalysis::ColumnFileError::None;
    {
        TemporaryFile file(bytes);
        error = pyanalysis::AlignColumn(file.file, dates, kScale, column, values);
    }
    FUZZ_CHECK(values.size() == dates.size());
    for (const double value : values) {
        FUZZ_CHECK(error == pyanalysis::ColumnFileError::None || value == 0.0);
        const double read = value / kScale;
        FUZZ_CHECK(read == std::trunc(read) && read >= -2147483648.0 && read <= 2147483647.0);
    }
    if (column < 0)
        FUZZ_CHECK(error != pyanalysis::ColumnFileError::None);
    std::vector<double> again;
    TemporaryFile file(bytes);
    FUZZ_CHECK(pyanalysis::AlignColumn(file.file, dates, kScale, column, again) == error && again == values);
}

void CheckCsv(const QByteArray& bytes)
{
    std::vector<pyanalysis::ChartRow> rows;
    {
        TemporaryFile file(bytes);
        rows = pyanalysis::ReadChartCsv(file.file);
    }
    const qsizetype pieces = bytes.count('\n') + 1 + bytes.size() / 511;
    FUZZ_CHECK(qsizetype(rows.size()) <= pieces);
    TemporaryFile file(bytes);
    const std::vector<pyanalysis::ChartRow> again = pyanalysis::ReadChartCsv(file.file);
    // Bit for bit: a field may read as not-a-number.
    FUZZ_CHECK(again.size() == rows.size()
               && (rows.empty() || std::memcmp(again.data(), rows.data(), rows.size() * sizeof(pyanalysis::ChartRow)) == 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int column = input.below(5) - 1;
    const QByteArray file = input.rest();
    CheckColumn(file, column);
    CheckCsv(file);
    return 0;
}
