/*
 * Checks which set of dialog templates a lookup uses as resource scopes open and close, and how
 * the library joins the resource chain. A host template with the same id as one of the library's
 * makes the current choice visible through the text of its first control. Scopes change the
 * current handle on construction and put the previous one back on destruction, so they must nest.
 */
#include "DialogTestSupport.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/Modules.h"

#include <gtest/gtest.h>

using namespace chart_dialogs;

namespace {

// The host program's own template of the message window's id, with one control.
void AddHostMessageTemplate()
{
    DialogTemplate host;
    host.units = QSize(50, 10);
    host.controls = {{1, QStringLiteral("Static"), QStringLiteral("host"), QRect(0, 0, 50, 10)}};
    dialog_tests::AddProgramTemplate(IDD_MESSAGE_DLG, host);
}

// Gives a marker text when the template is missing or has no controls, so a failed lookup shows up
// as a mismatch instead of a crash.
QString FirstText(UINT id)
{
    const DialogTemplate* found = FindDialogTemplate(id);
    return found && !found->controls.isEmpty() ? found->controls[0].text : QStringLiteral("<none>");
}

} // namespace

TEST(ResourceScopes, ALibraryScopeChoosesItsOwnTemplateAndNestedScopesRestoreInReverse)
{
    AddHostMessageTemplate();
    const HINSTANCE before = AfxGetResourceHandle();
    EXPECT_EQ(before, &ProgramResources());
    EXPECT_EQ(FirstText(IDD_MESSAGE_DLG), QStringLiteral("host"));
    // The library's templates are found through the chain where the host has none.
    EXPECT_EQ(FirstText(IDD_STATUS_PROGRESS_DLG), QStringLiteral(""));
    {
        DllInstanceSwitcher outer;
        EXPECT_EQ(AfxGetResourceHandle(), &ChartDialogsResources());
        EXPECT_EQ(FirstText(IDD_MESSAGE_DLG), QStringLiteral("서버 조회 중입니다."));
        {
            chart_dialogs::SET_RESOURCE_HANDLE inner(L"program");
            EXPECT_EQ(AfxGetResourceHandle(), &ProgramResources());
            EXPECT_EQ(FirstText(IDD_MESSAGE_DLG), QStringLiteral("host"));
            {
                // A module name that is not loaded gives a null handle, and under it even a
                // template that the chain supplied earlier is not found.
                chart_dialogs::SET_RESOURCE_HANDLE missing(L"NotLoaded.dll");
                EXPECT_EQ(AfxGetResourceHandle(), nullptr);
                EXPECT_EQ(FindDialogTemplate(IDD_STATUS_PROGRESS_DLG), nullptr);
            }
            EXPECT_EQ(AfxGetResourceHandle(), &ProgramResources());
        }
        EXPECT_EQ(AfxGetResourceHandle(), &ChartDialogsResources());
        // The name matches whatever its letter case. This scope is destroyed before outer, so the
        // handle returns to the library first and then to the starting one.
        chart_dialogs::SET_RESOURCE_HANDLE byName(L"chartdialogs.DLL");
        EXPECT_EQ(AfxGetResourceHandle(), &ChartDialogsResources());
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

TEST(ResourceScopes, TheInitExportJoinsTheChainAgainHarmlessly)
{
    // Counts are compared with this starting value because the library may already be in the chain
    // more than once. Two direct calls give once + 2, and the call through the export gives once +
    // 3.
    const int once = ResourceChainCount(&ChartDialogsResources());
    EXPECT_GE(once, 1);
    InitMovrentaExtDLL();
    InitMovrentaExtDLL();
    EXPECT_EQ(ResourceChainCount(&ChartDialogsResources()), once + 2);
    EXPECT_EQ(GetModuleResources(QStringLiteral("ChartDialogs.dll")), &ChartDialogsResources());
    EXPECT_NE(FindDialogTemplate(IDD_STATUS_PROGRESS_DLG), nullptr);

    // A host finds the export by its plain name in the loaded library.
    QString error;
    HMODULE library = LoadLibrary(QStringLiteral("ChartDialogs.dll"), 0, &error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    auto init = reinterpret_cast<void (*)()>(GetProcAddress(library, "InitMovrentaExtDLL"));
    ASSERT_NE(init, nullptr);
    init();
    // The count rises on the same resource object, so the loaded library shares its state with the
    // code the test calls directly.
    EXPECT_EQ(ResourceChainCount(&ChartDialogsResources()), once + 3);
    FreeLibrary(library);
}
