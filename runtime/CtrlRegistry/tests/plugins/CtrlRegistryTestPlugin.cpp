// A control library for the registry tests: it makes controls for two ids and counts the
// ones alive.
#include "TestPluginControls.h"

#include "platform/Export.h"

#include <QString>

namespace {

int g_live = 0;

bool known(const QString& id)
{
    return id == QLatin1String("Test.PlainCtrl.1") || id == QLatin1String("Test.OtherCtrl.1");
}

} // namespace

KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = QString::fromUtf16(typeId);
    if (!known(id))
        return nullptr;
    return static_cast<CCtrlBase*>(new CTestPluginCtrl(id, &g_live));
}

KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (control && known(QString::fromUtf16(typeId)))
        delete control;
}

KAVRA_EXTERN_C int TestPluginLiveControls()
{
    return g_live;
}
