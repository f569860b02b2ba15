// The chart window's data grid, magnifier, exports, html picture and design sample data.
#include "ChartDataWindows.h"
#include "ChartSampleData.h"
#include "ChartWndFixture.h"
#include "ExternalTool.h"
#include "RequestRecords.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/MessageDlg.h"

#include "TestMain/QtTry.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cfloat>

namespace {

using namespace chart_data_windows;

// The format and size of an image file as PIL reads it ("PNG 400 300").
QString DecodedImage(const QString& path)
{
    const QString script =
        QStringLiteral("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\nim.load()\n"
                       "print(im.format, im.size[0], im.size[1])\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    return run.ok() ? QString::fromUtf8(run.out.trimmed()) : QString::fromUtf8(run.err);
}

// The chart window's timed messages on show now, and all of them ended.
QStringList ShownMessages(const CChartWnd& window)
{
    QStringList shown;
    for (const CMessageDlg* up : window.findChildren<CMessageDlg*>())
        if (up->isVisible())
            shown << up->GetMessage();
    return shown;
}
void EndMessages(CChartWnd& window)
{
    for (CMessageDlg* up : window.findChildren<CMessageDlg*>())
        SendMessage(up->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
}

TEST(DataGridRows, RowsMapToDataIndexes)
{
    struct Case {
        int row, count, shift;
        bool newestFirst;
        int index;
    } cases[] = {
        {0, 500, 0, true, 499},   // the first row is the newest bar
        {499, 500, 0, true, 0},   // the last row the oldest
        {0, 500, 3, true, 502},   // shifted slots beyond the newest bar come first
        {0, 500, 0, false, 0},    // data order
        {42, 500, 3, false, 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridRowDataIndex(c.row, c.count, c.shift, c.newestFirst), c.index) << c.row << " " << c.count;
}

TEST(MagnifierGridRange, BarsAroundTheSelectedBar)
{
    struct Case {
        int selected, count, periodType, first, last, mark;
    } cases[] = {
        {495, 500, 2, 480, 499, 15}, // near the newest bar of a minute chart
        {5, 500, 0, 0, 39, 5},       // near the first bar of a tick chart
        {250, 500, 2, 240, 259, 10}, // in the middle
        {250, 500, 0, 230, 269, 20}, // a tick chart's window is twice as wide
        {15, 500, 0, 0, 39, 15},     // its mark follows the bar past the tenth
        {3, 5, 2, 0, 4, 3},          // fewer bars than the window
    };
    for (const Case& c : cases) {
        const MagnifierRange range = MagnifierRangeOf(c.selected, c.count, c.periodType);
        EXPECT_EQ(range.first, c.first) << c.selected;
        EXPECT_EQ(range.last, c.last) << c.selected;
        EXPECT_EQ(range.mark, c.mark) << c.selected;
    }
}

TEST(DesignSampleData, SampleLinesGiveRecords)
{
    const double E = CHART_EMPTY_VALUE;
    struct Case {
        const char* line;
        double date, open, high, low, close, volume;
    } cases[] = {
        {"20090101,100,99,101,98,500", 20090101, 99, 101, 98, 100, 500},
        {"20090101,100,99,101,98,500,7,8,9,10,11,12", 20090101, 99, 101, 98, 100, 500}, // extra fields dropped
        {"20090101,100", 20090101, E, E, E, 100, E},                                     // missing fields empty
        {"", 0, E, E, E, E, E},
    };
    for (const Case& c : cases) {
        const tagPacketCoreData r =
            chart_sample::SampleLineRecord(chart_sample::SplitSampleLine(QString::fromLatin1(c.line)), nullptr);
        EXPECT_EQ(r.dDateTime, c.date) << c.line;
        EXPECT_EQ(r.dOpen, c.open) << c.line;
        EXPECT_EQ(r.dHigh, c.high) << c.line;
        EXPECT_EQ(r.dLow, c.low) << c.line;
        EXPECT_EQ(r.dClose, c.close) << c.line;
        EXPECT_EQ(r.dVolume, c.volume) << c.line;
    }
    EXPECT_LE(chart_sample::SplitSampleLine(QString(5000, QLatin1Char(','))).size(), chart_sample::kMaxSampleValues);
}

TEST(DesignSampleData, FileSkipsHeaderAndMarksDirection)
{
    const QByteArray file = "date,close,open,high,low,volume\r\n"
                            "20090101,100,99,101,98,500\r\n"
                            "20090102,105,99,106,98,500\r\n"
                            "20090103,101,99,106,98,500\r\n"
                            "20090104,101,99,106,98,500\r\n" +
                            QByteArray("20090105,102,") + QByteArray(1000, '9') + "\r\n";
    const QList<tagPacketCoreData> records = chart_sample::ParseSampleFile(file);
    ASSERT_EQ(records.size(), 5);
    const double directions[] = {0.0, 1.0, -1.0, 0.0, 1.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(records[i].dExtra, directions[i]) << i;
    // A line longer than a record's line is read up to its limit.
    EXPECT_EQ(records[4].dOpen, QByteArray(chart_sample::kMaxSampleLineChars - 13, '9').toDouble());
}

TEST(DesignSampleData, BuiltInTablesKeepTheirBoundsAndOrders)
{
    struct Case {
        int periodType, size;
        const char* first;
        const char* last;
    } cases[] = {
        {4, 152, "20090909 1622.25 1622.81 1602.69 1607.77 516610", "20090206"},
        {2, 170, "20080212124000 26750 26800 26750 26750 1760", "20080213092900"},
        {0, 170, "20080212090615 26450 26450 26450 26450 800", "20080212094456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chart_sample::BuiltInTableSize(c.periodType), c.size);
        EXPECT_EQ(chart_sample::BuiltInEntry(c.periodType, 0), QString::fromUtf8(c.first));
        EXPECT_TRUE(chart_sample::BuiltInEntry(c.periodType, c.size - 1).startsWith(QString::fromLatin1(c.last)));
        EXPECT_TRUE(chart_sample::BuiltInEntry(c.periodType, c.size).isEmpty());
    }
}

using DesignSampleChart = ChartWndFixture;

TEST_F(DesignSampleChart, DailyTableLoadsOldestFirst)
{
    wnd->SetPacketPeriodType(4);
    wnd->LoadDesignSampleData(151);
    const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0));
    ASSERT_EQ(main->GetPacketSize(), 152);
    EXPECT_EQ(main->GetBasic(0).dDateTime, 20090206);
    EXPECT_EQ(main->GetBasic(151).dDateTime, 20090909);
    EXPECT_EQ(wnd->GetItemCode(), QStringLiteral("K101L9000"));
}

class ChartExport : public ChartWndFixture {
protected:
    void SetUp() override
    {
        ChartWndFixture::SetUp();
        wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("삼성전자"), QStringLiteral("1"), QString());
        AddBars({20240102, 20240103, 20240104});
        wnd->InitCalcChart(0, -1, 0, 0);
        out = folders.path() + QStringLiteral("/out");
        QDir().mkpath(out);
    }
    void TearDown() override { CChartWnd::SetExportFileDialog(saved); }
    void Answer(const QString& path)
    {
        CChartWnd::ExportFileDialog answer = [path, this](const QString& proposed, const QString&, const QString&) {
            proposedNames.append(proposed);
            return path;
        };
        const CChartWnd::ExportFileDialog old = CChartWnd::SetExportFileDialog(answer);
        if (!saved)
            saved = old;
    }
    CChartWnd::ExportFileDialog saved;
    QStringList proposedNames;
    QString out;
};

TEST_F(ChartExport, CsvAndTextDecodeAsCp949)
{
    for (const char* name : {"data.csv", "data.txt"}) {
        const QString path = out + QLatin1Char('/') + QLatin1String(name);
        Answer(path);
        wnd->SaveChartData(-1, 0);
        ASSERT_TRUE(QFile::exists(path)) << name;
        // Python's cp949 codec reads the file; the first column of each line, the title
        // line first and then the bars newest first.
        const QString script = QStringLiteral(
            "import sys\nraw = open(sys.argv[1], 'rb').read()\ntext = raw.decode('cp949')\n"
            "sep = ',' if sys.argv[1].endswith('.csv') else '\\t'\n"
            "assert text.endswith('\\r\\n')\n"
            "print('|'.join(line.split(sep)[0] + ':' + line.split(sep)[4] for line in text.split('\\r\\n') if line))\n");
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.out.trimmed()),
                  QStringLiteral("[일시]:종가|2024/01/04:100|2024/01/03:100|2024/01/02:100"))
            << name;
    }
    ASSERT_FALSE(proposedNames.isEmpty());
    EXPECT_TRUE(proposedNames[0].endsWith(QStringLiteral("삼성전자(%1)").arg(wnd->GetPeriodText())))
        << proposedNames[0].toStdString();
}

TEST_F(ChartExport, ExtensionsCompareInExactCase)
{
    Answer(out + QStringLiteral("/upper.HTML"));
    wnd->SaveChartData(-1, 0);
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/upper.HTML")));
    Answer(QString());
    wnd->SaveChartData(0, 0);
    EXPECT_TRUE(QDir(out).isEmpty());
}

// The save dialog is handed its kind's extension and a name chosen without one takes it
// (the proposed "item(period)" too); a name with an extension no writer takes is told, and a
// file that cannot be written says why in a box.
TEST_F(ChartExport, FilesTakeTheirKindsExtensionAndAFailedSaveSaysWhy)
{
    struct Case {
        int mode;
        const char* chosen;   // what the user accepts in the dialog ("" the proposed name)
        const char* handed;   // the default extension the dialog is given
        const char* written;  // the file written, "" none
    } cases[] = {
        {-1, "", "csv", "(%1).csv"},
        {0, "", "csv", "(%1).csv"},
        {1, "", "txt", "(%1).txt"},
        {2, "", "html", "(%1).html"},
        {1, "/plain", "txt", "/plain.txt"},
        {0, "/Fut. Mar", "csv", "/Fut. Mar.csv"},
        {-1, "/page.html", "csv", "/page.html"},
    };
    const QString proposedBase = out + QStringLiteral("/삼성전자");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.chosen);
        QString handed;
        const QString chosen = *c.chosen ? out + QString::fromUtf8(c.chosen) : proposedBase + QStringLiteral("(%1)").arg(wnd->GetPeriodText());
        CChartWnd::SetExportFileDialog([&](const QString& proposed, const QString&, const QString& ext) {
            proposedNames.append(proposed);
            handed = ext;
            return chosen;
        });
        wnd->SaveChartData(c.mode, 0);
        EXPECT_EQ(handed, QString::fromLatin1(c.handed));
        const QString written = QString::fromUtf8(c.written).contains(QStringLiteral("%1"))
                                    ? proposedBase + QString::fromUtf8(c.written).arg(wnd->GetPeriodText())
                                    : out + QString::fromUtf8(c.written);
        EXPECT_TRUE(QFile::exists(written)) << written.toStdString();
        QFile::remove(written);
        // An html page's picture beside it.
        QFile::remove(QString(written).replace(QStringLiteral(".html"), QStringLiteral(".jpg")));
    }
    EXPECT_TRUE(proposedNames.first().endsWith(QStringLiteral("삼성전자(%1)").arg(wnd->GetPeriodText())));
    EXPECT_TRUE(QDir(out).isEmpty()) << QDir(out).entryList(QDir::Files).join(u' ').toStdString();

    // An extension no writer takes: told, nothing written.
    for (CMessageDlg* up : wnd->findChildren<CMessageDlg*>())
        SendMessage(up->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    Answer(out + QStringLiteral("/page.HTML"));
    wnd->SaveChartData(-1, 0);
    EXPECT_TRUE(QDir(out).isEmpty());
    const CMessageDlg* message = wnd->findChild<CMessageDlg*>();
    ASSERT_TRUE(message && message->isVisible());
    EXPECT_TRUE(message->GetMessage().contains(QStringLiteral("HTML"))) << message->GetMessage().toStdString();

    // A file that cannot be written: a box says which and why.
    QStringList boxes;
    const MessageBoxHook before = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT) {
        boxes.append(caption + u'|' + text);
        return IDOK;
    });
    for (int mode : {0, 1, 2}) {
        Answer(out + QStringLiteral("/no/folder/data"));
        wnd->SaveChartData(mode, 0);
    }
    SetMessageBoxHook(before);
    ASSERT_EQ(boxes.size(), 3) << boxes.join(u'\n').toStdString();
    for (const QString& box : std::as_const(boxes)) {
        EXPECT_TRUE(box.startsWith(QStringLiteral("데이터저장 실패|"))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("/no/folder/data."))) << box.toStdString();
    }
}

TEST_F(ChartExport, NoDataShowsNothingWritten)
{
    pane->GetPacket(ENPacketMemoryType(0))->ClearPacket();
    wnd->InitCalcChart(0, -1, 0, 0);
    Answer(out + QStringLiteral("/empty.csv"));
    EndMessages(*wnd);
    wnd->SaveChartData(0, 0);
    EXPECT_TRUE(proposedNames.isEmpty());
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/empty.csv")));
    EXPECT_EQ(ShownMessages(*wnd), QStringList({QStringLiteral("저장할 데이터가 없습니다")}));
}

// A grid on show is written as it stands (its rows are not filled again from the chart); a
// hidden one takes the chart's bars first.
TEST_F(ChartExport, AShownGridIsWrittenAsItStands)
{
    const auto lines = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().trimmed().split('\n').size()) : -1;
    };
    wnd->ChangeShowDataGridDlg(1);
    ASSERT_TRUE(wnd->GetDataGridDlg() && wnd->GetDataGridDlg()->isVisible());
    // A bar the grid has not been told of.
    AddBars({20240105});
    wnd->InitCalcChart(0, -1, 0, 0);
    const QString shown = out + QStringLiteral("/shown.csv");
    Answer(shown);
    wnd->SaveChartData(0, 0);
    EXPECT_EQ(lines(shown), 1 + 3);
    wnd->ChangeShowDataGridDlg(0);
    const QString hidden = out + QStringLiteral("/hidden.csv");
    Answer(hidden);
    wnd->SaveChartData(0, 0);
    EXPECT_EQ(lines(hidden), 1 + 4);
}

// Copying more than 10000 bars to the clipboard warns that it takes time, then copies.
TEST_F(ChartExport, AClipboardCopyOfOver10000BarsWarnsFirst)
{
    CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
    for (const int bars : {10000, 10001}) {
        SCOPED_TRACE(bars);
        price->ClearPacket();
        tagPacketCoreData bar;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
        bar.dVolume = 10;
        for (int i = 0; i < bars; ++i) {
            bar.dDateTime = 20000101090000.0 + i;
            price->AddBasic(bar);
        }
        wnd->InitCalcChart(0, -1, 0, 0);
        EndMessages(*wnd);
        QApplication::clipboard()->clear();
        wnd->SaveChartData(3, 0);
        const QStringList shown = ShownMessages(*wnd);
        EXPECT_EQ(shown.contains(QStringLiteral("대량의 데이터를 클립보드 저장시 많은 시간이 소요될수 있습니다")), bars > 10000)
            << shown.join(u'|').toStdString();
        EXPECT_EQ(int(QApplication::clipboard()->text().trimmed().count(u'\n')), bars);
    }
}

using ChartImage = ChartExport;

TEST_F(ChartImage, HtmlPictureIsJpegBeside)
{
    frame->show();
    wnd->SaveImageForHtml(out + QStringLiteral("/data.html"));
    EXPECT_EQ(DecodedImage(out + QStringLiteral("/data.jpg")),
              QStringLiteral("JPEG %1 %2").arg(wnd->width()).arg(wnd->height()));
}

using DataGridMessages = ChartExport;

TEST_F(DataGridMessages, ChangeAndDeleteFollowTheRowOrder)
{
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAGRID_UPDATE, 1, 1), -1); // no grid window yet
    double change[7] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, 150, DBL_MAX, 0};
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 2, LPARAM(change)), 1);
    const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0));
    // Newest first: row 0 is the newest bar; the other values stay.
    EXPECT_EQ(main->GetBasic(2).dClose, 150);
    EXPECT_EQ(main->GetBasic(2).dOpen, 100);
    EXPECT_EQ(main->GetBasic(0).dClose, 100);
    double remove[7] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, 2};
    wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 3, LPARAM(remove));
    ASSERT_EQ(main->GetPacketSize(), 2);
    EXPECT_EQ(main->GetBasic(0).dDateTime, 20240103);
    // A row outside the data changes nothing.
    double outside[7] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, 1, DBL_MAX, 50};
    wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 2, LPARAM(outside));
    EXPECT_EQ(main->GetBasic(0).dClose, 100);
}

TEST_F(DataGridMessages, AddingABarStopsTheRealTimeFeed)
{
    double add[7] = {20240105, 101, 102, 100, 101, 7, -1};
    control.ctrlEvents.clear();
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 1, LPARAM(add)), 1);
    const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0));
    ASSERT_EQ(main->GetPacketSize(), 4);
    EXPECT_EQ(main->GetBasic(3).dDateTime, 20240105);
    bool stopped = false;
    for (const RecordingWindow::Message& m : control.messages)
        stopped |= m.message == WM_CHART_DATA_EVENT && m.wParam == CHART_DATA_EVENT_STOP_REAL;
    EXPECT_TRUE(stopped);
}

} // namespace

namespace {

TEST_F(DesignSampleChart, DesignModeShowsTheUsersSampleFile)
{
    QFile file(folders.path() + QStringLiteral("/User/n05930day"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("date,close,open,high,low,volume\r\n20090302,100,99,101,98,500\r\n20090303,102,100,103,99,600\r\n");
    file.close();
    // Another screen's chart outside design mode only takes the period.
    wnd->ChangeDesignSampleData(4, 1);
    EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(0))->GetPacketSize(), 0);
    wnd->SetChartDesignMode(1);
    const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0));
    ASSERT_EQ(main->GetPacketSize(), 2);
    EXPECT_EQ(main->GetBasic(1).dClose, 102);
    EXPECT_EQ(main->GetBasic(1).dExtra, 1.0);
    EXPECT_EQ(wnd->GetItemName(), QStringLiteral("삼성전자"));
    EXPECT_TRUE(frame->GetChartTitle().endsWith(QStringLiteral(" - 삼성전자[1일]"))) << frame->GetChartTitle().toStdString();
    // A period without a sample file leaves the chart empty; the title still takes the
    // period with the larger of its least unit and the last request's.
    wnd->ChangeDesignSampleData(1, 1);
    EXPECT_EQ(main->GetPacketSize(), 0);
    EXPECT_TRUE(frame->GetChartTitle().endsWith(QStringLiteral(" - 삼성전자[30초]"))) << frame->GetChartTitle().toStdString();
    tagCommRequest request = wnd->CommRequest();
    request.nPeriodType = 2;
    request.nPrdValue[2] = 5;
    wnd->SetCommRequest(request, ENChartDataEventType(0));
    wnd->ChangeDesignSampleData(2, 1);
    EXPECT_TRUE(frame->GetChartTitle().endsWith(QStringLiteral(" - 삼성전자[5분]"))) << frame->GetChartTitle().toStdString();
}

} // namespace

namespace {

TEST_F(ChartImage, FilesTakeTheFormatOfTheirExtension)
{
    frame->show();
    const QString size = QStringLiteral("%1 %2").arg(wnd->width()).arg(wnd->height());
    struct Case {
        const char* name;
        const char* format;
    } cases[] = {{"chart.png", "PNG"}, {"chart.gif", "GIF"}, {"chart.bmp", "BMP"}, {"chart.jpg", "JPEG"}};
    for (const Case& c : cases) {
        const QString path = out + QLatin1Char('/') + QLatin1String(c.name);
        wnd->SaveImageToFile(path, 3, 1);
        EXPECT_EQ(DecodedImage(path), QLatin1String(c.format) + QLatin1Char(' ') + size) << c.name;
    }
    // An unknown scope captures nothing.
    wnd->SaveImageToFile(out + QStringLiteral("/none.png"), 7, 1);
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/none.png")));
    // The temporary bitmap is removed unless asked to stay.
    EXPECT_FALSE(QFile::exists(ResolvePath(GetPath_Local_Image(user, QStringLiteral("0501")) + "SaveImage.bmp")));
}

TEST_F(ChartImage, LargeFrameIsCapturedSmallerAndLaidOutAgain)
{
    struct Case {
        int width, height;
        bool resized;
    } cases[] = {{1000, 700, true}, {300, 200, false}};
    for (const Case& c : cases) {
        control.resize(1100, 800);
        frame->resize(c.width, c.height);
        frame->show();
        control.messages.clear();
        const QString path = out + QStringLiteral("/frame%1.png").arg(c.width);
        const QSize before = wnd->size();
        wnd->SaveImageToFile(path, 3, 1);
        const QStringList decoded = DecodedImage(path).split(QLatin1Char(' '));
        ASSERT_EQ(decoded.size(), 3) << decoded.join(' ').toStdString();
        bool laidOut = false;
        for (const RecordingWindow::Message& m : control.messages)
            laidOut |= m.message == WM_SIZE && m.wParam == 1 && m.lParam == 1;
        EXPECT_EQ(laidOut, c.resized) << c.width;
        if (c.resized) {
            EXPECT_LE(decoded[1].toInt(), 400);
            EXPECT_LE(decoded[2].toInt(), 300);
        } else {
            EXPECT_EQ(decoded[1].toInt(), before.width());
            EXPECT_EQ(decoded[2].toInt(), before.height());
        }
    }
}

TEST_F(ChartImage, ScopeFromTheSettingsFile)
{
    EXPECT_EQ(wnd->ResolveCaptureScope(-1), 0); // no file
    for (int size : {2, 3}) {
        const QString script = QStringLiteral(
            "import configparser, sys\nc = configparser.ConfigParser()\nc.optionxform = str\n"
            "c['IMAGE'] = {'Size': sys.argv[2]}\nwith open(sys.argv[1], 'w', encoding='cp949') as f:\n"
            "    c.write(f)\n");
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                            {QStringLiteral("-c"), script, LocalFile(QStringLiteral("MainProperty.inf")),
                                             QString::number(size)});
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
        EXPECT_EQ(wnd->ResolveCaptureScope(-1), size);
        EXPECT_EQ(wnd->ResolveCaptureScope(1), 1);
    }
}

TEST_F(ChartImage, ClipboardTakesTheChosenWindow)
{
    frame->show();
    QApplication::clipboard()->clear();
    wnd->SaveClipboardImage(3);
    EXPECT_EQ(QApplication::clipboard()->image().size(), wnd->size());
    wnd->SaveClipboardImage(1);
    EXPECT_EQ(QApplication::clipboard()->image().size(), control.size());
    // No window for the scope: the clipboard keeps what it had.
    wnd->SaveClipboardImage(9);
    EXPECT_EQ(QApplication::clipboard()->image().size(), control.size());
}

// The picture goes through the pane's image saver (the user's file, shown in the viewer);
// the image folder is made first when it is missing, and the temporary bitmap goes after.
// A scope without a window is a capture error.
TEST_F(ChartImage, TheImageFileGoesThroughThePanesSaverIntoAFolderMadeFirst)
{
    frame->show();
    const QString images = ResolvePath(GetPath_Local_Image(user, QStringLiteral("0501")));
    QDir(images).removeRecursively();
    const QString chosen = out + QStringLiteral("/picture.png");
    QStringList viewed;
    const CBasicBlock::ImageSaveDialog dialog =
        CBasicBlock::SetImageSaveDialog([&](const QString&, const QString&, const QString&) { return chosen; });
    const CBasicBlock::ImageViewer viewer = CBasicBlock::SetImageViewer([&](const QString& path) { viewed << path; });
    wnd->SaveChartImage(3);
    EXPECT_TRUE(QDir(images).exists());
    EXPECT_EQ(DecodedImage(chosen), QStringLiteral("PNG %1 %2").arg(wnd->width()).arg(wnd->height()));
    EXPECT_EQ(viewed, QStringList({chosen}));
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("SaveImage.bmp")));

    QFile::remove(chosen);
    EndMessages(*wnd);
    wnd->SaveChartImage(9);
    CBasicBlock::SetImageSaveDialog(dialog);
    CBasicBlock::SetImageViewer(viewer);
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(ShownMessages(*wnd), QStringList({QStringLiteral("Capture Error")}));
}

TEST_F(ChartExport, HtmlExportWritesThePageAndItsPicture)
{
    frame->show();
    Answer(out + QStringLiteral("/page.html"));
    wnd->SaveChartData(-1, 0);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/page.html")));
    EXPECT_TRUE(DecodedImage(out + QStringLiteral("/page.jpg")).startsWith(QStringLiteral("JPEG ")));
}

TEST_F(ChartExport, ClipboardImportLeavesTheClipboard)
{
    const QString table = QStringLiteral("일시,종가\r\n20240105,10\r\n20240108,11\r\n");
    QApplication::clipboard()->setText(table);
    // The table taken as it stands, without the import wizard.
    pane->SetDataImportSelect(0);
    wnd->LoadClipUserData();
    EXPECT_EQ(QApplication::clipboard()->text(), table);
    EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(0))->GetPacketSize(), 2);
}

} // namespace

namespace {

using DataWatchTrace = ChartExport;

// The control events (code and state) the window sent since the last clear.
QList<QPair<int, int>> CtrlEvents(const ControlStandIn& control)
{
    QList<QPair<int, int>> out;
    for (const RecordingWindow::Message& m : control.messages)
        if (m.message == WM_CHART_CTRL_EVENT)
            out.append({int(m.wParam), int(m.lParam)});
    return out;
}

TEST_F(DataWatchTrace, WatchShowsClosesAndTellsTheControl)
{
    frame->show();
    // Before the window exists a refresh or a close changes nothing.
    control.messages.clear();
    wnd->WindowProc(WM_CHART_DATAWATCH_UPDATE, 1, 1);
    wnd->WindowProc(WM_CHART_DATAWATCH_UPDATE, WPARAM(-1), 0);
    EXPECT_TRUE(CtrlEvents(control).isEmpty());
    EXPECT_EQ(wnd->GetDataWatchDlg(), nullptr);

    wnd->SetFrameFocus(1);
    control.messages.clear();
    // The menu opens it; the chart area's show message needs the window made.
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAWATCH_UPDATE, 1, MAKELONG(0, 1)), 0);
    EXPECT_EQ(wnd->GetDataWatchDlg(), nullptr);
    wnd->ChangeShowDataWatchDlg(1, 100, 100);
    ASSERT_NE(wnd->GetDataWatchDlg(), nullptr);
    EXPECT_TRUE(wnd->GetDataWatchDlg()->isVisible());
    EXPECT_EQ(CtrlEvents(control), (QList<QPair<int, int>>{{19, 1}, {26, 0}}));
    // The user's close button: the state goes and the control hears it.
    control.messages.clear();
    wnd->WindowProc(WM_CHART_DATAWATCH_UPDATE, WPARAM(-1), 0);
    EXPECT_EQ(CtrlEvents(control), (QList<QPair<int, int>>{{19, 0}, {26, 0}}));
}

TEST_F(DataWatchTrace, TraceWithoutABarStaysHidden)
{
    frame->show();
    pane->GetPacket(ENPacketMemoryType(0))->ClearPacket();
    wnd->InitCalcChart(0, -1, 0, 0);
    control.messages.clear();
    wnd->ChangeShowDataTraceDlg(1, 0, 0, 0);
    ASSERT_NE(wnd->GetDataTraceDlg(), nullptr);
    EXPECT_FALSE(wnd->GetDataTraceDlg()->isVisible());
    // The state is told; the tool bar is not refreshed for a list that was not shown.
    EXPECT_EQ(CtrlEvents(control), (QList<QPair<int, int>>{{18, 1}}));
    wnd->ChangeShowDataTraceDlg(0, 0, 0, 0);
    EXPECT_EQ(CtrlEvents(control).last(), qMakePair(18, 0));
}

TEST_F(DataWatchTrace, TheTraceFollowsTheMouseAndStandsAside)
{
    frame->resize(900, 500);
    frame->show();
    const CRect region = pane->GetBasicBlockRegion();
    const QRect chart(region.left, region.top, region.Width(), region.Height());
    ASSERT_GT(chart.width(), 400);
    wnd->ChangeShowDataTraceDlg(1, 0, 0, 0);
    wnd->ChangeShowDataWatchDlg(1, 100, 100);
    CDataTraceDlg* trace = wnd->GetDataTraceDlg();
    CDataWatchDlg* watch = wnd->GetDataWatchDlg();
    ASSERT_TRUE(trace && watch);
    ASSERT_TRUE(trace->isVisible());
    const int y = chart.center().y();
    const auto moveTo = [&](int x, int atY) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, atY), wnd->mapToGlobal(QPointF(x, atY)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(wnd, &move);
    };
    // Near the left edge the trace goes to the right edge, near the right edge back left.
    moveTo(chart.left() + 5, y);
    EXPECT_EQ(trace->m_nSide, 1);
    EXPECT_TRUE(trace->isVisible());
    moveTo(chart.right() - 5, y);
    EXPECT_EQ(trace->m_nSide, -1);
    EXPECT_FALSE(trace->m_arrItemValue.isEmpty());
    // At the chart's top edge the trace is hidden.
    moveTo(chart.center().x(), 2);
    EXPECT_FALSE(trace->isVisible());
    // Back over another bar of the chart it is shown again.
    moveTo(chart.left() + chart.width() / 3, y);
    EXPECT_TRUE(trace->isVisible());
    EXPECT_TRUE(watch->isVisible());
}

using DataToolTipRequests = ChartExport;

TEST_F(DataToolTipRequests, ABarAsksForItsDetailLater)
{
    pane->SetToolTipEx(1);
    control.events.clear();
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1), -1);
    EXPECT_TRUE(wnd->IsReRequestPending());
    EXPECT_TRUE(control.events.isEmpty());
    // The same bar again asks for nothing more.
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1), -1);
    QTRY_VERIFY_WITH_TIMEOUT(!wnd->IsReRequestPending(), 2000);
    EXPECT_FALSE(control.events.isEmpty());

    // A negative bar drops the pending request.
    control.events.clear();
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 2);
    EXPECT_TRUE(wnd->IsReRequestPending());
    wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, LPARAM(-1));
    EXPECT_FALSE(wnd->IsReRequestPending());
    QTest::qWait(400);
    EXPECT_TRUE(control.events.isEmpty());
}

TEST_F(DataToolTipRequests, ThePanesOtherRequestsAskTheHostAgain)
{
    static const char16_t kDeleted[] = u"ALL";
    struct Case {
        const char* name;
        int code;
        LPARAM value;
        LRESULT result;
        bool mainRequest;  // the item's bars are asked for again
        bool hostNotice;   // the host hears of it first (code 24)
    } cases[] = {
        // A period detail asks with its own query type, which brings no main request.
        {"a period detail", 6, 7, 1, false, false},
        {"the same detail again", 6, 7, -1, false, false},
        {"no detail", 6, -1, -1, false, false},
        {"a compared item deleted", 11, LPARAM(kDeleted), 1, true, true},
        {"a fresh start", 0, 0, 1, true, false},
    };
    // A minute chart of the item, its record asking for fewer bars than the default.
    tagCommRequest record = ItemRecord(QStringLiteral("005930"), 1, PPT_MINUTE);
    record.nTot[PPT_MINUTE] = 40;
    wnd->SetCommRequest(record, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.events.clear();
        host.codes.clear();
        EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, WPARAM(c.code), c.value), c.result);
        EXPECT_EQ(host.codes.contains(24), c.hostNotice);
        bool asked = false;
        for (const SentDataEvent& e : control.events)
            asked = asked || (e.high == 1 && e.low == 3);
        EXPECT_EQ(asked, c.mainRequest);
    }
    // A fresh start takes the period's default span into the request record.
    EXPECT_EQ(wnd->CommRequest().nTot[PPT_MINUTE], 300);
}

TEST_F(DataToolTipRequests, MagnifierFillsAtOnceWithoutARequest)
{
    frame->show();
    pane->SetToolTipEx(3);
    EXPECT_EQ(wnd->WindowProc(WM_CHART_DATATIP_EVENT, 10, 1), 0);
    ASSERT_NE(wnd->GetDataToolTipDlg(), nullptr);
    EXPECT_FALSE(wnd->IsReRequestPending());
}

} // namespace

namespace {

TEST_F(ChartExport, FileImportTakesCsvAndTxtInExactCase)
{
    pane->SetDataImportSelect(0);
    pane->SetImportEventType(0);
    // The table in code page 949, as Python's codec writes it.
    const QString script = QStringLiteral(
        "import sys\nopen(sys.argv[1], 'wb').write('일시,종가\\r\\n20240105,10\\r\\n20240108,11\\r\\n'.encode('cp949'))\n");
    struct Case {
        const char* name;
        int mode;
        int bars;
    } cases[] = {{"user.CSV", 0, 3}, {"user.csv", 7, 3}, {"user.csv", 0, 2}};
    for (const Case& c : cases) {
        const QString path = out + QLatin1Char('/') + QLatin1String(c.name);
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
        const CChartWnd::ExportFileDialog old =
            CChartWnd::SetImportFileDialog([path](const QString&, const QString&, const QString&) { return path; });
        wnd->LoadFileUserData(c.mode);
        CChartWnd::SetImportFileDialog(old);
        EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(0))->GetPacketSize(), c.bars) << c.name << " " << c.mode;
    }
}

TEST_F(ChartExport, AFrameWithoutAGridExportsNothing)
{
    wnd->SetChartFrameType(ENChartFrameType(1));
    Answer(out + QStringLiteral("/other.csv"));
    wnd->SaveChartData(0, 0);
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/other.csv")));
    EXPECT_EQ(wnd->GetDataGridDlg(), nullptr);
}

TEST_F(DataGridMessages, AddingOnDomesticFuturesKeepsTheSideSeriesAlong)
{
    wnd->SetRealItem(QStringLiteral("101S3000"), QStringLiteral("F 2403"), QStringLiteral("14"), QString());
    for (int kind : {1, 2}) {
        CPacketMemory* side = pane->GetPacket(ENPacketMemoryType(kind));
        ASSERT_NE(side, nullptr) << kind;
        for (int i = 0; i < 3; ++i)
            side->AddBasic(tagPacketCoreData());
    }
    double add[7] = {20240105, 101, 102, 100, 101, 7, -1};
    wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 1, LPARAM(add));
    const int main = pane->GetPacket(ENPacketMemoryType(0))->GetPacketSize();
    EXPECT_EQ(main, 4);
    EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(1))->GetPacketSize(), main);
    EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(2))->GetPacketSize(), main);
    double remove[7] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, 0};
    wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 3, LPARAM(remove));
    for (int kind : {0, 1, 2})
        EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(kind))->GetPacketSize(), 3) << kind;
}


// A row clicked in the grid switches an idle cross-hair on in the full kind (both lines,
// following the pointer) before it moves to the row's bar.
TEST_F(DataGridMessages, AClickedRowSwitchesTheCrossHairOn)
{
    for (int idle : {-1, 1}) {
        SCOPED_TRACE(idle);
        pane->SetMouseTraceType(idle);
        pane->SetMouseOverTrace(0);
        pane->InitOldMouseTracePos();
        ASSERT_EQ(pane->IsMouseTraceActive(), 0);
        EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 0, 1), 1);
        EXPECT_EQ(pane->GetMouseTraceType(), 2);
        EXPECT_EQ(pane->IsMouseOverTrace(), 1);
    }
}

// Switching the chart kind refills an open grid only when the new kind shows other columns
// (candles to bars keeps it, candles to a close line refills it); a grid the user does not
// see stays as it was and stays hidden.
TEST_F(DataGridMessages, AKindSwitchRefillsTheOpenGridOnlyForOtherColumns)
{
    struct Case {
        const char* what;
        int from, to;
        bool visible;
        bool refilled;
    };
    const Case cases[] = {
        {"candles to bars", 0, 2, true, false},
        {"candles to a close line", 0, 1, true, true},
        {"a close line to a mountain", 1, 7, true, false},
        {"a hidden grid", 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame();
        wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("삼성전자"), QStringLiteral("1"), QString());
        AddBars({20240102, 20240103, 20240104});
        wnd->InitCalcChart(0, -1, 0, 0);
        if (c.from != 0)
            wnd->ChangePriceKindType(c.from, 0);
        wnd->ChangeShowDataGridDlg(1);
        CDataGridDlg* grid = wnd->GetDataGridDlg();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
        const int rows = int(grid->m_arrRows.size());
        if (!c.visible)
            grid->hide();
        // Two more bars the grid has not heard of.
        AddBars({20240105, 20240108});
        pane->InitPacketSize(5);
        wnd->ChangePriceKindType(c.to, 0);
        EXPECT_EQ(grid->m_arrRows.size() - rows, c.refilled ? 2 : 0);
        EXPECT_EQ(grid->isVisible(), c.visible);
    }
}


// A bar added in the grid to an intraday chart whose newest bar is of another day marks the
// day change at the new bar; the same day, or a daily chart, marks nothing.
TEST_F(DataGridMessages, ABarAddedOnAnotherDayOfAnIntradayChartMarksTheDayChange)
{
    struct Case {
        const char* what;
        int period;
        std::initializer_list<double> bars;
        double added;
        bool marked;
    };
    const Case cases[] = {
        {"a minute chart's next day", 2, {20240104145800, 20240104145900, 20240104150000}, 20240105090000, true},
        {"the same day", 2, {20240104145800, 20240104145900, 20240104150000}, 20240104150100, false},
        {"a daily chart", 4, {20240102, 20240103, 20240104}, 20240105, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame();
        wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("삼성전자"), QStringLiteral("1"), QString());
        wnd->SetPeriodTypeValue(c.period, 1);
        AddBars(c.bars);
        wnd->InitCalcChart(0, -1, 0, 0);
        const int before = pane->GetDateChangeSize();
        double add[7] = {c.added, 101, 102, 100, 101, 7, -1};
        EXPECT_EQ(wnd->WindowProc(WM_CHART_DATAGRID_EDIT, 1, LPARAM(add)), 1);
        ASSERT_EQ(pane->GetPacket(ENPacketMemoryType(0))->GetPacketSize(), 4);
        EXPECT_EQ(pane->GetDateChangeSize() - before, c.marked ? 1 : 0);
        if (c.marked)
            EXPECT_EQ(pane->GetDateChangeIndex(pane->GetDateChangeSize() - 1), 3);
    }
}

} // namespace
