// The user switches the theme of the running terminal from the sample installation: an open
// screen repaints in the new theme's colours and the menu bar marks the new theme.
#include "SampleRunSupport.h"

#include "FormControls/CtrlBase.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/CommandIds.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/ScreenShellApp.h"

#include <QMenu>
#include <QTest>

namespace {

// The colour of a point of the screen's form window as the user sees it.
QColor FormPixel(IFormCtrl* form, const QPoint& point)
{
    QWidget* window = form ? CCtrlBase::WidgetOf(form->GetFormHwnd()) : nullptr;
    return window ? window->grab().toImage().pixelColor(point) : QColor();
}

// The top menu bar's entry of the command, searched in its popups and their submenus.
QAction* TopMenuEntry(CIMenu* bar, UINT id)
{
    for (int i = 0; bar && i < bar->GetCaptions().size(); ++i) {
        QList<QMenu*> menus{bar->GetPopup(i)};
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
                if (action->menu())
                    menus << action->menu();
                else if (action->data().toULongLong() == id)
                    return action;
            }
        }
    }
    return nullptr;
}

TEST(SampleTheme, TheSecondThemeCommandRepaintsTheOpenQuoteScreen)
{
    // The program's application object keeps the theme list the frame switches over.
    CScreenShellApp app({QStringLiteral("ScreenShell"), QStringLiteral("-main"), QString()});
    app.LoadThemeList();
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    EXPECT_EQ(frame.GetThemeNo(), 1);

    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"),
                                                     QStringLiteral("Quote"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    // A point of the screen's background, below its controls: "Black" has DialogBack #F0F0F0.
    const QPoint background(300, 140);
    EXPECT_EQ(FormPixel(form, background), QColor(0xF0, 0xF0, 0xF0));

    // View > Theme > Gray.
    SendMessage(frame.GetSafeHwnd(), WM_COMMAND, ID_THEME_FIRST + 1);
    EXPECT_EQ(frame.GetThemeNo(), 2);
    // "Gray" has DialogBack #E4E4E4.
    EXPECT_TRUE(WaitUntil([&] { return FormPixel(form, background) == QColor(0xE4, 0xE4, 0xE4); }))
        << FormPixel(form, background).name().toStdString();

    // The menu offers the sample's theme names, with the current one marked.
    CCmdUI gray;
    gray.m_nID = ID_THEME_FIRST + 1;
    frame.OnUpdateCommandUI(&gray);
    EXPECT_EQ(gray.text, QStringLiteral("Gray"));
    EXPECT_TRUE(gray.checked);
    // The menu bar the user opens shows the mark on the new theme, not on the old one.
    QAction* grayEntry = TopMenuEntry(terminal.MenuBar(), ID_THEME_FIRST + 1);
    QAction* blackEntry = TopMenuEntry(terminal.MenuBar(), ID_THEME_FIRST);
    ASSERT_TRUE(grayEntry && blackEntry);
    EXPECT_TRUE(grayEntry->isChecked());
    EXPECT_FALSE(blackEntry->isChecked());
}

} // namespace
