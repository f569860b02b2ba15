// The trend-line manager over a save folder of tool-set files written by the chart images'
// Python writer (tool_set_images.py): titles, markets, periods, tool counts and dates
// listed; damaged and oversized files deleted with the notice; apply, search, delete and
// save as the chart control hears of them.
#include "DataRulesTestSupport.h"
#include "RecordingWindow.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/AnalysisManagerIds.h"
#include "ChartDialogs/ToolSetFiles.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/OddColorListCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace analysis_manager;

namespace {

// The script runs once per process, on the first call, and the static map serves every later call.
// If the run yields nothing, the failure is recorded but the empty map stays cached, so each later
// lookup by name gives an empty byte array.
const QMap<QByteArray, QByteArray>& ToolSetFixtureImages()
{
    static const QMap<QByteArray, QByteArray> images = [] {
        QByteArray error;
        auto written = runReferenceScript(SourceFile(QStringLiteral("tool_set_images.py")), &error);
        EXPECT_FALSE(written.isEmpty()) << error.toStdString();
        return written;
    }();
    return images;
}

// The chart control: what it was asked to apply or save and what it was asked to show.
struct ManagerControl : RecordingWindow {
    QStringList applied;
    int saves = 0;
    QStringList notices;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // One message number carries two requests. A non-null wParam points to the title to apply;
        // a null wParam with lParam 1 asks for a save. The wParam test must come first, or an
        // apply that also had lParam 1 could count as a save. fromUtf16 copies the text, so
        // nothing reads the sender's buffer after the call.
        if (message == WM_CHART_ANAL_SET_APPLY && wParam)
            applied << QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
        else if (message == WM_CHART_ANAL_SET_APPLY && lParam == 1)
            saves++;
        else if (message == WM_CHART_USER_MESSAGE && wParam == 1)
            notices << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
};

// A user chart folder whose screen "5301" holds tool sets.
struct ToolSetSaveFolder {
    // Declared ahead of the constructor's use: Folder() needs both the temporary directory and
    // trNumber, and members are initialised before the constructor body creates the folder. The
    // directory and its files go when this object is destroyed.
    QTemporaryDir dir;
    QString trNumber = QStringLiteral("5301");
    ToolSetSaveFolder() { QDir().mkpath(ResolvePath(Folder())); }
    QString User() const { return dir.path(); }
    QString Folder() const { return GetPath_Local_Save(User(), trNumber); }
    QString File(const QString& title) const { return ResolvePath(tool_sets::ToolSetFile(Folder(), title)); }
    // A failed ASSERT leaves only this helper, not the calling test. A misspelt image name is not
    // caught here, because value() returns an empty array for an unknown key and an empty file
    // would be written.
    void Put(const QString& title, const char* image) const
    {
        ASSERT_TRUE(data_rules_tests::WriteBytes(File(title), ToolSetFixtureImages().value(image))) << image;
    }
    bool Has(const QString& title) const { return QFile::exists(File(title)); }
};

// The control is declared before the dialog so that it is destroyed after it, since the dialog is
// given a pointer to it. The folder passed in must outlive the run as well, because the files are
// read and deleted through its path.
struct ToolSetManagerRun {
    ManagerControl control;
    CAnalysisManagerDlg dialog;
    explicit ToolSetManagerRun(const ToolSetSaveFolder& folder)
    {
        // Folder, screen number and control are set before the dialog opens: the tests expect the
        // rows, and the notices sent to the control, straight after construction.
        dialog.SetPathChtInfo(folder.User());
        dialog.SetChtTRNumber(folder.trNumber);
        dialog.SetParentCtrl(&control);
        EXPECT_TRUE(data_rules_tests::Open(dialog, IDD_ANALYSIS_MANAGER_DLG));
    }
    // The cells come in column order: market, code, name, period, number of tools, date. Only what
    // the list shows is read, so an active search or market filter narrows the result.
    QList<QStringList> Rows() const
    {
        QList<QStringList> rows;
        const COddColorListCtrl* list = dialog.List();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column)
                cells << list->GetItemText(row, column);
            rows << cells;
        }
        return rows;
    }
    // The index counts the rows as shown. After a search, row 0 is the first match and not the
    // first set in the folder.
    void Select(int row) { dialog.List()->setCurrentItem(dialog.List()->Row(row)); }
    QLineEdit* Search() const { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_MANAGER_SEARCH)); }
    QComboBox* Market() const { return qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_MANAGER_MARKET)); }
};

} // namespace

// A title reads market_code_name, optionally followed by _unit_number. "14_101RC_KOSPI200_분_5" has
// five fields, so the last two become the period, shown number first as "5분". With three or four
// fields there is no period and the text is "연동"; a fourth field joins the name, so "15_A_B_C"
// gives "B_C". A market that is no number becomes 0 and the title is still listed.
TEST(ToolSetManager, TitlesSplitIntoTheirFields)
{
    const struct {
        const char* title;
        bool listed;
        int market;
        const char* code;
        const char* name;
        const char* period;
    } cases[] = {
        {"14_101RC_KOSPI200_분_5", true, 14, "101RC", "KOSPI200", "5분"},
        {"34_201_콜_분기_1", true, 34, "201", "콜", "1분기"},
        {"14_101_KOSPI200", true, 14, "101", "KOSPI200", "연동"},
        {"15_A_B_C", true, 15, "A", "B_C", "연동"},
        {"x_A_B", true, 0, "A", "B", "연동"},
        {"no fields", false, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        tool_sets::ToolSetTitle fields;
        ASSERT_EQ(tool_sets::ParseToolSetTitle(QString::fromUtf8(c.title), &fields), c.listed) << c.title;
        // For a refused title only the return value matters; the other columns of that table row
        // are not compared.
        if (!c.listed)
            continue;
        EXPECT_EQ(fields.market, c.market) << c.title;
        EXPECT_EQ(fields.code, QString::fromUtf8(c.code)) << c.title;
        EXPECT_EQ(fields.name, QString::fromUtf8(c.name)) << c.title;
        EXPECT_EQ(tool_sets::PeriodText(fields), QString::fromUtf8(c.period)) << c.title;
    }
}

TEST(ToolSetManager, TheSetsAreTheFoldersSapFilesInNameOrder)
{
    // Any case of the suffix, upper case before lower, nothing hidden, no folder, no other
    // suffix: the folder as its "*.sap" listing gives it.
    ToolSetSaveFolder folder;
    const QString real = ResolvePath(folder.Folder());
    // Four of these nine files qualify. The two names that begin with a dot are hidden files, and
    // ".sapx", ".sa" and ".txt" are different suffixes.
    for (const char* name : {"b_2.sap", "A_1.SAP", "a_3.sap", "14_101_K200_분_5.Sap", ".hidden_1.sap", ".sap",
                             "notes.txt", "x_1.sapx", "x_2.sa"})
        ASSERT_TRUE(data_rules_tests::WriteBytes(real + QString::fromUtf8(name), QByteArray("x"))) << name;
    // A folder with a matching name shows that the suffix alone is not enough to be listed.
    ASSERT_TRUE(QDir(real).mkdir(QStringLiteral("d_1.sap")));
    // The order follows character codes: the digit 1, then "A", then "a", then "b". An order that
    // ignored case could not be told from this one by A_1 and b_2 alone, which is why a_3 is
    // there.
    const QStringList expected{"14_101_K200_분_5", "A_1", "a_3", "b_2"};
    EXPECT_EQ(tool_sets::ListToolSetTitles(folder.Folder()), expected);
    QStringList listed;
    // Qt's listing serves as a second opinion. Its name filter ignores case unless told otherwise,
    // hidden files stay out without QDir::Hidden, and completeBaseName drops only the last suffix.
    for (const QFileInfo& file : QDir(real).entryInfoList({QStringLiteral("*.sap")}, QDir::Files | QDir::NoDotAndDotDot,
                                                          QDir::Name))
        listed << file.completeBaseName();
    EXPECT_EQ(listed, expected) << "the folder's own listing";
}

// Seven files meet four fates: three are listed, the set without tools and the title without an
// underscore are not, and the damaged and the oversized file are deleted.
TEST(ToolSetManager, ListsSetsAndDeletesDamagedOnesWithTheNotice)
{
    ToolSetSaveFolder folder;
    folder.Put(QStringLiteral("14_101_KOSPI200_분_5"), "toolset_two_tools");
    folder.Put(QStringLiteral("14_101_KOSPI200"), "toolset_price_only");
    folder.Put(QStringLiteral("77_X1_기타_일_1"), "toolset_sparse_layers");
    folder.Put(QStringLiteral("14_EMPTY_빈_일_1"), "toolset_no_tools");
    folder.Put(QStringLiteral("nounderscore"), "toolset_two_tools");
    ASSERT_TRUE(data_rules_tests::WriteBytes(folder.File(QStringLiteral("34_201_손상_틱_1")), QByteArray("\x01\x02\x03", 3)));
    // A readable set padded with zero bytes to one byte past the limit. Its beginning is the same
    // as that of a set that is listed, so the length is what gets it deleted. The size check below
    // also pins the limit at 1,000,000 bytes.
    QByteArray oversized = ToolSetFixtureImages().value("toolset_two_tools");
    oversized.append(QByteArray(int(tool_sets::kMostToolSetBytes) + 1 - int(oversized.size()), '\0'));
    ASSERT_EQ(oversized.size(), 1000001);
    ASSERT_TRUE(data_rules_tests::WriteBytes(folder.File(QStringLiteral("34_201_큰_틱_1")), oversized));

    // Set up before the dialog opens, so that a message box shown during the first listing would
    // be recorded too. The damaged files must be reported to the control only, never in a box.
    data_rules_tests::DialogBoxes boxes;
    ToolSetManagerRun m(folder);
    EXPECT_EQ(m.dialog.Caption(), QStringLiteral("추세선 관리 마법사"));
    // Rows stand in title order, and "14_101_KOSPI200" comes before its longer form with a period.
    // Market 77 has no name, so its cell is empty, yet the set is still listed.
    EXPECT_EQ(m.Rows(), (QList<QStringList>{{"KOSPI선물", "101", "KOSPI200", "연동", "3", "2023/12/29"},
                                            {"KOSPI선물", "101", "KOSPI200", "5분", "2", "2024/03/06"},
                                            {"", "X1", "기타", "1일", "3", "2024/03/06"}}));
    EXPECT_EQ(m.dialog.m_arrFileTitles, (QStringList{"14_101_KOSPI200", "14_101_KOSPI200_분_5", "77_X1_기타_일_1"}));
    // A search key is code and name run together, "101" + "KOSPI200", and stands at the same index
    // as its title. Two periods of one instrument therefore have equal keys, and a key does not
    // identify a set.
    EXPECT_EQ(m.dialog.m_arrSearchKeys, (QStringList{"101KOSPI200", "101KOSPI200", "X1기타"}));
    // The notice quotes the path as ToolSetFile gives it, without the ResolvePath step that File()
    // adds for access on disk.
    const QString damaged = tool_sets::ToolSetFile(folder.Folder(), QStringLiteral("34_201_손상_틱_1"));
    const QString big = tool_sets::ToolSetFile(folder.Folder(), QStringLiteral("34_201_큰_틱_1"));
    EXPECT_EQ(m.control.notices,
              (QStringList{QStringLiteral("[오류]%1 비정상적인 추세선 파일입니다! 강제 삭제합니다").arg(damaged),
                           QStringLiteral("[오류]%1 비정상적인 추세선 파일입니다! 강제 삭제합니다").arg(big)}));
    EXPECT_FALSE(folder.Has(QStringLiteral("34_201_손상_틱_1")));
    EXPECT_FALSE(folder.Has(QStringLiteral("34_201_큰_틱_1")));
    EXPECT_TRUE(folder.Has(QStringLiteral("14_EMPTY_빈_일_1"))) << "a set without tools is left alone";
    EXPECT_TRUE(boxes.shown.isEmpty());

    // The domestic screen's markets; the market filter.
    QStringList markets;
    for (int i = 0; i < m.Market()->count(); ++i)
        markets << m.Market()->itemText(i);
    EXPECT_EQ(markets, (QStringList{"전체", "KOSPI선물", "KOSPI옵션", "주식선물", "개별옵션", "KOSPI선물인덱스",
                                    "상품선물", "상품옵션", "미니선물", "미니옵션"}));
    // Entry 2 is "KOSPI옵션", for which no readable set exists. Entry 1 is "KOSPI선물" and keeps the
    // two sets of market 14; the set of the unnamed market 77 drops out.
    data_rules_tests::ChooseEntry(m.Market(), 2);
    EXPECT_TRUE(m.Rows().isEmpty());
    data_rules_tests::ChooseEntry(m.Market(), 1);
    EXPECT_EQ(m.Rows().size(), 2);
}

// The titles are close on purpose: "분_5" is the beginning of "분_50", and both share code and name.
// Finding the file by a partial title or by the search key could pick the wrong one.
TEST(ToolSetManager, ApplyAndDeleteUseTheRowsOwnSet)
{
    ToolSetSaveFolder folder;
    for (const char* title : {"14_101_K200_분_50", "14_101_K200_분_5", "14_102_K200_분_5", "34_201_콜_분_5"})
        folder.Put(QString::fromUtf8(title), "toolset_two_tools");
    data_rules_tests::DialogBoxes boxes;
    ToolSetManagerRun m(folder);
    ASSERT_EQ(m.dialog.m_arrFileTitles,
              (QStringList{"14_101_K200_분_5", "14_101_K200_분_50", "14_102_K200_분_5", "34_201_콜_분_5"}));

    // With no row selected the user gets a box and the control hears nothing, as the list of
    // applied titles further down shows.
    m.dialog.OnApply();
    EXPECT_EQ(boxes.Texts(), QStringList{"선택된 추세선 정보가 없습니다"});
    m.Select(1);
    m.dialog.OnApply();
    m.Select(0);
    // Row 0 is current when the double click lands on row 2, so the applied title has to be that
    // of the clicked row. visualItemRect gives viewport coordinates, which is why the click goes
    // to the viewport.
    QTest::mouseDClick(m.dialog.List()->viewport(), Qt::LeftButton, {},
                       m.dialog.List()->visualItemRect(m.dialog.List()->Row(2)).center());
    EXPECT_EQ(m.control.applied, (QStringList{"14_101_K200_분_50", "14_102_K200_분_5"}));

    // A search shows fewer rows: each still applies and deletes its own set.
    m.Search()->setText(QStringLiteral("102"));
    // A row found by searching shows "선옵" as its market, where the full listing shows "KOSPI선물"
    // for market 14.
    EXPECT_EQ(m.Rows(), (QList<QStringList>{{"선옵", "102", "K200", "5분", "2", "2024/03/06"}}));
    m.Select(0);
    m.dialog.OnApply();
    EXPECT_EQ(m.control.applied.last(), QStringLiteral("14_102_K200_분_5"));
    m.dialog.OnDelete();
    EXPECT_FALSE(folder.Has(QStringLiteral("14_102_K200_분_5")));
    EXPECT_TRUE(folder.Has(QStringLiteral("14_101_K200_분_5")));
    EXPECT_FALSE(m.dialog.m_arrFileTitles.contains(QStringLiteral("14_102_K200_분_5")));
    // Titles and search keys are parallel lists, so a deletion has to take the same entry out of
    // both.
    EXPECT_EQ(m.dialog.m_arrFileTitles.size(), m.dialog.m_arrSearchKeys.size());
    // The deletion leaves no row selected. A second press therefore asks for a selection instead
    // of taking the next set.
    m.dialog.OnDelete();
    EXPECT_EQ(boxes.Texts().last(), QStringLiteral("먼저 삭제할 추세선 정보를 선택하세요"));

    // "현재시장 전체삭제" takes the market's listing only.
    m.Search()->clear();
    // Market 34 is entry 2. Deleting all removes its single set from disk, while the two remaining
    // sets of market 14 keep their files. The title list ends up empty because it holds the chosen
    // market's sets only.
    data_rules_tests::ChooseEntry(m.Market(), 2);
    ASSERT_EQ(m.Market()->currentText(), QStringLiteral("KOSPI옵션"));
    m.dialog.OnDeleteAll();
    EXPECT_FALSE(folder.Has(QStringLiteral("34_201_콜_분_5")));
    EXPECT_TRUE(folder.Has(QStringLiteral("14_101_K200_분_5")));
    EXPECT_TRUE(folder.Has(QStringLiteral("14_101_K200_분_50")));
    EXPECT_TRUE(m.dialog.m_arrFileTitles.isEmpty());
}

TEST(ToolSetManager, SavingAsksBeforeReplacingTheSelectedSet)
{
    ToolSetSaveFolder folder;
    folder.Put(QStringLiteral("14_101_K200_분_5"), "toolset_two_tools");
    data_rules_tests::DialogBoxes boxes;
    ToolSetManagerRun m(folder);
    m.dialog.OnSaveCurrent();
    EXPECT_TRUE(boxes.shown.isEmpty()) << "nothing selected: nothing to replace";
    EXPECT_EQ(m.control.saves, 1);

    // Cancelling refuses only the removal of the old file. The save request is sent all the same,
    // so the count goes from 1 to 2.
    boxes.answer = [](const data_rules_tests::DialogBoxes::Box&) { return IDCANCEL; };
    m.Select(0);
    m.dialog.OnSaveCurrent();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("기존 파일을 변경 하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("경고"));
    EXPECT_EQ(boxes.shown[0].type, MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_TRUE(folder.Has(QStringLiteral("14_101_K200_분_5")));
    EXPECT_EQ(m.control.saves, 2) << "the save goes on without the replacement";

    // With no answer function the question counts as accepted: the file is gone afterwards.
    // ManagerControl only counts saves and writes no file, so the list read again is empty.
    boxes.answer = {};
    m.Select(0);
    m.dialog.OnSaveCurrent();
    EXPECT_FALSE(folder.Has(QStringLiteral("14_101_K200_분_5")));
    EXPECT_EQ(m.control.saves, 3);
    EXPECT_TRUE(m.Rows().isEmpty()) << "listed again";
}

// This test needs the real modal loop, so it builds the dialog itself and does not use
// ToolSetManagerRun. The timer is started before DoModal, and its lambda runs once that loop
// handles events.
TEST(ToolSetManager, KeysNeitherCloseNorApplyAndDeleteSparesTheSearchBox)
{
    ToolSetSaveFolder folder;
    folder.Put(QStringLiteral("14_101_K200_분_5"), "toolset_two_tools");
    folder.Put(QStringLiteral("14_102_K200_분_5"), "toolset_two_tools");
    ManagerControl control;
    CAnalysisManagerDlg dialog;
    dialog.SetPathChtInfo(folder.User());
    dialog.SetChtTRNumber(folder.trNumber);
    dialog.SetParentCtrl(&control);
    bool open = false;
    // Minus one is no possible row count, so it shows that the lambda never got this far.
    int rowsAfterSearchDelete = -1;
    int rowsAfterListDelete = -1;
    QTimer::singleShot(0, [&] {
        auto* shown = dynamic_cast<CAnalysisManagerDlg*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        auto* search = qobject_cast<QLineEdit*>(shown->GetDlgItem(IDC_MANAGER_SEARCH));
        shown->List()->setCurrentItem(shown->List()->Row(0));
        // Both keys go to the search box while a row is current. The dialog must stay visible, and
        // the single applied title at the end proves that Return applied nothing.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(search, key);
        open = shown->isVisible();
        // The same key is sent twice with row 0 current. In the search box it leaves both rows; in
        // the list it deletes the set of code 101, and 102 moves up to row 0.
        QTest::keyClick(search, Qt::Key_Delete);
        rowsAfterSearchDelete = shown->List()->GetItemCount();
        QTest::keyClick(shown->List(), Qt::Key_Delete);
        rowsAfterListDelete = shown->List()->GetItemCount();
        shown->List()->setCurrentItem(shown->List()->Row(0));
        QTest::mouseClick(qobject_cast<QPushButton*>(shown->GetDlgItem(IDC_MANAGER_OK)), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(open);
    EXPECT_EQ(rowsAfterSearchDelete, 2);
    EXPECT_EQ(rowsAfterListDelete, 1);
    EXPECT_FALSE(folder.Has(QStringLiteral("14_101_K200_분_5")));
    EXPECT_EQ(control.applied, QStringList{"14_102_K200_분_5"}) << "OK applies, then closes";
}
