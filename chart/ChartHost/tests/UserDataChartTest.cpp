// A user's table imported into a frame: the frame leaves the market, the chart is rebuilt
// from the table and the control hears the new title and record count.

#include "ChartWndFixture.h"
#include "RealRecords.h"

#include "ChartPaint/BlockChain.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DataGridDlg.h"

#include "platform/MessageBox.h"
#include "platform/TextFile.h"


namespace {

const QString kTable = QStringLiteral("일시,시가,고가,저가,종가,거래량\r\n"
                                      "20240102,1000,1100,900,1050,500\r\n"
                                      "20240103,1050,1200,1000,1150,600\r\n");

// The import wizard answered for the test's scope: the result and the kind chosen.
struct ImportWizardAnswer : IChartDialogFactory {
    ImportWizardAnswer(int result, int kind) : result(result), kind(kind), previous(GetChartDialogFactory())
    {
        SetChartDialogFactory(this);
    }
    ~ImportWizardAnswer() override { SetChartDialogFactory(previous); }
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    int RunDataWizardDialog(const ChartDataWizardRequest&, ChartDataWizardAnswer& answer) override
    {
        answer = {QStringLiteral("종가"), QStringLiteral(","), QStringLiteral("UserData"), QStringLiteral("일시"), {}, 0, kind};
        return result;
    }
    int result;
    int kind;
    IChartDialogFactory* previous;
};

class UserDataChart : public ChartWndFixture {
protected:
    // A daily chart with three bars of the market, then the import settings of the pane.
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        wnd->SetPeriodTypeValue(4, 1);
        wnd->SetPacketPeriodType(4);
        for (double day : {20261216.0, 20261217.0, 20261218.0})
            pane->AddPacket(0, RealBar(day, 42000));
        wnd->GetBlockChain()->InitPacketSize(3, 1);
        pane->SetDataImportSelect(0);
        pane->SetImportEventType(0);
    }
    QString File(const QString& name, const QString& text)
    {
        const QString path = folders.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(WriteTextFile(path, text, CP_ACP));
        return path;
    }
    int StopFeedEvents() const
    {
        int n = 0;
        for (const RecordingWindow::Message& m : control.messages)
            n += m.message == WM_CHART_DATA_EVENT && m.wParam == 0x15000B && m.lParam == 0;
        return n;
    }
    const CPacketMemory& Main() const { return *pane->GetPacket(0); }
};

TEST_F(UserDataChart, AFileReplacesTheChartAndStopsTheRealFeed)
{
    wnd->LoadChartUserData(File(QStringLiteral("price.csv"), kTable), QString(), 0);
    EXPECT_EQ(StopFeedEvents(), 1);
    ASSERT_EQ(Main().GetPacketSize(), 2);
    EXPECT_EQ(Main().GetLastValue(PDT_CLOSE), 1150);
    EXPECT_EQ(control.ctrlTexts, QStringList{QStringLiteral(" - UserData(price)")});
    // The control hears the record count with the frame id last.
    ASSERT_EQ(control.ctrlEvents.value(control.ctrlEvents.size() - 1), 4);
    EXPECT_EQ(control.Last(WM_CHART_CTRL_EVENT)->lParam, LPARAM((2 << 16) | 100));
    EXPECT_EQ(pane->GetPacketTotSize(), 2);
    // The chart only leaves the market: its real-time state is the control's to change.
    EXPECT_EQ(wnd->GetRealCommStatus(), 1);
}

TEST_F(UserDataChart, AddedSeriesKeepTheFeedAndTheTitle)
{
    // An indicator (2) and a compared series (3) join the chart as it is.
    for (int eventType : {2, 3}) {
        SCOPED_TRACE(eventType);
        MakeFrame();
        SetUp();
        control.messages.clear();
        control.ctrlTexts.clear();
        pane->SetImportEventType(eventType);
        // With the import setting 0 the pane shows its own wizard, which the user confirms.
        ImportWizardAnswer wizard(IDOK, eventType);
        wnd->LoadChartUserData(QString(), QStringLiteral("일시,종가\r\n20261217,7\r\n20261218,8\r\n"), 3);
        EXPECT_EQ(StopFeedEvents(), 0);
        EXPECT_TRUE(control.ctrlTexts.isEmpty());
        EXPECT_EQ(Main().GetPacketSize(), 3);
    }
}

TEST_F(UserDataChart, AFailedImportLeavesTheClearedChart)
{
    wnd->LoadChartUserData(folders.path() + QStringLiteral("/none.csv"), QString(), 0);
    EXPECT_EQ(StopFeedEvents(), 1);
    EXPECT_EQ(Main().GetPacketSize(), 0);
    EXPECT_TRUE(control.ctrlTexts.isEmpty());
    // The import wizard cancelled: the chart stays as it is, the feed runs on.
    MakeFrame();
    SetUp();
    control.messages.clear();
    pane->SetDataImportSelect(1);
    ImportWizardAnswer wizard(IDCANCEL, 0);
    wnd->LoadChartUserData(File(QStringLiteral("price.csv"), kTable), QString(), 0);
    EXPECT_EQ(StopFeedEvents(), 0);
    EXPECT_EQ(Main().GetPacketSize(), 3);
}

TEST_F(UserDataChart, TheKindChosenInTheWizardDecidesWhatFollows)
{
    // Asked for an indicator, the user takes the table as the chart's prices: the chart area
    // stops the feed (once), and the frame titles the chart as its own data.
    pane->SetDataImportSelect(1);
    pane->SetImportEventType(2);
    ImportWizardAnswer wizard(IDOK, 0);
    wnd->LoadChartUserData(File(QStringLiteral("price.csv"), kTable), QString(), 0);
    EXPECT_EQ(StopFeedEvents(), 1);
    ASSERT_EQ(Main().GetPacketSize(), 2);
    EXPECT_EQ(Main().GetLastValue(PDT_CLOSE), 1150);
    EXPECT_EQ(control.ctrlTexts, QStringList{QStringLiteral(" - UserData(price)")});
}

TEST_F(UserDataChart, ARebuiltChartEmptiesTheGridOnShow)
{
    // A table taken as a chart of its own (kind 1) drops the panes; a grid on show loses the
    // old chart's rows with them.
    wnd->ChangeShowDataGridDlg(1);
    CDataGridDlg* grid = wnd->GetDataGridDlg();
    ASSERT_TRUE(grid && grid->isVisible());
    ASSERT_FALSE(grid->m_arrRows.isEmpty());
    const QString oldest = grid->m_arrRows.last();
    pane->SetImportEventType(1);
    wnd->LoadChartUserData(File(QStringLiteral("price.csv"), kTable), QString(), 0);
    EXPECT_EQ(StopFeedEvents(), 1);
    EXPECT_FALSE(grid->m_arrRows.contains(oldest));
}

TEST(UserDataChartTitle, FileNameWithoutFolderAndTableEndings)
{
    struct Row {
        QString source;
        int importType;
        QString title;
    };
    const Row rows[] = {
        {QStringLiteral("C:\\Data\\price.csv"), 0, QStringLiteral(" - UserData(price)")},
        {QStringLiteral("/home/user/price.csv"), 0, QStringLiteral(" - UserData(price)")},
        {QStringLiteral("C:\\Data\\my.txt.xls.txt"), 2, QStringLiteral(" - UserData(my)")},
        {QStringLiteral("C:\\Data\\a.csvb.txt"), 2, QStringLiteral(" - UserData(ab)")},
        {QStringLiteral("C:\\Data\\price.csv"), 1, QStringLiteral(" - UserData")},
        {QString(), 3, QStringLiteral(" - UserData")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CChartWnd::UserDataTitle(row.source, row.importType), row.title) << row.source.toStdString();
}

} // namespace

using ChartWndFileDrop = UserDataChart;

// A data file dropped on the window is imported by its kind; other files change nothing.
TEST_F(ChartWndFileDrop, ADroppedTableFileBecomesTheUserDataChart)
{
    const HWND window = WindowFromObject(wnd);
    const std::u16string notes = File(QStringLiteral("notes.doc"), kTable).toStdU16String();
    EXPECT_EQ(SendMessage(window, WM_CHART_DATA_DROP, 0, reinterpret_cast<LPARAM>(notes.c_str())), 1);
    EXPECT_EQ(Main().GetPacketSize(), 3);
    EXPECT_EQ(SendMessage(window, WM_CHART_DATA_DROP, 0, 0), 1);
    EXPECT_EQ(Main().GetPacketSize(), 3);

    const std::u16string table = File(QStringLiteral("price.CSV"), kTable).toStdU16String();
    EXPECT_EQ(SendMessage(window, WM_CHART_DATA_DROP, 0, reinterpret_cast<LPARAM>(table.c_str())), 1);
    ASSERT_EQ(Main().GetPacketSize(), 2);
    EXPECT_EQ(Main().GetLastValue(PDT_CLOSE), 1150);
    EXPECT_EQ(StopFeedEvents(), 1);
}
