// A named workspace comes back through the chart control's workspace menu: on the sample's
// chart screen 0501, against the double, the one-frame chart is saved under a name as the
// workspace window saves it, a second frame is added, and picking the name in the
// "차트틀" menu the host opens brings back the one frame with its data; its "등록및삭제"
// opens the workspace window over a picture of the chart as it stands. A workspace saved
// in that window under a name opens from it again.
#include "ChartScreenSupport.h"

#include "ChartDialogs/FrameWorkSpaceDlg.h"
#include "ChartDialogs/FrameWorkSpaceIds.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

TEST(ChartReopen, AWorkspaceSavedUnderANameComesBackFromTheWorkspaceMenu)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.chart->GetChartFrameSize(), 1);
    const HWND control = s.chart->GetChartHandle();
    ASSERT_EQ(::SendMessage(control, WM_CHART_WORKSPACE_SAVE, reinterpret_cast<WPARAM>(u"OneFrame"),
                            reinterpret_cast<LPARAM>(u"one@1@0@0")),
              1);
    s.chart->ChangeFrameSize(0, 0, 0);
    ASSERT_EQ(s.chart->GetChartFrameSize(), 2);

    // The host opens the workspace menu; the user picks the saved name.
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction* pick = nullptr;
        for (QAction* action : popup->actions()) {
            offered << action->text();
            if (action->text() == QStringLiteral("OneFrame"))
                pick = action;
        }
        if (pick)
            popup->setActiveAction(pick);
        QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
    });
    s.chart->ShowFormMenu(1, CPoint(20, 20));
    ASSERT_TRUE(offered.contains(QStringLiteral("등록및삭제"))) << offered.join(u',').toStdString();
    ASSERT_TRUE(offered.contains(QStringLiteral("OneFrame"))) << offered.join(u',').toStdString();
    EXPECT_EQ(s.chart->GetChartFrameSize(), 1);
    const int frameId = s.chart->GetChartID(0);
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << "the loaded workspace's frame got no data";
}

// The screen's "차트틀" button, then "등록및삭제": the workspace window opens, and the
// preview it offers for a workspace saved now is a picture of the whole chart control.
TEST(ChartReopen, TheWorkspaceWindowOpensOverAPictureOfTheWholeChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString images = ResolvePath(GetPath_Local_Image(s.chart->GetPathChtUser(), QStringLiteral("0501")));
    QFile::remove(images + QStringLiteral("TempWorkspace.jpg"));
    QFile::remove(images + QStringLiteral("TempWorkspace.bmp"));
    QWidget* control = s.control->GetCtrlWindow();
    ASSERT_TRUE(control);
    const QSize whole = control->size();

    bool shown = false;
    QImage preview;
    bool bitmapKept = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* pick = nullptr;
            for (QAction* action : popup->actions())
                if (action->text() == QStringLiteral("등록및삭제"))
                    pick = action;
            if (pick)
                popup->setActiveAction(pick);
            QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        auto* dialog = dynamic_cast<CFrameWorkSpaceDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        look.stop();
        shown = true;
        preview = QImage(images + QStringLiteral("TempWorkspace.jpg"));
        bitmapKept = QFileInfo::exists(images + QStringLiteral("TempWorkspace.bmp"));
        dialog->OnCancel();
    });
    look.start();
    PressScreenButton(s.control->GetFormCtrl(), "workspaceMenu");
    ASSERT_TRUE(WaitUntil([&] { return shown; }, 10000)) << "no workspace window";
    EXPECT_EQ(preview.size(), whole);
    EXPECT_TRUE(bitmapKept);
}


// Opens the workspace window through the screen's "차트틀" button and "등록및삭제", lets user
// work in it, then closes it with "종료"; false when it did not open.
bool InWorkspaceWindow(ChartScreen& s, const std::function<void(CFrameWorkSpaceDlg&)>& user)
{
    bool done = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* pick = nullptr;
            for (QAction* action : popup->actions())
                if (action->text() == QStringLiteral("등록및삭제"))
                    pick = action;
            if (pick)
                popup->setActiveAction(pick);
            QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        auto* dialog = dynamic_cast<CFrameWorkSpaceDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        look.stop();
        user(*dialog);
        // The screen holds off input while the frames wait for their data: the window with it.
        auto* close = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(frame_workspace::IDC_WORKSPACE_CLOSE));
        if (close && WaitUntil([&] { return close->isEnabled(); }, 15000))
            close->click();
        else
            dialog->OnCancel();
        done = true;
    });
    look.start();
    PressScreenButton(s.control->GetFormCtrl(), "workspaceMenu");
    return WaitUntil([&] { return done; }, 10000);
}

// In the workspace window the user names the one-frame chart "Mine" with a description and
// saves it; with a second frame added, the window lists "mine", a click on it shows the
// description, and "열기" brings back the one frame while the window stays open.
TEST(ChartReopen, AWorkspaceSavedInTheWorkspaceWindowOpensFromIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.chart->GetChartFrameSize(), 1);
    using namespace frame_workspace;
    const auto edit = [](CFrameWorkSpaceDlg& dialog, UINT id) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)); };
    const auto press = [](CFrameWorkSpaceDlg& dialog, UINT id) {
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
            button->click();
    };
    ASSERT_TRUE(InWorkspaceWindow(s, [&](CFrameWorkSpaceDlg& dialog) {
        edit(dialog, IDC_WORKSPACE_NAME)->setText(QStringLiteral("Mine"));
        edit(dialog, IDC_WORKSPACE_COMMENT)->setText(QStringLiteral("one frame"));
        press(dialog, IDC_WORKSPACE_SAVE);
    })) << "no workspace window";
    const QString saveFolder = ResolvePath(GetPath_Local_Save(s.chart->GetPathChtUser(), QStringLiteral("0501")));
    ASSERT_TRUE(QFileInfo::exists(saveFolder + QStringLiteral("Mine.lcw")));

    s.chart->ChangeFrameSize(0, 0, 0);
    ASSERT_EQ(s.chart->GetChartFrameSize(), 2);
    QString listed, description;
    int framesWhileOpen = -1;
    bool stayedOpen = false;
    ASSERT_TRUE(InWorkspaceWindow(s, [&](CFrameWorkSpaceDlg& dialog) {
        CReportListCtrl* list = dialog.List();
        for (int row = 0; row < list->GetItemCount(); ++row)
            listed += list->Row(row)->text(0);
        QTreeWidgetItem* mine = list->GetItemCount() > 0 ? list->Row(0) : nullptr;
        if (!mine)
            return;
        mine->setSelected(true);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(mine).center());
        description = edit(dialog, IDC_WORKSPACE_COMMENT)->text();
        press(dialog, IDC_WORKSPACE_OPEN);
        framesWhileOpen = s.chart->GetChartFrameSize();
        stayedOpen = dialog.isVisible();
    }));
    EXPECT_EQ(listed, QStringLiteral("mine"));
    EXPECT_EQ(description, QStringLiteral("one frame"));
    EXPECT_EQ(framesWhileOpen, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(s.chart->GetChartFrameSize(), 1);
}

} // namespace
