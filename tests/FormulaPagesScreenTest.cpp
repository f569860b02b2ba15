// The formula manager's indicator, signal, strategy and pattern pages, end to end on the
// sample chart screen (0501): the manager opens as the chart window's formula tool, the user
// picks a folder with its button, writes an item with the page's controls and saves it; the
// item files and libraries are read back from the user's chart folder, a later opening of
// the manager shows what was saved, and the chart takes the new indicator.
#include "ChartConfigSupport.h"
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace formula_pages_screen {

using formula_manager::IDC_IBEDITOR_EXIT;
using formula_manager::IDC_IBEDITOR_NEW;
using formula_manager::IDC_IBEDITOR_SAVE;

// Runs the chart window's formula tool; inside the manager's modal loop the steps get its
// main dialog, and the manager is closed with its exit button afterwards.
void InManager(ChartScreen& s, const std::function<void(CIBEditorMainDlg&)>& steps)
{
    QTimer::singleShot(0, s.widget, [&] {
        auto* frame = OpenDialog<CIBEditorMainFrameDlg>();
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        const auto closing = qScopeGuard([&] {
            if (main)
                QTest::mouseClick(main->CommandButton(IDC_IBEDITOR_EXIT), Qt::LeftButton);
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        ASSERT_TRUE(main) << "the formula tool opened no formula manager";
        steps(*main);
    });
    EXPECT_EQ(s.window->RunFunctionTool(103), 1);
}

// The user clicks the folder button of a page; the page shown then.
CIBEditorSubPage* OpenFolder(CIBEditorMainDlg& main, int page)
{
    CNEWXTButton* button = main.GetItemTree()->GetFolderButton(main.FolderOfPage(page));
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    CIBEditorSubPage* shown = main.GetCurSubPage();
    return shown && shown->GetPageIndex() == page ? shown : nullptr;
}

// The message the manager shows after a save, then gone, so that the next one is seen.
QString SaveAndTakeMessage(CIBEditorMainDlg& main)
{
    QTest::mouseClick(main.CommandButton(IDC_IBEDITOR_SAVE), Qt::LeftButton);
    const QString shown = main.GetMessageWnd()->isVisible() ? main.GetMessageWnd()->GetMessage() : QString();
    main.DisplayUserMessage(QString(), 0);
    return shown;
}

void StartNew(CIBEditorMainDlg& main, CIBEditorSubPage& page, const QString& name)
{
    QTest::mouseClick(main.CommandButton(IDC_IBEDITOR_NEW), Qt::LeftButton);
    QTest::keyClicks(page.NameEdit(), name);
}

// A choice in a drop list as the user makes it: the entry, then the list's notice.
void Choose(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    Q_EMIT list.activated(index);
}

template <class Record> bool ReadItem(const QString& path, Record& record)
{
    return ReadArchiveFile(path, record);
}

// The user writes an indicator of two lines, each saved with the line buttons under its own
// title, and a base line; he saves it, adds it to the chart from the objects page's picker
// of his own items and confirms: the chart's indicator has both lines and the base line.
TEST(FormulaPages, AnIndicatorOfTwoLinesWrittenInTheManagerGoesOnTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    using namespace formula_manager;
    QStringList listed;
    QString saved = QStringLiteral("(no save)");
    InManager(s, [&](CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = OpenFolder(main, PAGE_INDICA);
        ASSERT_TRUE(page && page->NameEdit() && page->Editor()) << "the 지표 folder shows no indicator page";
        auto* title = qobject_cast<QLineEdit*>(page->GetDlgItem(IDC_INDICA_LINE_TITLE));
        auto* newLine = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_INDICA_LINE_NEW));
        auto* saveLine = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_INDICA_LINE_SAVE));
        auto* baseValue = qobject_cast<QLineEdit*>(page->GetDlgItem(IDC_INDICA_BASE_VALUE));
        auto* addBase = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_INDICA_BASE_ADD));
        ASSERT_TRUE(title && newLine && saveLine && baseValue && addBase);
        StartNew(main, *page, QStringLiteral("TwoMA"));
        QTest::mouseClick(newLine, Qt::LeftButton);
        QTest::keyClicks(title, QStringLiteral("Fast"));
        page->Editor()->SetEditText(QStringLiteral("ma(c,5,단순이평)"));
        QTest::mouseClick(saveLine, Qt::LeftButton);
        // The second line: a new title and formula, saved without 신규 in between.
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Slow"));
        page->Editor()->SetEditText(QStringLiteral("ma(c,20,단순이평)"));
        QTest::mouseClick(saveLine, Qt::LeftButton);
        QTest::keyClicks(baseValue, QStringLiteral("50000"));
        QTest::mouseClick(addBase, Qt::LeftButton);
        saved = SaveAndTakeMessage(main);
    });
    EXPECT_EQ(saved, QString());
    CDBSubINDICA indicator;
    ASSERT_TRUE(ReadItem(s.chart->GetPathChtUser() + QStringLiteral("/Logic/Indica/TwoMA.ind"), indicator))
        << "the indicator was not saved";
    QStringList titles;
    for (const CDBSubINDICA_ELM& line : indicator.m_lines)
        titles << line.m_lineName;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Fast"), QStringLiteral("Slow")}));
    ASSERT_EQ(indicator.m_baseLines.size(), 1);
    EXPECT_EQ(indicator.m_baseLines[0].m_value, 50000.0);

    CConfigMainFrameDlg config(s.control->GetCtrlWindow());
    OpenAsTheChartControl(config, terminal, s);
    const int result = RunOnTab(config, 5, 25606, [&](TStackedPage& tab) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&tab);
        ASSERT_TRUE(objects);
        CConfigSubObjUser* own = objects->GetPickers().GetUserPane();
        ASSERT_TRUE(own && own->GetTreeCtrl());
        own->FillPane(1);
        QTreeWidget* tree = own->GetTreeCtrl();
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* found : tree->findItems(QStringLiteral("TwoMA"), Qt::MatchExactly | Qt::MatchRecursive))
            if (found->parent())
                item = found;
        ASSERT_TRUE(item) << "the picker of the user's items does not list the indicator";
        item->parent()->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    });
    EXPECT_EQ(result, IDOK);
    const CProperty_INDICA* onChart = nullptr;
    CProperty_BASE& record = *s.window->GetChartGlobalProperty(1, 1);
    for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
        for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o)
            if (record.m_yLayers[l].m_indicators[o].m_logicName == QStringLiteral("TwoMA"))
                onChart = &record.m_yLayers[l].m_indicators[o];
    ASSERT_TRUE(onChart) << "the chart did not take the indicator";
    EXPECT_EQ(onChart->m_lines.size(), 2);
    EXPECT_EQ(onChart->m_baseLines.size(), 1);
}

const QString kSignalFormula = QStringLiteral("c>ma(c,5,단순이평)");

// The user writes a signal, then a strategy whose buy entry takes the signal's formula from
// the strategy page's reference list ("[User]" and the signal's name) and whose buy exit he
// types: the strategy's file holds both formulas by entry, and both items are listed in the
// user's libraries.
TEST(FormulaPages, ASignalWrittenInTheManagerIsTheStrategysReferenceFormula)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString user = s.chart->GetPathChtUser() + QStringLiteral("/Logic/");
    QString signalSaved = QStringLiteral("(no save)");
    InManager(s, [&](CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = OpenFolder(main, formula_manager::PAGE_SIGNAL);
        ASSERT_TRUE(page && page->NameEdit() && page->Editor()) << "the 시그널 folder shows no signal page";
        StartNew(main, *page, QStringLiteral("MyCross"));
        page->Editor()->SetEditText(kSignalFormula);
        signalSaved = SaveAndTakeMessage(main);
    });
    EXPECT_EQ(signalSaved, QString());
    CDBSubSIGNAL signal;
    ASSERT_TRUE(ReadItem(user + QStringLiteral("Signal/MyCross.sgl"), signal)) << "the signal was not saved";
    EXPECT_EQ(signal.m_formula, kSignalFormula);
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(),
                                      user + QStringLiteral("Signal/New_signal.dat")),
              QStringLiteral("MyCross"));

    QStringList references;
    QString taken;
    int referenceAfter = -1;
    QString strategySaved = QStringLiteral("(no save)");
    InManager(s, [&](CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = OpenFolder(main, formula_manager::PAGE_OPTIMIZE);
        ASSERT_TRUE(page && page->NameEdit() && page->Editor()) << "the 시스템트레이딩 folder shows no strategy page";
        auto* reference = qobject_cast<QComboBox*>(page->GetDlgItem(1011));
        auto* buyExit = qobject_cast<QRadioButton*>(page->GetDlgItem(25008));
        ASSERT_TRUE(reference && buyExit);
        StartNew(main, *page, QStringLiteral("MyCrossTrade"));
        for (int i = 0; i < reference->count(); ++i)
            references << reference->itemText(i);
        const int mine = reference->findText(QStringLiteral("[User]MyCross"));
        ASSERT_GT(mine, 0) << references.join(u' ').toStdString();
        Choose(*reference, mine);
        taken = page->Editor()->GetEditText();
        referenceAfter = reference->currentIndex();
        QTest::mouseClick(buyExit, Qt::LeftButton);
        page->Editor()->SetEditText(QStringLiteral("c<o"));
        strategySaved = SaveAndTakeMessage(main);
    });
    ASSERT_FALSE(references.isEmpty());
    EXPECT_EQ(references.first(), QStringLiteral("직접수식작성"));
    EXPECT_EQ(taken, kSignalFormula);
    EXPECT_EQ(referenceAfter, 0) << "the reference list does not show 직접수식작성 again";
    EXPECT_EQ(strategySaved, QString());
    CDBSubOPTIMIZE strategy;
    ASSERT_TRUE(ReadItem(user + QStringLiteral("Optimize/MyCrossTrade.opt"), strategy)) << "the strategy was not saved";
    ASSERT_EQ(strategy.m_rules.size(), 4);
    EXPECT_EQ(strategy.m_rules[0].m_formula, kSignalFormula);
    EXPECT_EQ(strategy.m_rules[1].m_formula, QStringLiteral("c<o"));
    EXPECT_TRUE(strategy.m_rules[2].m_formula.isEmpty() && strategy.m_rules[3].m_formula.isEmpty());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(),
                                      user + QStringLiteral("Optimize/New_optimize.dat")),
              QStringLiteral("MyCrossTrade"));
}

// The user drags a point of the trend editor up; the centre of the point of that index.
bool DragPointUp(CLinePTCtrl& editor, int index, int pixels)
{
    QPoint at;
    bool found = false;
    for (int y = 0; y < editor.height() && !found; ++y) {
        for (int x = 0; x < editor.width() && !found; ++x) {
            int hit = -1;
            if (editor.HitTest(CPoint(x, y), &hit) == 2 && hit == index) {
                at = QPoint(x + 2, y + 2);
                found = true;
            }
        }
    }
    if (!found)
        return false;
    QTest::mousePress(&editor, Qt::LeftButton, {}, at);
    const QPoint to = at - QPoint(0, pixels);
    QMouseEvent move(QEvent::MouseMove, to, editor.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &move);
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, to);
    return true;
}

// The user writes a trend pattern with four points, drags the second one up and saves it
// with the shape alone (no formula): the file holds the classification and the points
// five times over; opened again from the folder's tree, the page shows the trend editor
// with the points as saved and the count of four.
TEST(FormulaPages, ATrendPatternDrawnInTheManagerOpensAgainWithItsPoints)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString folder = s.chart->GetPathChtUser() + QStringLiteral("/Logic/Pattern/");
    QList<int> drawn;
    QString saved = QStringLiteral("(no save)");
    InManager(s, [&](CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = OpenFolder(main, formula_manager::PAGE_PATTERN);
        ASSERT_TRUE(page && page->NameEdit()) << "the 캔들패턴 folder shows no pattern page";
        auto* classes = qobject_cast<QComboBox*>(page->GetDlgItem(25393));
        auto* points = qobject_cast<QSpinBox*>(page->GetDlgItem(25060));
        auto* editor = dynamic_cast<CLinePTCtrl*>(page->GetDlgItem(17529));
        ASSERT_TRUE(classes && points && editor);
        StartNew(main, *page, QStringLiteral("MyZig"));
        const int trend = classes->findText(QStringLiteral("추세패턴"));
        ASSERT_EQ(trend, 6);
        Choose(*classes, trend);
        ASSERT_TRUE(editor->isVisible()) << "the trend editor is not shown";
        points->stepUp();
        ASSERT_EQ(editor->GetLineData(3), editor->GetLineData(0)) << "the fourth point did not come";
        const int before = editor->GetLineData(1);
        ASSERT_TRUE(DragPointUp(*editor, 1, editor->height() / 6)) << "no point to drag";
        EXPECT_GT(editor->GetLineData(1), before) << "the drag moved no point";
        for (int i = 0; i < 4; ++i)
            drawn << editor->GetLineData(i);
        saved = SaveAndTakeMessage(main);
    });
    EXPECT_EQ(saved, QString());
    CDBSubPATTERN pattern;
    ASSERT_TRUE(ReadItem(folder + QStringLiteral("MyZig.ptn"), pattern)) << "the pattern was not saved";
    EXPECT_EQ(pattern.m_category, 6);
    EXPECT_TRUE(pattern.m_candles.isEmpty());
    QList<int> stored;
    for (const CDBSubPATTERN_LINE& point : pattern.m_linePoints)
        stored << point.m_value / 5;
    EXPECT_EQ(stored, drawn);
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Scale0"), QString(),
                                      folder + QStringLiteral("New_pattern.dat")),
              QStringLiteral("6"));

    QList<int> shown;
    bool trendShown = false;
    int count = -1;
    InManager(s, [&](CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = OpenFolder(main, formula_manager::PAGE_PATTERN);
        ASSERT_TRUE(page);
        QTreeWidget* tree = main.GetItemTree()->GetTreeCtrl(main.GetItemTree()->GetCurFolder());
        ASSERT_TRUE(tree);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* found : tree->findItems(QStringLiteral("MyZig"), Qt::MatchExactly | Qt::MatchRecursive))
            if (found->parent())
                item = found;
        ASSERT_TRUE(item) << "the pattern folder does not list the pattern";
        item->parent()->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        auto* editor = dynamic_cast<CLinePTCtrl*>(page->GetDlgItem(17529));
        auto* points = qobject_cast<QSpinBox*>(page->GetDlgItem(25060));
        ASSERT_TRUE(editor && points);
        trendShown = editor->isVisible();
        count = points->value();
        for (int i = 0; i < 4; ++i)
            shown << editor->GetLineData(i);
    });
    EXPECT_TRUE(trendShown);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(shown, drawn);
}

} // namespace formula_pages_screen
