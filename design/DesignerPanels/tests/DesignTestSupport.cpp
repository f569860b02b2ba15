/*
 * Registers a global test environment during static initialisation, before any test runs, that
 * stores the data folder and registry path and then loads the control registry from scratch.
 */
#include "DesignTestSupport.h"

#include "BuildPaths.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

namespace {

class DesignerPanelsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Data"), TestDataDir());
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                              SourceFile(QStringLiteral("fixtures/CtrlRegistry.xml")));
        CCtrlFactory::ClearMemory();
        ASSERT_EQ(CCtrlFactory::Load(), 1);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DesignerPanelsEnvironment);

} // namespace

QString TestDataDir()
{
    // Made on the first call, shared by the whole run, deleted at exit.
    static QTemporaryDir dir;
    return dir.path();
}
