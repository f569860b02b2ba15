#pragma once

#include <QString>

// Form files named by menus, scripts and configuration lie below the form folder. A name
// is joined to the folder only when it stays there: no absolute path, no drive, no ".."
// component.
namespace application {

// True when the name is relative and has no ".." component ("\" and "/" alike).
bool StaysInFolder(const QString& name);
// folder + separator + name, or an empty text (logged) when the name would leave the folder.
QString FormFileIn(const QString& folder, const QString& separator, const QString& name);

} // namespace application
