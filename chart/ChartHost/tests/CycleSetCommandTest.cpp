// The data-period dialog the control opens: values go back to the caller only on OK.
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/CycleSetDlg.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Answers the next data-period dialog: user(dialog) types, then the button is pressed.
void AnswerCycleDialog(std::function<void(CCycleSetDlgEX&)> user, QString button, int triesLeft = 200)
{
    // The control's call blocks while its dialog is open, so the answer has to be queued before
    // DoCycleSetDlg is called; the timer then fires inside the dialog's own event loop.
    QTimer::singleShot(10, [user, button, triesLeft] {
        auto* dialog = dynamic_cast<CCycleSetDlgEX*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Each retry waits another 10 ms. With 200 tries left at the start the driver looks
            // for the dialog for about two seconds, then gives up without touching anything.
            if (triesLeft > 0)
                AnswerCycleDialog(user, button, triesLeft - 1);
            return;
        }
        user(*dialog);
        for (QPushButton* push : dialog->findChildren<QPushButton*>())
            if (push->text() == button)
                push->click();
        // A refused OK leaves the dialog open: the test closes it.
        if (dialog->isVisible())
            dialog->reject();
    });
}

class CycleSetCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message boxes go to this hook instead of the screen, since a real one would block the
        // test when OK is refused. TearDown puts the previous hook back.
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            prompts.append(text);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHook(previous); }

    CChartCtrl control;
    // Each value differs from the default at the same index, so a reset that comes back cannot be
    // mistaken for unchanged input.
    int minutes[8] = {2, 4, 6, 8, 10, 12, 14, 16};
    int ticks[8] = {20, 40, 60, 80, 100, 120, 140, 160};
    QStringList prompts;
    MessageBoxHook previous;
};

} // namespace

TEST_F(CycleSetCommand, OkReturnsTheEditedValuesAndResetGivesTheDefaults)
{
    AnswerCycleDialog([](CCycleSetDlgEX& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("차트 자료주기 설정"));
        EXPECT_EQ(dialog.Edit(1284)->text(), QStringLiteral("2")) << "the caller's values are shown";
        EXPECT_EQ(dialog.Edit(1336)->maxLength(), 3);
        // The field identifiers follow the array order: 1284 shows minutes[0], so 1287 comes back
        // as minutes[3]; 1335 comes back as ticks[6].
        dialog.Edit(1287)->setText(QStringLiteral("999"));
        dialog.Edit(1335)->setText(QStringLiteral("7"));
    }, QStringLiteral("확인"));
    EXPECT_EQ(control.DoCycleSetDlg(minutes, ticks), 1);
    EXPECT_EQ(minutes[3], 999);
    EXPECT_EQ(ticks[6], 7);
    EXPECT_EQ(ticks[7], 160);

    const int defaults[8] = {1, 3, 5, 10, 15, 30, 60, 120};
    AnswerCycleDialog([](CCycleSetDlgEX&) {}, QStringLiteral("초기화"));
    // Reset keeps the dialog open; the driver then cancels it: nothing comes back.
    EXPECT_EQ(control.DoCycleSetDlg(minutes, ticks), 0);
    EXPECT_EQ(minutes[3], 999);
    // Here the reset is pressed in the user step and the driver presses OK afterwards, so the
    // defaults do reach the caller, the same eight for both arrays.
    AnswerCycleDialog([](CCycleSetDlgEX& dialog) {
        for (QPushButton* push : dialog.findChildren<QPushButton*>())
            if (push->text() == QStringLiteral("초기화"))
                push->click();
    }, QStringLiteral("확인"));
    EXPECT_EQ(control.DoCycleSetDlg(minutes, ticks), 1);
    EXPECT_TRUE(std::equal(std::begin(defaults), std::end(defaults), minutes));
    EXPECT_TRUE(std::equal(std::begin(defaults), std::end(defaults), ticks));
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(CycleSetCommand, ValuesOutsideOneTo999CannotBeConfirmed)
{
    for (const char* typed : {"", "0", "abc", "-5"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        AnswerCycleDialog([typed](CCycleSetDlgEX& dialog) { dialog.Edit(1290)->setText(QString::fromLatin1(typed)); },
                          QStringLiteral("확인"));
        // The driver cancels the refused dialog, so the call returns 0 and minutes[6], the value
        // behind field 1290, is still 14 when the next text is tried.
        EXPECT_EQ(control.DoCycleSetDlg(minutes, ticks), 0);
        EXPECT_EQ(prompts.size(), 1) << "the range prompt";
        EXPECT_EQ(minutes[6], 14);
    }
    // A fourth character cannot be typed.
    CCycleSetDlgEX dialog;
    // QLineEdit applies its maximum length to setText as well and keeps the leading characters.
    dialog.Edit(1284)->setText(QStringLiteral("1234"));
    EXPECT_EQ(dialog.Edit(1284)->text(), QStringLiteral("123"));
}
