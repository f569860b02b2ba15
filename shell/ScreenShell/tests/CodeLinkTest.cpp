// The frame's code link requests: from its code history bar (reload, delete, clear a
// group, link a code), from the application's link broadcast, and refused from another
// process.
#include "MainFrameFixture.h"
#include "ShellProbeProcess.h"
#include "SqliteTestApplication.h"

#include "ScreenShell/HistoryScreen.h"
#include "ScreenShell/NButton.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QTest>
#include <QToolBar>

namespace {

const char* const kLinkHistory = R"SQL(
CREATE TABLE HistoryCode(ProductCode TEXT, StockCode TEXT, Name TEXT, NameEng TEXT, cur_time TEXT);
INSERT INTO HistoryCode VALUES('0001', 'VNM', '', 'Vinamilk', '2020-01-01 10:00:00');
INSERT INTO HistoryCode VALUES('0001', 'FPT', '', 'FPT Corp', '2020-01-01 10:00:01');
INSERT INTO HistoryCode VALUES('0005', 'VN30F2412', '', 'Futures', '2020-01-01 10:00:02');
)SQL";

// A form that records the link information it is given.
class LinkRecordingForm : public FakeFormCtrl {
public:
    QStringList links;
    void ApplyLinkInfo(CCtrlBase*, int scope, QString& text) override
    {
        links << QStringLiteral("%1 %2").arg(scope).arg(text);
    }
};

class CodeLink : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::m_fdpi = 1.0;
        ASSERT_TRUE(app.Run(kLinkHistory));
        g_pApplication = &app;
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->resize(900, 600);
        frame->show();
        bar = frame->GetHistoryBar();
        ASSERT_TRUE(bar);
    }
    void TearDown() override
    {
        frame.reset();
        g_pApplication = nullptr;
        ShellTest::TearDown();
    }

    LRESULT send(WPARAM wParam, LPARAM lParam)
    {
        return SendMessage(frame->GetSafeHwnd(), WM_SHELL_CODE_LINK, wParam, lParam);
    }
    QStringList Codes(int group) const
    {
        QStringList codes;
        for (int i = 0; i < bar->GetPageCount(group); ++i)
            codes << bar->GetHistoryScreen()->GetPageByIndex2(i, group)->GetCode();
        return codes;
    }
    QStringList Table() { return app.Rows(QStringLiteral("SELECT StockCode FROM HistoryCode ORDER BY rowid")); }

    SqliteTestApplication app;
    std::unique_ptr<CMainFrame> frame;
    CDHistoryScreen* bar = nullptr;
};

TEST_F(CodeLink, TheHistoryBarIsTheFramesBottomBar)
{
    auto* host = qobject_cast<QToolBar*>(bar->parentWidget());
    ASSERT_TRUE(host);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("최근조회종목"));
    EXPECT_EQ(host->property("BarId").toInt(), 501);
    EXPECT_EQ(frame->toolBarArea(host), Qt::BottomToolBarArea);
    EXPECT_EQ(host->height(), 30);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(CodeLink, RequestsOfTheBarReachTheTable)
{
    // The start fills the bar once the terminal runs.
    QCoreApplication::processEvents();
    send(CHistoryScreen::kReloadHistory, 0);
    EXPECT_EQ(Codes(0), QStringList({"FPT", "VNM"}));
    EXPECT_EQ(Codes(1), QStringList({"VN30F2412"}));

    // A real click on an entry's close glyph removes the code from the bar and the table.
    CHistoryScreen* strip = bar->GetHistoryScreen();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->GetPageCloseRect(1).ToQRect().center());
    EXPECT_EQ(Codes(0), QStringList({"FPT"}));
    EXPECT_EQ(Table(), QStringList({"FPT", "VN30F2412"}));

    // The Close button of the derivatives' group clears them.
    strip->OnXMSG(CHistoryScreen::kGroupFirst);
    QTest::mouseClick(strip->GetCloseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Codes(1), QStringList());
    EXPECT_EQ(Table(), QStringList({"FPT"}));
}

TEST_F(CodeLink, ACodeOfTheBarIsLinkedToEveryScreen)
{
    LinkRecordingForm quickOrder;
    MainFrameTestAccess::setQuickOrderForm(*frame, &quickOrder);
    const QString code = QStringLiteral("FPT");
    EXPECT_EQ(send(WPARAM(&code), 0), 0);
    ASSERT_EQ(app.linkInfos.size(), 1);
    EXPECT_EQ(app.linkInfos[0].sender, nullptr);
    EXPECT_EQ(app.linkInfos[0].scope, 4);
    EXPECT_EQ(app.linkInfos[0].groupId, QStringLiteral("0"));
    EXPECT_EQ(app.linkInfos[0].linkData, QStringLiteral("LDC_SERIES\tFPT"));
    EXPECT_EQ(app.Rows(QStringLiteral("SELECT StockCode FROM HistoryCode WHERE cur_time > '2021'")),
              QStringList({"FPT"}));

    // The application's broadcast of a wider link reaches the quick-order form.
    const QString link = QStringLiteral("code\tVNM\n");
    send(3, LPARAM(&link));
    EXPECT_EQ(quickOrder.links, QStringList({"4 code\tVNM\n"}));
    MainFrameTestAccess::setQuickOrderForm(*frame, nullptr);
}

TEST_F(CodeLink, FromAnotherProcessIsRefused)
{
    send(CHistoryScreen::kReloadHistory, 0);
    QCoreApplication::processEvents();
    // The link watch would close a frame that found no LinkManager before the probes end.
    KillTimer(frame->GetSafeHwnd(), 9001);
    const QString hwnd = QString::number(frame->GetSafeHwnd());
    const auto probeSend = [&](WPARAM wParam, LPARAM lParam) {
        ShellProbeProcess probe(ShellProbeProcess::builtProbe(),
                                {"send", hwnd, QString::number(WM_SHELL_CODE_LINK), QString::number(wParam),
                                 QString::number(lParam)});
        const QStringList lines = probe.ReadUntil({"RESULT"});
        return lines.isEmpty() ? QString() : lines.last();
    };
    // A code address of another process is never read, and its group requests do nothing.
    EXPECT_EQ(probeSend(0x10, 0), QStringLiteral("RESULT 0"));
    EXPECT_EQ(probeSend(CHistoryScreen::kDeleteGroup, 0), QStringLiteral("RESULT 0"));
    EXPECT_EQ(Table().size(), 3);
    EXPECT_EQ(Codes(0).size(), 2);
    EXPECT_TRUE(app.linkInfos.isEmpty());
    // The same request of this process is taken.
    send(CHistoryScreen::kDeleteGroup, 0);
    EXPECT_EQ(Table(), QStringList({"VN30F2412"}));
    EXPECT_TRUE(frame->isVisible());
}

} // namespace
