// The event alarm list: the "@" texts as rows, newest on top, clear, hide and show, its
// place over the control, and its transparency through the platform's window call.

#include "EventAlarmDlg.h"
#include "RecordingWindow.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartHost/ChartHostResources.h"
#include "platform/WinStyles.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QPushButton>
#include <QFrame>
#include <QSpinBox>
#include <QTest>

namespace {

// Gives each test a shown control at a known place and an alarm window already created for it but
// not yet shown. A failed creation ends the test before its body runs.
class EventAlarm : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.setGeometry(100, 80, 800, 600);
        control.show();
        ASSERT_TRUE(alarm.CreateAlarmDlg(&control));
    }
    QString Cell(int row, int column) const { return alarm.GetList()->GetItemText(row, column); }
    int Rows() const { return alarm.GetList()->GetItemCount(); }

    // Declared before the alarm, which is given its address: members are destroyed in reverse
    // order, so the alarm goes first.
    RecordingWindow control;
    CEventAlaramDlg alarm{&control};
};

// The list and the opacity field stand in bordered places of the template, and the list
// shows its frame.
TEST_F(EventAlarm, TheListAndTheOpacityFieldHaveTheirBorder)
{
    // Stays in force to the end of the test, so the template lookup below runs under it.
    const chart_host::DllInstanceSwitcher resources;
    const chart_dialogs::DialogTemplate* dialog = chart_dialogs::FindDialogTemplate(event_alarm::IDD_EVENT_ALARM);
    ASSERT_TRUE(dialog);
    for (const UINT id : {UINT(event_alarm::IDC_LIST), UINT(event_alarm::IDC_OPACITY)}) {
        const auto control = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                          [id](const chart_dialogs::ControlTemplate& c) { return c.id == id; });
        // Has to be a fatal check, because the next line dereferences the iterator.
        ASSERT_NE(control, dialog->controls.end()) << id;
        EXPECT_TRUE(control->style & WS_BORDER) << id;
    }
    ASSERT_TRUE(alarm.GetList());
    EXPECT_NE(alarm.GetList()->frameShape(), QFrame::NoFrame);
}

TEST_F(EventAlarm, TextsBecomeRowsAtTheTop)
{
    EXPECT_FALSE(alarm.isVisible());
    EXPECT_EQ(alarm.windowTitle(), QStringLiteral("차트 이벤트 결과 목록"));
    // The cells depend on the number of "@" signs. One splits the text into time and message; with
    // two, the third part ("12345") is dropped; with none or three the row is still added, but
    // both cells stay empty.
    struct Row {
        const char* text;
        const char* when;
        const char* what;
    } rows[] = {
        {"10:15@종가 상향돌파", "10:15", "종가 상향돌파"},
        {"@나머지 전부", "", "나머지 전부"},
        {"10:16@", "10:16", ""},
        {"10:17@거래량 급증@12345", "10:17", "거래량 급증"},
        {"구분자 없음", "", ""},
        {"a@b@c@d", "", ""},
    };
    for (const Row& row : rows) {
        alarm.AddAlarmMessage(QString::fromUtf8(row.text));
        // Row 0 is read after each text because a new row goes in at the top and pushes the older
        // ones down; after six texts the first one stands in row 5.
        EXPECT_EQ(Cell(0, 0), QString::fromUtf8(row.when)) << row.text;
        EXPECT_EQ(Cell(0, 1), QString::fromUtf8(row.what)) << row.text;
        EXPECT_TRUE(alarm.GetList()->GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED) << row.text;
    }
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(Cell(5, 0), QStringLiteral("10:15"));
    // Adding does not show the window.
    EXPECT_FALSE(alarm.isVisible());

    // Clearing empties the list but leaves it usable: the next text is row 0 of a list of one.
    QTest::mouseClick(alarm.GetButton(event_alarm::IDC_CLEAR), Qt::LeftButton);
    EXPECT_EQ(Rows(), 0);
    alarm.AddAlarmMessage(QStringLiteral("11:00@새 알림"));
    EXPECT_EQ(Rows(), 1);
}

TEST_F(EventAlarm, ShownCentredHiddenByCloseAndEnterNotEscape)
{
    alarm.show();
    alarm.SetAlarmPos();
    const QRect p(control.mapToGlobal(QPoint(0, 0)), control.size());
    const QRect d = alarm.frameGeometry();
    // The centre is taken from left and left + width, not from QRect::right(), which is one less.
    // A control starting at 100 and 800 wide has its centre at (100 + 900) / 2 = 500, and half the
    // alarm's width is taken off that.
    EXPECT_EQ(d.left(), (p.left() + p.left() + p.width()) / 2 - d.width() / 2);
    EXPECT_EQ(d.top(), (p.top() + p.top() + p.height()) / 2 - d.height() / 2);

    QTest::keyClick(&alarm, Qt::Key_Escape);
    EXPECT_TRUE(alarm.isVisible());
    // With the focus on the list, Return is not a press of a focused button; the window itself has
    // to hide on it.
    alarm.GetList()->setFocus();
    QTest::keyClick(&alarm, Qt::Key_Return);
    EXPECT_FALSE(alarm.isVisible());

    alarm.AddAlarmMessage(QStringLiteral("12:00@첫째"));
    alarm.show();
    QTest::mouseClick(alarm.GetButton(event_alarm::IDC_CLOSE), Qt::LeftButton);
    EXPECT_FALSE(alarm.isVisible());
    // Hiding keeps the rows.
    EXPECT_EQ(Rows(), 1);
}

TEST_F(EventAlarm, ApplySetsTheWindowsAlpha)
{
    EXPECT_DOUBLE_EQ(alarm.windowOpacity(), 1.0);
    EXPECT_EQ(alarm.GetOpacitySpin()->minimum(), 50);
    EXPECT_EQ(alarm.GetOpacitySpin()->maximum(), 100);
    // The alpha is percent * 255 / 100 with the fraction cut off: 50 gives 127.5 and so 127, 75
    // gives 191.25 and so 191.
    const struct {
        int percent;
        int alpha;
    } rows[] = {{50, 127}, {75, 191}, {100, 255}};
    for (const auto& row : rows) {
        alarm.GetOpacitySpin()->setValue(row.percent);
        QTest::mouseClick(alarm.GetButton(event_alarm::IDC_APPLY), Qt::LeftButton);
        // The tolerance is half an alpha step, fine enough to tell 127 from 128.
        EXPECT_NEAR(alarm.windowOpacity(), row.alpha / 255.0, 0.5 / 255.0) << row.percent;
    }
    // Below the range the spin keeps its least value.
    alarm.GetOpacitySpin()->setValue(10);
    EXPECT_EQ(alarm.GetOpacitySpin()->value(), 50);
}

// Works without the fixture, because the other resource handle has to be in force before
// CreateAlarmDlg runs, and the fixture creates its alarm in SetUp.
TEST(EventAlarmTemplate, BuiltFromChartHostsTemplateWithTheHandleRestored)
{
    RecordingWindow control;
    CEventAlaramDlg alarm(&control);
    // Another module's handle in force: ChartHost's own template is used all the same.
    chart_dialogs::AfxSetResourceHandle(&chart_dialogs::ProgramResources());
    ASSERT_TRUE(alarm.CreateAlarmDlg(&control));
    // The creation may switch the handle while it builds the window, but must leave the caller's
    // handle in force afterwards.
    EXPECT_EQ(chart_dialogs::AfxGetResourceHandle(), &chart_dialogs::ProgramResources());
    EXPECT_EQ(alarm.GetTemplateId(), UINT(event_alarm::IDD_EVENT_ALARM));
    EXPECT_TRUE(alarm.HasSkinFrame());
    EXPECT_EQ(alarm.Caption(), QStringLiteral("차트 이벤트 결과 목록"));
    EXPECT_EQ(alarm.GetDlgItem(event_alarm::IDC_LIST), alarm.GetList());
    EXPECT_EQ(alarm.GetDlgItem(event_alarm::IDC_OPACITY), alarm.GetOpacitySpin());
    EXPECT_EQ(alarm.GetOpacitySpin()->text(), QStringLiteral("100"));
    for (int id : {event_alarm::IDC_APPLY, event_alarm::IDC_CLEAR, event_alarm::IDC_CLOSE})
        EXPECT_NE(alarm.GetButton(id), nullptr) << id;
    EXPECT_EQ(alarm.GetButton(event_alarm::IDC_CLOSE)->text(), QStringLiteral("종료"));
    // The list's columns fall short of its width by 22 or 23 pixels.
    const int w = alarm.GetList()->width() - 2 * alarm.GetList()->frameWidth();
    // The first column needs a positive width, which takes an inner width of at least 286: 286 / 2
    // - 142 = 1.
    ASSERT_GT(w / 2 - 142, 0);
    // Both widths start from the halved inner width, so an odd pixel is lost. For 400 the columns
    // are 58 and 320, together 378 and 22 short; for 401 they are the same and 23 short.
    EXPECT_EQ(alarm.GetList()->columnWidth(0), w / 2 - 142);
    EXPECT_EQ(alarm.GetList()->columnWidth(1), w / 2 + 120);
    EXPECT_FALSE(alarm.isVisible());
}

} // namespace
