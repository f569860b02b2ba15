#pragma once

#include "platform/Export.h"

#include <QString>

class IFormCtrl;

// Saves the form as a complete form file at the path (Windows form allowed). The text goes
// to a temporary file beside it that replaces the old file only once it is complete, so a
// failed save (logged) leaves the file that was there as it was. 1 on success.
KAVRA_EXPORT int SaveFormFile(IFormCtrl* form, const QString& path);
