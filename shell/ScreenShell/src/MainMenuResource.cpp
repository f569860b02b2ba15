// The frame's menus as resources built in code: the main menu (128), which the top menu bar
// shows together with the catalogue's screens and the user's own menu, and the popup of
// the MDI tab strip (140).
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"

#include <QMenu>

namespace {

constexpr int kMainMenuResource = 128;
constexpr int kTabPopupResource = 140;
constexpr int kVirtualScreenCount = 10;
constexpr int kThemeCount = 4;

QAction* addCommand(QMenu* menu, const char* text, UINT id)
{
    QAction* action = menu->addAction(I18NScreen(QString::fromLatin1(text)));
    action->setData(int(id));
    return action;
}

// A command that shows or hides a bar: its entry carries the bar's check mark.
void addBarCommand(QMenu* menu, const char* text, UINT id)
{
    addCommand(menu, text, id)->setCheckable(true);
}

QMenu* addPopup(QMenu* menu, const char* text)
{
    auto* popup = new QMenu(I18NScreen(QString::fromLatin1(text)), menu);
    menu->addMenu(popup);
    return popup;
}

// A popup of numbered commands: "<text> 1" with the first id, and so on.
void addNumberedPopup(QMenu* menu, const char* text, UINT firstId, int count)
{
    QMenu* popup = addPopup(menu, text);
    for (int i = 0; i < count; ++i)
        popup->addAction(popup->title() + QStringLiteral(" %1").arg(i + 1))->setData(int(firstId) + i);
}

void fillMainMenu(QMenu* menu)
{
    QMenu* file = addPopup(menu, "File");
    addCommand(file, "Configuration", ID_CONFIG_DIALOG);
    QMenu* layout = addPopup(file, "Layout");
    addCommand(layout, "Save Layout", ID_LAYOUT_SAVE);
    addCommand(layout, "Load Layout", ID_LAYOUT_LOAD);
    addCommand(file, "Receive Master Data", ID_MASTER_RECEIVE);
    file->addSeparator();
    addCommand(file, "Capture Screen", ID_COPY_SCREEN_IMAGE);
    addCommand(file, "Print", ID_FILE_PRINT_ACTIVE);
    file->addSeparator();
    addCommand(file, "Exit", ID_APP_EXIT);

    QMenu* view = addPopup(menu, "View");
    addBarCommand(view, "Tool Bar", ID_VIEW_TOOLBAR);
    addBarCommand(view, "Status Bar", ID_VIEW_STATUS_BAR);
    addCommand(view, "Customize...", ID_CUSTOMIZE);
    addCommand(view, "Account Bar", ID_ACCOUNT_BAR);
    addCommand(view, "World Time", ID_VIEW_WORLD_TIME);
    QMenu* workspace = addPopup(view, "Workspace Windows");
    addCommand(workspace, "Menu Tree", ID_VIEW_MENU_TREE);
    addCommand(workspace, "User Menu", ID_VIEW_USER_MENU);
    addCommand(workspace, "Screen Tabs", ID_VIEW_WORKSPACE_TABS);
    view->addSeparator();
    addNumberedPopup(view, "Virtual Screen", ID_VSCREEN_FIRST, kVirtualScreenCount);
    addNumberedPopup(view, "Theme", ID_THEME_FIRST, kThemeCount);
    view->addSeparator();
    addCommand(view, "Minimize All Screens", ID_MINIMIZE_SCREENS);
    addCommand(view, "Close All Screens", ID_CLOSE_ALL_SCREENS);
}

} // namespace

void CMainFrame::AppendHelpMenu(QMenu* menu)
{
    if (!menu)
        return;
    QMenu* help = addPopup(menu, "Help");
    QAction* about = help->addAction(I18NScreen(QStringLiteral("About %1...")).arg(kAppTitle));
    about->setData(int(ID_APP_ABOUT));
}

QMenu* CMainFrame::LoadMenuResource(int resourceId, QWidget* parent)
{
    switch (resourceId) {
    case kMainMenuResource: {
        auto* menu = new QMenu(parent);
        fillMainMenu(menu);
        return menu;
    }
    case kTabPopupResource: {
        auto* menu = new QMenu(parent);
        QMenu* popup = addPopup(menu, "Screen");
        addCommand(popup, "Close", ID_FILE_CLOSE);
        return menu;
    }
    default:
        return nullptr;
    }
}
