// The chart window's rows that lead to the owning control: the indicator page, the frame's
// configuration and "현재차트저장".
#include "ChartCommandFixture.h"
#include "ModalCloser.h"

#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

class ChartWndSettingsCommand : public ChartCommandFixture {
protected:
    void SetUp() override
    {
        ChartCommandFixture::SetUp();
        control.SetPathChtUser(user);
        control.SetPathChtSys(folders.path() + QStringLiteral("/Sys"));
        control.SetChartTRNumber(QStringLiteral("0501"));
        control.m_arChartManager.append(frame.get());
        // The frame's start may have left a notice up; the window shows one at a time.
        wnd->ShowChartMessage(QString(), 0);
    }
    void TearDown() override { control.m_arChartManager.clear(); }
    // The configuration dialogs that opened while the command ran, each cancelled.
    QStringList RunClosingDialogs(UINT id)
    {
        ModalCloser closer([](QDialog* dialog) {
            auto* config = dynamic_cast<CConfigMainFrameDlg*>(dialog);
            return !config ? QStringLiteral("other")
                           : config->GetConfigMainDlg() ? QStringLiteral("all pages") : QStringLiteral("one page");
        });
        wnd->OnCmdMsg(id, 0);
        return closer.opened;
    }
    QString Shown() const
    {
        const CMessageDlg* message = wnd->findChild<CMessageDlg*>();
        return message && message->isVisible() ? message->GetMessage() : QString();
    }
    QString LastWorkspace() const
    {
        return ResolvePath(GetPath_Local_Save(user, QStringLiteral("0501")) + QStringLiteral("LastChartWorkSpace.lcw"));
    }
};

} // namespace

TEST_F(ChartWndSettingsCommand, TheIndicatorPageAndTheConfigurationOpenThroughTheControl)
{
    EXPECT_EQ(RunClosingDialogs(32810), QStringList({QStringLiteral("one page")}));
    EXPECT_EQ(RunClosingDialogs(32902), QStringList({QStringLiteral("all pages")}));
}

TEST_F(ChartWndSettingsCommand, SavingTheChartWritesTheLastWorkspaceAndSaysSo)
{
    ASSERT_FALSE(QFileInfo::exists(LastWorkspace()));
    wnd->OnCmdMsg(32840, 0);
    EXPECT_TRUE(QFileInfo(LastWorkspace()).isFile());
    EXPECT_EQ(Shown(), QStringLiteral("차트 저장이 완료 되었습니다"));
}

TEST_F(ChartWndSettingsCommand, AFailedSaveSaysNothing)
{
    // A folder where the workspace file would go: the write cannot replace it.
    ASSERT_TRUE(QDir().mkpath(LastWorkspace()));
    wnd->OnCmdMsg(32840, 0);
    EXPECT_TRUE(QFileInfo(LastWorkspace()).isDir());
    EXPECT_EQ(Shown(), QString());
}
