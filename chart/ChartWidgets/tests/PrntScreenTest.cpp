// Screen printing: the picture's place on the page, the refused and substituted areas,
// screen grabs refused where the display forbids them, and a window printed to PDF and
// read back with pdftoppm.
#include "ChartWidgets/PrntScreen.h"
#include "WidgetTestSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Exercises the printing of a window in three steps: the page arithmetic alone, the choice and
// capture of an area, and a complete print into a PDF. The first two need no printer. The last
// draws a plain red window, turns the PDF back into an image with an outside program and judges it
// by two pixels, one in the middle and one near the corner.
TEST(PrntScreen, PictureFillsThePageInsideThreePercentMargins)
{
    // Three percent of 4000 is 120 and of 3000 is 90; the remaining 94 percent gives 3760 by 2820.
    EXPECT_EQ(CPrntScreen::PictureRect(4000, 3000), CRect(120, 90, 120 + 3760, 90 + 2820));
    // Fractions are cut off, not rounded: three percent of 50 is 1.5, and the top edge is expected
    // at 1.
    EXPECT_EQ(CPrntScreen::PictureRect(100, 50), CRect(3, 1, 3 + 94, 1 + 47));
}

TEST(PrntScreen, AreasRefusedSubstitutedAndForbidden)
{
    AnsweredMessageBoxes boxes;
    QWidget window;
    window.resize(120, 80);
    CPrntScreen printer;
    EXPECT_FALSE(printer.DoPrntScreen(&window, 3, 1, false));
    EXPECT_FALSE(printer.DoPrntScreen(&window, 7, 1, false));
    EXPECT_FALSE(printer.DoPrntScreen(&window, -1, 1, false));
    // Area 4 without a capture size takes the whole window.
    EXPECT_EQ(printer.Capture(&window, 1).size(), QSize(120, 80));
    printer.m_nCaptureWidth = 50;
    printer.m_nCaptureHeight = 30;
    EXPECT_EQ(printer.Capture(&window, 4).size(), QSize(50, 30));
    // On these platforms areas 0 and 2 must fail. Elsewhere the calls are left out, since they
    // could really grab the screen and print.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        EXPECT_FALSE(printer.DoPrntScreen(&window, 0, 1, false));
        EXPECT_FALSE(printer.DoPrntScreen(&window, 2, 1, false));
    }
    // Every refusal above has to be silent, reported by the return value alone.
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(PrntScreen, AWindowPrintedToPdfShowsOnThePage)
{
    // QProcess::execute gives a negative value when the program cannot be started or crashes, so
    // any ordinary exit code counts as installed.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    QWidget window;
    window.resize(200, 100);
    window.setAutoFillBackground(true);
    QPalette red = window.palette();
    red.setColor(QPalette::Window, QColor(220, 0, 0));
    window.setPalette(red);
    CPrntScreen printer;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    printer.SetOutputFileName(pdf);
    ASSERT_TRUE(printer.DoPrntScreen(&window, 1, 2, false));
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the image is named after the prefix without a page number, which is why the
    // name read below is fixed.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, prefix}),
              0);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()); // landscape
    const QColor middle = page.pixelColor(page.width() / 2, page.height() / 2);
    EXPECT_GT(middle.red(), 180);
    EXPECT_LT(middle.green(), 60);
    const QColor corner = page.pixelColor(1, 1); // inside the margin: white
    EXPECT_GT(corner.green(), 240);
}

} // namespace
