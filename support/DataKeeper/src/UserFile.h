#pragma once

#include "platform/WinTypes.h"

#include <QString>

#include <functional>

namespace kavra::datakeeper {

// Makes the folders of a user's file and writes it with the writer; a failure is logged
// under the source name.
BOOL WriteUserFile(const QString& file, const std::function<bool(const QString&, QString*)>& write,
                   const char* source);

// Closing a store: saves when modified and clears the flag when the save worked.
BOOL CloseModified(BOOL& modified, const std::function<BOOL()>& save);

} // namespace kavra::datakeeper
