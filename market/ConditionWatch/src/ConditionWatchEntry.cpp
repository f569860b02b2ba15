/*
 * Plain functions through which a host makes and destroys the form control and the manager, and
 * reads the texts of a condition. The control functions act on one type id; the manager travels as
 * an untyped pointer that the caller hands back.
 */
#include "ConditionWatch/ConditionWatchEntry.h"

#include "ConditionWatch/CSWrapperFactory.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "FormControls/CtrlBindableBase.h"
#include "LogService/Log.h"

#include <QString>

namespace {

const char16_t kConditionWatchTypeId[] = u"Extend.ConditionWatch.1";

bool isOwnTypeId(const char16_t* typeId)
{
    return typeId && QString::fromUtf16(typeId) == QString::fromUtf16(kConditionWatchTypeId);
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    // An id that is null or foreign is logged and gives null.
    if (!isOwnTypeId(typeId)) {
        CLog::SetInfo(__LINE__, "ConditionWatch", 4);
        CLog::Log("Unknown Control %s", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    return CreateConditionWatchWrapper();
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!isOwnTypeId(typeId) || !control)
        return;
    delete control;
}

void* ConditionWatchCreateManager(QWidget* parent, IApplication* app)
{
    auto* manager = new ConditionWatchManager;
    manager->Create(parent, app);
    return manager;
}

void ConditionWatchDestroyManager(void* manager)
{
    // The pointer must be the one ConditionWatchCreateManager returned, since a cast from void*
    // restores no other type.
    delete static_cast<ConditionWatchManager*>(manager);
}

// Fills five strings, so fields must have room for them. Returns 0 and leaves them untouched when
// the id names no CDataCondition.
int ConditionWatchDescribeItem(void* manager, const char16_t* id, QString* fields)
{
    if (!manager || !id || !fields)
        return 0;
    auto* item = dynamic_cast<CDataCondition*>(
        static_cast<ConditionWatchManager*>(manager)->GetDataFromID(QString::fromUtf16(id)));
    if (!item)
        return 0;
    fields[0] = item->GetValue(QStringLiteral("MovingScreen"));
    fields[1] = item->GetValue(QStringLiteral("TargetIndex__Disp"));
    fields[2] = item->GetStringTargetValue();
    fields[3] = item->GetValue(QStringLiteral("Code"));
    fields[4] = item->GetContents();
    return 1;
}
