/*
 * Creates and destroys the board's control for a given type id, both entry points checking it
 * against one constant.
 */
#include "QuoteBoard/QuoteBoardEntry.h"

#include "QuoteBoard/DisplayboardWrapper.h"
#include "LogService/Log.h"

#include <QString>

namespace {

const char16_t kQuoteBoardTypeId[] = u"Extend.QuoteBoard.1";

bool IsQuoteBoardTypeId(const char16_t* typeId)
{
    return typeId && QString::fromUtf16(typeId) == QString::fromUtf16(kQuoteBoardTypeId);
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    // A null id counts as unknown too.
    if (!IsQuoteBoardTypeId(typeId)) {
        CLog::SetInfo(__LINE__, "QuoteBoard", CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    // The caller owns the control and gives it back through DestroyFormControl.
    return new CDisplayboardWrapper;
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!IsQuoteBoardTypeId(typeId) || !control)
        return;
    delete control;
}
