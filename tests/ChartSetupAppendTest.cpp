// The sample's sheet chart, end to end: its menu's "Append Indicator..." opens the chart
// setup library's append dialog, and the indicator chosen there is drawn on the pane.
#include "ChartScreenSupport.h"
#include "SheetChartSupport.h"

#include "ChartBox/SheetObjects.h"
#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The open append dialog, found by its caption.
QDialog* OpenAppendDialog()
{
    // Hidden top-level widgets stay in Qt's list, so a dialog counts only while it is visible. The
    // result is null until the dialog shows, which is why the drivers below call this again on a
    // timer.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Add Indicator"))
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                return dialog;
    return nullptr;
}

// The caption must match in full, so "OK" does not match a longer text. Null means no such button,
// and the callers then reject the dialog.
QPushButton* ButtonOf(QDialog* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Where the chosen MACD goes by the dialog's "Append To": the pane itself, a new pane of the
// sheet, or a new sheet of its own under the sheet.
struct AppendCase {
    // The entry's text in the "Append To" list, matched by findText. It also gives the test case
    // its name.
    const char* target;
    // Totals expected after the dialog closes, not increments. The first sheet counts 2 frames
    // when it gains none, so "Append" expects 3.
    int sheets, framesOfFirstSheet;
    // True only when the graph joins the frame that was there first. That frame's graph count then
    // rises by one, otherwise it must stay the same.
    bool onFirstPane;
};

class ChartSetupAppend : public ::testing::TestWithParam<AppendCase> {};

// The test records the counts and the picture, queues a driver that works the dialog, and then
// makes the call that opens it. The checks after that call compare the new state with the recorded
// one.
TEST_P(ChartSetupAppend, MacdChosenInTheDialogIsDrawnWhereTheUserAsked)
{
    const AppendCase& c = GetParam();
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->GetSheetCnt(), 1);
    CSheet* sheet = box->GetSheet(0);
    // The bars arrive after the chart opens. Waiting for more than 50 gives the indicator data to
    // be computed over and the first picture something to show.
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 50; }, 15000));
    CSubFrame* frame = sheet->GetFrame(0);
    ASSERT_TRUE(frame);
    const int before = frame->GetGraphCnt();
    const int framesBefore = sheet->GetFrameCnt();
    // Both pictures are converted to the same format, so the later comparison is about pixels.
    const QImage pictureBefore = box->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The user picks MACD in the tree, chooses where it goes and presses OK.
    bool picked = false;
    bool targeted = false;
    // A std::function is used because the lambda has to name itself to queue another try. It
    // captures the test's locals by reference, so they have to outlive each queued run.
    std::function<void()> drive = [&] {
        QDialog* dialog = OpenAppendDialog();
        if (!dialog) {
            QTimer::singleShot(50, drive);
            return;
        }
        auto* tree = dialog->findChild<QTreeWidget*>();
        // The search is recursive because indicators sit below group entries, and exact so that a
        // longer name containing MACD is not taken. Without a tree the list is empty and picked
        // stays false.
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("MACD"), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (!found.isEmpty()) {
            tree->setCurrentItem(found.first());
            picked = true;
        }
        for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
            const int index = list->findText(QLatin1String(c.target));
            // The dialog may hold several combo boxes. Only one that offers both the wanted target
            // and "New Sheet" is taken for the "Append To" list.
            if (index >= 0 && list->findText(QStringLiteral("New Sheet")) >= 0) {
                list->setCurrentIndex(index);
                // Setting the index in code does not emit activated, which Qt keeps for a choice
                // made by the user. It is emitted by hand so that a handler connected to it runs
                // too.
                emit list->activated(index);
                targeted = true;
            }
        }
        // The dialog is closed on either path, so OpenSetupDialog can return and a missing button
        // shows up as a failed check instead of a hang.
        if (QPushButton* ok = ButtonOf(dialog, QStringLiteral("OK")))
            ok->click();
        else
            dialog->reject();
    };
    // This has to be queued before OpenSetupDialog, which returns only after the dialog is done.
    // The timer fires from the event loop that runs meanwhile.
    QTimer::singleShot(0, drive);
    EXPECT_EQ(box->OpenSetupDialog(QStringLiteral("ChartBox.AppendGraph.1")), 1);
    ASSERT_TRUE(picked) << "the dialog's tree has no MACD";
    ASSERT_TRUE(targeted) << "the dialog has no \"Append To\" list";

    ASSERT_EQ(box->GetSheetCnt(), c.sheets);
    EXPECT_EQ(sheet->GetFrameCnt(), c.framesOfFirstSheet);
    EXPECT_EQ(frame->GetGraphCnt(), before + (c.onFirstPane ? 1 : 0));
    // Frame indexes start at 0, so the old frame count is the index of an added frame: with 2
    // frames before, "Append" puts its pane at index 2. "New Sheet" is looked up as the first
    // frame of sheet 1.
    CSubFrame* holder = c.onFirstPane ? frame
                        : c.sheets > 1  ? box->GetSheet(1)->GetFrame(0)
                                        : sheet->GetFrame(framesBefore);
    ASSERT_TRUE(holder);
    ASSERT_GE(holder->GetGraphCnt(), 1);
    // The pane holds the MACD graph, computed over the bars, and the picture changed.
    CGraphBase* macd = holder->GetGraph(holder->GetGraphCnt() - 1);
    // The appended graph is expected last in its pane, hence the index of count minus one.
    EXPECT_EQ(macd->GetPropData().m_strName, QStringLiteral("MACD"));
    ASSERT_FALSE(macd->Values().isEmpty());
    // The first value series must have one entry for each bar in the sheet's data set.
    EXPECT_EQ(macd->Values().first().size(), sheet->GetDataSet().GetCount());
    if (c.sheets > 1)
        EXPECT_LE(sheet->GetRect().bottom, box->GetSheet(1)->GetRect().top) << "the new sheet lies under the first";
    QImage pictureAfter;
    // Repainting can lag behind the dialog's return, so the picture is grabbed again until it
    // differs or 5 seconds pass.
    EXPECT_TRUE(WaitUntil([&] {
        pictureAfter = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pictureAfter != pictureBefore;
    }, 5000)) << "the chart's picture did not change";
}

INSTANTIATE_TEST_SUITE_P(, ChartSetupAppend,
                         ::testing::Values(AppendCase{"Overlap", 1, 2, true}, AppendCase{"Append", 1, 3, false},
                                           AppendCase{"New Sheet", 2, 2, false}),
                         [](const auto& info) {
                             std::string name = info.param.target;
                             // Test names may not contain spaces, so "New Sheet" becomes
                             // "NewSheet".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// The indicator tree as the trader left it: a group closed, MACD chosen and the dialog
// cancelled; the installation's tree file keeps both, and the dialog opened again from the
// menu shows that state.
struct TreeState {
    bool seen = false;
    QString current;
    // These defaults are the reverse of what the reopened dialog must show, so a state that was
    // never filled in cannot pass for it.
    bool priceOpen = true, oscillatorsOpen = false;
};

// Opens the dialog, records the tree's state, lets the caller change the tree and then cancels.
// The state is read before change runs, so it shows what the dialog opened with.
TreeState RunAppendDialog(CShChart* box, const std::function<void(QTreeWidget*)>& change)
{
    TreeState state;
    std::function<void()> drive = [&] {
        QDialog* dialog = OpenAppendDialog();
        if (!dialog) {
            QTimer::singleShot(50, drive);
            return;
        }
        auto* tree = dialog->findChild<QTreeWidget*>();
        const auto item = [tree](const char* label) {
            const QList<QTreeWidgetItem*> found = tree->findItems(QLatin1String(label), Qt::MatchExactly | Qt::MatchRecursive);
            return found.isEmpty() ? nullptr : found.first();
        };
        // The tree is tested first because item dereferences it. The change callback runs only
        // when all three labels were found, and seen tells the caller whether that happened.
        if (tree && item("Price Indicators") && item("Oscillators") && item("MACD")) {
            state.seen = true;
            state.current = tree->currentItem() ? tree->currentItem()->text(0) : QString();
            state.priceOpen = item("Price Indicators")->isExpanded();
            state.oscillatorsOpen = item("Oscillators")->isExpanded();
            change(tree);
        }
        if (QPushButton* cancel = ButtonOf(dialog, QStringLiteral("Cancel")))
            cancel->click();
        else
            dialog->reject();
    };
    QTimer::singleShot(0, drive);
    // A cancelled dialog must not return 1, the result the appending tests expect.
    EXPECT_NE(box->OpenSetupDialog(QStringLiteral("ChartBox.AppendGraph.1")), 1);
    return state;
}

// The EXPAND of the GROUP element with that TEXT, and the texts of the SELECT element.
QString GroupExpand(const CXmlNode& root, const QString& text)
{
    for (const CXmlNode& group : root.SelectNodes(QStringLiteral("//GROUP")))
        if (group.GetAttribute(QStringLiteral("TEXT")) == text)
            return group.GetAttribute(QStringLiteral("EXPAND"));
    // This text differs from both "Y" and "N", so a missing group fails the comparison with a
    // readable message.
    return QStringLiteral("(no group)");
}

QString SelectText(const CXmlNode& root, const char* part)
{
    return root.GetChild(QStringLiteral("SELECT")).GetChild(QLatin1String(part)).GetText();
}

TEST(ChartSetupIndicatorTree, TheTreeReopensWithTheGroupsAndTheEntryTheUserLeft)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);

    // As the sample ships it: the prices open, the oscillators open, "Moving Average" chosen.
    const TreeState first = RunAppendDialog(box, [](QTreeWidget* tree) {
        tree->findItems(QStringLiteral("Price Indicators"), Qt::MatchExactly).first()->setExpanded(false);
        tree->setCurrentItem(tree->findItems(QStringLiteral("MACD"), Qt::MatchExactly | Qt::MatchRecursive).first());
    });
    ASSERT_TRUE(first.seen) << "the dialog's tree lacks the sample's groups";
    EXPECT_EQ(first.current, QStringLiteral("Moving Average"));
    EXPECT_TRUE(first.priceOpen);
    EXPECT_TRUE(first.oscillatorsOpen);

    // One of the two tree files of the installation now holds what the trader left.
    CXmlParser written;
    // The test does not assume which of the two files the dialog writes. It picks the one whose
    // SELECT element names MACD, and written stays closed if neither does.
    for (const char* name : {"/ChartIndexTree.xml", "/ChartIndexTreeFD.xml"}) {
        CXmlParser file;
        if (file.Open(CMemoryImpl::GetI18NDir() + QLatin1String(name), 1) && SelectText(file.GetRoot(), "NODE") == u"MACD")
            written.Open(CMemoryImpl::GetI18NDir() + QLatin1String(name), 1);
    }
    ASSERT_TRUE(written.IsOpen()) << "no tree file remembers MACD";
    const CXmlNode root = written.GetRoot();
    EXPECT_EQ(SelectText(root, "SEQ"), QStringLiteral("0"));
    EXPECT_EQ(GroupExpand(root, QStringLiteral("Price Indicators")), QStringLiteral("N"));
    EXPECT_EQ(GroupExpand(root, QStringLiteral("Oscillators")), QStringLiteral("Y"));

    // The second run changes nothing and only reads back what the first one left.
    const TreeState again = RunAppendDialog(box, [](QTreeWidget*) {});
    ASSERT_TRUE(again.seen);
    EXPECT_EQ(again.current, QStringLiteral("MACD"));
    EXPECT_FALSE(again.priceOpen);
    EXPECT_TRUE(again.oscillatorsOpen);
}

// "Attribute..." adds the chosen MACD and opens the property dialog on the new graph: the
// first argument typed there and OK are the new graph's.
TEST(ChartSetupAppendAttribute, OpensThePropertyDialogOfTheAddedGraph)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 50; }, 15000));
    CSubFrame* frame = sheet->GetFrame(0);
    ASSERT_TRUE(frame);
    const int before = frame->GetGraphCnt();

    bool picked = false;
    QString propertyTitle;
    // Looks through the top-level windows for a visible one that has both the argument field and
    // the button with id 1. Both are required, since a button with that id alone could belong to
    // another dialog. Until one is found it queues itself again.
    std::function<void()> editProperties = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* argument = qobject_cast<QLineEdit*>(ChildById(window, 21102));
            auto* ok = qobject_cast<QAbstractButton*>(ChildById(window, 1));
            if (window->isVisible() && argument && ok) {
                propertyTitle = window->windowTitle();
                argument->setText(QStringLiteral("7"));
                ok->click();
                return;
            }
        }
        QTimer::singleShot(50, editProperties);
    };
    std::function<void()> drive = [&] {
        QDialog* dialog = OpenAppendDialog();
        if (!dialog) {
            QTimer::singleShot(50, drive);
            return;
        }
        auto* tree = dialog->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("MACD"), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (!found.isEmpty()) {
            tree->setCurrentItem(found.first());
            picked = true;
        }
        // Queued before the click, because the click may not return until the property dialog it
        // opens has been closed.
        QTimer::singleShot(50, editProperties);
        if (QPushButton* attribute = ButtonOf(dialog, QStringLiteral("Attribute...")))
            attribute->click();
        else
            dialog->reject();
    };
    QTimer::singleShot(0, drive);
    // Leaving through "Attribute..." must give the same result as OK, since the graph is added in
    // this case too.
    EXPECT_EQ(box->OpenSetupDialog(QStringLiteral("ChartBox.AppendGraph.1")), 1);
    ASSERT_TRUE(picked) << "the dialog's tree has no MACD";
    // The title is still empty if editProperties never found its window, so this check also
    // catches a dialog that did not appear.
    EXPECT_EQ(propertyTitle, QStringLiteral("Chart Properties")) << "no property dialog showed";
    // No target is chosen in this test, so the graph is expected on the first pane. The count is
    // asserted before the last graph is read as the new one.
    ASSERT_EQ(frame->GetGraphCnt(), before + 1);
    CGraphBase* macd = frame->GetGraph(frame->GetGraphCnt() - 1);
    EXPECT_EQ(macd->GetPropData().m_strName, QStringLiteral("MACD"));
    // The "7" typed into the field has to arrive as the number 7 in the first argument of the new
    // graph.
    EXPECT_EQ(macd->GetPropData().m_lArgs[0], 7);
}

} // namespace
