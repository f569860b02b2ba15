// The files screen of the sample (0905) in the running terminal: Get File downloads the
// double's packed quotes through the channel in several file packets, the file and its
// unpacked copy land below the installation and the screen shows OnFile; Send File
// uploads a file whose chunks the double logs.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

void ClickButton(CCtrlBase* button)
{
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
}

TEST(SampleFile, GetFileWritesTheDownloadAndShowsOnFile)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0905"), QStringLiteral("Files"));
    ASSERT_TRUE(screen) << "the files screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* getFile = form->FindControl(QStringLiteral("getFile"));
    CCtrlBase* sendFile = form->FindControl(QStringLiteral("sendFile"));
    CCtrlBase* result = form->FindControl(QStringLiteral("result"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(getFile && sendFile && result && status) << "not the files screen";

    ClickButton(getFile);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result) != QStringLiteral("-"); }, 15000))
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TextOf(result), QStringLiteral("OnFile 1 quotes.txt.gz Download\\quotes.txt.gz 0 "));
    EXPECT_EQ(TextOf(status), QStringLiteral("asked 1"));

    const TestInstall& install = terminal.sample.install;
    const QByteArray served = FileText(install.path(QStringLiteral("ServerFiles/quotes.txt.gz")));
    ASSERT_FALSE(served.isEmpty());
    EXPECT_EQ(FileText(install.path(QStringLiteral("Download/quotes.txt.gz"))), served) << "the file as served";
    const ToolRun unpacked = runExternalTool(QStringLiteral("gzip"), {QStringLiteral("-dc")}, served);
    ASSERT_TRUE(unpacked.ok());
    EXPECT_EQ(FileText(install.path(QStringLiteral("Download/quotes.txt"))), unpacked.out) << "and unpacked beside it";
    terminal.sample.TakeServerLines();
    EXPECT_FALSE(terminal.sample.serverLines.filter(QStringLiteral("GETF quotes.txt.gz bytes=")).isEmpty());

    // The upload goes in chunks that the double logs.
    ClickButton(sendFile);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("sent 1"); })) << TextOf(status).toStdString();
    const QByteArray ini = FileText(install.path(QStringLiteral("Data/ErrorCode_en.ini")));
    EXPECT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return !terminal.sample.serverLines
                    .filter(QStringLiteral("PUTF upload/ErrorCode_en.ini chunk=1 total=%1 sent=%1 bytes=%1").arg(ini.size()))
                    .isEmpty();
    })) << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
