#pragma once

// The shared shape of the task pages: small child windows of the task-all bar's folders that
// list what a user can put on a chart (indicators, market data, user items, signals, items,
// time zones ...) in one tree or list filling the page. A click hands the entry to the
// focused chart window, a drag hands it to the chart window it is dropped on.

#include "ChartDataStore/ObjectTypes.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class ChartFrameWindow;
class QAbstractItemView;
class QEvent;
class QKeyEvent;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// What a page asks of the control that owns its bar. The chart and the graph control answer
// through TaskPageControlOf; tests give their own.
class KAVRA_EXPORT ITaskPageControl {
public:
    virtual ~ITaskPageControl();
    // 1 when an object added to the focused frame also goes to the synchronised frames.
    virtual int IsFrameSyncEvent() = 0;
    // Adds an object to the focused frame (and its synchronised frames).
    virtual void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int user) = 0;
    // The control's window, to which the pages send their control events (0x826).
    virtual HWND ControlHwnd() = 0;
    // Item, FX and GMT pages: the focused frame's window id (-1 none), the focus moved to the
    // frame of an id without a notice, and the host window that takes item requests (0x827).
    virtual int GetCurrentChartID() { return -1; }
    virtual void ChangeFrameFocus(int frameId) {}
    virtual HWND HostHwnd() { return 0; }
    // The chart-type rows: the host hears of the focused frame's new price kind.
    virtual void ChangePriceKindTopInfo(int kind, int refreshA, int refreshB) {}
};

template <class Ctrl> class TaskPageControlOf final : public ITaskPageControl {
public:
    explicit TaskPageControlOf(Ctrl* ctrl) : m_ctrl(ctrl) {}
    int IsFrameSyncEvent() override { return m_ctrl->IsFrameSyncEvent(); }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int user) override
    {
        m_ctrl->AddFMChartObj(kind, number, name, user);
    }
    HWND ControlHwnd() override { return m_ctrl->GetSafeHwnd(); }
    // Item, FX and GMT pages.
    int GetCurrentChartID() override { return m_ctrl->GetCurrentChartID(); }
    void ChangeFrameFocus(int frameId) override { m_ctrl->ChangeFrameFocusDrag(frameId, 0); }
    HWND HostHwnd() override { return m_ctrl->GetTaskHostHwnd(); }
    // The chart-type rows.
    void ChangePriceKindTopInfo(int kind, int refreshA, int refreshB) override
    {
        m_ctrl->ChangePriceKindTopInfo(kind, refreshA, refreshB);
    }

private:
    Ctrl* m_ctrl;
};

// The control's margins inside its page as the first page of a class recorded them: left,
// top, and the distances of its right and bottom to the page's client edges.
struct TaskPageMargins {
    bool recorded = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

class KAVRA_EXPORT CTaskPage : public QWidget {
public:
    explicit CTaskPage(QWidget* parent = nullptr);
    ~CTaskPage() override;

    // Set by the host before the page is shown and whenever the focused frame changes; the
    // page only reads them.
    QString m_strSysPath;
    QString m_strUserPath;
    QString m_strTRNumber;
    ITaskPageControl* m_pChartCtrl = nullptr; // not owned
    ChartFrameWindow* m_pChartWnd = nullptr;  // not owned: the focused frame's chart window
    int m_bDragEnable = 1;

    // The TR number as a decimal (0 when it is none).
    int TRNumber() const;

    // Records the main control's margins for the whole class (bRecord) or moves the control
    // to keep them at the page's present size.
    void ResizeControls(bool bRecord);

    // The white-on-black label with a 2-pixel border that follows the mouse while an entry
    // is dragged.
    static QPixmap MakeDragImage(const QString& text, const QFont& font);
    // Whether a drag is on and the picture it shows.
    bool IsDragging() const { return m_bDragging; }
    // test seam
    const QPixmap& DragImage() const { return m_dragImage; }

    // Adds an entry to a chart by the pages' rule: through the control when it is set and
    // its IsFrameSyncEvent() is 1, else through the chart window (none: nothing). With
    // askWindowSync the window's own frame synchronisation also sends it through the control.
    static void AddToChart(ITaskPageControl* ctrl, ChartFrameWindow* wnd, ENObjectKindType kind, int number,
                           const QString& name, int user, bool askWindowSync = false);
    // Whether the window's frame is synchronised with others (its frame's IsFrameSync()).
    static int IsWindowFrameSync(ChartFrameWindow* wnd);
    // The chart window under a screen point (the window itself or one of its children).
    static ChartFrameWindow* ChartWindowAt(const QPoint& globalPos);

protected:
    // The class-wide storage of the page class's margins.
    virtual TaskPageMargins& ClassMargins() = 0;
    // The control covering the page (a tree or a list); set once by the page, which takes
    // the size of its template (dialog units) with the control at its place, and records the
    // control's margins for the class.
    void SetMainControl(QAbstractItemView* control, const QSize& pageUnits, const QRect& controlUnits);
    // Dialog units of the page's font in pixels.
    QRect MapDialogRect(const QRect& units) const;
    QAbstractItemView* MainControl() const { return m_pMainControl; }

    // A tree page's entry clicked (after the hit was found on an entry with a parent).
    virtual void OnClickItem(QTreeWidgetItem*) {}
    virtual void OnDblClickItem(QTreeWidgetItem*) {}
    // A list page's row clicked or double-clicked.
    virtual void OnClickRow(int) {}
    virtual void OnDblClickRow(int) {}
    // The dragged entry dropped on a chart window other than the page.
    virtual void OnDropItem(QTreeWidgetItem*, ChartFrameWindow*) {}
    virtual void OnDropRow(int, ChartFrameWindow*) {}
    // A right click on an entry of a tree page.
    virtual void OnRClickItem(QTreeWidgetItem*, const QPoint&) {}
    // The text a list page's row shows in its drag image (its first column).
    virtual QString RowDragText(int row) const;

    // The keyboard rule: Esc and Enter are consumed; every other key goes on to the host's
    // handling (the parents' pre-translation). Pages that keep other keys override it.
    virtual bool PreTranslateKey(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool BeginDrag(const QPoint& viewportPos);
    void MoveDrag(const QPoint& globalPos);
    void EndDrag(const QPoint& globalPos);
    void ClearDrag();

    QAbstractItemView* m_pMainControl = nullptr;
    // The drag: the press that may start it, the entry, the picture and its window.
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bDragging = false;
    QTreeWidgetItem* m_pDragItem = nullptr;
    int m_nDragRow = -1;
    QPoint m_hotSpot;
    QPixmap m_dragImage;
    std::unique_ptr<QLabel> m_pDragLabel;
};

// The class-wide margins of a page class, recorded by its first instance.
#define KAVRA_TASK_PAGE_MARGINS                                                                              \
protected:                                                                                                   \
    TaskPageMargins& ClassMargins() override                                                                 \
    {                                                                                                        \
        static TaskPageMargins margins;                                                                      \
        return margins;                                                                                      \
    }                                                                                                        \
                                                                                                             \
private:

// The trees of the tree pages: no header, entries carrying their number as item data.
namespace task_page {
// A tree for a page (the page places it with SetMainControl).
KAVRA_EXPORT QTreeWidget* MakeTree(QWidget* page);
// A folder at the end of the tree's root, or an entry at the end of a folder.
KAVRA_EXPORT QTreeWidgetItem* AddFolder(QTreeWidget* tree, const QString& text, int data = 0);
KAVRA_EXPORT QTreeWidgetItem* AddEntry(QTreeWidgetItem* folder, const QString& text, int data);
KAVRA_EXPORT int ItemData(const QTreeWidgetItem* item);
// Sorts a folder's entries by their text without regard to case (one level).
KAVRA_EXPORT void SortChildren(QTreeWidgetItem* folder);
// The first top-level item of that text; null for none.
KAVRA_EXPORT QTreeWidgetItem* FindFolder(const QTreeWidget* tree, const QString& text);
} // namespace task_page
