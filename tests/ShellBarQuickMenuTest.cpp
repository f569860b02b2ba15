// The quick menu panel as the user meets it in the sample terminal: the screen bar's Quick
// button shows the panel with the sample user's first group, a click on its "Quote" entry
// opens the quote screen 0101, and the button hides the panel again.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/NButton.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QTest>

namespace {

// The frame's one child of a class (the shell's widgets have no meta-object of their own).
template <typename T>
T* ChildOf(QWidget& frame)
{
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// The first point of the panel's column whose zone has the code.
QPoint ZonePoint(const CQuickMenuBar& panel, int code)
{
    for (int y = 0; y < panel.height(); ++y) {
        if (panel.HitTest(QPoint(panel.width() / 2, y)) == code)
            return QPoint(panel.width() / 2, y + 1);
    }
    return QPoint(-1, -1);
}

TEST(ShellBarQuickMenu, TheQuickButtonShowsTheGroupAndAnEntryOpensTheQuote)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;

    auto* screenBar = ChildOf<CDBarScreen>(frame);
    ASSERT_TRUE(screenBar && screenBar->GetBarScreen());
    CBarScreen* bar = screenBar->GetBarScreen();
    auto* panel = ChildOf<CQuickMenuBar>(frame);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible()) << "the panel starts hidden";
    ASSERT_EQ(panel->GetGroupCount(), 2) << "the sample user's groups";

    // The Quick button shows the panel with the first group, "Market".
    QTest::mouseClick(bar->GetQuickButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return panel->isVisible(); })) << "the panel did not show";
    EXPECT_EQ(panel->GetCurGroup(), 0);
    EXPECT_EQ(panel->GetGroup(0)->strName, QStringLiteral("Market"));
    EXPECT_EQ(bar->GetQuickMenuStatus(), int(CBarScreen::kQuickShow));

    // Its first entry, "Quote", opens screen 0101 with the double's answer.
    QTest::mouseClick(panel, Qt::LeftButton, {}, ZonePoint(*panel, 0));
    ASSERT_TRUE(WaitUntil([&] { return Screens(frame).size() == 1; })) << "the screen did not open";
    CShellChildFrame* screen = Screens(frame).last();
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("[0101] Quote")))
        << screen->windowTitle().toStdString();
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("status"))) == u"received Samsung"; }));

    // The Quick button, now offering to hide, hides the panel.
    QTest::mouseClick(bar->GetQuickButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(WaitUntil([&] { return !panel->isVisible(); })) << "the panel did not hide";
    EXPECT_EQ(bar->GetQuickMenuStatus(), int(CBarScreen::kQuickHide));
}

} // namespace
