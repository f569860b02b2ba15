/*
 * Tests how edit, label and button controls print in a report, once on a real PDF page read back
 * as an image and otherwise on a white pixel canvas. PrintOn builds the print info for one page
 * and runs ReportPrint on the canvas, and Blank tells whether anything was drawn. The tests cover
 * the choice of page from the print rectangle, the print-all flag, hidden controls and masked
 * passwords.
 */
#include "FormControls/StdButtonCtrl.h"
#include "FormControls/StdEditCtrl.h"
#include "FormControls/StdLabelCtrl.h"

#include "PixelCanvas.h"
#include "ReportPdfPage.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "StdControlFixture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using StdPrintTest = StdControlFixture;

// Prints a control on a white canvas of the page height's size and answers the canvas.
template <class Ctrl>
QImage PrintOn(Ctrl& ctrl, UINT page, int printAll, int textOnly = 0, int pageHeight = 100)
{
    PixelCanvas canvas(200, pageHeight, kWhite);
    CPrintInfo info;
    info.m_nCurPage = page;
    info.m_rectDraw = CRect(0, 0, 200, pageHeight);
    // The page goes in twice, counted from 1 in the print info and from 0 as an argument. The
    // scale of 1.0 keeps control pixels equal to canvas pixels.
    ctrl.ReportPrint(&canvas.painter, &info, pageHeight, 1.0, int(page) - 1, printAll, textOnly);
    return canvas.Done();
}

bool Blank(const QImage& image)
{
    // The comparison is exact, so even one faint antialiased pixel makes the page count as
    // printed.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RefFromColor(image.pixelColor(x, y)) != kWhite)
                return false;
    return true;
}

} // namespace

TEST_F(StdPrintTest, EditLabelAndButtonPrintOnAPdfPage)
{
    CStdEditCtrl edit;
    edit.m_BackColor = kRed;
    edit.m_ForeColor = RGB(0, 0, 0);
    edit.GetTypeInfo(QStringLiteral("Text"))->setPropAsString(&edit, QStringLiteral("PRINTED"));
    edit.m_rcReal = CRealRect(20, 20, 220, 50);
    // The edit prints from its print rectangle, so the screen rectangle has to be copied there
    // after it is set. The label needs the same.
    edit.CopyRtRectToPrintRect();

    CStdLabelCtrl label;
    label.m_clrBorder = kBlue;
    label.GetTypeInfo(QStringLiteral("BorderType"))->setPropAsString(&label, QStringLiteral("1"));
    label.m_rcReal = CRealRect(20, 70, 220, 100);
    label.CopyRtRectToPrintRect();

    CStdButtonCtrl button;
    button.m_BackColor = kBlue;
    button.m_BorderColor = kBlue;
    // No copy is made here, because the button takes its place on the page from m_rcReal itself.
    button.m_rcReal = CRealRect(20, 120, 120, 150);

    QTemporaryDir dir;
    const QImage page = PrintOnePdfPage(dir, [&](QPainter& painter, CPrintInfo& info, double scale) {
        // The page is 1000 screen pixels high.
        EXPECT_EQ(edit.ReportGetMaxPage(1000), 1);
        edit.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
        label.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
        button.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
    });
    ASSERT_FALSE(page.isNull());
    // PDF colours come back slightly changed, hence the tolerant comparison. The point lies near
    // the right end, away from the text.
    EXPECT_TRUE(NearInPdf(page.pixelColor(210, 25), kRed)) << "the edit's background";
    EXPECT_TRUE(NearInPdf(page.pixelColor(20, 85), kBlue)) << "the label's flat border";
    EXPECT_TRUE(NearInPdf(page.pixelColor(180, 85), kWhite)) << "the label fills nothing";
    EXPECT_TRUE(NearInPdf(page.pixelColor(26, 145), kBlue)) << "the button's face";
    EXPECT_TRUE(NearInPdf(page.pixelColor(300, 300), kWhite));
    // Counts dark pixels inside the edit's border. The pure red background has a lightness of 127,
    // so only the text falls below 80.
    int ink = 0;
    for (int y = 22; y < 48; ++y)
        for (int x = 28; x < 200; ++x)
            ink += page.pixelColor(x, y).lightness() < 80;
    EXPECT_GT(ink, 20) << "the edit's text";
}

TEST_F(StdPrintTest, AControlPrintsOnThePageOfItsBottomAndCountsThatPage)
{
    CStdLabelCtrl label;
    label.m_clrBorder = kRed;
    label.GetTypeInfo(QStringLiteral("BorderType"))->setPropAsString(&label, QStringLiteral("1"));
    label.m_rcPrint = CRealRect(10, 130, 110, 160);
    // The bottom at 160 lies on the second page of 100, so the count is 2.
    EXPECT_EQ(label.ReportGetMaxPage(100), 2);
    EXPECT_TRUE(Blank(PrintOn(label, 1, 0)));
    const QImage second = PrintOn(label, 2, 0);
    // On page 2 the label spans 130 - 100 = 30 to 60, so y 45 meets the middle of its left border.
    EXPECT_EQ(RefFromColor(second.pixelColor(10, 45)), kRed) << "moved up by one page";
    EXPECT_FALSE(Blank(PrintOn(label, 1, 1))) << "every page prints it on request";

    // The edit and the button count the page of their bottom too, so that a control
    // crossing a page boundary is not left out of the report.
    CStdEditCtrl edit;
    // The top at 90 is on page 1 and the bottom at 120 on page 2; a count by the top would give 1.
    edit.m_rcPrint = CRealRect(10, 90, 110, 120);
    EXPECT_EQ(edit.ReportGetMaxPage(100), 2);
    CStdButtonCtrl button;
    button.m_rcReal = CRealRect(10, 90, 110, 120);
    EXPECT_EQ(button.ReportGetMaxPage(100), 2);
    EXPECT_EQ(button.ReportGetMaxPage(0), 1) << "no page height: one page";

    label.GetTypeInfo(QStringLiteral("Show"))->setPropAsString(&label, QStringLiteral("0"));
    // Print-all is on here, so Show takes precedence over it.
    EXPECT_TRUE(Blank(PrintOn(label, 2, 1))) << "a hidden control prints nothing";
}

TEST_F(StdPrintTest, APasswordPrintsItsMask)
{
    CStdEditCtrl password;
    password.GetTypeInfo(QStringLiteral("Password"))->setPropAsString(&password, QStringLiteral("1"));
    password.m_strText = QStringLiteral("secret");
    CStdEditCtrl mask;
    mask.m_strText = QStringLiteral("****");
    // Both edits get the same colour and rectangle, so that only their text could make the images
    // differ.
    for (CStdEditCtrl* edit : {&password, &mask}) {
        edit->m_ForeColor = RGB(0, 0, 0);
        edit->m_rcPrint = CRealRect(10, 10, 190, 40);
    }
    // Six characters print the same as four asterisks, so the mask does not give away the
    // password's length. Text-only and full printing are both compared.
    EXPECT_EQ(PrintOn(password, 1, 0, 1), PrintOn(mask, 1, 0, 1));
    EXPECT_EQ(PrintOn(password, 1, 0, 0), PrintOn(mask, 1, 0, 0));
    // Two empty pages would be equal too, so this makes sure that the mask really was drawn.
    EXPECT_FALSE(Blank(PrintOn(password, 1, 0, 1)));
}
