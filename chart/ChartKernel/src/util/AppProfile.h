#pragma once

#include <QString>

// The application profile of the chart windows: one registry key per section under
// HKEY_CURRENT_USER, "Software\Kavra\<application name>\<section>", as an application's
// own key.
QString AppProfileKey(const QString& section);
