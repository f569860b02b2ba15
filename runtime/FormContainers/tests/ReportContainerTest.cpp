// The report container in a form on Qt's offscreen platform (96 pixels per inch): its
// strips and on-screen sheet, the push-down of controls below one that grows, and a
// two-page report printed through the form to a 600-dpi PDF, read back with pdfinfo and
// pdftotext.
#include "FormContainers/RptContainerControl.h"
#include "FormContainers/StdTabItem.h"
#include "FormPrintTestSupport.h"
#include "ScrollPanelTestSupport.h"

#include "ExternalTool.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/WinScroll.h"

#include <QPainter>
#include <QTest>

namespace {

// Puts a real report container of 800 by 400 pixels into a print form in place of the probe
// control. Layout tests set its properties and read the strips; print tests fill the strips with
// recording text controls and run a print.
class ReportContainerTest : public FormPrintTest {
protected:
    void SetUp() override
    {
        FormPrintTest::SetUp();
        // PrintControl carries the name the container gets below, which is how the form finds it
        // for printing.
        LoadPrintForm(QStringLiteral(R"(PrintControl="report1" CustomHeadTail="1")"));
        Form()->RemoveControl(&probe);
        // The fixture owns this object: the form only gets it added, and TearDown deletes it.
        report = new CRptContainerControl;
        report->InitTypeLibrary();
        report->SetName(QStringLiteral("report1"));
        report->SetTag(QStringLiteral("Report.Container.1.test"));
        // The size is set before the window is created. All the strip positions expected in the
        // tests are worked out from these 800 by 400 pixels.
        report->m_rcReal = CRealRect(0, 0, 800, 400);
        ASSERT_EQ(report->Create(form->GetFormHwnd(), form, 1001), 1);
        ASSERT_TRUE(Form()->AddControl(QStringLiteral("self"), report));
    }
    void TearDown() override
    {
        // Taken out of the form before it is deleted, so the base TearDown does not meet a
        // destroyed control.
        Form()->RemoveControl(report);
        delete report;
        FormPrintTest::TearDown();
    }
    // The rectangle is relative to the strip, so controls of different strips may share the same
    // one. The name also serves as the text the control prints, by which it is found again in the
    // PDF.
    ReportTextCtrl* Add(const char* pane, const QString& name, const CRect& rect)
    {
        ReportTextCtrl* child = controls.Add(name, QStringLiteral("Standard.LabelCtrl.1"), rect, name);
        EXPECT_EQ(report->AddControl(QString::fromLatin1(pane), child), 1);
        return child;
    }
    // The container's first print step on a whole 600-dpi A4 page; the job it was told.
    CPrintInfo BeginPrinting()
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, PdfFile(QStringLiteral("begin.pdf")));
        // Declared after the printer, so it is destroyed first; a painter must not outlive the
        // device it paints on.
        QPainter painter(&printer);
        CPrintInfo info;
        info.m_rectDraw = CRect(0, 0, printer.width(), printer.height());
        report->BeginPrinting(&painter, &info);
        return info;
    }
    // Passes on the property's own answer, 1 for accepted and 0 for refused, which the tests
    // compare with a bool.
    int Set(const char* property, const QString& value)
    {
        return report->GetTypeInfo(QString::fromLatin1(property))->setPropAsString(report, value);
    }
    // Goes through the property's getter and not the member, because reading is what brings the
    // stored height up to date after a drag.
    int Height(const char* property)
    {
        return report->GetTypeInfo(QString::fromLatin1(property))->getPropAsString(report).toInt();
    }

    ReportControls controls;
    CRptContainerControl* report = nullptr;
};

using ReportContainerLayout = ReportContainerTest;
using ReportContainerPrint = ReportContainerTest;

} // namespace

TEST_F(ReportContainerLayout, FourStripsOnTheA4SheetOfTheScreen)
{
    // 400 pixels: the border, three bars, title 50, head 50, tail 50 leave the body 245.
    const int heights[] = {50, 50, 245, 50};
    // The border takes the first pixel. Each strip is followed by a bar of one pixel, so the rows
    // start at 1, 52, 103 and 349, and the last one ends at 399, just inside the lower border.
    int top = 1;
    for (int row = 0; row < CRptContainerControl::RowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Edges(report->GetRowRect(row)), Edges(CRect(1, top, 799, top + heights[row])));
        top += heights[row] + 1;
    }
    EXPECT_EQ(QStringList({QStringLiteral("Title"), QStringLiteral("Head"), QStringLiteral("Body"),
                           QStringLiteral("Tail")}),
              [this] {
                  QStringList names;
                  report->GetPaneList(names);
                  return names;
              }());
    EXPECT_EQ(Height("TitleHeight"), 50);
    EXPECT_EQ(Height("TailHeight"), 50);

    struct Case {
        const char* name;
        const char* property;
        const char* value;
        bool accepted;
        int pageWidth;
        int pageHeight;
        int bodyScroll;
    };
    // The rows build on each other. The refused count of 0 leaves the 2 set before it, so the
    // landscape rows still expect two pages of body: 2 * (754 - 150) = 1208. The 150 are title,
    // head and tail together.
    const Case cases[] = {
        {"portrait", "PaperOrientation", "0", true, 754, 1066, 1066 - 150},
        {"two pages of body", "PageCount", "2", true, 754, 1066, 2 * (1066 - 150)},
        {"no page refused", "PageCount", "0", false, 754, 1066, 2 * (1066 - 150)},
        {"landscape", "PaperOrientation", "2", true, 1066, 754, 2 * (754 - 150)},
        {"any other value is landscape too", "PaperOrientation", "1", true, 1066, 754, 2 * (754 - 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Set(c.property, QString::fromLatin1(c.value)), c.accepted);
        EXPECT_EQ(report->m_nPageWidth, c.pageWidth);
        EXPECT_EQ(report->m_nPageHeight, c.pageHeight);
        EXPECT_EQ(report->GetPaneScrollSize(QStringLiteral("Body")), CSize(c.pageWidth, c.bodyScroll));
        EXPECT_EQ(report->GetPaneScrollSize(QStringLiteral("Title")), CSize(c.pageWidth, 50));
    }
    EXPECT_EQ(report->m_nPageCount, 2);
}

TEST_F(ReportContainerLayout, TheBodyStripScrollsOverAllOfItsHeight)
{
    // The body of one sheet (1066 - 150) is taller than its row (245): the strip is a
    // scrolling page window whose bottom can be reached.
    ASSERT_EQ(Set("PageCount", QStringLiteral("1")), true);
    CContainerPane* body = report->GetPane(QStringLiteral("Body"));
    ASSERT_TRUE(body);
    auto* strip = dynamic_cast<CStdScrollTabItem*>(CCtrlBase::WidgetOf(body->m_hWnd));
    ASSERT_TRUE(strip) << "the body strip is no scrolling page window";
    EXPECT_EQ(strip->GetTotalSize(), CSize(754, 1066 - 150));
    ASSERT_TRUE(strip->IsBarShown(SB_VERT));
    // Far beyond the end on purpose: the position has to be limited to the last one that still
    // fills the strip.
    strip->ScrollToDevicePosition(CPoint(0, 99999));
    // The lowest visible line is then the last line of the sheet's body, 916.
    EXPECT_EQ(strip->GetDeviceScrollPosition().y + strip->ClientRect().Height(), 1066 - 150);
    EXPECT_EQ(GetScrollPos(strip->GetSafeHwnd(), SB_VERT), strip->GetDeviceScrollPosition().y);
}

TEST_F(ReportContainerLayout, HeightSettersMoveTheBodyAndTheTailTakesTheRest)
{
    // While the form loads, a setter only stores.
    ASSERT_TRUE(form->IsLoading());
    Set("TitleHeight", QStringLiteral("80"));
    // The row keeps its old height although 80 has been stored.
    EXPECT_EQ(report->GetRowRect(CRptContainerControl::TitleRow).Height(), 50);
    Form()->InvokeOnLoadEvent();
    ASSERT_FALSE(form->IsLoading());

    Set("TitleHeight", QStringLiteral("80"));
    Set("TailHeight", QStringLiteral("70"));
    EXPECT_EQ(Height("TitleHeight"), 80);
    // The 5 are two border lines and three bars, which leaves 195 for the body.
    EXPECT_EQ(report->GetRowRect(CRptContainerControl::BodyRow).Height(), 400 - 5 - 80 - 50 - 70);
    EXPECT_EQ(Height("TailHeight"), 70);
    EXPECT_EQ(report->GetPaneScrollSize(QStringLiteral("Title")).cy, 80);

    // The strip under a point of the form, two pixels around each counted in.
    struct Case {
        int y;
        const char* pane;
    };
    // The title strip now ends at 81, so 82 still counts as title through the margin of two pixels
    // and 84 is the head. The tail ends at 399, so 398 lies in it and 403 is outside even with the
    // margin, giving an empty name.
    for (const Case& c : {Case{1, "Title"}, Case{82, "Title"}, Case{84, "Head"}, Case{200, "Body"},
                          Case{398, "Tail"}, Case{403, ""}}) {
        SCOPED_TRACE(c.y);
        POINT point{100, c.y};
        EXPECT_EQ(report->GetPaneNameFromPoint(&point), QString::fromLatin1(c.pane));
    }
}

TEST_F(ReportContainerLayout, ADraggedBarIsTheHeightTheScriptReads)
{
    // The drag is made with mouse events on the container's window, so that window has to be on
    // the screen first.
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // The bar under the title strip is the row of pixels at 51.
    QTest::mousePress(report, Qt::LeftButton, {}, QPoint(100, 51));
    // Twenty pixels down: the title grows from 50 to 70 and the head shrinks from 50 to 30, while
    // the strips below stay put.
    QTest::mouseMove(report, QPoint(100, 71));
    QTest::mouseRelease(report, Qt::LeftButton, {}, QPoint(100, 71));
    EXPECT_EQ(Height("TitleHeight"), 70);
    // Checked after the property was read, since the read is what updates this member.
    EXPECT_EQ(report->m_nTitleHeight, 70) << "the stored height follows the read";
    EXPECT_EQ(Height("HeadHeight"), 30) << "the strip below the bar gives the room";
}

TEST_F(ReportContainerPrint, AGrowingChildPushesTheLaterOnesDown)
{
    ReportTextCtrl* above = Add("Body", QStringLiteral("above"), CRect(10, 5, 100, 25));
    ReportTextCtrl* grower = Add("Body", QStringLiteral("grower"), CRect(10, 40, 100, 60));
    ReportTextCtrl* beside = Add("Body", QStringLiteral("beside"), CRect(200, 40, 300, 60));
    ReportTextCtrl* below = Add("Body", QStringLiteral("below"), CRect(10, 100, 100, 120));
    ReportTextCtrl* second = Add("Body", QStringLiteral("second"), CRect(10, 130, 100, 150));
    // Both growers stand above "second", so it moves by 30 + 15, from 130 to 175.
    grower->growth = 30;
    below->growth = 15;
    const CPrintInfo info = BeginPrinting();
    // The moves add up: "second" is pushed by both growers.
    EXPECT_EQ(above->m_rcPrint.Top(), 5);
    EXPECT_EQ(grower->m_rcPrint.Top(), 40);
    EXPECT_EQ(beside->m_rcPrint.Top(), 40) << "level with the grower: not below it";
    EXPECT_EQ(below->m_rcPrint.Top(), 130);
    // The bottom moves with the top, from 120 to 150. The control's own growth of 15 is not part
    // of this rectangle and shows only in the control after it.
    EXPECT_EQ(below->m_rcPrint.Bottom(), 150);
    EXPECT_EQ(second->m_rcPrint.Top(), 175);
    // 7017 printer pixels over 6.25 less title, head and tail.
    EXPECT_EQ(report->m_nBodyPageHeight, 1122 - 150);
    EXPECT_EQ(info.GetMaxPage(), 1u);
}

TEST_F(ReportContainerPrint, AnEmptyBodyStillPrintsOnePage)
{
    // Only the title strip has a child, so no control in the body can supply a page.
    Add("Title", QStringLiteral("title"), CRect(10, 5, 100, 25));
    const CPrintInfo info = BeginPrinting();
    EXPECT_EQ(info.GetMaxPage(), 1u);
}

TEST_F(ReportContainerPrint, TwoPagesThroughTheFormWithTitleHeadAndTailOnEach)
{
    ReportTextCtrl* title = Add("Title", QStringLiteral("Ledger"), CRect(10, 10, 200, 30));
    Add("Head", QStringLiteral("Columns"), CRect(10, 10, 200, 30));
    Add("Body", QStringLiteral("Alpha"), CRect(10, 10, 200, 30));
    // A body page holds 972 pixels, so a control at 1000 falls on the second page while "Alpha" at
    // 10 stays on the first.
    Add("Body", QStringLiteral("Beta"), CRect(10, 1000, 200, 1020));
    ReportTextCtrl* tail = Add("Tail", QStringLiteral("Footer"), CRect(10, 10, 200, 30));
    // The value comes back as "type 1" in the records of the printed controls checked at the end.
    Set("PrintType", QStringLiteral("1"));
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PdfFile(QStringLiteral("report.pdf"));
    SetUpPdfPrinter(printer, pdf);
    PrintThroughForm(form, printer);

    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("Pages:           2")) << info.out.toStdString();
    struct Case {
        int page;
        QStringList words;
    };
    const Case cases[] = {
        {1, {"Ledger", "Columns", "Alpha", "Footer"}},
        {2, {"Ledger", "Columns", "Beta", "Footer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QList<PdfWord> words = PdfWords(pdf, c.page);
        // The lists are compared whole, which also proves that "Beta" is absent from the first
        // page and "Alpha" from the second.
        EXPECT_EQ(WordTexts(words), c.words);
        // Sections stack from the top: title, then head 50 screen pixels (312 printer
        // pixels) lower; the body's first page starts 100 lower than the title.
        const auto ledger = FindWord(words, QStringLiteral("Ledger"));
        const auto columns = FindWord(words, QStringLiteral("Columns"));
        ASSERT_TRUE(ledger && columns);
        // Both words have the same place in their strips, so their distance is the title's height:
        // 50 * 6.25 = 312.5. The tolerance of 3 takes up rounding.
        EXPECT_NEAR(columns->top - ledger->top, 312, 3);
    }
    // The controls are told pages counted from 0, while the PDF tools count from 1. Title and tail
    // are told apart by the kind, -1 and 1.
    EXPECT_EQ(title->prints, QStringList({"Ledger page 0 kind -1 type 1", "Ledger page 1 kind -1 type 1"}));
    EXPECT_EQ(tail->prints, QStringList({"Footer page 0 kind 1 type 1", "Footer page 1 kind 1 type 1"}));
}
