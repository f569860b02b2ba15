// The chart setup dialogs on the sample's sheet chart, end to end: the chart's right-click
// menu opens the property dialog of the pane under the mouse through the application
// object, and OK gives the pane's graph the edited record.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "SheetChartSupport.h"

#include "ChartBox/ShChart.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/DlgCtrlId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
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
    QTimer::singleShot(20, [step, left] {
        if (!step() && left > 0)
            Poll(step, left - 1);
    });
}

TEST(ChartSetup, OkInThePropertyDialogChangesTheSamplesGraph)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShChart* box = OpenSampleSheetChart(terminal);
    ASSERT_TRUE(box);
    CSheet* sheet = box->GetSheet(0);
    ASSERT_TRUE(sheet && sheet->GetFrameCnt() > 0);
    ASSERT_TRUE(WaitUntil([&] { return sheet->GetDataSet().GetCount() > 20; }, 15000)) << "no bars arrived";

    // The moving average of the price pane.
    CSubFrame* price = sheet->GetFrame(0);
    CGraphBase* average = nullptr;
    for (int i = 0; i < price->GetGraphCnt(); ++i)
        if (price->GetGraph(i)->GetKind() == CGraphBase::kLine)
            average = price->GetGraph(i);
    ASSERT_TRUE(average) << "the price pane has no line indicator";
    const long before = average->GetPropData().m_lArgs[0];
    const QVector<QVector<double>> valuesBefore = average->Values();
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

    EXPECT_TRUE(WaitUntil([&] { return average->GetPropData().m_lArgs[0] == changed; }, 5000))
        << "the graph kept " << average->GetPropData().m_lArgs[0];
    EXPECT_NE(average->Values(), valuesBefore) << "the average was not computed anew";
    EXPECT_EQ(sheet->GetFrameCnt() > 0 ? sheet->GetFrame(0) : nullptr, price);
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
            QTreeWidgetItem* value = found.isEmpty() ? nullptr : found.first()->child(0);
            if (value) {
                // The picture, once it shows: Left switches the left side on, the centre
                // switches all four, then OK.
                Poll([&] {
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
                tree->setCurrentItem(value);
                QTest::keyClick(tree, Qt::Key_Return);
                shownInTree = value->text(0);
            }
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
    EXPECT_EQ(price->GetPropText(QStringLiteral("AXISVISIBLITY")), QStringLiteral("0,1,0,0"));
}

} // namespace
