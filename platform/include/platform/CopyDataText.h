#pragma once

#include "platform/Export.h"
#include "platform/WinMessages.h"

#include <QString>

// The text of a received copy-data record that carries NUL-terminated UTF-16: the
// characters up to the first NUL, never more than cbData / 2 of them; empty for a record
// without data.
KAVRA_EXPORT QString CopyDataText(const COPYDATASTRUCT* data);
