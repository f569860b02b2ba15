// The borders a dialog template gives its controls: a line for WS_BORDER, a sunken edge for a
// static's SS_SUNKEN, none otherwise; the dialog's own control bound in a place gets its border.
#include "DialogTestSupport.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ObjectPickerIds.h"
#include "ChartWidgets/HotStatic.h"
#include "platform/WinStyles.h"

#include "formulapages/FormulaPagesIds.h"

#include <gtest/gtest.h>

#include <QFrame>

using namespace chart_dialogs;

TEST(DialogTemplateBorder, ControlsGetTheBorderTheirStyleAsksFor)
{
    constexpr UINT kTemplate = 64001;
    DialogTemplate borders;
    borders.units = QSize(100, 60);
    borders.controls = {
        {1, QStringLiteral("Static"), QStringLiteral("line"), QRect(0, 0, 40, 10), WS_BORDER},
        {2, QStringLiteral("Static"), QStringLiteral("sunken"), QRect(0, 12, 40, 10), SS_SUNKEN},
        {3, QStringLiteral("Static"), QStringLiteral("plain"), QRect(0, 24, 40, 10), 0},
        {4, QStringLiteral("Static"), QString(), QRect(0, 36, 40, 10), WS_BORDER},
    };
    dialog_tests::AddProgramTemplate(kTemplate, borders);
    CDialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    const auto shape = [&](UINT id) {
        auto* frame = qobject_cast<QFrame*>(dialog.GetDlgItem(id));
        return frame ? std::make_pair(frame->frameShape(), frame->frameShadow()) : std::make_pair(QFrame::NoFrame, QFrame::Plain);
    };
    EXPECT_EQ(shape(1), std::make_pair(QFrame::Box, QFrame::Plain));
    EXPECT_EQ(shape(2), std::make_pair(QFrame::Panel, QFrame::Sunken));
    EXPECT_EQ(shape(3).first, QFrame::NoFrame);
    // A control of the dialog's own class in a bordered place.
    CHotStatic* bound = dialog.BindDlgItem<CHotStatic>(4);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->frameShape(), QFrame::Box);
}

// The library's own templates give a border to the controls their dialogs draw with one:
// the picker panes' trees and list (the panes themselves have none) and the formula pages'
// variable list.
TEST(DialogTemplateBorder, TheLibrarysTemplatesGiveTheirFramedControlsABorder)
{
    struct Case {
        const char* name;
        UINT dialog, control;
    };
    using namespace object_picker;
    const Case cases[] = {
        {"indicator picker tree", IDD_OBJ_INDICA, IDC_PICKER_TREE},
        {"user picker tree", IDD_OBJ_USER, IDC_PICKER_TREE},
        {"signal picker tree", IDD_OBJ_ANALY, IDC_PICKER_TREE},
        {"strategy picker list", IDD_OBJ_OPTIMIZE, IDC_PICKER_LIST},
        {"market picker tree", IDD_OBJ_MARKET, IDC_PICKER_TREE},
        {"region picker tree", IDD_OBJ_REGION, IDC_PICKER_TREE},
        {"strategy page variables", formula_page_ids::IDD_STRATEGY_PAGE, formula_page_ids::IDC_LIST_VARIABLE},
    };
    const DllInstanceSwitcher library;
    for (const Case& c : cases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.dialog);
        ASSERT_TRUE(dialog) << c.name;
        const ControlTemplate* control = nullptr;
        for (const ControlTemplate& each : dialog->controls)
            if (each.id == c.control)
                control = &each;
        ASSERT_TRUE(control) << c.name;
        EXPECT_TRUE(control->style & WS_BORDER) << c.name;
        EXPECT_FALSE(dialog->style & WS_BORDER) << c.name << ": the dialog itself has none";
    }
}
