#include "BuildPaths.h"
#include "CommonKit/ITypeImpl.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// The sample installation's registry reaches the built library by its configured name
// "TradeControls.dll", as the terminal loads it, and tags the account combo with its id.
TEST(TradeControlsRegistry, TheSampleRegistryMakesTheAccountComboFromTheLibrary)
{
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) {
        ADD_FAILURE() << "a message box";
        return IDOK;
    });
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                          RootFile(QStringLiteral("sample/Data/CtrlRegistry.xml")));
    CCtrlFactory::ClearMemory();
    ASSERT_EQ(CCtrlFactory::Load(), 1);
    const QString id = QStringLiteral("TradeControls.AcctCtrl.1");
    ITypeImpl* control = CCtrlFactory::CreateControlFromFactory(id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetClassNameW(), id);
    EXPECT_EQ(control->GetTag(), id);
    CCtrlFactory::DestroyControlFromFactory(id, control);
    CCtrlFactory::ClearMemory();
    SetMessageBoxHook(previous);
}

} // namespace
