/*
 * Packs its variadic arguments into a va_list for the engine's CallMemberV and returns that call's
 * answer.
 */
#include "ScriptCalls.h"

#include <cstdarg>

int CallMember(IScript* engine, const QString& member, const QString& object, void*& result, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int ok = engine->CallMemberV(member, object, result, format, values);
    va_end(values);
    return ok;
}
