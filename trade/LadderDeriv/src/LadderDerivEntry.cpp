/*
 * Creates and deletes the library's single form control for a host that names it by type id, with
 * both calls checking the same id.
 */
#include "LadderDeriv/LadderDerivEntry.h"

#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderDerivLog.h"
#include "LogService/Log.h"

#include <QString>

#include <new>

namespace {

bool isLadderDerivTypeId(const char16_t* typeId)
{
    return typeId && QString::fromUtf16(typeId) == QLatin1String("Extend.LadderDeriv.1");
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    if (!isLadderDerivTypeId(typeId)) {
        CLog::SetInfo(__LINE__, kLadderDerivLogSource, CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    auto* wrapper = new (std::nothrow) CHogaJMWrapper;
    // The cast settles the base through which the pointer becomes an ITypeImpl. A failed
    // allocation gives null without a log line.
    return wrapper ? static_cast<CCtrlBindableBase*>(wrapper) : nullptr;
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!isLadderDerivTypeId(typeId) || !control)
        return;
    delete control;
}
