// Chart templates of the user's and the shared template folder: what a saved template
// holds, which file a name opens, the basic template of a market, the names refused from
// callers, deletion, the notices and re-requests of an applied template, a failed save, the
// time zone a global market's chart takes and the whole view after a change of the chart's mode.
#include "ControlFixture.h"
#include "StatusHost.h"
#include "TaskListFiles.h"

#include "ChartTitleBar.h"

#include "ChartKernel/ChartMessages.h"

#include "TestMain/FileSizeLimit.h"

#include <QFileInfo>

namespace template_tests {

class ChartTemplates : public StatusHost {
protected:
    // A template file whose X axis is `height` pixels high: the mark of which file was read.
    static void WriteTemplate(const QString& path, int height, int priceKind = 0)
    {
        CProperty_BASE record;
        record.m_dataLeftOut = 1;
        record.m_frame.m_xAxisHeight = height;
        record.m_price.m_priceOption1 = priceKind;
        ASSERT_TRUE(StoreChartFile(path, record)) << path.toStdString();
    }
    QString UserTempl(const QString& file) const { return user.path() + "/Templ/" + file; }
    QString SharedTempl(const QString& file) const { return sys.path() + "/Templ/" + file; }
    // The data requests the frame has sent so far.
    int Requests() const { return control.Count(WM_CHART_DATA_EVENT) + host.Count(WM_CHART_HOST_NOTIFY); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ChartTemplates, ANameOpensTheUsersFileThenTheSharedOneAMissingOneGivesTheDefaultsADamagedOneNothing)
{
    QDir().mkpath(sys.path() + "/Templ");
    WriteTemplate(UserTempl("Look.tmp"), 31);
    WriteTemplate(SharedTempl("Shared.tmp"), 33);
    WriteTemplate(SharedTempl("Look.tmp"), 35);
    const int defaultHeight = CProperty_BASE().m_frame.m_xAxisHeight;
    struct Case {
        const char* name;
        int height;
    };
    // ".tmp" is added unless the name ends so in that very case.
    const Case cases[] = {{"Look", 31}, {"Look.tmp", 31}, {"Shared", 33}, {"Look.TMP", defaultHeight}, {"None", defaultHeight}};
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.GetBasicBlock()->SetXLayerSize(12);
        EXPECT_TRUE(window.LoadChartTemplEvent(QString::fromUtf8(c.name), -1, 0));
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), c.height);
    }
    // A damaged template is refused: the chart keeps its setting.
    QFile broken(UserTempl("Broken.tmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\xff\xff\xff\xff\x7f", 5));
    broken.close();
    window.GetBasicBlock()->SetXLayerSize(12);
    EXPECT_FALSE(window.LoadChartTemplEvent(QStringLiteral("Broken"), -1, 0));
    EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), 12);
    // An internal caller names the file itself.
    EXPECT_TRUE(window.LoadChartTemplEvent(SharedTempl("Look.tmp"), -1, 1));
    EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), 35);
}

// A damaged template's count of bars repeating the last one to the right (a file found
// asked for 1,946,353,662, and every calculation copied the series that many times) loads
// within the settings dialog's 10; a template's own count loads as written.
TEST_F(ChartTemplates, ATemplatesBarsToTheRightStayWithinTheDialogsRange)
{
    const struct {
        qint32 stored;
        int applied;
    } cases[] = {{3, 3}, {1946353662, 10}};
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CProperty_BASE record;
        record.m_dataLeftOut = 1;
        record.m_draw.m_weightSize = c.stored;
        ASSERT_TRUE(StoreChartFile(UserTempl("Wide.tmp"), record));
        EXPECT_TRUE(window.LoadChartTemplEvent(QStringLiteral("Wide"), -1, 0));
        EXPECT_EQ(window.GetBasicBlock()->GetWeightSize(), c.applied);
    }
}

TEST_F(ChartTemplates, ASavedTemplateHoldsTheLookAndCommentButNoItem)
{
    WriteTemplate(UserTempl("Source.tmp"), 29);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
    window.LoadChartTemplEvent(QStringLiteral("Source"), -1, 0);
    ASSERT_TRUE(window.SaveChartTempl(QStringLiteral("Mine"), QStringLiteral("내 차트")));
    CProperty_BASE saved;
    ASSERT_TRUE(LoadChartFile(UserTempl("Mine.tmp"), saved));
    EXPECT_EQ(saved.m_frame.m_xAxisHeight, 29);
    EXPECT_EQ(saved.m_chartText, QStringLiteral("내 차트"));
    EXPECT_EQ(saved.m_dataLeftOut, 1);
    EXPECT_EQ(saved.m_data.m_itemCode, CProperty_BASE().m_data.m_itemCode);
    // The window keeps its item over an applied template.
    EXPECT_EQ(window.GetItemName(), QStringLiteral("AAA"));

    EXPECT_EQ(window.DeleteChartTempl(QStringLiteral("Mine")), 1);
    EXPECT_FALSE(QFileInfo::exists(UserTempl("Mine.tmp")));
    EXPECT_EQ(window.DeleteChartTempl(QStringLiteral("Mine")), 0);
}

TEST_F(ChartTemplates, NamesLeavingTheTemplateFolderAreRefused)
{
    WriteTemplate(user.path() + "/Outside.tmp", 40);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    for (const char* name : {"../Outside", "..\\Outside", "sub/x", "sub\\x", "..", "C:x", ""}) {
        SCOPED_TRACE(name);
        const QString text = QString::fromUtf8(name);
        window.GetBasicBlock()->SetXLayerSize(12);
        EXPECT_FALSE(window.LoadChartTemplEvent(text, -1, 0));
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), 12);
        EXPECT_FALSE(window.SaveChartTempl(text, QString()));
        EXPECT_EQ(window.DeleteChartTempl(text), 0);
    }
    EXPECT_TRUE(QFileInfo::exists(user.path() + "/Outside.tmp"));
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), QStringList{"Outside.tmp"});
}

TEST_F(ChartTemplates, TheMarketsBasicTemplateIsFoundByItsExactMarker)
{
    WriteTemplate(UserTempl("BASIC__0__My.tmp"), 27);
    WriteTemplate(UserTempl("basic__1__x.tmp"), 28);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("0"), QStringLiteral("0"));
    window.InitIndustryTempl();
    EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), 27);
    EXPECT_EQ(Shown(window), QString());

    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
    window.InitIndustryTempl();
    EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), 27);
    EXPECT_EQ(Shown(window), QStringLiteral("업종별 기본 화면스타일이 설정되어 있지 않습니다"));
    EndMessage(window);
}

TEST_F(ChartTemplates, AnAppliedTemplateReRequestsForItsKindsAndTellsOfComparisonCharts)
{
    WriteTemplate(UserTempl("Candle.tmp"), 30, 0);
    WriteTemplate(UserTempl("Compare.tmp"), 30, 3);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
    tagCommRequest request = window.CommRequest();
    request.strCode = QStringLiteral("005930");
    request.nPeriodType = 4;
    window.SetCommRequest(request, ENChartDataEventType(0));
    struct Case {
        const char* name;
        int changeType;
        int requests;
        int compareNotice;  // lParam of the comparison notice, -1 for none
    };
    const Case cases[] = {
        {"Candle", -1, 0, -1},
        {"Candle", 30, 1, -1},
        {"Candle", 5, 1, -1},
        {"Compare", -1, 0, 1},
        {"Candle", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.changeType));
        control.messages.clear();
        const int before = Requests();
        window.LoadChartTemplEvent(QString::fromUtf8(c.name), c.changeType, 0);
        EXPECT_EQ(Requests() - before > 0 ? 1 : 0, c.requests);
        int notice = -1;
        for (const auto& m : control.messages)
            if (m.message == WM_CHART_CTRL_EVENT && m.wParam == 12)
                notice = int(m.lParam);
        EXPECT_EQ(notice, c.compareNotice);
    }
}

TEST_F(ChartTemplates, AFailedSaveKeepsTheOldTemplate)
{
    WriteTemplate(UserTempl("Keep.tmp"), 26);
    const QByteArray old = Bytes(UserTempl("Keep.tmp"));
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(window.SaveChartTempl(QStringLiteral("Keep"), QStringLiteral("new")));
    }
    EXPECT_EQ(Bytes(UserTempl("Keep.tmp")), old);
}

// A setting applied to a global market's chart brings its time zone: the zone's name in the
// title bar and the hours real-time times move by (the zone's offset less the base). Other
// markets keep the zone they show.
TEST_F(ChartTemplates, AGlobalMarketsChartTakesTheSettingsTimeZone)
{
    WriteTaskListFile(sys.path() + QStringLiteral("/Logic/GMTTime.ini"),
                      QStringLiteral("[TIME]\nCount=2\n1=뉴욕,-5,\n2=런던,0,\n"));
    struct Case {
        const char* market;
        int index;
        int diff;
        const char* name;
    };
    const Case cases[] = {
        {"111", 0, -14, "뉴욕"},
        {"112", 1, -9, "런던"},
        {"1", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.market) + " " + std::to_string(c.index));
        auto frame = Start(0);
        CChartWnd& window = *frame->GetChartWindow();
        window.SetRealItem(QStringLiteral("AAPL"), QStringLiteral("Apple"), QString::fromLatin1(c.market),
                           QStringLiteral("0"));
        window.SetMainGMTBaseTime(9);
        ASSERT_EQ(window.GetGMTDiff(), 0);
        CProperty_BASE record;
        record.m_data.m_dataValue6 = c.index;
        window.ChangeChartTemplProperty(&record, -1);
        EXPECT_EQ(window.GetGMTIndex(), c.index);
        EXPECT_EQ(window.GetGMTDiff(), c.diff);
        ASSERT_TRUE(frame->GetTitleBar());
        EXPECT_EQ(frame->GetTitleBar()->GetMainGMTBaseName(), QString::fromUtf8(c.name));
    }
}


// A template that turns a special (analysis) chart back into candles shows every price bar
// from a reset zoom; one that makes it a special chart shows every analysis record.
TEST_F(ChartTemplates, ATemplateThatChangesTheChartsModeShowsAllOfItsRecords)
{
    WriteTemplate(UserTempl("Candle.tmp"), 30, 0);
    WriteTemplate(UserTempl("Break.tmp"), 30, 10);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    CBasicBlock& pane = *window.GetBasicBlock();
    CPacketMemory* price = pane.GetPacket(ENPacketMemoryType(0));
    for (int day = 1; day <= 28; ++day) {
        tagPacketCoreData bar;
        bar.dDateTime = 20240200 + day;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100 + (day % 5) * 3;
        bar.dVolume = 10;
        price->AddBasic(bar);
    }
    pane.SetPacketViewSize(10);
    window.LoadChartTemplEvent(QStringLiteral("Break"), -1, 0);
    ASSERT_EQ(pane.IsAnalysisChart(), 1);
    ASSERT_GT(pane.GetPacketSize(ENPacketMemoryType(7)), 0);
    EXPECT_EQ(pane.GetPacketViewSize(), pane.GetPacketSize(ENPacketMemoryType(7)));
    EXPECT_EQ(window.GetBlockChain()->IsShowAllStatus(), 1);
    pane.SetPacketViewSize(10);
    window.GetBlockChain()->SetShowAllStatus(0);
    pane.SetFullSizeStatus(0);
    window.LoadChartTemplEvent(QStringLiteral("Candle"), -1, 0);
    EXPECT_EQ(pane.IsAnalysisChart(), 0);
    EXPECT_EQ(pane.GetPacketViewSize(), 28);
    EXPECT_EQ(window.GetBlockChain()->IsShowAllStatus(), 1);
    EXPECT_EQ(pane.IsFullSizeStatus(), 1);
    // Candles again: the look changes, the view stays.
    pane.SetPacketViewSize(10);
    window.LoadChartTemplEvent(QStringLiteral("Candle"), -1, 0);
    EXPECT_EQ(pane.GetPacketViewSize(), 10);
}

} // namespace template_tests
