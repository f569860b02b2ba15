// The chart setup dialogs on the sample's sheet chart, end to end: the chart's right-click
// menu opens the property dialog of the pane under the mouse through the application
// object, and OK gives the pane's graph the edited record; its layout dialog adds and
// deletes panes of the live chart.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "SheetChartSupport.h"

#include "ChartBox/ShChart.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Runs `step` on the event loop until it answers true (at most about ten seconds).
void Poll(std::function<bool()> step, int left = 500)
{
    // Each try queues the next through the event loop instead of looping here, so polling goes on
    // while a menu or modal dialog runs a loop of its own. The step is copied into the timer, but
    // what it captures by reference must live until it answers true or the tries run out: with 500
    // left, 501 tries 20 ms apart.
    QTimer::singleShot(20, [step, left] {
        if (!step() && left > 0)
            Poll(step, left - 1);
    });
}

// Right-clicks `pane` of the sheet chart, chooses the menu entry `caption` and, in the dialog
// that opens (the first visible window with an OK button and the control `controlId`), runs
// `edit` and presses OK. Answers the dialog's title, empty when it never opened.
QString EditInSetupDialog(CShChart* box, CSubFrame* pane, const QString& caption, int controlId,
                          const std::function<void(QWidget*)>& edit)
{
    // Both polls below write these locals by reference. The wait at the end lasts 12 seconds,
    // longer than the polls' roughly ten, so the locals outlive the polling even when nothing
    // opens.
    bool chose = false, edited = false;
    QString dialogTitle;
    // Ends at the first popup menu it sees, whether or not the entry is in it. A missing entry
    // therefore shows up as a failed wait with "chosen: 0".
    Poll([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == caption) {
                chose = true;
                menu->setActiveAction(action);
                // Triggering is put off to the next turn of the event loop so this poll step can
                // return first; the triggered entry may stay inside its dialog until that closes.
                // The menu is hidden beforehand so it is no longer the active popup when the
                // dialog appears.
                QTimer::singleShot(0, action, [action, menu] {
                    menu->hide();
                    action->trigger();
                });
            }
        return true;
    });
    // Started together with the menu poll, it finds nothing until the dialog is up. It has to be
    // queued already by then, because the code below may still be held inside the event it sends.
    Poll([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* ok = qobject_cast<QAbstractButton*>(ChildById(window, 1));
            if (!window->isVisible() || !ChildById(window, controlId) || !ok)
                continue;
            // The title is read and the flag set before OK is pressed, since the click can close
            // the window. Nothing touches the window afterwards, and returning at once also leaves
            // the list of top-level widgets, which the click may have made stale.
            dialogTitle = window->windowTitle();
            edit(window);
            edited = true;
            ok->click();
            return true;
        }
        return false;
    });
    RECT own;
    box->GetRect(&own);
    const CRect rect = pane->GetRect();
    // Taking the box's corner from the pane's turns the pane's rectangle into widget coordinates,
    // and a third of the size moves the point off the edges. With the box at left 100 and a pane
    // at left 110, 300 wide, x is 110 - 100 + 100 = 110.
    const QPoint inside(rect.left - own.left + rect.Width() / 3, rect.top - own.top + rect.Height() / 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    // sendEvent delivers the click directly and returns only when it has been handled, so both
    // polls must be set up before this line.
    QApplication::sendEvent(box, &click);
    EXPECT_TRUE(WaitUntil([&] { return edited; }, 12000)) << caption.toStdString() << " chosen: " << chose;
    return edited ? dialogTitle : QString();
}

TEST(ChartSetup, OkInThePropertyDialogChangesTheSamplesGraph)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    // The average's values are compared before and after the edit, so bars must have arrived for
    // it to be computed from.
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";

    // The moving average of the price pane.
    CSubFrame* price = sheet->GetFrame(0);
    CGraphBase* average = nullptr;
    // There is no break, so with several line graphs in the pane the last one is taken.
    for (int i = 0; i < price->GetGraphCnt(); ++i)
        if (price->GetGraph(i)->GetKind() == CGraphBase::kLine)
            average = price->GetGraph(i);
    ASSERT_TRUE(average) << "the price pane has no line indicator";
    const long before = average->GetPropData().m_lArgs[0];
    // A copy held by value, so recomputing the graph later leaves it as it was.
    const QVector<QVector<double>> valuesBefore = average->Values();
    // Picks a value that differs from the present one, or the test could pass without any change:
    // 5 becomes 10, 10 becomes 12.
    const int changed = before == 10 ? 12 : 10;

    // The menu's first entry, then the dialog: a new first argument and OK.
    bool chose = false, edited = false;
    QString dialogTitle;
    Poll([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == u"Chart Property...") {
                chose = true;
                menu->setActiveAction(action);
                QTimer::singleShot(0, action, [action, menu] {
                    menu->hide();
                    action->trigger();
                });
            }
        return true;
    });
    Poll([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The edit with this id holds the graph's first argument; the test expects the number
            // typed here to arrive in m_lArgs[0].
            auto* argument = qobject_cast<QLineEdit*>(ChildById(window, 21102));
            auto* ok = qobject_cast<QAbstractButton*>(ChildById(window, 1));
            if (!window->isVisible() || !argument || !ok)
                continue;
            dialogTitle = window->windowTitle();
            argument->setText(QString::number(changed));
            edited = true;
            ok->click();
            return true;
        }
        return false;
    });
    RECT own;
    box->GetRect(&own);
    const CRect pane = price->GetRect();
    const QPoint inside(pane.left - own.left + pane.Width() / 3, pane.top - own.top + pane.Height() / 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    ASSERT_TRUE(WaitUntil([&] { return edited; }, 12000)) << "chose the entry: " << chose;
    EXPECT_EQ(dialogTitle, "Chart Properties");

    // The record is polled because OK may take effect only after the click that set the flag. The
    // values are compared after this wait, once the new argument is in place.
    EXPECT_TRUE(WaitUntil([&] { return average->GetPropData().m_lArgs[0] == changed; }, 5000))
        << "the graph kept " << average->GetPropData().m_lArgs[0];
    EXPECT_NE(average->Values(), valuesBefore) << "the average was not computed anew";
    // The first pane must still be the same object: OK edits the graph where it is and does not
    // rebuild the pane around it.
    EXPECT_EQ(sheet->GetFrameCnt() > 0 ? sheet->GetFrame(0) : nullptr, price);
}

// The menu's "Layout..." shows the chart as a tree: "+ SubFrame" on the sheet's item adds a
// pane to the live chart and selects it; Delete on that pane asks first and removes it on
// Yes only.
TEST(ChartSetup, TheLayoutDialogAddsAPaneAndDeletesItOnYesOnly)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";
    // The starting count all later counts are measured against. With 3 panes the test expects 4
    // after adding, 4 after No and 3 after Yes.
    const int panes = sheet->GetFrameCnt();

    QStringList questions;
    int answer = IDNO;
    // The hook stands in for the message box. It captures the answer by reference, so the poll
    // below can change the reply between two presses of Delete, and it records each text for the
    // check at the end.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        questions.append(text);
        return answer;
    });
    // Results are collected while the dialog is open and checked after it has closed. ASSERT
    // macros return without a value and so cannot be used inside the poll's lambda, which returns
    // bool.
    struct Seen {
        bool done = false;
        QString title, selectedAfterAdd;
        int panesAfterAdd = 0, panesAfterNo = 0, panesAfterYes = 0;
    } seen;
    Poll([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == u"Layout...") {
                menu->setActiveAction(action);
                QTimer::singleShot(0, action, [action, menu] {
                    menu->hide();
                    action->trigger();
                });
            }
        return true;
    });
    Poll([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            auto* tree = window->findChild<QTreeWidget*>();
            QAbstractButton* addPane = nullptr;
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->text() == u"+ SubFrame")
                    addPane = button;
            // The title prefix and the "+ SubFrame" button together single out the layout dialog
            // among the top-level windows, which include the application's own.
            if (!dialog || !window->isVisible() || !tree || !addPane
                || !window->windowTitle().startsWith(QStringLiteral("Chart Property - ")))
                continue;
            seen.title = window->windowTitle();
            const QList<QTreeWidgetItem*> sheets =
                tree->findItems(QStringLiteral("SHEET"), Qt::MatchExactly | Qt::MatchRecursive);
            // Without a SHEET item the counts stay 0 and the checks after the dialog report it,
            // instead of the test waiting for its time limit.
            if (!sheets.isEmpty()) {
                tree->setCurrentItem(sheets.first());
                // Adding works on the selected item, so the sheet is made current first. The live
                // chart's count is read straight after the click, before the dialog closes, which
                // shows that the pane is added without an OK.
                addPane->click();
                seen.panesAfterAdd = sheet->GetFrameCnt();
                seen.selectedAfterAdd = tree->currentItem() ? tree->currentItem()->text(0) : QString();
                // The key goes straight to the tree, so the test does not depend on which window
                // has the keyboard focus.
                const auto pressDelete = [tree] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                    QApplication::sendEvent(tree, &press);
                };
                // No comes first, while the new pane is still selected from the adding. The pane
                // has to survive that press for the second Delete, answered Yes, to have the same
                // target.
                answer = IDNO;
                pressDelete();
                seen.panesAfterNo = sheet->GetFrameCnt();
                answer = IDYES;
                pressDelete();
                seen.panesAfterYes = sheet->GetFrameCnt();
            }
            seen.done = true;
            // Closing by reject must not bring back or remove a pane; the last check of the test
            // counts the panes again after this.
            dialog->reject();
            return true;
        }
        return false;
    });
    RECT own;
    box->GetRect(&own);
    const CRect pane = sheet->GetFrame(0)->GetRect();
    const QPoint inside(pane.left - own.left + pane.Width() / 3, pane.top - own.top + pane.Height() / 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    const bool done = WaitUntil([&] { return seen.done; }, 12000);
    // Restored before the first ASSERT that can leave the test, because the hook refers to locals
    // of this function and must not outlive them.
    SetMessageBoxHook(previous);
    ASSERT_TRUE(done) << "the layout dialog did not open";
    EXPECT_EQ(seen.title, QStringLiteral("Chart Property - ") + static_cast<CPropertyObject*>(box)->GetName());
    EXPECT_EQ(seen.panesAfterAdd, panes + 1);
    EXPECT_EQ(seen.selectedAfterAdd, QStringLiteral("SUBFRAME"));
    EXPECT_EQ(seen.panesAfterNo, panes + 1);
    EXPECT_EQ(seen.panesAfterYes, panes);
    // Exactly two questions, one for each press of Delete; adding the pane asks nothing.
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("SUBFRAMEwill be deleted")));
    EXPECT_EQ(sheet->GetFrameCnt(), panes);
}


// The chart setting, X-axis and Y-axis dialogs of the sample's price pane: each shows its
// preview chart, and OK carries the one change made in it to the sample's chart.
TEST(ChartSetup, SettingDialogsCarryTheirChangeToTheSamplesPanesOnOk)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";
    CSubFrame* price = sheet->GetFrame(0);
    ASSERT_TRUE(price->GetXAxis() && price->GetYAxis());

    // Looks at each Y axis of each pane, not just the price pane's: the change made in the Y-axis
    // dialog is expected on the whole sheet. The top gap below is checked across the panes in the
    // same way.
    const auto everyYAxisGrid = [sheet](int grid) {
        for (int f = 0; f < sheet->GetFrameCnt(); ++f)
            for (int a = 0; a < sheet->GetFrame(f)->GetYAxisCnt(); ++a)
                if (sheet->GetFrame(f)->GetYAxis(a)->GetPropInt(QStringLiteral("GRID")) != grid)
                    return false;
        return true;
    };
    const auto everyTopGap = [sheet](int gap) {
        for (int f = 0; f < sheet->GetFrameCnt(); ++f)
            if (sheet->GetFrame(f)->GetPropInt(QStringLiteral("TOPGAP")) != gap)
                return false;
        return true;
    };
    // The three starting values are read before any dialog opens, and each target is chosen to
    // differ from the price pane's own value. Each done condition is thus false at first: a gap of
    // 7 asks for 8, a grid that is on asks for off.
    const int topGap = price->GetPropInt(QStringLiteral("TOPGAP")) == 7 ? 8 : 7;
    const bool monthGrid = price->GetXAxis()->GetPropInt(QStringLiteral("GRIDMONTH")) != 0;
    const bool yGrid = price->GetYAxis()->GetPropInt(QStringLiteral("GRID")) != 0;

    // The control id finds the right dialog as well as the control to change. The done condition
    // is used twice: it must be false just before OK and become true after it.
    struct Case {
        const char* caption;
        const char* title;
        int controlId;
        std::function<void(QWidget*)> edit;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"Chart Setting...", "Chart Setting", 21163,
         [&](QWidget* w) { qobject_cast<QLineEdit*>(ChildById(w, 21163))->setText(QString::number(topGap)); },
         [&] { return everyTopGap(topGap); }},
        {"X Axis...", "X-Axis Setting", 21181, [](QWidget* w) { qobject_cast<QAbstractButton*>(ChildById(w, 21181))->click(); },
         [&] { return (price->GetXAxis()->GetPropInt(QStringLiteral("GRIDMONTH")) != 0) == !monthGrid; }},
        {"Y Axis...", "Y-AXIS PROPERTY", 21180, [](QWidget* w) { qobject_cast<QAbstractButton*>(ChildById(w, 21180))->click(); },
         [&] { return everyYAxisGrid(yGrid ? 0 : 1); }},
    };
    // The cases run one after another on the same chart, and each leaves its change in place. They
    // touch different properties, so none spoils the next one's starting value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool previewShown = false;
        const QString title = EditInSetupDialog(box, price, QLatin1String(c.caption), c.controlId, [&](QWidget* window) {
            // The preview: a chart of its own inside the dialog's top box, not the sample's.
            QWidget* previewBox = ChildById(window, 21285);
            // Searching only inside the preview box and comparing with the sample's chart makes
            // sure the dialog draws a separate chart, with one sheet of its own.
            auto* preview = previewBox ? previewBox->findChild<CShChart*>() : nullptr;
            previewShown = preview && preview != box && preview->isVisible() && preview->GetSheetCnt() == 1;
            EXPECT_FALSE(c.done()) << "the sample changed before OK";
            c.edit(window);
        });
        EXPECT_EQ(title, QLatin1String(c.title));
        EXPECT_TRUE(previewShown);
        EXPECT_TRUE(WaitUntil(c.done, 5000)) << "OK did not reach the sample's chart";
    }
}

// "Layout..." lists the panes' properties; Enter on the price pane's axis sides opens the
// sides picture, where an arrow key and a click in the centre switch sides, and OK gives
// the pane the new four flags.
TEST(ChartSetup, AxisSidesEditedInTheLayoutTreeReachThePane)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";
    CSubFrame* price = sheet->GetFrame(0);
    // A fixed start makes the result predictable. Left turns 0,0,1,1 into 1,0,1,1, and the click
    // in the centre flips all four to 0,1,0,0, the value expected at the end.
    price->SetPropW(QStringLiteral("AXISVISIBLITY"), QStringLiteral("0,0,1,1"));

    bool chose = false, done = false;
    QString shownInTree, sidesWithoutFrame;
    Poll([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == u"Layout...") {
                chose = true;
                QTimer::singleShot(0, action, [action, menu] {
                    menu->hide();
                    action->trigger();
                });
            }
        return true;
    });
    Poll([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* tree = window->isVisible() && window->windowTitle().startsWith(u"Chart Propert")
                             ? window->findChild<QTreeWidget*>()
                             : nullptr;
            if (!tree)
                continue;
            const QList<QTreeWidgetItem*> found =
                tree->findItems(QStringLiteral("AXISVISIBLITY"), Qt::MatchExactly | Qt::MatchRecursive);
            // In the tree the property's name is one item and its value is that item's first
            // child, so the child is what gets selected and read.
            QTreeWidgetItem* value = found.isEmpty() ? nullptr : found.first()->child(0);
            if (value) {
                // The picture, once it shows: Left switches the left side on, the centre
                // switches all four, then OK.
                Poll([&] {
                    // This inner poll is queued before Return is pressed, because the key may not
                    // come back until the picture closes. The picture is recognised as a visible
                    // frameless window with an OK button.
                    for (QWidget* sides : QApplication::topLevelWidgets()) {
                        if (!sides->isVisible() || !(sides->windowFlags() & Qt::FramelessWindowHint))
                            continue;
                        QPushButton* ok = nullptr;
                        for (QPushButton* button : sides->findChildren<QPushButton*>())
                            ok = button->text() == u"OK" ? button : ok;
                        if (!ok)
                            continue;
                        QTest::keyClick(sides, Qt::Key_Left);
                        QTest::mouseClick(sides, Qt::LeftButton, {}, QPoint(135, 85));
                        sidesWithoutFrame = QStringLiteral("shown");
                        ok->click();
                        return true;
                    }
                    return false;
                });
                tree->setFocus();
                // Return acts on the current item of the tree, so the value is selected before the
                // key is sent.
                tree->setCurrentItem(value);
                QTest::keyClick(tree, Qt::Key_Return);
                // Read after the key press has returned, so it shows the new flags only if the
                // picture has been confirmed and the tree updated by then.
                shownInTree = value->text(0);
            }
            // Set even when the property was not found; the empty strings then fail the checks
            // below with a clearer message than a timeout.
            done = true;
            window->close();
            return true;
        }
        return false;
    });
    RECT own;
    box->GetRect(&own);
    const CRect pane = price->GetRect();
    const QPoint inside(pane.left - own.left + pane.Width() / 3, pane.top - own.top + pane.Height() / 3);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    ASSERT_TRUE(WaitUntil([&] { return done; }, 12000)) << "chose the entry: " << chose;
    EXPECT_EQ(sidesWithoutFrame, QStringLiteral("shown")) << "the sides picture did not show";
    EXPECT_EQ(shownInTree, QStringLiteral("0,1,0,0"));
    // The tree's text and the pane's own property are checked separately: the first shows that the
    // picture handed its flags to the tree, the second that they reached the chart.
    EXPECT_EQ(price->GetPropText(QStringLiteral("AXISVISIBLITY")), QStringLiteral("0,1,0,0"));
}

} // namespace
