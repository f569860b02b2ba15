/*
 * Creates and destroys the ladder control for a host that names it by its type id. Both functions
 * accept that one id only, and a control handed out by the first is given back to the second under
 * the same id, which deletes it.
 */
#include "LadderOrder/LadderOrderEntry.h"

#include "LadderOrder/HogaOrderWrapper.h"
#include "LogService/Log.h"

#include <QStringView>

#include <new>

namespace {

constexpr char16_t kLadderTypeId[] = u"Extend.LadderOrder.1";

bool IsLadderTypeId(const char16_t* typeId)
{
    // Null is tested first; the comparison is exact, including case.
    return typeId && QStringView(typeId) == QStringView(kLadderTypeId);
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    if (!IsLadderTypeId(typeId)) {
        CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    // When memory runs out this gives null instead of an exception, and the caller receives null
    // just as for an unknown id.
    auto* wrapper = new (std::nothrow) CHogaOrderWrapper;
    return wrapper ? static_cast<CCtrlBase*>(wrapper) : nullptr;
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    // With another id the control is left untouched and still belongs to the caller.
    if (!IsLadderTypeId(typeId) || !control)
        return;
    // The wrapper's destructor is virtual through its script part.
    delete control;
}
