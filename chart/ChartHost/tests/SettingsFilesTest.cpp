#include "ChartToolBar.h"
#include "ChartWndFixture.h"

#include "ChartHost/CommPropertyFile.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/ToolBarBase.h"

#include "platform/Profile.h"

#include <QFile>

namespace {

class SettingsFiles : public ChartWndFixture {
protected:
    IChartCtrl* MakeScreenChart(BOOL formSaves);
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(SettingsFiles, ShortLinesFillTheRemainingPeriodsAndTheQuarterIsNeverTouched)
{
    struct Case {
        const char* text;
        // Values of tick .. year (quarter included) after the read, of the line's field.
        int tot[9];
        int prd[9];
        int today[4];
    };
    const Case cases[] = {
        {"Tot/100/200/50\n", {100, 200, 50, 50, 50, 50, 50, 12, 50}, {1, 30, 1, 1, -1, -1, -1, -1, -1}, {0, 0, 0, 0}},
        // A second-period unit of 1 reads 30; the quarter keeps its own.
        {"PrdValue/1/1\r\nToday/1\r\n", {300, 300, 300, 300, 300, 52, 12, 12, 10}, {1, 30, 1, 1, 1, 1, 1, -1, 1}, {1, 1, 1, 1}},
        // A later line of a kind replaces the earlier one; fields that are no numbers read 0.
        {"Tot/1\nTot/7/x/-3\nnoise\n", {7, 0, -3, -3, -3, -3, -3, 12, -3}, {1, 30, 1, 1, -1, -1, -1, -1, -1}, {0, 0, 0, 0}},
        // "TotUser" is no total line.
        {"TotUser/5\n", {300, 300, 300, 300, 300, 52, 12, 12, 10}, {1, 30, 1, 1, -1, -1, -1, -1, -1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MakeFrame();
        WriteFile(LocalFile(QStringLiteral("CommProperty.cfg")), c.text);
        wnd->LoadCommProperty();
        const tagCommRequest& r = wnd->CommRequest();
        for (int p = 0; p < 9; ++p) {
            EXPECT_EQ(r.nTot[p], c.tot[p]) << p;
            EXPECT_EQ(r.nPrdValue[p], c.prd[p]) << p;
        }
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(r.nToday[p], c.today[p]) << p;
        // The unit counts read become the frame's.
        if (QByteArray(c.text).contains("PrdValue")) {
            for (int p : COMM_PROPERTY_PERIODS)
                EXPECT_EQ(wnd->GetPeriodValue(p), c.prd[p]) << p;
        }
    }
}

TEST_F(SettingsFiles, RequestSizesSavedAreReadBackExceptTheQuarter)
{
    tagCommRequest req;
    req.nPeriodType = PPT_MINUTE;
    wnd->SetCommRequest(req, 0);
    wnd->SaveCommProperty();
    // The default sizes as the file holds them.
    const QByteArray text = ReadFile(LocalFile(QStringLiteral("CommProperty.cfg")));
    EXPECT_TRUE(text.startsWith("Tot/300/300/300/300/300/52/12/10\r\nTotUser/-1/-1/-1/-1/-1/-1/-1/-1\r\n")) << text.constData();
    EXPECT_TRUE(text.endsWith("PrdValue/1/30/1/1/-1/-1/-1/-1\r\nToday/0/0/0/0\r\n")) << text.constData();

    for (int p = 0; p < 9; ++p) {
        req.nTot[p] = 1000 + p;
        req.nTotUser[p] = 2000 + p;
        req.nView[p] = 3000 + p;
        req.nViewUser[p] = -4000 - p;
        req.nPrdValue[p] = 5 + p;
    }
    req.nToday[0] = req.nToday[3] = 1;
    wnd->SetCommRequest(req, 0);
    wnd->SaveCommProperty();
    MakeFrame();
    wnd->LoadCommProperty();
    const tagCommRequest& r = wnd->CommRequest();
    const tagCommRequest defaults;
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        const tagCommRequest& expected = p == PPT_QUARTER ? defaults : req;
        EXPECT_EQ(r.nTot[p], expected.nTot[p]);
        EXPECT_EQ(r.nTotUser[p], expected.nTotUser[p]);
        EXPECT_EQ(r.nView[p], expected.nView[p]);
        EXPECT_EQ(r.nViewUser[p], expected.nViewUser[p]);
        EXPECT_EQ(r.nPrdValue[p], expected.nPrdValue[p]);
    }
    EXPECT_EQ(QList<int>(std::begin(r.nToday), std::end(r.nToday)), QList<int>({1, 0, 0, 1}));
    // The save went through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(QDir(LocalFile({})).entryList(QDir::Files), QStringList({"CommProperty.cfg"}));
}

TEST_F(SettingsFiles, WithoutTheRequestFileTheMainPropertiesOrTheDefaultsGiveTheSizes)
{
    // No file at all: a week frame asks 52 records and shows 24.
    wnd->LoadCommProperty();
    EXPECT_EQ(wnd->CommRequest().nTot[PPT_WEEK], 52);
    EXPECT_EQ(wnd->CommRequest().nView[PPT_WEEK], 24);
    EXPECT_EQ(wnd->CommRequest().nPrdValue[PPT_WEEK], 1);

    const QString main = LocalFile(QStringLiteral("MainProperty.inf"));
    WritePrivateProfileString(QStringLiteral("COMMRQInfo"), QString::fromUtf8("분_Tot"), QStringLiteral("77"), main);
    // No 1-to-30 rule in the main properties.
    WritePrivateProfileString(QStringLiteral("COMMRQInfo"), QString::fromUtf8("초_PrdValue"), QStringLiteral("1"), main);
    WritePrivateProfileString(QStringLiteral("COMMRQInfo"), QString::fromUtf8("분기_Tot"), QStringLiteral("5"), main);
    MakeFrame();
    wnd->LoadCommProperty();
    EXPECT_EQ(wnd->CommRequest().nTot[PPT_MINUTE], 77);
    EXPECT_EQ(wnd->CommRequest().nPrdValue[PPT_SECOND], 1);
    EXPECT_EQ(wnd->GetPeriodValue(PPT_SECOND), 1);
    EXPECT_EQ(wnd->CommRequest().nTot[PPT_QUARTER], 12);
}

TEST_F(SettingsFiles, TheFrameReadsItsLimitsAndTheStampingModeFollowsTheFirstMarket)
{
    const QString main = LocalFile(QStringLiteral("MainProperty.inf"));
    EXPECT_EQ(wnd->GetMaxOverlap(), 10);
    EXPECT_EQ(wnd->GetMaxPacketCount(), 100000);
    WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"), QStringLiteral("4"), main);
    WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxData"), QStringLiteral("5000"), main);
    MakeFrame();
    EXPECT_EQ(wnd->GetMaxOverlap(), 4);
    EXPECT_EQ(wnd->GetMaxPacketCount(), 5000);

    struct Case {
        QString gMode;
        int first, second;
        int mode;
    };
    // 111 is a global market, 1 a domestic one.
    const Case cases[] = {{{}, 1, 111, 1}, {{}, 111, 1, 0}, {"1", 111, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        WritePrivateProfileString(QStringLiteral("TimeLogic"), QStringLiteral("GMode"),
                                  c.gMode.isEmpty() ? QString() : c.gMode, main);
        MakeFrame();
        wnd->SetTimerLogicMode(c.first);
        wnd->SetTimerLogicMode(c.second);
        EXPECT_EQ(wnd->GetTimeLogicMode(), c.mode);
    }
}

TEST_F(SettingsFiles, MarketTimesComeFromTheMarketsKeysOrTheirDefaults)
{
    struct Case {
        int market;
        double open, end;
    };
    const Case cases[] = {
        {1070, 93000, 160000}, {1071, 93000, 150000}, {1088, 93000, 160000}, {44, 180000, 50000},
        {126, 180000, 50000},  {54, 180000, 50000},   {4, 90000, 153000},    {9999, 90000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.market);
        EXPECT_EQ(wnd->GetMarketOpenTime(c.market), c.open);
        EXPECT_EQ(wnd->GetMarketEndTime(c.market), c.end);
    }
    // The file's value wins.
    WritePrivateProfileString(QStringLiteral("Plotwise_Info"), QStringLiteral("USAEndTime"), QStringLiteral("170000"),
                              SystemFile(QStringLiteral("MarketOpentime.dat")));
    EXPECT_EQ(wnd->GetMarketEndTime(1070), 170000);
    // The same file named with the platform's own separators, and with a trailing one.
    const QString slashed = folders.path() + QStringLiteral("/Sys");
    for (const QString& folder : {slashed, slashed + u'/'}) {
        frame->InitChartManager(folder, user, QStringLiteral("0501"), -1);
        EXPECT_EQ(wnd->GetMarketEndTime(1070), 170000) << folder.toStdString();
    }
    // Without a system folder: the built-in times.
    frame->InitChartManager(QString(), user, QStringLiteral("0501"), -1);
    EXPECT_EQ(wnd->GetMarketEndTime(1070), 153000);
    EXPECT_EQ(wnd->GetMarketOpenTime(44), 90000);
}

// A chart control of screen 0501 in the fixture's folders, not yet started.
IChartCtrl* SettingsFiles::MakeScreenChart(BOOL formSaves)
{
    IChartCtrl* made = MakeChartCtrl(&host);
    auto* chart = static_cast<CChartCtrl*>(made);
    chart->SetPathChtSys(system);
    chart->SetPathChtUser(user);
    chart->SetChartTRNumber(QStringLiteral("0501"));
    chart->SetForm_NeedSaveLoad(formSaves);
    return made;
}

TEST_F(SettingsFiles, AFrameOfAChartControlReadsItsRequestSizesOnlyWhenTheFormSavesThem)
{
    WriteFile(LocalFile(QStringLiteral("CommProperty.cfg")), "Tot/11/22/33\r\n");
    const QString main = LocalFile(QStringLiteral("MainProperty.inf"));
    WritePrivateProfileString(QStringLiteral("ANAL"), QStringLiteral("ItemLink"), QStringLiteral("0"), main);
    WritePrivateProfileString(QStringLiteral("ANAL"), QStringLiteral("PeriodChange"), QStringLiteral("1"), main);
    WritePrivateProfileString(QStringLiteral("FRAME"), QStringLiteral("ScrollSync"), QStringLiteral("0"), main);
    WritePrivateProfileString(QStringLiteral("FRAME"), QStringLiteral("AutoScroll"), QStringLiteral("1"), main);
    for (BOOL formSaves : {TRUE, FALSE}) {
        SCOPED_TRACE(formSaves);
        IChartCtrl* made = MakeScreenChart(formSaves);
        auto* chart = static_cast<CChartCtrl*>(made);
        chart->SetToolBarStatus(1);
        chart->InitChartCtrl(0);
        auto* manager = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
        ASSERT_NE(manager, nullptr);
        CChartWnd* window = manager->GetChartWindow();
        EXPECT_EQ(window->CommRequest().nTot[PPT_SECOND], formSaves ? 22 : 300);
        EXPECT_EQ(window->CommRequest().nTot[PPT_YEAR], formSaves ? 33 : 10);
        // The frame options reach the control, and the tool bar takes the focused window again.
        ASSERT_NE(chart->GetToolBar(), nullptr);
        chart->GetToolBar()->ChangeFrameWnd(nullptr);
        window->LoadAnalFrameSetting();
        EXPECT_NE(chart->GetToolBar()->GetStrip(1)->m_pChartWnd, nullptr);
        EXPECT_EQ(window->IsItemLink(), 0);
        EXPECT_EQ(chart->IsANALItemLink(), FALSE);
        EXPECT_EQ(chart->IsANALPeriodChange(), TRUE);
        // Scroll sync is on in a new control; the file turns it off.
        EXPECT_EQ(chart->IsScrollSync(), FALSE);
        // Auto-scroll is off in a new chart control; the file turns it on for the frames too.
        EXPECT_EQ(chart->IsFocusAutoScroll(), TRUE);
        EXPECT_EQ(manager->GetAutoScroll(), 1);
        DeleteChartCtrl(made);
    }
}

// A control that closes keeps its focused frame's request sizes in the screen's folder, when
// the form saves its settings; a form that does not keeps nothing.
TEST_F(SettingsFiles, TheFocusedFramesRequestSizesAreKeptWhenTheControlCloses)
{
    const QString cfg = LocalFile(QStringLiteral("CommProperty.cfg"));
    for (BOOL formSaves : {TRUE, FALSE}) {
        SCOPED_TRACE(formSaves);
        WriteFile(cfg, "Tot/11/22/33\r\n");
        IChartCtrl* made = MakeScreenChart(formSaves);
        auto* chart = static_cast<CChartCtrl*>(made);
        chart->InitChartCtrl(0);
        auto* manager = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->GetChartWindow()->GetFrameFocus(), 1);
        ASSERT_TRUE(QFile::remove(cfg));
        DeleteChartCtrl(made);
        if (formSaves)
            EXPECT_TRUE(ReadFile(cfg).startsWith("Tot/11/22/33/33/33/33/33/33\r\n")) << ReadFile(cfg).toStdString();
        else
            EXPECT_FALSE(QFile::exists(cfg));
    }
}

// A frame reset to the built-in setting tells the control the kind it now shows, so that the
// task bar's chart-type marks and the host follow: candles after a close line.
TEST_F(SettingsFiles, AResetToTheDefaultsTellsTheControlTheCandles)
{
    IChartCtrl* made = MakeScreenChart(TRUE);
    auto* chart = static_cast<CChartCtrl*>(made);
    chart->InitChartCtrl(0);
    auto* manager = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
    ASSERT_NE(manager, nullptr);
    CChartWnd* window = manager->GetChartWindow();
    window->ChangePriceKind(1, 0);
    ASSERT_EQ(window->GetObjPriceType(), 1);
    const auto kindNotices = [&] {
        QList<LPARAM> kinds;
        for (const RecordingWindow::Message& m : host.messages)
            if (m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 13)
                kinds.append(m.lParam);
        return kinds;
    };
    host.messages.clear();
    window->InitChartProperty(0, window->GetItemCode(), QString(), 0);
    EXPECT_EQ(window->GetObjPriceType(), 0);
    EXPECT_EQ(kindNotices(), QList<LPARAM>{0});
    // Candles reset to candles: nothing to tell.
    host.messages.clear();
    window->InitChartProperty(0, window->GetItemCode(), QString(), 0);
    EXPECT_TRUE(kindNotices().isEmpty());
    DeleteChartCtrl(made);
}
