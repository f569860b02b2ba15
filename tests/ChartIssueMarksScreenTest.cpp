// Issue marks on the sample chart screen, end to end: on screen 0501's day chart the function
// strip's issue tool opens the issue dialog; a note of the item added on the newest bar's day,
// saved and shown with OK, stands on the chart as an arrow with its text box, which the pane
// keeps for its hit test; the marks' look set there is kept in the screen's settings file on
// OK only.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/ObjectIssueDlg.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"

#include "pane/DrawBlock.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTimer>

namespace {

using namespace logic_dialog_ids;

void Click(CObjectIssueDlg& dialog, UINT id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        button->click();
}

TEST(ChartIssueMarks, ANoteAddedInTheIssueDialogStandsOnItsBar)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const int newest = s.pane->GetEndIndex();
    const int day = int(bars->GetValue(ENPacketDataType(0), newest));
    const QDate date(day / 10000, day / 100 % 100, day % 100);
    ASSERT_TRUE(date.isValid()) << day;

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<CObjectIssueDlg>();
        if (!dialog)
            return;
        seen = true;
        Click(*dialog, IDC_ISSUE_RADIO_ITEM);
        if (auto* when = qobject_cast<QDateTimeEdit*>(dialog->GetDlgItem(IDC_ISSUE_DATE)))
            when->setDate(date);
        if (auto* text = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_ISSUE_EDIT_TEXT)))
            text->setText(QStringLiteral("실적 발표"));
        Click(*dialog, IDC_ISSUE_BUTTON_ADD);
        Click(*dialog, IDC_ISSUE_BUTTON_SAVE);
        if (auto* show = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_ISSUE_CHECK_SHOW_ITEM)))
            if (!show->isChecked())
                show->click();
        Click(*dialog, IDC_ISSUE_BUTTON_OK);
        if (dialog->isVisible())
            dialog->done(0);
    });
    s.chart->ChangeFUNCToolType(155, 1, 0);
    ASSERT_TRUE(seen) << "the issue tool opened no dialog";

    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const CObjectIndex& issues = price->m_IssueObject;
    ASSERT_EQ(issues.GetObjElementCount(), 3);
    const CObjectElement* item = issues.GetObjElement(2);
    ASSERT_TRUE(WaitUntil([&] {
        s.pane->DrawBasicBlock(ENDataParsingType(0));
        return item->GetIssueSubInfoCount() == 1 && item->GetSignalSize() == 1;
    }, 5000)) << "notes " << item->GetIssueSubInfoCount() << ", boxes " << item->GetSignalSize();
    EXPECT_EQ(item->GetIssueSubIndexes(), QList<int>{newest});
    // The box of the item's notes sits near the block's bottom edge, on the newest bar.
    const CRect box = item->GetSignal(0);
    const CRect block = price->m_rcBlock;
    EXPECT_TRUE(block.PtInRect(box.TopLeft())) << box.left << "," << box.top;
    EXPECT_GT(box.top, (block.top + block.bottom) / 2);
}

// The look of the marks set in the issue dialog: "적용" shows it on the chart and leaves the
// chart's "IssueInfos.inf" alone; "확인" shows it and keeps it there (section "ISSUEINFO"),
// so that the next chart of the screen starts from it. Opened again, the dialog starts from
// the look the chart shows.
TEST(ChartIssueMarks, TheMarksLookIsKeptInTheScreensFileOnlyWithOk)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString file =
        ResolvePath(GetPath_Local(s.chart->GetPathChtUser(), QStringLiteral("0501"))) + QStringLiteral("IssueInfos.inf");
    QFile::remove(file);
    struct Case {
        const char* what;
        UINT button;
        int size;
        bool kept;
        const char* opened; // the size the dialog shows when it opens, none when not checked
    } cases[] = {{"적용", IDC_ISSUE_BUTTON_APPLY, 13, false, nullptr}, {"확인", IDC_ISSUE_BUTTON_OK, 15, true, "13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        QString opened;
        QTimer::singleShot(0, [&] {
            auto* dialog = OpenDialog<CObjectIssueDlg>();
            if (!dialog)
                return;
            seen = true;
            if (QComboBox* size = dialog->SizeCombo()) {
                opened = size->currentText();
                size->setCurrentText(QString::number(c.size));
            }
            if (auto* show = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_ISSUE_CHECK_SHOW_ITEM)))
                if (!show->isChecked())
                    show->click();
            Click(*dialog, c.button);
            if (dialog->isVisible())
                Click(*dialog, IDC_ISSUE_BUTTON_CLOSE);
        });
        s.chart->ChangeFUNCToolType(155, 1, 0);
        ASSERT_TRUE(seen) << "the issue tool opened no dialog";
        if (c.opened)
            EXPECT_EQ(opened, QString::fromLatin1(c.opened));
        int shown = 0;
        EXPECT_EQ(s.pane->GetPriceIssueInfo(shown).FontSize, c.size) << "the chart does not show it";
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(QFile::exists(file), c.kept);
        if (c.kept)
            EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("ISSUEINFO"), QStringLiteral("FontSize"), -1, file), c.size);
    }
}

} // namespace
