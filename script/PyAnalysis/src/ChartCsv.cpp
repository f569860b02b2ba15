#include "PyAnalysis/ChartCsv.h"

#include <cstdlib>

namespace pyanalysis {

std::vector<ChartRow> ReadChartCsv(std::FILE* file)
{
    std::vector<ChartRow> rows;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        char fields[6][512];
        const int read = std::sscanf(line, "%511[^,],%511[^,],%511[^,],%511[^,],%511[^,],%511[^,]", fields[0],
                                     fields[1], fields[2], fields[3], fields[4], fields[5]);
        // A line that yields no field (empty, or starting with a comma) is no row.
        if (read < 1)
            continue;
        ChartRow row{};
        for (int k = 0; k < read; ++k)
            row[std::size_t(k)] = std::strtod(fields[k], nullptr);
        rows.push_back(row);
    }
    return rows;
}

} // namespace pyanalysis
