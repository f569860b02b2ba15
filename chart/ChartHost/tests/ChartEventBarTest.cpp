// The event bar on an offscreen control stand-in: notices listed newest first, pause and
// resume, the layout, the messages to the control, the height drag, the print (PDF read by
// pdfinfo and pdftotext) and the csv and txt files (decoded by Python's cp949 codec).

#include "ChartEventBar.h"
#include "ExternalTool.h"
#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/xShadeButton.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include "TestMain/QtTry.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QTest>

namespace {

class ChartEventBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.resize(500, 400);
        control.show();
        ASSERT_TRUE(bar.CreateEventDlg(&control));
        bar.setGeometry(0, 280, 500, 120);
    }
    QString Cell(int row, int column) const { return bar.GetList()->GetItemText(row, column); }
    int Rows() const { return bar.GetList()->GetItemCount(); }
    bool Selected(int row) const { return bar.GetList()->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED; }
    int Count(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        int n = 0;
        for (const RecordingWindow::Message& m : control.messages)
            n += m.message == message && m.wParam == wParam && m.lParam == lParam;
        return n;
    }
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i)
            bar.AddEventText(QString::asprintf("09:%02d@", i % 60) + QStringLiteral("이벤트 %1@3").arg(i));
    }
    // Text of the pages from..to of a PDF, or of pdfinfo.
    static QString Tool(const QString& tool, const QStringList& args)
    {
        const ToolRun run = runExternalTool(tool, args);
        EXPECT_TRUE(run.ok()) << tool.toStdString() << ": " << run.err.toStdString();
        return QString::fromUtf8(run.out);
    }

    static QRegularExpression PageNumber(int page)
    {
        return QRegularExpression(QStringLiteral("(^|\\n)- ?%1 ?-\\n").arg(page));
    }

    RecordingWindow control;
    CChartEventBar bar{&control};
};

TEST_F(ChartEventBar, NoticesListNewestFirstAndSelected)
{
    struct Row {
        const char* text;
        const char* when;
        const char* what;
    } rows[] = {
        {"09:01@가격 상향돌파", "09:01", "가격 상향돌파"},
        {"09:02@이동평균 교차@12", "09:02", "이동평균 교차"},
        {"알림 없음", "", ""},
        {"a@b@c@d", "", ""},
        {"@앞이 빈 알림", "", "앞이 빈 알림"},
    };
    for (const Row& row : rows) {
        bar.AddEventText(QString::fromUtf8(row.text));
        EXPECT_EQ(Cell(0, 0), QString::fromUtf8(row.when)) << row.text;
        EXPECT_EQ(Cell(0, 1), QString::fromUtf8(row.what)) << row.text;
        EXPECT_TRUE(Selected(0)) << row.text;
    }
    ASSERT_EQ(Rows(), 5);
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(Cell(4, 0), QStringLiteral("09:01"));

    // Paused, notices are dropped; resumed, they list again.
    QPushButton* run = bar.GetButton(event_bar::IDC_RUN_STOP);
    ASSERT_NE(run, nullptr);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(run->text(), QStringLiteral("실행"));
    bar.AddEventText(QStringLiteral("09:03@잃어버림"));
    EXPECT_EQ(Rows(), 5);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(run->text(), QStringLiteral("멈춤"));
    bar.AddEventText(QStringLiteral("09:04@다시"));
    EXPECT_EQ(Rows(), 6);
    QTest::mouseClick(bar.GetButton(event_bar::IDC_CLEAR), Qt::LeftButton);
    EXPECT_EQ(Rows(), 0);
}

// The six buttons have the shaded face of the top-to-bottom kind with grain 8 and highlight
// 10; the list's rows alternate their colours between grid lines and select whole.
TEST_F(ChartEventBar, ShadedButtonsOverAGridOfAlternatingRows)
{
    for (int id : {event_bar::IDC_SETTING, event_bar::IDC_SAVE, event_bar::IDC_PRINT, event_bar::IDC_CLEAR,
                   event_bar::IDC_RUN_STOP, event_bar::IDC_CLOSE}) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<CxShadeButton*>(bar.GetButton(id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetShadeId(), UINT(CxShadeButton::SHS_HSHADE));
        EXPECT_EQ(button->GetGranularity(), 8);
        EXPECT_EQ(button->GetHighlight(), 10);
        EXPECT_EQ(button->GetColoring(), 0);
    }
    COddColorListCtrl* list = bar.GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsGridLines());
    // Two rows: the second (odd) row in the odd colour, left of the selected first row's colour.
    bar.AddEventText(QStringLiteral("09:01@하나"));
    bar.AddEventText(QStringLiteral("09:02@둘"));
    list->clearSelection();
    list->show();
    const QImage shot = list->viewport()->grab().toImage();
    const CRect second = list->GetItemRect(1, LVIR_BOUNDS);
    const QRgb odd = shot.pixel(list->GetColumnWidth(0) - 20, second.top + 2);
    EXPECT_EQ(odd, qRgb(0xEB, 0xEB, 0xEB));
}

TEST_F(ChartEventBar, TheDragShowsAnInvertedTrackerOnTheControl)
{
    // The grip band shows the split cursor.
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 1), bar.mapToGlobal(QPointF(50, 1)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &hover);
    EXPECT_EQ(bar.cursor().shape(), CChartEventBar::GripCursor().shape());
    EXPECT_EQ(CChartEventBar::GripCursor().shape(), Qt::SplitVCursor);
    EXPECT_TRUE(bar.TrackerRect().isEmpty());
    // Pressed: the tracker covers the band, in the control's coordinates.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 1));
    EXPECT_EQ(bar.TrackerRect(), QRect(0, 280, 500, 3));
    // Moved: it follows the cursor, five pixels high ending at it.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, -30), bar.mapToGlobal(QPointF(50, -30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.TrackerRect(), QRect(QPoint(0, 280 - 35), QPoint(499, 280 - 30)));
    EXPECT_EQ(bar.cursor().shape(), Qt::SplitVCursor);
    // Released: drawn once more, it is gone.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(50, -30));
    EXPECT_TRUE(bar.TrackerRect().isEmpty());
    EXPECT_EQ(bar.height(), 150);
}

TEST_F(ChartEventBar, LayoutScopeCloseAndHeightDrag)
{
    EXPECT_EQ(bar.GetList()->GetColumnWidth(0), 200);
    EXPECT_EQ(bar.GetList()->GetColumnWidth(1), 278);
    EXPECT_EQ(bar.GetList()->geometry(), QRect(-1, 20, 500, 100));
    QRadioButton* select = bar.GetRadio(event_bar::IDC_SELECT_CHART);
    QRadioButton* all = bar.GetRadio(event_bar::IDC_ALL_CHART);
    EXPECT_EQ(select->geometry().right(), 500 - 2);
    EXPECT_EQ(all->geometry().right() + 1, select->x());
    EXPECT_TRUE(all->isChecked());

    QTest::mouseClick(select, Qt::LeftButton);
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(Count(WM_CHART_OBS_EVENT, 7, 1), 1);
    EXPECT_EQ(Count(WM_CHART_OBS_EVENT, 7, 0), 1);

    // Escape on the bar changes nothing.
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_TRUE(bar.isVisible());

    // A release at the press height changes nothing and posts nothing.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(50, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(WM_CHART_BAR_RESIZE, 4, 2), 0);
    EXPECT_EQ(bar.height(), 120);
    // Dragged to 5 pixels above the bottom: the least height, 20.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(50, 115));
    QTRY_COMPARE(Count(WM_CHART_BAR_RESIZE, 4, 2), 1);
    EXPECT_EQ(bar.height(), 20);
    // Dragged 40 pixels above the bar: 40 higher.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 1));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(50, -40));
    QTRY_COMPARE(Count(WM_CHART_BAR_RESIZE, 4, 2), 2);
    EXPECT_EQ(bar.height(), 60);

    Fill(3);
    QTest::mouseClick(bar.GetButton(event_bar::IDC_CLOSE), Qt::LeftButton);
    EXPECT_EQ(Rows(), 0);
    QTRY_COMPARE(Count(WM_CHART_BAR_RESIZE, 4, 0), 1);
}

TEST_F(ChartEventBar, PrintsThirtyEightRowsAPage)
{
    QTemporaryDir folder;
    struct Row {
        int rows;
        int pages;
    } rows[] = {{38, 1}, {39, 2}};
    for (const Row& row : rows) {
        bar.ClearEventList(-1);
        Fill(row.rows);
        const QString pdf = folder.filePath(QStringLiteral("events%1.pdf").arg(row.rows));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_EQ(bar.PrintEventList(printer), row.pages);
        const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(row.pages)))) << info.toStdString();
        const QString first = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                 QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(first.contains(QStringLiteral("차트 이벤트 감시 결과")));
        EXPECT_TRUE(first.contains(QStringLiteral("이벤트목록")));
        // pdftotext may close up the page number's blanks.
        EXPECT_TRUE(first.contains(PageNumber(1)));
        // The newest notice heads page 1.
        EXPECT_TRUE(first.contains(QStringLiteral("이벤트 %1").arg(row.rows - 1)));
        if (row.pages == 2) {
            const QString second = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                                      QStringLiteral("2"), pdf, QStringLiteral("-")});
            EXPECT_TRUE(second.contains(PageNumber(2)));
            EXPECT_FALSE(second.contains(PageNumber(1)));
            EXPECT_TRUE(second.contains(QStringLiteral("차트 이벤트 감시 결과")));
            EXPECT_FALSE(second.contains(QStringLiteral("이벤트목록")));
            // One filled row: the oldest notice.
            EXPECT_TRUE(second.contains(QStringLiteral("이벤트 0")));
            EXPECT_FALSE(second.contains(QStringLiteral("이벤트 1\n")));
        }
    }

    // Nothing to print: the beep and the notice.
    bar.ClearEventList(-1);
    QStringList boxes;
    const MessageBoxHook saved = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes.append(text);
        return IDOK;
    });
    CSoundRecorder sounds;
    QTest::mouseClick(bar.GetButton(event_bar::IDC_PRINT), Qt::LeftButton);
    SetMessageBoxHook(saved);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("인쇄할 이벤트 목록이 없습니다")});
    EXPECT_EQ(sounds.BeepCount(), 1);
}

// The pages a list of n rows takes, 38 rows a page; an empty list has no last page.
TEST_F(ChartEventBar, TheLastPageCountsThirtyEightRowsAPage)
{
    const struct {
        int rows, last, result;
    } cases[] = {{0, 0, -1}, {1, 1, 1}, {38, 1, 1}, {39, 2, 2}, {76, 2, 2}, {77, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        bar.ClearEventList(-1);
        Fill(c.rows);
        CChartEventBar::PrintInfo info;
        info.nMaxPage = 9;
        EXPECT_EQ(bar.CalcPrintPages(info), c.result);
        EXPECT_EQ(info.nMaxPage, c.last);
    }
}

TEST_F(ChartEventBar, ExportsInCodePage949)
{
    bar.AddEventText(QStringLiteral("09:00@가격, 거래량 돌파"));
    bar.AddEventText(QStringLiteral("09:05@이평,교차@7"));
    QTemporaryDir folder;
    struct Row {
        const char* name;
        const char* expected; // the file as Python decodes it, line ends kept
    } rows[] = {
        {"list.csv", "09:05,이평교차\r\n09:00,가격 거래량 돌파\r\n"},
        {"list.txt", "09:05\t이평\t교차\r\n09:00\t가격\t 거래량 돌파\r\n"},
        {"list.html", "09:05\t이평\t교차\r\n09:00\t가격\t 거래량 돌파\r\n"},
        // The extension is compared as written: capitals are not "csv".
        {"upper.CSV", "09:05\t이평\t교차\r\n09:00\t가격\t 거래량 돌파\r\n"},
    };
    const QString script = QStringLiteral(
            "import sys\nsys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('cp949').encode('utf-8'))\n");
    for (const Row& row : rows) {
        const QString path = folder.filePath(QString::fromUtf8(row.name));
        ASSERT_TRUE(bar.SaveEventList(path)) << row.name;
        const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.out), QString::fromUtf8(row.expected)) << row.name;
    }
    // A file that cannot be written says why.
    QString error;
    EXPECT_FALSE(bar.SaveEventList(folder.filePath(QStringLiteral("no/list.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("list.txt"))) << error.toStdString();
    bar.ClearEventList(-1);
    EXPECT_FALSE(bar.SaveEventList(folder.filePath(QStringLiteral("empty.txt"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("empty.txt"))));
}

} // namespace
