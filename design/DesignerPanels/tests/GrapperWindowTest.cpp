// The handle window as a window over the form: it lies over the form's window wherever
// that goes, shows the handle cursors under the mouse, hands the mouse input that an
// in-place control takes on to that control, and a right-button click on to the form,
// whose menu holds the design commands.
#include "DesignFormFixture.h"

#include "DesignerPanels/MRectTracker.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

using HandleWindow = DesignFormTest;

// Counts the mouse presses that reach a window or one of its children.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget
            && (widget == m_window || m_window->isAncestorOf(widget)))
            ++presses;
        return false;
    }

private:
    QWidget* m_window;
};

void MoveMouse(QWidget* window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
}

TEST_F(HandleWindow, ItFollowsTheFormsWindowAndItsCursorTheHandlesThere)
{
    QWidget* formWindow = design->GetCtrlWindow();
    QWidget* handles = grapper->GetWnd();
    ASSERT_TRUE(formWindow && handles);
    // The host moves and resizes the form (a scrolled view, another margin): the handle
    // window goes along.
    formWindow->setGeometry(40, 30, 380, 260);
    EXPECT_EQ(handles->geometry(), formWindow->geometry());

    // With edit1 selected its lower-right handle shows the sizing cursor, anywhere else
    // the arrow; the handle lies at the control's place in the moved form.
    Click(20, 15);
    ASSERT_EQ(SelectionNames(), QStringList{"edit1"});
    CMRectTracker probe;
    probe.m_rect = Grap(QStringLiteral("edit1"));
    probe.m_nStyle = CMRectTracker::dottedLine | CMRectTracker::resizeOutside;
    QPoint corner(-1, -1);
    for (int dy = -6; dy <= 6 && corner.x() < 0; ++dy)
        for (int dx = -6; dx <= 6 && corner.x() < 0; ++dx)
            if (probe.HitTest(CPoint(probe.m_rect.right + dx, probe.m_rect.bottom + dy)) == CMRectTracker::hitBottomRight)
                corner = QPoint(probe.m_rect.right + dx, probe.m_rect.bottom + dy);
    ASSERT_GE(corner.x(), 0);
    MoveMouse(handles, corner);
    EXPECT_EQ(handles->cursor().shape(), Qt::SizeFDiagCursor);
    MoveMouse(handles, QPoint(300, 250));
    EXPECT_EQ(handles->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HandleWindow, InPlaceTheControlGetsTheMouseUntilAPressOutsideIt)
{
    QWidget* handles = grapper->GetWnd();
    QWidget* edit = Control(QStringLiteral("edit1"))->GetCtrlWindow();
    ASSERT_TRUE(handles && edit);
    PressCounter counter(edit);
    const QPoint inside(30, 18);
    QTest::mouseClick(handles, Qt::LeftButton, {}, inside);
    EXPECT_EQ(counter.presses, 0);
    QTest::mouseDClick(handles, Qt::LeftButton, {}, inside);
    ASSERT_TRUE(grapper->IsInPlace());

    // In place: a press on the control reaches it (the edit takes its caret there).
    QTest::mouseClick(handles, Qt::LeftButton, {}, inside);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_TRUE(grapper->IsInPlace());
    // A press outside ends in-place mode and selects there, the control sees nothing.
    QTest::mouseClick(handles, Qt::LeftButton, {}, QPoint(20, 60));
    EXPECT_FALSE(grapper->IsInPlace());
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(SelectionNames(), QStringList{"button1"});
}

// The texts of a menu's entries, a submenu's own entries in brackets after its title.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            texts.last() += QStringLiteral(" [") + MenuTexts(action->menu()).join(u'|') + u']';
    }
    return texts;
}

TEST_F(HandleWindow, ARightClickOpensTheFormsMenuOfDesignCommands)
{
    QWidget* handles = grapper->GetWnd();
    ASSERT_TRUE(handles);
    const bool gridBefore = grapper->IsGridVisible() != 0;
    // The menu is modal: its entries are read, then Grid > Show/Hide is chosen with the keys.
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = MenuTexts(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == u"Grid" && action->menu()) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Right);
                QMenu* grid = action->menu();
                for (QAction* entry : grid->actions()) {
                    if (entry->text() == u"Show/Hide")
                        grid->setActiveAction(entry);
                }
                QTest::keyClick(grid, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QTest::mouseClick(handles, Qt::RightButton, {}, QPoint(30, 60));
    ASSERT_FALSE(shown.isEmpty()) << "no menu";
    EXPECT_TRUE(shown.contains(QStringLiteral("Select Control [button1]"))) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Grid [Show/Hide|Configure...]"))) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.filter(QRegularExpression(QStringLiteral("^Events \\[.*OnClick"))).size() == 1)
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(grapper->IsGridVisible() != 0, !gridBefore);
    // The click selected nothing by itself.
    EXPECT_TRUE(SelectionNames().isEmpty());
}

} // namespace
