#include "BuildPaths.h"
#include "CommonKit/ITypeImpl.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// The sample installation's registry reaches the built picker and candle box libraries
// by their configured names, as the terminal loads them.
TEST(SampleRegistry, MakesThePickerAndTheCandleBox)
{
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) {
        ADD_FAILURE() << "a message box";
        return IDOK;
    });
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                          RootFile(QStringLiteral("sample/Data/CtrlRegistry.xml")));
    CCtrlFactory::ClearMemory();
    ASSERT_EQ(CCtrlFactory::Load(), 1);
    for (const QString& id : {QStringLiteral("StockCodeCombo.Stock.1"), QStringLiteral("Extend.BarsCtrl.1")}) {
        ITypeImpl* control = CCtrlFactory::CreateControlFromFactory(id);
        ASSERT_NE(control, nullptr) << id.toStdString();
        EXPECT_EQ(control->GetClassNameW(), id);
        CCtrlFactory::DestroyControlFromFactory(id, control);
    }
    CCtrlFactory::ClearMemory();
    SetMessageBoxHook(previous);
}

} // namespace
