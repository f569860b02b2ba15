#pragma once

#include "RuntimeInterfaces/IScript.h"

#include <QString>

// Calls a member of an engine's object with a variadic format, as the runtime does.
int CallMember(IScript* engine, const QString& member, const QString& object, void*& result, LPCWSTR format, ...);
