/*
 * Keeps one table from a routine's name to its binding: registrations fill it during loading, and
 * lookups and listings read it.
 */
#include "core/CoreRoutineRegistry.h"

#include <map>
#include <string>

namespace formula {

namespace {

// Filled while the library loads, read only afterwards.
std::map<std::string, RoutineBinding, std::less<>>& registry()
{
    // Built on first use, so a registration from another source file's static initialisation finds
    // the map ready.
    static std::map<std::string, RoutineBinding, std::less<>> routines;
    return routines;
}

} // namespace

bool RegisterCoreRoutine(const char* routine, RoutineBinding binding)
{
    // The first binding of a name stays; a duplicate changes nothing and returns false.
    return registry().emplace(routine, binding).second;
}

const RoutineBinding* FindCoreRoutine(std::string_view routine)
{
    const auto found = registry().find(routine);
    // Map nodes do not move, so the pointer outlasts later registrations.
    return found == registry().end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string_view, RoutineBinding>> RegisteredCoreRoutines()
{
    std::vector<std::pair<std::string_view, RoutineBinding>> routines;
    for (const auto& [name, binding] : registry())
        routines.emplace_back(name, binding);
    return routines;
}

} // namespace formula
