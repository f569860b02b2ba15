// Printing through the form, as the screen view runs it: the page set-up, the order of the
// print steps, and the standard page head and foot on a 600-dpi PDF page, read back with
// poppler's pdftotext and pdftoppm.
//
// The screen has 96 pixels per inch, the printer 600: a screen pixel is 6.25 printer
// pixels, so 30 screen pixels print as 187, 24 as 150 and 10 as 62. The form's font is 12
// pixels high on the screen.
#include "FormPrintTestSupport.h"

#include "platform/Window.h"

#include <QPageLayout>

namespace {

using FormPrintPageSetUp = FormPrintTest;
using FormPrintSteps = FormPrintTest;
using FormPrintStandardHead = FormPrintTest;

} // namespace

TEST_F(FormPrintPageSetUp, TheDrawingAreaLeavesTwoAndAHalfPercentOfTheSheetOnEachAxisOnItsOwn)
{
    LoadPrintForm(QStringLiteral(R"(PrintControl="body1")"));
    // 2.5 % of the sheet is 123 pixels across and 175 down; unprintable margins of 9, 18
    // and 27 points are 75, 150 and 225 pixels. The area is in the coordinates of the
    // printable area.
    struct Case {
        const char* name;
        QMarginsF marginsPoints;
        int insetX;
        int insetY;
    };
    const Case cases[] = {
        {"no unprintable margin", {0, 0, 0, 0}, 123, 175},
        {"narrow equal margins: 2.5 % from the sheet's edges", {9, 9, 9, 9}, 48, 100},
        {"a wider left margin keeps the width, the height is still inset", {18, 9, 18, 9}, 0, 100},
        {"a wider top margin keeps the height and never widens it", {9, 27, 9, 27}, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.beginRects.clear();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, PdfFile(QStringLiteral("margins.pdf")), c.marginsPoints);
        PrintThroughForm(form, printer);
        ASSERT_FALSE(probe.beginRects.isEmpty());
        EXPECT_EQ(Edges(probe.beginRects.first()),
                  Edges(CRect(c.insetX, c.insetY, printer.width() - c.insetX, printer.height() - c.insetY)));
    }
}

TEST_F(FormPrintPageSetUp, TheFormTurnsThePrinterToItsOrientation)
{
    LoadPrintForm(QStringLiteral(R"(PrintControl="body1")"));
    struct Case {
        const char* name;
        const char* orientation;
        QPageLayout::Orientation printer;
        QPageLayout::Orientation expected;
    };
    const Case cases[] = {
        {"default keeps portrait", "0", QPageLayout::Portrait, QPageLayout::Portrait},
        {"default keeps landscape", "0", QPageLayout::Landscape, QPageLayout::Landscape},
        {"portrait", "1", QPageLayout::Landscape, QPageLayout::Portrait},
        {"landscape", "2", QPageLayout::Portrait, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFormProperty(Form(), "PrintOrientation", QString::fromLatin1(c.orientation));
        probe.beginRects.clear();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, PdfFile(QStringLiteral("orientation.pdf")));
        printer.setPageOrientation(c.printer);
        PrintThroughForm(form, printer);
        EXPECT_EQ(printer.pageLayout().orientation(), c.expected);
        ASSERT_FALSE(probe.beginRects.isEmpty());
        const CRect area = probe.beginRects.first();
        EXPECT_EQ(area.Width() > area.Height(), c.expected == QPageLayout::Landscape) << "the area follows the turn";
    }
}

TEST_F(FormPrintSteps, ThePrintControlGetsTheStepsAndTheCloseTimerStops)
{
    LoadPrintForm(QStringLiteral(R"(PrintControl="body1")"));
    probe.pages = 2;
    struct Case {
        const char* name;
        const char* customHeadTail;
        QStringList calls;
    };
    const Case cases[] = {
        // The standard head tells the control the room it left, on every page.
        {"standard head",
         "0",
         {"PreparePrinting", "BeginPrinting", "BeginPrinting", "Print 1", "BeginPrinting", "Print 2", "EndPrinting"}},
        {"custom head and tail", "1", {"PreparePrinting", "BeginPrinting", "Print 1", "Print 2", "EndPrinting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFormProperty(Form(), "CustomHeadTail", QString::fromLatin1(c.customHeadTail));
        probe.calls.clear();
        // A timer that would close the form stops when printing starts.
        ASSERT_TRUE(SetTimer(form->GetFormHwnd(), 4040, 600000));
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, PdfFile(QStringLiteral("steps.pdf")));
        PrintThroughForm(form, printer);
        EXPECT_EQ(probe.calls, c.calls);
        EXPECT_FALSE(KillTimer(form->GetFormHwnd(), 4040)) << "already stopped";
    }
}

TEST_F(FormPrintSteps, WithoutItsPrintControlTheFormPrintsNothing)
{
    LoadPrintForm(QStringLiteral(R"(Title="Report")"));
    script.applicationTexts = {{QStringLiteral("Left"), QStringLiteral("left")},
                               {QStringLiteral("Bottom"), QStringLiteral("bottom")}};
    for (const char* name : {"", "nosuch"}) {
        SCOPED_TRACE(name);
        SetFormProperty(Form(), "PrintControl", QString::fromLatin1(name));
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = PdfFile(QStringLiteral("nothing.pdf"));
        SetUpPdfPrinter(printer, pdf);
        PrintThroughForm(form, printer);
        EXPECT_TRUE(probe.calls.isEmpty());
        EXPECT_TRUE(PdfWords(pdf, 1).isEmpty()) << "no head either: " << WordTexts(PdfWords(pdf, 1)).join(' ').toStdString();
    }
}

TEST_F(FormPrintStandardHead, TitleTextsAndFootStandAtTheirPlacesOnEveryPage)
{
    LoadPrintForm(QStringLiteral(R"(Title="Quarterly Report" PrintControl="body1")"));
    probe.pages = 2;
    script.applicationTexts = {{QStringLiteral("Left"), QStringLiteral("Left %1")},
                               {QStringLiteral("Right"), QStringLiteral("Right")},
                               {QStringLiteral("Bottom"), QStringLiteral("Bottom %1")}};
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PdfFile(QStringLiteral("head.pdf"));
    SetUpPdfPrinter(printer, pdf);
    PrintThroughForm(form, printer);
    ASSERT_EQ(printer.width(), kSheetWidth);
    ASSERT_EQ(printer.height(), kSheetHeight);

    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QList<PdfWord> words = PdfWords(pdf, page);
        const auto title = FindWord(words, QStringLiteral("Quarterly"));
        const auto left = FindWord(words, QStringLiteral("Left"));
        const auto right = FindWord(words, QStringLiteral("Right"));
        const auto bottom = FindWord(words, QStringLiteral("Bottom"));
        ASSERT_TRUE(title && left && right && bottom) << WordTexts(words).join(' ').toStdString();
        EXPECT_NEAR(title->top, 0, kWordTolerance) << "the title at the top of the page";
        // The texts below the title start 30 screen pixels further down, however tall
        // the title is.
        EXPECT_NEAR(left->top - title->top, 187, kWordTolerance);
        EXPECT_NEAR(left->left, 0, kWordTolerance);
        EXPECT_NEAR(right->top, left->top, kWordTolerance);
        EXPECT_NEAR(right->right, kSheetWidth, kWordTolerance);
        EXPECT_TRUE(FindWord(words, QString::number(page), QStringLiteral("Left"))) << "the page in the left text";

        // The foot line lies 24 screen pixels plus 1.1 times the printed font height (75)
        // above the bottom: 7017 - 150 - 82 = 6785, 1.5 x 6.25 pixels thick; the bottom
        // text starts 24 pixels below it, at the right.
        const int lineY = kSheetHeight - 150 - 82;
        const QImage column = RenderPdfPart(pdf, page, QRect(2000, lineY - 40, 1, 80));
        ASSERT_FALSE(column.isNull());
        double ink = 0;
        for (int y = 0; y < column.height(); ++y)
            ink += (255 - qGray(column.pixel(0, y))) / 255.0;
        EXPECT_NEAR(ink, 9, 0.6) << "a 9-pixel line";
        EXPECT_NEAR(bottom->top, lineY + 24, kWordTolerance);
        const auto bottomPage = FindWord(words, QString::number(page), QStringLiteral("Bottom"));
        ASSERT_TRUE(bottomPage);
        EXPECT_NEAR(bottomPage->right, kSheetWidth, kWordTolerance);

        // The control prints between the texts and the foot line.
        ASSERT_EQ(probe.printRects.size(), 2);
        const CRect content = probe.printRects.at(page - 1);
        EXPECT_EQ(content.bottom, lineY);
        EXPECT_NEAR(content.top, left->bottom, kWordTolerance);
        EXPECT_EQ(Edges(probe.beginRects.at(page)), Edges(content)) << "the control laid out again in the same room";
    }
}

TEST_F(FormPrintStandardHead, TheApprovalImageStandsTopRightOnTheFirstPageOnly)
{
    const QString bitmap = WriteBitmap(QStringLiteral("approve.bmp"), QSize(40, 16), qRgb(0, 0, 255));
    LoadPrintForm(QStringLiteral(R"(Title="Quarterly Report" PrintControl="body1" ApproveImage="%1")").arg(bitmap));
    probe.pages = 2;
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PdfFile(QStringLiteral("approve.pdf"));
    SetUpPdfPrinter(printer, pdf);
    PrintThroughForm(form, printer);

    // 40 x 16 screen pixels print as 250 x 100, 30 screen pixels below the page top.
    const QRect corner(kSheetWidth - 400, 0, 400, 500);
    const QRect image = BoundsOfColour(RenderPdfPart(pdf, 1, corner), qRgb(0, 0, 255));
    EXPECT_TRUE(RectsNear(image.translated(corner.topLeft()), QRect(kSheetWidth - 250, 187, 250, 100)));
    EXPECT_TRUE(BoundsOfColour(RenderPdfPart(pdf, 2, corner), qRgb(0, 0, 255)).isEmpty());

    // The head moves down by the image's height and 10 screen pixels (100 + 62) on the
    // first page only: the image's own distance from the top is not counted.
    const auto first = FindWord(PdfWords(pdf, 1), QStringLiteral("Quarterly"));
    const auto second = FindWord(PdfWords(pdf, 2), QStringLiteral("Quarterly"));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->top, 162, kWordTolerance);
    EXPECT_NEAR(second->top, 0, kWordTolerance);
}
