// The links screen of the sample (0908): a spreadsheet server and an open-API client, each
// a program of its own, find the links below the terminal's main window and talk to them;
// the trading-server double answers the snapshot and the trading request. The screen's
// own note reaches the spreadsheet server, and Close API shuts the client out again.
#include "SampleRunSupport.h"
#include "links/LinkPeer.h"

#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractButton>
#include <QTest>

namespace {

TEST(SampleLinks, ASpreadsheetServerAndAnOpenApiClientReachTheServerThroughTheLinks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0908"), QStringLiteral("Links"));
    ASSERT_TRUE(screen) << "the links screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* excel = form->FindControl(QStringLiteral("excel"));
    CCtrlBase* openapi = form->FindControl(QStringLiteral("openapi"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* startApi = form->FindControl(QStringLiteral("startApi"));
    CCtrlBase* stopApi = form->FindControl(QStringLiteral("stopApi"));
    CCtrlBase* sendNote = form->FindControl(QStringLiteral("sendNote"));
    ASSERT_TRUE(excel && openapi && status && startApi && stopApi && sendNote) << "not the links screen";
    const HWND main = WindowFromObject(terminal.frame.get());
    ASSERT_NE(main, 0u);
    SampleServer& sample = terminal.sample;

    // The spreadsheet server: found below the main window, announced, subscribed.
    LinkPeer server;
    EXPECT_EQ(server.Command(QStringLiteral("find-below %1 TradeControls.ExcelLink.1").arg(main),
                             QStringLiteral("LINK")),
              QStringLiteral("LINK %1").arg(excel->GetHwnd()));
    server.Send(0, QString::number(server.hwnd));
    EXPECT_EQ(TextOf(status), QStringLiteral("RTD server %1 connected").arg(server.hwnd));
    server.Send(1, QStringLiteral("17.VNM.last"));
    const QStringList values = server.TakeData(1);
    ASSERT_FALSE(values.isEmpty()) << (sample.TakeServerLines(), sample.serverLines.join(u'\n').toStdString());
    EXPECT_TRUE(values[0].contains(QLatin1String("17.VNM.last=s1,050;"))) << values[0].toStdString();
    sample.TakeServerLines();
    // The request holds the code unpadded after its length word (the body starts with the
    // data source's two header bytes).
    EXPECT_FALSE(sample.serverLines.filter(QRegularExpression(QStringLiteral("tr=301011 .*body=00000003564e4d00")))
                     .isEmpty())
        << sample.serverLines.join(u'\n').toStdString();

    // The screen's note goes to the server as the script wrote it.
    auto* noteButton = qobject_cast<QAbstractButton*>(sendNote->GetCtrlWindow());
    ASSERT_TRUE(noteButton);
    QTest::mouseClick(noteButton, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Note sent"); }));
    // (The pushed trades of VNM may come between.)
    QStringList heard;
    for (int round = 0; round < 5 && heard.filter(QStringLiteral("0908.note.text=sDesk note")).isEmpty(); ++round)
        heard += server.TakeData(1);
    EXPECT_FALSE(heard.filter(QRegularExpression(QStringLiteral("^1 0908\\.note\\.text=sDesk note$"))).isEmpty())
        << heard.join(u'|').toStdString();

    // The open-API client: refused before the service runs, then trades (with the bank
    // code 004 of the sample's AcntBankCode master).
    LinkPeer client;
    EXPECT_EQ(client.Command(QStringLiteral("find-below %1 TradeControls.OpenAPI.1").arg(main), QStringLiteral("LINK")),
              QStringLiteral("LINK %1").arg(openapi->GetHwnd()));
    EXPECT_EQ(client.Send(1, QString::number(client.hwnd)), 0);
    auto* button = qobject_cast<QAbstractButton*>(startApi->GetCtrlWindow());
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Open API on"); }));
    client.Send(1, QString::number(client.hwnd));
    EXPECT_EQ(client.Send(501010, QStringLiteral("7|0123456789|P@ss|VNM|LO|100|25000|004")), -1);
    const qlonglong id = client.Send(501010, QStringLiteral("7|0123456789|P@ss|VNM|LO|100|25000|004|2|9"));
    ASSERT_GE(id, 0);
    const QStringList answers = client.TakeData(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0], QStringLiteral("%1 ORDER 0001 ACCEPTED").arg(50101000 + id));
    sample.TakeServerLines();
    // The account's two parts and the stock code reached the server as counted texts.
    EXPECT_FALSE(sample.serverLines
                     .filter(QRegularExpression(QStringLiteral("tr=501010 .*body=0000 00000007 0008 3031323334353637 0002 "
                                                               "3839 0004 50407373 0003 564e4d")
                                                    .remove(u' ')))
                     .isEmpty())
        << sample.serverLines.join(u'\n').toStdString();

    // Close API: the link takes no more requests.
    auto* close = qobject_cast<QAbstractButton*>(stopApi->GetCtrlWindow());
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Open API off"); }));
    EXPECT_EQ(client.Send(501010, QStringLiteral("7|0123456789|P@ss|VNM|LO|100|25000|004|2|9")), 0);
}

} // namespace
