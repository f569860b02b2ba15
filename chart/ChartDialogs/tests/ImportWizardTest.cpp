// The data import wizard: how it reads the head of a user's file (delimiter, column names,
// date and time columns, the order of the rows), what it shows, and the choices it checks
// before handing them back.
#include "DataRulesTestSupport.h"

#include "ChartDialogs/DataWizardDlg.h"
#include "ChartDialogs/DataWizardIds.h"
#include "ChartDialogs/ImportColumns.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Sound.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace data_wizard;

namespace {

// The tests fill this by position, so the order of the fields is part of its use; trailing values
// left out keep the defaults given here.
struct WizardFileHead {
    QString line1, line2, line3;
    int columns = -1;
    // In these tests 0 is the basic kind, 2 the individual one and 3 the overlay.
    int kind = 0;
    int selectable = 1;
    int priceKind = 0;
};

// Must run before the dialog opens, because opening works out the delimiter, the column lists and
// the row order from these members.
void FillWizard(CDataWizardDlg& dialog, const WizardFileHead& in)
{
    dialog.m_strLine1 = in.line1;
    dialog.m_strLine2 = in.line2;
    dialog.m_strLine3 = in.line3;
    dialog.m_nColumnCount = in.columns;
    dialog.m_nImportKind = in.kind;
    dialog.m_bKindSelectable = in.selectable;
    dialog.m_nPriceKind = in.priceKind;
}

// A null combo gives an empty list, so the comparison fails without a crash.
QStringList ComboEntryTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Each row pairs a column name with its value from the first data line.
QList<QStringList> WizardPreviewRows(const CReportListCtrl* list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows << QStringList{list->GetItemText(row, 0), list->GetItemText(row, 1)};
    return rows;
}

} // namespace

TEST(ImportWizard, HeaderLinesGiveTheirDelimiterAndColumnClasses)
{
    using namespace import_columns;
    // One delimiter splits the whole line even where two occur: "a\tb,c" breaks at the tab into
    // "a" and "b,c", hence 2 columns. A dot does not separate, so "a.b" has an empty delimiter and
    // counts as one column.
    const struct {
        const char* line;
        const char* delimiter;
        int columns;
    } delimiters[] = {
        {"a\tb,c", "\t", 2}, {"a,b;c", ",", 2}, {"a;b:c", ";", 2}, {"a:b@c", ":", 2},
        {"a@b c", "@", 2},   {"a b", " ", 2},   {"a.b", "", 1},    {"[일시],시가,고가,저가,종가", ",", 5},
    };
    for (const auto& d : delimiters) {
        EXPECT_EQ(FindDelimiter(QString::fromUtf8(d.line)), QString::fromUtf8(d.delimiter)) << d.line;
        EXPECT_EQ(ColumnCount(QString::fromUtf8(d.line)), d.columns) << d.line;
    }

    // Classification works on the cleaned name, so brackets, doubled ones included, and a format
    // suffix such as (YYYYMMDD) must go first. "DateTime" contains both words and counts as a date
    // column.
    const struct {
        const char* name;
        const char* cleaned;
        ColumnClass kind;
    } columns[] = {
        {"[일시]", "일시", DateColumn},         {"[일시](YYYYMMDD)", "일시", DateColumn},
        {"<시가>", "시가", OtherColumn},        {"[[종가]]", "종가", OtherColumn},
        {"TODAY", "TODAY", DateColumn},         {"DateTime", "DateTime", DateColumn},
        {"Time", "Time", TimeColumn},           {"체결시간", "체결시간", TimeColumn},
        {"minute", "minute", TimeColumn},       {"Close", "Close", OtherColumn},
    };
    for (const auto& c : columns) {
        const QString cleaned = CleanColumnName(QString::fromUtf8(c.name));
        EXPECT_EQ(cleaned, QString::fromUtf8(c.cleaned)) << c.name;
        EXPECT_EQ(ClassifyColumn(cleaned), c.kind) << c.name;
    }
    // Empty names at the end are dropped together with the line break, but the one in the middle
    // stays, so that later names keep their column positions.
    EXPECT_EQ(ColumnNames(QStringLiteral("a,,b,,\r\n"), QStringLiteral(",")), (QStringList{"a", "", "b"}));
    // Columns count from 0, and the colon is left out of the number: "15:30" becomes 1530, which
    // lets times be compared by size.
    EXPECT_EQ(ColumnNumber(QStringLiteral("2024-03-05;15:30;100"), QStringLiteral(";"), 1), 1530.0);
}

TEST(ImportWizard, FirstRowIsShownWithTheColumnsFound)
{
    CDataWizardDlg dialog;
    // The brackets round the first name and the line break after the last must not show up in the
    // lists below.
    FillWizard(dialog, {QStringLiteral("[일시],시가,고가,저가,종가\r\n"), QStringLiteral("20240305,100,110,90,105"),
                  QStringLiteral("20240304,99,101,98,100"), 5, 2});
    ASSERT_TRUE(data_rules_tests::Open(dialog, IDD_DATA_WIZARD_DLG));
    EXPECT_EQ(dialog.m_strDelimiter, QStringLiteral(","));
    EXPECT_EQ(dialog.Combo(IDC_WIZARD_DELIMITER)->currentText(), QStringLiteral("Comma(,)"));
    const QStringList names{"일시", "시가", "고가", "저가", "종가"};
    for (const UINT id : {IDC_WIZARD_DATE_FIELD, IDC_WIZARD_TIME_FIELD, IDC_WIZARD_INPUT_FIELD})
        EXPECT_EQ(ComboEntryTexts(dialog.Combo(id)), names);
    EXPECT_EQ(dialog.Combo(IDC_WIZARD_DATE_FIELD)->currentText(), QStringLiteral("일시"));
    EXPECT_TRUE(dialog.Button(IDC_WIZARD_DATE_CHECK)->isChecked());
    EXPECT_EQ(dialog.m_strDateField, QStringLiteral("일시"));
    // None of the five names is a time column, so nothing is selected, although the list still
    // offers them all.
    EXPECT_EQ(dialog.Combo(IDC_WIZARD_TIME_FIELD)->currentIndex(), -1);
    EXPECT_EQ(WizardPreviewRows(dialog.Preview()), (QList<QStringList>{{"일시", "20240305"}, {"시가", "100"}, {"고가", "110"},
                                                                 {"저가", "90"}, {"종가", "105"}}));
    // Found by comparing the two data lines: 20240305 stands above 20240304.
    EXPECT_TRUE(dialog.Button(IDC_WIZARD_RECENT_ON_TOP)->isChecked()) << "the newest day comes first";
    EXPECT_TRUE(dialog.Button(IDC_WIZARD_INDIVIDUAL)->isChecked());
    EXPECT_FALSE(dialog.Button(IDC_WIZARD_OVERLAY)->isEnabled()) << "not a compare chart";
    EXPECT_EQ(dialog.Edit(IDC_WIZARD_NAME)->text(), QStringLiteral("UserData"));

    // A click on a preview row chooses that column.
    dialog.OnClickPreview(3);
    // Preview rows and combo entries share the same numbering from 0, so row 3 is the fourth
    // column.
    EXPECT_EQ(dialog.Combo(IDC_WIZARD_INPUT_FIELD)->currentText(), QStringLiteral("저가"));
}

// The time column alone settles the order when there is one. 1530 over 1529 is newest first and
// 1529 over 1530 is not. In the third case 0900 over 1530 gives oldest first, although the first
// row's date is the later one.
TEST(ImportWizard, RowOrderFollowsTheTimeColumnBeforeTheDate)
{
    const struct {
        const char* line2;
        const char* line3;
        bool newestFirst;
    } cases[] = {{"2024-03-05;15:30;100", "2024-03-05;15:29;99", true},
                 {"2024-03-04;15:29;100", "2024-03-05;15:30;99", false},
                 {"2024-03-06;09:00;100", "2024-03-05;15:30;99", false}};
    for (const auto& c : cases) {
        CDataWizardDlg dialog;
        FillWizard(dialog, {QStringLiteral("Date;Time;Close"), QString::fromUtf8(c.line2), QString::fromUtf8(c.line3), 3, 2});
        ASSERT_TRUE(data_rules_tests::Open(dialog, IDD_DATA_WIZARD_DLG));
        EXPECT_EQ(dialog.m_strDateField, QStringLiteral("Date"));
        EXPECT_EQ(dialog.m_strTimeField, QStringLiteral("Time"));
        EXPECT_EQ(dialog.Button(IDC_WIZARD_RECENT_ON_TOP)->isChecked(), c.newestFirst) << c.line2 << " / " << c.line3;
    }
}

// Provokes the three refusals in the order in which the save checks them, on one dialog, then lets
// a valid choice through. The box list is shared with the second dialog, so its final count covers
// both.
TEST(ImportWizard, ChoicesAreCheckedBeforeTheWizardEnds)
{
    data_rules_tests::DialogBoxes boxes;
    CSoundRecorder sounds;
    CDataWizardDlg dialog;
    FillWizard(dialog, {QStringLiteral("Date,Close,Open"), QStringLiteral("20240305,105,100"),
                  QStringLiteral("20240304,100,99"), 3, 2});
    ASSERT_TRUE(data_rules_tests::Open(dialog, IDD_DATA_WIZARD_DLG));
    QComboBox* data = dialog.Combo(IDC_WIZARD_INPUT_FIELD);
    dialog.OnLogicButtonSave();
    // Entry 0 is the date column itself, which is refused while the date check is on.
    data_rules_tests::ChooseEntry(data, 0);
    dialog.OnLogicButtonSave();
    // Unticking the date check lifts the clash with the date column, so the next save gets as far
    // as the empty name.
    QTest::mouseClick(dialog.Button(IDC_WIZARD_DATE_CHECK), Qt::LeftButton);
    EXPECT_EQ(dialog.m_bDateCheck, 0);
    dialog.Edit(IDC_WIZARD_NAME)->clear();
    dialog.OnLogicButtonSave();
    EXPECT_EQ(boxes.Texts(), (QStringList{"데이터를 추가할 필드를 선택하세요",
                                          "추가할 데이터를 필드와 날짜 필드는 같을수 없습니다",
                                          "추가할 데이터명을 입력해주세요"}));
    for (const auto& box : boxes.shown) {
        EXPECT_EQ(box.caption, QStringLiteral("오류"));
        EXPECT_EQ(box.type, MB_OK | MB_ICONSTOP);
    }
    // One beep for each refused save.
    EXPECT_EQ(sounds.BeepCount(), 3);
    EXPECT_TRUE(dialog.isVisible()) << "a refusal keeps the wizard open";

    dialog.Edit(IDC_WIZARD_NAME)->setText(QStringLiteral("내 종가"));
    // Entry 1 is "Close"; together with a name, this passes every check and ends the dialog.
    data_rules_tests::ChooseEntry(data, 1);
    dialog.OnLogicButtonSave();
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.m_nImportKind, 2);
    EXPECT_EQ(dialog.m_strInputField, QStringLiteral("Close"));
    EXPECT_EQ(dialog.m_strDataName, QStringLiteral("내 종가"));
    // The row order found on opening is kept, although the date check has been turned off since.
    EXPECT_EQ(dialog.m_bRecentOnTop, 1);

    // The basic kind needs neither a column nor a name; its column controls are off.
    CDataWizardDlg basic;
    FillWizard(basic, {QStringLiteral("Date,Close"), QStringLiteral("20240304,1"), QStringLiteral("20240305,2"), 2, 0});
    ASSERT_TRUE(data_rules_tests::Open(basic, IDD_DATA_WIZARD_DLG));
    EXPECT_FALSE(basic.Combo(IDC_WIZARD_INPUT_FIELD)->isEnabled());
    EXPECT_FALSE(basic.Edit(IDC_WIZARD_NAME)->isEnabled());
    // Emptied on purpose: the same empty name was refused for the individual kind above.
    basic.Edit(IDC_WIZARD_NAME)->clear();
    basic.OnLogicButtonSave();
    EXPECT_EQ(basic.result(), IDOK);
    EXPECT_EQ(basic.m_nImportKind, 0);
    EXPECT_EQ(basic.m_bRecentOnTop, 0) << "the oldest day comes first";
    // Still the three boxes from the first dialog, so the basic save raised none.
    EXPECT_EQ(boxes.shown.size(), 3);
}

// With a single column there is nothing to choose, so kind 0 goes in, kind 2 comes out, and the
// kind buttons and the column list are all disabled.
TEST(ImportWizard, OneColumnFileForcesTheIndividualKind)
{
    CDataWizardDlg dialog;
    FillWizard(dialog, {QStringLiteral("Close\r\n"), QStringLiteral("105"), QStringLiteral("100"), 1, 0, 1, 0});
    ASSERT_TRUE(data_rules_tests::Open(dialog, IDD_DATA_WIZARD_DLG));
    for (const UINT id : {IDC_WIZARD_BASIC, IDC_WIZARD_ALL, IDC_WIZARD_INDIVIDUAL, IDC_WIZARD_OVERLAY})
        EXPECT_FALSE(dialog.Button(id)->isEnabled()) << id;
    EXPECT_TRUE(dialog.Button(IDC_WIZARD_INDIVIDUAL)->isChecked());
    EXPECT_FALSE(dialog.Button(IDC_WIZARD_BASIC)->isChecked());
    // No date or time column exists here, so the values 105 and 100 are not taken for an order.
    EXPECT_FALSE(dialog.Button(IDC_WIZARD_RECENT_ON_TOP)->isChecked());
    EXPECT_EQ(dialog.Combo(IDC_WIZARD_INPUT_FIELD)->currentText(), QStringLiteral("Close"));
    EXPECT_FALSE(dialog.Combo(IDC_WIZARD_INPUT_FIELD)->isEnabled());
    EXPECT_EQ(WizardPreviewRows(dialog.Preview()), (QList<QStringList>{{"Close", "105"}}));
    EXPECT_EQ(dialog.m_nImportKind, 2);

    // An overlay on a compare chart: the kind stays and its button is on.
    CDataWizardDlg overlay;
    // Kind 3 on price kind 3 with the kind not selectable: the overlay button stays on, while the
    // basic one goes off.
    FillWizard(overlay, {QStringLiteral("Date\tClose"), QStringLiteral("20240305\t1"), QStringLiteral("20240304\t2"), 2, 3, 0,
                   3});
    ASSERT_TRUE(data_rules_tests::Open(overlay, IDD_DATA_WIZARD_DLG));
    EXPECT_EQ(overlay.m_strDelimiter, QStringLiteral("\t"));
    EXPECT_TRUE(overlay.Button(IDC_WIZARD_OVERLAY)->isChecked());
    EXPECT_TRUE(overlay.Button(IDC_WIZARD_OVERLAY)->isEnabled());
    EXPECT_FALSE(overlay.Button(IDC_WIZARD_BASIC)->isEnabled());
}

// Sends the keys from inside the modal loop, since DoModal returns only once the wizard has
// closed.
TEST(ImportWizard, EnterAndEscapeLeaveItOpenAndTheCloseBoxCancels)
{
    CDataWizardDlg dialog;
    FillWizard(dialog, {QStringLiteral("Date,Close"), QStringLiteral("1,2"), QStringLiteral("0,1"), 2, 0});
    // Starts false, so the test also fails if the timer never finds the wizard.
    bool open = false;
    QTimer::singleShot(0, [&] {
        auto* shown = dynamic_cast<CDataWizardDlg*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        // Sent to the name field, where a user would be typing when pressing them; by default a
        // dialog would close on Escape and could be accepted by Enter.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(shown->Edit(IDC_WIZARD_NAME), key);
        // Has to be noted before WM_CLOSE is sent, because the wizard is gone afterwards.
        open = shown->isVisible();
        // The frame's close box, as "종료".
        SendMessage(shown->GetSafeHwnd(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
}
