#pragma once

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/OutlookLayout.h"
#include "ChartKernel/OutlookRecords.h"

#include "platform/Export.h"
#include "platform/GdiTypes.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollBar;
class QTimer;
class CTrackerOverlay;

// What the bar tells the windows around it: ChartMessages.h.
constexpr UINT OUTLOOK_CMD_SWAP_SIDE = 30000; // the context menu's one entry

// The outlook-style bar: folder buttons, the current folder's items with their sub-items
// (entries, radio buttons, links, check boxes, draggable indicator entries, embedded
// windows), a caption, a scroll bar, an optional splitter strip on the right edge, a
// slide-in when the folder changes, and drags of indicator entries onto a chart. A QWidget
// the host docks and sizes (its width is m_nBarWidth, kept in the application profile
// "Settings" / "OutbarSize").
//
// The parent task answers the sub-items' states through the update handler (checked,
// enabled, text) and gets their commands; the parent control is told of folder changes and
// drops. Both are window handles. Indices outside the lists are refused (-1 or null).
class KAVRA_EXPORT COutlookTLCtrl : public QWidget, public IWindowProc {
public:
    using UpdateHandler = std::function<void(COLTLCCmdUI&)>;

    COutlookTLCtrl();
    ~COutlookTLCtrl() override;

    // Makes the bar a shown child of parent with that control id.
    bool Create(QWidget* parent, int id);
    void DestroyOutlokCtrl();

    void SetParentCtrl(HWND control) { m_hParentCtrl = control; }
    // The window that answers command updates (through handler) and takes the commands.
    void SetParentTask(HWND task, UpdateHandler handler = {});
    void SetFolderRepos(int mode) { m_nLayoutMode = mode; }
    void ShowFolderAnimation(int on) { m_bAnimate = on; }
    void EnableResizing(int on);
    void SetSkinOverMode(int mode) { m_nHoverMode = mode; }
    // The pause between the steps of the slide-in (30 ms); 0 runs them at once.
    // test seam
    void SetAnimationDelay(int milliseconds) { m_nAnimationDelay = milliseconds; }
    void CalcMaxItemIndex();

    int AddFolder(const QString& name, const QIcon& normalIcon, const QIcon& selectedIcon, DWORD data);
    // Icons by resource number, through the loader set with SetIconLoader (none by default).
    int AddFolderRes(const QString& name, UINT normalIconId, UINT selectedIconId, DWORD data);
    int AddFolderItem(const QString& name, int rowNumber, DWORD data, int folder = -1);
    int AddSubItem(QWidget* window, int rowNumber, bool fill, int folder = -1, int item = -1);
    int AddSubItem(const QString& name, const QIcon& icon, DWORD kind, int rowNumber, int valueA, int dragNumber,
                   DWORD commandId, int folder = -1, int item = -1);
    int AddSubItem(const QString& name, UINT iconId, DWORD kind, int rowNumber, int valueA, int dragNumber,
                   DWORD commandId, int folder = -1, int item = -1);
    static void SetIconLoader(std::function<QIcon(UINT)> loader);

    COLTLFolder* GetFolder(int folder) const;
    COLTLItem* GetItem(int folder, int item) const;
    COLTLSubItem* GetSubItem(int folder, int item, int sub) const;
    QString GetFolderName(int folder) const;
    // The name of the sub-item last pressed, or empty.
    QString GetCurFolderName() const;
    int GetFolderCount() const { return int(m_arFolders.size()); }
    // 1 on a folder button, 2 on an item's header, 4 on a sub-item, 0 elsewhere, by the
    // rectangles of the last layout.
    int HitTest(int& folder, int& item, int& sub, CPoint point) const;

    void SetCurFolder(int folder, bool animate);
    void AnimateToFolder(int folder);
    bool IsAnimating() const { return m_bAnimating; }

    int MakeDragImage(const QString& text);
    void DragMoveEvent(CPoint point);
    void DragImageClear();
    void OnInvertTracker(const CRect& rect);

    // The idle update: queries the current folder's entries, radio buttons, check boxes
    // and draggable entries and repaints those whose state changed.
    void OnUpdateCmdUI();
    // Command routing: updates count as handled; the context command tells the parent task.
    BOOL OnCmdMsg(UINT id, int code);
    void OnVScroll(int code, int position);
    // Lays the bar out as painting does (rectangles, embedded windows, the scroll bar).
    void RecalcLayout();
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) const;

    virtual void DrawButton(QPainter* dc, COLTLFolder* folder, bool current, bool hover);
    virtual void DrawItem(QPainter* dc, COLTLFolder* folder, COLTLItem* item);
    virtual void DrawSubItem(QPainter* dc, COLTLFolder* folder, COLTLItem* item, COLTLSubItem* sub, bool hot);
    virtual void SetupColors();
    void DrawGradientRect(QPainter* dc, const CRect& rect, COLORREF top, COLORREF bottom, DWORD mode);
    void ClearRects();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // ---- the bar's state; the dialogs and the chart host set some of it directly
    int m_nBarWidth = 200;
    int m_bTracking = 0;
    int m_nTrackOffset = 0;
    CRect m_rcTracker;
    QScrollBar* m_pScrollBar = nullptr;
    COLTLSubItem* m_pHotSubItem = nullptr;
    int m_nHotFolder = -1;
    int m_nHotItem = -1;
    COLTLSubItem* m_pCurSubItem = nullptr;
    HWND m_hParentCtrl = 0;
    HWND m_hParentTask = 0;
    CRect m_rcItemsArea;
    int m_nHoverFolder = -1;
    QString m_strCurFolderName;
    COLORREF m_crButtonShadow = 0;  // pre-fill of the current folder's button
    COLORREF m_crWindowSpare = 0;
    COLORREF m_crItemsBack = 0;     // the items area
    COLORREF m_crLinkText = 0;
    COLORREF m_crSubItemText = 0;
    COLORREF m_crGrayText = 0;
    QList<COLTLFolder*> m_arFolders;
    int m_nButtonHeight = 19;
    int m_nItemHeight = 15;
    int m_nSubItemHeight = 14;
    int m_nCurFolder = 0;
    int m_nLayoutMode = 0;
    int m_bAnimate = 1;
    int m_bResizing = 0;
    int m_nTopRow = 0;
    int m_nLastRow = -1;
    int m_nRowsDrawn = 0;
    int m_bScrollShown = 0;
    // The scroll bar's range 0..m_nScrollMax, page and position, as set by the last layout.
    int m_nScrollMax = 0;
    int m_nScrollPage = 0;
    int m_nScrollPos = 0;
    QImage m_imgDrag;
    int m_bDragging = 0;
    QString m_strDragText;
    int m_nHoverMode = 2;
    struct ButtonColors {
        COLORREF normalLine = 0xECD5C5, normalTop = 0xF5F5F5, normalBottom = 0x32CD8B, normalText = 0x000000;
        COLORREF hoverFrame = 0xECD5C5, hoverTop = 0xE6D8AD, hoverBottom = 0xB48246, hoverText = 0xFFFFFF;
        COLORREF currentTop = 0xE6D8AD, currentBottom = 0xB48246, currentText = 0xFFFFFF;
    } m_btnColors;
    COLORREF m_crItemBack = RGB(0, 0, 0);
    COLORREF m_crItemText = RGB(255, 255, 255);
    // The colours of a frame skin ("FrameSkins.inf" TASK... or the indicator shell's keys):
    // the normal pair serves the folder buttons at rest and the open folder's, the hot pair
    // the button under the mouse, the section pair the group rows, text and back the rows.
    struct FrameSkinColors {
        COLORREF normalStart, normalEnd, normalText, hotStart, hotEnd, hotText;
        COLORREF sect, sectText, normalBorder, hotBorder, text, back;
    };
    void SetFrameSkinColors(const FrameSkinColors& colours);
    int m_bCaptured = 0;
    // Steps shown by the last slide-in.
    int m_nAnimationSteps = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintBar(QPainter* dc, CRect rc);
    void drawCaption(QPainter* dc, CRect& rc);
    void drawButtons(QPainter* dc, CRect& rc);
    void drawItems(QPainter* dc, COLTLFolder* folder, CRect& rc);
    void decideScrollBar();
    void placeScrollBar();
    void onLeftDown(const QPoint& point);
    void onRightDown();
    void onLeftUp(const QPoint& point);
    void onMouseMove(const QPoint& point, WPARAM keys);
    void updateCursor(const QPoint& point);
    void startAnimation(int itemsBottom);
    void animationStep();
    int queryState(COLTLSubItem* sub) const;
    HWND parentWindow(int levels) const;
    const QFont& barFont(std::optional<QFont>& slot, int points, int weight, bool underline, QPainter* dc);
    COLTLFolder* folderAt(int index) const;

    CWindowHandle m_hWnd;
    UpdateHandler m_fnUpdate;
    std::optional<QFont> m_captionFont, m_buttonFont, m_itemFont, m_subItemFont, m_hotSubItemFont;
    QPointer<CTrackerOverlay> m_pTracker;
    QPointer<QWidget> m_pDragWindow;
    QTimer* m_pUpdateTimer = nullptr;
    QTimer* m_pAnimationTimer = nullptr;
    int m_nAnimationDelay = 30;
    bool m_bAnimating = false;
    QImage m_imgAnimOld;
    QImage m_imgAnimNew;
    QList<QPair<int, int>> m_animationSteps;
    int m_nAnimationWidth = 0;
    QPair<int, int> m_animationShown{0, 0};
    bool m_bPainting = false;
};
