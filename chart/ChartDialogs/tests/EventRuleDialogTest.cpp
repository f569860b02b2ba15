// The event rule dialog: rules made from the editors and refused with their texts, the rule
// list's renumbering and ticks, the all-charts buttons, named lists kept in the event
// folders (read back by Python's configparser), the indicator editors fed from the object
// tree, and OK handing the rule set to the chart control.
#include "DataRulesTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/EventObserveDlg.h"
#include "ChartDialogs/EventObserveIds.h"
#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace event_observe;

namespace {

using data_rules_tests::EventRuleFolders;
using data_rules_tests::PriceEventRule;


// The dialog over the folders with three chart frames (or as many as given), opened.
struct RuleDialog {
    // Declared before the dialog, so the folders are made first and removed last, after the dialog
    // whose paths point into them.
    EventRuleFolders folders;
    CEventObserveDlg dialog;

    // The files callback lets a test lay down lists or indicators of its own; it runs before the
    // dialog opens, so they are there when the dialog first fills its controls.
    explicit RuleDialog(int frames = 3, const tagEventHistoryCate& set = {}, const std::function<void(EventRuleFolders&)>& files = {})
    {
        if (files)
            files(folders);
        // Paths, frame names and the rule set all go in before opening, since the tests expect the
        // opened dialog to show them without a further call.
        dialog.SetPathChtSys(folders.Sys());
        dialog.SetPathChtUser(folders.User());
        dialog.InitChartFrameList();
        for (int i = 0; i < frames; ++i)
            dialog.AddChartFrameName(QStringLiteral("차트%1").arg(i + 1));
        dialog.SetEventHistoryCate(set);
        // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in, so a
        // failed opening is recorded and the test runs on.
        EXPECT_TRUE(data_rules_tests::Open(dialog, IDD_EVENT_OBSERVE_DLG));
    }

    // Reads the texts from the list control, row by row, and so checks what the user sees; the
    // stored rules are checked apart, through GetEventHistorySize and GetEventHistoryData.
    QStringList Rules() const
    {
        QStringList texts;
        for (int row = 0; row < dialog.RuleList()->GetItemCount(); ++row)
            texts << dialog.RuleList()->GetItemText(row, 0);
        return texts;
    }
    // The number each row carries in its user data: the position of its rule. After a removal
    // these must again run from 0 in row order, or a row would act on another rule.
    QList<int> Positions() const
    {
        QList<int> positions;
        for (int row = 0; row < dialog.RuleList()->GetItemCount(); ++row)
            positions << dialog.RuleList()->Row(row)->data(0, Qt::UserRole).toInt();
        return positions;
    }
    // A price event of kind 26-71 with its value, or hour and minutes.
    void AddCommon(int kind, const QString& value = {}, const QString& minutes = {})
    {
        // The combo's entries start at kind 26, so kind 52 is entry 26 and kind 70 is entry 44.
        data_rules_tests::ChooseEntry(dialog.Combo(IDC_OBS_COMMON_EVENT), kind - 26);
        // Both boxes are set on each call, to empty text too, so a value typed for the rule before
        // cannot slip into this one.
        dialog.Edit(IDC_OBS_COMMON_VALUE)->setText(value);
        dialog.Edit(IDC_OBS_COMMON_MINUTE)->setText(minutes);
        dialog.OnButtonObscomIn();
    }
    void SelectRule(int row) { dialog.RuleList()->setCurrentItem(dialog.RuleList()->Row(row)); }
};

// Saves an indicator whose lines have nothing but their names set. The category decides whether
// the indicator can be compared with prices: with 0 it can.
bool SaveIndicatorLines(const QString& path, const QStringList& lines, int category)
{
    CDBSubINDICA indicator;
    indicator.m_category = category;
    for (const QString& name : lines) {
        CDBSubINDICA_ELM line;
        line.m_lineName = name;
        indicator.m_lines.append(line);
    }
    return SaveItemRecord(path, indicator) == ItemFileStatus::Ok;
}

QTreeWidgetItem* FindTreeItem(QTreeWidget* tree, const QString& text)
{
    // Searches all levels of the tree for the whole text, since an indicator sits below its group;
    // the first match is taken, and null comes back when there is none.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

TEST(EventRules, DialogRefusesTheEleventhRuleAndTheSameRuleTwice)
{
    // Collects the dialog's message boxes, so that their texts can be compared in the order they
    // came up.
    data_rules_tests::DialogBoxes boxes;
    CSoundRecorder sounds;
    RuleDialog d;
    d.AddCommon(52, QStringLiteral("100"));
    d.AddCommon(52, QStringLiteral("100"));
    d.AddCommon(52, QStringLiteral("101"));
    // The second 100 is refused as a repeat, while 101 differs in its value alone and counts as a
    // rule of its own.
    EXPECT_EQ(d.Rules(), (QStringList{"현재가 100값 상향돌파", "현재가 101값 상향돌파"}));
    EXPECT_EQ(boxes.Texts(), QStringList{"이미 존재하는 이벤트 입니다"});
    // Eight more values fill the chart: 100, 101 and 102 to 109 make ten, so 110 is the eleventh.
    for (int v = 102; v <= 109; ++v)
        d.AddCommon(52, QString::number(v));
    d.AddCommon(52, QStringLiteral("110"));
    EXPECT_EQ(d.Rules().size(), 10);
    EXPECT_EQ(boxes.Texts().last(), QStringLiteral("각 차트별 최대 이벤트 수는 10개 입니다"));
    // One beep for the repeated rule and one for the eleventh.
    EXPECT_EQ(sounds.BeepCount(), 2);

    // Entry 1 is the second chart. Its list starts empty, and the limit of ten is counted per
    // chart, not over the whole set.
    data_rules_tests::ChooseEntry(d.dialog.Combo(IDC_OBS_CHART_FRAME), 1);
    EXPECT_TRUE(d.Rules().isEmpty());
    for (int v = 0; v < 10; ++v)
        d.AddCommon(53, QString::number(v));
    EXPECT_EQ(d.Rules().size(), 10) << "another chart takes its own ten";
    // Index -1 asks for the rules of all charts: ten of the first and ten of the second.
    EXPECT_EQ(d.dialog.GetEventHistorySize(-1), 20);

    // The watch times need their hour and minutes.
    data_rules_tests::ChooseEntry(d.dialog.Combo(IDC_OBS_CHART_FRAME), 2);
    // Boxes from the first part are still in the list, so the later comparison starts from this
    // count.
    const qsizetype before = boxes.shown.size();
    // Kind 70 with neither box filled is refused for the hour first. The next call gives the hour
    // and is refused for the minutes, and the third has both and becomes the one rule in the list.
    d.AddCommon(70);
    EXPECT_FALSE(d.dialog.Edit(IDC_OBS_COMMON_MINUTE)->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(d.dialog.GetDlgItem(IDC_OBS_COMMON_VALUE_LABEL))->text(), QStringLiteral("시"));
    d.AddCommon(70, QStringLiteral("9"));
    d.AddCommon(70, QStringLiteral("9"), QStringLiteral("5"));
    // Kind 56 also needs a value but is no time, so the general text appears instead of the one
    // about hours.
    d.AddCommon(56);
    EXPECT_EQ(boxes.Texts().mid(before),
              (QStringList{"시간을 입력하세요", "분을 입력하세요", "값을 입력하세요"}));
    EXPECT_EQ(d.Rules(), QStringList{"이벤트 감시 시작 09:05"});
    EXPECT_TRUE(d.dialog.Edit(IDC_OBS_COMMON_MINUTE)->isHidden()) << "kind 56 takes one value";
}

TEST(EventRules, RemovingARuleRenumbersTheRestAndATickStaysWithItsRule)
{
    RuleDialog d;
    // Three volume rules that differ in their value alone, so the value tells afterwards which
    // rule an action reached.
    for (const char* value : {"1", "2", "3"})
        d.AddCommon(64, QString::fromLatin1(value));
    d.SelectRule(0);
    d.dialog.OnButtonObservOut();
    EXPECT_EQ(d.Rules(), (QStringList{"거래량 2값 상향돌파", "거래량 3값 상향돌파"}));
    // The two rules left stood at positions 1 and 2. If they kept those numbers, a tick on the
    // first row would land on the rule with value 3.
    EXPECT_EQ(d.Positions(), (QList<int>{0, 1}));

    // A click on the check box of the row now first ticks that rule.
    d.dialog.OnClickListObservSellists(0, 8);
    // The handler's second argument is the horizontal position in the row: 8 falls on the check
    // box, 60 beside it.
    EXPECT_EQ(d.dialog.GetEventHistoryData(0, 0).nOrderCheck, 1);
    // The tick must belong to the rule that moved up, the one with value 2, in the rule set as
    // well as on the row.
    EXPECT_EQ(d.dialog.GetEventHistoryData(0, 0).dCommonValue1, 2.0);
    EXPECT_EQ(d.dialog.RuleList()->Row(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(d.dialog.GetEventHistoryData(0, 1).nOrderCheck, 0);
    // Elsewhere on the row the rule comes into the editors.
    d.dialog.OnClickListObservSellists(1, 60);
    EXPECT_EQ(d.dialog.Edit(IDC_OBS_COMMON_VALUE)->text(), QStringLiteral("3"));

    // Delete removes the selected rule, but not when typed into a value box.
    d.SelectRule(1);
    // The second rule is selected while the focus is in the value box. Delete is an editing key
    // there, so the rule count must not change.
    d.dialog.Edit(IDC_OBS_COMMON_VALUE)->setFocus();
    QTest::keyClick(d.dialog.Edit(IDC_OBS_COMMON_VALUE), Qt::Key_Delete);
    EXPECT_EQ(d.Rules().size(), 2);
    // The same key sent to the list itself does remove the selected rule, the one with value 3.
    QTest::keyClick(d.dialog.RuleList(), Qt::Key_Delete);
    EXPECT_EQ(d.Rules(), QStringList{"거래량 2값 상향돌파"});
    EXPECT_EQ(d.dialog.GetEventHistorySize(0), 1);
    // A double click removes the row under it.
    const QRect row = d.dialog.RuleList()->visualItemRect(d.dialog.RuleList()->Row(0));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates, so the two fit together.
    QTest::mouseDClick(d.dialog.RuleList()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(d.Rules().isEmpty());
    EXPECT_EQ(d.dialog.GetEventHistorySize(-1), 0);
}

TEST(EventRules, AllChartsButtonsCopyThisChartsRulesAndClearTheOthers)
{
    tagEventHistoryCate set;
    // The rules of chart 1 stand on both sides of one of chart 0, which shows that the dialog
    // picks them by chart and not by their place in the set.
    set.arEventHistory = {PriceEventRule(1, 52, 10), PriceEventRule(0, 30, DBL_MAX), PriceEventRule(1, 64, 500)};
    RuleDialog d(3, set);
    data_rules_tests::ChooseEntry(d.dialog.Combo(IDC_OBS_CHART_FRAME), 1);
    EXPECT_EQ(d.Rules(), (QStringList{"현재가 10값 상향돌파", "거래량 500값 상향돌파"}));

    data_rules_tests::DialogBoxes boxes;
    // The first question is answered with Cancel; the set must then still hold its three rules.
    boxes.answer = [](const data_rules_tests::DialogBoxes::Box&) { return IDCANCEL; };
    d.dialog.OnButtonObservAll();
    EXPECT_EQ(d.dialog.GetEventHistorySize(-1), 3) << "cancelled";
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("경고"));
    EXPECT_EQ(boxes.shown[0].type, MB_OKCANCEL | MB_ICONQUESTION);

    // With no answer function of its own the box lets the copying go ahead.
    boxes.answer = {};
    d.dialog.OnButtonObservAll();
    QList<std::pair<int, int>> rules;
    for (const tagEventHistoryInfo& rule : d.dialog.m_EventHistoryCate.arEventHistory)
        rules.append({rule.nChartIndex, rule.nEventKind});
    // The chart's own two rules stay in front and the old rule of chart 0, kind 30, is gone. The
    // copies follow rule by rule: kind 52 for charts 0 and 2, then kind 64 for charts 0 and 2.
    EXPECT_EQ(rules, (QList<std::pair<int, int>>{{1, 52}, {1, 64}, {0, 52}, {2, 52}, {0, 64}, {2, 64}}));

    d.dialog.OnButtonObservAllDel();
    // The clearing button takes the rules of this chart along with the copies in the others.
    EXPECT_EQ(d.dialog.GetEventHistorySize(-1), 0);
    EXPECT_TRUE(d.Rules().isEmpty());

    // With nothing of its own to copy the chart says so.
    d.dialog.OnButtonObservAll();
    EXPECT_EQ(boxes.Texts().last(), QStringLiteral("적용할 이벤트가 없습니다!"));

    RuleDialog single(1);
    // A single chart has no other chart to copy to or clear, so both buttons are hidden; the
    // dialog with three charts shows them.
    EXPECT_TRUE(single.dialog.GetDlgItem(IDC_OBS_ALL)->isHidden());
    EXPECT_TRUE(single.dialog.GetDlgItem(IDC_OBS_ALL_DELETE)->isHidden());
    EXPECT_FALSE(d.dialog.GetDlgItem(IDC_OBS_ALL)->isHidden());

    // Without any chart frame nothing is added, and nothing of the set is lost.
    tagEventHistoryCate kept;
    kept.arEventHistory = {PriceEventRule(0, 52, 1)};
    // No frames, but a set that already has a rule for chart 0. An empty combo has the index -1,
    // which the rule functions take as all charts, so passing it on unchecked would clear the
    // whole set here.
    RuleDialog none(0, kept);
    none.AddCommon(52, QStringLiteral("5"));
    none.dialog.OnButtonObservOutAll();
    EXPECT_EQ(none.dialog.GetEventHistorySize(-1), 1);
}

TEST(EventRules, OkHandsTheRuleSetToTheChartControlAndKeysLeaveTheDialogOpen)
{
    // Stands in for the chart control and keeps a copy of the rule set it is handed. The copy is
    // made while the message is handled, because the message carries just a pointer to the
    // sender's set.
    struct Control : RecordingWindow {
        tagEventHistoryCate seen;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CHART_OBS_EVENT)
                seen = *reinterpret_cast<const tagEventHistoryCate*>(lParam);
            return RecordingWindow::WindowProc(message, wParam, lParam);
        }
    };
    EventRuleFolders folders;
    // Both ways out of the dialog are tried, each with a new control and a new dialog, so the
    // message count starts from 0.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "확인" : "닫기");
        Control control;
        CEventObserveDlg dialog;
        dialog.SetPathChtSys(folders.Sys());
        dialog.SetPathChtUser(folders.User());
        dialog.AddChartFrameName(QStringLiteral("차트1"));
        tagEventHistoryCate set;
        set.arEventHistory = {PriceEventRule(0, 52, 100, DBL_MAX, 1)};
        dialog.SetEventHistoryCate(set);
        dialog.SetParentCtrl(&control);
        bool stayedOpen = false;
        QStringList shown;
        // DoModal blocks until the dialog closes. The timer is therefore set beforehand and fires
        // inside the dialog's own event loop, where the steps below can work on the open dialog.
        QTimer::singleShot(0, [&] {
            auto* open = dynamic_cast<CEventObserveDlg*>(QApplication::activeModalWidget());
            if (!open)
                return;
            for (int row = 0; row < open->RuleList()->GetItemCount(); ++row)
                shown << open->RuleList()->GetItemText(row, 0);
            // The first rule is ticked as handed in, and its value 100 is already in the editor
            // though no row was clicked.
            EXPECT_EQ(open->RuleList()->Row(0)->checkState(0), Qt::Checked);
            EXPECT_EQ(open->Edit(IDC_OBS_COMMON_VALUE)->text(), QStringLiteral("100"));
            // Escape and Return would close a plain Qt dialog, so a user finishing a value with
            // Return could lose the dialog.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(open->Edit(IDC_OBS_COMMON_VALUE), key);
            // Noted before the button is clicked, since that click closes the dialog in both runs.
            stayedOpen = open->isVisible();
            // Chosen while the dialog is open, so that the set handed over has to carry this
            // choice too and not just the rules.
            data_rules_tests::ChooseEntry(open->Combo(IDC_OBS_ORDER), 2);
            QTest::mouseClick(qobject_cast<QPushButton*>(open->GetDlgItem(ok ? IDC_OBS_APPLY : IDC_OBS_EXIT)),
                              Qt::LeftButton);
        });
        EXPECT_EQ(dialog.DoModal(), ok ? IDOK : IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(shown, QStringList{"현재가 100값 상향돌파"});
        // Leaving with the exit button sends the control nothing, even though the order was
        // changed.
        EXPECT_EQ(control.Count(WM_CHART_OBS_EVENT), ok ? 1 : 0);
        if (ok) {
            EXPECT_EQ(control.Last(WM_CHART_OBS_EVENT)->wParam, WPARAM(4));
            EXPECT_EQ(control.seen.nEventOrder, 2);
            ASSERT_EQ(control.seen.arEventHistory.size(), 1);
            EXPECT_EQ(control.seen.arEventHistory[0].nOrderCheck, 1);
        }
    }
}

TEST(EventRules, NamedListsAreSavedLoadedAndDeletedAndTheOpeningRulesComeBack)
{
    // The two system files use different encodings, so opening the dialog and choosing the list go
    // through both.
    const auto shipped = [](EventRuleFolders& f) {
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(ResolvePath(event_rules::EventCategoryFile(f.Sys())),
                                                      QStringLiteral("[EVENT]\r\nCount=1\r\nName0=기본\r\n"), "cp949"));
        // The rule's number is put behind the field's name: CommonValue11 is CommonValue1 of rule
        // 1, the volume rule. Rule 0, kind 26, takes no value and has none.
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            ResolvePath(event_rules::EventListFile(f.Sys(), QStringLiteral("기본"))),
            QStringLiteral("[EVENT]\r\nCount=2\r\nEventKind0=26\r\nEventKind1=64\r\nCommonValue11=1000\r\nOrderCheck1=1\r\n"),
            "utf-16-le"));
    };
    tagEventHistoryCate set;
    // A ticked rule with value 7, not part of any saved list, so it is easy to tell when the
    // opening rules are back.
    set.arEventHistory = {PriceEventRule(0, 52, 7, DBL_MAX, 1)};
    RuleDialog d(2, set, shipped);
    data_rules_tests::DialogBoxes boxes;
    QComboBox* lists = d.dialog.Combo(IDC_OBS_LIST_NAME);
    // Entry 0 stands for the rules the dialog was opened with; the saved lists follow, marked as
    // system or user lists.
    ASSERT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->itemText(1), QStringLiteral("<Sys>기본"));

    data_rules_tests::ChooseEntry(lists, 1);
    EXPECT_EQ(d.Rules(), (QStringList{"상한가 진입", "거래량 1000값 상향돌파"}));
    EXPECT_EQ(d.dialog.RuleList()->Row(1)->checkState(0), Qt::Checked);
    EXPECT_FALSE(d.dialog.GetDlgItem(IDC_OBS_DELETE)->isEnabled()) << "a system list";
    data_rules_tests::ChooseEntry(lists, 0);
    // Going back to entry 0 restores the opening rules with their tick, which choosing a saved
    // list must not have overwritten.
    EXPECT_EQ(d.Rules(), QStringList{"현재가 7값 상향돌파"});
    EXPECT_EQ(d.dialog.GetEventHistoryData(0, 0).nOrderCheck, 1);

    // A new list: its name is checked before it becomes a file.
    d.dialog.OnButtonObservAdd();
    QLineEdit* name = d.dialog.Edit(IDC_OBS_NEW_NAME);
    // Starting a new list shows the name box and empties the rule list; the rule added next
    // belongs to the new list.
    EXPECT_FALSE(name->isHidden());
    EXPECT_TRUE(d.Rules().isEmpty());
    d.AddCommon(64, QStringLiteral("20"));
    // One name that leads out of the folder, one that a system list already has, and an empty one;
    // each is refused with its own text.
    for (const char* refused : {"..\\..\\밖", "기본", ""}) {
        name->setText(QString::fromUtf8(refused));
        d.dialog.OnButtonObservSelect();
    }
    EXPECT_EQ(boxes.Texts(), (QStringList{"Event명에는 \\ / .. 를 쓸 수 없습니다", "같은 Skin명이 이미 존재합니다",
                                          "Event명을 입력하세요"}));
    // None of the three refusals left a file in the user's event folder.
    EXPECT_EQ(QDir(ResolvePath(GetPath_Event(d.folders.User()))).entryList(QDir::Files), QStringList());
    name->setText(QStringLiteral("내목록"));
    d.dialog.OnButtonObservSelect();
    EXPECT_TRUE(name->isHidden());
    // The new list is chosen at once. Its mark belongs to the combo text alone; the category file
    // holds the bare name.
    EXPECT_EQ(lists->currentText(), QStringLiteral("<User>내목록"));
    const QString category = ResolvePath(event_rules::EventCategoryFile(d.folders.User()));
    EXPECT_EQ(dialog_tests::ReadIniWithPython(category).value(QStringLiteral("EVENT")).toObject(),
              (QJsonObject{{"Count", "1"}, {"Name0", "내목록"}}));
    const QString file = ResolvePath(event_rules::EventListFile(d.folders.User(), QStringLiteral("내목록")));
    const QJsonObject saved = dialog_tests::ReadIniWithPython(file).value(QStringLiteral("EVENT")).toObject();
    EXPECT_EQ(saved.value(QStringLiteral("Count")).toString(), QStringLiteral("1"));
    EXPECT_EQ(saved.value(QStringLiteral("EventKind0")).toString(), QStringLiteral("64"));
    // Values are written with six decimals, so the 20 typed in comes out as 20.000000.
    EXPECT_EQ(saved.value(QStringLiteral("CommonValue10")).toString(), QStringLiteral("20.000000"));

    // A system list cannot be deleted; the user's can, and the opening rules come back.
    data_rules_tests::ChooseEntry(lists, 1);
    const qsizetype before = boxes.shown.size();
    // The button is disabled for a system list, but the handler is called directly here and has to
    // refuse by itself.
    d.dialog.OnButtonObservDel();
    ASSERT_EQ(boxes.shown.size(), before + 1);
    // The text is compared letter for letter, its two spaces in a row included.
    EXPECT_EQ(boxes.shown.last().text, QStringLiteral("시스템 제공 목록은 삭제할수  없습니다"));
    EXPECT_EQ(boxes.shown.last().caption, QStringLiteral("오류"));
    // Entry 2 is the user's list just saved. Deleting it removes the combo entry, the list file
    // and its name in the category file, whose count falls to 0.
    data_rules_tests::ChooseEntry(lists, 2);
    d.dialog.OnButtonObservDel();
    EXPECT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(dialog_tests::ReadIniWithPython(category).value(QStringLiteral("EVENT")).toObject(),
              (QJsonObject{{"Count", "0"}}));
    EXPECT_EQ(d.Rules(), QStringList{"현재가 7값 상향돌파"});
}

TEST(EventRules, IndicatorEditorsComeFromTheTreeAndRefuseIncompleteRules)
{
    // The indicator needs both its saved definition, which gives the lines, and its entry in the
    // user's list of indicators, which gives the name.
    const auto library = [](EventRuleFolders& f) {
        ASSERT_TRUE(SaveIndicatorLines(GetPath_Logic_Indica(f.User()) + QStringLiteral("New_MACD.ind"),
                                  {QStringLiteral("MACD"), QStringLiteral("Signal")}, 0));
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            ResolvePath(GetPath_Logic_Indica(f.User()) + QStringLiteral("New_indica.dat")),
            QStringLiteral("[User]\r\nCount=1\r\nName0=MACD\r\nScale0=1\r\n"), "cp949"));
    };
    RuleDialog d(1, {}, library);
    data_rules_tests::DialogBoxes boxes;
    QTreeWidget* tree = d.dialog.m_pTreeList->GetTreeCtrl(0);
    ASSERT_TRUE(tree);
    QTreeWidgetItem* macd = FindTreeItem(tree, QStringLiteral("MACD"));
    ASSERT_TRUE(macd);
    // Making the item current is enough to fill the editors: the object's name, the line count and
    // the first line list.
    tree->setCurrentItem(macd);
    EXPECT_EQ(d.dialog.m_strObjectName, QStringLiteral("MACD"));
    EXPECT_EQ(d.dialog.m_nLineCount, 2);
    EXPECT_EQ(d.dialog.LineList(0)->GetItemCount(), 2);
    EXPECT_FALSE(d.dialog.GetDlgItem(IDC_OBS_VALUE_TYPE)->isHidden()) << "comparable with prices";
    QComboBox* events = d.dialog.Combo(IDC_OBS_LOGIC_EVENT);
    ASSERT_EQ(events->count(), 4);
    EXPECT_EQ(events->itemText(0), QStringLiteral("$지표 A선 @값 상향돌파"));

    // Entry 2 is the crossing of two lines, so a second line list takes the place of the value
    // editors.
    data_rules_tests::ChooseEntry(events, 2);
    EXPECT_FALSE(d.dialog.LineList(1)->isHidden());
    EXPECT_TRUE(d.dialog.GetDlgItem(IDC_OBS_VALUE_TYPE)->isHidden());
    const auto line = [&](int which, int row) {
        d.dialog.LineList(which)->setCurrentItem(d.dialog.LineList(which)->Row(row));
    };
    // The same line on both sides cannot cross itself and is refused; with Signal on the second
    // side the rule is made.
    line(0, 0);
    line(1, 0);
    d.dialog.OnButtonObservIn();
    line(1, 1);
    d.dialog.OnButtonObservIn();

    // Entry 0 compares one line with a value. Three tries follow: no line selected, a line without
    // a value, and both given, which makes the second rule.
    data_rules_tests::ChooseEntry(events, 0);
    d.dialog.LineList(0)->clearSelection();
    d.dialog.OnButtonObservIn();
    line(0, 1);
    d.dialog.OnButtonObservIn();
    d.dialog.Edit(IDC_OBS_LOGIC_VALUE)->setText(QStringLiteral("0.25"));
    d.dialog.OnButtonObservIn();
    EXPECT_EQ(boxes.Texts(), (QStringList{"같은 선끼리 크로스  할수 없습니다", "하위선을 먼저 선택하세요",
                                          "값을 입력하세요"}));
    EXPECT_EQ(d.Rules(), (QStringList{"MACD지표 MACD선 Signal선 골드크로스", "MACD지표 Signal선 0.25값 상향돌파"}));
    const tagEventHistoryInfo cross = d.dialog.GetEventHistoryData(0, 0);
    EXPECT_EQ(cross.nEventKind, 6);
    // Element indices count from 0, so Signal, the second line of MACD, is 1.
    EXPECT_EQ(cross.nElmIndex2, 1);

    // The crossing shown again: its event and both lines.
    d.dialog.OnClickListObservSellists(0, 60);
    EXPECT_EQ(events->currentIndex(), 2);
    EXPECT_FALSE(d.dialog.LineList(1)->isHidden());
    EXPECT_EQ(d.dialog.LineList(1)->currentItem()->text(0), QStringLiteral("Signal"));
    EXPECT_TRUE(d.dialog.GetDlgItem(IDC_OBS_LOGIC_VALUE)->isHidden());
}

TEST(EventRules, ChartFrameIndicesOutsideTheListChangeNothing)
{
    // This dialog is not opened: the frame names can be changed before any control exists.
    CEventObserveDlg dialog;
    for (const char* name : {"가", "나", "다"})
        dialog.AddChartFrameName(QString::fromUtf8(name));
    // One below the range, the first index past the three names, and one far beyond.
    for (const int bad : {-1, 3, 1000}) {
        dialog.DelChartFrame(bad);
        dialog.ChangeChartFrameName(bad, QStringLiteral("X"));
        // The bad index is tried on either side of the swap, since checking one argument alone
        // would let the other through.
        dialog.SwapChartFrame(bad, 0);
        dialog.SwapChartFrame(0, bad);
        EXPECT_TRUE(dialog.GetChartFrameName(bad).isEmpty()) << bad;
    }
    EXPECT_EQ(dialog.m_arChartFrameName, (QStringList{"가", "나", "다"}));
    dialog.SwapChartFrame(0, 2);
    dialog.ChangeChartFrameName(1, QStringLiteral("라"));
    dialog.DelChartFrame(0);
    // Step by step: the swap gives 다, 나, 가, the renaming 다, 라, 가, and deleting the first leaves 라,
    // 가.
    EXPECT_EQ(dialog.m_arChartFrameName, (QStringList{"라", "가"}));

    // The opened dialog's chart combo shows the frame names in frame order, entry 0 chosen.
    RuleDialog opened;
    QComboBox* charts = opened.dialog.Combo(IDC_OBS_CHART_FRAME);
    ASSERT_TRUE(charts);
    QStringList shown;
    for (int i = 0; i < charts->count(); ++i)
        shown << charts->itemText(i);
    EXPECT_EQ(shown, (QStringList{"차트1", "차트2", "차트3"}));
    EXPECT_EQ(charts->currentIndex(), 0);
}
