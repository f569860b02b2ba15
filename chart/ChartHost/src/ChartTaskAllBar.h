#pragma once

// The chart control's side bar: a search edit with its result list over an outlook-style
// folder control whose folders are the task pages (chart types, indicators, signals,
// regions, strategies, market indicators, watch lists, quotes, item search, time zones,
// user items, FX items). The control makes it, tells it the folders to show and the focused
// frame's chart window; the bar turns clicks into chart commands and folder changes.

#include "ChartToolLists.h"
#include "ChildView.h"
#include "TaskPage.h"
#include "TaskSearch.h"

#include "platform/Window.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class COLTLCCmdUI;
class COutlookTLCtrl;
class CTaskIndicaMarks;
class CTaskIndicaNames;
class CTaskIndicaUser;
class CTaskSubAnalyOptimize;
class CTaskSubAnalyRegion;
class CTaskSubAnalySignal;
class CTaskSubFX;
class CTaskSubGMT;
class CTaskSubItemConc;
class CTaskSubItemConcF;
class CTaskSubItemFind;
class CTaskSubItemSise;
class CTaskPage;
class CTrackerOverlay;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The folder ids of the bar (0 chart types ... 13 auto query) and their fixed names.
using ENTaskFoldPageInfo = int;
KAVRA_EXPORT QString TaskFolderName(ENTaskFoldPageInfo id);

class KAVRA_EXPORT CChartTaskAllBar : public QWidget, public IWindowProc {
public:
    CChartTaskAllBar(ITaskPageControl* control, QWidget* parent);
    ~CChartTaskAllBar() override;

    // Settings the control copies in before the window is made.
    QString m_strSysPath, m_strUserPath, m_strMainExePath, m_strCommonPath, m_strTRNumber;
    int m_bGlobalDUVChart = 0;
    int m_nFXOrderChart = -1;
    int m_bIndustryCate = 0, m_bDeriveCate = 0;
    QString m_strFxItemList;
    // 0: the bar stands left of the charts (splitter at its right edge), 1: right.
    int m_nSide = 0;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // Builds the search, the folders and the page windows of the listed folders.
    bool CreateTaskDlg();
    // Appends a folder id (no check for duplicates) and returns its position.
    int AddTaskFolderPage(ENTaskFoldPageInfo id);
    // Empties the folder list and removes every folder.
    void InitTaskFolderPage();
    const QList<ENTaskFoldPageInfo>& GetTaskFolderList() const { return m_arFolders; }
    void SetCurFolder(int index);
    // The folder that opened (by its name): its page's initialiser runs; 1.
    int DoFolderChange(int index, const QString& name);
    int GetCurFolderKind() const { return m_nCurFolderKind; }
    // The focused frame's chart window for the bar and its pages (null keeps them).
    void ChangeFrameWnd(ChartFrameWindow* wnd, int redraw);
    // After definition files changed: 0 indicators, 1 strategies, 2 and 3 signals,
    // 4 regions, 100 every folder.
    void ReloadTaskList(int kind);
    void ChangeTaskAutoMarket(const QString& market);
    // The colours of "FrameSkins.inf" ("TASK...%d"; skin -1 the selected one): the pages'
    // background and text take TASKBack and TASKText.
    void ChangeFrameSkinType(int redraw, int skin);
    // A new colour table: the folder control repaints (the index is not used).
    void ChangeTheme(int);
    const chart_host::TaskSkinColors& GetTaskSkin() const { return m_skin; }
    // Repaints the result list (when shown), the search edit, the detail button and the
    // folder control.
    void RedrawControls();
    const QString& GetTaskAutoMarket() const { return m_strAutoMarket; }

    // The host's lists through the control: -1 without the page's window.
    int AddConcernGroup(const QString& name, int data);
    int AddConcernSubItem(int group, const QString& code, const QString& name);
    int AddSearchGroup(const QString& name, int data);
    int AddSearchSubItem(int group, const QString& code, const QString& name);
    int AddSiseCodeList(int category, const QString& code, const QString& name);
    // The watch-list page's state: its number of items, -1 without its window.
    int GetConcPageState() const;
    void ResetConcernPage();
    void AddFavoriteIndica(const QString& entry);
    void RemoveFavoriteIndica(const QString& entry);

    // The command sink of the folder rows (500-518 price kinds, 32799-32805 overlap kinds,
    // 600 and above the row's indicator); its kinds give the rows' check marks.
    // test seam
    const CChildView& ChildView() const { return m_childView; }

    // The search (the edit's text changes it): its rows, the selected row's location and
    // its add to the chart.
    void SearchTaskItems(const QString& text);
    // test seam
    QListWidget* ResultList() const { return m_pResultList; }
    // test seam
    QLineEdit* SearchEdit() const { return m_pSearchEdit; }
    bool IsListShown() const { return m_bListShown; }
    // A click on a row opens its folder and selects it there; a double click (also Enter
    // and command 2001) adds it to the focused chart.
    void OnClickList();
    void OnDblclkList();
    void LocateSelectedItem();
    void OnApplyItems();
    // Select a name in one page's tree (the market page by "<category>_<name>"); false
    // when the page or the name is not there.
    bool SelectIndicaItem(const QString& name);
    bool SelectSignalItem(const QString& name);
    bool SelectRegionItem(const QString& name);
    bool SelectMarketItem(const QString& name);
    bool SelectUserItem(const QString& name);
    // The favourites command of a selected indicator row: (7, "name@number") to the control.
    bool AddSelectedToFavourites();
    void OnSideButton();
    void OnDetailButton();
    // The result list's right click: the favourites menu of an indicator row.
    void OnRclickList(const QPoint& at);
    // The control's bar message: wParam 1 takes lParam as the bar's width, 17 swaps sides.
    LRESULT OnBarResize(WPARAM wParam, LPARAM lParam);
    // Inverts the rectangle (bar coordinates) on the owning control; twice erases it.
    void DrawSplitBar(const QRect& rect);
    // The splitter drag's tracker as shown on the control (empty when none).
    // test seam
    QRect TrackerRect() const;

    // test seam
    COutlookTLCtrl* FolderControl() const { return m_pFolderCtrl; }
    // A page window by folder id (null when its folder was not listed at creation).
    CTaskPage* PageOf(ENTaskFoldPageInfo id) const;
    // test seam
    QRect SplitterRect() const { return m_rcSplitter; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTaskFolders(bool first);
    void MakePage(ENTaskFoldPageInfo id);
    void FillFirstPage(ENTaskFoldPageInfo id);
    void RunPageInit(ENTaskFoldPageInfo kind);
    void Layout();
    // The result list shown or hidden, the detail button marked for it.
    void ShowResultList(bool shown, bool relayout);
    void OnChangeSearchEdit();
    void MoveListCursor(int step);
    TaskSearchScope Scope() const;
    static bool SelectInTree(QTreeWidget* tree, const QString& name, bool marketName);
    // The tree of the indicator, signal, region, market or user page (null without it).
    QTreeWidget* PageTree(ENTaskFoldPageInfo id) const;
    // The item after this one as the tree shows it, top-level folders other than the
    // favourites entered even while closed.
    static QTreeWidgetItem* NextSearchItem(QTreeWidgetItem* item);
    int AddGroupTo(CTaskPage* page, const QString& name, int data);
    int AddItemTo(CTaskPage* page, int group, const QString& code, const QString& name);

    ITaskPageControl* m_pCtrl;
    HWND m_hWnd = 0;
    QList<ENTaskFoldPageInfo> m_arFolders;
    ChartFrameWindow* m_pChartWnd = nullptr;
    COutlookTLCtrl* m_pFolderCtrl = nullptr;
    QLineEdit* m_pSearchEdit = nullptr;
    QListWidget* m_pResultList = nullptr;
    QPushButton* m_pSideButton = nullptr;
    QPushButton* m_pDetailButton = nullptr;
    bool m_bListShown = false;
    int m_nListCursor = -1;
    int m_nListHeight = 0;
    int m_nCurFolderIndex = 0;
    int m_nCurFolderKind = -1;
    QString m_strAutoMarket;
    chart_host::TaskSkinColors m_skin;
    QRect m_rcSplitter;
    bool m_bDragging = false;
    int m_nDragOffset = 0;
    QPoint m_ptDragStart{-1, -1};
    QRect m_rcTracker;
    QPointer<CTrackerOverlay> m_pTracker;
    // The child view as the rows' command sink (ChartTaskAllBarChildView.cpp).
    void JoinChildView();
    LRESULT OnRowCommand(int id);
    void OnRowUpdate(COLTLCCmdUI& ui);
    CChildView m_childView;
    std::unique_ptr<ChartAddOwner> m_pAddOwner;
    // The page windows by folder id 1-12 (children of the folder control).
    CTaskPage* m_arPages[13] = {};
    // The groups handed to the host (the host keeps their numbers to add items).
    QHash<int, QTreeWidgetItem*> m_mapGroups;
    int m_nNextGroup = 1;
};
