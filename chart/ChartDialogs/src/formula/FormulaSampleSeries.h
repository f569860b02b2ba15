#pragma once

namespace formula_manager {

// The rows of the sample series, ended by an empty row; room for 1,100 rows.
const char* const* FormulaSampleRows();
constexpr int kSampleRowRoom = 1100;

} // namespace formula_manager
