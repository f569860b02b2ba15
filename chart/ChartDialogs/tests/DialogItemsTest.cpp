// A dialog's controls by id: the first control carrying the id, also after controls came,
// went, were bound in a template's place or changed their id between look-ups.
#include "DialogTestSupport.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartWidgets/HotStatic.h"
#include "platform/DlgCtrlId.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace chart_dialogs;

TEST(DialogItems, LookUpsFollowControlsThatComeGoAndChangeTheirIds)
{
    constexpr UINT kTemplate = 64002;
    DialogTemplate controls;
    controls.units = QSize(100, 60);
    controls.controls = {
        {1, QStringLiteral("Static"), QStringLiteral("one"), QRect(0, 0, 40, 10), 0},
        {2, QStringLiteral("Static"), QStringLiteral("two"), QRect(0, 12, 40, 10), 0},
        {3, QStringLiteral("Static"), QStringLiteral("three"), QRect(0, 24, 40, 10), 0},
        {5, QStringLiteral("Static"), QStringLiteral("first five"), QRect(0, 36, 40, 10), 0},
        {5, QStringLiteral("Static"), QStringLiteral("second five"), QRect(0, 48, 40, 10), 0},
    };
    dialog_tests::AddProgramTemplate(kTemplate, controls);
    CDialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    const auto text = [&](UINT id) {
        auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
        return label ? label->text() : QString();
    };
    EXPECT_EQ(text(1), QStringLiteral("one"));
    EXPECT_EQ(text(3), QStringLiteral("three"));
    // Two controls of one id: the first of the dialog's controls.
    EXPECT_EQ(text(5), QStringLiteral("first five"));
    EXPECT_EQ(dialog.GetDlgItem(4), nullptr);

    // Bound in a place: the new control, the template's one gone.
    QWidget* placeholder = dialog.GetDlgItem(2);
    CHotStatic* bound = dialog.BindDlgItem<CHotStatic>(2);
    ASSERT_TRUE(bound);
    EXPECT_EQ(dialog.GetDlgItem(2), bound);
    EXPECT_NE(dialog.GetDlgItem(2), placeholder);

    // Deleted, then a new control under the id.
    delete dialog.GetDlgItem(3);
    EXPECT_EQ(dialog.GetDlgItem(3), nullptr);
    auto* added = new QLabel(QStringLiteral("new three"), &dialog);
    SetDlgCtrlID(added, 3);
    EXPECT_EQ(text(3), QStringLiteral("new three"));

    // An id changed after the look-ups: found under the new one only.
    QWidget* one = dialog.GetDlgItem(1);
    SetDlgCtrlID(one, 4);
    EXPECT_EQ(dialog.GetDlgItem(1), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(4), one);

    // A control moved to another window is no longer the dialog's.
    QWidget elsewhere;
    added->setParent(&elsewhere);
    EXPECT_EQ(dialog.GetDlgItem(3), nullptr);
    // The second of the two controls of one id is found once the first is gone.
    delete dialog.GetDlgItem(5);
    EXPECT_EQ(text(5), QStringLiteral("second five"));
}
