// The connection states from the LinkManager: the login values they write, and the relogin
// form, offered once and never while the frame closes. The reload forms of masters and
// accounts.
#include "MainFrameFixture.h"

#include "FakeComDialog.h"
#include "TickerFixture.h"
#include "ScreenShell/CommandIds.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace {

class ConnectionState : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        useFormFolder();
        makeFrame();
        application.mainWnd = frame.get();
        application.fileDialog = &relogin;
    }

    void writeReloginForm()
    {
        ASSERT_TRUE(install.writeFile(QStringLiteral("Form/relogin_auto.xml"), "<form/>"));
    }

    FakeComDialog relogin;
};

TEST_F(ConnectionState, StatesWriteTheLoginValuesOfTheirConnection)
{
    const struct {
        WPARAM channel;
        LPARAM state;
        const char* netServer;  // "" stays unwritten
        const char* autoServer;
        int queryUp;
        int realTimeUp;
    } cases[] = {
        {120, -100, "1", "", 1, 0},
        {120, -103, "1", "", 1, 0},
        {120, -104, "0", "", 0, 0},
        {121, -100, "", "1", 0, 1},
        {121, -103, "", "1", 0, 1},
        {121, -104, "", "0", 0, 0},
        {120, -101, "", "", 0, 0},
        {120, -102, "", "", 0, 0},
        {121, -99, "", "", 0, 0},
        {122, -100, "", "", 0, 0},
        {0, -104, "", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << " " << c.state);
        CMemoryImpl::Reset();
        int* state = MainFrameTestAccess::relogin(*frame);
        state[1] = state[2] = 0;
        EXPECT_EQ(send(WM_LM_CONN_STATE, c.channel, c.state), 0);
        EXPECT_EQ(value("Application", "NetServer"), QLatin1String(c.netServer));
        EXPECT_EQ(value("Application", "AutoServer"), QLatin1String(c.autoServer));
        EXPECT_EQ(state[1], c.queryUp);
        EXPECT_EQ(state[2], c.realTimeUp);
    }
    EXPECT_TRUE(application.dialogFiles.isEmpty());
}

TEST_F(ConnectionState, LostConnectionOffersTheReloginFormOnce)
{
    writeReloginForm();
    int* state = MainFrameTestAccess::relogin(*frame);
    for (WPARAM channel : {WPARAM(120), WPARAM(121)}) {
        SCOPED_TRACE(channel);
        application.dialogFiles.clear();
        relogin.modelessParents.clear();
        application.sleeps.clear();
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("NetServer"), QStringLiteral("1"));
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("AutoServer"), QStringLiteral("1"));
        state[1] = state[2] = 1;

        // Either connection lost: the query connection is down, the real-time value stays.
        EXPECT_EQ(send(WM_LM_CONN_STATE, channel, -105), 0);
        EXPECT_EQ(value("Application", "NetServer"), QStringLiteral("0"));
        EXPECT_EQ(value("Application", "AutoServer"), QStringLiteral("1"));
        EXPECT_EQ(state[1], 0);
        EXPECT_EQ(state[2], 1);
        EXPECT_EQ(application.dialogFiles, QStringList{install.path(QStringLiteral("Form/relogin_auto.xml"))});
        EXPECT_EQ(relogin.modelessParents, QList<QWidget*>{frame.get()});
        EXPECT_EQ(application.sleeps, QList<DWORD>{500});
    }

    // While a relogin form (titled with the translated "relogin_tilte") is up, no second one.
    application.dialogFiles.clear();
    CMessageWindow shown({}, CMemoryImpl::I18N(QStringLiteral("relogin_tilte")));
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("NetServer"), QStringLiteral("1"));
    send(WM_LM_CONN_STATE, 120, -105);
    EXPECT_EQ(value("Application", "NetServer"), QStringLiteral("0"));
    EXPECT_TRUE(application.dialogFiles.isEmpty());
}

TEST_F(ConnectionState, NoReloginFormWhileClosingOrWithoutItsFile)
{
    int* state = MainFrameTestAccess::relogin(*frame);
    for (bool closing : {true, false}) {
        SCOPED_TRACE(closing);
        if (closing)
            writeReloginForm();
        else
            QFile::remove(install.path(QStringLiteral("Form/relogin_auto.xml")));
        state[0] = closing ? 1 : 0;
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("NetServer"), QStringLiteral("1"));
        send(WM_LM_CONN_STATE, 120, -105);
        EXPECT_EQ(value("Application", "NetServer"), QStringLiteral("0"));
        EXPECT_TRUE(application.dialogFiles.isEmpty());
    }
    state[0] = 0;
}

TEST_F(ConnectionState, NoReloginFormWhileTheFrameIsDestroyed)
{
    // The frame's tickers end their real-time registrations as it goes, and the LinkManager's
    // word that the connection is lost reaches the frame meanwhile.
    writeReloginForm();
    CTBDataTicker::SetTickerMaker([](QChar digit, CTBDataTicker*) -> CTickerBase* {
        return new ProbeTicker(ProbeKind(digit));
    });
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ToolbarConfig"), QStringLiteral("Line1"),
                           QStringLiteral("1,1,0"));
    CTickerBar* tickerBar = MainFrameTestAccess::tickerBar(*frame);
    ASSERT_TRUE(tickerBar);
    tickerBar->Reload();
    CTBDataTicker::SetTickerMaker({});
    const QList<CTickerBase*> line = tickerBar->DataCell().GetLines().value(0);
    ASSERT_EQ(line.size(), 1);
    const HWND window = frame->GetSafeHwnd();
    int reached = 0;
    static_cast<ProbeTicker*>(line.at(0))->onEnd = [window, &reached] {
        reached = 1;
        SendMessage(window, WM_LM_CONN_STATE, 120, -105);
    };
    frame.reset();
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(value("Application", "NetServer"), QStringLiteral("0"));
    EXPECT_TRUE(application.dialogFiles.isEmpty());
    EXPECT_TRUE(application.sleeps.isEmpty());
}

TEST_F(ConnectionState, ReloadFormsRunModallyOrByThemselvesWhileAReloadIsPending)
{
    // Without their files nothing is shown.
    frame->ReloadAccounts();
    send(WM_COMMAND, ID_MASTER_RECEIVE);
    EXPECT_TRUE(application.dialogFiles.isEmpty());

    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/MasterDown.xml"), "<form/>"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/AcctCode_ReLoad.xml"), "<form/>"));
    frame->ReloadAccounts();
    EXPECT_EQ(relogin.strings.value(QStringLiteral("Title")), QStringLiteral("Receive the account again"));
    send(WM_COMMAND, ID_MASTER_RECEIVE);
    EXPECT_EQ(relogin.strings.value(QStringLiteral("Title")), CMemoryImpl::I18N(QStringLiteral("Receive Master Data again")));
    EXPECT_EQ(relogin.modalRuns, 2);
    EXPECT_EQ(application.destroyedDialogs, (QList<IComDialog*>{&relogin, &relogin}));
    EXPECT_FALSE(relogin.strings.contains(QStringLiteral("Args")));

    // A pending reload downloads by itself in a modeless form the frame does not keep.
    MainFrameTestAccess::setMasterReloadPending(*frame, 1);
    send(WM_COMMAND, ID_MASTER_RECEIVE);
    EXPECT_EQ(relogin.strings.value(QStringLiteral("Args")), QStringLiteral("auto"));
    EXPECT_EQ(relogin.modelessParents, QList<QWidget*>{frame.get()});
    EXPECT_EQ(relogin.modalRuns, 2);
    EXPECT_EQ(application.destroyedDialogs.size(), 2);
    for (const QString& path : application.dialogFiles)
        EXPECT_TRUE(QFileInfo::exists(ResolvePath(path))) << path.toStdString();
    EXPECT_EQ(application.dialogFiles.size(), 3);
}

} // namespace
