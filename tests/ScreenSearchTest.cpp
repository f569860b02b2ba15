// The screen search of the running terminal: the user types the quote screen's code 0101
// into the search box of the top menu bar and presses Enter, and the screen opens; the
// search box's drop-down then lists it once, and picking it there opens it again without
// listing it twice.
#include "SampleRunSupport.h"

#include "ScreenShell/TMenu.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

// The search box's drop-down as the user opens it: its entries.
QStringList DropDown(QComboBox* combo)
{
    combo->showPopup();
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

TEST(ScreenSearch, TypingTheCodeAndEnterOpensTheScreenListedOnceInTheHistory)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    auto* topMenu = dynamic_cast<CTMenu*>(frame.menuWidget());
    ASSERT_TRUE(topMenu && topMenu->GetSearchCombo());
    QComboBox* combo = topMenu->GetSearchCombo();
    QLineEdit* edit = combo->lineEdit();
    ASSERT_TRUE(combo->isVisible());
    EXPECT_TRUE(DropDown(combo).isEmpty()) << "a new run starts with an empty history";
    combo->hidePopup();

    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClicks(edit, QStringLiteral("0101"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return ScreenNo(frame, QStringLiteral("0101")) != nullptr; }))
        << "the quote screen did not open";
    // The Enter after the typed code does not open a second quote screen.
    QCoreApplication::processEvents();
    const QList<CShellChildFrame*> screens = Screens(frame);
    EXPECT_EQ(std::count_if(screens.cbegin(), screens.cend(),
                            [](CShellChildFrame* child) { return child->windowTitle().startsWith(QStringLiteral("[0101]")); }),
              1);
    CShellChildFrame* screen = ScreenNo(frame, QStringLiteral("0101"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("[0101] Quote"))) << screen->windowTitle().toStdString();
    EXPECT_EQ(DropDown(combo), QStringList{QStringLiteral("[0101] Quote")});

    // Picked from the drop-down, the screen opens once more and stays one history entry.
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const qsizetype before = Screens(frame).size();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(edit->text(), QStringLiteral("0101"));
    ASSERT_TRUE(WaitUntil([&] { return Screens(frame).size() > before; })) << "picking did not open the screen";
    EXPECT_EQ(DropDown(combo), QStringList{QStringLiteral("[0101] Quote")});
    combo->hidePopup();
}

} // namespace
