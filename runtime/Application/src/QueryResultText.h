#pragma once

#include "RuntimeInterfaces/MasterResult.h"

#include <QString>

namespace application {

// What a script method that runs SQL hands back: "1" followed by the database's error
// message when it reported one; otherwise "0" followed by the rows, the columns of a row
// joined by tabs and the rows by line feeds (a row without columns adds nothing).
QString QueryResultText(bool failed, const QString& error, const MASTER_RESULT& rows);

} // namespace application
