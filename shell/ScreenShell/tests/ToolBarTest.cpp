// The frame's tool bar: its overflow button lists only the controls that do not fit, the
// hide button stays hidden, and a saved window state finds the bar by its name.
#include "MainFrameFixture.h"

#include "ScreenShell/ToolBarNoExp.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

class ToolBarNoExp : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        bar = new CXTPToolBarNoExp(QStringLiteral("Tools"), QStringLiteral("MainTools"), &window);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (int i = 0; i < 12; ++i)
            bar->addAction(QStringLiteral("Command %1").arg(i));
        window.addToolBar(bar);
        window.setCentralWidget(new QWidget);
    }
    void showAtWidth(int width)
    {
        window.resize(width, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    // The bar's commands whose buttons the layout shows.
    QStringList shownCommands() const
    {
        QStringList shown;
        for (QAction* action : bar->actions()) {
            if (QWidget* button = bar->widgetForAction(action); button && !button->isHidden())
                shown.append(action->text());
        }
        return shown;
    }

    QMainWindow window;
    CXTPToolBarNoExp* bar = nullptr;
};

TEST_F(ToolBarNoExp, OverflowListsOnlyTheControlsThatDoNotFit)
{
    showAtWidth(260);
    QToolButton* expand = bar->GetExpandButton();
    ASSERT_TRUE(expand);
    EXPECT_EQ(expand->property(CXTPToolBarNoExp::kControlIdProperty).toInt(), 9400);
    ASSERT_TRUE(expand->isVisible());
    const QStringList shown = shownCommands();
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_LT(shown.size(), 12);
    const int barHeight = bar->height();

    QTest::mouseClick(expand, Qt::LeftButton);
    QMenu* popup = bar->GetPopup();
    ASSERT_TRUE(popup);
    QStringList listed;
    for (QAction* entry : popup->actions()) {
        ASSERT_FALSE(entry->isSeparator()) << "no customizing entries";
        listed.append(entry->text());
    }
    // Exactly the rest, in bar order.
    QStringList all;
    for (QAction* action : bar->actions())
        all.append(action->text());
    EXPECT_EQ(shown + listed, all);
    // The bar itself does not expand.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->height(), barHeight);

    // A listed command runs from the popup; a second opening replaces the first popup.
    QSignalSpy ran(popup->actions().constLast(), &QAction::triggered);
    popup->actions().constLast()->trigger();
    EXPECT_EQ(ran.count(), 1);
    QPointer<QMenu> first = popup;
    bar->OnExpandButton();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(bar->GetPopup()->actions().size(), listed.size());

    // A widget control that does not fit is hidden but not listed: it has one place only.
    QAction* edit = bar->addWidget(new QLineEdit);
    QCoreApplication::processEvents();
    ASSERT_TRUE(bar->HiddenActions().contains(edit));
    bar->OnExpandButton();
    EXPECT_FALSE(bar->GetPopup()->actions().contains(edit));
    EXPECT_EQ(bar->GetPopup()->actions().size(), listed.size());
}

TEST_F(ToolBarNoExp, EverythingFitsNothingToList)
{
    showAtWidth(2000);
    EXPECT_EQ(shownCommands().size(), 12);
    EXPECT_TRUE(bar->HiddenActions().isEmpty());
    EXPECT_FALSE(bar->GetExpandButton()->isVisible());
}

TEST_F(ToolBarNoExp, HideButtonNeverShows)
{
    QAction* hide = bar->addAction(QStringLiteral("Hide"));
    hide->setProperty(CXTPToolBarNoExp::kControlIdProperty, 9401);
    showAtWidth(2000);
    EXPECT_FALSE(hide->isVisible());
    hide->setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hide->isVisible());
    EXPECT_FALSE(shownCommands().contains(QStringLiteral("Hide")));
}

TEST_F(ToolBarNoExp, SavedStateFindsTheBarByName)
{
    showAtWidth(600);
    bar->hide();
    const QByteArray state = window.saveState();

    QMainWindow again;
    auto* restored = new CXTPToolBarNoExp(QStringLiteral("Tools"), QStringLiteral("MainTools"), &again);
    again.addToolBar(restored);
    again.show();
    ASSERT_TRUE(again.restoreState(state));
    EXPECT_TRUE(restored->isHidden());
    // A copy keeps the name, and with it the saved state.
    std::unique_ptr<CXTPToolBarNoExp> copy(bar->Clone(nullptr));
    EXPECT_EQ(copy->objectName(), QStringLiteral("MainTools"));
    EXPECT_EQ(copy->actions(), bar->actions());
}

using FrameToolBars = MainFrameTest;

TEST_F(FrameToolBars, TheFramesBarsAreToolBarNoExp)
{
    CMainFrame& mainFrame = makeFrame();
    const QList<QToolBar*> bars = mainFrame.findChildren<QToolBar*>();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar* toolBar : bars) {
        SCOPED_TRACE(toolBar->objectName().toStdString());
        EXPECT_TRUE(dynamic_cast<CXTPToolBarNoExp*>(toolBar));
    }
}

} // namespace
