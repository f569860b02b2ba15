// The chart screen's "기준선" button: the base-line dialog of the chart's price pane, whose
// "Show/Hide" takes the chart's base lines off and puts them back.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSoloDlg.h"
#include "ChartDialogs/NoticeLineDlg.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartPaint/BasicBlock.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace {

namespace ids = object_dialog_ids;

// Yields null when the control is not a button, so the tests below assert on the show check before
// they click it.
QAbstractButton* ButtonOf(CDialog& dialog, UINT id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// The assertion here ends this helper alone and not the test that called it; callers find out
// through HasFatalFailure or a later wait that fails.
void PressScreenButton(const ChartScreen& s, const char* name)
{
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QString::fromLatin1(name));
    ASSERT_TRUE(button && button->GetCtrlWindow()) << name;
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
}

// The settings menu's "기준선설정" with the box of that text checked and confirmed.
void ShowBaseLineFromSettings(const ChartScreen& s, const QString& text)
{
    bool confirmed = false;
    // A std::function, so that the lambda can call itself by name. Each try is one 20 ms single
    // shot, and starting from 250 gives up to 251 tries, about five seconds. `tries` is captured
    // by value because the call that set it has returned by the time the timer fires.
    std::function<void(int)> inside = [&](int tries) {
        QTimer::singleShot(20, [&, tries] {
            auto* frame = OpenDialog<CConfigMainFrameDlg>();
            CConfigSoloDlg* solo = frame ? frame->GetConfigSoloDlg() : nullptr;
            if (!solo || !solo->Page()) {
                if (tries > 0)
                    inside(tries - 1);
                return;
            }
            // A box that is already checked is left alone, since a click would turn its line off.
            for (auto* box : solo->Page()->findChildren<QCheckBox*>())
                if (box->text() == text && !box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            // Without an OK button `confirmed` stays false, and the wait at the end of the
            // function reports it.
            if (auto* ok = qobject_cast<QAbstractButton*>(solo->GetDlgItem(IDC_CONFIG_OK))) {
                QTest::mouseClick(ok, Qt::LeftButton);
                confirmed = true;
            }
        });
    };
    QStringList entries;
    // Set up before the press below, which is what brings the menu up.
    ChooseFromChartMenu(QStringLiteral("기준선설정"), entries, [&] { inside(250); });
    PressScreenButton(s, "settingsMenu");
    ASSERT_TRUE(WaitUntil([&] { return confirmed; })) << "no base-line settings: " << entries.join(u' ').toStdString();
}

// Presses "기준선" and runs `inside` on the dialog it opens.
void WithBaseLineDialog(const ChartScreen& s, std::function<void(CNoticeLineDlg&)> inside)
{
    bool ran = false;
    OnNextDialog<CNoticeLineDlg>(inside, ran);
    PressScreenButton(s, "baseLine");
    // Waits for the dialog to be gone as well, so `inside` has to close it with one of its
    // buttons.
    ASSERT_TRUE(WaitUntil([&] { return ran && !OpenDialog<CNoticeLineDlg>(); })) << "the button opened no base-line dialog";
}

} // namespace

TEST(ChartBaseLineDialogScreen, ShowHideTakesTheBaseLinesOffAndOKPutsThemBack)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ShowBaseLineFromSettings(s, QStringLiteral("종가"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetBaseLineCount() > 0; })) << "the chart shows no base line";
    // A copy, so `close` below keeps the values from before the dialog even after the pane's own
    // record changes.
    const tagBaseLineInfo before = s.pane->GetBaseLineInfo();
    ASSERT_EQ(before.nShow, 1);
    const tagBaseLineEntry& close = before.lines[7];
    ASSERT_NE(close.nOn, 0);
    // COLORREF keeps red in its low byte and QRgb keeps blue there, so the channels are moved one
    // by one: 0x000000FF becomes qRgb(255, 0, 0).
    const QRgb colour = qRgb(GetRValue(close.crColor), GetGValue(close.crColor), GetBValue(close.crColor));
    // Redraws before grabbing, so that the count reflects the pane's present state. Counts are
    // only compared with each other, as other parts of the chart may have a similar colour.
    const auto linePixels = [&] {
        s.window->RedrawChart();
        return PixelsNearColour(s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32), 0.0, 1.0, colour);
    };
    const int shown = linePixels();

    // Show/Hide cleared and applied: the lines go while the dialog is still open; Close keeps it.
    bool wasChecked = false;
    // Neither 0 nor 1, so a callback that never ran cannot pass for a hidden state.
    int showAfterApply = -1;
    WithBaseLineDialog(s, [&](CNoticeLineDlg& dialog) {
        QAbstractButton* check = ButtonOf(dialog, ids::IDC_NOTICE_CHECK_SHOW);
        ASSERT_TRUE(check);
        wasChecked = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QTest::mouseClick(ButtonOf(dialog, ids::IDC_NOTICE_BUTTON_APPLY), Qt::LeftButton);
        // Read between Apply and Close, which shows that Apply alone changed the pane.
        showAfterApply = s.pane->GetBaseLineInfo().nShow;
        QTest::mouseClick(ButtonOf(dialog, ids::IDC_NOTICE_BUTTON_CANCEL), Qt::LeftButton);
    });
    EXPECT_TRUE(wasChecked) << "the dialog did not open with the pane's shown lines";
    EXPECT_EQ(showAfterApply, 0);
    const tagBaseLineInfo hidden = s.pane->GetBaseLineInfo();
    EXPECT_EQ(hidden.nShow, 0);
    // Hiding clears only the common nShow; each line keeps its own nOn and colour, which is what
    // lets the same lines come back.
    EXPECT_EQ(hidden.lines[7].nOn, close.nOn) << "the dialog changed a line entry";
    EXPECT_EQ(hidden.lines[7].crColor, close.crColor);
    const int gone = linePixels();
    EXPECT_LT(gone, shown) << "the base line is still drawn";

    // Reopened, the check starts cleared; ticked again and confirmed, the lines come back.
    bool reopenedChecked = true;
    WithBaseLineDialog(s, [&](CNoticeLineDlg& dialog) {
        QAbstractButton* check = ButtonOf(dialog, ids::IDC_NOTICE_CHECK_SHOW);
        ASSERT_TRUE(check);
        reopenedChecked = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QTest::mouseClick(ButtonOf(dialog, ids::IDC_NOTICE_BUTTON_SAVE), Qt::LeftButton);
    });
    // Started as true, so this also fails if the callback never reached the check.
    EXPECT_FALSE(reopenedChecked);
    EXPECT_EQ(s.pane->GetBaseLineInfo().nShow, 1);
    EXPECT_GT(linePixels(), gone) << "OK did not bring the base line back";

    // Close alone sends nothing.
    WithBaseLineDialog(s, [&](CNoticeLineDlg& dialog) {
        QAbstractButton* check = ButtonOf(dialog, ids::IDC_NOTICE_CHECK_SHOW);
        ASSERT_TRUE(check);
        // nShow is 1 here, so the click clears the check; had Close applied it, the pane would
        // read 0 below.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QTest::mouseClick(ButtonOf(dialog, ids::IDC_NOTICE_BUTTON_CANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(s.pane->GetBaseLineInfo().nShow, 1);
}
