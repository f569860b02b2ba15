#include "QuorixNetDataSource/QuorixNetDataSourceEntry.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "LogService/Log.h"

#include <new>

namespace {

const QString kTypeId = QStringLiteral("DataSource.QuorixNet.1");

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    if (id != kTypeId) {
        CLog::SetInfo(__LINE__, "DataSourceQuorixNet", CLog::LOG_ERROR);
        CLog::Log("Unknown Control %s", id);
        return nullptr;
    }
    // No exception leaves the library: an object that cannot be made is null.
    try {
        CCtrlBase* control = new CQuorixNetDataSourceImpl;
        return control;
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId || QString::fromUtf16(typeId) != kTypeId)
        return;
    delete control;
}
