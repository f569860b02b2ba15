// A control library that can make controls but has no DestroyFormControl of its own. It
// links FormControls, which exports one: the registry must not take that one for it.
#include "TestPluginControls.h"

#include "platform/Export.h"

#include <QString>

namespace {

int g_live = 0;

} // namespace

KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    return static_cast<CCtrlBase*>(new CTestPluginCtrl(QString::fromUtf16(typeId), &g_live));
}

KAVRA_EXTERN_C int TestPluginLiveControls()
{
    return g_live;
}
