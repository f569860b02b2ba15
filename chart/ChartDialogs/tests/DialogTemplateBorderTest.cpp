// The borders a dialog template gives its controls: a line for WS_BORDER, a sunken edge for a
// static's SS_SUNKEN, none otherwise; the dialog's own control bound in a place gets its border.
#include "DialogTestSupport.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartWidgets/HotStatic.h"
#include "platform/WinStyles.h"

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
