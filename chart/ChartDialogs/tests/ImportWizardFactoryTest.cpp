// The dialog factory's own import wizard: what the chart area hands over is what the wizard
// shows, and the user's choices come back in the answer.
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DataWizardDlg.h"
#include "ChartDialogs/DataWizardIds.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace data_wizard;

namespace {

// A header and two data rows of four columns, newest day first. Both rows carry the time 0900, so
// only the date can tell their order.
ChartDataWizardRequest SemicolonTable(int importKind)
{
    ChartDataWizardRequest request;
    request.lines[0] = QStringLiteral("일시;시간;종가;거래량");
    request.lines[1] = QStringLiteral("20240103;0900;115;8");
    request.lines[2] = QStringLiteral("20240102;0900;105;7");
    request.columnCount = 4;
    request.importKind = importKind;
    request.dataName = QStringLiteral("/home/user/my table");
    return request;
}

TEST(UserImport, TheFactorysOwnWizardAnswersWithTheUsersChoices)
{
    ChartDataWizardAnswer answer;
    QString shownLine;
    // RunDataWizardDialog blocks until the wizard closes, so the clicks are queued beforehand; a
    // zero timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* shown = dynamic_cast<CDataWizardDlg*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        shownLine = shown->m_strLine1;
        // The user adds the volume column as an indicator named "거래".
        QTest::mouseClick(shown->Button(IDC_WIZARD_INDIVIDUAL), Qt::LeftButton);
        // Entries count from 0, so 3 is the fourth column, "거래량".
        shown->Combo(IDC_WIZARD_INPUT_FIELD)->setCurrentIndex(3);
        shown->Edit(IDC_WIZARD_NAME)->setText(QStringLiteral("거래"));
        QTest::mouseClick(shown->Button(IDC_WIZARD_OK), Qt::LeftButton);
    });
    ASSERT_EQ(ChartDialogsOwnFactory().RunDataWizardDialog(SemicolonTable(2), answer), IDOK);
    EXPECT_EQ(shownLine, QStringLiteral("일시;시간;종가;거래량"));
    EXPECT_EQ(answer.importKind, 2);
    // The chosen column comes back in closeField, even though it holds volumes and the table has a
    // closing price of its own.
    EXPECT_EQ(answer.closeField, QStringLiteral("거래량"));
    EXPECT_EQ(answer.dataName, QStringLiteral("거래"));
    EXPECT_EQ(answer.separator, QStringLiteral(";"));
    EXPECT_EQ(answer.dateField, QStringLiteral("일시"));
    EXPECT_EQ(answer.timeField, QStringLiteral("시간"));
    // The times are equal, so the dates decide: 20240103 in the first row is later than 20240102.
    EXPECT_EQ(answer.newestFirst, 1);

    // Closed with "종료": cancelled, the answer left alone.
    ChartDataWizardAnswer untouched;
    QTimer::singleShot(0, [] {
        if (auto* shown = dynamic_cast<CDataWizardDlg*>(QApplication::activeModalWidget()))
            QTest::mouseClick(shown->Button(IDC_WIZARD_CLOSE), Qt::LeftButton);
    });
    EXPECT_EQ(ChartDialogsOwnFactory().RunDataWizardDialog(SemicolonTable(0), untouched), IDCANCEL);
    // A confirmed run sets ";" here, so an empty separator shows that cancelling filled nothing
    // in.
    EXPECT_TRUE(untouched.separator.isEmpty());
    EXPECT_EQ(untouched.importKind, 0);
}

} // namespace
