#include "BuildPaths.h"
#include "CommonKit/ITypeImpl.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// The sample installation's registry reaches the built library by its configured name
// "LadderOrder.dll", as the terminal loads it, and tags the ladder with its id.
TEST(LadderOrderWrapperRegistry, TheSampleRegistryMakesTheLadderFromTheLibrary)
{
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString& text, const QString&, UINT) {
        ADD_FAILURE() << "a message box: " << text.toStdString();
        return IDOK;
    });
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                          RootFile(QStringLiteral("sample/Data/CtrlRegistry.xml")));
    CCtrlFactory::ClearMemory();
    ASSERT_EQ(CCtrlFactory::Load(), 1);
    const QString id = QStringLiteral("Extend.LadderOrder.1");
    ITypeImpl* control = CCtrlFactory::CreateControlFromFactory(id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetClassNameW(), id);
    EXPECT_EQ(control->GetTag(), id);
    CCtrlFactory::DestroyControlFromFactory(id, control);
    CCtrlFactory::ClearMemory();
    SetMessageBoxHook(previous);
}

} // namespace
