/*
 * Opens the ratio adjustment dialog modally through the factory, copies what it shows into a plain
 * record, plays the user's keys or clicks, and checks the record once the modal call has returned.
 * The reading and the input run from a timer queued before the blocking call, so each test's
 * callback has to close the dialog for the call to return. One test checks the prices, ratios and
 * column widths shown; the other checks which way of closing writes the snap position into the
 * user folder.
 */
#include "DialogTestSupport.h"

#include "ChartDialogs/AnalysisAdjustDlg.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DialogIds.h"

#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The dialog as the pane runs it (through the factory's own opening), with what the
// user does once it shows.
struct AdjustRun {
    int result = 0;
    QStringList names;
    QStringList values;
    QString caption;
    // Stays -1 if the timer finds no adjust dialog, so a dialog that did not show cannot pass for
    // one opened at position 0.
    int checked = -1;
    // The two columns' widths and the list's client width.
    int column0 = 0, column1 = 0, client = 0;
};

// Names, values, widths and the checked position are read before user acts, so they describe the
// dialog as it opened; only result reflects what the callback did.
AdjustRun RunAdjust(const ChartAdjustDialogRequest& request, const std::function<void(CAnalysisAdjustDlg&)>& user)
{
    // The overrides are stubs for the other dialogs. RunAdjustRatioDialog is not overridden, so
    // the call below runs the base class's own opening.
    struct OwnFactory : IChartDialogFactory {
        int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
        int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
        void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    } factory;
    AdjustRun run;
    // A zero-delay timer fires from the event loop of the modal call. The lambda refers to locals
    // of this function, so it has to run before the function returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CAnalysisAdjustDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        run.caption = dialog->Caption();
        run.checked = dialog->CheckedSnapPos();
        if (COddColorListCtrl* list = dialog->List()) {
            run.column0 = list->GetColumnWidth(0);
            run.column1 = list->GetColumnWidth(1);
            run.client = list->viewport()->width();
            for (int row = 0; row < list->GetItemCount(); ++row) {
                run.names << list->GetItemText(row, 0);
                run.values << list->GetItemText(row, 1);
            }
        }
        user(*dialog);
    });
    run.result = factory.RunAdjustRatioDialog(request);
    return run;
}

ChartAdjustDialogRequest Request(double p1, double p2, double p3, int floatPoint, const QString& folder = {})
{
    ChartAdjustDialogRequest request;
    request.values[0] = p1;
    request.values[1] = p2;
    request.values[2] = p3;
    request.floatPoint = floatPoint;
    request.userFolder = folder;
    return request;
}

void PressKey(CAnalysisAdjustDlg& dialog, Qt::Key key)
{
    // The key goes to the dialog itself, not to a focused child.
    QTest::keyClick(&dialog, key);
}

} // namespace

TEST(AdjustRatioDialog, ShowsTheThreePricesThePercentageAndTheBaseAtEachRatio)
{
    const QStringList names = {"가격1", "가격2", "가격3", "조정 백분율", "33%", "38.2%",
                               "40%",   "50%",   "60%",   "61.8%"};
    struct Case {
        double p1, p2, p3;
        int floatPoint;
        QStringList values;
    };
    // The fourth value agrees with (p3 - p1) / (p2 - p1) in percent: (150 - 100) / (200 - 100)
    // gives 50. The rows after it are ratios of price 1 alone, so 10000 at 38.2% shows 3,820. The
    // last row reads 66.6666 at four decimals, so its multiplier lies slightly below two thirds.
    const Case cases[] = {
        {100, 200, 150, 0, {"100", "200", "150", "50", "33", "38", "40", "50", "60", "62", "67"}},
        {100, 200, 150, 4,
         {"100.0000", "200.0000", "150.0000", "50.0000", "33.3333", "38.2000", "40.0000", "50.0000", "60.0000",
          "61.8000", "66.6666"}},
        // Equal first prices: no percentage, the ratios of price 1.
        {80, 80, 90, 1, {"80.0", "80.0", "90.0", "0.0", "26.7", "30.6", "32.0", "40.0", "48.0", "49.4", "53.3"}},
        // Thousands separators from 1000 on.
        {10000, 12000, 11000, 0,
         {"10,000", "12,000", "11,000", "50", "3,333", "3,820", "4,000", "5,000", "6,000", "6,180", "6,667"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join(' ').toStdString());
        const AdjustRun run =
            RunAdjust(Request(c.p1, c.p2, c.p3, c.floatPoint), [](CAnalysisAdjustDlg& d) { PressKey(d, Qt::Key_Escape); });
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.caption, QStringLiteral("조정백뷴율"));
        // Fatal on a mismatch, because at(10) below needs the eleventh row.
        ASSERT_EQ(run.names.size(), CAnalysisAdjustDlg::kRowCount);
        EXPECT_EQ(run.names.mid(0, 10), names);
        EXPECT_EQ(run.names.at(10), QStringLiteral("66%"));
        EXPECT_EQ(run.values, c.values);
        EXPECT_EQ(run.checked, 0);
        // Two halves of the list.
        EXPECT_EQ(run.column0, run.column1);
        // An odd client width cannot be split into two equal columns, so a small remainder is
        // allowed.
        EXPECT_LE(std::abs(run.column0 + run.column1 - run.client), 2);
    }
}

TEST(AdjustRatioDialog, OkStoresTheCheckedYPositionEscapeStoresNothingAndEachOpeningShowsSelect)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    const QString file = dir.filePath(QStringLiteral("ANALToolProperty.atp"));

    // Escape after choosing "저가": no file.
    AdjustRun run = RunAdjust(Request(1, 2, 3, 0, folder), [](CAnalysisAdjustDlg& d) {
        QTest::mouseClick(qobject_cast<QRadioButton*>(d.GetDlgItem(IDC_ADJUST_SNAP_LOW)), Qt::LeftButton);
        PressKey(d, Qt::Key_Escape);
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_FALSE(QFile::exists(file));

    // "고가" and Enter: YSnapPos 3.
    int checkedBeforeOk = -1;
    // Captured by reference because run.checked was read before the click and still holds the
    // opening position.
    run = RunAdjust(Request(1, 2, 3, 0, folder), [&](CAnalysisAdjustDlg& d) {
        QTest::mouseClick(qobject_cast<QRadioButton*>(d.GetDlgItem(IDC_ADJUST_SNAP_HIGH)), Qt::LeftButton);
        checkedBeforeOk = d.CheckedSnapPos();
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(checkedBeforeOk, 3);
    QJsonObject sections = dialog_tests::ReadIniWithPython(file);
    EXPECT_EQ(sections.value(QStringLiteral("조정백분율")).toObject().value(QStringLiteral("YSnapPos")).toString(),
              QStringLiteral("3"));

    // The next opening shows "선택" whatever the file holds; OK at once stores 0, and a
    // folder given with its separator names the same file.
    run = RunAdjust(Request(1, 2, 3, 0, folder + QLatin1Char('\\')), [](CAnalysisAdjustDlg& d) { PressKey(d, Qt::Key_Return); });
    EXPECT_EQ(run.checked, 0);
    EXPECT_EQ(run.result, IDOK);
    sections = dialog_tests::ReadIniWithPython(file);
    EXPECT_EQ(sections.value(QStringLiteral("조정백분율")).toObject().value(QStringLiteral("YSnapPos")).toString(),
              QStringLiteral("0"));
    // Still one section: the second OK replaced the value of the first instead of adding a section
    // beside it.
    EXPECT_EQ(sections.size(), 1);
}
