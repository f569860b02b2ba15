// The optimizer's result list: cells, sorting, the saved files and the printout; the
// dialog's result area with its buttons over real rows; the run's "OptResultConfig.otc"
// read back by Python's struct.
#include "ExternalTool.h"
#include "OptimizerTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeResultArea.h"
#include "ChartDialogs/OptimizeResultGrid.h"
#include "ChartDialogs/OptimizeSettingPages.h"
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartWidgets/MyCug.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "TestMain/QtTry.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace optimize_ids;

namespace {

// The chart window: keeps what the result messages carried during the call.
class ChartWindow : public RecordingWindow {
public:
    // The text and the struct are reached through raw pointers in wParam and lParam, so both are
    // copied here, before the base class handles the message. A later message of the same kind
    // overwrites the copies, so a test sees the last one sent.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_OPTIMIZE_SHOW_SYMBOL) {
            name = QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
            shown = *reinterpret_cast<const tagOptimizeSymbolInd*>(lParam);
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QString name;
    tagOptimizeSymbolInd shown;
};

// Holds two separate result lists: the one inside m_dialog, filled by AddAreaRows and worked
// through commands and messages, and the bare m_grid, filled by AddRows and called directly.
// Message boxes from either end up in boxes.
class OptimizerResults : public ::testing::Test {
protected:
    // Everything the dialog works from (paths, bars, names, parent window) is set before Create.
    // The two assertions stop a test whose windows could not be made before its body runs.
    void SetUp() override
    {
        // Answers each box with IDOK and keeps only its text, so no modal box can block a test and
        // the order of the texts can be compared.
        SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        m_store.SetPacketStructType(PST_OHLCV);
        // Adds five daily bars dated 20130101 to 20130105, the number given to m_nDataCount below.
        // The report test reads the same two ends as "2013/01/01~2013/01/05".
        for (int day = 1; day <= 5; ++day) {
            tagPacketCoreData bar;
            bar.dDateTime = 20130100 + day;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 1000;
            bar.dVolume = 1;
            m_store.AddBasic(bar);
        }
        m_dialog.SetPathChtSys(m_root.filePath(QStringLiteral("sys")));
        m_dialog.SetPathChtUser(m_root.path());
        m_dialog.SetChtTRNumber(QStringLiteral("0501"));
        m_dialog.SetParentWnd(m_chart.hwnd);
        // The dialog gets a plain pointer to the fixture's store. That is why m_store is declared
        // before m_dialog: members are destroyed in reverse order, so the store outlives the
        // dialog.
        m_dialog.m_pPacketMemory[0] = &m_store;
        m_dialog.m_nDataCount = 5;
        m_dialog.m_strItemName = QStringLiteral("삼성전자");
        m_dialog.m_strPeriodText = QStringLiteral("1일");
        ASSERT_TRUE(m_dialog.Create(IDD_OPTIMIZE_MAIN, nullptr));
        ASSERT_TRUE(m_grid.Create(&m_parent, QRect(0, 0, 800, 300)));
    }
    // The hooks are set globally and their lambdas refer to the fixture or to locals of a test
    // body. Emptying them here keeps a later test from calling into objects that are gone.
    void TearDown() override
    {
        SetMessageBoxHook({});
        optimize_output::SetSaveFileDialog({});
        optimize_output::SetFileOpener({});
        optimize_output::SetListPrintFile({});
        optimize_output::SetReportRunner({});
    }

    // The second value is always twice the profit, so a test can tell which row a value set came
    // from: a profit of 200 carries 200 and 400. Only the first two columns after the label are
    // filled.
    void AddAreaRows(const QList<std::pair<QString, double>>& rows)
    {
        for (const auto& [label, profit] : rows) {
            tagVarParam1 values;
            values.dValue[0] = profit;
            values.dValue[1] = profit * 2;
            m_dialog.ResultArea().AddResultRow(label, {QString::number(profit), "1(1/0)"}, values);
        }
    }
    // The first entry of a row is its label and the rest fill the columns from 1 on, so a row may
    // not be empty. The value set gets a running id that starts again at 1 with each call.
    void AddRows(const QList<QStringList>& rows)
    {
        double id = 0;
        for (const QStringList& row : rows) {
            COptimizeResultGrid::ValueSet values{};
            values[0] = ++id;
            m_grid.AddRow(row.first(), row.mid(1), values);
        }
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (int r = 0; r < m_grid.RowCount(); ++r)
            labels << m_grid.CellText(r, 0);
        return labels;
    }
    // The CP949 file as Python decodes it.
    static QString DecodedByPython(const QString& path)
    {
        // Python decodes the file so that the check does not lean on the program's own code page
        // conversion. Reading and writing raw bytes keeps "\r\n" intact, and a byte sequence that
        // is not valid CP949 makes the script fail, which run.ok() reports.
        const ToolRun run = runExternalTool(
            QStringLiteral(KAVRA_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import sys; sys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('cp949').encode('utf-8'))"),
             path});
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // that return void.
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out);
    }

    void Press(UINT id) { m_dialog.OnCommand(id); }
    // The row travels in the high word of lParam and column 0 in the low word. The message goes
    // straight to WindowProc, so no real mouse or visible window is needed.
    void ClickRow(int row) { m_dialog.WindowProc(WM_MYCUG_READONLY_PRESSED, 1, MAKELONG(0, row)); }
    // Here the column is in wParam, unlike a row click, and lParam is -1.
    void ClickHeading(int col) { m_dialog.WindowProc(WM_MYCUG_HEAD_RELEASED, WPARAM(col), -1); }

    QTemporaryDir m_root;
    ChartWindow m_chart;
    CPacketMemory m_store;
    COptimizeMainDlg m_dialog;
    QStringList boxes;
    QWidget m_parent;
    COptimizeResultGrid m_grid;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(OptimizerResults, CellsShowNotApplicableSignsAndColours)
{
    struct Case {
        int col;
        const char* text;
        const char* shown;
        COLORREF colour; // 1: the default
    };
    // Columns 2, 5 and 8 turn "-1" into "N/A". Column 4 holds a loss: "1,234" is shown as
    // "-1,234", while "0" gets no sign but is still blue. In the other coloured cases the sign
    // decides: above zero red, below zero blue, and a zero in column 1 keeps the default.
    const Case cases[] = {
        {2, "-1", "N/A", 1},          {5, "-1", "N/A", 1},          {8, "-1", "N/A", 1},
        {5, "55.00", "55.00", 1},     {4, "0", "0", RGB(0, 0, 255)}, {4, "1,234", "-1,234", RGB(0, 0, 255)},
        {1, "0", "0", 1},             {1, "12", "12", RGB(255, 0, 0)}, {1, "-12", "-12", RGB(0, 0, 255)},
        {9, "-3", "-3", RGB(0, 0, 255)}, {3, "1,500", "1,500", RGB(255, 0, 0)}, {7, "-300", "-300", RGB(0, 0, 255)},
    };
    CUGCell plain;
    for (const Case& c : cases) {
        // Row -1 appends a row and returns its index; passing that index back changes the same row
        // and returns it unchanged. The label is the same in each case, so the name count after
        // the loop also shows that equal labels do not merge.
        const int row = m_grid.SetResultInfoItem(-1, 0, QStringLiteral("(5,20)"));
        EXPECT_EQ(m_grid.SetResultInfoItem(row, c.col, QString::fromLatin1(c.text)), row);
        EXPECT_EQ(m_grid.CellText(row, c.col), QString::fromLatin1(c.shown)) << c.col << " " << c.text;
        CUGCell cell;
        m_grid.Grid()->GetOwnCell(c.col, row, &cell);
        // A default colour is recognised by the missing text colour flag, not by a colour value.
        // The marker 1 is never compared with the cell.
        if (c.colour == 1)
            EXPECT_FALSE(cell.GetPropertyFlags() & UGCELL_TEXTCOLOR_SET) << c.col << " " << c.text;
        else
            EXPECT_EQ(COLORREF(cell.GetTextColor()), c.colour) << c.col << " " << c.text;
    }
    EXPECT_EQ(m_grid.ResultNames().size(), int(std::size(cases)));
    // Row -1 addresses the heading when reading a cell.
    EXPECT_EQ(m_grid.CellText(-1, 0), QStringLiteral("전략명(변수)"));
    EXPECT_EQ(m_grid.CellText(-1, 9), QStringLiteral("미청산손익"));
}

TEST_F(OptimizerResults, HeadingClicksCycleBackToTheOrderOfAdding)
{
    // A label that repeats keeps its own row and value set through every sort.
    AddRows({{"(5)", "1,200", "3(2/1)", "", "", "66.67"},
             {"(10)", "-300", "2(0/2)", "", "", "0.00"},
             {"(5)", "4,000", "1(1/0)", "", "", "100.00"},
             {"(20)", "50", "-1", "", "", "10.00"}});
    // A row is highlighted before the first click, so the check for -1 in the first step shows
    // that sorting drops the highlight.
    m_grid.SelectRow(2);
    struct Step {
        int col;
        int state;
        QStringList profits;
    };
    // Clicks on one heading go through state 1 (descending), 0 (ascending) and 2 (order of adding,
    // with no sort column). A click on another heading then starts at descending. Cells compare as
    // numbers: as text, "50" would come above "4,000" and "66.67" above "100.00".
    const Step steps[] = {
        {1, 1, {"4,000", "1,200", "50", "-300"}},
        {1, 0, {"-300", "50", "1,200", "4,000"}},
        {1, 2, {"1,200", "-300", "4,000", "50"}},
        {5, 1, {"4,000", "1,200", "50", "-300"}},
    };
    for (const Step& s : steps) {
        m_grid.OnHeadingClick(s.col);
        EXPECT_EQ(m_grid.SortColumn(), s.state == 2 ? -1 : s.col) << s.col << "/" << s.state;
        EXPECT_EQ(m_grid.SortState(), s.state);
        EXPECT_EQ(m_grid.HighlightedRow(), -1);
        QStringList profits;
        for (int r = 0; r < m_grid.RowCount(); ++r) {
            profits << m_grid.CellText(r, 1);
            // The value set stays with its row: ids 1..4 in the order of adding.
            const double id = m_grid.ValueSetOfRow(r)[0];
            // The id picks the profit the row was added with. Id 3 must show "4,000" wherever the
            // sort has put it, which the label could not prove because "(5)" occurs twice.
            const QString expected = QStringList{"1,200", "-300", "4,000", "50"}.at(int(id) - 1);
            EXPECT_EQ(m_grid.CellText(r, 1), expected) << r;
        }
        EXPECT_EQ(profits, s.profits) << s.col << "/" << s.state;
    }
    // The last step sorted by column 5, which puts "(20)" in row 2; its trade count was added as
    // "-1".
    EXPECT_EQ(m_grid.CellText(2, 2), QStringLiteral("N/A"));
    m_grid.Clear();
    EXPECT_EQ(m_grid.RowCount(), 0);
    EXPECT_TRUE(m_grid.ResultNames().isEmpty());
    // The list was sorted by column 5 before it was cleared, so -1 shows that no sort survives the
    // clearing and that a click on an empty list does not start one.
    m_grid.OnHeadingClick(1);
    EXPECT_EQ(m_grid.SortColumn(), -1);
}

TEST_F(OptimizerResults, SavedFilesFollowTheExtensionInAnyCase)
{
    AddRows({{"(5,20)", "1,234", "3(2/1)", "2,000", "766", "66.67", "1,000", "766", "12.50", "0"},
             {"RSI2(7,9)", "-50", "1(0/1)", "0", "50", "0.00", "0", "50", "3.00", "-10"}});
    const QString heading = QStringLiteral("전략명(변수),총손익,매매수(수익/손실),총수익,총손실,승률,평균수익,평균손실,참여비율,미청산손익,");
    // In CSV a comma may only separate cells, so thousands separators are dropped ("1,234" becomes
    // 1234) and the comma in a label becomes a slash ("(5,20)" becomes "(5/20)"). Each line ends
    // with a separator, and no line break follows the last line.
    const QString csv = heading + QStringLiteral("\r\n(5/20),1234,3(2/1),2000,-766,66.67,1000,766,12.50,0,\r\n"
                                                 "RSI2(7/9),-50,1(0/1),0,-50,0.00,0,50,3.00,-10,");
    struct Case {
        const char* name;
        QString text;
    };
    // Text files keep the cells as the list shows them, commas included, with a tab after each. An
    // extension with no format of its own, here "dat", still saves, but with nothing between the
    // cells. The loss 766 appears as -766 in each format, since the sign belongs to the shown
    // cell.
    const Case cases[] = {
        {"list.csv", csv},
        {"upper.CSV", csv},
        {"list.txt", QString(heading).replace(u',', u'\t') +
                         QStringLiteral("\r\n(5,20)\t1,234\t3(2/1)\t2,000\t-766\t66.67\t1,000\t766\t12.50\t0\t\r\n"
                                        "RSI2(7,9)\t-50\t1(0/1)\t0\t-50\t0.00\t0\t50\t3.00\t-10\t")},
        {"list.dat", QString(heading).remove(u',') +
                         QStringLiteral("\r\n(5,20)1,2343(2/1)2,000-76666.671,00076612.500\r\n"
                                        "RSI2(7,9)-501(0/1)0-500.000503.00-10")},
    };
    for (const Case& c : cases) {
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(m_grid.ExportList(path, QStringLiteral("RSI2"))) << c.name;
        EXPECT_EQ(DecodedByPython(path), c.text) << c.name;
    }
    const QString page = m_dir.filePath(QStringLiteral("list.HTML"));
    ASSERT_TRUE(m_grid.ExportList(page, QStringLiteral("RSI2")));
    const QString html = DecodedByPython(page);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<Html>\r\n\t\t\t\t\t\t  <Head>\r\n\t\t\t\t\t\t  <Title>최적화 전략</Title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("td {border: 1px solid #B2CCFF;\r\n\t\t\t\t\t\t\t\tcolor: #000000;\r\n"
                                             "\t\t\t\t\t\t\t\tFONT-FAMILY: 맑은고딕;\r\n\t\t\t\t\t\t\t\tFONT-SIZE: 9pt}.tableTitle {")));
    // The width 820 fits ten columns: 100 for the label and nine times 80, the two cell widths
    // looked for below.
    EXPECT_EQ(html.count(QStringLiteral("Width = 820 ")), 1);
    EXPECT_EQ(html.count(QStringLiteral("<table width=820>")), 1);
    // The second argument of ExportList is the title printed on the page. The text formats above
    // were given the same title and do not contain it.
    EXPECT_TRUE(html.contains(QStringLiteral("color='white'>RSI2</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td width=80 valign='middle' align='center'><font face='맑은 고딕' "
                                             "color='blue'>-50</font></td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td width=100 valign='middle' align='center'><font face='맑은 고딕'>"
                                             "RSI2(7,9)</font></td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\r\n</Div>\r\n\t\t\t\t\t </Body>\r\n\t\t\t\t\t </Html>\r\n")));
    // The spreadsheet holds the cells as CP949 text (numbers as numbers).
    const QString sheet = m_dir.filePath(QStringLiteral("list.Xls"));
    ASSERT_TRUE(m_grid.ExportList(sheet, QStringLiteral("RSI2")));
    QFile xls(sheet);
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray bytes = xls.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0908"))) << bytes.left(4).toHex().toStdString();
    for (const char* cell : {"전략명(변수)", "RSI2(7,9)", "3(2/1)"})
        EXPECT_TRUE(bytes.contains(ToAnsi(QString::fromUtf8(cell), CP_KOREAN))) << cell;
    // Missing folders are not created for the caller: the export fails and returns false.
    EXPECT_FALSE(m_grid.ExportList(m_dir.filePath(QStringLiteral("missing/folder/list.txt")), QString()));
}

TEST_F(OptimizerResults, PrintsThirtyEightRowsAPage)
{
    const QString pdf = m_dir.filePath(QStringLiteral("list.pdf"));
    // An empty list is refused before any output is made, so no empty document is left behind.
    EXPECT_FALSE(m_grid.PrintList(QStringLiteral("RSI2"), pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    QList<QStringList> rows;
    // With 39 rows, one more than a page holds, the second page must carry just row 39. Its
    // profit, 39 * 100, gives the "3900" looked for there.
    for (int i = 1; i <= 39; ++i)
        rows.append({QStringLiteral("(%1)").arg(i), QString::number(i * 100)});
    AddRows(rows);
    ASSERT_TRUE(m_grid.PrintList(QStringLiteral("다중 전략 시뮬레이션 결과"), pdf));
    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    // pdfinfo pads its columns with spaces, hence " +". The line break in the pattern keeps a
    // count such as 20 from matching.
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages: +2\\n")))) << info.out.toStdString();
    // The same number as first and last page limits the text to one page, and the final "-" sends
    // it to standard output. Without the limit, a row on the wrong page would go unnoticed.
    const auto page = [&](int number) {
        const ToolRun run = runExternalTool(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
                                             QString::number(number), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QString::fromUtf8(run.out);
    };
    const QString first = page(1);
    const QString second = page(2);
    EXPECT_TRUE(first.contains(QStringLiteral("다중 전략 시뮬레이션 결과")));
    EXPECT_TRUE(first.contains(QStringLiteral("총손익")));
    EXPECT_TRUE(first.contains(QStringLiteral("(38)")));
    EXPECT_FALSE(first.contains(QStringLiteral("(39)")));
    // pdftotext closes up the spaces of the page number.
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("-\\s*1\\s*-"))));
    EXPECT_TRUE(second.contains(QStringLiteral("(39)")));
    EXPECT_TRUE(second.contains(QStringLiteral("3900")));
    EXPECT_FALSE(second.contains(QStringLiteral("(38)")));
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("-\\s*2\\s*-"))));
}


TEST_F(OptimizerResults, SignalSendsTheHighlightedRowsOwnValuesAfterSorting)
{
    // A reference to the page's own data, so the settings below reach the message without going
    // through the page's controls.
    tagOptimizeLogic& logic = m_dialog.VariablePage()->m_OptimizeLogic;
    logic.strLogicName = QStringLiteral("RSI2");
    logic.nParamCount = 2;
    logic.crRiseColor = 0x123456;
    m_dialog.ConfigPage()->m_OptimizeSetup.TradePosition = 2;
    m_dialog.StoplossPage()->m_OptimizePayoff.MaxStoploss = 1;
    // The rows are added out of order on purpose. After sorting, row 1 is "(7,25)" with 200 and
    // 400, but the row added second was "(10,30)" with 300; a lookup by order of adding would send
    // the wrong values.
    AddAreaRows({{"(5,20)", 100}, {"(10,30)", 300}, {"(7,25)", 200}});
    ClickHeading(1); // descending: (10,30), (7,25), (5,20)
    EXPECT_EQ(m_dialog.ResultArea().CellText(0, 0), QStringLiteral("(10,30)"));
    ClickRow(1);
    EXPECT_EQ(m_dialog.ResultArea().HighlightedRow(), 1);
    Press(IDC_OPT_SYMBOL);
    ASSERT_EQ(m_chart.Count(WM_CHART_OPTIMIZE_SHOW_SYMBOL), 1);
    // With the variable page in use, the whole row label is sent as the name. The strategy tab
    // sends only the part before the bracket, as the next test shows.
    EXPECT_EQ(m_chart.name, QStringLiteral("(7,25)"));
    EXPECT_EQ(m_chart.shown.strLogicName, QStringLiteral("RSI2"));
    EXPECT_EQ(m_chart.shown.crRiseColor, 0x123456);
    EXPECT_EQ(m_chart.shown.FuncParam[0].dValue, 200);
    EXPECT_EQ(m_chart.shown.FuncParam[1].dValue, 400);
    EXPECT_EQ(m_chart.shown.Setup.TradePosition, 2);
    EXPECT_EQ(m_chart.shown.Payoff.MaxStoploss, 1);
    EXPECT_TRUE(boxes.isEmpty());

    Press(IDC_OPT_CLEAR);
    const RecordingWindow::Message* clear = m_chart.Last(WM_CHART_OPTIMIZE_CLEAR);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->wParam, 0u);
    EXPECT_EQ(clear->lParam, 0);
    EXPECT_EQ(m_dialog.ResultArea().RowCount(), 0);
}

TEST_F(OptimizerResults, StrategyRunsShowTheStrategyNamedBeforeTheBracket)
{
    // The stored values 9 and 30 differ from those of the row added below, so the checks can tell
    // where the values sent came from.
    tagOptimizeLogic logic = optimizer_tests::Strategy(
        "RSI2", {optimizer_tests::Variable("n", 0, 9), optimizer_tests::Variable("level", 1, 30)});
    // The strategy file has to exist before the button is pressed, because on this tab the
    // strategy is looked up by the name taken from the row.
    ASSERT_TRUE(optimizer_tests::WriteUserStrategy(m_dialog.GetPathChtSys(), logic));
    m_dialog.OnTabChange(1);
    ASSERT_EQ(m_dialog.GetSelectedTab(), COptimizeMainDlg::TAB_STRATEGY);
    AddAreaRows({{"RSI2(5,12.5)", 5}, {"MACD(3)", 3}});
    ClickRow(0);
    Press(IDC_OPT_SYMBOL);
    ASSERT_EQ(m_chart.Count(WM_CHART_OPTIMIZE_SHOW_SYMBOL), 1);
    EXPECT_EQ(m_chart.name, QStringLiteral("RSI2"));
    EXPECT_EQ(m_chart.shown.strLogicName, QStringLiteral("RSI2"));
    EXPECT_EQ(m_chart.shown.nParamCount, 2);
    EXPECT_EQ(m_chart.shown.FuncParam[0].dValue, 5);
    // The 10 is the row's own second value, 5 * 2. It is neither the 12.5 written in the label nor
    // the 30 stored in the strategy.
    EXPECT_EQ(m_chart.shown.FuncParam[1].dValue, 10);
    // A strategy whose file is gone is not shown; the page tells the chart window why.
    ClickRow(1);
    Press(IDC_OPT_SYMBOL);
    // Counts run over the whole test, so 1 is still the first press and the second added nothing.
    EXPECT_EQ(m_chart.Count(WM_CHART_OPTIMIZE_SHOW_SYMBOL), 1);
    EXPECT_EQ(m_chart.Count(WM_CHART_USER_MESSAGE), 1);
}

TEST_F(OptimizerResults, ButtonsWithoutARowSayWhatIsMissing)
{
    QStringList saved;
    // Returning an empty path acts like cancelling the dialog. Each proposed name is recorded
    // first, so an empty list at the end proves that saving without rows never got as far as
    // asking.
    optimize_output::SetSaveFileDialog([&](const QString& proposed, const QString&) {
        saved << proposed;
        return QString();
    });
    struct Case {
        UINT button;
        bool withRows;
        const char* box; // null: none
    };
    const Case cases[] = {
        {IDC_OPT_SYMBOL, false, "결과 목록이 존재 하지 않습니다"},
        {IDC_OPT_REPORT, false, "결과 목록이 존재 하지 않습니다"},
        {IDC_OPT_SYMBOL, true, "결과 행을 먼저 선택하세요"},
        {IDC_OPT_REPORT, true, "결과 행을 먼저 선택하세요"},
        {IDC_OPT_SAVE, false, nullptr},
        {IDC_OPT_PRINT, false, nullptr},
    };
    for (const Case& c : cases) {
        // Clearing before each case also removes any highlighted row, so the cases do not depend
        // on their order.
        m_dialog.ResultArea().Clear();
        if (c.withRows)
            AddAreaRows({{"(5)", 1}});
        boxes.clear();
        Press(c.button);
        EXPECT_EQ(boxes, c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList()) << c.button;
    }
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(m_chart.Count(WM_CHART_OPTIMIZE_SHOW_SYMBOL), 0);
    EXPECT_FALSE(m_dialog.ResultArea().OnLogicButtonPrint());
}

TEST_F(OptimizerResults, ResultButtonsWaitWhileARunIsActiveAndWorkWhilePaused)
{
    optimizer_tests::OptimizerDialog fixture;
    fixture.dialog->SetParentWnd(m_chart.hwnd);
    COptimizeMainDlg& dialog = fixture.Open();
    // The variable steps from 1 to 3 by 1, which makes three combinations labelled "(1)", "(2)"
    // and "(3)".
    fixture.ShowOnVariablePage(optimizer_tests::Strategy("RSI2", {optimizer_tests::Variable("n", 4, 1, 1, 3, 1)}));
    // The closed latch holds the worker inside its first back test. Waiting until it has entered
    // makes sure that the buttons below really meet an active run.
    fixture.engine->Close();
    dialog.OnLogicButtonRun();
    ASSERT_TRUE(fixture.engine->WaitEntered(1));
    boxes.clear();
    for (UINT id : {IDC_OPT_SYMBOL, IDC_OPT_CLEAR, IDC_OPT_REPORT, IDC_OPT_SAVE, IDC_OPT_PRINT})
        dialog.OnCommand(id);
    // One refusal for each of the five buttons. The missing clear message shows that they were
    // refused, not merely accompanied by a box.
    EXPECT_EQ(boxes, QStringList(5, QStringLiteral("작업 진행중입니다 잠시만 기다리세요")));
    EXPECT_EQ(m_chart.Count(WM_CHART_OPTIMIZE_CLEAR), 0);

    // Paused between two combinations, the rows so far can be used.
    dialog.OnLogicButtonPause();
    fixture.engine->Release();
    QTRY_COMPARE(dialog.ResultArea().RowCount(), 1);
    dialog.WindowProc(WM_MYCUG_READONLY_PRESSED, 1, MAKELONG(0, 0));
    boxes.clear();
    dialog.OnCommand(IDC_OPT_SYMBOL);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(m_chart.name, QStringLiteral("(1)"));
    EXPECT_EQ(m_chart.shown.FuncParam[0].dValue, 1);

    // The latch is opened first so that the remaining back tests run through; the second call of
    // the pause button then resumes the worker, which adds the other two rows.
    fixture.engine->Open();
    dialog.OnLogicButtonPause();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 3);
}

TEST_F(OptimizerResults, TheReportIsOpenedForTheRowsResult)
{
    m_dialog.m_strStrategyName = QStringLiteral("MACD");
    // The dialog's period type 0 is expected to arrive in the report as 1, while the trade
    // position is handed over unchanged.
    m_dialog.m_nPeriodType = 0;
    tagOptimizeSetup& setup = m_dialog.ConfigPage()->m_OptimizeSetup;
    setup.TradePosition = 1;
    setup.TradeFee1 = 0.015;
    setup.TradeSlippage1 = 0.3;
    struct Seen {
        QString strategy, key, item, range, fee, tax;
        int period = -1, position = -1;
    } seen;
    // Takes the place of showing the report. The fields are copied out because the report object
    // is only lent to the runner for the call.
    optimize_output::SetReportRunner([&](COptimizeReportDlg& report) {
        seen = {report.m_strStrategyName, report.m_strResultKey, report.m_strItemName, report.m_strDateRange,
                report.m_strFeeText, report.m_strTaxText, report.m_nPeriodType, report.m_nTradePosition};
        return IDCANCEL;
    });
    struct Case {
        const char* label;
        const char* strategy;
    };
    // A label that starts with the bracket has no name of its own, so the dialog's strategy name
    // "MACD" is used. With "RSI2(5,20)" the text before the bracket wins. The key is the full
    // label in both cases.
    const Case cases[] = {{"(5,20)", "MACD"}, {"RSI2(5,20)", "RSI2"}};
    for (const Case& c : cases) {
        m_dialog.ResultArea().Clear();
        AddAreaRows({{QString::fromLatin1(c.label), 5}});
        ClickRow(0);
        Press(IDC_OPT_REPORT);
        EXPECT_EQ(seen.strategy, QString::fromLatin1(c.strategy)) << c.label;
        EXPECT_EQ(seen.key, QString::fromLatin1(c.label));
    }
    EXPECT_EQ(seen.item, QStringLiteral("삼성전자"));
    EXPECT_EQ(seen.range, QStringLiteral("2013/01/01~2013/01/05"));
    EXPECT_EQ(seen.fee, QStringLiteral("0.015%"));
    // The tax text comes from TradeSlippage1, and the fee text from TradeFee1. Both are the stored
    // number with a percent sign, without scaling.
    EXPECT_EQ(seen.tax, QStringLiteral("0.3%"));
    EXPECT_EQ(seen.period, 1);
    EXPECT_EQ(seen.position, 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(OptimizerResults, SavePrintAndFoldWorkFromTheButtons)
{
    AddAreaRows({{"(5,20)", 1234}, {"(6,20)", -5}});
    QString proposed;
    const QString path = m_root.filePath(QStringLiteral("list.csv"));
    optimize_output::SetSaveFileDialog([&](const QString& name, const QString&) {
        proposed = name;
        return path;
    });
    QStringList opened;
    optimize_output::SetFileOpener([&](const QString& kind, const QString&) { opened << kind; });
    Press(IDC_OPT_SAVE);
    // The proposed name carries no extension; the path the user returns decides the format, here
    // csv, and that kind is passed on to the opener.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("Result\\OptResultList"))) << proposed.toStdString();
    EXPECT_EQ(opened, QStringList{QStringLiteral("csv")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("(5/20),1234,1(1/0),"));

    const QString pdf = m_root.filePath(QStringLiteral("list.pdf"));
    // Sends the printout to a file, so the button's own handler can be run without a printer.
    optimize_output::SetListPrintFile(pdf);
    EXPECT_TRUE(m_dialog.ResultArea().OnLogicButtonPrint());
    const ToolRun text = runExternalTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.ok()) << text.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(text.out).contains(QStringLiteral("다중 전략 시뮬레이션 결과")));

    // The dialog opens folded; the toggle unfolds it by the result area's height.
    auto* detail = qobject_cast<QPushButton*>(m_dialog.GetDlgItem(IDC_OPT_DETAIL));
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(m_dialog.ResultArea().IsExpanded());
    const int folded = m_dialog.height();
    Press(IDC_OPT_DETAIL);
    EXPECT_TRUE(m_dialog.ResultArea().IsExpanded());
    EXPECT_EQ(detail->text(), QStringLiteral("간단히△"));
    EXPECT_GT(m_dialog.height(), folded);
    Press(IDC_OPT_DETAIL);
    EXPECT_EQ(detail->text(), QStringLiteral("자세히▽"));
    // Folding must give back exactly the starting height; otherwise the dialog would grow or
    // shrink with each pair of presses.
    EXPECT_EQ(m_dialog.height(), folded);
}

TEST_F(OptimizerResults, TheRunConfigurationIsAFixedLittleEndianImage)
{
    tagOptimizeSetup setup;
    setup.AlarmSound = 0;
    setup.InvestFundType = 2;
    setup.InvestFund3 = 250;
    setup.TradePosition = 2;
    setup.TradeFee1 = 0.00015;
    setup.TradeSlippage2 = 0.25;
    setup.OrderVolume = 7;
    setup.ExitPos = 3;
    // Both account texts are filled in so that the checks on the text slots and on the raw bytes
    // have something to catch.
    setup.AccountPW = QStringLiteral("secret");
    setup.Account = QStringLiteral("12345678");
    tagOptimizePayoff payoff;
    payoff.MaxStoploss = 1;
    payoff.MaxStoploss1 = 2.5;
    payoff.MaxProfit_Loss21 = 4.5;
    payoff.WithinDataCount = 12;
    payoff.TodayPayOffMin = 55;
    payoff.TodayPayOffSignal = 3;
    const QString folder = m_root.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteOptResultConfig(folder, setup, payoff));
    // Reads fields at fixed offsets, with "<" for little-endian and no padding. A change in the
    // C++ struct layout therefore shows up here instead of moving the writer and the reader
    // together.
    const QString script = QStringLiteral(
        "import json, struct, sys\n"
        "b = open(sys.argv[1], 'rb').read()\n"
        "u = lambda f, o: struct.unpack_from('<' + f, b, o)[0]\n"
        "print(json.dumps({'size': len(b), 'AlarmSound': u('i', 0), 'AlarmPopup': u('i', 8),\n"
        "  'InvestFundType': u('i', 12), 'InvestFund3': u('i', 24), 'TradePosition': u('i', 36),\n"
        "  'TradeFee1': u('d', 48), 'TradeSlippage2': u('d', 80), 'OrderVolume': u('i', 128), 'ExitPos': u('i', 136),\n"
        "  'texts': list(struct.unpack_from('<7i', b, 100)) + [u('i', 4)],\n"
        "  'MaxStoploss': u('i', 144), 'MaxStoploss1': u('d', 152), 'MaxStoplossColor': u('i', 172),\n"
        "  'MaxProfit_Loss21': u('d', 208), 'WithinDataCount': u('i', 272), 'TodayPayOffMin': u('i', 316),\n"
        "  'TodayPayOffColor': u('i', 340), 'TodayPayOffSignal': u('i', 344)}))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, ResolvePath(folder + "\\OptResultConfig.otc")});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QJsonObject read = QJsonDocument::fromJson(run.out).object();
    // The last field read is a four-byte integer at 344, which ends at 348; the image is four
    // bytes longer, a multiple of eight.
    EXPECT_EQ(read["size"].toInt(), 352);
    // AlarmPopup and the two colours are not set above, so their rows check the defaults. The
    // doubles can be compared exactly because Python prints them with enough digits to read back
    // the same value.
    const std::pair<const char*, double> fields[] = {
        {"AlarmSound", 0},   {"AlarmPopup", 1},      {"InvestFundType", 2},   {"InvestFund3", 250},
        {"TradePosition", 2}, {"TradeFee1", 0.00015}, {"TradeSlippage2", 0.25}, {"OrderVolume", 7},
        {"ExitPos", 3},      {"MaxStoploss", 1},      {"MaxStoploss1", 2.5},   {"MaxStoplossColor", 0xff0000},
        {"MaxProfit_Loss21", 4.5}, {"WithinDataCount", 12}, {"TodayPayOffMin", 55}, {"TodayPayOffColor", 0x2a2aa5},
        {"TodayPayOffSignal", 3},
    };
    for (const auto& [name, value] : fields)
        EXPECT_EQ(read[QLatin1String(name)].toDouble(), value) << name;
    // No text slot carries anything: the password never reaches the file.
    EXPECT_EQ(read["texts"].toVariant().toList(), QVariantList(8, 0));
    QFile file(ResolvePath(folder + "\\OptResultConfig.otc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret"));
}
