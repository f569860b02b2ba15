// The Python analysis screen of the sample (0907) in the running terminal: its script
// imports the extension module PyAnalysis through the Python engine, and the moving
// average it computes reaches the label as the screen loads and again after the user
// changes the window and clicks Compute. Load CSV and From File bring the sample's chart
// data files into the module's series.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"

#include <QLineEdit>

namespace {

TEST(SamplePyAnalysis, ShowsTheMovingAverageOfTheClosesAndFollowsTheWindow)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0907"),
                                                     QStringLiteral("Python Analysis"));
    ASSERT_TRUE(screen) << "the Python analysis screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* window = form->FindControl(QStringLiteral("window"));
    CCtrlBase* compute = form->FindControl(QStringLiteral("compute"));
    CCtrlBase* result = form->FindControl(QStringLiteral("result"));
    ASSERT_TRUE(window && compute && result) << "not the Python analysis screen";

    // Closes 10 to 19, oldest first: the newest three average 18.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result) != QStringLiteral("-"); }));
    EXPECT_EQ(TextOf(result), QStringLiteral("ma(3): 18, 17, 16, 15, 14, 13, 12, 11"));

    // The user types another window and clicks Compute.
    auto* edit = window->GetCtrlWindow()->findChild<QLineEdit*>();
    QWidget* input = edit ? edit : window->GetCtrlWindow();
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(8, input->height() / 2));
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(input, QStringLiteral("5"));
    ASSERT_EQ(TextOf(window), QStringLiteral("5"));
    QTest::mouseClick(compute->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result).startsWith(QStringLiteral("ma(5)")); }))
        << TextOf(result).toStdString();
    EXPECT_EQ(TextOf(result), QStringLiteral("ma(5): 17, 16, 15, 14, 13, 12"));

    // A window longer than the closes leaves no value to show.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(input, QStringLiteral("11"));
    QTest::mouseClick(compute->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result) == QStringLiteral("ma(11): too few closes"); }))
        << TextOf(result).toStdString();
}

TEST(SamplePyAnalysis, LoadCsvFillsTheSeriesAndFromFileAlignsAColumnToItsDates)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0907"),
                                                     QStringLiteral("Python Analysis"));
    ASSERT_TRUE(screen) << "the Python analysis screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* loadCsv = form->FindControl(QStringLiteral("loadcsv"));
    CCtrlBase* fromFile = form->FindControl(QStringLiteral("fromfile"));
    CCtrlBase* imported = form->FindControl(QStringLiteral("imported"));
    ASSERT_TRUE(loadCsv && fromFile && imported) << "not the Python analysis screen";
    auto click = [](CCtrlBase* button) {
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    };

    // Without the bars' dates there is nothing to align the column to.
    click(fromFile);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(imported) == QStringLiteral("load the CSV first"); }))
        << TextOf(imported).toStdString();

    // Six bars, newest first in the file; the average of their closes over the window 3.
    click(loadCsv);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(imported).startsWith(QStringLiteral("6 bars")); }))
        << TextOf(imported).toStdString();
    EXPECT_EQ(TextOf(imported), QStringLiteral("6 bars 20261216-20261223, ma(3): 81.8333, 81.1333, 80.4333, 79.8"));

    // The column file has no record for the 18th (0 there) and one older than every bar
    // (skipped); its values are hundredths.
    click(fromFile);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(imported).startsWith(QStringLiteral("foreign")); }))
        << TextOf(imported).toStdString();
    EXPECT_EQ(TextOf(imported), QStringLiteral("foreign %: 49.62, 49.5, 49.4, 0, 49.25, 49.1"));
}

} // namespace
