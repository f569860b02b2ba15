// A user's table imported into the chart: the line ends and the separator that decide its
// rows, the import wizard (a canned one through the dialog factory) and what the chart
// does before its own data is replaced, and the line-by-line read after a failed one.
#include "ChartAreaHost.h"
#include "TextRecordingWindow.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartDialogs/ChartDialogFactory.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "ExternalTool.h"

#include "platform/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The wizard the tests answer: every request kept, the answer given back with `result`.
struct CannedWizard : IChartDialogFactory {
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    // Each request is kept before the answer is given, so a cancelled wizard still counts as
    // asked. `out` is written for IDOK alone; with another result the importer's own answer object
    // stays as it was passed in.
    int RunDataWizardDialog(const ChartDataWizardRequest& request, ChartDataWizardAnswer& out) override
    {
        requests.push_back(request);
        if (result == IDOK)
            out = answer;
        return result;
    }
    int result = IDOK;
    ChartDataWizardAnswer answer;
    std::vector<ChartDataWizardRequest> requests;
};

// A chart wired to recording windows, the canned wizard and a message box hook. Member order
// matters: `folder` stands before `host` because the host's constructor takes its path, and
// members die in reverse order, so the folder outlives the chart that uses it.
struct ImportChart {
    ImportChart() : host(QString(), folder.path(), QStringLiteral("0501"))
    {
        // The body runs after all members are built, so the windows declared after `host` already
        // have their handles here.
        host.Pane().SetParentWnd(window.hwnd);
        host.Chain().SetParentCtrl(control.hwnd);
        host.Chain().SetParentWnd(window.hwnd);
        // The starting state is an import without the wizard: with these two at 0,
        // MakeUserDataChart reads a table straight in. OneBarBeforeTheWizard changes both.
        host.Pane().SetDataImportSelect(0);
        host.Pane().SetImportEventType(0);
        previousFactory = GetChartDialogFactory();
        SetChartDialogFactory(&wizard);
        // The hook holds `this`, so it must not outlast the fixture. It answers IDOK at once, and
        // a test reads the texts from `boxes`.
        previousBox = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    // Factory and hook are process-wide and point into this object. The body runs before the
    // members are destroyed, so both are put back while `wizard` and `boxes` still exist.
    ~ImportChart()
    {
        SetChartDialogFactory(previousFactory);
        SetMessageBoxHook(previousBox);
    }
    // A file of the text in code page 949, as Python's codec writes it.
    QString Cp949File(const QString& name, const QString& text)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        // The text goes through stdin as UTF-8 and only the path is an argument. Both ends are
        // binary, so CR LF, a bare LF or a bare CR reach the file unchanged, which the line-end
        // cases depend on. It needs python3 on the machine, and a character that code page 949
        // lacks makes the run fail.
        const ToolRun run = runExternalTool(
            QStringLiteral("python3"),
            {QStringLiteral("-c"), QStringLiteral("import sys; open(sys.argv[1], 'wb').write(sys.stdin.buffer.read().decode('utf-8').encode('cp949'))"), path},
            text.toUtf8());
        // A failed run is reported, yet the path is still returned: gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return path;
    }
    // A chart of one bar, its next import through the wizard as an indicator.
    int OneBarBeforeTheWizard()
    {
        // The bar is read while the import select is still 0, so it leaves no wizard request
        // behind; the tests then count exactly one for the import that follows. Its close of 1
        // differs from the closes in the later files, which shows whether the old prices were
        // kept.
        const int made = host.Chain().MakeUserDataChart(QString(), QStringLiteral("일시\t종가\r\n20240102\t1\r\n"), 1);
        host.Pane().SetDataImportSelect(1);
        host.Pane().SetImportEventType(2);
        return made;
    }
    int Records() { return host.Pane().GetPacket(ENPacketMemoryType(0))->GetPacketSize(); }
    double LastClose() { return host.Pane().GetPacket(ENPacketMemoryType(0))->GetLastValue(PDT_CLOSE); }

    QTemporaryDir folder;
    ChartAreaHost host;
    TextRecordingWindow window;
    RecordingWindow control;
    CannedWizard wizard;
    QStringList boxes;
    IChartDialogFactory* previousFactory = nullptr;
    MessageBoxHook previousBox;
};

// The end is also put after the last row, since a last row without it is not read: two rows "a"
// and "b" give "a\r\nb\r\n".
QString Rows(const QStringList& rows, const QString& end = QStringLiteral("\r\n"))
{
    return rows.join(end) + end;
}

TEST(UserImport, LineEndsAndTheHeaderDecideTheRows)
{
    struct Row {
        const char* what;
        // 0 and 2 are read from a file, 1 and 3 from the text argument; the other argument is
        // passed empty.
        int eType;
        QByteArray bytes;
        int result;
        int records;
        double lastClose;
    };
    const Row rows[] = {
        // Lines are CR LF pairs: a file of bare line feeds or bare returns has none.
        {"CR LF rows", 0, "일시,종가\r\n20240102,10\r\n20240103,11\r\n", 1, 2, 11},
        {"line feeds alone", 0, "일시,종가\n20240102,10\n20240103,11\n", 0, 0, 0},
        {"returns alone", 2, "일시\t종가\r20240102\t10\r20240103\t11\r", 0, 0, 0},
        {"a header without its CR LF", 0, "일시,종가", 0, 0, 0},
        {"the last row without its CR LF is not read", 1, "일시\t종가\r\n20240102\t10\r\n20240103\t11", 1, 1, 10},
        // The separator: the first of tab , ; : @ space the header holds, else the source's.
        {"a csv header of semicolons and commas splits at the commas", 0,
         "일시,종가,a;b\r\n20240102,10,5;5\r\n20240103,12,5;5\r\n", 1, 2, 12},
        {"a txt header of colons and at signs splits at the colons", 2, "일시:종가:a@b\r\n20240102:13:1@2\r\n", 1, 1, 13},
        {"a text header of spaces", 3, "일시 종가\r\n20240102 14\r\n", 1, 1, 14},
        {"a one-column csv stays at its comma", 0, "종가\r\n20240102,15\r\n", 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ImportChart chart;
        const bool file = row.eType == 0 || row.eType == 2;
        // The name is table.csv for eType 2 as well, so what differs between the file cases is
        // eType and the bytes, not the extension.
        const QString path = file ? chart.Cp949File(QStringLiteral("table.csv"), QString::fromUtf8(row.bytes)) : QString();
        const QString text = file ? QString() : QString::fromUtf8(row.bytes);
        EXPECT_EQ(chart.host.Chain().MakeUserDataChart(path, text, row.eType), row.result);
        // A wrong count ends the whole test, remaining rows included, before a last close is asked
        // of a packet that may be empty.
        ASSERT_EQ(chart.Records(), row.records);
        if (row.records > 0)
            EXPECT_EQ(chart.LastClose(), row.lastClose);
        EXPECT_TRUE(chart.wizard.requests.empty());
    }
}

TEST(UserImport, ACp949FileThroughTheWizard)
{
    const QString table = Rows({QStringLiteral("일시,시간,시가,고가,저가,종가,거래량"), QStringLiteral("20240102,0900,100,110,90,105,7"),
                                QStringLiteral("20240103,0900,105,120,100,115,8"), QStringLiteral("20240104,0900,115,130,110,125,9")});
    struct Row {
        const char* what;
        int kind;
        // Kinds 0 and 1 replace the chart's own data and so stop the feed; kind 2 adds a series
        // beside it.
        bool stopsTheFeed;
        int gridUpdates;
    };
    const Row rows[] = {
        {"the table replaces the prices", 0, true, 0},
        {"the table rebuilds the chart", 1, true, 1},
        {"the close column as an indicator", 2, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ImportChart chart;
        CBasicBlock& pane = chart.host.Pane();
        ASSERT_EQ(chart.OneBarBeforeTheWizard(), 1);
        // Counted after the first bar is in, so the later difference is due to the wizard's import
        // alone.
        const int blocks = pane.GetBlockCount();
        // In order: the value column, the separator, the name of the new data, the date column,
        // the time column, a 0 and the kind. The columns are given by their header texts.
        chart.wizard.answer = {QStringLiteral("종가"), QStringLiteral(","), QStringLiteral("내 데이터"), QStringLiteral("일시"),
                               QStringLiteral("시간"), 0, row.kind};
        const QString path = chart.Cp949File(QStringLiteral("내 자료.csv"), table);
        EXPECT_EQ(chart.host.Chain().MakeUserDataChart(path, QString(), 0), 1);

        // The wizard saw the file's head decoded, its columns and the chart's state.
        ASSERT_EQ(chart.wizard.requests.size(), 1u);
        // A reference into the wizard's vector: another import would push a request and could
        // leave it dangling. The size is asserted first because front() of an empty vector is
        // undefined.
        const ChartDataWizardRequest& asked = chart.wizard.requests.front();
        EXPECT_EQ(asked.lines[0], QStringLiteral("일시,시간,시가,고가,저가,종가,거래량"));
        EXPECT_EQ(asked.lines[2], QStringLiteral("20240103,0900,105,120,100,115,8"));
        EXPECT_EQ(asked.columnCount, 7);
        // The request carries the kind set before the import, 2 from OneBarBeforeTheWizard, in all
        // three rows. The kind the wizard answers is stored in the pane afterwards, as the last
        // check of this group shows.
        EXPECT_EQ(asked.importKind, 2);
        EXPECT_EQ(asked.kindSelectable, 1);
        // The proposed name is the file's full path without ".csv"; the space and the Hangul in it
        // survive.
        EXPECT_EQ(asked.dataName, chart.folder.path() + QStringLiteral("/내 자료"));
        EXPECT_EQ(asked.userFolder, chart.folder.path());
        EXPECT_EQ(asked.trNumber, QStringLiteral("0501"));
        EXPECT_EQ(asked.parent, chart.window.hwnd);
        EXPECT_EQ(pane.GetImportEventType(), row.kind);

        // Only a table that replaces the chart's own data stops the real-time feed.
        EXPECT_EQ(chart.control.Count(WM_CHART_DATA_EVENT), row.stopsTheFeed ? 1 : 0);
        if (row.stopsTheFeed) {
            // Two 16-bit halves in one value: 21 in the high word and 11 in the low one, 1376267
            // together.
            EXPECT_EQ(chart.control.Last(WM_CHART_DATA_EVENT)->wParam, WPARAM(21 * 65536 + 11));
            EXPECT_EQ(chart.control.Last(WM_CHART_DATA_EVENT)->lParam, LPARAM(0));
        }
        EXPECT_EQ(chart.window.Texts(WM_CHART_USER_MESSAGE),
                  row.stopsTheFeed ? QStringList{QStringLiteral("[주의]리얼 타임 수신 멈춤")} : QStringList());
        // For a row of 1 the count itself must be 1. For a row of 0 the count is taken from
        // itself, n - n = 0, so the number of updates is left open there.
        for (const UINT update : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
            EXPECT_EQ(chart.window.Count(update) - (row.gridUpdates ? 0 : chart.window.Count(update)), row.gridUpdates);

        if (row.kind == 2) {
            // The old prices stay; the indicator is a block of its own under the wizard's name.
            EXPECT_EQ(chart.Records(), 1);
            EXPECT_EQ(pane.GetBlockCount(), blocks + 1);
            // Both are filled by reference; an object still at -1 would mean that no series of
            // that name was found.
            int block = -1, object = -1;
            pane.GetUserDataPacket(QStringLiteral("내 데이터"), block, object);
            EXPECT_GE(object, 0);
        } else {
            EXPECT_EQ(chart.Records(), 3);
            EXPECT_EQ(chart.LastClose(), 125);
        }
    }
}

TEST(UserImport, ACancelledOrIncompleteWizardChangesNothing)
{
    struct Row {
        const char* what;
        bool withFactory;
        int result;
        ChartDataWizardAnswer answer;
    };
    // The first two answers are complete, so the missing factory or the cancel is the sole reason
    // for the refusal. In the last, the header has two columns and the answer gives nothing to
    // split them by.
    const Row rows[] = {
        {"no dialog factory", false, IDOK, {QStringLiteral("종가"), QStringLiteral(","), QStringLiteral("A"), {}, {}, 0, 0}},
        {"cancelled", true, IDCANCEL, {QStringLiteral("종가"), QStringLiteral(","), QStringLiteral("A"), {}, {}, 0, 0}},
        {"an indicator without its column", true, IDOK, {QString(), QStringLiteral(","), QStringLiteral("A"), {}, {}, 0, 2}},
        {"a compared series without its column", true, IDOK, {QString(), QStringLiteral(","), QStringLiteral("A"), {}, {}, 0, 3}},
        {"no separator for many columns", true, IDOK, {QStringLiteral("종가"), QString(), QStringLiteral("A"), {}, {}, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ImportChart chart;
        CBasicBlock& pane = chart.host.Pane();
        ASSERT_EQ(chart.OneBarBeforeTheWizard(), 1);
        // Taken away only after the first bar is in; the fixture's destructor puts the earlier
        // factory back whatever is set here.
        if (!row.withFactory)
            SetChartDialogFactory(nullptr);
        chart.wizard.result = row.result;
        chart.wizard.answer = row.answer;
        const QString path = chart.Cp949File(QStringLiteral("t.csv"), Rows({QStringLiteral("일시,종가"), QStringLiteral("20240103,9")}));
        EXPECT_EQ(chart.host.Chain().MakeUserDataChart(path, QString(), 0), 0);
        EXPECT_EQ(chart.wizard.requests.size(), row.withFactory ? 1u : 0u);
        EXPECT_EQ(chart.Records(), 1);
        EXPECT_EQ(chart.LastClose(), 1);
        // Still the kind set before the import: the answers' 0 and 3 are not stored when the
        // import is refused.
        EXPECT_EQ(pane.GetImportEventType(), 2);
        EXPECT_EQ(chart.control.Count(WM_CHART_DATA_EVENT), 0);
        EXPECT_TRUE(chart.window.Texts(WM_CHART_USER_MESSAGE).isEmpty());
    }
}

TEST(UserImport, AWizardColumnTheHeaderLacksAddsNoSeries)
{
    // The wizard named a value column the file's header does not hold.
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(kind == 2 ? "an indicator" : "a compared series");
        ImportChart chart;
        CBasicBlock& pane = chart.host.Pane();
        ASSERT_EQ(chart.OneBarBeforeTheWizard(), 1);
        const int blocks = pane.GetBlockCount();
        // Unlike the empty column names of the test above, this one is filled in, but the file's
        // header has only 일시 and 종가.
        chart.wizard.answer = {QStringLiteral("시가"), QStringLiteral(","), QStringLiteral("A"), {}, {}, 0, kind};
        const QString path = chart.Cp949File(QStringLiteral("t.csv"), Rows({QStringLiteral("일시,종가"), QStringLiteral("20240103,9")}));
        EXPECT_EQ(chart.host.Chain().MakeUserDataChart(path, QString(), 0), 0);
        EXPECT_EQ(pane.GetBlockCount(), blocks);
        int block = -1, object = -1;
        EXPECT_EQ(pane.GetUserDataPacket(QStringLiteral("A"), block, object), -1);
        EXPECT_EQ(chart.Records(), 1);
        EXPECT_EQ(chart.LastClose(), 1);
    }
}

// Stands in for the reader of the whole table: it leaves the text untouched, and false reports the
// failure.
bool FailingRead(QFile&, QString&, QString& error)
{
    error = QStringLiteral("Input/output error");
    return false;
}

TEST(UserImport, AFailedReadIsToldAndTheFileReadLineByLine)
{
    ImportChart chart;
    const QString path = chart.Cp949File(QStringLiteral("t.txt"),
                                         Rows({QStringLiteral("일시\t종가"), QStringLiteral("20240102\t10"), QStringLiteral("20240103\t12")}));
    // A reference to the reader that imports share, so assigning to it changes later imports too.
    // It is put back before the first check; an ASSERT placed in between could leave FailingRead
    // in use for the tests that follow.
    CBlockChain::TableReader& reader = CBlockChain::ImportTableReader();
    const CBlockChain::TableReader previous = reader;
    reader = FailingRead;
    const int result = chart.host.Chain().MakeUserDataChart(path, QString(), 2);
    reader = previous;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chart.window.Texts(WM_CHART_USER_MESSAGE), QStringList{QStringLiteral("Data Loading Failure!!")});
    // Both rows arrive although the whole read failed, so the message reports the first attempt
    // and the result is still 1.
    EXPECT_EQ(chart.Records(), 2);
    EXPECT_EQ(chart.LastClose(), 12);

    // A file that is missing says nothing; one that cannot be opened is named to the user.
    EXPECT_EQ(chart.host.Chain().MakeUserDataChart(chart.folder.path() + QStringLiteral("/none.csv"), QString(), 0), 0);
    // The boxes of both imports are collected here, so this also shows that the failed read was
    // told through the window's message and not in a box.
    EXPECT_TRUE(chart.boxes.isEmpty());
}

} // namespace
