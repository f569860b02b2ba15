// The optimizer's report: result files from an independent writer, the grids, the analysis
// chart and the exports.
#include "OptimizerReportSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeReportIds.h"
#include "ChartDialogs/OptimizeResultFiles.h"
#include "ChartDialogs/PreviewChart.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartOverlay/ChartOverlay.h"
#include "ChartOverlay/PreviewWnd.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartWidgets/MyCug.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

using namespace optimizer_report_tests;

namespace {

// A chart that keeps what the report hands it.
class RecordingChart : public dialog_tests::RecordingPreview<int> {
public:
    // One AddPacket call. The block index tells a trade's own profit (1) from the cumulative
    // profit (2), following the numbers that FindFmChartObj below hands out.
    struct Packet {
        int block, object;
        double value;
    };
    // The base is given a function that turns a property object into an int. These tests read no
    // properties from this chart, so each one becomes 0.
    RecordingChart() : RecordingPreview<int>([](const CProperty_BASE&) { return 0; }) {}

    QWidget* GetWindow() const override { return m_window.get(); }
    // The widget is owned by m_window and is also a child of parent. Deleted first, it takes
    // itself off the parent's list; if the parent went first, Qt would delete it and m_window
    // would hold a dead pointer. The chart must therefore go before its parent does.
    BOOL Create(DWORD, const QRect& rect, QWidget* parent, UINT) override
    {
        m_window = std::make_unique<QWidget>(parent);
        m_window->setGeometry(rect);
        return TRUE;
    }
    int CreateBlockChain(int frameType) override
    {
        frame = frameType;
        return 1;
    }
    int GetObjPriceType() override { return kind; }
    int SetObjPriceType(int priceKind) override
    {
        kind = priceKind;
        return 0;
    }

    // Gives the two series of the profit chart separate blocks, so that the tests can sort the
    // packets afterwards. For other names block and object keep the values the caller passed in,
    // and the return value is 2 either way.
    int FindFmChartObj(const QString& name, int& block, int& object) override
    {
        if (name == QStringLiteral("매매손익")) {
            block = 1;
            object = 0;
        } else if (name == QStringLiteral("누적손익")) {
            block = 2;
            object = 0;
        }
        return 2;
    }
    // Drops the drawn data but keeps frame, kind, mainDecimals and queryTitle. The containers only
    // grow otherwise, so the exact sizes the tests compare depend on this call between two
    // drawings.
    void ClearAllChartData(int) override
    {
        bars.clear();
        packets.clear();
        labels.clear();
        queried.clear();
    }
    void AddBasicPacket(const tagPacketCoreData& bar) override { bars.push_back(bar); }
    void AddPacket(int block, int object, int, double value, int) override { packets.push_back({block, object, value}); }
    int AddUserXDTString(const QString& label, int) override
    {
        labels << label;
        return 0;
    }
    // Copies the values out at once, so the tests can look at them without the packet memory. The
    // close column sets the row count, and high and low are read at the same rows. Rows are
    // appended to those already there, and the result is the total held.
    int ProcessQuery(const QString& title, const QString&, int, int, const CPacketMemory* data, int) override
    {
        queryTitle = title;
        for (int row = 0; row < data->GetPacketSize(PDT_CLOSE); ++row)
            queried.push_back({data->GetValue(PDT_HIGH, row), data->GetValue(PDT_LOW, row),
                               data->GetValue(PDT_CLOSE, row)});
        return int(queried.size());
    }
    void SetMainFloatPoint(long decimals) override { mainDecimals = int(decimals); }

    // The three ints start at -1, which none of the expected values equals, so a setter that was
    // not called shows up as a mismatch.
    int frame = -1;
    int kind = -1;
    int mainDecimals = -1;
    std::vector<tagPacketCoreData> bars;
    std::vector<Packet> packets;
    QStringList labels;
    QString queryTitle;
    std::vector<std::array<double, 3>> queried; // high, low, close
    std::unique_ptr<QWidget> m_window;
};

// Points at the newest recording chart without owning it. Each report opened through the recording
// maker replaces it, so a test with several reports must read it before opening the next one or
// take the chart from the report itself.
RecordingChart* g_lastChart = nullptr;

// Nothing in these tests deletes the object: it belongs to whoever asked the maker for it.
IPreviewChart* MakeRecordingChart()
{
    g_lastChart = new RecordingChart;
    return g_lastChart;
}

// One summary figure as the files hold it: the long side's value first, then the short side's.
// Pairs(300, -100) is 300 for the long trades and -100 for the short ones.
QJsonArray Pairs(double a, double b)
{
    return QJsonArray{a, b};
}

class OptimizerReport : public ::testing::Test {
protected:
    // The maker has to be in place before a report is created, or the report would get another
    // chart. The message box hook answers IDOK at once, so no modal box stops the run, and keeps
    // the text for the test to check.
    void SetUp() override
    {
        SetPreviewChartMaker(&MakeRecordingChart);
        SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    // The hooks outlive a test, while the functions in them capture the fixture or locals of the
    // test body by reference. They are emptied here so that a later test cannot call into objects
    // that are gone.
    void TearDown() override
    {
        SetMessageBoxHook({});
        optimize_output::SetSaveFileDialog({});
        optimize_output::SetFileOpener({});
        optimize_output::SetWindowPrinter({});
        // Puts the real chart maker back in place of the recording one.
        InstallChartOverlay();
        g_lastChart = nullptr;
    }

    // The writer returns an error text, which is empty on success. A failed ASSERT leaves only
    // this helper: the test body goes on, with the failure recorded.
    void Write(const QJsonObject& files, const QString& strategy = QStringLiteral("RSI2"))
    {
        ASSERT_EQ(WriteResultFiles(RunFolder(m_root, strategy), files), QString());
    }

    // Opens a report as its caller would. Position 0 asks for the long trades, 1 for the short
    // ones and 2 for both. The inputs are set before Create because the tests read grids, header
    // and chart straight after this call, with nothing in between to load the result.
    std::unique_ptr<COptimizeReportDlg> Open(const QString& key, int position, int periodType = 4,
                                             const QString& strategy = QStringLiteral("RSI2"))
    {
        auto report = std::make_unique<COptimizeReportDlg>();
        report->SetPathChtUser(m_root.path());
        report->SetChtTRNumber(QStringLiteral("0501"));
        report->m_strStrategyName = strategy;
        report->m_strResultKey = key;
        report->m_strItemName = QStringLiteral("삼성전자");
        report->m_strPeriodText = QStringLiteral("1일");
        report->m_strDateRange = QStringLiteral("2013/01/02~2013/12/30");
        report->m_strFeeText = QStringLiteral("0.015%");
        report->m_strTaxText = QStringLiteral("0.3%");
        report->m_nTradePosition = position;
        report->m_nPeriodType = periodType;
        report->m_nPriceFormat = 0;
        // An ASSERT does not compile in a function that returns a value, so a failed Create is
        // recorded and the report is still returned.
        EXPECT_TRUE(report->Create(COptimizeReportDlg::kTemplateId, nullptr));
        return report;
    }

    // Filler results before the one looked for.
    static QJsonArray Fillers(int count)
    {
        // The keys run from "(0)" to "(count-1)", each with one losing long trade. A lookup that
        // stopped at the wrong entry would therefore show one row, not the rows of the result
        // asked for.
        QJsonArray groups;
        for (int i = 0; i < count; ++i)
            groups.append(QJsonObject{{"key", QStringLiteral("(%1)").arg(i)},
                                      {"long", QJsonArray{Trade(1, 20130102, 20130103, 100, 90, -10)}}});
        return groups;
    }

    QTemporaryDir m_root;
    QStringList boxes;
};

} // namespace

TEST_F(OptimizerReport, FindsTheResultPastFiveHundredEntriesWithTheKeyInAnotherCase)
{
    // The 600 entries ahead of the wanted one each hold a total of -1, so a wrong match cannot
    // pass for 12,345.
    QJsonArray summary;
    for (int i = 0; i < 600; ++i)
        summary.append(QJsonObject{{"key", QStringLiteral("(%1)").arg(i)}, {"d", QJsonObject{{"totalPL", Pairs(-1, 0)}}}});
    summary.append(QJsonObject{{"key", "ma(5,20)"},
                               {"d", QJsonObject{{"totalPL", Pairs(12345, 0)}, {"grossProfit", Pairs(12345, 0)}}},
                               {"i", QJsonObject{{"tradeCount", Pairs(3, 0)}, {"winCount", Pairs(2, 0)}}}});
    QJsonArray history = Fillers(600);
    history.append(QJsonObject{{"key", "ma(5,20)"},
                               {"long", QJsonArray{Trade(1, 20130102, 20130110, 1000, 1100, 100, 100),
                                                   Trade(1, 20130111, 20130120, 1100, 1050, -50, 50)}}});
    Write({{"summary", summary}, {"history", history}});
    const QString folder = RunFolder(m_root, QStringLiteral("RSI2"));
    // With read permission alone, an ordinary user's attempt to open the files for writing fails.
    // The report has to manage with reading.
    QFile::setPermissions(folder + "/OptimizeSummary.ors", QFileDevice::ReadOwner);
    QFile::setPermissions(folder + "/OptimizeHistory.oth", QFileDevice::ReadOwner);

    // The files hold the key as "ma(5,20)"; the lookup must ignore case in both of them.
    auto report = Open(QStringLiteral("MA(5,20)"), 0);
    MyCug* summaryGrid = report->SummaryGrid();
    // One side's section takes 20 rows, its title included. The row numbers used below count from
    // that title.
    ASSERT_EQ(summaryGrid->GetNumberRows(), 20);
    EXPECT_EQ(summaryGrid->QuickGetText(0, 0), QStringLiteral("◎ 매수거래 요약 ◎"));
    // The trailing blanks belong to the cell text: five after an amount, six after a count or a
    // percentage. Comparing without them would fail.
    EXPECT_EQ(summaryGrid->QuickGetText(1, 2), QStringLiteral("12,345     "));
    EXPECT_EQ(summaryGrid->QuickGetText(1, 7), QStringLiteral("3      "));
    // The losing trades are not stored but worked out: 3 trades less 2 winners leaves 1.
    EXPECT_EQ(summaryGrid->QuickGetText(3, 8), QStringLiteral("1      "));
    EXPECT_EQ(report->HistoryGrid()->GetNumberRows(), 2);
    EXPECT_EQ(report->LongTrades().size(), 2);
    auto* header = qobject_cast<QLabel*>(report->GetDlgItem(optimize_report::IDC_REPORT_HEADER));
    ASSERT_NE(header, nullptr);
    // The header takes the key in the case the caller gave, not the one in the file, and drops its
    // parentheses: MA(5,20) becomes MA5,20.
    EXPECT_EQ(header->text(), QStringLiteral("※ 삼성전자 - RSI2(주기:1일, 변수:MA5,20), 기간:2013/01/02~2013/12/30, "
                                             "수수료:0.015%, 거래세:0.3%"));
}

TEST_F(OptimizerReport, TheTradePositionChoosesSectionsAndSides)
{
    // The sides differ in each figure, so a total that took one side alone, or mixed them up,
    // gives another number in the checks at the end.
    const QJsonObject summary{{"key", "(5)"},
                              {"d", QJsonObject{{"totalPL", Pairs(300, -100)}, {"grossProfit", Pairs(400, 50)},
                                                {"grossLoss", Pairs(-100, -150)}, {"maxProfit", Pairs(250, 50)},
                                                {"maxLoss", Pairs(-100, -150)}}},
                              {"i", QJsonObject{{"tradeCount", Pairs(3, 2)}, {"winCount", Pairs(2, 1)}}}};
    // Result (6) has no long trades and no summary entry. It serves the case where the side asked
    // for is empty.
    const QJsonArray history{QJsonObject{{"key", "(5)"},
                                         {"long", QJsonArray{Trade(1, 20130102, 20130110, 100, 110, 10)}},
                                         {"short", QJsonArray{Trade(3, 20130111, 20130120, 100, 90, 10)}}},
                             QJsonObject{{"key", "(6)"},
                                         {"short", QJsonArray{Trade(213, 20130102, 20130110, 100, 120, -20)}}}};
    Write({{"summary", QJsonArray{summary}}, {"history", history}});
    struct Case {
        const char* name;
        const char* key;
        int position;
        long summaryRows;
        const char* firstTitle;
        long historyRows;
        const char* firstPosition;
    };
    // Both sides make 62 rows: three sections of 20 and two empty rows between them. Result (6)
    // has trades but no summary, hence 0 summary rows beside 1 history row; its null title skips
    // the title check, as there is no cell to read.
    const Case cases[] = {
        {"long only", "(5)", 0, 20, "◎ 매수거래 요약 ◎", 1, "매수청산"},
        {"short only", "(5)", 1, 20, "◎ 매도거래 요약 ◎", 1, "매수청산"},
        {"both sides, long first", "(5)", 2, 62, "◎ 전체거래 요약 ◎", 2, "매수청산"},
        {"an empty long block shows the short one", "(6)", 0, 0, nullptr, 1, "매도허용청산"},
    };
    for (const Case& c : cases) {
        auto report = Open(QString::fromLatin1(c.key), c.position);
        MyCug* grid = report->SummaryGrid();
        EXPECT_EQ(grid->GetNumberRows(), c.summaryRows) << c.name;
        if (c.firstTitle) {
            EXPECT_EQ(grid->QuickGetText(0, 0), QString::fromUtf8(c.firstTitle)) << c.name;
        }
        EXPECT_EQ(report->HistoryGrid()->GetNumberRows(), c.historyRows) << c.name;
        EXPECT_EQ(report->HistoryGrid()->QuickGetText(0, 0), QString::fromUtf8(c.firstPosition)) << c.name;
    }
    // Both sides: the total adds the sides up and takes the larger profit; the short and
    // long sections follow after one empty row each.
    auto both = Open(QStringLiteral("(5)"), 2);
    MyCug* grid = both->SummaryGrid();
    // The total profit is 300 - 100 = 200.
    EXPECT_EQ(grid->QuickGetText(1, 2), QStringLiteral("200     "));
    EXPECT_EQ(grid->QuickGetText(1, 7), QStringLiteral("5      "));
    // Of 3 + 2 trades, 2 + 1 won, which leaves 2 losers.
    EXPECT_EQ(grid->QuickGetText(3, 8), QStringLiteral("2      "));
    // The total's ratio comes from the summed sides: gross profit 400 + 50 = 450 over gross loss
    // 100 + 150 = 250 gives 1.80.
    EXPECT_EQ(grid->QuickGetText(1, 4), QStringLiteral("1.80%      "));
    EXPECT_EQ(grid->QuickGetText(1, 17), QStringLiteral("250     "));
    // For the largest loss the more negative side counts: -150 rather than -100.
    EXPECT_EQ(grid->QuickGetText(1, 19), QStringLiteral("-150     "));
    EXPECT_EQ(grid->QuickGetText(0, 20), QString());
    // The sections start at rows 0, 21 and 42, each 20 rows and one empty row after the last. A
    // figure at row 2 of its section is thus at 23 for the short side and 44 for the long side.
    EXPECT_EQ(grid->QuickGetText(0, 21), QStringLiteral("◎ 매도거래 요약 ◎"));
    EXPECT_EQ(grid->QuickGetText(0, 42), QStringLiteral("◎ 매수거래 요약 ◎"));
    // The short total of -100 is shown without its minus. The falling arrow and the blue text
    // checked next carry the sign.
    EXPECT_EQ(grid->QuickGetText(1, 23), QStringLiteral("100     "));
    CUGCell loss;
    grid->GetCell(1, 23, &loss);
    EXPECT_EQ(loss.GetProperty(MULTICT_ARROWTYPE, -1), MULTICT_ARROW_FALL);
    EXPECT_EQ(COLORREF(loss.GetTextColor()), RGB(0, 0, 255));
    CUGCell profit;
    grid->GetCell(1, 44, &profit);
    EXPECT_EQ(profit.GetProperty(MULTICT_ARROWTYPE, -1), MULTICT_ARROW_RISE);
    EXPECT_EQ(COLORREF(profit.GetTextColor()), RGB(255, 0, 0));
}

namespace {

// What a grid shows, cell by cell: texts, tips, colours, arrows, borders, joins and heights.
QStringList GridCells(MyCug* grid)
{
    // Flattens the grid into strings, so that two grids can be compared with one EXPECT_EQ and a
    // difference names its cell. Anything left over from an earlier result, such as a colour or a
    // join, makes the lists differ even where the texts agree.
    QStringList cells;
    for (long row = 0; row < grid->GetNumberRows(); ++row) {
        cells << QStringLiteral("row %1 height %2").arg(row).arg(grid->GetRowHeight(row));
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            CUGCell cell;
            grid->GetCell(col, row, &cell);
            // These go in as the cell's own position and are replaced by the start of the join it
            // belongs to, so two grids with equal texts but different joins still differ.
            int startCol = col;
            long startRow = row;
            grid->GetJoinStartCell(&startCol, &startRow);
            // Text and label are filled in by a single call, so a place marker inside the text is
            // not taken for the one meant for the label.
            cells << QStringLiteral("%1,%2 %3|%4|%5|%6|%7|%8|%9")
                         .arg(col)
                         .arg(row)
                         .arg(cell.GetText(), cell.GetLabelText())
                         .arg(COLORREF(cell.GetTextColor()))
                         .arg(COLORREF(cell.GetBackColor()))
                         .arg(cell.GetProperty(MULTICT_ARROWTYPE, -1))
                         .arg(cell.GetBorder())
                         .arg(QStringLiteral("%1/%2").arg(startCol).arg(startRow));
        }
    }
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        cells << QStringLiteral("width %1").arg(grid->GetColWidth(col));
    return cells;
}

} // namespace

TEST_F(OptimizerReport, ShowingAnotherResultShowsWhatAReportOpenedOnItShows)
{
    // Result (6) has a zero and a negative figure where (5) has others, and lacks many of its
    // fields. Values that were not reset between two results would show.
    const QJsonArray summary{
        QJsonObject{{"key", "(5)"},
                    {"d", QJsonObject{{"totalPL", Pairs(300, -100)}, {"grossProfit", Pairs(400, 50)},
                                      {"avgPL", Pairs(-20, 7)}, {"maxProfit", Pairs(250, 50)}}},
                    {"i", QJsonObject{{"tradeCount", Pairs(3, 2)}, {"winCount", Pairs(2, 1)}}}},
        QJsonObject{{"key", "(6)"}, {"d", QJsonObject{{"totalPL", Pairs(-40, 0)}, {"avgPL", Pairs(0, -3)}}}}};
    const QJsonArray history{
        QJsonObject{{"key", "(5)"},
                    {"long", QJsonArray{Trade(1, 20130102, 20130110, 100, 110, 10, 10),
                                        Trade(1, 20130111, 20130115, 100, 90, -10, 0)}},
                    {"short", QJsonArray{Trade(3, 20130111, 20130120, 100, 90, 10, 10)}}},
        QJsonObject{{"key", "(6)"}, {"short", QJsonArray{Trade(213, 20130102, 20130110, 100, 120, -20, -20)}}}};
    Write({{"summary", summary}, {"history", history}});
    struct Case {
        const char* key;
        int position;
    };
    // Each result after another that showed more rows, other signs and other trades; the
    // last has no summary and no trades at all.
    const Case cases[] = {{"(5)", 2}, {"(6)", 0}, {"(5)", 1}, {"(5)", 0}, {"(6)", 2}, {"(7)", 1}};
    // This one report is reused for all the cases, while a fresh one is opened for each as the
    // reference.
    auto kept = Open(QStringLiteral("(5)"), 2);
    // Taken from the report and not from g_lastChart, which each Open in the loop below
    // overwrites.
    auto* keptChart = dynamic_cast<RecordingChart*>(kept->Chart());
    ASSERT_NE(keptChart, nullptr);
    // The user looks at another graph first: showing a result goes back to the profit chart
    // (whose properties the chart's own reset of the profit chart sets, as when the user
    // chooses it again).
    kept->GraphTypeList()->setCurrentIndex(3);
    // The tests call the handler themselves after setting the index, so the drawing does not
    // depend on whether a change made in code notifies the dialog.
    kept->OnSelchangeComboGraphType();
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 at %2").arg(QString::fromLatin1(c.key)).arg(c.position);
        kept->m_strResultKey = QString::fromLatin1(c.key);
        kept->m_nTradePosition = c.position;
        // ShowResult works from the key and position set just above, so both must be in place
        // before the call.
        kept->ShowResult();
        auto opened = Open(QString::fromLatin1(c.key), c.position);
        auto* openedChart = dynamic_cast<RecordingChart*>(opened->Chart());
        ASSERT_NE(openedChart, nullptr);
        EXPECT_EQ(GridCells(kept->SummaryGrid()), GridCells(opened->SummaryGrid())) << name.toStdString();
        EXPECT_EQ(GridCells(kept->HistoryGrid()), GridCells(opened->HistoryGrid())) << name.toStdString();
        EXPECT_EQ(kept->LongTrades().size(), opened->LongTrades().size()) << name.toStdString();
        EXPECT_EQ(kept->ShortTrades().size(), opened->ShortTrades().size()) << name.toStdString();
        // The running total has to start afresh with each result. Carried over from the one
        // before, it would differ from the fresh report's.
        EXPECT_EQ(kept->RunningCumProfit(), opened->RunningCumProfit()) << name.toStdString();
        EXPECT_EQ(kept->GraphTypeList()->currentIndex(), 0) << name.toStdString();
        // An ASSERT, because the loop below indexes both vectors by the size of one.
        ASSERT_EQ(keptChart->bars.size(), openedChart->bars.size()) << name.toStdString();
        for (size_t k = 0; k < keptChart->bars.size(); ++k)
            EXPECT_EQ(keptChart->bars[k].dDateTime, openedChart->bars[k].dDateTime) << name.toStdString();
        ASSERT_EQ(keptChart->packets.size(), openedChart->packets.size()) << name.toStdString();
        for (size_t k = 0; k < keptChart->packets.size(); ++k)
            EXPECT_EQ(keptChart->packets[k].value, openedChart->packets[k].value) << name.toStdString();
        const auto header = [](const COptimizeReportDlg& report) {
            return qobject_cast<QLabel*>(report.GetDlgItem(optimize_report::IDC_REPORT_HEADER))->text();
        };
        EXPECT_EQ(header(*kept), header(*opened)) << name.toStdString();
    }
}

TEST_F(OptimizerReport, SignedFiguresDrawARisingOrFallingTriangle)
{
    // The total of 500 stands in row 2 and the average of -20 in row 12, one figure for each
    // direction of the triangle.
    const QJsonObject summary{{"key", "(1)"}, {"d", QJsonObject{{"totalPL", Pairs(500, 0)}, {"avgPL", Pairs(-20, 0)}}}};
    Write({{"summary", QJsonArray{summary}}});
    auto report = Open(QStringLiteral("(1)"), 0);
    // The window is made tall and the column wide enough for both rows to be painted, and the
    // events are run so that the layout is settled before the picture is taken.
    report->resize(1200, 1100);
    report->show();
    MyCug* grid = report->SummaryGrid();
    grid->SetColWidth(1, 150);
    QApplication::processEvents();
    struct Case {
        long row;
        QColor colour;
        bool pointsUp;
    };
    const Case cases[] = {{2, QColor(255, 0, 0), true}, {12, QColor(0, 0, 255), false}};
    // Cell rectangles are used directly as image positions below, which holds while the picture
    // has one pixel per widget unit.
    const QImage image = grid->GetDataWindow()->grab().toImage();
    for (const Case& c : cases) {
        QRect cell;
        ASSERT_EQ(grid->GetCellRect(1, c.row, &cell), UG_SUCCESS);
        // The triangle's widest line is at its base: the bottom for a rising sign.
        int topWidth = 0, bottomWidth = 0;
        const int middle = cell.center().y();
        for (int x = cell.left(); x < cell.left() + 14; ++x) {
            topWidth += image.pixelColor(x, middle - 2) == c.colour;
            bottomWidth += image.pixelColor(x, middle + 2) == c.colour;
        }
        // Without this check the falling case would pass on an empty cell: 0 > 0 is false, which
        // is just what pointsUp expects there.
        EXPECT_GT(topWidth + bottomWidth, 0) << c.row;
        EXPECT_EQ(bottomWidth > topWidth, c.pointsUp) << c.row << " " << topWidth << "/" << bottomWidth;
    }
}

TEST_F(OptimizerReport, TradeRowsShowCodesDatesAndOutcomes)
{
    // Entry and exit at the same price with a profit of 0: the outcome that must be neither red
    // nor blue and have no arrow.
    QJsonObject even = Trade(250, 20130102093000, 20130102100000, 1000, 1000, 0);
    even["te"] = 0.0;
    // The return of -1.25 goes against the profit of 200 on purpose. Each cell must take its
    // colour from its own figure, not from the outcome of the trade.
    QJsonObject gain = Trade(112, 20130102103000, 20130102110000, 1000, 1200, 200);
    gain["te"] = 12.5;
    gain["ret"] = -1.25;
    const QJsonArray history{QJsonObject{{"key", "(1)"}, {"long", QJsonArray{gain}}, {"short", QJsonArray{even}}}};
    Write({{"history", history}});
    // Period type 2 makes the dates show their time of day. With both sides shown the long trade
    // comes first, so the gain is row 0 and the even trade row 1.
    auto report = Open(QStringLiteral("(1)"), 2, 2);
    MyCug* grid = report->HistoryGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // The title row over the captions, then the trades' own rows.
    EXPECT_EQ(grid->GetRowHeight(-2), 30);
    EXPECT_EQ(grid->GetRowHeight(-1), 20);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    struct Cell {
        int col;
        long row;
        const char* text;
        COLORREF colour;
        int sign;
    };
    // A colour of 0 has two meanings here: "not checked" in the text cells and real black in
    // columns 4 and 10. The condition in the loop tells them apart by column. A sign of -1 means
    // that the cell has no arrow property.
    const Cell cells[] = {
        {0, 0, "매수목표수익", 0, -1},
        {1, 0, "13/01/02-10:30:00", 0, -1},
        {4, 0, "1,200", RGB(255, 0, 0), MULTICT_ARROW_RISE},
        {10, 0, "+12.50%", RGB(255, 0, 0), -1},
        {11, 0, "-1.25%", RGB(0, 0, 255), -1},
        {13, 0, "+200", RGB(255, 0, 0), -1},
        {0, 1, "매도", 0, -1},
        {4, 1, "1,000", RGB(0, 0, 0), -1},
        {10, 1, "0.00%", RGB(0, 0, 0), -1},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(grid->QuickGetText(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
        if (c.colour || c.col == 4 || c.col == 10) {
            CUGCell cell;
            grid->GetCell(c.col, c.row, &cell);
            EXPECT_EQ(COLORREF(cell.GetTextColor()), c.colour) << c.col << "," << c.row;
            EXPECT_EQ(cell.GetProperty(MULTICT_ARROWTYPE, -1), c.sign) << c.col << "," << c.row;
        }
    }
}

TEST_F(OptimizerReport, PercentFiguresShowEveryDigitOfLargeValues)
{
    // Values of a damaged file, around and past 1e60 (where the fixed notation needs many
    // digits) up to the largest below the no-value marker, as Qt's "%.2f" writes them.
    const double largest = std::nextafter(DBL_MAX, 0.0);
    // The two small values try the rounding: 0.125 lies exactly halfway between two results, while
    // -2.675 is stored slightly nearer to zero than written and so rounds to -2.67.
    const double values[] = {9.5e59, 1e60, -1e61, 123456789012345678e50, largest, -largest, 0.125, -2.675};
    QJsonArray trades;
    for (const double v : values) {
        QJsonObject trade = Trade(1, 20130102, 20130103, 100, 110, 10);
        trade["ee"] = v;
        trade["te"] = v;
        // Negated so that each magnitude is shown with both signs. The fields ee, te and cret
        // appear in columns 8, 10 and 12.
        trade["cret"] = -v;
        trades.append(trade);
    }
    QJsonArray summary;
    summary.append(QJsonObject{{"key", "(1)"}, {"d", QJsonObject{{"profitFactor", Pairs(values[3], 0)}}}});
    Write({{"summary", summary}, {"history", QJsonArray{QJsonObject{{"key", "(1)"}, {"long", trades}}}}});
    auto report = Open(QStringLiteral("(1)"), 0);
    MyCug* grid = report->HistoryGrid();
    ASSERT_EQ(grid->GetNumberRows(), long(std::size(values)));
    for (long row = 0; row < grid->GetNumberRows(); ++row) {
        const double v = values[row];
        EXPECT_EQ(grid->QuickGetText(8, row), QString::asprintf("%.2f%%", v)) << row;
        // Columns 10 and 12 put a plus before positive values, while column 8 shows none. Zero and
        // negative values get no plus.
        EXPECT_EQ(grid->QuickGetText(10, row), QString::asprintf(v > 0 ? "+%.2f%%" : "%.2f%%", v)) << row;
        EXPECT_EQ(grid->QuickGetText(12, row), QString::asprintf(-v > 0 ? "+%.2f%%" : "%.2f%%", -v)) << row;
    }
    // The largest double has 309 digits before the point; the point, two decimals and the percent
    // sign make the other 4. A buffer of fixed length would cut the text short.
    EXPECT_EQ(grid->QuickGetText(8, 4).size(), 309 + 4); // every digit of the largest value
    // For a single side this row shows the stored profitFactor.
    EXPECT_EQ(report->SummaryGrid()->QuickGetText(1, 4), QString::asprintf("%.2f%%      ", values[3]));
}

TEST_F(OptimizerReport, DamagedFilesShowWhatPrecedesTheDamage)
{
    // A long count larger than the file and a cut summary block: nothing read past them.
    QJsonArray history = Fillers(3);
    // The record claims 100,000,000 long trades but holds one. Trusting the count would mean a
    // huge allocation or a read past the end, so the result must come out empty.
    history.append(QJsonObject{{"key", "(9)"}, {"longCount", 100000000}, {"long", QJsonArray{Trade(1, 1, 2, 3, 4, 5)}}});
    const QJsonObject summary{{"key", "(1)"}, {"d", QJsonObject{{"totalPL", Pairs(7, 0)}}}};
    // The 100 characters after the last whole summary entry act as the start of another one. A
    // search for a key that is not there runs into them.
    Write({{"summary", QJsonArray{summary}}, {"summaryTail", QString(100, u'x')}, {"history", history}});
    auto damaged = Open(QStringLiteral("(9)"), 0);
    EXPECT_EQ(damaged->HistoryGrid()->GetNumberRows(), 0);
    EXPECT_EQ(damaged->SummaryGrid()->GetNumberRows(), 0);
    // Result (2) stands before the damaged record, so its one trade must still be found.
    auto before = Open(QStringLiteral("(2)"), 0);
    EXPECT_EQ(before->HistoryGrid()->GetNumberRows(), 1);
    auto summed = Open(QStringLiteral("(1)"), 0);
    EXPECT_EQ(summed->SummaryGrid()->QuickGetText(1, 2), QStringLiteral("7     "));
    // No files at all: the headings alone.
    auto missing = Open(QStringLiteral("(1)"), 0, 4, QStringLiteral("None"));
    EXPECT_EQ(missing->SummaryGrid()->GetNumberRows(), 0);
    EXPECT_EQ(missing->HistoryGrid()->GetNumberRows(), 0);
}

TEST_F(OptimizerReport, TheProfitChartMergesBothSidesByExitTime)
{
    // The last argument of each trade is the cumulative profit stored for its own side. In the
    // second result it is 777, where adding up would give 5, so the test can see which of the two
    // the chart uses.
    const QJsonArray history{
        QJsonObject{{"key", "(1)"},
                    {"long", QJsonArray{Trade(1, 20130102090000, 20130102100000, 100, 110, 10, 10),
                                        Trade(1, 20130102101000, 20130102103000, 100, 95, -5, 5)}},
                    {"short", QJsonArray{Trade(3, 20130102090500, 20130102101500, 100, 80, 20, 20),
                                         Trade(3, 20130102101600, 20130102103000, 100, 101, -1, 19)}}},
        QJsonObject{{"key", "(2)"},
                    {"long", QJsonArray{Trade(1, 20130102090000, 20130102100000, 100, 110, 10, 10),
                                        Trade(1, 20130102101000, 20130102103000, 100, 95, -5, 777)}}}};
    Write({{"history", history}});
    auto both = Open(QStringLiteral("(1)"), 2);
    RecordingChart* chart = g_lastChart;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->frame, 6);
    // The merged order is long 10:00, short 10:15, then both trades of 10:30 with the long one
    // first. Dates of 14 digits are below 2 to the power of 53, so a double holds them exactly and
    // comparing for equality is sound.
    const std::vector<double> exits = {20130102100000, 20130102101500, 20130102103000, 20130102103000};
    ASSERT_EQ(chart->bars.size(), exits.size());
    for (size_t k = 0; k < exits.size(); ++k)
        EXPECT_EQ(chart->bars[k].dDateTime, exits[k]) << k;
    // The short trades' bars rise when they made money: open at the exit, close at the entry.
    EXPECT_EQ(chart->bars[1].dOpen, 80);
    EXPECT_EQ(chart->bars[1].dClose, 100);
    // The third bar is the long trade of the 10:30 tie, drawn from its entry at 100 to its exit at
    // 95.
    EXPECT_EQ(chart->bars[2].dOpen, 100);
    EXPECT_EQ(chart->bars[2].dClose, 95);
    std::vector<double> profits, cumulative;
    for (const RecordingChart::Packet& p : chart->packets)
        (p.block == 1 ? profits : cumulative).push_back(p.value);
    EXPECT_EQ(profits, (std::vector<double>{10, 20, -5, -1}));
    // With both sides the stored totals are of no use, as each covers one side. The chart adds up
    // in merged order: 10, 10 + 20 = 30, 30 - 5 = 25, 25 - 1 = 24.
    EXPECT_EQ(cumulative, (std::vector<double>{10, 30, 25, 24}));

    // From here g_lastChart is this second report's chart.
    auto longOnly = Open(QStringLiteral("(2)"), 0);
    cumulative.clear();
    for (const RecordingChart::Packet& p : g_lastChart->packets)
        if (p.block == 2)
            cumulative.push_back(p.value);
    // One side alone takes the stored cumulative values as they are, 777 included.
    EXPECT_EQ(cumulative, (std::vector<double>{10, 777}));
    // No running total is kept for a single side, so the member holds the no-value marker.
    EXPECT_EQ(longOnly->RunningCumProfit(), DBL_MAX);
}

TEST_F(OptimizerReport, EveryGraphTypeDrawsOnTheChartWindow)
{
    const QJsonArray history{QJsonObject{
        {"key", "(1)"},
        {"long", QJsonArray{Trade(1, 20130102090000, 20130102100000, 100, 110, 10, 10),
                            Trade(1, 20130102101000, 20130102103000, 100, 95, -5, 5)}},
        {"short", QJsonArray{Trade(3, 20130102090500, 20130102101500, 100, 80, 20, 20)}}}};
    Write({{"history", history}});
    // SetUp installed the recording chart, which paints nothing. This swaps in the real one and
    // has to come before Open, when the report gets its chart.
    InstallChartOverlay();
    auto report = Open(QStringLiteral("(1)"), 2);
    ASSERT_NE(report->Chart(), nullptr);
    report->resize(1200, 1100);
    report->show();
    for (int type = 0; type < 7; ++type) {
        report->GraphTypeList()->setCurrentIndex(type);
        report->OnSelchangeComboGraphType();
        QApplication::processEvents();
        const QImage picture = report->Chart()->GetWindow()->grab().toImage();
        int red = 0, blue = 0;
        // Every second pixel in both directions is looked at, about a quarter of the picture. The
        // thresholds below are numbers of such samples, not of pixels.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                const QColor c = picture.pixelColor(x, y);
                // Bands instead of exact colours, since gradients and smoothed edges blend the
                // shades. Blue allows more green than red does, which lets in lighter blues.
                red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
                blue += c.blue() > 150 && c.red() < 110 && c.green() < 160;
            }
        // The profit chart and the profit prices show the profits in reds and the loss in
        // blues: the report's own colours and gradients reach its candles.
        if (type == 0 || type == 5) {
            EXPECT_GT(red, 50) << type;
            EXPECT_GT(blue, 20) << type;
        }
        // The exit efficiency's line of dots is filled white.
        if (type == 2) {
            auto* window = dynamic_cast<CPreviewWnd*>(report->Chart());
            ASSERT_NE(window, nullptr);
            CBasicBlock* pane = window->GetBasicBlock();
            // If the name is not found, there is no index to look up and line stays null, which
            // the ASSERT below reports with its own message.
            int block = -1, object = -1;
            ASSERT_TRUE(pane);
            pane->FindFmChartObj(QStringLiteral("청산효율"), block, object);
            const CObjectIndex* exits = pane->GetObjectIndex(block, object);
            const CObjectElement* line = exits ? exits->GetObjElement(0) : nullptr;
            ASSERT_NE(line, nullptr) << "no exit efficiency line";
            // Colour and fill flag are separate properties: a white colour with the flag off would
            // leave the dots unfilled.
            EXPECT_EQ(line->GetOffInSideColor(), RGB(255, 255, 255));
            EXPECT_EQ(line->IsOffInSideFill(), 1);
        }
    }
}

TEST_F(OptimizerReport, GraphTypesTakeTheirFieldsInArrayOrder)
{
    // The long trade leaves the market a day after the short one. Ordered by exit time the short
    // trade would come first, so the expected order shows that these graphs list the long trades
    // and then the short ones.
    QJsonObject a = Trade(1, 20130102, 20130103, 100, 110, 10);
    a["runup"] = 15.0;
    a["dd"] = -3.0;
    a["te"] = 40.0;
    QJsonObject b = Trade(3, 20130101, 20130102, 100, 90, 10);
    b["runup"] = 4.0;
    b["dd"] = -8.0;
    b["te"] = 60.0;
    Write({{"history", QJsonArray{QJsonObject{{"key", "(1)"}, {"long", QJsonArray{a}}, {"short", QJsonArray{b}}}}}});
    auto report = Open(QStringLiteral("(1)"), 2);
    RecordingChart* chart = g_lastChart;
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(report->GraphTypeList()->count(), 7);
    struct Case {
        int type;
        const char* title;
        int kind;
        int decimals;
        std::array<double, 2> first; // per trade: the field the type shows
        int column;                  // 0 high, 2 close
    };
    // In each row, first holds the values of trade a and then b: the run-ups 15 and 4, the
    // efficiencies 40 and 60, the profits 10 and 10. Prices are shown without decimals, the other
    // two with 2.
    const Case cases[] = {
        {1, "RunUp-DrawDown 분석", 26, 2, {15, 4}, 0},
        {3, "전체효율 분석", 22, 2, {40, 60}, 2},
        {5, "매매수익가격", 22, 0, {10, 10}, 2},
    };
    for (const Case& c : cases) {
        report->GraphTypeList()->setCurrentIndex(c.type);
        report->OnSelchangeComboGraphType();
        EXPECT_EQ(chart->queryTitle, QString::fromUtf8(c.title)) << c.type;
        EXPECT_EQ(chart->kind, c.kind) << c.type;
        EXPECT_EQ(chart->mainDecimals, c.decimals) << c.type;
        ASSERT_EQ(chart->queried.size(), 2u) << c.type;
        EXPECT_EQ(chart->queried[0][c.column], c.first[0]) << c.type;
        EXPECT_EQ(chart->queried[1][c.column], c.first[1]) << c.type;
        // Exactly two labels after each change also shows that the chart was cleared between two
        // graph types.
        EXPECT_EQ(chart->labels, (QStringList{QStringLiteral("2013/01/03"), QStringLiteral("2013/01/02")})) << c.type;
    }
    // The last case was type 5, which uses the close column. Its high column holds the no-value
    // marker.
    EXPECT_EQ(chart->queried[0][0] == DBL_MAX, true);
}

TEST_F(OptimizerReport, ExportsBothGridsInTheFormOfTheExtension)
{
    const QJsonObject summary{{"key", "(5,20)"},
                              {"d", QJsonObject{{"totalPL", Pairs(12345, 0)}, {"grossProfit", Pairs(12345, 0)}}},
                              {"i", QJsonObject{{"tradeCount", Pairs(1, 0)}, {"winCount", Pairs(1, 0)}}}};
    const QJsonArray history{QJsonObject{{"key", "(5,20)"},
                                         {"long", QJsonArray{Trade(1, 20130102, 20130110, 1000, 13345, 12345, 12345)}}}};
    Write({{"summary", QJsonArray{summary}}, {"history", history}});
    auto report = Open(QStringLiteral("(5,20)"), 0);
    QStringList opened;
    // Stands in for starting another program and notes which kind of file was to be opened.
    optimize_output::SetFileOpener([&](const QString& kind, const QString&) { opened << kind; });
    QString answer;
    QString proposed;
    // Answers with the path in answer at the time of the call, so the cases choose the file by
    // setting that variable. The proposed name is kept for a check of its own.
    optimize_output::SetSaveFileDialog([&](const QString& name, const QString&) {
        proposed = name;
        return answer;
    });
    const auto fileText = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // The exports are written in the Korean code page, so they have to be decoded before the
        // comparison.
        return FromAnsi(file.readAll(), CP_KOREAN);
    };
    struct Case {
        const char* name;
        const char* line; // the summary's third line as written
        const char* opened;
    };
    // In a csv file the thousands commas are dropped, since a comma would split the number into
    // two fields; the trailing blanks stay. With tabs 12,345 keeps its comma. An unknown extension
    // gets no separators and is not opened. The second case shows that the extension's case does
    // not matter.
    const Case cases[] = {
        {"plain.csv", "매매총손익,12345     ,미청산포함총손익,0     ,\r\n", "csv"},
        {"capital.CSV", "매매총손익,12345     ,미청산포함총손익,0     ,\r\n", "csv"},
        {"tabs.txt", "매매총손익\t12,345     \t미청산포함총손익\t0     \t\r\n", "txt"},
        {"other.dat", "매매총손익12,345     미청산포함총손익0     \r\n", nullptr},
    };
    for (const Case& c : cases) {
        opened.clear();
        answer = m_root.filePath(QString::fromLatin1(c.name));
        // This handler runs the export: it asks for the file name, writes the file and then opens
        // it.
        report->OnLogicButtonPause();
        const QString text = fileText(answer);
        EXPECT_TRUE(text.startsWith(QStringLiteral("◁ 결과요약 ▷\r\n"))) << c.name;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << c.name << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n◁ 매매이력 ▷\r\n"))) << c.name;
        EXPECT_EQ(opened, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList()) << c.name;
    }
    // Strategy and key are joined with the parentheses kept, unlike in the header, where they are
    // dropped.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("RSI2(5,20)_Report"))) << proposed.toStdString();

    answer = m_root.filePath(QStringLiteral("r.html"));
    report->OnLogicButtonPause();
    const QString page = fileText(answer);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<Html>\r\n\t\t\t\t\t\t  <Head>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("table {border: 1px solid #B2CCFF;\r\n\t\t\t\t\t\t\t\tFONT-FAMILY: 맑은고딕;"
                                             "\r\n\t\t\t\t\t\t\t\tFONT-SIZE: 9pt}\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("color='white'>※삼성전자 - RSI2(주기:1일, 변수:5,20)")));
    EXPECT_TRUE(page.contains(QStringLiteral("Width = 1280 border")));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr>\r\n<td width=320 valign='left' align='center'><font face='맑은 고딕'>"
                                             "총매매횟수</font></td>\r\n<td width=320 valign='left' align='center'>"
                                             "<font face='맑은 고딕'>1      </font></td>\r\n</tr>\r\n")));
    // The exit price carries the red of a gain into the page, so the export takes the cell colours
    // along and not just the texts.
    EXPECT_TRUE(page.contains(QStringLiteral("<td width=20 valign='middle' align='right'><font face='맑은 고딕' "
                                             "color='red'>13,345</font></td>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</Div>\r\n\t\t\t\t\t </Body>\r\n\t\t\t\t\t </Html>\r\n")));

    opened.clear();
    answer = m_root.filePath(QStringLiteral("sheet.xls"));
    report->OnLogicButtonPause();
    QFile sheet(answer);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QByteArray cells = sheet.readAll();
    // Looks for the encoded texts anywhere in the bytes, without reading the sheet's structure.
    // The amount keeps its comma here, because a sheet has real cells and needs no separator.
    for (const char* cell : {"◁ 결과요약 ▷", "◁ 매매이력 ▷", "매매총손익", "12,345     ", "진입가격"})
        EXPECT_TRUE(cells.contains(ToAnsi(QString::fromUtf8(cell), CP_KOREAN))) << cell;
    EXPECT_EQ(opened, QStringList{QStringLiteral("xls")});

    // A file that cannot be made opens nothing.
    opened.clear();
    // The folders on this path do not exist, so the file cannot be created.
    answer = m_root.filePath(QStringLiteral("no/such/folder/r.txt"));
    report->OnLogicButtonPause();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OptimizerReport, PrintingTellsOfSuccessOnlyWhenItSucceeded)
{
    // Printing does not need a loaded result, so no files are written for this test.
    auto report = Open(QStringLiteral("(1)"), 0, 4, QStringLiteral("None"));
    for (bool succeeds : {false, true}) {
        boxes.clear();
        QSize area;
        // Replaces the printer for this round. It captures locals of the loop body, which is why
        // each round installs its own before the click.
        optimize_output::SetWindowPrinter([&](QWidget*, int width, int height) {
            area = QSize(width, height);
            return succeeds;
        });
        // Goes through the button itself, so its link to the handler is tested too.
        QTest::mouseClick(report->GetDlgItem(optimize_report::IDC_REPORT_PRINT), Qt::LeftButton);
        // The area is the same in both rounds, as it is handed over before the outcome is known.
        EXPECT_EQ(area, QSize(1095, 992));
        // A failed print leaves the list empty: the report shows neither the success text nor
        // another box.
        EXPECT_EQ(boxes, succeeds ? QStringList{QStringLiteral("인쇄가 완료되었습니다")} : QStringList()) << succeeds;
    }
}
