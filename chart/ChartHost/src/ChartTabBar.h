#pragma once

// The strip of frame tabs along the control's bottom edge while one frame is shown
// maximised: one tab per frame, in frame order, so that a tab's index is its frame's index.
// A click selects that frame; the context menu selects a frame, gives every frame its
// default size again, or deletes one or all frames. Every action is a WM_CHART_FRAME_RESIZE
// message to the owner (the chart or graph control), which refills the tabs itself.

#include "platform/Export.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QTabBar;

namespace tab_bar {
constexpr int IDC_TAB_CTRL = 25233;
// The context menu's commands.
constexpr int ID_TAB_SELECT = 32771, ID_TAB_DEFAULT_SIZE = 32772, ID_TAB_DELETE = 32773, ID_TAB_DELETE_ALL = 32774;
// The owner's codes (ENResizeObjectList) and the index that names every frame.
constexpr int kFocusFrame = 5, kDefaultSize = 13, kDeleteFrame = 14, kAllFrames = 100;
constexpr int kHeight = 19;
} // namespace tab_bar

class KAVRA_EXPORT CChartTabBar : public QWidget {
public:
    // Shows the menu at a screen point and gives the chosen action (null: none chosen).
    // The default runs the menu; tests read the actions and pick one.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& screen)>;

    explicit CChartTabBar(QWidget* owner);
    ~CChartTabBar() override;

    // Makes the bar's window inside parent (the owner); false without a parent.
    bool CreateTabDlg(QWidget* parent);
    bool IsCreated() const { return m_pTabCtrl != nullptr; }
    // Tests: the next count windows cannot be made.
    static void FailNextCreates(int count);

    void InitTabItems();
    // Appends a tab; its index.
    int AddTabItem(const QString& text);
    // 1 when the tab took a new, non-empty text; 0 for an empty or unchanged text and for an
    // index outside the tabs.
    int SetTabText(int index, const QString& text);
    // 1 when the tab was selected; 0 on an empty bar or outside the tabs. Nothing is sent.
    int SetCurTab(int index);
    void RedrawTabs();

    // The context menu at a screen point: which tab it is on, the menu, the chosen command.
    void OnContextMenu(const QPoint& screen);
    // A menu command (32771-32774); false for another id.
    bool OnMenuCommand(int id);
    // test seam
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    QTabBar* GetTabCtrl() const { return m_pTabCtrl; }
    QWidget* GetOwnerCtrl() const { return m_pOwnerCtrl; }
    int GetMenuTab() const { return m_nMenuTab; }
    const QStringList& GetTabTexts() const { return m_arTabText; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSelchangeTab(int index);
    void Notify(bool post, int code, int index) const;

    QWidget* m_pOwnerCtrl = nullptr;
    QTabBar* m_pTabCtrl = nullptr;
    QStringList m_arTabText;
    int m_nMenuTab = -1;
    MenuRunner m_menuRunner;
};
